/*
 * Adds up positive coin wins in one static total; others change nothing.
 */
#include "graphics/shell/PromisedCoins.h"

namespace zt {

int PromisedCoins::offlineCoinsToGet = 0;

void PromisedCoins::keepOfflineCoins(int coins) {
    if (coins <= 0) return;
    offlineCoinsToGet += coins;
}

}  // namespace zt
