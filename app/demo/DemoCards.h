#pragma once

#include <string>

#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"

namespace zt::demo {

/// The demo's playing cards, drawn as vectors: frames "face" and "back".
class DemoCards {
  public:
    static constexpr double WIDTH = 100;
    static constexpr double HEIGHT = 140;

    /// suit: 'c' hearts, 'o' diamonds, 'p' clubs, 'e' spades.
    static pf::MovieClipPtr card(char suit, const std::string& value);
    /// A suit sign of the given height centred on (cx, cy).
    static void drawSuit(pf::Graphics& g, char suit, double cx, double cy, double size);
};

}  // namespace zt::demo
