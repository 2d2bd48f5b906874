#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/tween/Animation.h"
#include "platform/value/Value.h"

namespace zt {

class AsyncImageEncoder;
class BugReportPanel;
class Screen;

/// What the screen framework needs of the parts of the app built on it (the
/// shell, the lobby, the tables, the services, the menus and the rewards).
/// Each owner installs its hooks when it exists; until then every hook
/// answers harmlessly (nothing shown, defaults, false). A hook is never
/// empty: set() fills the ones left out with their defaults.
class ScreenHooks {
  public:
    using ScreenPtr = std::shared_ptr<Screen>;

    struct Hooks {
        // --- adverts, analytics, sign-in and attribution services
        std::function<void()> showAd;
        std::function<void(bool force)> destroyAd;
        /// Whether an interstitial was shown.
        std::function<bool(bool inGame)> showAdInterestitial;
        std::function<void(std::function<void()>)> interestialOnCloseCallBack;
        std::function<bool()> isCloseCallbackPending;
        std::function<void()> onCloseInterestial;
        std::function<void()> recreateInterstitial;
        std::function<bool()> isRewardedVideoReady;
        std::function<void()> loadRewardedVideo;
        std::function<void(const std::string& buttonLocation)> showRewardedVideo;
        /// A video to resume the saved training match; false when none went on screen.
        std::function<bool(const std::string& buttonLocation)> showLoadGameVideo;
        /// The design height of the banner over the foot of a screen outside tables; 0 when none.
        std::function<double()> bannerCover;
        /// Whether a load-game video unlocked this training start; clears the mark.
        std::function<bool()> takeLoadGameVideo;
        std::function<void(const std::string& name)> trackScreenView;
        std::function<void()> signInLogout;
        std::function<void()> unsetAttributionUserId;

        // --- sounds, vibration, web view and store page
        std::function<bool()> soundEnabled;
        std::function<void()> playErrorSound;
        std::function<void()> playClickSound;
        /// Plays the named music as an endless loop that fades in.
        std::function<void(const std::string& sound, double volumeShare, double fadeIn, double fadeOut,
                           double startTime)>
            playFadeLoop;
        /// Stops the music loop (at once when forced); must report Screen::stopedSong.
        std::function<void(bool force)> stopLoop;
        std::function<void()> closeSound;
        std::function<bool()> deviceCanVibrate;
        std::function<void(unsigned ms)> vibrate;
        std::function<bool()> webViewOpen;
        std::function<void(bool)> setWebViewVisible;
        std::function<void()> goToStore;
        /// Lowers a chat panel lifted for the soft keyboard (the app going to the background).
        std::function<void()> resetChat;
        std::function<void(const std::string& link)> openLink;
        /// The display cut-out's top and bottom safe insets when a cut-out
        /// affects the app's view; none when not. May throw.
        std::function<std::optional<std::pair<int, int>>()> cutoutInsets;
        /// The native JPEG encoder, or null when the device has none.
        std::function<std::shared_ptr<AsyncImageEncoder>()> imageEncoder;

        // --- the application shell
        std::function<bool()> offlineMode;
        std::function<bool()> inReconnection;
        std::function<bool()> splashOnScreen;
        std::function<pf::DisplayObject*()> splashClip;
        std::function<bool(const std::string& game)> hasOfflineMode;
        std::function<bool(const std::string& game)> isPortraitGameEnabled;
        std::function<bool()> isGooglePlayPC;
        std::function<double()> fps;
        std::function<std::string()> appAndVersion;
        /// Ends the app.
        std::function<void()> quitApp;
        /// The sign-in screen singleton; with create false none when it does not exist.
        std::function<ScreenPtr(bool create)> loginScreen;
        /// The sign-in screen singleton, made when missing, as it is pushed for the user to sign in.
        std::function<ScreenPtr()> openLoginScreen;
        std::function<void()> clearLoginScreen;
        /// The sign-in screen forgets its social id and its signed-in flag.
        std::function<void()> loginSignedOut;
        /// The next balance fetch skips its cache.
        std::function<void()> forceCoinsUpdate;
        std::function<void(double)> setUserCoinsCache;

