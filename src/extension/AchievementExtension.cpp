/*
 * Builds the achievement id table on first use and answers the other operations with a log line
 * only, isSupported with false.
 */
#include "extension/AchievementExtension.h"

#include "extension/ExtensionManager.h"

namespace zt {

const std::vector<MobileAchievement>& AchievementExtension::getAchievements() {
    // The table is built once, so the id set chosen at the first call stays for the life of the
    // object. An index beyond a list gets an empty id, which keeps the positions aligned with the
    // achievement numbers up to COUNT.
    if (achievs.empty()) {
        int set = ExtensionManager::isOnAndroidLimitation() ? 0 : 1;
        const auto& ids = ExtensionManager::editionIds();
        for (unsigned i = 0; i < MobileAchievement::COUNT; ++i) {
            std::string g = i < ids.achievementIds[set].size() ? ids.achievementIds[set][i] : std::string();
            std::string c = i < ids.gameCenterIds[set].size() ? ids.gameCenterIds[set][i] : std::string();
            achievs.emplace_back(g, c);
        }
    }
    return achievs;
}

bool AchievementExtension::isSupported() {
    ExtensionManager::log("AchievementExtension.isSupported()");
    return false;
}
void AchievementExtension::unlockAchievement(unsigned index) {
    ExtensionManager::log("AchievementExtension.unlockAchievement() " + std::to_string(index));
}
void AchievementExtension::incrementAchievement(unsigned index, unsigned, unsigned) {
    ExtensionManager::log("AchievementExtension.incrementAchievement() " + std::to_string(index));
}
void AchievementExtension::displayAchievements() {
    ExtensionManager::log("AchievementExtension.displayAchievements()");
}

}  // namespace zt
