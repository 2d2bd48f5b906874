#include "graphics/shell/PromisedCoins.h"

#include <algorithm>

namespace zt {

int PromisedCoins::offlineCoinsToGet = 0;

void PromisedCoins::keepOfflineCoins(int coins) {
    if (coins <= 0) return;
    offlineCoinsToGet += coins;
}

void PromisedCoins::offlineCoinsAccepted(int coins) {
    offlineCoinsToGet = std::max(0, offlineCoinsToGet - coins);
}

}  // namespace zt
