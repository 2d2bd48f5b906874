#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Animation.h"

namespace pf {
class DisplayObject;
}

namespace zt {

class GameScreen;

/// The board tables' one-second move of a clip to its guide's place, turn, opacity and scale (the
/// board and the avatars when a match begins), owned by the table.
class GuideTween {
  public:
    static pf::AnimationPtr to(GameScreen& table, pf::DisplayObject& o, const pf::DisplayObject& guide,
                               std::function<void()> done = {});
    /// Both seats' avatars ("avatar_hide_north" and "_south") to their in-game guides ("avatar_north_in"
    /// and "_south_in"), their running tweens killed first; `southArrived` runs when the south one is there.
    static std::vector<pf::AnimationPtr> seatsIn(GameScreen& table, std::function<void()> southArrived);
};

}  // namespace zt
