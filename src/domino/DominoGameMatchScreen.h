#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

class Avatar;

/// The end-of-hand panel: the points each team made in the hand (the new totals
/// less the last ones shown), the totals, who won the hand, the points the
/// user's team still needs for the target, and the seats' names, pictures and
/// VIP marks.
class DominoGameMatchScreen {
  public:
    DominoGameMatchScreen(bool dominoMano, bool dominoDraw, bool landscape);
    /// The newer layout is on: the remote switch, on by default outside production.
    static bool isNewScreenEnabled();
    /// The older layout's logo of the variant, in its place on the panel.
    void setGameLogo();
    const pf::DisplayObjectPtr& gameLogo() const { return gameLogo_; }
    bool newLayout() const { return newLayout_; }

    const pf::MovieClipPtr& clip() const { return matchScreen; }
    void updatePointsAfterRefresh(int points1, int points2);
    void updateScore(int total1, int total2);
    /// The seat's name, and its picture fetched by name (or its initial while none shows).
    void setPlayerNick(const std::string& position, const std::string& nick);
    /// A seat's picture arrived: the panel's slot of that seat shows the picture the seat shows.
    void setPlayerImage(const Avatar& seatAvatar);
    /// The slot's VIP mark (its picture's bottom right badge).
    void setPlayVip(const std::string& position, bool isVip);
    /// The picture of a seat's slot, or null.
    std::shared_ptr<Avatar> slotAvatar(const std::string& position) const;
    void setDominoMano(bool mano);
    void setTotalMatchPoints(int totalPoints) { totalMatchPoints = totalPoints; }

    pf::MovieClipPtr matchScreen;
    int t1Points = 0;
    int t2Points = 0;
    bool dominoMano = false;
    bool isDominoDraw = false;
    int totalMatchPoints = 0;

  private:
    void setText(const std::string& name, const std::string& text) const;
    void updateScoreNew(int total1, int total2);
    void placeGameLogo();
    /// The slot a seat's name goes to: with two seats the user shows in the north slot and the
    /// opponent in the east one.
    std::string slotOf(const std::string& position) const;
    bool landscape_ = true;
    bool newLayout_ = false;
    pf::DisplayObjectPtr gameLogo_;
};

}  // namespace zt
