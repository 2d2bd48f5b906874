#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

class Avatar;

/// The four-seat score panel the Trilha table keeps: the match's and the total points of each seat,
/// and each seat's name and picture. The table never shows it; it hands it every avatar picture
/// that arrives, so the panel always holds the seats' current pictures.
class TrilhaGameMatchScreen {
  public:
    TrilhaGameMatchScreen();

    const pf::MovieClipPtr& clip() const { return matchScreen; }
    void updateScore(int south, int west, int north, int east);
    void updateTotalScore(int south, int west, int north, int east);
    /// The nick into the seat's group; a bot's nick also loads that bot's picture.
    void setPlayerNick(const std::string& seat, const std::string& nick);
    /// The avatar's picture into the group of the avatar's seat.
    void setPlayerImage(const Avatar& avatar);
    /// The group's avatar of a seat ("SOUTH", "WEST", "NORTH", "EAST"), or null.
    std::shared_ptr<Avatar> avatarOf(const std::string& seat) const;

    pf::MovieClipPtr matchScreen;

  private:
    void setText(const std::string& name, const std::string& text) const;
    void setFour(const std::string& suffix, int south, int west, int north, int east) const;
    pf::DisplayObjectContainerPtr groupOf(const std::string& seat) const;
};

}  // namespace zt
