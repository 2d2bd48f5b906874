#pragma once

#include <cstdint>
#include <functional>

#include "platform/display/Point.h"
#include "platform/host/HeadlessHost.h"

namespace zt::test {

/// A user's drag on the stage: a press, a move halfway and on to the end over a third of a second
/// (long enough for the table to light its preview), and the release there.
inline void dragOnStage(pf::HeadlessHost& host, const std::function<void(int64_t)>& advance, pf::Point from,
                        pf::Point to) {
    host.pointerDown(from.x, from.y);
    advance(50);
    host.pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    advance(300);
    host.pointerMove(to.x, to.y);
    advance(50);
    host.pointerUp(to.x, to.y);
}

}  // namespace zt::test
