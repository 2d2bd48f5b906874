#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "graphics/shell/ShellConnection.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"

namespace pf {
class KeyboardEvent;
}

namespace zt {

class DIVUSharedController;
class DIVUUser;

/// The application root: the root of the screen stack with the start-up
/// road (splash, bundles, services, connection), the life of the server
/// connection as the user sees it (banners, offline mode, reconnection), the
/// lobby build with the automatic sign-in, and the app's answers to what the
/// device does (size, activation, keys, launch links); and the facts every
/// part of the app asks about the environment, the edition, the version and
/// the device.
class Entry : public Screen, public ShellConnection::Shell {
  public:
    /// The application descriptor.
    struct Descriptor {
        std::string id = "br.com.zentaro.mobile";
        std::string versionNumber = "1.0.0";
        std::string versionLabel = "1.0.0";
        std::string fileName = "ztgames";
        /// The initial window's render mode.
        std::string renderMode = "cpu";
    };

    static constexpr bool ENABLE_ROTATION = false;
    static constexpr int BACKGROUND_FPS = 1;
    static constexpr int64_t BUNDLES_TO_EXTENSIONS_MS = 1500;
    static constexpr int64_t EXTENSIONS_TO_ANALYTICS_MS = 500;
    static constexpr int64_t ANALYTICS_TO_SERVICES_MS = 500;
    static constexpr int64_t SERVICES_TO_MOVIES_MS = 1234;
    static constexpr int64_t AFTER_SPLASH_MS = 2000;
    static constexpr int64_t SPLASH_PROGRESS_MS = 5000;

    Entry();
    ~Entry() override;
    std::string typeName() const override { return "Entry"; }
    ScreenKind screenKind() const override { return ScreenKind::Root; }

    // ================================================================ the road
    static Entry* getInstance();
    /// The root is on the stage: stage set-up, device listeners, stage size and the splash.
    void add();
    /// After the splash animation: the connection controller and the bundles.
    void initAfterSplash();
    /// Both bundles loaded: the timed chain of services and the connection.
    void initApp();
    void initExtensionsAndConnection();
    /// Opens the connection to the current environment's server (closing an open one first).
    static DIVUSharedController* getConnection();
    void handleUncaughtError(std::exception_ptr error);
    void checkStageSize();

    static bool appInitialized;

    // ================================================================ the lobby build
    void buildGameChoiceScreen();
    static void loadGameList();
    static std::optional<std::string> getLastLogin();
    void appVersionOk(bool ok);
    void showAppBadVersionDialog();
    void updateNow();
    void forceGoogleLogin();
    static bool useForceGoogleGamesLogin();
    void onGoogleResponse(const std::shared_ptr<DIVUUser>& user);
    /// The end of a sign-in started here; `done` is the sign-in screen's completion event, when one came.
    void onLoginOk(pf::Event* done = nullptr);
    /// The game choice this root built last (made by the lobby through ScreenHooks).
    ScreenPtr gameChoiceScreen;

    // ================================================================ the connection as the user sees it
    ShellConnection& connection() { return *connection_; }
    /// True while the app runs offline after a lost connection.
    static bool& offlineMode;
    /// Runs a reconnection attempt at once (the tap on the offline status bar).
    static void forceReconnect();
    pf::DisplayObjectPtr checkingConnectionAlert;
    static bool solitaireAutoLogin;

    // ================================================================ the splash
    void drawNewSplash(bool idle = false);
    void drawNewSplashIdle();
    void onAnimationComplete();
    void removeSplashScreen();
    void stopSplashScreen();
    /// The splash goes, when there is one and a root exists.
    static void removeSplash();
    /// Sent by the root when its splash has gone: what was drawn behind it in turns is wanted whole now.
    static constexpr const char* SPLASH_GONE = "splashGone";
    /// The splash is going in this very call: what is drawn behind it is drawn whole.
    bool splashLeaving() const { return splashLeaving_; }
    static bool splashOnScreen;
    pf::MovieClipPtr splashScreen;
    bool idleSplash = false;
    bool specialSplash = false;
    std::optional<std::string> specialSplashPrefix;
    bool finishedAnimSplash = false;
    bool finishedLoading = false;
    double startTime = -1;
    std::string appVersion;

    // ================================================================ size, activation, keys, links
    void changeOri(bool forceChange = false);
    void initScreenSize();
    void doRescale();
    void orientationChangedHandler();
    void handleActivate();
    void handleDeactivate();
    void onKeyPress(pf::KeyboardEvent& e);
    /// The root has nowhere to go back to.
    void goBack() override {}
    void onInvoke(const std::string& reason, const std::vector<std::string>& arguments);
    static void processIncomingRequest(Screen& loginScreen, const std::string& url = {});
    /// Screens fix the stage to its orientation around dialogs, tables and full-screen adverts, and
    /// let it follow the device again afterwards. Only with rotation enabled does the stage obey;
    /// what was asked last is kept either way.
    static void lockOrientationChange();
    static void unlockOrientationChange();
    /// The last request: the stage kept to its orientation (true) or free to follow the device.
    bool orientationLockAsked() const { return orientationLockAsked_; }
    int blackbarPortraitH = 0;
    bool deactivated() const { return deactivated_; }
    pf::DisplayObjectPtr permissionDialog;

