#pragma once

namespace zt {

/// Puts the match end and the stake tables into the app: the tables' end
/// screen and training prize, the stake lobby's play-now after a match and
/// its entry after a rewarded video, the last stake level the services read.
class MatchEndSeams {
  public:
    static void install();
};

}  // namespace zt
