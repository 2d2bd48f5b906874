#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace zt {

class Avatar;

/// The seats of an end-of-game score panel: per seat a group named the seat in lower case followed
/// by "Player", holding an `Avatar` "avatar" over a text "playerName". The tables keep such panels
/// up to date with the seats' names and pictures.
class ScorePanelSeats {
  public:
    /// A seat's group, for the panel to place and add.
    static std::shared_ptr<pf::Sprite> makeGroup(const std::string& seat, double nameSize, double nameWidth);
    static pf::DisplayObjectContainerPtr groupOf(const pf::DisplayObjectContainer& panel,
                                                 const std::string& seat);
    /// The group's avatar of a seat, or null.
    static std::shared_ptr<Avatar> avatarOf(const pf::DisplayObjectContainer& panel, const std::string& seat);
    /// The nick into the seat's group; a bot's nick also loads that bot's picture.
    static void setPlayerNick(const pf::DisplayObjectContainer& panel, const std::string& seat,
                              const std::string& nick);
    /// The avatar's name and picture into the group of the avatar's seat.
    static void setPlayerImage(const pf::DisplayObjectContainer& panel, const Avatar& avatar);
};

}  // namespace zt
