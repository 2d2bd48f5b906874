/*
 * Carries out the steps of a seat's turn: taking the discard pile or a stock card, discarding, and
 * deciding whether a pile card may be taken at all. Each action first checks turn and rule state
 * and answers a refusal with a message, so most refusals leave the hand untouched. With a closed
 * pile the take has two stages: the top card comes alone and is held in cardToJustify, and the
 * rest follows once the seat counts as justified. The flags stateComprou and stateComprouDeck
 * record what was taken, and a successful discard clears playerReady and passes the turn.
 * playFallbackTurn drives the same actions to finish a turn that could not be completed otherwise.
 */
#include <map>

#include "buraco/system/BuracoInternal.h"
#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"
#include "system/MeldsHandler.h"
#include "system/SysError.h"

namespace zt {

namespace b = detail::buraco;

// The text is logged in every case but sent to the gui only when the current player is human or
// PRINT_ERROR_TEST_MODE is set. The current player decides this, not the seat that caused the
// error.
void BuracoSystem::errorMessage(const std::string& key, const std::string& extra) {
    const std::string text = facts_.text(key) + extra;
    const auto current = currentPlayer();
    b::log().info("current player:{} error: {}", current ? current->nick : std::string(), text);
    if ((current && !current->isIA) || PRINT_ERROR_TEST_MODE) tell("errorMessage", {text});
}

// Compares object identity, so the seat must be the very object that currentPlayer() returns.
// playerReady is part of the test because a discard clears it while the seat may still be the
// current player, which blocks further actions until the next turn.
bool BuracoSystem::turnCheck(const BuracoPlayer& seat, bool report, const std::string& extra) {
    const auto current = currentPlayer();
    if (current && current.get() == &seat && seat.playerReady && !gameEnded) return true;
    if (report) errorMessage("notyourturn", extra);
    return false;
}

// Counts cards instead of just looking them up, so duplicates in the request need as many copies
// in the hand. With one copy held and two requested, the count goes 1, 0, -1 and the answer is
// false. A null card also gives false.
bool BuracoSystem::inHand(const BuracoPlayer& seat, const SysCardList& cards) const {
    auto hand = getHand(seat.position);
    if (!hand) return false;
    std::map<int, int> held;
    const auto held_hand = hand->getCards();
    for (const auto& c : *held_hand) ++held[c->getCardAsInt()];
    for (const auto& c : cards)
        if (!c || --held[c->getCardAsInt()] < 0) return false;
    return true;
}

// ---------------------------------------------------------------------- A. the discard pile

void BuracoSystem::playerBuyDiscardPile(BuracoPlayer& seat) {
    // Only the pile take passes over a bot's out-of-turn call without a word.
    if (!turnCheck(seat, !seat.isIA,
                   ", currentPosition: " + std::to_string(currentPosition) + ", player: " + seat.position))
        return;
    // Once the seat has justified, the checks below let it take from the pile a second time
    // although stateComprou is already set.
    const bool justified = seat.alreadyJustifiedThisPlay;
    const bool closed = !ZeraruRirfile::isTrashOpen();
    const SysCardPtr top = b::topOf(discard);
    if (stateComprou && !justified) {
        errorMessage("alreadybuy");
        return;
    }
    if (isTranca() && top && !justified && BuracoUtils::is3Black(top)) {
        errorMessage("tranca_trancado");
        return;
    }
    // A pending card blocks every take, also for a seat that took it this turn: the
    // rest of the pile comes only once the card lies in a meld.
    if (closed && cardToJustify) {
        errorMessage("tranca_cant_justify_use");
        return;
    }
    // Kept only for a pile of exactly one card. playerDiscardCard uses it to refuse handing that
    // same card straight back, and a larger pile leaves it null.
    lastDiscard = discard->getLenght() == 1 ? top : nullptr;
    // The first take from a closed pile needs a meld that can use the top card. This runs before
    // any state changes, so a refused take leaves pile, hand and flags as they were.
    if (closed && !justified) {
        bool can = false;
        try {
            can = canJustify(seat, top);
        } catch (const JustifyRefused&) {
            // Its reason is on show already: the take is abandoned.
            return;
        }
        if (!can) {
            // A bot gets an exception instead of a message, so its caller learns that the take did
            // not happen.
            if (seat.isIA) throw SysError("tranca_cant_justify_use");
            errorMessage("tranca_cant_justify_use");
            return;
        }
    }
    // Must be set before the moved cards are chosen, since that choice reads it. The top card is
    // not null here, because canJustify refuses a null card.
    if (closed && !justified) cardToJustify = top;
    stateComprou = true;
    cardsPlayedThisTurn = 0;
    directBeatThisTurn = false;

    // Only the top card moves on the first take from a closed pile; otherwise the whole pile does.
    // The list is a copy, so emptying the pile at the end does not affect it.
    const SysCardList moved =
        (closed && cardToJustify && !justified) ? SysCardList{top} : *discard->getCards();
    // Measured before cards leave the pile. For a closed pile of 5, the first stage records 5 and
    // the second sees 4; the maximum below keeps 5, so the two stages count as one purchase of the
    // full pile.
    const int pileSize = discard->getLenght();
    auto hand = getHand(seat.position);
    hand->addCards(moved);
    addCardToHandsMemory(seat.position, BuracoUtils::getIdsFromCards(moved));
    addCardToPileMemory(seat.position, moved);
    sortPlayerHand(seat.position);
    BuracoReplay::get().setReplayFirstBuyOrDiscard("2");
    numCardsBoughtLastPlay = std::max(numCardsBoughtLastPlay, pileSize);
    tell("boughtDiscardPile", {seat.position, b::gsIds(hand), b::gsIds(moved)});
    botJustificou = false;
    if (isUser(seat))
        tell("achievementBoughtCards", {static_cast<int>(moved.size()), true, hand->getLenght() >= 20});
    // passedCard is the id of the user's latest discard. The achievement is sent when NORTH picks
    // up that card and it is a 2; a take by another seat forgets the id.
    if (seat.position == "NORTH") {
        for (const auto& c : moved)
            if (!passedCard.empty() && c->getCardId(true) == passedCard && c->getValue() == 2)
                tell("achievementPassedJoker");
    } else {
        passedCard.clear();
    }
    // After a first closed take the rest stays on the pile until the second stage.
    if (closed && !justified)
        discard->removeCard(top);
    else
        discard->clear();
}

// ---------------------------------------------------------------------- B. the stock

void BuracoSystem::playerBuyDeckCard(BuracoPlayer& seat, bool is3Red) {
    // A draw flagged is3Red is an extra one: it is allowed after the seat has already bought, and
    // it leaves the two purchase flags unchanged.
    if (stateComprou && !is3Red) {
        errorMessage("alreadybuy");
        tell("hideLoadingIcon");
        return;
    }
    if (!turnCheck(seat, true)) return;
    // While a pile card is pending the stock is barred. giveBackCardToJustify therefore clears
    // cardToJustify before it calls this method.
    if (!ZeraruRirfile::isTrashOpen() && cardToJustify) {
        errorMessage("tranca_cant_justify_use");
        return;
    }
    if (!is3Red) {
        stateComprou = true;
        stateComprouDeck = true;
    }
    // With an empty stock no card is drawn, yet the purchase flags are already set, so the seat
    // can go on to its discard.
    if (deck->getLenght() > 0) {
        const SysCardPtr card = deck->removeTopCard();
        auto hand = getHand(seat.position);
        hand->addCard(card);
        sortPlayerHand(seat.position);
        BuracoReplay::get().setReplayFirstBuyOrDiscard("1");
        const SysCardPtr next = b::topOf(deck);
        tell("boughtFromDrawDeck", {seat.position, card->getCardId(true), b::gsIds(hand),
                                    next ? next->getDecktype() : std::string(), deck->getLenght(), is3Red});
        if (isUser(seat)) tell("achievementBoughtCards", {1, false, hand->getLenght() >= 20});
        addCardToHandsMemory(seat.position, {card->getCardId()});
        checkAndDoObligatoryPlay3RedOnTranca(seat);
    }
    // Reached when the draw emptied the stock or found it empty. The hand ends at once if an
    // is3Red draw leaves one card and the team may not go out. Otherwise it is marked to end after
    // this play, or, if the rules turn feet into stock, the next foot refills the deck. With no
    // foot left nothing happens here, and playerDiscardCard ends the hand after the discard.
    if (!gameEnded && deck->getLenght() == 0 && !setToEndMatchOnEndThisPlay) {
        auto hand = getHand(seat.position);
        if (is3Red && hand->getLenght() == 1 && !checkRequerimentsToGoOut(seat)) {
            endMatch();
        } else if (!ZeraruRirfile::footToDeck()) {
            setToEndMatchOnEndThisPlay = true;
        } else if (mortoCounter > 0) {
            // The counter drops before the foot is moved, so moveFootToDeck already sees the
            // reduced number.
            --mortoCounter;
            moveFootToDeck();
        }
    }
    cardsPlayedThisTurn = 0;
    directBeatThisTurn = false;
}

// ---------------------------------------------------------------------- C. the discard

void BuracoSystem::playerDiscardCard(BuracoPlayer& seat, const SysCardList& cards) {
    if (!turnCheck(seat, true)) return;
    const bool closed = !ZeraruRirfile::isTrashOpen();
    if (closed && discard->getLenght() == 0 && !stateComprou) {
        errorMessage("tranca_must_buy_discard");
        return;
    }
    // A discard request from a seat that has not bought yet is treated as a request to take the
    // pile; the chosen cards are ignored.
    if (!stateComprou) {
        playerBuyDiscardPile(seat);
        return;
    }
    if (cards.empty()) {
        tell("hideLoadingIcon");
        return;
    }
    if (cards.size() > 1) {
        errorMessage("discard1");
        return;
    }
    const SysCardPtr card = cards.front();
    auto hand = getHand(seat.position);
    // The ban on returning the same card covers human seats that bought a pile of one card. It is
    // lifted when this is the last card in hand, since the seat then has nothing else to discard.
    if (ZeraruRirfile::cantGiveBackSameCardToDeck() && !seat.isIA && numCardsBoughtLastPlay == 1 &&
        lastDiscard && hand->getLenght() > 1 && b::sameId(card, lastDiscard)) {
        errorMessage("discard2");
        return;
    }
    // A pending card must lie in one of the team's melds before any discard. The only way round is
    // to throw back that very card: the rule check runs with the card counted as already in hand
    // and without messages, and the give-back comes last because it changes state. After it the
    // seat has drawn from the stock and still owes a discard.
    if (closed && cardToJustify && !isACardInAnyTableGame(seat, cardToJustify)) {
        // Throwing back the pending card itself, when no meld can take it, gives it back.
        if (card && b::sameId(card, cardToJustify) && !canJustifyByRules(seat, cardToJustify, true, false) &&
            giveBackCardToJustify(seat))
            return;
        errorMessage("justifybeforediscard");
        return;
    }
    if (isTranca() && BuracoUtils::is3Red(card)) {
        errorMessage("tranca_naopode_vermelho");
        return;
    }
    // Thrown before memory, hand or pile are touched, so a card the seat does not hold changes
    // nothing.
    if (!card || !inHand(seat, {card}))
        throw SysError("BuracoSystem.playerDiscardCard(), 2 Could not remove card: " +
                       (card ? card->getCardId() : std::string("null")));
    checkRemoveCardFromHandsMemory(seat.position, {card->getCardId()});
    // The caller may pass a card object built from an id, so the hand's own object with that id is
    // preferred for removal.
    hand->removeCard(hand->getCardById(card->getCardId()) ? hand->getCardById(card->getCardId()) : card);
    discard->addCard(card);
    botJustificou = false;
    // The turn is over: nothing more is taken from this seat until its next turn.
    seat.playerReady = false;
    BuracoReplay::get().setCurrentDiscardCard(card->getCardId(true));
    tell("discardCard", {seat.position, card->getCardId(true), b::gsIds(hand), discard->getLenght()});
    if (isUser(seat)) {
        passedCard = card->getCardId(true);
        ++seat.alreadyJustifiedPassCount;
    }
    // Runs before the end checks, because an empty hand can lead to the end of the hand or to a
    // foot.
    if (hand->getLenght() == 0) playerHasNoCardsLeft(seat, false);
    BuracoReplay::get().finishCurrentPlayer();
    // With neither stock nor feet left the next seat could not draw, so the hand ends on this
    // discard.
    if (!gameEnded && deck->getLenght() == 0 && mortoCounter == 0) endMatch();
    if (gameEnded) return;
    sortPlayerHand(seat.position);
    tell("adjustCardsOnHand", {seat.position, b::gsIds(hand)});
    // The shared pointer keeps the seat alive until the delayed callback has run.
    BuracoPlayerPtr keep = playerAt(seat.position);
    // After a foot was brought in, the turn passes only after a delay. The callback does nothing
    // if the hand has ended or turnPassPending was cleared meanwhile, so the turn is not passed a
    // second time.
    if (broughtMorto) {
        turnPassPending = true;
        later(CARD_TIME_MS + 100, [this, keep] {
            if (!gameEnded && turnPassPending) nextCurrentPlayer(keep.get());
        });
    } else
        nextCurrentPlayer(&seat);
}

// ---------------------------------------------------------------------- D. justification

bool BuracoSystem::canJustify(BuracoPlayer& seat, const SysCardPtr& card, bool alreadyDisarted) {
    // The verdict comes in up to three steps: the bot's answer, the rule search if the bot gives
    // none, and, when the current player is SOUTH, a last search for runs. A negative answer from
    // the bot is thus not final for SOUTH.
    if (!card || ZeraruRirfile::isTrashOpen()) return false;
    if (isTranca() && card->getValue() == 3) return false;
    std::optional<bool> found;
    if (bot_) {
        try {
            found = bot_->canJustify(seat, card, alreadyDisarted);
        } catch (const std::exception& e) {
            // The reason is shown here, and JustifyRefused then tells playerBuyDiscardPile to drop
            // the take without a second message. In the debug mode a plain false is returned
            // instead.
            errorMessage(e.what());
            if (botPlaysForUserDebug) return false;
            throw JustifyRefused(e.what());
        }
    }
    if (!found) found = canJustifyByRules(seat, card, alreadyDisarted);
    if (*found) return true;
    const auto current = currentPlayer();
    if (current && current->position == "SOUTH") return canJustifyWithSequence(getHand("SOUTH"));
    return false;
}

// Looks for a run built from the top card, the hand's cards of its suit and the hand's twos. The
// answer is true only if a found run contains the exact id of the top card; a run made from the
// hand alone does not count.
bool BuracoSystem::canJustifyWithSequence(const SysContainerPtr& hand) const {
    const SysCardPtr top = b::topOf(discard);
    if (!hand || !top) return false;
    SysCardList cards;
    const auto held_hand = hand->getCards();
    for (const auto& c : *held_hand)
        if (c->getValue() == 2 || c->getSuit() == top->getSuit()) cards.push_back(c);
    cards.push_back(top);
    MeldsHandler::Ids naturals;
    MeldsHandler::Ids wilds;
    for (const auto& c : cards) {
        const std::string id = c->getCardId();
        // Characters 1 and 2 of an id are the value, so c03a gives 03. Twos go to the wildcards,
        // and threes are dropped in tranca.
        const std::string value = id.substr(1, 2);
        if (value == "02")
            wilds.push_back(id);
        else if (!(isTranca() && value == "03"))
            naturals.push_back(id);
    }
    const std::string topId = top->getCardId();
    for (const auto& run : MeldsHandler::getSequences(naturals, wilds, false))
        if (std::find(run.begin(), run.end(), topId) != run.end()) return true;
    return false;
}

bool BuracoSystem::canJustifyByRules(BuracoPlayer& seat, const SysCardPtr& card, bool alreadyDisarted,
                                     bool report) {
    auto hand = getHand(seat.position);
    if (!hand) return false;
    SysCardList held = *hand->getCards();
    // The card is already in the hand in this case. One copy is taken out so that it is not
    // counted twice, and the break keeps a second copy available.
    if (alreadyDisarted) {
        for (auto it = held.begin(); it != held.end(); ++it)
            if (b::sameId(*it, card)) {
                held.erase(it);
                break;
            }
    }
    // The top card is subtracted only while it still lies on the pile. A pile of 5 gives 4 before
    // the take; afterwards 4 cards remain and the result is again 4.
    const size_t pileRest =
        discard ? static_cast<size_t>(std::max(0, discard->getLenght() - (alreadyDisarted ? 0 : 1))) : 0;
    // A play counts when it leaves the seat able to go on: the rest of the pile comes to the hand.
    const auto leavesPlayable = [&](const SysCardList& laid, const SysCardList& meldAfter) {
        // Hand plus claimed card plus rest of the pile, less what is laid. With 4 held, a one-card
        // pile and 3 laid, 4 + 1 + 0 - 3 leaves 2, which is enough. With 3 held only 1 is left,
        // and then the team needs a foot still to come or a canastra that lets it go out. The laid
        // cards come from the hand and the claimed card, so the subtraction cannot go below zero.
        const size_t left = held.size() + 1 + pileRest - laid.size();
        if (left > 1 || !teamFootGoneOrNone(seat)) return true;
        return isCanastraToGoout(meldAfter) ||
               (report ? checkRequerimentsToGoOut(seat) : goOutRequirementMet(seat));
    };
    // Added alone to a meld of the seat's team.
    for (const auto& m : getCardsMelds(seat.getTeam())) {
        if (!m) continue;
        auto grouped = BuracoUtils::sortGroup(*m->getCards(), {card});
        if (grouped && leavesPlayable({card}, *grouped)) return true;
    }
    // A new meld: the card with cards of its value (sets) or of its suit (runs), and a wildcard at most.
    SysCardList near;
    SysCardList wilds;
    for (const auto& c : held) {
        // Twos are kept apart and tried only as wildcards, even when they share the card's suit.
        if (c->getValue() == 2) {
            wilds.push_back(c);
            continue;
        }
        if (isTranca() && c->getValue() == 3) continue;
        const bool sameValue = ZeraruRirfile::isTrincaAllowed() && c->getValue() == card->getValue();
        // For runs, values up to 3 apart are kept, and those at least 10 apart so that both ends
        // of the value range can meet. For a 5, an 8 qualifies and a 9 does not; a 1 and an 11
        // qualify for each other.
        const int d = std::abs(c->getValue() - card->getValue());
        const bool sameSuitNear = c->getSuit() == card->getSuit() && (d <= 3 || d >= 10);
        if (sameValue || sameSuitNear) near.push_back(c);
    }
    // The limits bound the search: 12 cards give 4095 non-empty subsets, each tried with no
    // wildcard or one of two, at most 12285 combinations. Cards beyond the limits are not
    // considered.
    if (near.size() > 12) near.resize(12);
    if (wilds.size() > 2) wilds.resize(2);
    // Each bit of mask selects one card of near. Starting at 1 means at least one natural card
    // joins the claimed one.
    for (size_t mask = 1; mask < (size_t{1} << near.size()); ++mask) {
        SysCardList pick{card};
        for (size_t i = 0; i < near.size(); ++i)
            if (mask & (size_t{1} << i)) pick.push_back(near[i]);
        // Zero means no wildcard; any other value adds exactly one, so two are never combined. One
        // natural card and one wildcard already reach the minimum of three.
        for (size_t w = 0; w <= wilds.size(); ++w) {
            SysCardList with = pick;
            if (w > 0) with.push_back(wilds[w - 1]);
            if (with.size() < 3) continue;
            auto grouped = BuracoUtils::sortGroup(with);
            if (grouped && leavesPlayable(with, *grouped)) return true;
        }
    }
    return false;
}

bool BuracoSystem::giveBackCardToJustify(BuracoPlayer& seat) {
    // Not possible once a stock card was drawn this turn, since the seat would then draw twice.
    // The turn check is silent because false is an ordinary answer for the callers.
    if (ZeraruRirfile::isTrashOpen() || !cardToJustify || stateComprouDeck || !turnCheck(seat, false))
        return false;
    auto hand = getHand(seat.position);
    const SysCardPtr held = hand ? hand->getCardById(cardToJustify->getCardId()) : nullptr;
    // A pending card that has left the hand, for example into a meld, cannot go back.
    if (!held) return false;
    hand->removeCard(held);
    checkRemoveCardFromHandsMemory(seat.position, {held->getCardId()});
    discard->addCard(held);
    b::log().info("{} gives back the pile's top card {}", seat.position, held->getCardId());
    // The turn is as before its take: the pile as it was, nothing taken.
    cardToJustify = nullptr;
    cardToJustifyTmp = nullptr;
    stateComprou = false;
    numCardsBoughtLastPlay = 0;
    seat.alreadyJustifiedThisPlay = false;
    tell("discardCard", {seat.position, held->getCardId(true), b::gsIds(hand), discard->getLenght()});
    tell("setBoughtThisTurn", {false, false});
    // Comes last: the draw would be refused while stateComprou or cardToJustify is still set.
    playerBuyDeckCard(seat);
    return true;
}

bool BuracoSystem::isACardInAnyTableGame(const BuracoPlayer& seat, const SysCardPtr& card) const {
    // The question only makes sense with a closed pile, so callers must test for that first, as
    // playerDiscardCard does.
    if (ZeraruRirfile::isTrashOpen()) throw SysError("isACardInAnyTableGame asked with an open pile");
    for (const auto& m : getCardsMelds(seat.getTeam()))
        if (m && BuracoUtils::contains(card, *m->getCards(), true)) return true;
    return false;
}

// True when nothing is pending; otherwise the given ids must include the pending card.
bool BuracoSystem::canJustifyisDiscard(const std::vector<std::string>& ids) const {
    if (ZeraruRirfile::isTrashOpen() || !cardToJustify) return true;
    return std::find(ids.begin(), ids.end(), cardToJustify->getCardId()) != ids.end();
}

// Accepts the same cards that canJustifyWithSequence collects from the hand. On an empty pile only
// twos pass.
bool BuracoSystem::isTrashSuitOrJoker(const SysCardPtr& card) const {
    if (!card) return false;
    if (card->getValue() == 2) return true;
    const SysCardPtr top = b::topOf(discard);
    return top && top->getSuit() == card->getSuit();
}

// While a card is pending the rest of the pile counts as coming to the hand: 5 held, 3 played and
// 4 on the pile give 6. A missing hand counts as 0.
int BuracoSystem::remainingCount(const BuracoPlayer& seat, size_t played) const {
    auto hand = getHand(seat.position);
    int left = (hand ? hand->getLenght() : 0) - static_cast<int>(played);
    if (cardToJustify) left += discard->getLenght();
    return left;
}

// When this is true the team can expect no further foot, so canJustifyByRules asks for a canastra
// before the hand may shrink to one card or none.
bool BuracoSystem::teamFootGoneOrNone(const BuracoPlayer& seat) const {
    return hasAlreadyGetFoot(seat) || mortoCounter == 0;
}

// ---------------------------------------------------------------------- the last resort

void BuracoSystem::playFallbackTurn(BuracoPlayer& seat) {
    if (gameEnded || currentPlayer().get() != &seat) return;
    try {
        // Without this turnCheck would refuse every action below.
        seat.playerReady = true;
        auto hand = getHand(seat.position);
        // The claimed pile card could not be laid: it goes back, and the turn is taken from the stock.
        giveBackCardToJustify(seat);
        // A successful give-back has already drawn from the stock and set stateComprou, so a
        // second draw is skipped.
        if (!stateComprou) playerBuyDeckCard(seat);
        if (gameEnded || currentPlayer().get() != &seat) return;
        const auto held_hand = hand->getCards();
        // Tries the cards in hand order until one discard is accepted. A refused card leaves
        // playerReady set and the loop goes on; an accepted one clears it, which also covers a
        // turn whose passing is delayed.
        for (const auto& c : *held_hand) {
            if (isTranca() && BuracoUtils::is3Red(c)) continue;
            playerDiscardCard(seat, {c});
            if (gameEnded || currentPlayer().get() != &seat || !seat.playerReady) return;
        }
    } catch (const std::exception& e) {
        b::log().exception("The plain turn of " + seat.position + " failed", e);
    }
    // Reached when no card was accepted or an action threw. Ending the hand keeps the game from
    // waiting forever on this seat.
    if (!gameEnded && currentPlayer().get() == &seat) {
        b::log().error("The seat {} cannot end its turn: the hand ends", seat.position);
        endMatch();
    }
}

}  // namespace zt
