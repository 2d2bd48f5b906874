#pragma once

namespace zt {

/// Puts the rewards into the app: the daily bonus popup and the ranked-table bonus offer that the
/// server's calls open on any screen.
class RewardSeams {
  public:
    static void install();
};

}  // namespace zt
