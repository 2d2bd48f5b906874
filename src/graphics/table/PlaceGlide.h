#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace zt {

/// A tween of `object` to the position and scale of `place` (a seat's picture gliding to its spot).
inline pf::TweenPtr glideToPlace(pf::DisplayObject& object, const pf::DisplayObject& place, double seconds,
                                 pf::TweenVars vars) {
    return pf::Tween::to(
        object, seconds,
        {{"x", place.x()}, {"y", place.y()}, {"scaleX", place.scaleX()}, {"scaleY", place.scaleY()}},
        std::move(vars));
}

}  // namespace zt
