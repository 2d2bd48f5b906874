/*
 * Sends scores to the game service's leaderboard, opens that board and logs what the service
 * answers. Support is decided by NatixAchievementExtension, and the listeners attached by the
 * constructor stay until retire cancels them.
 */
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
    // On an unsupported device no listener is attached.
    if (!NatixAchievementExtension::supportTest(false)) return;
    auto& ev = leaderBoardGames().events();
    // The boards (id and display name) or the score (rank and its text) travel as the event's data.
    auto logged = [](pf::Event& e) {
        // The pointer form of dynamic_cast gives null for an event of another type, in which case
        // only the type is logged.
        auto* g = dynamic_cast<pf::GameServicesEvent*>(&e);
        ExtensionManager::log("NatixLeaderBoardExtension " + e.type() + (g ? " " + g->data : std::string()));
    };
    // Captures logged by value because the listeners run after the constructor's locals are gone.
    // An error removes the spinner as well, so a failed load does not leave it on screen.
    auto removeSpinner = [logged](pf::Event& e) {
        logged(e);
        ScreenServices::run(ScreenServices::hooks().removeSimpleLoading);
    };
    ev.addEventListener(pf::GameServicesKit::LEADERBOARDS_LOADED, removeSpinner, owner_);
    ev.addEventListener(pf::GameServicesKit::LEADERBOARDS_ERROR, removeSpinner, owner_);
    ev.addEventListener(pf::GameServicesKit::PLAYER_SCORE_LOADED, logged, owner_);
    ev.addEventListener(pf::GameServicesKit::PLAYER_SCORE_ERROR, logged, owner_);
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
