/*
 * Estimates a tournament's pot and the prize of one place in it. The two getMin methods first
 * raise the player count to the game's minimum, so a nearly empty tournament still gives the pot
 * of a full start. getAward then picks a share table by the number of teams and divides the share
 * within the team.
 */
#include "tournament/TournamentProUtils.h"

#include <algorithm>
#include <span>

#include "game/GameType.h"

namespace zt {

int32_t TournamentProUtils::minimumPlayersToBegin(const std::string& gameType) {
    return GameType::isFreeForAll(gameType) ? 4 : 8;
}

int32_t TournamentProUtils::teamSize(const std::string& gameType) {
    return GameType::isFreeForAll(gameType) ? 1 : 2;
}

int32_t TournamentProUtils::getMinPot(const std::string& gameType, int32_t currentTotatlPlayers) {
    const int32_t players = std::max(currentTotatlPlayers, minimumPlayersToBegin(gameType));
    return players * TOURNAMENT_PRO_INSCRIPTION_VALUE;
}

int32_t TournamentProUtils::getMinAward(const std::string& gameType, int32_t playerPosition,
                                        int32_t currentTotatlPlayers) {
    const int32_t players = std::max(currentTotatlPlayers, minimumPlayersToBegin(gameType));
    const int32_t pot = getMinPot(gameType, currentTotatlPlayers);
    if (GameType::isPokerFamily(gameType)) return playerPosition == 1 ? pot : 0;
    // With 5 players in pairs the count becomes 8 and the pot 8 * 500 = 4000, so first place gives
    // each partner 0.5 * 4000 / 2 = 1000.
    return getAward(pot, players, playerPosition, teamSize(gameType));
}

int32_t TournamentProUtils::getAward(int32_t totalPot, int32_t numOfPlayers, int32_t playerPosition,
                                     int32_t playersPerTeam) {
    if (playersPerTeam < 1) playersPerTeam = 1;
    std::span<const double> shares = BONUS_DISTRIBUTION_16_OR_MORE;
    if (numOfPlayers <= 2 * playersPerTeam)
        shares = BONUS_DISTRIBUTION_UP_TO_2;
    else if (numOfPlayers <= 3 * playersPerTeam)
        shares = BONUS_DISTRIBUTION_UP_TO_3;
    else if (numOfPlayers <= 15 * playersPerTeam)
        shares = BONUS_DISTRIBUTION_UP_TO_15;
    // A place below 1 or past the end of the chosen table earns 0, which also keeps the index
    // below in range.
    if (playerPosition < 1 || static_cast<size_t>(playerPosition) > shares.size()) return 0;
    // Multiply first, then divide, as the server does.
    const double award = shares[static_cast<size_t>(playerPosition - 1)] * totalPot / playersPerTeam;
    return static_cast<int32_t>(award);
}

}  // namespace zt
