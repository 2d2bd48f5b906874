#include <algorithm>

#include "sueca/system/SuecaRules.h"
#include "sueca/system/SuecaSystem.h"
#include "sueca/system/SuecaSystemLog.h"
#include "utils/Logger.h"

namespace zt {

namespace s = detail::sueca;

void SuecaSystem::onReadyToPlay() {
    // Only at the start of a hand: a repeated call must not make a bot play twice.
    const auto first = handOf(firstPlayer);
    const bool atStart = dealAccepted() && matchCounter == 1 && discard.empty() && first &&
                         first->getLenght() == cardsPerPlayer;
    if (!atStart) {
        s::log().info("onReadyToPlay ignored: the hand is not at its start");
        return;
    }
    tell("setCurrentPlayer", {currentPlayer});
    tell("showNewPlayTimeSueca", {-1, currentPlayer});
    if (currentPlayer != myPlayer) botPlay();
}

bool SuecaSystem::onUserPlay(const std::string& cardValue) {
    if (onPlay(cardValue)) return true;
    if (currentPlayer == myPlayer && dealAccepted() && cardOnTable(currentPlayer).empty()) {
        // The table keeps the user's hand shut after a play until the turn comes again: a card it
        // could not take hands the turn back, so the table never waits.
        tell("setCurrentPlayer", {myPlayer});
        tell("showNewPlayTimeSueca", {-1, myPlayer});
    }
    return false;
}

bool SuecaSystem::onPlay(const std::string& cardValue) {
    if (!dealAccepted()) {
        s::log().warn("onPlay refused: no hand is in play ({})", cardValue);
        return false;
    }
    if (!cardOnTable(currentPlayer).empty()) {
        s::log().warn("onPlay refused: {} has a card on the table already", currentPlayer);
        return false;
    }
    // Following suit is the table's and the bot's to keep; a card the seat does not hold would be
    // played twice or made out of nothing.
    const auto held = handCodes(currentPlayer);
    if (std::find(held.begin(), held.end(), cardValue) == held.end()) {
        s::log().warn("onPlay refused: {} does not hold {}", currentPlayer, cardValue);
        return false;
    }
    if (discard.empty()) firstSuitPlayed = SuecaRules::suitOf(cardValue);
    if (tutorial && currentPlayer == myPlayer && tutorialStep() == 8) tell("nextTutorialFrame");
    tell("updateFirstCardPlayed", {firstSuitPlayed});
    tell("playPiece", {currentPlayer, cardValue});
    discard[currentPlayer] = cardValue;
    handOf(currentPlayer)->removeCardWithId(cardValue);
    if (teamOf(currentPlayer) == 1)
        playPts1 += SuecaRules::cardPoints(cardValue);
    else
        playPts2 += SuecaRules::cardPoints(cardValue);
    if (trickInOrder().size() < 4)
        passTurn();
    else
        completeTrick();
    return true;
}

void SuecaSystem::passTurn() {
    currentPlayerIndex = (currentPlayerIndex + 1) % 4;
    currentPlayer = seatOf(currentPlayerIndex);
    tell("setCurrentPlayer", {currentPlayer});
    tell("showNewPlayTimeSueca", {-1, currentPlayer});
    if (currentPlayer != myPlayer) botPlay();
}

void SuecaSystem::completeTrick() {
    const std::string best = getHighestCardOnBoard(trickInOrder());
    std::string winnerSeat = "SOUTH";
    for (const auto& [seat, code] : discard)
        if (code == best) winnerSeat = seat;
    if (teamOf(winnerSeat) == 1) {
        team1WinThisRound = true;
        team1Pts += playPts1 + playPts2;
    } else {
        team2WinThisRound = true;
        team2Pts += playPts1 + playPts2;
    }
    tell("endTurn", {winnerSeat, team2Pts, team1Pts});
    auto& pile = capturedCards[winnerSeat];
    for (const auto& c : trickInOrder()) pile.push_back(c);
    if (tutorial && tutorialStep() == 9) {
        // The tutorial shows the trick before it lets the engine go on.
        winnerPlayerTutorial = winnerSeat;
        return;
    }
    nextRound(winnerSeat);
}

void SuecaSystem::nextRound(const std::string& winnerPos) {
    if (trickInOrder().size() < 4) {
        s::log().warn("nextRound ignored: the trick on the table is not complete");
        return;
    }
    tell("setCurrentPlayer", {winnerPos});
    tell("showNewPlayTimeSueca", {-1, winnerPos});
    playPts1 = playPts2 = 0;
    discard.clear();
    firstSuitPlayed.clear();
    currentPlayerIndex = indexOf(winnerPos);
    currentPlayer = seatOf(currentPlayerIndex);
    if (botSystem) botSystem->endTurn();
    if (matchCounter < SuecaRules::CARDS_PER_PLAYER) {
        ++matchCounter;
        if (currentPlayer != myPlayer) botPlay();
        return;
    }
    endHand();
}

void SuecaSystem::botPlay() {
    if (lockBotPlays || !botSystem || !dealAccepted()) return;
    if (currentPlayer == myPlayer) return;  // the user's seat is the user's
    relinkBot();
    const bool forcedAce = tutorial && tutorialStep() == 5;
    if (forcedAce) lockBotPlays = true;
    std::string code;
    const std::string seat = currentPlayer;
    auto decide = [&] { code = botSystem->choose(seat, firstSuitPlayed, forcedAce); };
    if (decisionMeter_)
        decisionMeter_(decide);
    else
        decide();
    botSystem->commit(seat, code);
    if (forcedAce) tell("continueTutorial");
}

int SuecaSystem::tutorialStep() {
    return tell("getTutorialStep").toInt();
}

}  // namespace zt