    // ================================================================ overrides of the environment
    static std::optional<std::string> FORCE_ENV;
    static std::optional<std::string> FORCE_SERVER_IP;
    static std::optional<std::string> FORCE_EVENT;
    static bool FORCE_NEW_SITE;
    /// A server address given on the command line ("host", port), in any environment.
    static std::optional<std::pair<std::string, int>> commandLineServer;

    // ================================================================ facts kept once computed
    static std::optional<std::string> appGameTypeCache;
    static std::string osVersion;
    static int apiLevel;
    static std::optional<bool> googlePlayPC;
    static bool badDevice;
    static std::optional<bool> cacheAsBitmapCache;
    /// The link that launched or re-opened the app last.
    static std::string invokeUrl;
    /// The query of the last social-network request link.
    static std::string URL;

    // ================================================================ the environment
    static std::string getEnviroment();
    static bool isONLINE();
    static bool isCheatAllowed();
    static bool checkUserMessageActivateCheat(const std::string& msg);

    // ================================================================ the edition and the version
    static void setDescriptor(Descriptor d);
    static const Descriptor& descriptor();
    static std::string getAppId();
    static std::string getAppGameType();
    static std::string getAppVersion();
    /// major × 1000000 + minor × 1000 + patch; none for a number without three parts.
    static std::optional<int> getAppVersionCode();
    static std::string getAppAndVersion();
    static std::string getAppName();

    // ================================================================ the device
    static int getFps();
    static bool isGooglePlayPC();
    static bool hasOfflineMode(const std::string& game);
    static bool isOriantationChangeEnabled(const std::string& game);
    static bool isPortraitGameEnabled(const std::string& game = {});
    static bool cacheAsBitmapSupported();
    static void setStageQualityLow() {}
    static void restoreStageQuality() {}
    /// The shorter and the longer side of the stage.
    static int getStageWidth();
    static int getStageHeight();
    static std::string getOS() { return "Android"; }
    static bool isWebApp() { return false; }
    /// The room type of the active screen when it is a game table.
    static std::optional<std::string> getCurrentRoom();
    static bool isInvokedFacebook();
    /// Sends every timeline clip inside the clip to its first frame and stops it, seven levels deep.
    static void stopAllClips(pf::DisplayObjectContainer* clip, bool recursive = true, int depth = 0);
    /// Reads the device facts once.
    static void initializeOSProperties();
    static bool isWeakDevice(const std::string& deviceCode);

    /// Fills the core's and the screen layer's seams with this root's facts and operations.
    static void installSeams();
    /// Forgets every kept fact, override and run state (tests, and a fresh start).
    static void resetFacts();

    // ================================================================ ShellConnection::Shell
    void reconnect() override;
    void restoreAspectRatio() override;
    void showCheckingBanner(const std::string& text) override;
    void removeCheckingBanner() override;
    bool connectionBannerShown() const override { return checkingConnectionAlert != nullptr; }
    void clearStage() override;
    void showDropBanner(const std::string& text) override;
    void removeAllScreens() override;
    void showIdleSplash() override;
    bool splashOnStage() const override;
    bool splashUp() const override { return splashOnScreen; }
    void takeSplashAway() override { removeSplashScreen(); }
    void freezeSplash() override { stopSplashScreen(); }
    void pushOfflineLobby() override;
    void buildLobby() override { buildGameChoiceScreen(); }
    void reloadGameList() override { loadGameList(); }
    void setStatusText(const std::string& text) override;
    void removeStatusBar() override;
    std::function<void()> showOverlay(const std::string& text, const std::string& buttonLabel,
                                      std::function<void()> onButton) override;
    bool gameTableActive() const override;
    bool solitaireTableActive() const override;
    void reinitSolitaire() override;
    void restartSolitaireMatch() override;
    void removeSpinner() override;
    void stopLoopSound() override;
    void closeWebViewer() override;
    void destroyAd() override;
    void signedOutByServer() override;
    bool remoteConfigReady() const override;
    void track(const std::string& name) override;
    void openStorePage() override;
    void exitApp() override;

    /// Ends the app (the host's loop); set by the executable.
    static std::function<void()> quit;
    /// Ends the app in an order of its own while the loop still runs: the screens
    /// close, then the services and the connection go, then the store is saved.
    /// The caller ends the loop afterwards; what is left for the static
    /// destructors holds nothing that needs the loop, the stage or another static.
    static void shutDown();

  protected:
    void onStageChanged(pf::Stage* stage) override;

  private:
    void onSplashFrame();
    void setSplashProgress();
    void fitBanner(pf::DisplayObject& banner, double y);
    /// onLoginOk once the sign-in screen reports a completed sign-in.
    void listenForSignIn(Screen& login);
    static void askOrientationLock(bool locked);

    std::unique_ptr<ShellConnection> connection_;
    std::unique_ptr<pf::Timer> stageCheck_;
    bool added_ = false;
    bool watchingStage_ = false;
    bool deactivated_ = false;
    pf::MovieClipPtr splashFrameSource_;
    pf::ListenerId splashFrameListener_ = 0;
    std::vector<pf::TaskHandle> idleCalls_;
    bool splashLeaving_ = false;
    pf::Owner splashOwner_;
    pf::Owner lifeOwner_;
    pf::ListenerId signInListener_ = 0;
    bool orientationLockAsked_ = false;
};

}  // namespace zt
