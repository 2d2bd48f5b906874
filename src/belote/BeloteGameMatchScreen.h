#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/value/Map.h"

namespace zt {

struct BeloteHandScore;

/// The Belote table's end-of-hand panel: one clip `BeloteMatchScreen` kept for the table's life and
/// filled at every hand's end with the hand's points, the match totals and goal, the detailed score
/// (cards, last trick or capot, belote, points against the contract), the seats' names, pictures and
/// VIP marks. The table puts the clip on its layer and takes it off; the panel never does.
class BeloteGameMatchScreen {
  public:
    BeloteGameMatchScreen();

    /// The hand's points of each team, the match totals and the points that end the match.
    void updateScore(int team1, int team2, int total1, int total2, int endPts);
    void updateScoreDetailed(const BeloteHandScore& pts);
    void setPlayerNick(const std::string& position, const std::string& nick);
    void setUserVip(const pf::MapPtr& isVipMap);
    /// The labels in the user's language.
    void setTexts();

    pf::MovieClipPtr matchScreen;

  private:
    void put(const std::string& field, const std::string& text);
};

}  // namespace zt
