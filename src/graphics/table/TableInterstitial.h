#pragma once

#include <functional>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"

namespace zt {

/// An interstitial advert between a table's hands or deals: asks the platform for one and calls the
/// table back exactly once, when the advert reports its close, when it never reports it within the
/// wait, or at once when none shows, so that no table waits for ever on an advert.
class TableInterstitial {
  public:
    /// Asks for the advert; `onDone` runs once (at once when none showed). True when one showed.
    bool show(const pf::Owner& owner, double waitS, std::function<void()> onDone);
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
