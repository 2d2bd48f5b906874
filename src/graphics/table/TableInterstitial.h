#pragma once

#include <functional>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"
#include "platform/tween/Timeline.h"

namespace zt {

/// An interstitial advert between a table's hands or deals: asks the platform for one and calls the
/// table back exactly once, when the advert reports its close, when it never reports it within the
/// wait, or at once when none shows, so that no table waits for ever on an advert.
class TableInterstitial {
  public:
    /// How long a deal's result stands on the screen, once the steps that show it have played, before an
    /// advert may cover it.
    static constexpr double RESULT_HOLD_S = 3;

    /// Asks for the advert; `onDone` runs once (at once when none showed). True when one showed.
    bool show(const pf::Owner& owner, double waitS, std::function<void()> onDone);
    /// Asks for the advert as `show` does, but only after the steps already on the table's queue (the ones
    /// that show the deal's result) have played and the result has stood RESULT_HOLD_S, so that no advert
    /// covers a result the user has not seen. `asked` learns whether one showed.
    void showAfterResult(pf::Timeline& queue, const pf::Owner& owner, double waitS,
                         std::function<void(bool shown)> asked, std::function<void()> onDone);
    /// Stops waiting without calling back: the wait limit ends and the close is no longer heard.
    void cancel();
    bool waiting() const { return waiting_; }

  private:
    void finish(bool unhook);

    std::function<void()> onDone_;
    pf::TaskHandle limit_;
    bool waiting_ = false;
};

}  // namespace zt
