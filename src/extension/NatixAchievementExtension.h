#pragma once

#include "extension/AchievementExtension.h"
#include "platform/loop/Owner.h"

namespace zt {

/// Achievements through the game service.
class NatixAchievementExtension : public AchievementExtension {
  public:
    NatixAchievementExtension();
    bool isSupported() override;
    void unlockAchievement(unsigned index) override;
    void incrementAchievement(unsigned index, unsigned increment, unsigned totalSteps) override;
    void displayAchievements() override;
    void retire() override { owner_.cancelAll(); }

    /// The game service reports achievements and game services were enabled on this device.
    static bool supportTest(bool achievements);

  private:
    pf::Owner owner_;
};

}  // namespace zt
