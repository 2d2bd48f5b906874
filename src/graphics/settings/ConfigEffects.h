#pragma once

#include <memory>

#include "graphics/settings/ConfigRows.h"
#include "platform/display/DisplayObject.h"
#include "platform/loop/Owner.h"

namespace zt {

/// What a switch of the settings does at once, after its new state was stored.
class ConfigEffects {
  public:
    /// The sound change waits 100 ms (on the owner's timeline); the others happen now. bingoHall:
    /// the bingo hall the settings were opened over in landscape (its sound mark and music follow
    /// the sound switch), or none.
    static void apply(ConfigRow row, bool on, const pf::Owner& owner,
                      const std::weak_ptr<pf::DisplayObject>& bingoHall = {});
    /// Sound on or off for the running app: channel, catalogue, sample, the bingo hall's sound mark
    /// and music, and the adverts' mute.
    static void applySound(bool on, pf::DisplayObject* bingoHall = nullptr);
    static constexpr int VIBRATION_FEEDBACK_MS = 300;
};

}  // namespace zt
