#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The drawings of the rule icons that have one of their own (the card games' hand sizes, jokers or
/// none, every player for themselves or head-to-head, sets and runs): a sign in the icon's colour on
/// its white disc, 88 × 88 with the disc centred at (44, 44).
class RuleIconArt {
  public:
    /// Draws the sign of the rule key on the frame of the clip; false when the key has no sign of its
    /// own (the icon then shows the plain card).
    static bool draw(pf::MovieClip& clip, int frame, const std::string& key, uint32_t ink);
};

}  // namespace zt
