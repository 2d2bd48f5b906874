#pragma once

#include "avatar/Avatar.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace zt::test {

/// A seated player's disc shows the player: the seat is on its "inGame" frame with the player's
/// name and either a picture in a visible holder or the name's monogram, not an empty chair or a
/// blank disc.
inline bool seatShowsPlayer(const zt::Avatar& a) {
    if (a.currentLabel() != "inGame" || a.playerName.empty()) return false;
    auto shownUpTo = [&a](const pf::DisplayObject* o) {
        for (; o && o != &a; o = o->parent())
            if (!o->visible()) return false;
        return o == &a;
    };
    if (a.hasPicture() && shownUpTo(a.pictureHolder().get())) return true;
    auto white = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(a.getChildByName("avatarWhite"));
    auto monogram = white ? white->getChildByName("monogram") : nullptr;
    auto initial = white ? white->getChild<pf::TextField>("initial") : nullptr;
    return monogram && initial && !initial->text().empty() && shownUpTo(monogram.get()) &&
           shownUpTo(initial.get());
}

}  // namespace zt::test
