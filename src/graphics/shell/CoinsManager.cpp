/*
 * Fetches the user's balance from the server, compares it with UserCredit::userCoinsCache and
 * reports the difference to analytics and the new balance to the leaderboard. Increment requests
 * pass a time guard shared by both increment methods. An accepted one sets forceUpdate, so the
 * next getCoins for a signed-in user goes past the cache. A cached value of -1 means that the
 * balance is unknown.
 */
#include "graphics/shell/CoinsManager.h"

#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "extension/LeaderBoardExtension.h"
#include "game/DIVUUser.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/util/LobbySelection.h"
#include "platform/loop/EventLoop.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

bool CoinsManager::forceUpdate = false;
std::optional<int64_t> CoinsManager::lastIncrement;
std::function<void()> CoinsManager::refreshStakeRooms;

namespace {

Logger& coinsLogger() {
    return Logger::getLogger("graphics::CoinsManager");
}

// std::stol throws on text without a leading number or out of its range; 950 is then used, the
// same number as the default given to the remote lookup.
int32_t initialBonus() {
    std::string v = CoreServices::remoteString("INITIAL_BONUS_NEW_DEVICE", "950");
    try {
        return static_cast<int32_t>(std::stol(v));
    } catch (...) {
        return 950;
    }
}

int64_t now() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->now() : 0;
}

}  // namespace

void CoinsManager::getCoins(Callback callback, bool ignoreCache) {
    if (!DIVUUser::getInstance()) {
        if (callback) callback(pf::Value(0));
        // Without a user the answer is 0 at once, and the flag makes the next request with a user
        // ask for a fresh balance.
        forceUpdate = true;
        return;
    }
    if (forceUpdate) ignoreCache = true;
    forceUpdate = false;
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    c->get(
        GET_COINS,
        [callback](const pf::Value& balance) {
            // The caller's callback runs before the shared cache is updated, so it can still read
            // the previous balance in UserCredit.
            if (callback) callback(balance);
            onGotUserCoins(balance);
        },
        ignoreCache ? 1 : CACHE_TIME, pf::List::make({pf::Value(ignoreCache), pf::Value(initialBonus())}),
        true);
}

void CoinsManager::submitScore(double score) {
    if (ExtensionManager::hasInitialized())
        ExtensionManager::getInstance().getLeaderBoardExtension().submitScore(static_cast<long long>(score));
}

void CoinsManager::onGotUserCoins(const pf::Value& value) {
    if (value.isNullish()) return;
    const double coins = value.toNumber();
    // -1 stands for an unknown balance: it clears the cache and must not reach the leaderboard,
    // analytics or the high score.
    if (coins == -1) {
        UserCredit::userCoinsCache = -1;
        return;
    }
    const double cached = UserCredit::userCoinsCache;
    if (coins != cached) {
        submitScore(coins);
        // After -1 there is no earlier balance to compare with, so no event is tracked. Otherwise
        // the event carries the positive difference: 500 to 650 is earned 150, 500 to 420 is spent
        // 80.
        if (cached != -1) {
            if (coins > cached) {
                CoreServices::trackCustomEvent(
                    "earn_virtual_currency",
                    pf::Map({{"virtual_currency_name", "credits"}, {"value", pf::Value(coins - cached)}}));
            } else {
                std::string item = LobbySelection::selectedGameType.value_or(std::string("null")) + "-" +
                                   LobbySelection::selectedRoomType.value_or(std::string("null"));
                CoreServices::trackCustomEvent("spend_virtual_currency",
                                               pf::Map({{"item_name", item},
                                                        {"virtual_currency_name", "credits"},
                                                        {"value", pf::Value(cached - coins)}}));
            }
        }
        UserCredit::userCoinsCache = coins;
    }
    if (refreshStakeRooms) refreshStakeRooms();
    auto user = DIVUUser::getInstance();
    if (user) {
        auto& store = Register::getInstance();
        const std::string key = "highscore_" + user->alias;
        // The stored high score is kept per alias and can only rise; spending coins leaves it as
        // it was.
        if (coins > store.getNumber(key, 0)) {
            store.setValue(key, coins);
            store.save();
        }
    } else {
        // The user may have gone while the request was under way; the balance cached above then
        // belongs to nobody and is dropped.
        UserCredit::userCoinsCache = -1;
    }
}

// Accepts an increment and stamps its time, or refuses it. With the last one accepted at 20000, a
// call at 29999 is refused and one at 30000 passes. A refusal leaves the stamp alone, so repeated
// attempts do not lengthen the wait.
bool CoinsManager::passGuard() {
    const int64_t t = now();
    if (lastIncrement && t - *lastIncrement < INCREMENT_GUARD_MS) {
        coinsLogger().warn("incrementUserCash exploit");
        return false;
    }
    lastIncrement = t;
    forceUpdate = true;
    return true;
}

// A refused increment is silent: its callers get no answer.
void CoinsManager::incrementUserCash(Callback callback, int amount, const pf::Value& gameType,
                                     const pf::Value& roomType, const pf::Value& details) {
    if (!passGuard()) return;
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodWithErrorCallback(INCREMENT, callback, {},
                                            pf::List::make({pf::Value(amount), gameType, roomType, details}));
}

void CoinsManager::incrementUserCashWithErrorCallback(Callback callback, Callback errorCallback,
                                                      const pf::List& args, bool retry) {
    if (!passGuard()) return;
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodWithErrorCallback(INCREMENT, callback, errorCallback,
                                            std::make_shared<pf::List>(args), retry);
}

void CoinsManager::reset() {
    forceUpdate = false;
    lastIncrement.reset();
}

}  // namespace zt
