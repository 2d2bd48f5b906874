#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The drawn game logos used where no picture of the logo is at hand: a badge
/// in the game's colour with an emblem of its family and the game's name.
/// Always 400 x 208 (the badge and its shadow), so callers fit it as a picture.
class GameLogoArt {
  public:
    /// The child that draws the badge under the emblem and the name.
    static constexpr const char* PLATE = "plate";
    /// Fills `mc` (an empty clip) with the logo of `game` (lower-case key).
    static void draw(pf::MovieClip& mc, const std::string& game);
};

}  // namespace zt
