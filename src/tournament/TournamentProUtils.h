#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zt {

/// The estimated coin pot of a tournament and each place's share of it, from the number of players
/// who have entered (at least the game's minimum counts).
class TournamentProUtils {
  public:
    /// Coins each player adds to the estimated pot, whatever the tournament's own fee.
    static constexpr int32_t TOURNAMENT_PRO_INSCRIPTION_VALUE = 500;
    static constexpr std::array<double, 2> BONUS_DISTRIBUTION_UP_TO_2 = {0.7, 0.3};
    static constexpr std::array<double, 3> BONUS_DISTRIBUTION_UP_TO_3 = {0.55, 0.3, 0.15};
    static constexpr std::array<double, 4> BONUS_DISTRIBUTION_UP_TO_15 = {0.5, 0.3, 0.15, 0.05};
    static constexpr std::array<double, 15> BONUS_DISTRIBUTION_16_OR_MORE = {
        0.4, 0.2, 0.1, 0.07, 0.03, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02};

    /// Players a tournament of the game needs before it starts: 4 each for himself, else 8.
    static int32_t minimumPlayersToBegin(const std::string& gameType);
    static int32_t getMinPot(const std::string& gameType, int32_t currentTotatlPlayers);
    /// One player's estimated prize at a place from 1; in poker the winner takes the pot.
    static int32_t getMinAward(const std::string& gameType, int32_t playerPosition,
                               int32_t currentTotatlPlayers);
    /// One player's share at a place of a pot split among teams of `playersPerTeam`.
    static int32_t getAward(int32_t totalPot, int32_t numOfPlayers, int32_t playerPosition,
                            int32_t playersPerTeam);

  private:
    static int32_t teamSize(const std::string& gameType);
};

}  // namespace zt
