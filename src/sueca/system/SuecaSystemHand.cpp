/*
 * Scores a finished hand and decides whether the match goes on. endHand turns the teams' card
 * points into game points, reports them to the table and then waits, with awaitingEndMatch_ set,
 * until onEndMatch either deals another hand or announces the result. A finished match keeps its
 * totals until onEndGame resets them, and that call is ignored while a hand runs or still awaits
 * onEndMatch.
 */
#include "sueca/system/SuecaRules.h"
#include "sueca/system/SuecaSystem.h"
#include "sueca/system/SuecaSystemLog.h"
#include "utils/Logger.h"

namespace zt {

namespace s = detail::sueca;

namespace {

/// Game points of a hand's winner: 2 above 90 card points, 1 above 60, none otherwise.
int gamePointsFor(int cardPoints) {
    if (cardPoints > 90) return 2;
    if (cardPoints > 60) return 1;
    return 0;
}

}  // namespace

void SuecaSystem::endHand() {
    isStartedGame = false;
    awaitingEndMatch_ = true;
    const bool tied = team1Pts == team2Pts;
    const int winnerTeam = tied ? 0 : team1Pts > team2Pts ? 1 : 2;
    // Tied hands are only counted: their count never enters a total.
    if (winnerTeam != 0)
        (winnerTeam == 1 ? totalPointsTeam1 : totalPointsTeam2) +=
            gamePointsFor(winnerTeam == 1 ? team1Pts : team2Pts);
    if (tied) {
        ++accumulatedPoints;
        tell("setMatchPointsValue", {accumulatedPoints});
    } else {
        accumulatedPoints = 0;
    }
    auto map = pf::Map::make();
    map->put("TEAM1", team1Pts);
    map->put("TEAM2", team2Pts);
    // Tricks count here, not points: a team that took one worthless trick loses 120 to 0 without a
    // bandeirada.
    const bool allTricks = !team1WinThisRound || !team2WinThisRound;
    if (allTricks) {
        bandeiradaTeam_ = team1WinThisRound ? 1 : 2;
        int& total = bandeiradaTeam_ == 1 ? totalPointsTeam1 : totalPointsTeam2;
        // Lifts the total just enough to end the match: 1 plus 2 for the hand gives 3, raised to
        // 4, while 3 plus 2 stays 5.
        if (total < MATCH_GAME_POINTS) total = MATCH_GAME_POINTS;
        isBandeirada = true;
    }
    map->put("TOTAL1", totalPointsTeam1);
    map->put("TOTAL2", totalPointsTeam2);
    if (allTricks) tell("setBandeirada");
    const bool matchOver =
        allTricks || totalPointsTeam1 >= MATCH_GAME_POINTS || totalPointsTeam2 >= MATCH_GAME_POINTS;
    if (matchOver) {
        tell("setCanSave", {false});
        facts_.dropSaves();
        tell("endMatch", {map});
        endGameStep_ = schedule(END_GAME_DELAY_MS, &SuecaSystem::sendEndGame);
    } else {
        tell("endMatch", {map});
        tell("trySave");
    }
    // Comes last because the scores and trick flags read above are wiped here.
    clearHand();
}

void SuecaSystem::clearHand() {
    team1WinThisRound = team2WinThisRound = false;
    // Tricks count from 1, and onReadyToPlay accepts a hand only at that value.
    matchCounter = 1;
    team1Pts = team2Pts = 0;
    firstSuitPlayed.clear();
    discard.clear();
    capturedCards.clear();
}

void SuecaSystem::sendEndGame() {
    endGameStep_ = 0;
    tell("endGame", {pf::Value::null()});
}

void SuecaSystem::onEndMatch() {
    if (isStartedGame || !awaitingEndMatch_) {
        s::log().info("onEndMatch ignored: no hand waits for its end");
        return;
    }
    awaitingEndMatch_ = false;
    tell("turnFaceDown");
    if (isBandeirada) {
        isBandeirada = false;
        tell(bandeiradaTeam_ == 1 ? "iWon" : "iLost");
        bandeiradaTeam_ = 0;
        return;
    }
    if (totalPointsTeam1 >= MATCH_GAME_POINTS || totalPointsTeam2 >= MATCH_GAME_POINTS) {
        tell(totalPointsTeam1 >= MATCH_GAME_POINTS ? "iWon" : "iLost");
        return;
    }
    // startMatch moves on by one seat, so a draw of 3 makes SOUTH lead.
    currentPlayerIndex = drawIndex(4);
    startMatch();
}

void SuecaSystem::onEndGame() {
    if (isStartedGame || awaitingEndMatch_) {
        s::log().info("onEndGame ignored: the match is not over");
        return;
    }
    // startGame leaves the totals alone, so without this reset the next match would begin with the
    // old score.
    resetMatch();
    tell("drawBotsButton");
}

void SuecaSystem::resetMatch() {
    clearHand();
    playPts1 = playPts2 = 0;
    totalPointsTeam1 = totalPointsTeam2 = 0;
    isBandeirada = false;
    bandeiradaTeam_ = 0;
    accumulatedPoints = 0;
}

}  // namespace zt
