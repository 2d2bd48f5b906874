#pragma once

#include <functional>
#include <memory>

#include "platform/loop/Owner.h"

namespace pf {
class SoundChannel;
}

namespace zt {

/// A volume tween of one channel, linear, on the loop's clock.
class SoundFade {
  public:
    static constexpr int STEP_MS = 20;

    /// Starts at once from the channel's present volume.
    static std::shared_ptr<SoundFade> start(std::shared_ptr<pf::SoundChannel> channel, double to,
                                            double seconds, std::function<void()> onComplete = {});
    void kill() { owner_.cancelAll(); }
    bool running() const { return running_; }

  private:
    void step();
    std::shared_ptr<pf::SoundChannel> channel_;
    double from_ = 0, to_ = 0;
    int64_t startMs_ = 0, durationMs_ = 0;
    bool running_ = false;
    std::function<void()> onComplete_;
    pf::Owner owner_;
    std::weak_ptr<SoundFade> self_;
};

}  // namespace zt
