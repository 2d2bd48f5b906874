// The bots: every seat but the user's is played by the engine itself.
#include "cacheta/system/CachetaInternal.h"
#include "cacheta/system/CachetaSystem.h"
#include "cacheta/system/CachetaVariant.h"

namespace zt {

namespace c = detail::cacheta;

namespace {

// The bots send this one play for both moves on the pile: with no ids to take its top card, with
// one id to discard that card.
constexpr const char* TRASH_PLAY = "DISCARDPILE_CLIKED";

int cardsIn(const CachetaSystem::Melds& melds) {
    int n = 0;
    for (const auto& m : melds) n += static_cast<int>(m.size());
    return n;
}

}  // namespace

// With two seats the wait is always 1000 ms; at a fuller table NORTH and EAST wait longer and any
// other seat keeps 1000.
int64_t CachetaSystem::getBotDelay() const {
    if (positions.size() == 2) return 1000;
    if (currentPlayer == "NORTH") return 1300;
    if (currentPlayer == "EAST") return 1600;
    return 1000;
}

// The meter must run fn before it returns: botSearch passes a lambda that holds its own locals by
// reference.
void CachetaSystem::decide(const std::function<void()>& fn) {
    if (meter_)
        meter_(fn);
    else
        fn();
}

// Takes a copy of the hand and of the turn serial before searching, so that the continuation gets
// the melds together with the very cards they were found in.
void CachetaSystem::botSearch(bool runs, std::function<void(const Ids&, const Melds&)> then) {
    const uint64_t serial = turnSerial_;
    const Ids handCards = handIds(currentPlayer);
    auto answer = [this, serial, handCards, then = std::move(then)](const Melds& melds) {
        // An answer for a turn that has moved on is dropped.
        if (serial != turnSerial_ || matchEnded) return;
        then(handCards, melds);
    };
    // The decision is timed with its search (which runs here when no worker does).
    decide([&] {
        // The three values after the hand line up with useSequences, minSuits and findByMaxPoints
        // of getBestMelds.
        search(
            "getBestMeldsStatic",
            {pf::toValue(handCards), runs, 3, false, currentJokerNumber, pf::toValue(currentJokerSuits),
             gameType},
            [answer](const pf::Value& r) { answer(pf::fromValue<Melds>(r)); },
            // A failed search still plays: as if the hand held no meld.
            [answer](const std::string&) { answer({}); });
    });
}

void CachetaSystem::playBot() {
    if (matchEnded || !hasGui() || (currentPlayer == myPlayer && !staffAutoPlay)) return;
    delayedPlayBotTutorial = false;
    // While a dispute is open nobody draws: its close starts the bot's move.
    if (waitingAllPlayersDisputeTrash) return;
    // A bot's move starts once a turn, whichever of its starts comes first.
    if (botStartedSerial_ == turnSerial_) return;
    // Marked before the search starts, so a second call made while the search is still running is
    // turned away. A new serial, as startMatch and refresh make, opens the way again.
    botStartedSerial_ = turnSerial_;
    // An easy bot searches without sequences, so before its draw it sees fewer melds than the
    // other levels.
    botSearch(botLevel != BOT_EASY,
              [this](const Ids& hand, const Melds& melds) { startBotPlay(hand, melds); });
}

// Answers true when the lesson has taken over the move; false sends startBotPlay on with an
// ordinary turn.
bool CachetaSystem::tutorialBotMove(const Ids& handCards) {
    if (!tutorial) return false;
    if (gameType == CachetaVariant::CACHETA) {
        play("BUYPILE_CLIKED", {});
        // The hand was copied before the draw, so the card thrown is one the bot already held, not
        // the one just drawn.
        const std::string card = tutorialRound == 7 ? "e12a11" : (handCards.empty() ? "" : handCards.front());
        ++tutorialRound;
        laterThisTurn(BOT_STEP_MS, [this, card] {
            if (!c::has(handIds(currentPlayer), card) || !play(TRASH_PLAY, {card}).toBoolean()) botFallback();
        });
        return true;
    }
    // Without this card in hand, the Pife lesson's bot plays as in any other match.
    if (gameType == CachetaVariant::PIFPAF && c::has(handCards, "e12a11")) {
        play(TRASH_PLAY, {});
        laterThisTurn(BOT_STEP_MS, [this] {
            if (!play(TRASH_PLAY, {"e12a11"}).toBoolean()) botFallback();
        });
        return true;
    }
    return false;
}

// Tries the ways to draw in order: the forced deck draw, the pile's top if it helps, the pending
// pass or repass, then the deck. A seat that has already drawn (buying false) goes straight to
// afterBotDraw.
void CachetaSystem::startBotPlay(const Ids& handCards, const Melds& currentMelds) {
    if (tutorialBotMove(handCards)) return;
    const bool chinchon = CachetaVariant::isChinchon(gameType);
    const int held = cardsIn(currentMelds);
    if (needBuyDeck) {
        play("BUYPILE_CLIKED", {});
    } else if (buying) {
        if (const auto top = c::topOf(discard)) {
            const std::string card = top->getCardId();
            Ids test = handCards;
            test.push_back(card);
            const Melds melds = getBestMelds(test, chinchon || botLevel != BOT_EASY);
            const int n = cardsIn(melds);
            // Outside Chinchón the pile card is left out of the loose cards, so a card just taken
            // is not offered for discard.
            const Ids unmatched = getCardsOutOfMeld(melds, chinchon ? test : handCards);
            // The pile card must put more cards into melds. With 3 cards melded, a card that
            // completes a second set of 3 gives 6 and is taken; one that leaves 3 is refused
            // unless it is a joker.
            if (n > held || isJoker(card)) {
                play(TRASH_PLAY, {});
                if (n >= minCardsToKnock) {
                    if (CachetaVariant::knocks(gameType)) {
                        botKnockOrDiscard(unmatched, handIds(currentPlayer));
                    } else {
                        laterThisTurn(BOT_STEP_MS, [this, melds, unmatched] {
                            goOutPlay(melds, unmatched.size() == 1 ? unmatched.front() : std::string());
                        });
                    }
                } else {
                    laterThisTurn(BOT_STEP_MS, [this, unmatched] { botDiscard(unmatched); });
                }
                return;
            }
        }
        // Passing and repassing end this step without a draw, so afterBotDraw must not be
        // scheduled behind them.
        if (needPassOrBuyDiscard) {
            play("PASS", {});
            return;
        }
        if (needRePassOrBuyDiscard) {
            play("REPASS", {});
            return;
        }
        if (!play("BUYPILE_CLIKED", {}).toBoolean()) {
            botFallback();
            return;
        }
    }
    laterThisTurn(BOT_STEP_MS, [this] { afterBotDraw(); });
}

// Searches again because the hand now holds the drawn card.
void CachetaSystem::afterBotDraw() {
    botSearch(CachetaVariant::isChinchon(gameType) || botLevel != BOT_EASY,
              [this](const Ids& hand, const Melds& melds) { onBotMelds(hand, melds); });
}

void CachetaSystem::onBotMelds(const Ids& handCards, const Melds& newMelds) {
    const Ids unmatched = getCardsOutOfMeld(newMelds, handCards);
    // Ten cards with three loose ones give 7 in melds; with minCardsToKnock at 9 the bot discards
    // and plays on.
    const int inMelds = static_cast<int>(handCards.size() - unmatched.size());
    if (inMelds >= minCardsToKnock) {
        if (CachetaVariant::knocks(gameType)) {
            botKnockOrDiscard(unmatched, handCards);
        } else {
            // Ten cards with nine in melds leave one loose card, which becomes the last discard;
            // with all ten melded there is none and the text is empty.
            goOutPlay(newMelds, unmatched.size() == 1 ? unmatched.front() : std::string());
        }
        return;
    }
    botDiscard(unmatched);
}

void CachetaSystem::botKnockOrDiscard(const Ids& unmatched, const Ids& handCards) {
    // A knock the rules refuse still ends the turn with a discard.
    if (canBotWinTheMach(unmatched) && prepareToFinishChinChon({}, false)) return;
    laterThisTurn(BOT_STEP_MS, [this, handCards] { botDiscard(handCards); });
}

// Still having to buy here means that the draw did not happen, and a discard cannot come first.
void CachetaSystem::botDiscard(const Ids& candidates) {
    if (buying) {
        botFallback();
        return;
    }
    std::string card = getBestCardToDiscard(candidates);
    const Ids hand = handIds(currentPlayer);
    // The choice is empty when every candidate is a joker, and may have left the hand since the
    // candidates were listed; the first card held then stands in.
    if (card.empty() || !c::has(hand, card)) card = hand.empty() ? std::string() : hand.front();
    if (card.empty() || !play(TRASH_PLAY, {card}).toBoolean()) botFallback();
}

void CachetaSystem::botFallback() {
    // The last resort of a bot whose own move failed: draw if it has not, then discard the
    // first card of its hand, so that no seat waits for ever.
    if (matchEnded || !hasGui()) return;
    c::log().warn("The bot of {} plays its fallback move", currentPlayer);
    // With no card drawn from either the deck or the pile, there is no discard to make.
    if (buying && !play("BUYPILE_CLIKED", {}).toBoolean() && !play(TRASH_PLAY, {}).toBoolean()) return;
    const Ids hand = handIds(currentPlayer);
    if (!hand.empty()) play(TRASH_PLAY, {firstNotJoker(hand).empty() ? hand.front() : firstNotJoker(hand)});
}

// The costliest loose card is taken as the one discarded with the knock. Loose cards worth 10, 4
// and 3 leave 7, enough when maxDeadWood is 7 or more.
bool CachetaSystem::canBotWinTheMach(const Ids& unmatched) const {
    Ids rest = unmatched;
    const std::string biggest = getCardWithBiggestPoints(rest);
    if (!biggest.empty()) rest.erase(std::find(rest.begin(), rest.end(), biggest));
    return CachetaMelds::points(rest, gameType) <= maxDeadWood;
}

// Empty for an empty list and for one of jokers alone; callers have to handle both.
std::string CachetaSystem::firstNotJoker(const Ids& list) const {
    for (const auto& card : list)
        if (!isJoker(card)) return card;
    return {};
}

std::string CachetaSystem::getBestCardToDiscard(const Ids& candidates) {
    if (botLevel != BOT_HARD) return firstNotJoker(candidates);
    // This card is the joker applyVariant sets for Chinchón, so the other of the two goes.
    if (CachetaVariant::isChinchon(gameType) && candidates.size() == 2 && c::has(candidates, "o01a01"))
        return firstNotJoker(candidates);
    // Searching without sequences and with only 2 suits asked makes a pair count as a meld. Of two
    // sevens and a king, the king alone is lonely and goes first.
    const Ids lonely = getCardsOutOfMeld(getBestMelds(candidates, false, 2), candidates);
    // Choosing a discard can thus also put the seat to the on-good test, in the variants with a
    // vira.
    if (lonely.size() <= 2 && !isOnGoodSeat(currentPlayer) && hasVira) addOnGood();
    if (lonely.empty()) return candidates.empty() ? std::string() : candidates.front();
    return firstNotJoker(lonely);
}

}  // namespace zt
