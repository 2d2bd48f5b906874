/*
 * Decides whether one more rewarded video would hit the day's coin limit, using a gain cached by
 * the shared controller that check() reads and addWatched() raises.
 */
#include "extension/RewardDailyLimit.h"

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

bool RewardDailyLimit::reached(double gain, double videoValue) {
    // With a limit of 10000 and a video worth 50, a gain of 9950 is reached and 9949 is not.
    return gain > 0 && gain + videoValue >= RemoteConfigFirebase::getInt("REWARD_DAILY_LIMIT", 10000);
}

void RewardDailyLimit::check(double videoValue, std::function<void(bool atLimit)> then) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) {
        if (then) then(false);
        return;
    }
    c->get(
        AdvertsExtension::TODAY_AD_GAIN,
        [videoValue, then = std::move(then)](const pf::Value& gain) {
            if (then) then(reached(gain.toNumber(), videoValue));
        },
        AdvertsExtension::GAIN_CACHE_MS, nullptr, true);
}

void RewardDailyLimit::addWatched(double reward) {
    // The cast drops fractions: 12.7 adds 12.
    if (auto* c = DIVUSharedController::getInstance())
        c->incrementResultCache(AdvertsExtension::TODAY_AD_GAIN, static_cast<int64_t>(reward));
}

}  // namespace zt
