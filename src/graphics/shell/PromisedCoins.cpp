#include "graphics/shell/PromisedCoins.h"

#include <algorithm>

#include "utils/Register.h"

namespace zt {

int PromisedCoins::offlineCoinsToGet = 0;

namespace {

void storePromisedCoins(int coins) {
    auto& st = Register::getInstance();
    st.setValue(PromisedCoins::OFFLINE_COINS_KEY, coins > 0 ? pf::Value(coins) : pf::Value::null());
    st.save();
}

}  // namespace

void PromisedCoins::keepOfflineCoins(int coins) {
    if (coins <= 0) return;
    restoreOfflineCoins();
    offlineCoinsToGet += coins;
    storePromisedCoins(offlineCoinsToGet);
}

void PromisedCoins::offlineCoinsAccepted(int coins) {
    offlineCoinsToGet = std::max(0, offlineCoinsToGet - coins);
    storePromisedCoins(offlineCoinsToGet);
}

void PromisedCoins::restoreOfflineCoins() {
    const int kept = static_cast<int>(Register::getInstance().getNumber(OFFLINE_COINS_KEY, 0));
    offlineCoinsToGet = std::max(offlineCoinsToGet, kept);
}

}  // namespace zt
