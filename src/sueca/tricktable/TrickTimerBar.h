#pragma once

#include <memory>

#include "platform/display/MovieClip.h"

namespace zt {

/// The timer bar of a seat's turn light at a trick table: frame 1 the normal colour, frame 2 the warning
/// colour (both stop there), frames 3 to 61 the urgent blink, which jumps back to frame 3 at frame 61.
/// The bar counts those jumps for its whole life and, once more than 1000 were made, rests on frame 61:
/// a turn light left running never blinks for ever.
class TrickTimerBar : public pf::MovieClip {
  public:
    static constexpr int URGENT_FIRST = 3;
    static constexpr int URGENT_LAST = 61;
    static constexpr int MAX_LOOPS = 1000;

    static std::shared_ptr<TrickTimerBar> create(double width, double height);
    /// Puts a capped bar in the place of the light's "bar" (same name, place, size and mask); the light is
    /// left as it is when it has no bar.
    static std::shared_ptr<TrickTimerBar> fitInto(pf::MovieClip& light);

    /// The jumps back to the blink's first frame made so far.
    int loops() const { return loops_; }

  private:
    void urgentEnded();
    int loops_ = 0;
};

}  // namespace zt
