#pragma once

#include "avatar/Avatar.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace zt::test {

/// A seated player's disc shows the player: the seat is on its "inGame" frame with the player's
/// name and either a picture in a visible holder or, while none came, the white disc that stands
/// for it; not an empty chair.
inline bool seatShowsPlayer(const zt::Avatar& a) {
    if (a.currentLabel() != "inGame" || a.playerName.empty()) return false;
    auto shownUpTo = [&a](const pf::DisplayObject* o) {
        for (; o && o != &a; o = o->parent())
            if (!o->visible()) return false;
        return o == &a;
    };
    if (a.hasPicture() && shownUpTo(a.pictureHolder().get())) return true;
    auto white = a.getChildByName("avatarWhite");
    return white && shownUpTo(white.get());
}

}  // namespace zt::test
