#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/value/Map.h"

namespace zt {

/// The Scopa end-of-hand panel: the points of the hand just counted, row by row, and the match totals
/// of both sides, the user's side first, with the seats' nicks. It keeps one `ScopaMatchScreen` clip
/// (frames: 1 landscape four seats, 2 portrait four seats, 3 landscape two seats, 4 portrait two seats).
class ScopaGameMatchScreen {
  public:
    ScopaGameMatchScreen(bool landscape, bool isScopone);

    void changeToMano();
    void unchangeFromMano();
    void translateTexts();
    void setLogo(const pf::DisplayObjectPtr& logo);
    /// Fills the panel. Outside the training room, when the user is not on side 1, the sides swap so
    /// that the `t1` fields always show the user's side; a total shows "/limit" unless the limit is 1.
    void updateScore(int total1, int total2, const pf::MapPtr& pointsTeam1, const pf::MapPtr& pointsTeam2,
                     bool team1, bool treino, int maxPoints = 1);
    void setPlayerNick(const std::string& position, const std::string& nick);
    /// The text a field shows (empty for a field the panel lacks).
    std::string text(const std::string& field) const;

    pf::MovieClipPtr matchScreen;
    bool landscape = true;

  private:
    void set(const std::string& field, const std::string& value);
};

}  // namespace zt
