#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connection/DIVUShared.h"
#include "connection/MethodReturn.h"
#include "connection/SharedListener.h"
#include "graphics/screen/FlagraDialog.h"
#include "graphics/screen/ScreenKind.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/tween/Timeline.h"
#include "platform/value/ByteArray.h"
#include "platform/value/Map.h"
#include "platform/value/MethodTable.h"

namespace pf {
class KeyboardEvent;
class MouseEvent;
}  // namespace pf

namespace zt {

class BugReportPanel;
class DIVUUser;
class Dialog;
class LoadingScreen;
class RewardVideoButton;
class ScreenSideMenu;
class ScreenTopMenu;
class ToastPlayer;

class Screen;
using ScreenPtr = std::shared_ptr<Screen>;

/// The base of every screen: one stack of screens on the stage with its life
/// cycle (push, hide, close, switch, back, clear), the road of a screen's
/// calls to its server handler or to the local game system of an offline
/// table, the start of game tables, the fitting of design-space clips,
/// dialogs, toasts and the spinner, translation of placed texts and press
/// feedback, coins and reward hooks, support tickets and abuse reports, the
/// server's notices, the game loading banner, the soft-keyboard shift and
/// quitting.
///
/// Screens are made with std::make_shared and are held by the stack (and
/// the display list). A screen's constructor calls no overridable hook: the
/// stack calls init() when the screen is pushed. Everything a screen
/// schedules or listens to belongs to its owner() and ends when the screen
/// leaves the stack.
///
/// The server reaches a listening screen only through methodTable(); a
/// subclass that offers more extends baseMethodTable().
class Screen : public pf::MovieClip, public SharedListener {
  public:
    using ClickHandler = std::function<void(pf::Event&)>;

    Screen();
    ~Screen() override;
    std::string typeName() const override { return "Screen"; }
    std::string toString() const override { return "[object " + typeName() + "]"; }

    // ------------------------------------------------------------ kinds
    virtual ScreenKind screenKind() const { return ScreenKind::Other; }
    /// Game tables (the solitaire table included) answer true.
    virtual bool isGameTable() const { return false; }
    bool is(ScreenKind kind) const { return screenKind() == kind; }

    // ------------------------------------------------------------ the stage and the root
    static pf::Stage* getStage();
    /// Set once by the shell when its root is placed on the stage; also
    /// gives the developer log panel its view.
    static void setStage(const pf::StagePtr& stage);
    /// The root of the stack (the shell's Entry).
    static Screen* rootScreen();
    static void setRootScreen(const ScreenPtr& root);
    /// The root's active screen, or null without a root.
    static Screen* activeScreen();
    /// Forgets every shared state of the screen layer (tests, and a fresh start).
    static void resetSharedState();
    /// The handler of content added to a pushed screen; the shell gives it to
    /// the stage too once its splash has gone, so everything added anywhere is translated.
    static void translateAddedContent(pf::Event& e);

    // ------------------------------------------------------------ stack and life cycle
    /// Puts the screen on the stack and the stage; `initChild` false leaves its start (init) to the
    /// caller, as the board tables do for an end screen in a tournament.
    void addScreen(const ScreenPtr& child, bool keepParent = false, int index = -1,
                   bool forceKeepOnGameScreen = false, bool initChild = true);
    virtual void close(bool showParent = true);
    void removeScreen(Screen* child);
    Screen* getActiveScreen();
    void switchTo(const ScreenPtr& screen);
    virtual void goBack();
    void forceGoBack();
    /// The back key's side-menu step: closes what the side menus of the top bar have open, one thing
    /// per press (the rules, then the search of the home menu, then the profile, coins and home
    /// menus); false when none was open.
    bool closeSideMenuOnBack();
    virtual void onBackClicked(pf::Event* e = nullptr);
    void goBackToScreen(ScreenKind targetScreen, bool forceQuitGame = true);
    bool checkIfScreenExists(ScreenKind targetScreen);
    void removeAll(bool cheat = false);
    void setCenteredOnParent();
    void checkMusic();
    virtual void trackScreenView();
    virtual pf::DisplayObject* getBottomBar() { return nullptr; }
    virtual void languageChanged();
    virtual std::string getAnalitycsScreenName() const;
    virtual void init();
    virtual void reinit() {}
    virtual void deInit() {}

