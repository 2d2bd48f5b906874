#pragma once

namespace zt {

/// The coins the end-of-match screen promised to a winner who was offline
/// or not signed in, waiting to be credited to an account.
class PromisedCoins {
  public:
    /// The store key that keeps the waiting coins across runs.
    static constexpr const char* OFFLINE_COINS_KEY = "offlineCoinsToGet";

    /// Coins won before sign-in or while offline (0 when none); kept until
    /// the server has accepted them.
    static int offlineCoinsToGet;

    /// Adds won coins to the waiting ones and keeps them in the store at once,
    /// so that a restart or a crash does not lose them.
    static void keepOfflineCoins(int coins);
    /// The server accepted that many of the waiting coins: they leave the store too.
    static void offlineCoinsAccepted(int coins);
    /// Reads the coins an earlier run left waiting (at start-up).
    static void restoreOfflineCoins();
};

}  // namespace zt
