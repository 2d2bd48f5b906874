#pragma once

#include <vector>

#include "utils/MobileAchievement.h"

namespace zt {

/// Achievements: the id table of the edition's game-services project and
/// do-nothing operations.
class AchievementExtension {
  public:
    virtual ~AchievementExtension() = default;
    const std::vector<MobileAchievement>& getAchievements();
    virtual bool isSupported();
    virtual void unlockAchievement(unsigned index);
    virtual void incrementAchievement(unsigned index, unsigned increment, unsigned totalSteps);
    virtual void displayAchievements();
    /// The locator has put another wrapper in this one's place. The object stays valid for
    /// whoever still holds it, but lets go of the native services' events, so that only the
    /// wrapper in the slot answers them.
    virtual void retire() {}

  protected:
    std::vector<MobileAchievement> achievs;
};

}  // namespace zt
