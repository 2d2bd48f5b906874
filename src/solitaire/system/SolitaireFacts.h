#pragma once

#include <functional>
#include <string>

#include "game/OfflineGameFacts.h"
#include "platform/value/Value.h"

namespace zt {

/// What the Klondike engine reads from and tells the app around it, passed in so that tests
/// and the self-play harness set it. A hook left empty answers a neutral default: no pass,
/// online, nothing stored, remote defaults, no advert ready, no coins asked for.
struct SolitaireFacts : OfflineGameFacts {
    std::function<bool()> userPassport;
    std::function<bool()> offlineMode;
    /// The environment's staff check (outside production).
    std::function<bool()> cheatAllowed;
    std::function<pf::Value(const std::string& key)> readStore;
    /// Stores the value and writes the store to disk at once.
    std::function<void(const std::string& key, const pf::Value& value)> writeStore;
    std::function<int(const std::string& key, int otherwise)> remoteInt;
    std::function<bool()> rewardedVideoReady;
    std::function<void(const std::string& placement, std::function<void()> onReward)> showRewardedVideo;
    /// Asks the coins service to credit coins for a deal completed again.
    std::function<void(int coins)> creditCoins;
    /// Tells the server how a duel against the bot ended; the answer goes to `answer`.
    std::function<void(bool won, double ms, std::function<void(const pf::Value&)> answer)> duelEndWithBot;
    /// An index below n from the platform's unseeded source (the easy-seed pick).
    std::function<int(int n)> unseededIndex;

    /// The signed-in user, the store, remote configuration and the environment of the app; the
    /// table sets the hooks of the services above the engine (coins, adverts, server calls).
    static SolitaireFacts fromApp();

    bool passport() const { return userPassport && userPassport(); }
    bool offline() const { return offlineMode && offlineMode(); }
    bool cheats() const { return cheatAllowed && cheatAllowed(); }
    pf::Value stored(const std::string& key) const { return readStore ? readStore(key) : pf::Value(); }
    void store(const std::string& key, const pf::Value& value) const {
        if (writeStore) writeStore(key, value);
    }
    int remote(const std::string& key, int otherwise) const {
        return remoteInt ? remoteInt(key, otherwise) : otherwise;
    }
    int pick(int n) const;
};

}  // namespace zt
