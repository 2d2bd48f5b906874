#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pf {
class Event;
}

namespace zt {

class DIVUUser;
class Screen;

/// What the shell needs of the features built on it: the sign-in screen
/// (account) and the game choice (lobby). Each feature installs its part
/// when the app is put together; until then every hook answers harmlessly
/// (nothing starts, nothing is drawn). The sign-in screen itself and the new
/// game choice come from ScreenHooks (loginScreen, newGameChoiceScreen).
class ShellHooks {
  public:
    /// What the sign-in screen dispatches once a sign-in has completed.
    static constexpr const char* SIGN_IN_COMPLETE = "complete";

    struct Hooks {
        // --- sign-in
        /// Signs in with a stored account on the sign-in screen; false when no sign-in started.
        std::function<bool(Screen& login, const std::string& nick, const std::string& password)> autoLogin;
        /// Hands the answer of the device's sign-in service to the sign-in screen.
        std::function<void(Screen& login, const std::shared_ptr<DIVUUser>& user)> onGoogleResponse;
        /// Tells the sign-in screen that the device's sign-in service refused.
        std::function<void(Screen& login, const std::string& error)> profileCreationError;

        // --- the game choice
        /// Applies the edition's game lists to the games the game choice shows.
        std::function<void()> updateGameList;
        /// Opens the sign-in from the game choice (the sign-in screen or the first sign-in choice).
        std::function<void()> openSignIn;
        /// Redraws the game choice's news strip without reloading the games; false when the screen
        /// is not the game choice.
        std::function<bool(Screen& screen)> drawNewsWithoutReloading;
        /// After a rotation, an open player search lays itself out again for the new orientation.
        std::function<void()> relayOutPlayerSearch;
        /// A sign-in ended: when the screen is a room choice, it runs its own sign-in completion steps.
        std::function<void(Screen& screen, pf::Event* done)> roomChoiceLoginComplete;

        // --- the news feed
        /// Start-up: the news feed is created and starts its load.
        std::function<void()> startNews;
        /// The app ends: the feed's requests and its pictures go while the loop still runs.
        std::function<void()> stopNews;
        /// A rotation: the news overlay, made for the other orientation, goes.
        std::function<void()> removeNewsOverlay;
        /// The back key: closes the news dialog; false when none was open.
        std::function<bool()> closeNewsDialog;
        /// The staff key: the change log of the running version, even when seen.
        std::function<void()> showNewsChangelog;

        // --- the rewards
        /// The back key or a rotation: closes the daily bonus popup; false when none was open.
        std::function<bool()> closeDailyBonus;
        /// The back key: closes the daily missions overlay; false when none was on view.
        std::function<bool()> closeDailyMissions;
        /// The weekly streak's switch, read (and kept for the tables) once the remote values are in.
        std::function<bool()> streakEnabled;
        /// The back key: closes the problem-report screen, its lists first; false when none was open.
        std::function<bool()> closeBugReportScreen;
        /// Puts an open daily bonus popup back on top of the stage.
        std::function<void()> raiseDailyBonus;
        /// Start-up: the floating rewarded-video button is built, hidden, for every screen.
        std::function<void()> startVideoButton;
        /// A resized stage: an open daily missions overlay moves to its place.
        std::function<void()> placeDailyMissions;

        // --- pages
        /// A rotation: the bottom bar's open web viewer lays itself out again; answers its text form
        /// ("null" when none is open).
        std::function<std::string()> reinitWebViewer;

        // --- the connection's services
        /// The game choice was built after a connection: the services of that connection start
        /// (closing those of the previous one).
        std::function<void()> connectionServicesStart;
    };

    static Hooks& hooks();
    /// Installs the hooks; empty members keep what is installed.
    static void set(Hooks hooks);
    /// Back to the defaults (tests, and a fresh start).
    static void reset();
    static Hooks defaults();
};

}  // namespace zt
