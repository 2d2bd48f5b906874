/*
 * Reports banner and native adverts as Detail trace lines only, and plays the user's part for a
 * full-screen advert: a task on the loop rewards and closes it after showSeconds.
 */
#include "platform/native/AdPresenter.h"

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/AdsKit.h"
#include "platform/native/FullScreenAd.h"

namespace pf {

namespace {
// The casts drop fractions, so x 240.7, y 550, width 320 and height 50 read "240,550 320x50".
std::string rectText(const AdRect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}
}  // namespace

void AdPresenter::showBanner(const std::string& unitId, const AdRect& rect) {
    trace("[advert] banner " + unitId + " at " + rectText(rect), TraceLevel::Detail);
}
void AdPresenter::hideBanner(const std::string& unitId) {
    trace("[advert] banner " + unitId + " hidden", TraceLevel::Detail);
}
void AdPresenter::showNative(const std::string& unitId, const AdRect& rect, const std::string& templ) {
    trace("[advert] native " + templ + " " + unitId + " at " + rectText(rect), TraceLevel::Detail);
}
void AdPresenter::hideNative(const std::string& unitId) {
    trace("[advert] native " + unitId + " hidden", TraceLevel::Detail);
}

void AdPresenter::showFullScreen(const std::shared_ptr<FullScreenAd>& ad) {
    trace("[advert] full screen " + ad->kindName() + " " + ad->unitId(), TraceLevel::Detail);
    auto* loop = EventLoop::currentOrNull();
    // Without a loop on this thread no close is scheduled, and the advert stays open until
    // something else closes it.
    if (!loop) return;
    // A weak pointer, so that the waiting task does not keep alive an advert its users have let
    // go.
    std::weak_ptr<FullScreenAd> weak = ad;
    loop->schedule(static_cast<int64_t>(AdsKit::instance().options.showSeconds * 1000), [weak] {
        auto a = weak.lock();
        // The advert may have been closed before the time was up; it must not be rewarded or
        // closed again.
        if (!a || !a->onScreen()) return;
        if (a->kind() != FullScreenAd::Kind::INTERSTITIAL) a->userReward();
        a->userClose();
    });
}

}  // namespace pf
