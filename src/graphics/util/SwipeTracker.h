#pragma once

#include <cstdint>

namespace zt {

/// Tells a swipe from a press: a press that ends, soon enough, far enough
/// sideways and more sideways than up or down. Positions are stage pixels,
/// times the loop's milliseconds.
class SwipeTracker {
  public:
    static constexpr double MIN_DISTANCE = 60;
    static constexpr int64_t MAX_MS = 800;

    void press(double x, double y, int64_t now);
    /// +1 for a swipe to the right, -1 to the left, 0 for none; the press is over either way.
    int release(double x, double y, int64_t now);
    bool pressed() const { return down_; }
    double pressX() const { return x_; }
    double pressY() const { return y_; }

  private:
    double x_ = 0, y_ = 0;
    int64_t at_ = 0;
    bool down_ = false;
};

}  // namespace zt
