/*
 * Checks whether a saved game can be played on, replays it to the table as a series of tell
 * events, and then resumes the turn. restorable() is the gate: refresh() stops on its refusal
 * before it tells anything. The replay goes from seats to deck, discard, hands, melds, feet and
 * score, and the saved turn is settled in between. setBotTurn() then starts the waiting seat, or
 * makes a pass that was still due. The two share turnStartedAtRefresh, so that a turn started by
 * refresh() is not started twice.
 */
#include <exception>
#include <utility>

#include "buraco/system/BuracoInternal.h"
#include "buraco/system/BuracoSystem.h"
#include "system/ContainerReadsBack.h"

namespace zt {

namespace b = detail::buraco;

bool BuracoSystem::restorable() const {
    // These tests come first because the loops below index players by seat and hand the piles on
    // without a null check.
    if (!deck || !discard || players.size() < positions().size() || botLevel < 0 || botLevel > BOT_HARD)
        return false;
    // players must follow the order of positions(), since currentPosition is an index into the
    // same order. SOUTH alone may be a seat that is not a bot.
    for (size_t i = 0; i < positions().size(); ++i)
        if (!players[i] || players[i]->position != positions()[i] || !getHand(positions()[i]) ||
            (players[i]->position != "SOUTH" && !players[i]->isIA))
            return false;
    // A foot or a meld that did not read back is a hole in its list, and every card read is one.
    if ((mainDeck && !containerReadsBack(mainDeck)) || !containerReadsBack(deck) ||
        !containerReadsBack(discard))
        return false;
    for (const auto& seat : positions())
        if (!containerReadsBack(getHand(seat))) return false;
    // The two feet are dealt with the hands.
    if (morto.size() != 2) return false;
    for (const auto& foot : morto)
        if (!containerReadsBack(foot)) return false;
    for (const auto& [team, list] : melds)
        for (const auto& meld : list)
            if (!containerReadsBack(meld)) return false;
    return true;
}

bool BuracoSystem::refresh() {
    // The seats are linked again before the check, which reads players and hands.
    relinkSeats();
    if (!restorable()) {
        b::log().error(
            "refresh of a game that cannot be played on: seats, hands or piles missing, or no bot level");
        return false;
    }
    refreshing = true;
    tell("setGameBegan", {true});
    if (facts_.restoreMatchClock) facts_.restoreMatchClock(elapsedTime);
    for (const auto& seat : positions()) {
        auto p = playerAt(seat);
        if (seat == "SOUTH")
            tell("enterPlayer", {seat, facts_.alias(), facts_.avatar()});
        else {
            // The index is a fallback for a seat without a player object; a seat missing from
            // botsToUse gets index 0.
            const auto it = botsToUse.find(seat);
            const int index = it == botsToUse.end() ? 0 : it->second;
            tell("enterPlayer",
                 {seat, p ? p->nick : facts_.nick(index), p ? p->avatar : facts_.botPicture(index)});
        }
    }
    tell("allPlayersLoaded");
    // Two packs of 52 make 104 cards, and the jokers add four.
    tell("createDeck", {ZeraruRirfile::hasJoker() ? 108 : 104});
    tell("beginDistribution2", {true});
    const auto pile = discard->getCards();
    // Each event carries the full pile size, not a running count: for five cards, 5 is sent five
    // times.
    for (const auto& c : *pile) tell("createCardOnDiscard", {c->getCardId(true), discard->getLenght()});
    tell("refreshDiscardSize", {discard->getLenght()});
    // An empty stock has no top card, and the table then gets an empty letter here and in
    // finishLoading.
    const SysCardPtr stockTop = b::topOf(deck);
    const std::string topLetter = stockTop ? stockTop->getDecktype() : std::string();
    for (const auto& seat : positions()) {
        auto hand = getHand(seat);
        if (!hand) continue;
        for (const auto& id : hand->getCardsId(true))
            tell("distributeBuraco", {seat, id, deck->getLenght(), b::gsIds(hand), topLetter, true, true});
        tell("sortCardLayers", {seat, b::gsIds(hand)});
    }
    for (const std::string team : {"SOUTH", "NORTH"}) {
        const auto& list = getCardsMelds(team);
        for (size_t i = 0; i < list.size(); ++i) {
            // A skipped entry still uses up its index, so the melds after it keep the number they
            // have in the list.
            if (!list[i]) continue;
            auto ids = BuracoUtils::sortToGS(list[i]->getCardsId());
            if (isVexaBuraco() || isVexaBuracoMano()) std::reverse(ids.begin(), ids.end());
            tell("meldPlayed", {team == "SOUTH" ? "SOUTH" : "EAST", static_cast<int>(i), b::texts(ids),
                                pf::Value::null(), true});
        }
    }
    // Must come before the first currentPlayer() below: with four players, a saved -1 or 4 becomes
    // 0.
    if (currentPosition < 0 || static_cast<size_t>(currentPosition) >= players.size()) currentPosition = 0;
    // A seat saved between its discard and the turn's pass keeps what it holds for its next turn.
    if (auto current = currentPlayer(); current && !gameEnded && !turnOverBeforePass(*current))
        checkAndDoObligatoryPlay3RedOnTranca(*current);
    // With a closed discard, a bot that had justified its take but not yet received the pile gets
    // it now. The pile is cleared last, after the hand, both memories and the table have its
    // cards.
    if (!ZeraruRirfile::isTrashOpen() && botJustificou && discard->getLenght() > 0) {
        auto hand = getHand(botJustificouPosition);
        if (hand) {
            const auto rest = discard->getCards();
            hand->addCards(*rest);
            addCardToHandsMemory(botJustificouPosition, BuracoUtils::getIdsFromCards(*rest));
            addCardToPileMemory(botJustificouPosition, *rest);
            tell("boughtDiscardPile", {botJustificouPosition, b::gsIds(hand), b::gsIds(*rest)});
            tell("refreshDiscardSize", {0});
            discard->clear();
        }
    }
    if (cardToJustify) tell("refreshCardToJustify", {cardToJustify->getCardId(true)});
    const auto tookFoot = [this](const std::string& seat) {
        return std::find(mortosRefresh.begin(), mortosRefresh.end(), seat) != mortosRefresh.end();
    };
    tell("refreshFoots",
         {tookFoot("SOUTH"), tookFoot("NORTH"), tookFoot("EAST"), tookFoot("WEST"), mortoCounter, true});
    const auto points = getPoints();
    tell("updateScore", {points.at("SOUTH"), points.at("NORTH")});
    refreshPoints();
    if (auto current = currentPlayer()) tell("setCurrentPlayer", {current->position});
    // The second value is true when the draw was not from the stock, so a stock draw is sent as
    // true, false.
    tell("setBoughtThisTurn", {stateComprou, !stateComprouDeck});
    // Reset on every refresh, so that setBotTurn() skips a start only if this refresh made one.
    turnStartedAtRefresh = false;
    if (auto current = currentPlayer();
        botPlaysForUserDebug && current && !gameEnded && !turnOverBeforePass(*current)) {
        current->playerReady = true;
        turnStartedAtRefresh = true;
        current->setCurrentPlayer();
    }
    tell("updatePreviousPoints", {getTotalT1PointsGame(), getTotalT2PointsGame()});
    tell("finishLoading", {topLetter});
    bool emptyHand = false;
    for (const auto& [seat, hand] : hands)
        if (hand && hand->getLenght() == 0 &&
            std::find(positions().begin(), positions().end(), seat) != positions().end())
            emptyHand = true;
    // The forced call passes the handScored guard and shows the sheet without adding to the match
    // totals.
    if (emptyHand || gameEnded) endMatch(true);
    botJustificou = false;
    botJustificouPosition.clear();
    return true;
}

void BuracoSystem::setBotTurn() {
    relinkSeats();
    botJustificou = false;
    if (gameEnded) return;
    auto current = currentPlayer();
    if (!current) return;
    // Saved between a discard and the pass that follows it (a foot taken, an advert): the pass is made,
    // not a second turn.
    if (turnOverBeforePass(*current)) {
        nextCurrentPlayer(current.get());
        return;
    }
    // Set after the test above, which reads playerReady: set earlier, it would hide a pass still
    // due and the seat would play a second turn.
    current->playerReady = true;
    // Reads and clears the flag in one step, so a single call is skipped.
    if (std::exchange(turnStartedAtRefresh, false)) return;
    if (current->playsByItself()) current->setCurrentPlayer();
}

// Not ready with a draw made means that the turn is over. Not ready without a draw is a turn not
// yet begun, and ready with a draw is one in progress.
bool BuracoSystem::turnOverBeforePass(const BuracoPlayer& seat) const {
    // A turn is only played while its seat is ready; the discard that ends it takes that away and the
    // draw's mark stays until the next seat's turn.
    return !seat.playerReady && stateComprou;
}

}  // namespace zt
