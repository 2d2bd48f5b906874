#pragma once

namespace zt {

/// When the rating prompt is due after a match: the lobby screens and the solitaire table ask the
/// same question.
class RatingPrompt {
  public:
    /// Online, not reconnecting, played enough matches, won the last one and never rated.
    static bool due();
};

}  // namespace zt
