#pragma once

#include <cstdint>
#include <functional>

#include "platform/display/DisplayObject.h"
#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"

namespace zt::test {

/// Drags a scrolling list by the stage's middle, as a finger does, until the object stands wholly on
/// the stage with its middle taking a tap (nothing, such as a banner, lies over it there): at most 20
/// drags of five moves. `advance` moves the clock on between the moves, `run` lets a drag's glide and
/// what it loads settle.
inline void scrollIntoView(pf::Stage& stage, const pf::DisplayObject& object,
                           const std::function<void(int64_t)>& advance,
                           const std::function<void(int64_t)>& run) {
    const double w = stage.stageWidth(), h = stage.stageHeight();
    auto& input = stage.input();
    for (int i = 0; i < 20; ++i) {
        const auto b = object.getBounds(&stage);
        const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
        bool shows = false;
        for (auto* p = input.hitTarget(cx, cy); p; p = p->parent()) shows = shows || p == &object;
        if (b.y >= 0 && b.y + b.height <= h && shows) return;
        const bool below = b.y + b.height > h || (!shows && cy > h / 2);
        const double from = h / 2, to = below ? from - h / 3 : from + h / 3;
        input.pointerDown(w / 2, from, 0, true);
        for (int s = 1; s <= 5; ++s) {
            input.pointerMove(w / 2, from + (to - from) * s / 5, 0, true);
            advance(33);
        }
        input.pointerUp(w / 2, to, 0, true);
        run(1000);
    }
}

}  // namespace zt::test
