#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace zt {

class GameScreen;
class Screen;

/// What the in-game menus and the profile-photo flow open that belongs to
/// the screens and services built on top of the tables: the settings, rules and
/// problem-report screens, the cosmetics chooser, the news, the Solitaire table's own operations, the avatar
/// maker, the profile header and the rewarded video, and the table's chat panel. Each owner installs its
/// hooks when it exists; until then every hook answers harmlessly (nothing made, false), and the menu tells
/// the user the entry is not available yet. A hook is never empty: set() fills the ones left out with their
/// defaults.
class GameMenuSeams {
  public:
    using ScreenPtr = std::shared_ptr<Screen>;

    struct Hooks {
        // --- the table's chat panel (the table clip's `chat`)
        std::function<bool(GameScreen& table)> chatOpen;
        std::function<void(GameScreen& table)> closeChat;

        // --- settings, rules and problem reports
        /// The settings screen for the game; none while it does not exist.
        std::function<ScreenPtr(const std::string& gameType)> newConfigScreen;
        /// The mini-rules screen for the game, in table mode when onGame.
        std::function<ScreenPtr(const std::string& gameType, bool onGame)> newGameRulesScreen;
        /// The rules screen's request that the next deal be the tutorial, and its clearing by the engine
        /// that takes it.
        std::function<bool()> tutorialForced;
        std::function<void()> clearTutorialForced;
        /// The rules web page of the lobby's game; false when it cannot open.
        std::function<bool()> openRules;
        /// An address in the in-app web viewer; false when it cannot open.
        std::function<bool(const std::string& url)> openWebViewer;
        /// The problem-report screen's dialog; onDone runs when a report is on its way.
        std::function<pf::DisplayObjectPtr(std::function<void()> onDone)> newBugReportScreen;

        // --- the cosmetics chooser (the player search is TablePanels::playerSearch)
        /// The chooser of card backs, felts and domino sets; onClosed runs when it closes itself.
        std::function<pf::DisplayObjectPtr(GameScreen& table, std::function<void()> onClosed)>
            newCustomGameOverlay;
        /// Closes a chooser made by newCustomGameOverlay.
        std::function<void(const pf::DisplayObjectPtr& chooser)> closeCustomGameOverlay;

        // --- news
        std::function<void(bool force)> showNewsChangelog;

        // --- the Solitaire table's own operations
        std::function<bool(GameScreen& solitaire)> isSolitaireDuel;
        /// The Solitaire lobby panel is up (no game running).
        std::function<bool(GameScreen& solitaire)> solitaireLobbyOpen;
        std::function<void(GameScreen& solitaire)> showSolitaireRanking;
        std::function<void(GameScreen& solitaire)> restartSolitaireSameSeed;

        // --- the avatar maker, the profile header and rewards
        std::function<ScreenPtr()> newAvatarMakerScreen;
        /// Makes a random avatar-maker avatar and sends it as the user's picture; none where the
        /// app has no avatar maker (the picture cannot be deleted then).
        std::function<void(bool showFeedback)> createRandomAvatar;
        /// The header of the screen refreshes the user's state, picture and coins.
        std::function<void(Screen& screen)> refreshProfileHeader;
        /// The next rewarded video's reward goes to the photo gate instead of coins.
        std::function<void()> giveNextRewardToPhoto;
    };

    static Hooks& hooks();
    /// Installs the hooks; empty members take their defaults.
    static void set(Hooks hooks);
    /// Back to the defaults (tests, and a fresh start).
    static void reset();
    static Hooks defaults();

    /// Gives the screen framework's and the card clips' seams the table
    /// framework's answers: the photo chooser and editor of GameMenu, and
    /// the extra-animations switch.
    static void install();
};

}  // namespace zt
