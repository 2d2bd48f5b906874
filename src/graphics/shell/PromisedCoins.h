#pragma once

namespace zt {

/// The coins the end-of-match screen promised to a winner who was offline
/// or not signed in, waiting to be credited to an account. They live in
/// memory only: the promise ends with the app.
class PromisedCoins {
  public:
    /// Coins won before sign-in or while offline (0 when none); kept until
    /// the server has accepted them.
    static int offlineCoinsToGet;

    /// Adds won coins to the waiting ones.
    static void keepOfflineCoins(int coins);
    /// The server accepted that many of the waiting coins.
    static void offlineCoinsAccepted(int coins);
};

}  // namespace zt
