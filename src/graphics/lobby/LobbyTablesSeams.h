#pragma once

namespace zt {

/// Gives the screen framework, the sign-in road and the tables the lobby's
/// share: the re-entry request after a player was removed by an error, the
/// room opened by the resume of an interrupted game, the tables' player
/// search, the waiting overlay of a table whose seats fill and the record
/// of players' social-network ids.
class LobbyTablesSeams {
  public:
    static void install();
};

}  // namespace zt
