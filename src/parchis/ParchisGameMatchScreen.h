#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

class Avatar;

/// The board table's end-of-game score panel: each seat's total and its name and picture, in the
/// groups "aPlayer" to "dPlayer". The table keeps one and hands it every avatar picture that
/// arrives, but never shows it: the end of a game is the shared end-of-match screen.
class ParchisGameMatchScreen {
  public:
    ParchisGameMatchScreen();

    const pf::MovieClipPtr& clip() const { return matchScreen; }
    void updateTotalScore(int south, int west, int north, int east);
    /// The nick into the seat's group; a bot's nick also loads that bot's picture.
    void setPlayerNick(const std::string& seat, const std::string& nick);
    /// The avatar's name and picture into the group of the avatar's seat.
    void setPlayerImage(const Avatar& avatar);
    /// The group's avatar of a seat ("A" to "D"), or null.
    std::shared_ptr<Avatar> avatarOf(const std::string& seat) const;

  private:
    pf::MovieClipPtr matchScreen;
};

}  // namespace zt
