#include <algorithm>
#include <exception>

#include "scopa/system/ScopaCards.h"
#include "scopa/system/ScopaInternal.h"
#include "scopa/system/ScopaSystem.h"

namespace zt {

namespace sc = detail::scopa;

namespace {

bool knownSeat(const std::vector<std::string>& positions, const std::string& seat) {
    for (const auto& p : positions)
        if (p == seat) return true;
    return false;
}

}  // namespace

bool ScopaSystem::refresh() {
    // What a save must hold to be played on: the seats, every container of every seat, the turn, and
    // the 40 cards each exactly once.
    const bool seatsOk = (positions.size() == 2 || positions.size() == 4) && knownSeat(positions, myPlayer);
    // Before the first deal there is no deck and no card in any seat's hands or piles.
    const auto holdsCards = [](const auto& bySeat) {
        for (const auto& [seat, cards] : bySeat)
            if (cards && cards->getLenght() > 0) return true;
        return false;
    };
    if (seatsOk && !deck && !holdsCards(hands) && !holdsCards(capturedCards) && !holdsCards(scopaCards) &&
        !(communityCardsList && communityCardsList->getLenght() > 0))
        return refreshSeated();
    const bool containersOk = seatsOk && deck && communityCardsList &&
                              SeatedCards::complete(positions, {&hands, &capturedCards, &scopaCards});
    // The last to capture is a seat of the game, or none yet.
    const bool lastOk = lastPlayerCapture.empty() || knownSeat(positions, lastPlayerCapture);
    if (!containersOk || !lastOk || currentPlayerIndex < 0 ||
        currentPlayerIndex >= static_cast<int>(positions.size())) {
        sc::log().warn("The saved Scopa game cannot be played on");
        return false;
    }
    // Every card built again from its suit and value, so that a saved card without a weight gets one.
    deck = ScopaCards::rebuilt(deck);
    communityCardsList = ScopaCards::rebuilt(communityCardsList);
    for (const auto& seat : positions) {
        hands[seat] = ScopaCards::rebuilt(hands[seat]);
        capturedCards[seat] = ScopaCards::rebuilt(capturedCards[seat]);
        scopaCards[seat] = ScopaCards::rebuilt(scopaCards[seat]);
    }
    const auto cards = allCards();
    if (!SeatedCards::eachOnce(cards, ScopaCards::DECK_SIZE) ||
        !std::all_of(cards.begin(), cards.end(), ScopaCards::isScopaCode)) {
        sc::log().warn("The saved Scopa game does not hold the 40 cards each once: it cannot be played on");
        return false;
    }
    currentPlayer = positions[currentPlayerIndex];
    turnPending = !matchEnded && turnChangeDue();
    if (primieraWeights.size() != 11) {
        sc::log().warn("The saved primiera table has {} values: the usual one is used", primieraWeights.size());
        primieraWeights = PRIMIERA_WEIGHTS;
    }
    // The bot plays at the level the game was set up with.
    bot = std::make_shared<ScopaBot>(botLevel > 0 ? botLevel : ScopaBot::EASY);

    if (mano) tell("initMano");
    tell("setGameBegan", {true});
    seatPlayers();
    tell("allPlayersLoaded");
    tell("beginDistribution");
    auto top = deck->getTopCard();
    tell("createDeck", {deck->getLenght()});
    tell("distributeCards",
         {SeatedCards::seatMap(positions, hands), pf::Value::null(),
          top ? pf::Value(top->getCardId()) : pf::Value::null(), currentPlayer,
          SeatedCards::codesValue(communityCardsList), SeatedCards::seatMap(positions, capturedCards), true,
          cardsPerPlayer, SeatedCards::seatMap(positions, scopaCards)});
    tell("setCurrentPlayer", {currentPlayer});
    tell("refreshScopas", {matchPoints1[ScopaCount::SCOPAS], matchPoints2[ScopaCount::SCOPAS]});
    if (matchEnded) {
        // Saved during the count: the same count again, the totals unchanged.
        endMatch(true);
    } else if (turnPending) {
        later(TURN_DELAY_MS, [this] { nextPlayer(); });
    } else if (isBotSeat(currentPlayer)) {
        // A game saved while a bot was to play goes on with that bot's turn.
        scheduleBotTurn(BOT_DELAY_MS);
    }
    try {
        facts_.setMatchClock(elapsedTime);
    } catch (const std::exception& e) {
        sc::log().info("The match clock was not set again: {}", e.what());
    }
    return true;
}

bool ScopaSystem::turnChangeDue() const {
    // Every deal is led by the hand's leader and each seat plays one card in turn, so the seat to play
    // is the leader moved on by the seats that hold fewer cards than the others. A save made in the
    // frame between a play and its turn change names the seat that has just played, one before it.
    const int seats = static_cast<int>(positions.size());
    if (seats == 0 || firstPlayer < 0) return false;
    int most = 0;
    for (const auto& seat : positions) most = std::max(most, hands.at(seat)->getLenght());
    int played = 0;
    for (const auto& seat : positions)
        if (hands.at(seat)->getLenght() < most) ++played;
    const int due = (firstPlayer + played) % seats;
    return currentPlayerIndex == (due - 1 + seats) % seats;
}

bool ScopaSystem::refreshSeated() {
    // Saved once the players were seated and before the first deal: seated again, the table is asked for
    // the game's length once more.
    bot = std::make_shared<ScopaBot>(botLevel > 0 ? botLevel : ScopaBot::EASY);
    if (mano) tell("initMano");
    seatPlayers();
    tell("allPlayersLoaded");
    tell(gameType == "SCOPA" ? "propagateMatchChoice" : "beginConfirmation");
    return true;
}

}  // namespace zt
