/*
 * Ends hands and matches and keeps the two team scores. shouldEndMatch tests for a locked line,
 * then for an empty hand, and passes the winner to updateScore, which adds the points and clears
 * endCalled_. That clearing lets the next endGame run once; repeated calls stop at its guard.
 */
#include "domino/system/DominoInternal.h"
#include "domino/system/DominoSystem.h"
#include "domino/system/DominoUtils.h"

namespace zt {

namespace d = detail::domino;

bool DominoSystem::shouldEndMatch() {
    if (isGameLocked()) {
        tell("errorMessage", {std::string("Jogo trancado")});
        updateScore(getGameLockedWinner());
        return true;
    }
    if (currentPlayer && currentPlayer->hand.empty()) {
        updateScore(currentPlayer->team);
        return true;
    }
    return false;
}

bool DominoSystem::isGameLocked() const {
    // Tiles left in the boneyard mean that the line is not locked yet, even if no seat can play at
    // the moment.
    if (hasShop() && !shop.empty()) return false;
    // An empty hand is a win, not a lock, so this leaves the case to the second test in
    // shouldEndMatch.
    if (currentPlayer && currentPlayer->hand.empty()) return false;
    if (tablePieces.empty()) return false;
    for (const auto& p : players)
        if (p->hasPieceToPlay()) return false;
    return true;
}

int DominoSystem::getGameLockedWinner() const {
    // The lower pip count wins: with 12 against 20 MY_TEAM wins, and updateScore then adds the
    // losers' 20 points to its score.
    const int mine = DominoUtils::calculatePointsOfTeam(MY_TEAM, players);
    const int theirs = DominoUtils::calculatePointsOfTeam(ENEMY_TEAM, players);
    if (mine < theirs) return MY_TEAM;
    if (theirs < mine) return ENEMY_TEAM;
    // Equal hands: the team whose play or pass locked the line loses.
    const int locker = currentPlayer ? currentPlayer->team : MY_TEAM;
    return locker == MY_TEAM ? ENEMY_TEAM : MY_TEAM;
}

void DominoSystem::updateScore(int winnerTeam) {
    matchEnded = true;
    endCalled_ = false;
    if (winnerTeam == MY_TEAM)
        myTeamPoints += DominoUtils::calculatePointsOfTeam(ENEMY_TEAM, players);
    else
        enemyTeamPoints += DominoUtils::calculatePointsOfTeam(MY_TEAM, players);
    d::log().info("Hand {} to team {}: {} - {}", matchCount, winnerTeam, myTeamPoints, enemyTeamPoints);
    tell("updateScore", {myTeamPoints, enemyTeamPoints});
    tell("endMatch");
}

bool DominoSystem::gameOver() const {
    return myTeamPoints >= totalMatchPoints || enemyTeamPoints >= totalMatchPoints;
}

void DominoSystem::endGame() {
    if (endCalled_) {
        d::log().warn("endGame ignored: the game has already ended");
        return;
    }
    endCalled_ = true;
    if (facts_.storeFlag)
        facts_.storeFlag("tutorial" + gameType + "coins", needPayTutorial(gameType, facts_) && isTutorial);
    tell("endGame", {pf::Value::null()});
    tell(myTeamPoints >= totalMatchPoints ? "iWon" : "iLost");
}

}  // namespace zt
