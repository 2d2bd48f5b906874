#pragma once

namespace zt {

/// The end-of-match screen. Until it is built, only the coins won at
/// training tables that wait to be credited to an account.
class GameFinalScreen {
  public:
    /// Coins won before sign-in or while offline (0 when none); kept until
    /// the server has accepted them.
    static int offlineCoinsToGet;
};

}  // namespace zt
