#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Graphics.h"

namespace zt {

/// The card backs: one design per deck style and deck ("a" or "b"). The
/// classic back (body frames 3 and 4) serves the styles without backs of
/// their own and any unknown style.
class CardBackArt {
  public:
    static void draw(pf::Graphics& g, const std::string& style, bool deckB);
    /// The text on the back's medallion ("" for none) and its colour.
    static std::string label(const std::string& style);
    static uint32_t labelColor(const std::string& style, bool deckB);
    /// The centre of the medallion text and its size.
    static constexpr double LABEL_Y = 0;
};

}  // namespace zt
