/*
 * Holds one table of callbacks for the whole process, filled with defaults at first use and
 * overwritten piece by piece as features install theirs. Code that fetches the table through
 * hooks() can call a member without testing it for empty, because defaults() fills each one and
 * set() skips empty ones. A new hook therefore needs a line in both functions.
 */
#include "graphics/shell/ShellHooks.h"

#include "graphics/shell/ShellLayout.h"

namespace zt {

// A member left out here would be an empty std::function, and calling it throws
// std::bad_function_call.
ShellHooks::Hooks ShellHooks::defaults() {
    Hooks h;
    h.autoLogin = [](Screen&, const std::string&, const std::string&) { return false; };
    h.onGoogleResponse = [](Screen&, const std::shared_ptr<DIVUUser>&) {};
    h.profileCreationError = [](Screen&, const std::string&) {};
    h.updateGameList = [] {};
    h.openSignIn = [] {};
    h.drawNewsWithoutReloading = [](Screen&) { return false; };
    h.connectionServicesStart = [] {};
    h.relayOutPlayerSearch = [] {};
    h.roomChoiceLoginComplete = [](Screen&, pf::Event*) {};
    h.startNews = [] {};
    h.stopNews = [] {};
    h.removeNewsOverlay = [] {};
    h.closeNewsDialog = [] { return false; };
    h.showNewsChangelog = [] {};
    h.closeDailyBonus = [] { return false; };
    h.closeDailyMissions = [] { return false; };
    // This default computes its answer: it asks ShellLayout at each call, so no value is frozen
    // when the table is built.
    h.streakEnabled = [] { return ShellLayout::streakEnabled(); };
    h.closeBugReportScreen = [] { return false; };
    h.raiseDailyBonus = [] {};
    h.startVideoButton = [] {};
    h.placeDailyMissions = [] {};
    // The text is the four-letter word, the agreed answer when no viewer is open, not an empty
    // string.
    h.reinitWebViewer = [] { return std::string("null"); };
    return h;
}

// Built inside the function on the first call, so a static initializer in another source file can
// already install hooks.
ShellHooks::Hooks& ShellHooks::hooks() {
    static Hooks h = defaults();
    return h;
}

// Taken by value so that the members can be moved out. A later install of the same hook replaces
// the earlier one, and passing an empty member cannot uninstall anything; that takes reset().
void ShellHooks::set(Hooks given) {
    Hooks& h = hooks();
    // Each feature installs only its own part.
    if (given.autoLogin) h.autoLogin = std::move(given.autoLogin);
    if (given.onGoogleResponse) h.onGoogleResponse = std::move(given.onGoogleResponse);
    if (given.profileCreationError) h.profileCreationError = std::move(given.profileCreationError);
    if (given.updateGameList) h.updateGameList = std::move(given.updateGameList);
    if (given.openSignIn) h.openSignIn = std::move(given.openSignIn);
    if (given.drawNewsWithoutReloading)
        h.drawNewsWithoutReloading = std::move(given.drawNewsWithoutReloading);
    if (given.connectionServicesStart) h.connectionServicesStart = std::move(given.connectionServicesStart);
    if (given.relayOutPlayerSearch) h.relayOutPlayerSearch = std::move(given.relayOutPlayerSearch);
    if (given.roomChoiceLoginComplete) h.roomChoiceLoginComplete = std::move(given.roomChoiceLoginComplete);
    if (given.startNews) h.startNews = std::move(given.startNews);
    if (given.stopNews) h.stopNews = std::move(given.stopNews);
    if (given.removeNewsOverlay) h.removeNewsOverlay = std::move(given.removeNewsOverlay);
    if (given.closeNewsDialog) h.closeNewsDialog = std::move(given.closeNewsDialog);
    if (given.showNewsChangelog) h.showNewsChangelog = std::move(given.showNewsChangelog);
    if (given.closeDailyBonus) h.closeDailyBonus = std::move(given.closeDailyBonus);
    if (given.closeDailyMissions) h.closeDailyMissions = std::move(given.closeDailyMissions);
    if (given.streakEnabled) h.streakEnabled = std::move(given.streakEnabled);
    if (given.closeBugReportScreen) h.closeBugReportScreen = std::move(given.closeBugReportScreen);
    if (given.raiseDailyBonus) h.raiseDailyBonus = std::move(given.raiseDailyBonus);
    if (given.startVideoButton) h.startVideoButton = std::move(given.startVideoButton);
    if (given.placeDailyMissions) h.placeDailyMissions = std::move(given.placeDailyMissions);
    if (given.reinitWebViewer) h.reinitWebViewer = std::move(given.reinitWebViewer);
}

// Assigns into the same table, so references from hooks() stay valid. The installed functions and
// their captures are destroyed, so a hook must not call this while it runs.
void ShellHooks::reset() {
    hooks() = defaults();
}

}  // namespace zt
