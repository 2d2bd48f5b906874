#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace zt {
class Screen;
}

namespace zt {

/// What the side menus open that lives in libraries above them (the player
/// search of the lobby). Set where the app is put together; until then
/// each hook opens nothing.
class MenuSeams {
  public:
    struct Hooks {
        /// A new plain player search, scaled to the design space, not yet on the stage; none when
        /// the app has none.
        std::function<pf::DisplayObjectPtr()> newSearchScreen;
        /// Closes a player search made by newSearchScreen.
        std::function<void(pf::DisplayObject& search)> closeSearchScreen;
        /// Forgets the players online per game that the home screen keeps (the staff menu's restart).
        std::function<void()> forgetOnlineCounts;
        /// The messaging service: forgets the local notices of a sender; asks whether to accept a
        /// sender's friend request.
        std::function<void(const std::string& sender)> removeMessageNotices;
        /// The notices the messaging service keeps for the signed-in user, each as text, colour, link,
        /// sender and category; none when the app has no messaging.
        std::function<std::vector<std::vector<std::string>>()> messageNotices;
        /// Opens the conversation with the sender on the messaging screen when that screen is the active
        /// one; false when it is not (the caller opens a new messaging screen).
        std::function<bool(const std::string& sender)> showConversationOnView;
        /// Adds the sender's player card to the active screen and opens its message view; false when no
        /// card could be made.
        std::function<bool(const std::string& sender)> openCardMessage;
        std::function<void(const std::string& sender)> confirmFriend;
        /// The item store on its items tab, and the year recap; none in this build until they exist.
        std::function<void()> openItemStore;
        std::function<void()> openYearRecap;
        /// A new settings screen for the upper-case game key (or none), not yet on the stack.
        std::function<std::shared_ptr<Screen>(const std::string& gameType)> newConfigScreen;
        /// Starts a problem report and gives its text dialog, not yet placed; none when the app has none.
        std::function<pf::DisplayObjectPtr()> startBugReport;
        /// Closes the open lists of the problem report started last.
        std::function<void()> closeBugReportLists;
        /// Lets the room choice screen on top scroll again, or holds it (a player search over it).
        std::function<void(bool enabled)> roomChoiceScroll;
        /// A new compact rules screen of the upper-case game key; none when the app has none.
        std::function<std::shared_ptr<Screen>(const std::string& gameType)> newGameRulesScreen;
        /// A new performance screen of the player; none when the app has none.
        std::function<std::shared_ptr<Screen>(const std::string& nick)> newPerformanceScreen;
        /// A new trophy screen, and a new tournament list; none when the app has none.
        std::function<std::shared_ptr<Screen>()> newTrophyScreen;
        /// A new achievements screen of a game key ("APP" for all games); none when the app has none.
        std::function<std::shared_ptr<Screen>(const std::string& game)> newAchievementScreen;
        std::function<std::shared_ptr<Screen>()> newTournamentChoiceScreen;
        /// Whether the year recap may be offered (with or without the shown-once test); false when the
        /// app has none.
        std::function<bool(bool checkAlreadyShown)> recapAvailable;
        /// The weekly streak: whether its screen may open, and its opening from the profile menu
        /// (the server's record first); none in this build until it exists.
        std::function<bool()> streakEnabled;
        std::function<void()> openStreak;
        /// The daily missions: whether the menu offers them, and their screen on the stage.
        std::function<bool()> missionsEnabled;
        std::function<void()> openMissions;
        /// The daily missions overlay on view, or none; and its closing.
        std::function<pf::DisplayObjectPtr()> shownMissions;
        std::function<void(pf::DisplayObject& missions)> closeMissions;
        /// The problem report on view: its lists close and it goes; false when none is on view.
        std::function<bool()> closeShownBugReport;
        /// The player search on view goes; false when none is on view.
        std::function<bool()> closeShownSearchScreen;
        /// The user's messaging status ("ONLINE", "OFFLINE" or "INVISIBLE"), and its change in the
        /// messaging service.
        std::function<std::string()> messagingStatus;
        std::function<void(const std::string& status)> setMessagingStatus;
        /// The rewarded-video button set for the coins of one video at the coins menu's frames; none
        /// while it may not show (no user, no video ready).
        std::function<pf::DisplayObjectPtr(int coins)> rewardButton;
        /// Whether opening the game shows its play-now screen before its rooms (the lobby decides);
        /// false when the app has no play-now screen.
        std::function<bool(const std::string& game)> playNowComesFirst;
    };
    static Hooks& hooks();
    /// Installs the hooks; empty members take their defaults.
    static void set(Hooks hooks);
    static void reset();
};

}  // namespace zt