        // --- lobby
        std::function<ScreenPtr()> newGameChoiceScreen;
        std::function<ScreenPtr(const std::string& gameType)> newRoomChoiceScreen;
        std::function<ScreenPtr(const std::string& gameType)> createRoomChoiceOrPlayNow;
        std::function<void(Screen& roomChoice, const std::string& roomType)> setSelectedRoom;
        std::function<void(Screen& roomChoice)> playBingo;
        /// The room choice plays one of its rooms: "RANKEADAPRO", "ABONADOS" or "RALE".
        std::function<void(Screen& roomChoice, const std::string& roomType)> playRoom;
        /// The room choice starts a training game of the selected game (offering a saved one).
        std::function<void(Screen& roomChoice)> playTreino;
        std::function<Screen*(Screen& playNow)> roomChoiceOfPlayNow;
        std::function<void(const std::string& remoteClassName, const std::string& userAlias, int table,
                           int seat, const std::string& gameSeed, const std::string& playerId)>
            callServerReenterTable;
        /// Opens the table list of a game's room over `over` (the active screen when null), for the resume
        /// of an interrupted game; false when none opened.
        std::function<bool(Screen* over, const std::string& game, const std::string& roomType)> openRoomList;
        /// Opens the table list of a game's room and enters one of its tables, on any free seat.
        std::function<void(const std::string& game, const std::string& roomType, int table)> enterRoomTable;

        // --- game tables and their menus
        std::function<void(Screen& table, bool)> setCanShowAd;
        std::function<bool(Screen& table)> isTableClosed;
        /// A resized stage: a game table fits its table clip and layers again.
        std::function<void(Screen& table)> scaleGameScreen;
        /// The room type of a game table (empty for a screen that is none).
        std::function<std::string(Screen& table)> tableRoomType;
        /// A sign-in from the avatar editor opened over a table: the visitor's saved games of the table's
        /// game go and the user takes the table's own seat.
        std::function<void(Screen& table, const std::string& nick, const std::string& avatar)>
            signedInOverTable;
        /// The device turned at a table: unless its bot-level question is up, the table offers to turn.
        std::function<void(Screen& table)> deviceTurnedAtTable;
        /// The in-game menu's choice panel: closed and cleared; false when there was none.
        std::function<bool()> closeGameMenuChoice;
        /// Takes the in-game menu's choice panel off the display list when it is on it.
        std::function<void()> removeGameMenuChoice;
        /// The photo preview of the in-game menu: taken off and cleared; false when not on the stage.
        std::function<bool()> closeGameMenuPhotoPreview;
        /// The photo editor cancelled (a turn of the device): the spinner goes and the banner comes back.
        std::function<bool()> cancelGameMenuPhoto;
        std::function<bool()> tableVoteRunning;

        // --- match end, training prizes and stake tables (their subsystem fills these)
        /// The end-of-match screen of the table's match, or none: the table then ends the match
        /// without one and gets ready for the next.
        std::function<ScreenPtr(Screen& table, const pf::MapPtr& gameInfo)> newFinalScreen;
        /// The training prize of the chosen bot level (0 while the training set-up is not built).
        std::function<int()> trainingPrize;
        /// The stake-raise vote dialog: a display object that is a BetProposeView, or none.
        std::function<pf::DisplayObjectPtr(Screen& table, const std::string& playerId,
                                           const pf::MapPtr& playersIdsAlias, const std::string& myPlayerId,
                                           const pf::MapPtr& proCashBets, int betValue)>
            newBetProposeScreen;
        /// The stake-level screen's play-now (the next match at the same level).
        std::function<void(Screen& stakeLevels)> rankeadaProPlayNow;
        /// Shows a rewarded video; `onPaid` runs when the video grants its reward (never otherwise).
        std::function<void(const std::string& placement, std::function<void()> onPaid)> showRewardedVideoThen;
        /// The room choice screen's ranked entry (stake levels, or the sign-in first).
        std::function<void(Screen& roomChoice)> startRankedPlay;
        /// Shows the weekly-streak screen for the update over the screen; false when it may not show.
        std::function<bool(Screen& over, const pf::Value& userStreak)> showStreakScreen;
        /// Fetches the daily missions again and announces those that advanced.
        std::function<void()> notifyDailyMissionProgress;
        /// Brings an open achievement dialog of the notification popups to the front.
        std::function<void()> raiseAchievementDialog;
        /// A table starts: the daily missions are fetched as the baseline of its progress.
        std::function<void()> getMyMissions;
        /// Reports a step of a daily mission type to the server; `func`, when given, runs on its answer.
        std::function<void(const std::string& type, const pf::MapPtr& vars, std::function<void()> func)>
            incrementMission;

