/*
 * Connects the engine's hooks to the app's user, store and remote configuration, and picks random
 * indexes.
 */
#include "solitaire/system/SolitaireFacts.h"

#include <random>

#include "game/DIVUUser.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

int SolitaireFacts::pick(int n) const {
    if (n <= 0) return 0;
    if (unseededIndex) {
        const int i = unseededIndex(n);
        // An answer outside the range is clamped: for n = 5, 7 becomes 4 and -2 becomes 0.
        return i < 0 ? 0 : (i >= n ? n - 1 : i);
    }
    // One generator per thread, so concurrent picks share no state.
    thread_local std::mt19937 gen{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, n - 1)(gen);
}

SolitaireFacts SolitaireFacts::fromApp() {
    SolitaireFacts f;
    f.readFromApp();
    f.userPassport = [] {
        auto u = DIVUUser::getInstance();
        return u && u->passportUser();
    };
    f.readStore = [](const std::string& key) { return Register::getInstance().getValue(key); };
    f.writeStore = [](const std::string& key, const pf::Value& value) {
        Register::getInstance().setValue(key, value);
        Register::getInstance().save();
    };
    f.remoteInt = [](const std::string& key, int otherwise) {
        return RemoteConfigFirebase::getInt(key, otherwise);
    };
    // The lambda keeps a copy of the facts taken before this hook is set, so it doesn't refer to
    // the local object after the return.
    f.cheatAllowed = [f] { return f.env() != "prod"; };
    return f;
}

}  // namespace zt