    Screen* parentScreen() const { return parent_.lock().get(); }
    const std::vector<ScreenPtr>& childScreens() const { return children_; }
    ScreenPtr self();

    bool deleted = false;
    pf::MovieClipPtr background;
    bool lastOri = false;
    std::shared_ptr<ScreenSideMenu> sideMenuHome;
    std::shared_ptr<ScreenSideMenu> sideMenuProfile;
    std::shared_ptr<ScreenSideMenu> sideMenuCredits;

    // ------------------------------------------------------------ server calls
    virtual std::string getRemoteClassName() const { return ""; }
    /// To the local system 10 ms later when one is set, else to the server
    /// as getRemoteClassName() + "." + method.
    virtual void propagateMethod(const std::string& method, pf::ListPtr param = nullptr,
                                 ResultCallback callback = {}, ResultCallback errorCallBack = {});
    bool hasClassAvailableForInvocation(const std::string& className) const override;
    const pf::MethodTable& methodTable() const override { return baseMethodTable(); }
    /// The calls the server may make on any listening screen.
    static const pf::MethodTable& baseMethodTable();
    void logout(bool force = false);
    virtual void onLogout();
    virtual void scale();

    std::unique_ptr<DIVUShared> shared;
    std::string curClassName;
    std::shared_ptr<pf::Invocable> localSystem;
    pf::MapPtr map;

    // ------------------------------------------------------------ starting games
    void playWithBots(bool loadGame = false, bool restarting = false, bool withoutLoading = false);
    void showGameUserInterface(const std::string& gameType, const std::string& playerId,
                               const pf::Value& extraArg, bool loadOffline = false,
                               bool withoutLoading = false, int serverIntanceId = 0);
    virtual void restartGame();

    std::string gameType;
    bool loadSavedGame = false;
    bool withoutLoading = false;
    std::string playerId;
    pf::Value extraArg;
    ScreenPtr gs;
    static inline bool isRestartingGame = false;

    // ------------------------------------------------------------ design space
    static void scaleObj(pf::DisplayObject* mc);
    static void scaleObj(const pf::DisplayObjectPtr& mc) { scaleObj(mc.get()); }
    static bool isLandscape();
    static bool isLandscapeAndNotInGame();
    static int getBaseW();
    static int getBaseH();
    static double getAppScale();
    static int getMaxH(int stageHeight = 0);
    static bool isUltraWide();
    static bool isPortraitUltraWide();
    static bool isWidescreen(const pf::DisplayObject*) { return true; }
    static int getPortraitBlackbarH();
    static double getDeviceWidth();
    static double getDeviceHeigth();
    static void adjustLogo(pf::DisplayObject& logo, double maxWidth, double maxHeight,
                           const pf::DisplayObject* reference = nullptr, std::optional<double> centerX = {},
                           std::optional<double> centerY = {});
    static pf::DisplayObjectPtr getGameLogoMovieClip(const std::string& game);
    static bool isSingle();
    static bool isSinglePRO();
    static std::vector<std::string> getWorkerGameTypes();
    static bool isWorkerGameType(const std::string& gameType);
    /// Whether opening the game starts the background worker: a game of the worker list, or one whose
    /// bots search there (unless the remote list is empty, which keeps the worker off).
    static bool startsWorker(const std::string& gameType);
    static Screen* getRoomChoiceScreen();
    double rewardVideoValue() const;
    void restoreAspectRatio();
    /// Puts the design space and the stage in the orientation a table of the game is played in
    /// (upright only where portrait play is enabled for it); true when the orientation changed.
    bool orientForTable(const std::string& gameType);

