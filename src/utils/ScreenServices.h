#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zt {

/// The members of the screen framework, the shell and the later screens
/// that the platform services call (active screen, stage facts, spinner,
/// overlays and dialogs, lobby and reward destinations). Their owners
/// install the hooks; until then a harmless default answers.
class ScreenServices {
  public:
    /// A one-button message (Screen.showOverlay).
    struct Overlay {
        std::string text;
        std::string buttonLabel;  // empty: the message "close"
        bool forceOnStage = false;
        std::function<void()> onButton;  // also the close control; none: both close the overlay
        bool closeOnlyCloses = false;    // the close control only closes, whatever onButton does
    };
    /// A shared dialog clip at a frame ("push_landscape", "confirm_portrait", ...).
    struct Dialog {
        std::string frame;
        std::string title, text, yesLabel, noLabel;
        std::function<void()> onYes, onNo, onClose;
        /// When above 0, the text moves down by half of what its height leaves of a box this tall.
        double textBox = 0;
        /// The buttons give the press feedback of the screens' buttons.
        bool buttonFeedback = false;
    };
    struct Rect {
        double x = 0, y = 0, width = 0, height = 0;
    };

    struct Hooks {
        // The active screen and the current table.
        std::function<std::string()> activeScreen;  // class name of the screen on top ("" none)
        std::function<bool()> activeScreenIsGameTable;
        std::function<bool(bool adMob)> ajustBottomBar;  // false when the active screen has no bottom bar
        std::function<void(double height)> setSessionPageHeight;  // MobileRoomScreen
        std::function<bool()> matchmakingShown;                   // the active table's waiting overlay
        std::function<bool()> currentTableDeleted;
        std::function<void()> showBannerAd;  // GameScreen.showBannerAd of the current table
        std::function<bool()> currentTableIsSolitaire;
        std::function<bool()> solitaireLobbyShown;  // SolitaireGameScreen.buyConfig present
        std::function<int()> rewardVideoValue;      // the active screen's coins of one video
        std::function<void()> updateCoins;
        std::function<bool()> configScreenVisible;  // MenuTop.isConfigScreenVisible
        // Stage and layout.
        std::function<bool()> isLandscape;
        std::function<double()> stageWidth;   // Entry.stageWidth (current orientation)
        std::function<double()> stageHeight;  // Entry.stageHeight
        std::function<double()> absolutH;
        std::function<double()> longerStageSide;  // Entry.getStageHeight()
        std::function<double()> portraitBlackbarH;
        std::function<int(double h)> maxH;      // Screen.getMaxH(h)
        std::function<Rect()> stageBackground;  // Screen._stageBg (empty when not on the stage)
        std::function<double()> designScaleY;   // the vertical scale Screen.scaleObj gives a design clip
        // Shell.
        std::function<bool()> offlineMode;
        std::function<bool()> splashOnScreen;
        std::function<bool()> badDevice;
        std::function<bool()> loadingBannerShown;
        std::function<bool()> onServerCallCompleted;
        std::function<void()> removeSplashScreen;
        std::function<void()> lockOrientationChange;
        std::function<void()> unlockOrientationChange;
        // Spinner, overlays and dialogs; the returned function removes what was shown.
        std::function<void(double seconds)> showSimpleLoading;
        std::function<void()> removeSimpleLoading;
        std::function<std::function<void()>(const Overlay&)> showOverlay;
        std::function<void()> closeChoiceOverlay;
        std::function<std::function<void()>(const Dialog&)> showDialog;
        std::function<void(bool shown)> setPermissionDialog;  // Entry.permissionDialog set or cleared
        std::function<void(const std::string& text, const std::string& eventData,
                           std::function<void(const std::string& answer)> onOk,
                           std::function<void()> onError)>
            sendTicket;
        std::function<std::vector<uint8_t>()> captureStage;  // PNG of the whole stage
        // Lobby, messaging and account.
        std::function<std::string()> selectedRoomType;
        std::function<std::string()> currentDificultyName;
        std::function<bool()> loginScreenLoggedIn;
        std::function<void()> openLoginScreen;
        std::function<void(const std::string& nick, const std::string& game, const std::string& room,
                           int table)>
            showInviteGameNotification;
        std::function<bool(const std::string& game)> checkInviteOtherApp;
        std::function<void(const std::string& game, const std::string& room, int table)> gotoGameAndTable;
        std::function<bool()> gameChoiceExists;
        std::function<void()> updateGameOrder;
        std::function<bool(const std::string& url)> handleInternalUrl;  // NewsLoader.handleInternalUrl
        std::function<void(const std::string& url)> openWebViewer;      // BottomBar.openWebViewer
        // The address as given in the lobby's viewer (BottomBar.webViewer), closing one open.
        std::function<void(const std::string& url)> openWebViewerAsGiven;
        std::function<std::string()> facebookID;                        // LoginScreen.facebookID
        std::function<bool()> isSingle;
        std::function<void()> stopedSong;  // Screen.stopedSong: the lobby music is no longer playing
        // Adverts (installed by the advert service): destroyAd() and showAd().
        std::function<void()> destroyAd;
        std::function<void()> showAd;
        // Reward destinations.
        std::function<void()> chooseCamera;
        std::function<void()> chooseBrowser;
        std::function<std::string()> videoToUnlockType;
        std::function<void()> clearWatchedPhotoVideo;
        std::function<bool()> playWithBotsLoad;  // false when the active screen cannot start the saved game
        std::function<void()> subscribeRewarded;
        std::function<bool(const std::string& level)> enterRankeadaProLevel;  // false unless on that screen
        std::function<void()> coinsForceUpdate;
        std::function<bool()> dailyMissionOpen;
        std::function<void()> resetMissionScreen;
    };

    static Hooks& hooks();
    static void set(Hooks h) { hooks() = std::move(h); }

    /// The hook's answer, or the default when the hook is not installed.
    template <class F, class D, class... A>
    static auto ask(const F& f, D def, A&&... args) {
        using R = decltype(f(std::forward<A>(args)...));
        return f ? f(std::forward<A>(args)...) : static_cast<R>(def);
    }
    /// Calls the hook when it is installed.
    template <class F, class... A>
    static void run(const F& f, A&&... args) {
        if (f) f(std::forward<A>(args)...);
    }
};

}  // namespace zt
