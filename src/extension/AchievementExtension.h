#pragma once

#include <vector>

#include "extension/MobileAchievement.h"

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

  protected:
    std::vector<MobileAchievement> achievs;
};

}  // namespace zt
