#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

class GameScreen;

/// The scoreboard clip of every game table: two teams with names and
/// points (frame 1), the Truco form with the hand value and three trick
/// lights per team (frame 2), or one line per seat (frame 3); the match
/// clock, the table number, the annulment, stake and leave buttons, and the
/// tournament panel.
class BuracoScoreboard : public pf::MovieClip {
  public:
    static constexpr const char* SYMBOL = "BuracoScoreboard";

    BuracoScoreboard();
    std::string typeName() const override { return "BuracoScoreboard"; }

    void init(const std::string& gameType, GameScreen* gameScreen);
    void setTableNumber(int tableNumber);
    void setRankingMatchValue(int points);
    void closeScoreboard();

    std::string northPlayer;
    std::string southPlayer;
    std::string eastPlayer;
    std::string westPlayer;
    /// Runtime clock time in ms at which the match began; 0 while no clock runs.
    int64_t start = 0;

  private:
    std::string gameType_;
    GameScreen* gameScreen_ = nullptr;
};

}  // namespace zt
