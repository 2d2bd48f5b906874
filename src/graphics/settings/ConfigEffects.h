#pragma once

#include "graphics/settings/ConfigRows.h"
#include "platform/loop/Owner.h"

namespace zt {

/// What a switch of the settings does at once, after its new state was stored.
class ConfigEffects {
  public:
    /// The sound change waits 100 ms (on the owner's timeline); the others happen now.
    static void apply(ConfigRow row, bool on, const pf::Owner& owner);
    /// Sound on or off for the running app: channel, catalogue, sample and the adverts' mute.
    static void applySound(bool on);
    static constexpr int VIBRATION_FEEDBACK_MS = 300;
};

}  // namespace zt
