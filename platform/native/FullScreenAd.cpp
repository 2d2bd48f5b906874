/*
 * Takes one advert from load to dismissal through the flags loaded_, loading_, onScreen_ and
 * rewarded_. A load is answered later on the event loop; a show uses up that load and hands the
 * advert to the presenter on a later turn. While it is on screen, userReward and userClose report
 * what the viewer did.
 */
#include "platform/native/FullScreenAd.h"

#include "platform/loop/EventLoop.h"
#include "platform/native/AdPresenter.h"
#include "platform/native/AdsKit.h"

namespace pf {

FullScreenAd::FullScreenAd(Kind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}

std::string FullScreenAd::kindName() const {
    switch (kind_) {
        case Kind::INTERSTITIAL:
            return "interstitial";
        case Kind::REWARDED:
            return "rewarded video";
        case Kind::REWARDED_INTERSTITIAL:
            return "rewarded interstitial";
    }
    return "advert";
}

void FullScreenAd::load(const AdRequest& request) {
    lastRequest_ = request;
    ++loads_;
    loading_ = true;
    loaded_ = false;
    auto& kit = AdsKit::instance();
    // The outcome is fixed when load is called, so changing the option during the delay has no
    // effect on this load.
    bool fails = kind_ == Kind::INTERSTITIAL ? kit.options.failInterstitial : kit.options.failRewarded;
    EventLoop::current().schedule(
        kit.options.loadDelayMs,
        [this, fails] {
            loading_ = false;
            if (fails) {
                AdErrorEvent e(AdEvents::ERROR, 3, "No fill.");
                dispatchEvent(e);
                return;
            }
            loaded_ = true;
            dispatchEvent(AdEvents::LOADED);
        },
        owner_);
}

bool FullScreenAd::show() {
    if (!loaded_ || onScreen_) return false;
    loaded_ = false;
    onScreen_ = true;
    rewarded_ = false;
    // Keeps the advert alive until the presenter has been given it; shared_from_this needs the
    // object to be held by a shared_ptr already.
    auto self = shared_from_this();
    EventLoop::current().post(
        [this, self] {
            dispatchEvent(AdEvents::SHOWN);
            AdsKit::instance().sendPaid(*this, unitId_);
            AdsKit::instance().presenter().showFullScreen(self);
        },
        owner_);
    return true;
}

void FullScreenAd::userReward() {
    // At most one reward per showing: show() clears rewarded_ again.
    if (!onScreen_ || rewarded_ || kind_ == Kind::INTERSTITIAL) return;
    rewarded_ = true;
    AdRewardEvent e(AdsKit::instance().options.rewardAmount, "coins");
    dispatchEvent(e);
}

void FullScreenAd::userClose() {
    if (!onScreen_) return;
    onScreen_ = false;
    dispatchEvent(AdEvents::DISMISSED);
}

}  // namespace pf
