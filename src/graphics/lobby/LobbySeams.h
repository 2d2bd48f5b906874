#pragma once

namespace zt {

/// Gives the shell and the screen framework the lobby: a new game choice
/// for each lobby build, the room choice and play-now screens of a game,
/// the training and bingo starts of a room choice, the game lists, the
/// sign-in opener and the news strip.
class LobbySeams {
  public:
    static void install();
};

}  // namespace zt
