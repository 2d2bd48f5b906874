/*
 * Keeps one program-wide set of callbacks through which menu code reaches screens and services it
 * does not link to. hooks() hands out that set, set() replaces it and reset() returns it to the
 * defaults. Every member is filled in at all three points, so callers invoke hooks without testing
 * them for emptiness. They still have to handle a null screen or a false answer, which is how a
 * default says that the feature is absent.
 */
#include "graphics/menu/MenuSeams.h"

#include "platform/display/DisplayObjectContainer.h"
#include "utils/Logger.h"

namespace zt {

namespace {

MenuSeams::Hooks defaults() {
    MenuSeams::Hooks h;
    h.newSearchScreen = [] { return pf::DisplayObjectPtr(); };
    h.closeSearchScreen = [](pf::DisplayObject& search) {
        // A search that is already off the display has no parent, and closing it again does
        // nothing.
        if (search.parent()) search.parent()->removeChild(&search);
    };
    h.forgetOnlineCounts = [] {};
    h.removeMessageNotices = [](const std::string&) {};
    h.messageNotices = [] { return std::vector<std::vector<std::string>>(); };
    // False tells the caller that nothing was shown, so it can take its own way of opening the
    // conversation.
    h.showConversationOnView = [](const std::string&) { return false; };
    h.openCardMessage = [](const std::string&) { return false; };
    h.confirmFriend = [](const std::string&) {};
    h.openItemStore = [] { Logger::getLogger("MenuSeams").info("The item store is not in this build"); };
    h.openYearRecap = [] { Logger::getLogger("MenuSeams").info("The year recap is not in this build"); };
    // Callers must test for this null: MenuTop::openConfigs() logs a warning and leaves the
    // settings unopened.
    h.newConfigScreen = [](const std::string&) { return std::shared_ptr<Screen>(); };
    h.startBugReport = [] { return pf::DisplayObjectPtr(); };
    h.closeBugReportLists = [] {};
    h.roomChoiceScroll = [](bool) {};
    h.newGameRulesScreen = [](const std::string&) { return std::shared_ptr<Screen>(); };
    h.newPerformanceScreen = [](const std::string&) { return std::shared_ptr<Screen>(); };
    h.newTrophyScreen = [] { return std::shared_ptr<Screen>(); };
    h.newAchievementScreen = [](const std::string&) { return std::shared_ptr<Screen>(); };
    h.newTournamentChoiceScreen = [] { return std::shared_ptr<Screen>(); };
    // With this answer MenuNotifications leaves the recap entry out of its lists.
    h.recapAvailable = [](bool) { return false; };
    h.streakEnabled = [] { return false; };
    h.openStreak = [] {};
    h.missionsEnabled = [] { return false; };
    h.openMissions = [] {};
    h.shownMissions = [] { return pf::DisplayObjectPtr(); };
    h.closeMissions = [](pf::DisplayObject& missions) {
        if (missions.parent()) missions.parent()->removeChild(&missions);
    };
    h.closeShownBugReport = [] { return false; };
    h.closeShownSearchScreen = [] { return false; };
    // A usable status even without a messaging service, so callers need not deal with an empty
    // string.
    h.messagingStatus = [] { return std::string("ONLINE"); };
    h.setMessagingStatus = [](const std::string&) {};
    h.playNowComesFirst = [](const std::string&) { return false; };
    h.rewardButton = [](int) { return pf::DisplayObjectPtr(); };
    return h;
}

}  // namespace

MenuSeams::Hooks& MenuSeams::hooks() {
    // Filled on the first call, so it is ready whenever other code first asks. set() and reset()
    // assign into this same object, so a reference taken earlier stays valid and sees the new
    // hooks.
    static Hooks h = defaults();
    return h;
}

// Replaces the whole set and does not merge with the hooks in force. If one call gives only
// newSearchScreen and a later one only openStreak, newSearchScreen is back at its default after
// the second. To change a single hook, assign it through hooks().
void MenuSeams::set(Hooks given) {
    Hooks d = defaults();
    // Each gap is filled in the given copy first, so the shared set never holds an empty member.
    if (!given.newSearchScreen) given.newSearchScreen = d.newSearchScreen;
    if (!given.closeSearchScreen) given.closeSearchScreen = d.closeSearchScreen;
    if (!given.forgetOnlineCounts) given.forgetOnlineCounts = d.forgetOnlineCounts;
    if (!given.removeMessageNotices) given.removeMessageNotices = d.removeMessageNotices;
    if (!given.messageNotices) given.messageNotices = d.messageNotices;
    if (!given.showConversationOnView) given.showConversationOnView = d.showConversationOnView;
    if (!given.openCardMessage) given.openCardMessage = d.openCardMessage;
    if (!given.confirmFriend) given.confirmFriend = d.confirmFriend;
    if (!given.openItemStore) given.openItemStore = d.openItemStore;
    if (!given.openYearRecap) given.openYearRecap = d.openYearRecap;
    if (!given.recapAvailable) given.recapAvailable = d.recapAvailable;
    if (!given.streakEnabled) given.streakEnabled = d.streakEnabled;
    if (!given.openStreak) given.openStreak = d.openStreak;
    if (!given.missionsEnabled) given.missionsEnabled = d.missionsEnabled;
    if (!given.openMissions) given.openMissions = d.openMissions;
    if (!given.newConfigScreen) given.newConfigScreen = d.newConfigScreen;
    if (!given.startBugReport) given.startBugReport = d.startBugReport;
    if (!given.closeBugReportLists) given.closeBugReportLists = d.closeBugReportLists;
    if (!given.roomChoiceScroll) given.roomChoiceScroll = d.roomChoiceScroll;
    if (!given.newGameRulesScreen) given.newGameRulesScreen = d.newGameRulesScreen;
    if (!given.newPerformanceScreen) given.newPerformanceScreen = d.newPerformanceScreen;
    if (!given.newTrophyScreen) given.newTrophyScreen = d.newTrophyScreen;
    if (!given.newAchievementScreen) given.newAchievementScreen = d.newAchievementScreen;
    if (!given.newTournamentChoiceScreen) given.newTournamentChoiceScreen = d.newTournamentChoiceScreen;
    if (!given.shownMissions) given.shownMissions = d.shownMissions;
    if (!given.closeMissions) given.closeMissions = d.closeMissions;
    if (!given.closeShownBugReport) given.closeShownBugReport = d.closeShownBugReport;
    if (!given.playNowComesFirst) given.playNowComesFirst = d.playNowComesFirst;
    if (!given.closeShownSearchScreen) given.closeShownSearchScreen = d.closeShownSearchScreen;
    if (!given.messagingStatus) given.messagingStatus = d.messagingStatus;
    if (!given.setMessagingStatus) given.setMessagingStatus = d.setMessagingStatus;
    if (!given.rewardButton) given.rewardButton = d.rewardButton;
    // Installed in one move once the copy is complete.
    hooks() = std::move(given);
}

// Drops every installed hook, including those assigned directly through hooks().
void MenuSeams::reset() {
    hooks() = defaults();
}

}  // namespace zt
