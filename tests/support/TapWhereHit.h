#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace zt::test {

/// Taps the first point of the object's bounds where the stage's hit test finds it (or a part of it):
/// a piece or tile half under another, or a button under a hint, is tapped where it shows. False
/// when no point of it takes touches.
inline bool tapWhereHit(pf::HeadlessHost& host, const pf::DisplayObjectPtr& o) {
    if (!o || !o->stage()) return false;
    const pf::Rectangle b = o->getBounds(o->root());
    for (int row = 1; row < 6; ++row)
        for (int col = 1; col < 6; ++col) {
            const double x = b.x + b.width * col / 6, y = b.y + b.height * row / 6;
            for (auto* hit = host.stage().input().hitTarget(x, y); hit; hit = hit->parent())
                if (hit == o.get()) {
                    host.tap(x, y);
                    return true;
                }
        }
    return false;
}

}  // namespace zt::test
