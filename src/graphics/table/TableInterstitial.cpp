#include "graphics/table/TableInterstitial.h"

#include "graphics/screen/ScreenHooks.h"

namespace zt {

bool TableInterstitial::show(const pf::Owner& owner, double waitS, std::function<void()> onDone) {
    cancel();
    auto& hooks = ScreenHooks::hooks();
    if (!hooks.showAdInterestitial || !hooks.interestialOnCloseCallBack) {
        if (onDone) onDone();
        return false;
    }
    onDone_ = std::move(onDone);
    waiting_ = true;
    const pf::OwnerRef alive = owner.ref();
    hooks.interestialOnCloseCallBack([this, alive] {
        // The platform lets go of this callback itself once it has run.
        if (alive.alive()) finish(false);
    });
    if (!hooks.showAdInterestitial(true)) {
        auto done = std::move(onDone_);
        cancel();
        if (done) done();
        return false;
    }
    // An advert that never reports its close does not hold the table.
    limit_ = owner.delayedCall(waitS, [this] { finish(true); });
    return true;
}

void TableInterstitial::cancel() {
    limit_.cancel();
    if (!waiting_) return;
    waiting_ = false;
    onDone_ = {};
    if (auto& hook = ScreenHooks::hooks().interestialOnCloseCallBack) hook({});
}

void TableInterstitial::finish(bool unhook) {
    if (!waiting_) return;
    auto done = std::move(onDone_);
    if (unhook) {
        cancel();
    } else {
        limit_.cancel();
        waiting_ = false;
    }
    if (done) done();
}

}  // namespace zt
