#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/value/List.h"
#include "platform/value/Map.h"

namespace zt {

/// The one way to the signed-in user's coin balance and to coin credits:
/// the balance is served from a short cache and kept in the coin widgets'
/// cache; every change goes to analytics and the leaderboard; a second
/// credit within 10 s of the first is refused. Every request that cannot
/// be sent answers its caller.
class CoinsManager {
  public:
    using Callback = std::function<void(const pf::Value&)>;

    static constexpr int CACHE_TIME = 60000;
    static constexpr int64_t INCREMENT_GUARD_MS = 10000;
    static constexpr const char* GET_COINS = "MobileLoginHandler.getUserCoins";
    static constexpr const char* INCREMENT = "MobileLoginHandler.incrementUserCash";

    /// The next balance request ignores the cache.
    static bool forceUpdate;
    /// When the last credit request was sent (ms of the loop's clock); none before the first.
    static std::optional<int64_t> lastIncrement;
    /// Submits a balance as score to the leaderboard service, once the platform services exist.
    static void submitScore(double score);
    /// Refreshes the stake-table level list when it is the active screen; set where the app is put
    /// together (the list is built above the shell).
    static std::function<void()> refreshStakeRooms;

    static void getCoins(Callback callback, bool ignoreCache = false);
    static void updateCredits() { getCoins(nullptr, true); }
    static void onGotUserCoins(const pf::Value& value);
    /// Asks the server to add the coins; the callback gets the server's
    /// answer, or none when the request was refused or could not be sent.
    static void incrementUserCash(Callback callback, int amount, const pf::Value& gameType,
                                  const pf::Value& roomType, const pf::Value& details = pf::Value::null());
    /// The same with an error callback (which also hears a refusal) and the retry flag.
    static void incrementUserCashWithErrorCallback(Callback callback, Callback errorCallback,
                                                   const pf::List& args, bool retry = false);

    /// Back to the start values (tests).
    static void reset();

  private:
    /// False when inside the guard window (the request is then refused).
    static bool passGuard();
};

}  // namespace zt
