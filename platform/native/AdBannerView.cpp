/*
 * Tracks a banner's size, loading and visibility, and reports through events sent from the event
 * loop. load() leads to loaded or error after the configured delay; show() refuses until a load
 * has succeeded, and on becoming visible queues the paid event. Both tasks carry owner_, which
 * destroy() cancels.
 */
#include "platform/native/AdBannerView.h"

#include <algorithm>

#include "platform/loop/EventLoop.h"
#include "platform/native/AdPresenter.h"
#include "platform/native/AdsKit.h"

namespace pf {

AdBannerView::AdBannerView() {
    setAdSize(false);
}

AdBannerView::~AdBannerView() = default;

void AdBannerView::setAdSize(bool inlineAdaptive, double maxHeight) {
    const auto& o = AdsKit::instance().options;
    size_.inlineAdaptive = inlineAdaptive;
    size_.maxHeight = maxHeight;
    size_.widthInPixels = o.bannerWidth;
    // An inline height of 250 with maxHeight 100 gives 100. A maxHeight of 0 sets no cap but
    // selects bannerHeight, even for an inline banner.
    size_.heightInPixels =
        inlineAdaptive && maxHeight > 0 ? std::min(o.inlineBannerHeight, maxHeight) : o.bannerHeight;
    size_.height = size_.heightInPixels;
}

void AdBannerView::load(const AdRequest& request) {
    if (destroyed_) return;
    lastRequest_ = request;
    ++loads_;
    loading_ = true;
    EventLoop::current().schedule(
        AdsKit::instance().options.loadDelayMs,
        [this] {
            loading_ = false;
            // Read when the delay ends, not when load() was called. A failure leaves loaded_ as it
            // was, so a banner loaded earlier can still be shown.
            if (AdsKit::instance().options.failBanner) {
                AdErrorEvent e(AdEvents::ERROR, 3, "No fill.");
                dispatchEvent(e);
                return;
            }
            loaded_ = true;
            dispatchEvent(AdEvents::LOADED);
        },
        owner_);
}

bool AdBannerView::show() {
    if (destroyed_ || !loaded_) return false;
    if (!visible_) {
        visible_ = true;
        const auto& o = AdsKit::instance().options;
        // Centred at the bottom: on an 800 by 600 stage, a 320 by 50 banner gets x 240 and y 550.
        AdRect r{(o.stageWidth - size_.widthInPixels) / 2, o.stageHeight - size_.heightInPixels,
                 size_.widthInPixels, size_.heightInPixels};
        AdsKit::instance().presenter().showBanner(unitId_, r);
        EventLoop::current().post([this] { AdsKit::instance().sendPaid(*this, unitId_); }, owner_);
    }
    return true;
}

bool AdBannerView::hide() {
    if (destroyed_) return false;
    if (visible_) AdsKit::instance().presenter().hideBanner(unitId_);
    visible_ = false;
    return true;
}

void AdBannerView::destroy() {
    // Must come before destroyed_ is set, since hide() returns early once it is and the presenter
    // would never be told.
    hide();
    destroyed_ = true;
    owner_.cancelAll();
}

void AdBannerView::userOpen() {
    if (visible_) dispatchEvent(AdEvents::OPENED);
}

}  // namespace pf
