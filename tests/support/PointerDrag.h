#pragma once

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

}  // namespace zt::test
