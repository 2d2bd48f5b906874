#pragma once

#include <cstdint>

namespace zt {

/// A bound on how many log lines leave the app: at most a number of lines per
/// window of time; the lines past it are counted, so that one summary line can
/// stand for them once their window has ended.
class LogRate {
  public:
    LogRate(int linesPerWindow, int64_t windowMs) : limit_(linesPerWindow), windowMs_(windowMs) {}

    /// Whether a line may go at time now; a line that may not is counted.
    bool admit(int64_t now);
    /// The count of lines held back in windows that have ended by now, which
    /// starts again from zero; 0 while none are or their window still runs.
    int64_t takeHeldBack(int64_t now);
    /// Lines held back and not yet taken.
    int64_t heldBack() const { return heldBack_; }
    /// When the current window ends.
    int64_t windowEnd() const { return windowStart_ + windowMs_; }

  private:
    void roll(int64_t now);

    int limit_;
    int64_t windowMs_;
    int64_t windowStart_ = INT64_MIN / 2;
    int passed_ = 0;
    int64_t heldBack_ = 0;
    int64_t heldBackUntil_ = 0;
};

}  // namespace zt
