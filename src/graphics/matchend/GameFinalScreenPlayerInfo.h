#pragma once

#include <string>

#include "platform/value/Map.h"

namespace zt {

/// One player's ranking text of the end of a match: six fields joined by
/// "/" (ranking position, place in the match, coins won, rake, ranking
/// points, coins won with the rake applied).
class GameFinalScreenPlayerInfo {
  public:
    GameFinalScreenPlayerInfo(const pf::MapPtr& playerData, const std::string& playerNick);

    const std::string& getRankPosition() const { return rankPosition_; }
    const std::string& getMatchPosition() const { return matchPosition_; }
    double getCreditsWon() const;
    const std::string& getMatchRake() const { return matchRake_; }
    const std::string& getPoints() const { return points_; }
    double getCreditsWonWithRake() const;
    const std::string& getNick() const { return nick_; }
    /// "+1000 pts  (1º)": the points, signed when above 0, and the place.
    std::string getMatchPositionFormated() const;
    std::string toString() const;

    /// The own ranking points of the own result text (its second field), 0 when absent.
    static int ownPoints(const std::string& myData);

  private:
    std::string rankPosition_, matchPosition_, creditsWon_, matchRake_, points_, creditsWonWithRake_, nick_;
};

}  // namespace zt
