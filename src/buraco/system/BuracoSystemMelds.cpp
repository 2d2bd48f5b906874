/*
 * Lays cards from a seat's hand on the table, as a new meld or on one the team already has. Both
 * ways run their checks before any card leaves the hand, then move the cards, record the
 * combination in the replay, tell the client and refresh the points. They share cardToJustify, the
 * card that must be played before the rest of a closed discard pile may be taken. Buying that rest
 * and handling an empty hand come last, since either can change the hand or end the game. Red
 * threes skip most of the rules and are not recorded as combinations.
 */
#include <algorithm>

#include "buraco/system/BuracoInternal.h"
#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"
#include "system/SysCardFactory.h"
#include "system/SysError.h"

namespace zt {

namespace b = detail::buraco;

namespace {

// Builds the replay's text for a group: the number of cards, a comma and the ids. An empty group
// gives "0,".
std::string countAndIds(const SysCardList& cards) {
    return std::to_string(cards.size()) +
           (cards.empty() ? "," : "," + BuracoUtils::getIdsFromCardAsString(cards));
}

bool holdsCard(const SysCardList& cards, const SysCardPtr& pending) {
    for (const auto& c : cards)
        if (b::sameCard(c, pending)) return true;
    return false;
}

/// Clears the red-three flag however the addition ends.
struct Red3Reset {
    // Held by reference, so the destructor changes the system's own flag on a return as well as on
    // a throw.
    bool& flag;
    ~Red3Reset() { flag = false; }
};

}  // namespace

// Seven cards are needed in either case. Six clean cards fail, and seven dirty ones pass only
// where CAN_GO_OUT_WITH_DIRTY is set.
bool BuracoSystem::isCanastraToGoout(const SysCardList& cards) const {
    if (CAN_GO_OUT_WITH_DIRTY && cards.size() >= 7) return true;
    return cards.size() >= 7 &&
           BuracoUtils::getMeldStateFromASequence(cards) == BuracoUtils::CLEAN_CANASTRA_ENUM;
}

// ---------------------------------------------------------------------- A. a new meld

void BuracoSystem::playerCreatedMeld(BuracoPlayer& seat, const SysCardList& cards) {
    // A red three may be laid before a card is bought and need not form a group, so red switches
    // off those checks and the going-out ones.
    const bool red = isTranca() && BuracoUtils::get3RedCard(cards) != nullptr;
    if (!turnCheck(seat, true)) return;
    if (!stateComprou && !red) {
        errorMessage("mustbuy");
        return;
    }
    if (!red && !BuracoUtils::sortGroup(cards)) {
        errorMessage("invalidPlay");
        return;
    }
    // The going-out test reads a set variant's canastra in card-code order and leaves the cards so:
    // the new meld then takes them in that order.
    SysCardList laid = cards;
    const auto goesOutWith = [&] {
        // A null card would break the comparison in the sort. It is let through here and reported
        // by the hand check further down.
        const bool known = std::none_of(laid.begin(), laid.end(), [](const SysCardPtr& c) { return !c; });
        if (known && !CAN_GO_OUT_WITH_DIRTY && laid.size() >= 7 && ZeraruRirfile::isTrincaAllowed())
            std::stable_sort(laid.begin(), laid.end(), [](const SysCardPtr& x, const SysCardPtr& y) {
                return x->getCardAsInt() < y->getCardAsInt();
            });
        return isCanastraToGoout(laid);
    };
    const bool closed = !ZeraruRirfile::isTrashOpen();
    const bool wasPending = closed && cardToJustify != nullptr;
    const int remaining = remainingCount(seat, laid.size());
    // One card left counts as going out, because the discard that ends the turn would take it. The
    // lambda is reached only when the earlier conditions hold, so a meld that leaves more cards
    // keeps its order.
    if (!red && remaining <= 1 && !goesOutWith() && hasAlreadyGetFoot(seat) &&
        !checkRequerimentsToGoOut(seat))
        return;
    // A bot that leaves out the pending card has planned a wrong move, which is thrown as an
    // error; a player gets a message and may try again.
    if (wasPending && !holdsCard(laid, cardToJustify)) {
        if (seat.isIA) throw SysError("need justify: " + cardToJustify->getCardId());
        errorMessage("justifybeforeplaying");
        return;
    }
    // The same test once more, now after the justification check and asking about the team's foot
    // instead of the seat's own.
    if (!red && remaining <= 1 && !goesOutWith() && teamFootGoneOrNone(seat) &&
        !checkRequerimentsToGoOut(seat))
        return;
    // Runs before any change, so a throw leaves the hand, the melds and cardToJustify as they
    // were. The loop only looks for a single card to name in the error.
    if (!inHand(seat, laid)) {
        for (const auto& c : laid)
            if (!c || !inHand(seat, {c}))
                throw SysError("BuracoSystem.playerCreatedMeld(), 3 Could not remove card: " +
                               (c ? c->getCardId() : std::string("null")));
        throw SysError("BuracoSystem.playerCreatedMeld(), 3 Could not remove card: " +
                       BuracoUtils::getIdsFromCardAsString(laid));
    }

    bool takeRest = false;
    if (wasPending) {
        // The obligation is met by this meld. takeRest remembers that the pile is still to be
        // bought once the cards are down.
        cardToJustify = nullptr;
        seat.alreadyJustifiedThisPlay = true;
        ++seat.alreadyJustifiedPassCount;
        // The mark tells a restore that the rest of the pile is still owed to the bot.
        if (seat.isIA && discard->getLenght() > 0 && !stateComprouDeck) {
            botJustificou = true;
            botJustificouPosition = seat.position;
        }
        takeRest = true;
    }
    checkRemoveCardFromHandsMemory(seat.position, BuracoUtils::getIdsFromCards(laid));
    auto hand = getHand(seat.position);
    auto meld = SysCardFactory::create();
    for (const auto& c : laid) {
        hand->removeCard(c);
        meld->addCard(c);
    }
    auto& list = teamMelds(seat.getTeam());
    list.push_back(meld);
    // The place in the team's list identifies the meld in messages, in the replay and in
    // playerAddedCardsOnMeld(), so melds must not be reordered or taken out during a hand.
    const int index = static_cast<int>(list.size()) - 1;
    // Only the picture sent to the client is sorted; the meld itself keeps the order of laid.
    const SysCardList display = red ? laid : BuracoUtils::sortGroup(laid).value_or(laid);
    cardsPlayedThisTurn += static_cast<int>(laid.size());
    // The mark is used up by the seat's first play after it was set and lives on as the flag
    // passed to the replay.
    if (mortoLastTurnPos == seat.position) {
        mortoLastTurnPos.clear();
        hadMortoOnThisPlayForReplay = true;
    }
    // No earlier cards are given, which sets a new meld apart from an addition in the record.
    if (!red)
        BuracoReplay::get().addCombination(hadMortoOnThisPlayForReplay, countAndIds(*meld->getCards()),
                                           std::nullopt, index);
    tell("meldPlayed",
         {seat.position, index, b::texts(BuracoUtils::sortToGS(BuracoUtils::getIdsFromCards(display))),
          b::gsIds(hand), false});
    refreshPoints();
    if (isUser(seat)) {
        tell("achievementsMeldPlayed",
             {b::gsIds(*meld->getCards()), false, false, false, false, !firstMeldPlayed});
        if (red) tell("appendReactionRed");
    }
    if (seat.position == "NORTH" && !passedCard.empty() && meld->getLenght() >= 7) {
        const auto held_meld = meld->getCards();
        for (const auto& c : *held_meld)
            if (c->getCardId(true) == passedCard) {
                tell("achievementPassedCard");
                // Emptied so that the achievement is told once.
                passedCard.clear();
                break;
            }
    }
    // Set after the achievements message, which reports the first meld of the hand through the old
    // value.
    firstMeldPlayed = true;
    // An empty hand does not count yet when a justified card has just opened the pile and cards
    // remain in it, because the purchase below can refill the hand.
    if (hand->getLenght() == 0 && (!wasPending || discard->getLenght() == 0))
        playerHasNoCardsLeft(seat, true, true);
    if (!gameEnded && !stateComprouDeck && discard->getLenght() > 0 && takeRest && !red) seat.buyDiscard();
}

// ---------------------------------------------------------------------- B. cards added to a meld

void BuracoSystem::playerAddedCardsOnMeld(BuracoPlayer& seat, int index, const SysCardList& cards) {
    // isPlayingRed3 has to be set before the call and is good for that one call, even if a check
    // ends it early.
    Red3Reset reset{isPlayingRed3};
    const bool red = isPlayingRed3;
    if (!turnCheck(seat, true)) return;
    if (!stateComprou && !red) {
        errorMessage("mustbuy");
        return;
    }
    const std::string team = seat.getTeam();
    auto& list = teamMelds(team);
    // An unknown meld or an empty list of cards is ignored without a message.
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)] ||
        cards.empty())
        return;
    auto meld = list[static_cast<size_t>(index)];
    // Copied, since the meld's own list grows below and the old cards are compared with the new
    // ones afterwards.
    const SysCardList before = *meld->getCards();
    const auto grouped = BuracoUtils::sortGroup(before, cards);
    if (!grouped && !red) {
        if (!seat.isIA) errorMessage("invalidPlay");
        return;
    }
    const bool closed = !ZeraruRirfile::isTrashOpen();
    const bool wasPending = closed && cardToJustify != nullptr;
    const int remaining = remainingCount(seat, cards.size());
    const bool wasClean =
        BuracoUtils::getMeldStateFromASequence(before) == BuracoUtils::CLEAN_CANASTRA_ENUM &&
        before.size() >= 7;
    const bool nowClean =
        grouped && BuracoUtils::getMeldStateFromASequence(*grouped) == BuracoUtils::CLEAN_CANASTRA_ENUM;
    // Stops a team from spoiling its only clean canastra while going out. With a count of 1 and
    // one card left the play is refused; with a count of 2 it may go on.
    if (!red && !ZeraruRirfile::canGoOutWithDirty() && wasClean && !nowClean &&
        getNumCleanCanastrasIncluding500_1000(team) == 1 && remaining <= 1 && teamFootGoneOrNone(seat)) {
        errorMessage("mustdopurecanasta");
        return;
    }
    // The enlarged meld is judged, so a card that turns six into a clean seven can itself meet the
    // demand. Testing red first matters, because grouped may be empty for a red three.
    if (!red && !isCanastraToGoout(*grouped) && remaining <= 1 && teamFootGoneOrNone(seat) &&
        !checkRequerimentsToGoOut(seat))
        return;
    if (wasPending) {
        if (!holdsCard(cards, cardToJustify)) {
            if (seat.isIA) throw SysError("tranca_cant_justify_use");
            errorMessage("justifyisnotthecard");
            return;
        }
        // Stricter than a new meld: the pending card must be added alone, without cards from the
        // hand.
        if (cards.size() != 1) {
            if (seat.isIA) throw SysError("tranca_cant_justify_use");
            errorMessage("justifycannotusehand");
            return;
        }
    }
    if (!inHand(seat, cards))
        throw SysError("BuracoSystem.playerAddedCardsOnMeld(), system.hand Could not remove card : " +
                       BuracoUtils::getIdsFromCardAsString(cards) +
                       " hand: " + BuracoUtils::getIdsFromCardAsString(*getHand(seat.position)->getCards()));

    bool takeRest = false;
    if (wasPending) {
        cardToJustify = nullptr;
        // The mark tells a restore that the rest of the pile is still owed to the bot.
        if (seat.isIA && discard->getLenght() > 0 && !stateComprouDeck) {
            botJustificou = true;
            botJustificouPosition = seat.position;
        }
        takeRest = true;
    }
    // Taken before the cards move, for the comparison of the two teams below.
    const auto pointsBefore = getPoints();
    auto hand = getHand(seat.position);
    checkRemoveCardFromHandsMemory(seat.position, BuracoUtils::getIdsFromCards(cards));
    for (const auto& c : cards) {
        hand->removeCard(c);
        meld->addCard(c);
    }
    const SysCardList after = *meld->getCards();
    // A red three's meld need not form a group, so its cards are shown as they lie.
    const std::vector<std::string> display =
        red ? meld->getCardsId(true) : BuracoUtils::sortToGS(BuracoUtils::getIdsFromCards(after));
    if (mortoLastTurnPos == seat.position) {
        mortoLastTurnPos.clear();
        hadMortoOnThisPlayForReplay = true;
    }
    // Cards are split by whether they were in the meld before, not by position, so the result does
    // not depend on the meld's order.
    SysCardList added, old;
    for (const auto& c : after) (BuracoUtils::contains(c, before, true) ? old : added).push_back(c);
    cardsPlayedThisTurn += static_cast<int>(added.size());
    if (!red)
        BuracoReplay::get().addCombination(hadMortoOnThisPlayForReplay, countAndIds(added), countAndIds(old),
                                           index);
    const int stateAfter = BuracoUtils::getMeldStateFromASequence(after);
    const bool cleanAfter = stateAfter == BuracoUtils::CLEAN_CANASTRA_ENUM;
    // Tells the client that the user has just turned a clean canastra dirty; for other seats it
    // stays false.
    const bool dirtied = wasClean && !cleanAfter && isUser(seat);
    tell("meldPlayed", {seat.position, index, b::texts(display), b::gsIds(hand), false, dirtied, red});
    refreshPoints();
    if (isUser(seat)) {
        const int stateBefore = BuracoUtils::getMeldStateFromASequence(before);
        tell("achievementsMeldPlayed",
             {b::gsIds(added), true, cleanAfter, stateBefore == BuracoUtils::DIRTY_MELD_ENUM && cleanAfter,
              stateBefore == BuracoUtils::DIRTY_CANASTRA_SAMESUIT_ENUM && cleanAfter});
        const auto pointsAfter = getPoints();
        // A clean meld of 14 must turn the lead round: 900 to 1000 before and 1900 to 1000 after
        // counts, while a tie on either side does not.
        if (cleanAfter && after.size() == 14 && pointsBefore.at("SOUTH") < pointsBefore.at("NORTH") &&
            pointsAfter.at("SOUTH") > pointsAfter.at("NORTH"))
            tell("achievementPlayThousandCanastaVirada");
    }
    if (seat.position == "NORTH" && !passedCard.empty() && after.size() >= 7) {
        for (const auto& c : after)
            if (c->getCardId(true) == passedCard) {
                tell("achievementPassedCard");
                passedCard.clear();
                break;
            }
    }
    // Here the pile is bought before the hand is tested, so the length read below already includes
    // the cards taken.
    if (!red && !stateComprouDeck && discard->getLenght() > 0 && takeRest) {
        seat.alreadyJustifiedThisPlay = true;
        seat.buyDiscard();
    }
    if (!gameEnded && hand->getLenght() == 0 && (!wasPending || discard->getLenght() == 0))
        playerHasNoCardsLeft(seat, true, true);
}

}  // namespace zt
