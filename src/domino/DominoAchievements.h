#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/value/List.h"

namespace zt {

/// The reports of the domino achievement handler ("DominoAchievementsProcessor"),
/// built from what the table shows: plays, going out, locked games and passes
/// at the training table, and the ends of a hand and of a game. The table sends
/// each on the server connection with resending allowed.
class DominoAchievements {
  public:
    static constexpr const char* HANDLER = "DominoAchievementsProcessor";

    struct Report {
        std::string method;  // handler, a full stop and the report's name
        pf::List args;
    };

    /// The training seat ids: "SOUTH" "P1", "WEST" "P2", "NORTH" "P3", "EAST" "P4" ("" for another text).
    static std::string playerIdOnTreino(const std::string& seat);
    /// The id of the seat that plays just before this one (SOUTH, EAST, NORTH, WEST).
    static std::string previousPlayerIdOnTreino(const std::string& seat);
    /// Whole seconds from the start of the user's turn, less 2, truncated toward zero (may be negative).
    static int turnSeconds(int64_t turnStartMs, int64_t nowMs);

    /// A play drawn at the training table, once the tile is on the line and out of the hand:
    /// the user's play with its details, or another seat's; then going out when the hand is empty.
    static std::vector<Report> piecePlayed(const std::string& seat, const std::string& tile, int side,
                                           const std::vector<std::string>& handLeft,
                                           const std::vector<std::string>& line, int seconds);
    /// The locked-game display starts; the table's current player is given.
    static Report trancada(const std::string& currentSeat);
    static Report onPass(const std::string& seat, int handSize, int seconds);
    /// The controller's end of a hand: the loser's hand score goes as 0, and the user's tiles
    /// as none when the user went out.
    static Report onMatchEnded(int handScore0, int handScore1, int winnerTeam, int total0, int total1,
                               bool batida, bool userIsCurrent, const std::vector<std::string>& userHand);
    static Report onGameEnded(int score0, int score1, int botLevel);
};

}  // namespace zt
