#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "graphics/screen/ScreenHooks.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"

namespace zt::test {

/// The app's interstitial seam as a test holds it: every advert asked for is recorded (whether as an
/// in-game one) and shows or not as told, and the close callback the table registers is kept for the
/// test to run (empty once the table stops listening). The seams of before come back with its end.
class HeldInterstitials {
  public:
    explicit HeldInterstitials(bool shows = true) : saved_(ScreenHooks::hooks()) {
        auto h = saved_;
        h.showAdInterestitial = [this, shows](bool inGame) {
            asked.push_back(inGame);
            return shows;
        };
        h.interestialOnCloseCallBack = [this](std::function<void()> f) { close = std::move(f); };
        ScreenHooks::set(h);
    }
    ~HeldInterstitials() { ScreenHooks::set(saved_); }
    HeldInterstitials(const HeldInterstitials&) = delete;
    HeldInterstitials& operator=(const HeldInterstitials&) = delete;

    std::vector<bool> asked;
    std::function<void()> close;

  private:
    ScreenHooks::Hooks saved_;
};

/// Sets the shared generator where its next draw below `range` falls under `chance`: a table's advert
/// chance comes up.
inline void nextDrawUnder(int range, int chance) {
    for (uint32_t seed = 1;; ++seed)
        if (Random(seed).nextIndex(range) < chance) {
            SysContainer2::rd() = Random(seed);
            return;
        }
}

}  // namespace zt::test
