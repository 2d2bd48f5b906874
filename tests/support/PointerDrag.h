#pragma once

#include <functional>

#include "platform/display/DisplayObject.h"
#include "platform/host/HeadlessHost.h"
#include "support/ManualLoop.h"

namespace zt::test {

/// Presses the object at its centre, moves the pointer in ten steps to `to` and lets it go there,
/// 20 ms of the manual clock between the steps, as a finger drags a card.
inline void dragTo(pf::HeadlessHost& host, ManualLoop& ml, const pf::DisplayObject& object, pf::Point to) {
    const pf::Point from = pf::HeadlessHost::centerOf(object);
    host.pointerDown(from.x, from.y);
    ml.advance(20);
    for (int i = 1; i <= 10; ++i) {
        host.pointerMove(from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10);
        ml.advance(20);
    }
    host.pointerUp(to.x, to.y);
    ml.advance(20);
}

/// Presses at `from`, moves the pointer straight to `to` in `steps` equal steps, `wait` letting
/// `stepMs` pass after each, and lets it go there, as a finger drags a list.
inline void fingerDrag(pf::HeadlessHost& host, const std::function<void(int64_t)>& wait, pf::Point from,
                       pf::Point to, int steps, int64_t stepMs) {
    host.pointerDown(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        host.pointerMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        wait(stepMs);
    }
    host.pointerUp(to.x, to.y);
}

}  // namespace zt::test
