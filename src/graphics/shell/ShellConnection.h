#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"
#include "platform/loop/Timer.h"

namespace zt {

class DIVUSharedController;

/// The server connection as the user lives it: a banner while a silent line
/// is checked; on a drop every screen closes, the drop banner shows over the
/// waiting splash, and when the server stays away the app goes offline with
/// a lobby of offline games and a countdown to the next attempt; attempts
/// wait longer and longer and after 40 that failed the user is asked whether
/// to go on (never while a game table is on screen).
/// A connection that comes back rebuilds the lobby.
class ShellConnection {
  public:
    /// What the life cycle asks of the root screen.
    class Shell {
      public:
        virtual ~Shell() = default;
        /// Reconnects to the current environment's server (closing an open connection first).
        virtual void reconnect() = 0;
        virtual void restoreAspectRatio() = 0;
        virtual void showCheckingBanner(const std::string& text) = 0;
        virtual void removeCheckingBanner() = 0;
        /// Whether the connection banner (the checking or the drop banner) is on screen.
        virtual bool connectionBannerShown() const = 0;
        /// Takes every display object off the stage but the root and a splash that is up.
        virtual void clearStage() = 0;
        virtual void showDropBanner(const std::string& text) = 0;
        /// Closes every screen down to the root.
        virtual void removeAllScreens() = 0;
        virtual void showIdleSplash() = 0;
        virtual bool splashOnStage() const = 0;
        virtual bool splashUp() const = 0;
        virtual void takeSplashAway() = 0;
        virtual void freezeSplash() = 0;
        /// A new lobby on the root (offline mode draws its status bar).
        virtual void pushOfflineLobby() = 0;
        /// The lobby build after a connection.
        virtual void buildLobby() = 0;
        virtual void reloadGameList() = 0;
        /// The offline status bar's text, when it is shown.
        virtual void setStatusText(const std::string& text) = 0;
        virtual void removeStatusBar() = 0;
        /// A one-button overlay; returns how to take it away.
        virtual std::function<void()> showOverlay(const std::string& text, const std::string& buttonLabel,
                                                  std::function<void()> onButton) = 0;
        virtual bool gameTableActive() const = 0;
        virtual bool solitaireTableActive() const = 0;
        virtual void reinitSolitaire() = 0;
        virtual void restartSolitaireMatch() = 0;
        virtual void removeSpinner() = 0;
        virtual void stopLoopSound() = 0;
        virtual void closeWebViewer() = 0;
        virtual void destroyAd() = 0;
        /// The account was signed in elsewhere: social log-out and the sign-in screen's flags.
        virtual void signedOutByServer() = 0;
        virtual bool remoteConfigReady() const = 0;
        /// An analytics event with a name only (once the service locator exists).
        virtual void track(const std::string& name) = 0;
        virtual void openStorePage() = 0;
        virtual void exitApp() = 0;
    };

    static constexpr int MAX_TRIES = 40;
    static constexpr int MAX_WAIT_S = 30;
    static constexpr int DROP_WAIT_MS = 3000;
    static constexpr int TICK_MS = 1000;
    static constexpr int EXIT_DELAY_MS = 1000;

    explicit ShellConnection(Shell& shell);
    ~ShellConnection();

    /// Listens to the controller's events.
    void attach(DIVUSharedController& controller);

    // The controller's events.
    void onCheckingConnectionEvent();
    void onConnectionChecked();
    void onConnectionError();
    void onNeedUpdateEvent();
    void onCompleted();

    void checkConnectionAndShowOfflineIfNeeded();
    void showOfflineMode();
    void configureReconnectTimer();
    void onReconnectStatus();
    /// One attempt; also the tap on the offline status bar.
    void onCheckIfOnline();
    /// The countdown to the next attempt, or the question after the last one.
    void scheduleNextAttempt();
    void showWannaTryReconnect();
    void tryToReconect();
    void tryToUpdateApp();

    /// The seconds before attempt n: (n - 1)², at least 1 and at most 30.
    static int waitBeforeAttempt(int n);
    /// The edition is the stand-alone solitaire app.
    static bool solitaireEdition();

    // State read by the rest of the shell.
    static bool offlineMode;
    int reconnectionCounter = 0;
    int tryCount = 1;
    bool constructedOnce = false;
    bool onServerCallCompleted = false;
    int successConnectionCount = 0;
    bool waitingFirebaseToCreateGameChoice = false;
    /// Whether the rejected version's overlay is up: it shows at most once a run.
    bool errorOverlayNoInternet = false;
    /// The reconnection countdown, or none.
    std::unique_ptr<pf::Timer> checkIfOnlineTimer;
    bool reconnectOverlayShown() const { return static_cast<bool>(reconectionOverlay); }

  private:
    DIVUSharedController* controller() const;
    /// The stored orientation again, unless a game table is open.
    void restoreOrientationOffTable();

    Shell& shell_;
    pf::Owner owner_;
    /// The offline checks of the drops since the last connection.
    std::vector<pf::TaskHandle> pendingChecks_;
    /// Closes the overlay that asks whether to go on reconnecting, when it is up.
    std::function<void()> reconectionOverlay;
};

}  // namespace zt