    // ------------------------------------------------------------ dialogs, toasts, spinner
    static std::shared_ptr<Dialog> showOverlay(const std::string& msg, bool forceSmall = false,
                                               bool forceStage = false, ClickHandler closeCallback = {},
                                               std::optional<std::string> btnLabel = std::nullopt);
    static std::shared_ptr<Dialog> showOverlayInStage(const std::string& msg);
    static void updateOverlayOrientation();
    static void closeOverlay(pf::Event& e);
    static std::shared_ptr<Dialog> showChoiceOverlay(const std::string& alertMsg,
                                                     std::optional<std::string> option1,
                                                     const std::string& option2, ClickHandler cancel,
                                                     ClickHandler confirm, bool useWeakRef = true,
                                                     bool allowBigBt = false, bool doScale = true);
    static bool isChoiceOverlayVisible();
    static bool closeChoiceOverlay(pf::Event* e = nullptr);
    void showOptionDialog(const std::string& msg, ClickHandler confirm = {}, ClickHandler cancel = {},
                          const std::string& opt1Text = "", const std::string& opt2Text = "",
                          const std::string& title = "", bool useStage = false, bool useWeakRef = true);
    static void showSimpleLoading(int timeout = 45);
    static bool hasSimpleLoading();
    static void removeSimpleLoading();
    /// Blinks the coin clip, then lets it open its own dialog (a `DialogOpeningClip`).
    void onNotHaveCoins(const pf::DisplayObjectPtr& mc);
    /// The coin clip blinked last.
    pf::DisplayObjectPtr tableCoinMc;
    static void vibrate(unsigned intensity);

    virtual void showMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr);
    void showMessageWithDuration(const std::string& msg, double duration, pf::TimelinePtr timeline = nullptr);
    void hideErrorMessage();
    /// The screen's toast clip and its rest position (the clip's place now).
    void setToastClip(const pf::MovieClipPtr& clip);
    ToastPlayer& toast();
    void setCharsPerSeconds(int cps);

    std::shared_ptr<Dialog> optionDialogMc;
    static inline bool vibrationEnabled = true;
    static inline bool libVibrateInitialized = false;

    // ------------------------------------------------------------ translation, feedback, music
    static void translateTexts(pf::DisplayObjectContainer* container, bool addButtonFeedBack = false);
    static void translateTextsToBaseLocale(pf::DisplayObjectContainer* container);
    static void addButtonFeedback(pf::DisplayObject* container);
    static void addFeedback(pf::DisplayObject* clip);
    static void playSong();
    static void stopedSong();

    // ------------------------------------------------------------ coins, top menu, rewards
    virtual void forceUpdateCoins();
    virtual void updateCoins();
    void setTopMenu(const std::shared_ptr<ScreenTopMenu>& top);
    std::shared_ptr<ScreenTopMenu> getTopMenu() const { return topMenu_; }
    std::shared_ptr<ScreenTopMenu> getTopProfileHeader() const { return topMenu_; }
    std::shared_ptr<ScreenTopMenu> getTopProfileHeaderHoriz() const { return topMenu_; }
    virtual void checkPassport() {}
    virtual std::string getGameName() const { return ""; }
    virtual std::string getRealName() const { return getGameName(); }
    virtual void showMenu() {}
    virtual void onGotCoins(double c, std::function<void()> func = {});
    void updateGotCoinsDialog();
    void addNotification(const pf::DisplayObjectPtr& container);
    void removeNotification();
    void onVideoRewardClicked(const std::string& buttonLocation = "");
    virtual void onAchievementComplete(const std::string& name, const std::string& desc,
                                       const pf::ByteArrayPtr& img, const std::string& url,
                                       int achievValueAmount);
    void closeAllMenus();
    void changedScreenLanguage();

    pf::DisplayObjectPtr notificationContainer;
    int currentIndexLanguage = 0;
    static inline std::shared_ptr<Dialog> gotCoinScreen{};
    static inline pf::TimelinePtr notifyTimeLine{};

    // ------------------------------------------------------------ tickets and abuse reports
    using TicketCallback = std::function<void(const pf::Value&)>;
    virtual void sendTicket(const std::string& text, const std::optional<std::string>& eventData,
                            TicketCallback onSendTicketOk, TicketCallback onSendTickedError,
                            pf::DisplayObject* overlay = nullptr);
    virtual void fastScreenshot(pf::DisplayObject* overlay, std::function<void(pf::ByteArrayPtr)> onComplete);
    /// The block-or-report dialog; `onOutcome` hears, when it closes, whom the user blocked.
    void openFlagra(const std::vector<std::string>& userList, const std::vector<std::string>& chatText,
                    bool selected = false, std::function<void(const FlagraDialog::Outcome&)> onOutcome = {});
    void onRoomBlock();
    FlagraDialog* flagra() const { return flagra_.get(); }

