#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The drawing table's art: the table clip "SketchScreen" with its named parts, in the landscape
/// design space of 1137 × 640, and the result clip "SketchMatchScreen".
class SketchClips {
  public:
    static constexpr double DESIGN_W = 1137;
    static constexpr double DESIGN_H = 640;
    /// Avatar boxes.
    static constexpr double BOX_W = 140;
    static constexpr double BOX_H = 92;
    /// The swatches' colours, swatch 1 first.
    static const std::array<uint32_t, 13>& palette();
    /// The letter keys' labels in the order of the keyboard's `letters`.
    static const std::array<char, 26>& keyOrder();

    static void registerAll();
    static pf::MovieClipPtr sketchScreen();
    static pf::MovieClipPtr matchScreen();
};

}  // namespace zt
