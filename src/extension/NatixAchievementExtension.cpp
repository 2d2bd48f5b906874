/*
 * Drives achievements through the game service, asking supportTest() before each request. Showing
 * the list takes two steps: displayAchievements() asks the service to load, and the loaded event
 * registered in the constructor then opens the screen. Unlocking and incrementing translate a
 * table index into the service's own id.
 */
#include "extension/NatixAchievementExtension.h"

#include "extension/ExtensionManager.h"
#include "extension/GoogleSignInExtension.h"
#include "platform/native/GameServicesKit.h"
#include "utils/Register.h"

namespace zt {

namespace {
pf::GameServicesKit& achievementGames() {
    return pf::GameServicesKit::instance();
}
}  // namespace

// The service must offer the feature, and then either the stored flag or the sign-in wrapper must
// allow it. The sign-in wrapper is asked only when the flag is false.
bool NatixAchievementExtension::supportTest(bool achievements) {
    bool feature = achievements ? achievementGames().achievementsSupported()
                                : achievementGames().leaderboardsSupported();
    if (!feature) return false;
    return Register::getInstance().getBoolean("GOOGLE_GAMES_V1_ENABLED") ||
           ExtensionManager::getInstance().getSignInExtension().isAPIGamesSupported();
}

// The listeners belong to owner_, so retire() removes them all through cancelAll(). Without
// support at this moment none are registered.
NatixAchievementExtension::NatixAchievementExtension() {
    if (!supportTest(true)) {
        ExtensionManager::log("NatixAchievementExtension: achievements not supported");
        return;
    }
    auto& ev = achievementGames().events();
    ev.addEventListener(
        pf::GameServicesKit::ACHIEVEMENTS_LOADED,
        [this](pf::Event&) {
            // Support is tested again because it may have changed between the request and the
            // loaded event.
            if (supportTest(true)) achievementGames().showAchievements();
        },
        owner_);
    ev.addEventListener(
        pf::GameServicesKit::ACHIEVEMENTS_ERROR,
        [](pf::Event&) { ExtensionManager::log("NatixAchievementExtension load error"); }, owner_);
    ev.addEventListener(
        pf::GameServicesKit::SCREEN_CLOSED,
        [](pf::Event&) { ExtensionManager::log("NatixAchievementExtension screen closed"); }, owner_);
}

bool NatixAchievementExtension::isSupported() {
    return supportTest(true);
}

void NatixAchievementExtension::unlockAchievement(unsigned index) {
    if (!supportTest(true)) return;
    const auto& table = getAchievements();
    // An index past the table is ignored: with 10 entries, 9 is the last one that unlocks.
    if (index < table.size()) achievementGames().unlock(table[index].getGoogleId());
}

// The total step count is accepted for the interface but not used; the service gets only the id
// and the increment.
void NatixAchievementExtension::incrementAchievement(unsigned index, unsigned increment, unsigned) {
    const auto& table = getAchievements();
    if (index >= table.size() || !supportTest(true)) return;
    achievementGames().increment(table[index].getGoogleId(), static_cast<int>(increment));
}

void NatixAchievementExtension::displayAchievements() {
    if (supportTest(true)) achievementGames().loadAchievements();
}

}  // namespace zt
