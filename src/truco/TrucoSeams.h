#pragma once

namespace zt {

/// Gives the game catalogue the Truco table (its five game types), and
/// registers the Truco clips.
class TrucoSeams {
  public:
    static void install();
};

}  // namespace zt
