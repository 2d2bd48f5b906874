/*
 * Loads a native advert after a delay, places it through the presenter and withdraws it on
 * destroy(). Unlike a one-time load, loaded_ stays set after show(), so the advert can be shown
 * again. Destruction is final: load and show do nothing afterwards.
 */
#include "platform/native/NativeAd.h"

#include "platform/loop/EventLoop.h"
#include "platform/native/AdPresenter.h"
#include "platform/native/AdsKit.h"

namespace pf {

NativeAd::NativeAd(std::string unitId) : unitId_(std::move(unitId)) {}

void NativeAd::load(const AdRequest&) {
    if (destroyed_) return;
    ++loads_;
    EventLoop::current().schedule(
        AdsKit::instance().options.loadDelayMs,
        [this] {
            // Failure is decided when the delay ends, whereas the delay itself was read at the
            // call.
            if (AdsKit::instance().options.failNative) {
                AdErrorEvent e(AdEvents::ERROR, 3, "No fill.");
                dispatchEvent(e);
                return;
            }
            loaded_ = true;
            dispatchEvent(AdEvents::LOADED);
        },
        owner_);
}

bool NativeAd::show(const std::string& templ, const AdRect& rect) {
    if (destroyed_ || !loaded_) return false;
    visible_ = true;
    template_ = templ;
    AdsKit::instance().presenter().showNative(unitId_, rect, templ);
    // The paid event waits for a later turn, so show() returns before listeners hear of it.
    EventLoop::current().post([this] { AdsKit::instance().sendPaid(*this, unitId_); }, owner_);
    return true;
}

void NativeAd::destroy() {
    if (visible_) AdsKit::instance().presenter().hideNative(unitId_);
    visible_ = false;
    destroyed_ = true;
    // Drops a pending load or paid event, so neither reaches listeners after destruction.
    owner_.cancelAll();
}

}  // namespace pf
