// Going out, the knock of Chinchón and Gin Rummy, lay-offs, points and the end of a match and a game.
#include "cacheta/system/CachetaInternal.h"
#include "cacheta/system/CachetaSystem.h"
#include "cacheta/system/CachetaVariant.h"
#include "system/MeldsHandler.h"
#include "system/SysError.h"
#include "utils/Future.h"

namespace zt {

namespace c = detail::cacheta;

// ---------------------------------------------------------------------- helpers

CachetaSystem::Melds CachetaSystem::getBestMelds(const Ids& hand, bool useSequences, int minSuits,
                                                 bool findByMaxPoints) const {
    // The joker number, joker suits and variant come from the current match, so the same hand can
    // split differently once any of them changes.
    return CachetaMelds::getBestMeldsStatic(hand, useSequences, minSuits, findByMaxPoints, currentJokerNumber,
                                            currentJokerSuits, gameType);
}

// Keeps the order of `cards`. Knock code passes a whole hand and treats the result as the unmelded
// cards, the one about to be discarded included.
CachetaSystem::Ids CachetaSystem::getCardsOutOfMeld(const Melds& melds, const Ids& cards) {
    Ids out;
    for (const auto& card : cards) {
        bool in = false;
        for (const auto& m : melds) in = in || c::has(m, card);
        if (!in) out.push_back(card);
    }
    return out;
}

// The strict comparison keeps the first of several equally dear cards. Starting at -1 lets a card
// worth 0 points be chosen, so the result is empty only for an empty list.
std::string CachetaSystem::getCardWithBiggestPoints(const Ids& cards) const {
    std::string best;
    int most = -1;
    for (const auto& card : cards) {
        const int p = CachetaMelds::getCardPointsChinChon(card, gameType);
        if (p > most) {
            most = p;
            best = card;
        }
    }
    return best;
}

// Moves the first character behind the next two, so the number weighs more than the suit: "c07"
// becomes "07c" and sorts after "o05", which becomes "05o". Ids under three characters are
// compared unchanged.
bool CachetaSystem::orderCard(const std::string& a, const std::string& b) {
    auto key = [](const std::string& id) { return id.size() < 3 ? id : id.substr(1, 2) + id.substr(0, 1); };
    return key(a) < key(b);
}

bool CachetaSystem::isChinchonAllGoldCards(const Ids& list) {
    for (const auto& card : list)
        if (CachetaMelds::suitOf(card) != "o") return false;
    return true;
}

// Gives the first other seat in `positions`, which is the opponent only while two seats play. With
// no other seat left the result is empty.
std::string CachetaSystem::otherSeat(const std::string& seat) const {
    for (const auto& p : positions)
        if (p != seat) return p;
    return {};
}

// Erases from `positions` alone. The entry in `playersPoints` stays, so score messages sent
// afterwards still carry the seat that left.
void CachetaSystem::removeFromGame(const std::vector<std::string>& seats) {
    for (const auto& s : seats) std::erase(positions, s);
}

// ---------------------------------------------------------------------- the knock button of Cacheta and Pife

pf::Value CachetaSystem::onGoOutPlayMobile() {
    if (currentPlayer != myPlayer) {
        errorMessage("notyourturn");
        return false;
    }
    // Before buying, the one way to go out is with the trash card. The pile click has to come
    // first, since goOut reads the hand as it stands when called. The true returned here says that
    // the attempt was made; its outcome goes to an empty callback.
    if (buying) {
        if (!waitingAllPlayersDisputeTrash && onlyCurrentPlayerOnGood() && canGoOutWithTrashCard(myPlayer)) {
            play("DISCARDPILE_CLIKED", {});
            goOut({}, [](bool) {});
            return true;
        }
        errorMessage("mustBuyBeforeGoOut");
        return false;
    }
    // The future is shared with the callback because the meld search may answer after this method
    // has returned.
    auto future = std::make_shared<Future>();
    goOut({}, [future](bool ok) { future->setResult(pf::Value(ok)); });
    return pf::Value(future);
}

// ---------------------------------------------------------------------- going out

void CachetaSystem::goOut(const Ids& selectedCards, std::function<void(bool)> done) {
    // This copy of the hand is also what the search answer is measured against, so cards the
    // player did not select still count as left over.
    const Ids hand = handIds(currentPlayer);
    for (const auto& card : selectedCards)
        if (!c::has(hand, card)) {
            c::log().warn("goOut: {} is not in the hand of {}; refused", card, currentPlayer);
            done(false);
            return;
        }
    // An empty selection stands for the whole hand.
    const Ids cards = selectedCards.empty() ? hand : selectedCards;
    if (CachetaVariant::knocks(gameType)) {
        // Knocking variants are settled at once, without the search. A seat played by
        // staffAutoPlay is handled like a bot: its melds are chosen for it and no error messages
        // are shown.
        done(prepareToFinishChinChon(cards, currentPlayer == myPlayer && !staffAutoPlay));
        return;
    }
    // Turn serial and seat are remembered so that the callback can tell whether its answer still
    // belongs to this turn.
    const uint64_t serial = turnSerial_;
    const std::string seat = currentPlayer;
    auto apply = [this, serial, seat, hand, done](const Melds& melds) {
        // An answer for another turn changes nothing.
        if (serial != turnSerial_ || matchEnded || seat != currentPlayer) {
            done(false);
            return;
        }
        // At most one card may stay outside the melds, and it becomes the discard. With ten cards,
        // nine melded passes and eight melded is refused.
        const Ids left = getCardsOutOfMeld(melds, hand);
        if (left.size() > 1) {
            if (seat == myPlayer) errorMessage("cantGoOut");
            done(false);
            return;
        }
        goOutPlay(melds, left.empty() ? std::string() : left.front());
        playerHasToGoOut = false;
        done(true);
    };
    search(
        "getBestMeldsStatic",
        {pf::toValue(cards), true, 3, false, currentJokerNumber, pf::toValue(currentJokerSuits), gameType},
        [apply](const pf::Value& r) { apply(pf::fromValue<Melds>(r)); },
        // A failed search answers as a going out without melds: refused, and the turn goes on.
        [apply](const std::string&) { apply({}); });
}

// Here points count down: each other seat loses 2 when the whole hand was melded, or 1 when a card
// was discarded. A seat holding 1 point that loses 2 is set to 0 and leaves.
void CachetaSystem::goOutPlay(const Melds& melds, const std::string& discardCard) {
    if (matchEnded) return;
    int loss = 2;
    if (!discardCard.empty()) {
        discardPlay(discardCard, true);
        loss = 1;
    }
    // Leaving seats are gathered first, because erasing from `positions` inside the loop over it
    // would invalidate the iteration.
    std::vector<std::string> leaving;
    for (const auto& seat : positions) {
        if (seat == currentPlayer) continue;
        int& p = playersPoints[seat];
        p -= loss;
        if (p <= 0) {
            p = 0;
            leaving.push_back(seat);
        }
    }
    removeFromGame(leaving);
    tell("moveHandToBoard", {currentPlayer, pf::toValue(melds), c::seatMap(playersPoints)});
    tell("endMatch", {c::seatMap(playersPoints)});
    isInTrashDispute = false;
    matchEnded = true;
}

// ---------------------------------------------------------------------- the knock

CachetaSystem::Ids CachetaSystem::sortMeld(const Ids& meld) const {
    return CachetaMelds::sortMeld(meld, CachetaMelds::jokersOf(meld, currentJokerNumber, currentJokerSuits),
                                  gameType);
}

// Negative results lower the knocker's score, but -100 is a signal that goOutPlay reads as an
// immediate win of the game. A run without jokers, or one that holds without them, earns it;
// otherwise a joker brings -25 unless every card in `winnerMelds` is gold.
int CachetaSystem::calculePointsChinChonCombination(const Ids& jokers, const Ids& winnerMelds,
                                                    const std::string& currentSuit,
                                                    bool withoutJokerStillSequence) {
    // The joker standing in spoils the chinchón, unless the whole run is of gold.
    if (jokers.empty() || withoutJokerStillSequence) return -100;
    return currentSuit == "o" && isChinchonAllGoldCards(winnerMelds) ? -100 : -25;
}

// For a bot the best melds are sorted, joined and searched again, so unmelded cards drop out. For
// a player the grouping follows the order in which the cards lie, except when fewer than seven
// cards include a joker; then the best melds are searched.
CachetaSystem::Melds CachetaSystem::knockerMelds(const Ids& w, bool byBot, const Ids& hand) const {
    if (byBot) {
        Ids joined;
        for (const auto& m : getBestMelds(hand)) {
            const Ids sorted = sortMeld(m);
            joined.insert(joined.end(), sorted.begin(), sorted.end());
        }
        return getBestMelds(joined);
    }
    const Ids jokers = CachetaMelds::jokersOf(w, currentJokerNumber, currentJokerSuits);
    if (!jokers.empty() && w.size() < 7) return getBestMelds(w);
    return CachetaMelds::getMeldsInHandOrder(w, jokers, 3, 4, true, true,
                                             CachetaVariant::isChinchon(gameType),
                                             !CachetaVariant::isGinRummy(gameType));
}

// Lists the steps of laying cards on the knocker's melds. A card goes to the first meld that takes
// it and is then gone for later melds.
std::vector<CachetaSystem::LayOff> CachetaSystem::layOffs(const Melds& knocker, Ids remaining) const {
    std::sort(remaining.begin(), remaining.end(), orderCard);
    std::vector<LayOff> out;
    for (size_t i = 0; i < knocker.size(); ++i) {
        Ids meld = knocker[i];
        const Ids jokers = CachetaMelds::jokersOf(meld, currentJokerNumber, currentJokerSuits);
        // Passes repeat until one adds nothing, since a card may fit only after another. On 5-6-7
        // with 3 and 4 remaining, the first pass refuses 3 and takes 4, and the second takes 3.
        for (bool kept = true; kept;) {
            kept = false;
            // Steps found in the same pass share this starting meld as their `before`.
            const Ids before = meld;
            for (const auto& card : remaining) {
                if (c::has(meld, card)) continue;
                Ids test = meld;
                test.push_back(card);
                if (!CachetaMelds::fitsAsRunOrSet(test, jokers, gameType)) continue;
                meld = test;
                kept = true;
                out.push_back({static_cast<int>(i), CachetaMelds::sortMeld(meld, jokers, gameType), before});
            }
            // Used cards are removed after the inner loop, which is still iterating over
            // `remaining`.
            if (kept) std::erase_if(remaining, [&](const std::string& card) { return c::has(meld, card); });
        }
    }
    return out;
}

// Tests and scores a knock, then hands the result to goOutPlay. Both refusals come before any
// score or card changes, so after false the turn can go on.
bool CachetaSystem::prepareToFinishChinChon(const Ids& winnerMelds, bool isPlayerWinner) {
    const std::string k = currentPlayer;
    const std::string o = otherSeat(k);
    const Ids h = handIds(k);
    const bool chinchon = CachetaVariant::isChinchon(gameType);
    Ids w = winnerMelds;
    Melds kMelds = knockerMelds(w, !isPlayerWinner, h);
    Ids u = getCardsOutOfMeld(kMelds, h);
    const auto joinedSorted = [this](const Melds& melds) {
        Ids out;
        for (const auto& m : melds) {
            const Ids s = sortMeld(m);
            out.insert(out.end(), s.begin(), s.end());
        }
        return out;
    };
    if (!isPlayerWinner) w = joinedSorted(getBestMelds(h));
    // A joker among the unmelded cards overrides the player's own grouping.
    if (!CachetaMelds::jokersOf(u, currentJokerNumber, currentJokerSuits).empty()) {
        // A joker left out is better in a meld: the melds are found again the bot's way.
        kMelds = knockerMelds(w, true, h);
        w = joinedSorted(getBestMelds(h));
        u = getCardsOutOfMeld(kMelds, h);
    }
    const int inMelds = static_cast<int>(h.size() - u.size());
    if (inMelds < minCardsToKnock) {
        if (isPlayerWinner) errorMessage("cantGoOut");
        return false;
    }
    // The dearest unmelded card becomes the discard and is not counted as dead wood. With cards
    // worth 10, 5 and 2 left over, the 10 goes and 7 is compared with `maxDeadWood`.
    std::string d = getCardWithBiggestPoints(u);
    Ids rest = u;
    if (!d.empty()) rest.erase(std::find(rest.begin(), rest.end(), d));
    const int dead = CachetaMelds::points(rest, gameType);
    if (dead > maxDeadWood) {
        if (isPlayerWinner) errorMessage(chinchon ? "manyPoints" : "manyPointsGinrummy");
        return false;
    }
    int kResult = 0;
    Melds shown = kMelds;
    const Ids hJokers = CachetaMelds::jokersOf(h, currentJokerNumber, currentJokerSuits);
    if (chinchon) {
        // `r` is the hand without its single leftover, the cards that may form one run. With two
        // or more leftovers the whole hand is tested.
        Ids r = h;
        if (u.size() == 1) r.erase(std::find(r.begin(), r.end(), d));
        // The first card that is no joker sets the suit of the run; a hand of jokers alone falls
        // back to gold.
        const std::string s = [&] {
            for (const auto& card : r)
                if (!isJoker(card)) return CachetaMelds::suitOf(card);
            return std::string("o");
        }();
        // The check gets a copy, so `r` keeps its order for the test without jokers further down.
        Ids rCopy = r;
        if (MeldsHandler::isValidSeq(rCopy, hJokers, s, true, true)) {
            Ids natural;
            for (const auto& card : w)
                if (!isJoker(card)) natural.push_back(card);
            Ids nCopy = natural;
            // At least seven cards must form the run with every joker taken out.
            const bool isNatural = natural.size() > 6 && MeldsHandler::isValidSeq(nCopy, {}, s, true, true);
            Ids plain = r;
            const bool plainRun = MeldsHandler::isValidSeq(plain, {}, s, true, true);
            if (isNatural && (s != "o" || !plainRun)) {
                shown = {sortMeld(natural)};
                // The run stands without the joker, so the joker replaces the dearest card as
                // discard.
                if (!hJokers.empty() && u.size() <= 2) d = hJokers.front();
            } else {
                shown = {sortMeld(w)};
            }
            kResult = calculePointsChinChonCombination(hJokers, w, s, isNatural);
        } else if (u.size() <= 1) {
            // No chinchón, but at most one card left over: the knocker's score drops by 10.
            kResult = -10;
        }
    }
    if (u.size() >= 2) kResult += dead;
    const Ids oHand = handIds(o);
    // Unlike the knocker's melds, these are searched by points, to leave the other seat with as
    // little as possible.
    const Melds oMelds = getBestMelds(oHand, true, 3, true);
    const Ids v = getCardsOutOfMeld(oMelds, oHand);
    int oResult = CachetaMelds::points(v, gameType);
    // Lay-offs count only against a knocker with two or more unmelded cards.
    if (u.size() >= 2) {
        // Each card is tried alone against the melds as they lie: one that fits only after another
        // laid-off card still counts (the display lays both off).
        Ids sortedV = v;
        std::sort(sortedV.begin(), sortedV.end(), orderCard);
        Ids kept;
        for (const auto& card : sortedV) {
            bool fits = false;
            for (const auto& meld : shown) {
                Ids test = meld;
                test.push_back(card);
                const Ids jokers = CachetaMelds::jokersOf(meld, currentJokerNumber, currentJokerSuits);
                if (CachetaMelds::fitsAsRunOrSet(test, jokers, gameType)) {
                    fits = true;
                    break;
                }
            }
            if (!fits) kept.push_back(card);
        }
        oResult = CachetaMelds::points(kept, gameType);
    }
    if (CachetaVariant::isGinRummy(gameType)) {
        // An undercut needs a knocker with dead wood no lower than the opponent's: 8 against 5
        // gives the opponent 8 - 5 + 25 = 28, and a tie gives 25. Otherwise the knocker gets the
        // difference, so 3 against 20 scores 17, plus 31 with nothing left over or 25 with one
        // card.
        if (kResult >= oResult && kResult > 0) {
            const int d2 = kResult - oResult + 25;
            tell("onUndercut", {o, 0, d2, d2});
            oResult = d2;
            kResult = 0;
        } else {
            kResult = oResult - kResult;
            oResult = 0;
            if (u.empty())
                kResult += 31;
            else if (u.size() == 1)
                kResult += 25;
        }
    }
    // Results change here from knocker and opponent to `myPlayer` and the other seat, the order
    // goOutPlay expects.
    const int south = k == myPlayer ? kResult : oResult;
    const int north = k == myPlayer ? oResult : kResult;
    goOutPlay(shown, d, south, north, oMelds, isPlayerWinner);
    if (tutorial && chinchon && u.size() >= 2)
        later(100, [this] { tell("errorMessage", {"chinchonFitAlert"}); });
    if (u.size() >= 2) {
        // Melds, cards and seat are captured by value, as these locals are gone when the timer
        // fires.
        later(LAYOFF_SHOW_MS, [this, shown, v, o] { showLayOffs(shown, v, o); });
    }
    return true;
}

// Display only, the points being settled already. `meldIndex` refers to the same meld list that
// was sent with moveHandToBoard.
void CachetaSystem::showLayOffs(const Melds& melds, const Ids& unmatched, const std::string& seat) {
    for (const auto& l : layOffs(melds, unmatched))
        tell("moveCardsToMeld", {seat, l.meldIndex, pf::toValue(l.newMeld), pf::toValue(l.before)});
}

// In the knocking variants points are added, and negative results lower them. A -100 skips the
// adding: the seat that did not knock is set to 100 and leaves.
void CachetaSystem::goOutPlay(const Melds& melds, const std::string& discardCard, int playerPoints,
                              int botPoints, const Melds& botmelds, bool) {
    if (matchEnded) return;
    const std::string k = currentPlayer;
    const std::string o = otherSeat(k);
    if (!discardCard.empty()) discardPlay(discardCard, false);
    std::vector<std::string> leaving;
    if (playerPoints == -100 || botPoints == -100) {
        playersPoints[o] = 100;
        leaving.push_back(o);
    } else {
        for (const auto& seat : positions) playersPoints[seat] += seat == myPlayer ? playerPoints : botPoints;
        for (const auto& seat : positions) {
            if (playersPoints[seat] < maxPoints) continue;
            // Reaching `maxPoints` wins in Gin Rummy, so the other seat leaves; in the other
            // knocking variants the seat that reached it leaves.
            leaving.push_back(CachetaVariant::isGinRummy(gameType) ? otherSeat(seat) : seat);
        }
        // Without this choice both seats would leave, and onEndMatch would find no winner.
        if (leaving.size() > 1) {
            // Only one leaves: the seat with fewer points stays, on equal points the one that did not go out.
            const int pk = playersPoints[k];
            const int po = playersPoints[o];
            leaving = {pk > po || pk == po ? k : o};
        }
    }
    removeFromGame(leaving);
    tell("moveHandToBoard", {k, pf::toValue(melds), c::seatMap(playersPoints)});
    tell("moveHandToBoard", {o, pf::toValue(botmelds), c::seatMap(playersPoints)});
    isInTrashDispute = false;
    // Set at once although endMatch is told later, so a second going out during the delay is
    // refused.
    matchEnded = true;
    later(KNOCK_END_MS, [this] { tell("endMatch", {c::seatMap(playersPoints)}); });
}

// ---------------------------------------------------------------------- the end of a match and a game

void CachetaSystem::onEndMatch() {
    if (!hasGui() || !matchEnded || gameEnded) return;
    tutorialEnded(gameType, facts_);
    const bool userIn = c::has(positions, myPlayer);
    // The game also ends when the user is out while several other seats remain.
    if (positions.size() <= 1 || !userIn) {
        const bool paid = !needPayTutorial(gameType, facts_);
        if (tutorial && paid) tell("setDontPayTutorial");
        tell("endGame", {pf::Value::null()});
        if (userIn) {
            if (tutorial && paid)
                tell("iWon", {false});
            else
                tell("iWon");
            if (tutorial && !paid) facts_.setMark("tutorial" + gameType + "coins");
        } else {
            tell("iLost");
        }
        // Cleared only now, because the messages above depend on it.
        tutorial = false;
        gameEnded = true;
        return;
    }
    tutorial = false;
    // Wall time: a match restored from a save in a later run started on another run's clock.
    const double now = timers_ ? static_cast<double>(timers_->wallNow()) : 0;
    // The call that shows the advert stands last, so it runs only when the pass, time and chance
    // tests allow it. If it returns false, the next match starts without the wait.
    if (!facts_.pass() && now - matchStartTime > 30000 && chance() * 11 < 7 && facts_.showInterstitial &&
        facts_.showInterstitial()) {
        later(ADVERT_WAIT_MS, [this] { startMatch(); });
        return;
    }
    startMatch();
}

void CachetaSystem::onEndGame() {
    tell("drawBotsButton");
}

}  // namespace zt