    // ------------------------------------------------------------ notices and openers
    void onCancelCo(pf::Event* e = nullptr);
    void onMyPlayerRemovedDueError(const std::string& msg, const std::string& userAlias, int table, int pos,
                                   const std::string& gameSeed, const std::string& playerId);
    void showGlobalMessage(const std::string& msg, bool forceSmall = false, bool forceStage = false);
    void showTournamentGlobalMessage(const pf::Value& nick, const std::string& msg,
                                     const std::string& gameType, const pf::Value& tournamentLevel,
                                     bool forceSmall = false, bool forceStage = false);
    void showGoToStoreDialog();
    void showDailyBonus(int value, int streak, const pf::Value& next, bool haveNewBonus = false);
    void showAncorageBonus(const std::string& gameType, double bonus, const pf::Value& tableType);
    pf::DisplayObjectPtr showRatingOverlay();
    void showLoading();
    void removeLoading();
    /// The request a screen sends to the chat panel placed in its background (the child "chat").
    static constexpr const char* OPEN_CHAT = "openChat";
    virtual void openChat();
    void openBugReport();
    virtual void onHandleDeactivate(pf::Event* e = nullptr);
    virtual void onHandleActivate(pf::Event* e = nullptr) {}
    virtual void afterLogin() {}
    void initDragger(pf::DisplayObject& mc);
    void deinitDragger(pf::DisplayObject& mc);
    virtual void mouseDownHandler(pf::MouseEvent& e);
    virtual void mouseUpHandler(pf::MouseEvent& e);

    static inline std::shared_ptr<Dialog> co{};
    pf::DisplayObjectPtr ratingOverlay;
    std::shared_ptr<LoadingScreen> loading;
    std::shared_ptr<BugReportPanel> bugReport;

    // ------------------------------------------------------------ banner, orientation, keyboard, exit
    void showGameOrientationBanner();
    virtual void changeGameOrientation(pf::Event* e = nullptr);
    void exit(pf::Event* e = nullptr);
    /// The banner is on the stage.
    static bool hasLoadingBanner();
    /// Takes the banner off and forgets it.
    static void removeLoadingBanner();

    static inline pf::DisplayObjectPtr loadingBanner{};
    static inline bool keyboardActive = false;
    static inline std::shared_ptr<RewardVideoButton> watchVideo{};
    static inline pf::DisplayObjectPtr topBarStatus{};
    static inline bool isAvatarMakerScreen = false;
    static inline bool closingApp = false;

  protected:
    /// Makes the screen's endpoint on the connection, with this screen as listener.
    virtual void createShared();
    void setLocalSystem(std::shared_ptr<pf::Invocable> sys);
    void initBackground();
    void removeText(pf::TextField& field);
    void removeTextPass(pf::TextField& field);
    virtual void destroy() {}
    virtual void onGoback();
    std::shared_ptr<DIVUUser> createFakeUser();
    void drawConfirmOverlay(const std::string& alertMsg, const std::optional<std::string>& leftLabelKey,
                            const std::string& rightLabel, ClickHandler left, ClickHandler right);
    virtual bool canOpenChat() const;
    virtual void onKeyboardActivate(pf::Event* e = nullptr);
    virtual void onKeyboardDeactivate(pf::Event* e = nullptr);
    void goToNextFieldOnPressEnter(pf::KeyboardEvent& e);

  private:
    void somethingAdded(pf::Event& e);
    void dispatchToLocalSystem(const std::string& method, const pf::ListPtr& param,
                               const ResultCallback& callback);
    void setOrientationGameScreen();
    void startPlayWithBots(bool withoutLoading = false);
    void startPlayWithBotsAfterAd();
    void closeAwardCoinScreen();
    void showLoadingGamePortrait(const std::string& gameType);
    void placeGameBanner(const pf::DisplayObjectPtr& banner, bool portrait);

    std::weak_ptr<Screen> parent_;
    std::vector<ScreenPtr> children_;
    std::shared_ptr<ScreenTopMenu> topMenu_;
    std::unique_ptr<ToastPlayer> toast_;
    std::shared_ptr<FlagraDialog> flagra_;
    std::function<void(pf::ByteArrayPtr)> ticketCallback_;
    bool backgroundBuilt_ = false;
};

}  // namespace zt
