#pragma once

namespace zt {

/// Registers the library symbols of the match end and the stake tables.
class MatchEndClips {
  public:
    static void registerAll();
};

}  // namespace zt
