#pragma once

#include <memory>

#include "platform/display/MovieClip.h"

namespace zt {

/// A decorative clip that loops its frames and rests after a number of passes: each time it reaches
/// its counting frame it counts one pass from zero, and it stops there on the pass given (or as soon
/// as it is found hidden there, when asked to).
class PassCountedLoop : public pf::MovieClip {
  public:
    PassCountedLoop(int countFrame, int stopAtPass, bool stopWhenHidden);

    /// Starts the loop from its first frame, its count from zero.
    void start();
    int passes() const { return passes_; }

  private:
    void onCountFrame();

    int countFrame_;
    int stopAtPass_;
    bool stopWhenHidden_;
    int passes_ = 0;
};

}  // namespace zt