        // --- chat, player card, solitaire
        std::function<void(Screen& playerCard)> closePlayerCard;
        /// Opens the player card of the nick (a tap on a seated player's avatar).
        std::function<void(const std::string& nick)> openPlayerCard;
        /// Adds the year recap to the active screen (the news link to it).
        std::function<void()> openYearRecap;
        /// Opens the messaging screen: its conversation list, or the nick's conversation (the player card's
        /// "send message", a tapped message notification).
        std::function<void(const std::string& nick)> openMessaging;
        /// Opens the friend list over the active screen (the menus' friends entry).
        std::function<void()> openFriendList;
        std::function<void(Screen& solitaire)> restartSolitaireMatch;

        // --- menus, settings and help
        std::function<ScreenPtr()> newProfileDataScreen;
        std::function<void()> removeMenuTopConfigScreen;
        /// The problem-report screen's combo box or overlay closed; false when it is not open.
        std::function<bool()> closeBugReportScreenLayer;
        std::function<std::shared_ptr<BugReportPanel>(Screen&)> newBugReport;
        std::function<pf::DisplayObjectPtr()> newRatingOverlay;

        // --- store, avatar and rewards
        std::function<void()> createRandomNotLoggedAvatar;
        std::function<void()> setDailyMissionConfig;
        std::function<pf::DisplayObjectPtr(int value, int streak, const pf::Value& next, bool haveNewBonus)>
            newDailyBonusPopUp;
        std::function<pf::DisplayObjectPtr(const std::string& gameType, double bonus,
                                           const pf::Value& tableType)>
            newAncorageBonus;
        std::function<void()> moveNewsOverlayToTop;
        std::function<std::optional<std::string>()> seasonalEvent;
        std::function<pf::AnimationPtr(const std::string& title, const std::string& desc,
                                       const std::string& type, const std::string& url, int amount,
                                       bool withCoins)>
            achievementPopup;
        std::function<pf::DisplayObjectPtr(const std::string& gameType, const std::string& msg,
                                           const std::string& buttonLabel)>
            tournamentMessageDialog;
        std::function<void()> startBingoAudios;
        /// The coin widget's openers: the credits side menu and the store's items tab, over the
        /// active screen.
        std::function<void()> openCreditSideMenu;
        std::function<void()> openItemStore;
        /// A new avatar editor, not yet on the stack; none while the app has none.
        std::function<std::shared_ptr<Screen>()> newAvatarMakerScreen;
        /// A random avatar of free parts made and sent as the signed-in user's picture; nothing
        /// while the app has no avatar editor.
        std::function<void(bool showFeedback)> createRandomAvatar;

        // --- offline kernel
        std::function<void()> startWorker;
        std::function<bool(const pf::DisplayObject&)> isCardClip;
    };

    static Hooks& hooks();
    /// Installs the hooks; empty members take their defaults.
    static void set(Hooks hooks);
    /// Back to the defaults (tests, and a fresh start).
    static void reset();
    static Hooks defaults();
};

}  // namespace zt
