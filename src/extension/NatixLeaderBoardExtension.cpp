#include "extension/NatixLeaderBoardExtension.h"

#include "extension/ExtensionManager.h"
#include "extension/NatixAchievementExtension.h"
#include "platform/native/GameServicesKit.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {
pf::GameServicesKit& leaderBoardGames() {
    return pf::GameServicesKit::instance();
}
}  // namespace

NatixLeaderBoardExtension::NatixLeaderBoardExtension() {
    if (!NatixAchievementExtension::supportTest(false)) return;
    auto& ev = leaderBoardGames().events();
    auto removeSpinner = [](pf::Event& e) {
        ExtensionManager::log("NatixLeaderBoardExtension " + e.type());
        ScreenServices::run(ScreenServices::hooks().removeSimpleLoading);
    };
    ev.addEventListener(pf::GameServicesKit::LEADERBOARDS_LOADED, removeSpinner, owner_);
    ev.addEventListener(pf::GameServicesKit::LEADERBOARDS_ERROR, removeSpinner, owner_);
}

bool NatixLeaderBoardExtension::isSupported() {
    return NatixAchievementExtension::supportTest(false);
}

void NatixLeaderBoardExtension::submitScore(long long score) {
    leaderBoardGames().submitScore(ExtensionManager::getAndroidLeaderboardId(), score);
}

void NatixLeaderBoardExtension::showLeaderboard() {
    leaderBoardGames().showLeaderboard(ExtensionManager::getAndroidLeaderboardId());
}

}  // namespace zt
