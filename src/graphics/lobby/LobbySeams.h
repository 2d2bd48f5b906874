#pragma once

namespace zt {

/// Gives the shell and the screen framework the game choice: a new one for
/// each lobby build, its game lists, its sign-in opener and its news strip.
class LobbySeams {
  public:
    static void install();
};

}  // namespace zt
