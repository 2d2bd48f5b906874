#pragma once

namespace zt {

/// The coins the end-of-match screen promised to a winner who was offline
/// or not signed in, waiting to be credited to an account. They live in
/// memory only: the promise ends with the app.
class PromisedCoins {
  public:
    /// Coins won before sign-in or while offline (0 when none); asked for at
    /// the next sign-in.
    static int offlineCoinsToGet;

    /// Adds won coins to the waiting ones.
    static void keepOfflineCoins(int coins);
};

}  // namespace zt
