#pragma once

namespace zt {

/// Gives the screen framework and the sign-in road the table lists: the
/// re-entry request after a player was removed by an error, and the room
/// opened by the resume of an interrupted game.
class LobbyTablesSeams {
  public:
    static void install();
};

}  // namespace zt
