#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameFactory.h"
#include "game/GameTraits.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableBots.h"
#include "graphics/table/TableChat.h"
#include "graphics/table/TableEnd.h"
#include "graphics/table/TableInvites.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableStart.h"
#include "graphics/table/TableTools.h"
#include "graphics/table/TableTurns.h"
#include "graphics/table/TableVotes.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Timer.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "platform/value/Map.h"
#include "platform/value/MethodTable.h"
#include "system/SystemTable.h"

namespace pf {
class KeyboardEvent;
}

namespace zt {

class Avatar;
class BuracoScoreboard;
class Dialog;
class GameMenuModern;
class TableChatPanel;

/// The base of every game table: it runs a table from the first seat taken
/// to the end of the match and its tear-down, the same way whether the game
/// server or a local game system is on the other side. The server (or the
/// system) calls the table's published methods by name (tableMethods()); the
/// table sends its calls through propagateMethod, to the game's controller
/// online or to the local system 10 ms later offline.
///
/// A table class is made in two steps: its constructor (which runs this
/// one), then build(), which runs the set-up steps that call the table's own
/// overrides (getGameScreen, getOrientationString, initStuff ...) and ends
/// with the table class's buildTable(). GameScreen::make does both.
///
/// The class is large by nature; its definition is spread over files named
/// after their concern: GameScreen.cpp (construction, names, calls,
/// accessors, messages, keys, music), GameScreenTweens.cpp (the tweens
/// every table moves its clips with), GameScreenLeave.cpp and
/// GameScreenMenu.cpp. The concerns with state of their own are parts the
/// table owns, each reached through its accessor: seats() (TableSeats),
/// start() (TableStart), turns() (TableTurns), votes() (TableVotes), stakes()
/// (TableStakes), chat() (TableChat), tools() (TableTools), looks()
/// (TableLooks), invites() (TableInvites), bots() (TableBots) and matchEnd()
/// (TableEnd); a part's file also holds the table's published calls and hooks
/// of its concern, which forward to it.
class GameScreen : public Screen, public GameFactory::Table, public SystemTable {
  public:
    using Handler = std::function<void()>;

    GameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
               const pf::Value& extraArg, bool autoBot = false);
    ~GameScreen() override;

    /// Makes a table of class T and runs its set-up.
    template <class T, class... A>
    static std::shared_ptr<T> make(A&&... args) {
        auto table = std::make_shared<T>(std::forward<A>(args)...);
        table->build();
        return table;
    }

    std::string typeName() const override { return "GameScreen"; }
    bool isGameTable() const override { return true; }

    /// The bounds of the table's animation queue: past them the queue plays to its end at once,
    /// so a flood of calls never leaves the table (and its answers) minutes behind.
    static constexpr size_t MAX_QUEUED_ANIMATIONS = 256;
    static constexpr double MAX_ANIMATION_BACKLOG_S = 30;

    // ---------------------------------------------------------------- table core: construction
    /// The set-up steps that call the table's overrides; once, right after construction.
    void build();
    /// The table clip; every table answers its own.
    virtual pf::MovieClipPtr getGameScreen() { return nullptr; }
    /// The parts of the table clip.
    virtual void initStuff();
    void init() override;
    void createShared() override;

    // ---------------------------------------------------------------- table core: names
    std::string getGameName() const override;
    bool hasClassAvailableForInvocation(const std::string& className) const override;
    std::string getRemoteClassName() const override;
    std::string getAnalitycsScreenName() const override;
    std::string getRealName() const override;
    std::string getGameType() const { return gameType; }

    // ---------------------------------------------------------------- table core: calls
    /// Runs the autosave step, then routes the call (the local system 10 ms later, else the server).
    void propagateMethod(const std::string& method, pf::ListPtr param = nullptr, ResultCallback callback = {},
                         ResultCallback errorCallBack = {}) override;
    /// What the server and the local system may call on every table.
    static const pf::MethodTable& tableMethods();
    const pf::MethodTable& methodTable() const override { return tableMethods(); }
    /// Sets the table's local game system (offline tables, during their build).
    void setTableSystem(std::shared_ptr<pf::Invocable> system) { setLocalSystem(std::move(system)); }
    /// SystemTable: the local system calls the table's published methods by name, as the server
    /// does; an unknown method or a failing one is logged as the connection logs it, and answers undefined.
    pf::Value call(const std::string& method, const pf::List& args = {}) override;

    // GameFactory::Table
    bool hasEndpoint() const override { return shared != nullptr; }
    void setServerInstanceId(int64_t id) override;

    // ---------------------------------------------------------------- table core: accessors
    /// The child of parent (the table clip by default) named frameID in lower case; null when absent.
    pf::DisplayObjectPtr getObj(const std::string& frameID,
                                pf::DisplayObjectContainer* parent = nullptr) const;
    template <class T>
    std::shared_ptr<T> getObjAs(const std::string& frameID,
                                pf::DisplayObjectContainer* parent = nullptr) const {
        return std::dynamic_pointer_cast<T>(getObj(frameID, parent));
    }
    std::string getPosition(const std::string& nick) const;
    std::string getPlayerPosition(const std::string& user) const { return getPosition(user); }
    std::string getNick(const std::string& position) const;
    std::string getNickByPosition(const std::string& pos) const;
    const pf::MapPtr& getPlayers() const { return players; }
    const pf::MapPtr& getPlayersByPosition() const { return playerByPosition; }
    std::string getCurrentPlayerPosition() const { return currentPlayerPosition; }
    std::string getMyPosition() const;
    virtual std::vector<std::string> getDirections() const { return directions; }
    std::string getRoomType() const { return roomType; }
    bool isTreino() const { return roomType == "TREINO"; }
    void setGameBegan(bool began);
    bool hasGameBegan() const { return gameBegan; }
    void setTableNumber(int number);
    int getTableNumber() const { return tableNumber; }
    void setRankingMatchValue(int points);
    std::shared_ptr<BuracoScoreboard> getScoreboard() const { return scoreboard; }
    const pf::TimelinePtr& getAnimTimeline() const { return animTimeline; }
    bool isLandscapeGame() const { return landscapeGame; }
    bool hasPortraitGame() const;
    /// The message text of key with its "{0}", "{1}" ... filled.
    static std::string getString(const std::string& key, const std::vector<std::string>& args = {});
    virtual std::string getOrientationString() const;
    /// One element chosen uniformly at random; empty text for an empty list.
    static std::string getRandomElement(const std::vector<std::string>& list);

    // ---------------------------------------------------------------- table core: messages, keys, music
    /// A message key's text, or the text itself when it is no key, on the table's strip.
    virtual void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr);
    void errorMessageWithDuration(const std::string& msg, double dur, pf::TimelinePtr timeline = nullptr);
    void showMenu() override;
    virtual void onKeyDown(pf::KeyboardEvent& e);
    virtual void onKeyUp(pf::KeyboardEvent& e) {}
    void languageChanged() override;
    void playBackgroundMusic();

    // ---------------------------------------------------------------- table core: hooks the tables fill
    virtual void toggleHints(bool on) {}
    virtual void changeCardType(const std::string& cardType) {}
    virtual void changeTableType(const std::string& tableType) {}
    virtual void clearHand(const std::string& pos) {}
    virtual void distribute(const std::string& pos, const std::string& piece) {}
    /// Called on every new turn, for a table that shows its own play time per turn.
    virtual void showScale40PlayTime(const std::string& position) {}
    virtual void onRequestRankingPolicyPlay(const std::string& playerName, int playTimes) {}
    virtual void scheduleBotsButtonTimer(int timeInMillis) {}
    virtual void onSetPlayAgain(const std::string& nick) {}
    virtual void onSetCancelPlayAgain(const std::string& nick) {}
    virtual void showLoserKickedOutScreenAndForceClose() {}
    virtual void handChanged(const std::string& position) {}
    virtual void showPlayers() {}

    // ---------------------------------------------------------------- seats, players and avatars
    /// The part that runs them; the published calls and the hooks below forward to it.
    TableSeats& seats() { return seats_; }
    const TableSeats& seats() const { return seats_; }
    virtual void enterPlayer(const std::string& position, const std::string& nick, const std::string& avatar);
    virtual void hideHand(const std::string& position);
    virtual void allPlayersLoaded();
    virtual std::string getBeganAvatarEnter(const std::string& pos) const;
    virtual std::string getBeganAvatarExit(const std::string& pos) const;
    virtual std::shared_ptr<Avatar> getAvatar(const std::string& nick) const;
    virtual void setAvatarImg(const std::string& userName, const pf::Value& avatarImg);
    virtual void updatePlayerAvatar();
    virtual void setUserVip(const std::string& position, bool isVip);
    /// Every seat of the table holds a player.
    bool isBoardFull() const;
    virtual void moveChairIn(const std::string& position);
    virtual void moveChairOut(const std::string& position);
    virtual void chairIn();
    virtual void chairOut();

    // ---------------------------------------------------------------- table core: tweens, display order
    virtual void moveToTop(const pf::DisplayObjectPtr& obj);
    using TweenCallback = std::function<void()>;
    /// The seats' pictures ("avatar_hide_" + seat) stop what they were doing and move together, behind
    /// the queued steps, to their game places ("avatar_game_" + seat: position, scale, full opacity),
    /// each shown as its move starts; a seat missing either clip is left out. With opaqueAtStart a
    /// picture is made fully opaque as its move starts rather than faded in over the move.
    void moveAvatarsToGamePlaces(const std::vector<std::string>& seats, double duration, double delay = 0,
                                 bool opaqueAtStart = false);
    void goTo(const pf::DisplayObjectPtr& object, const std::string& frameID, double duration,
              double delay = 0.1, TweenCallback started = {}, TweenCallback completed = {});
    void goToObject(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to, double duration,
                    double delay = 0.1, TweenCallback started = {}, TweenCallback completed = {});
    void goToObjectInsert(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to, double duration,
                          double delay = 0.1, TweenCallback started = {}, TweenCallback completed = {});
    pf::TweenPtr goToPosition(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to,
                              double duration, double x, double y, double delay = 0.1,
                              TweenCallback started = {}, TweenCallback completed = {}, bool insert = false,
                              double alpha = -1);
    pf::TweenPtr createTween(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to,
                             double duration, double x, double y, double delay = 0.1,
                             TweenCallback started = {}, TweenCallback completed = {}, bool insert = false,
                             bool relative = false, double alpha = -1, double addRotation = 0);

    // ---------------------------------------------------------------- match start
    /// The part that runs it; the published calls and the hooks below forward to it.
    TableStart& start() { return start_; }
    const TableStart& start() const { return start_; }
    virtual void beginConfirmation();
    void wannaPayForPlay();
    void onPay(const std::string& playerId = "", int bet = 100, double oldBetValue = 100);
    virtual void beginDistribution();
    /// A table may move the logo and the waiting text from where the base puts them.
    virtual void showLogoAndWaitingPlayersText();
    void removeGameLogo();
    pf::DisplayObjectPtr getGameLogo() const;
    virtual void begin(const pf::DisplayObjectPtr& button = nullptr);
    virtual double onPayDelay() const { return 0.1; }

    // ---------------------------------------------------------------- turns, timers, time bank, away mode
    /// The part that runs them; the published calls and the hooks below forward to it.
    TableTurns& turns() { return turns_; }
    const TableTurns& turns() const { return turns_; }
    virtual void setCurrentPlayer(const std::string& position);
    virtual void showPlayTime(int playTime);
    virtual void hidePlayTime(const std::string& position = "SOUTH");
    void pausePlayTime(const std::string& position = "");
    void onTimeBonus(int bonusTime, int currentTimeBalance, int defaultPlayTime);
    void onAwayMode();
    virtual void confirmSchedulePlay();
    virtual void setGameEndedByTime(bool ended);
    void setMatchTime(double time) { turns_.matchTime = time; }
    bool isMyTurn() const { return turns_.myTurn; }
    virtual void showNewPlayTime(int playTime, const std::string& pos, const std::shared_ptr<Avatar>& avatar,
                                 bool forceSouthPlayTime = false);
    virtual void newCurrentPlayerAnim(const std::shared_ptr<Avatar>& avatar, int playTime,
                                      const std::string& pos, bool showTimer = true);
    virtual void pauseMyPlayTime();
    virtual void vibrateAndSound();
    virtual void currentPlayerStarted(const std::string& dir, const pf::MovieClipPtr& light);
    virtual void onCurrentPlayerAnimEnd(const std::string& position, bool forceShowLight = false);
    virtual void createOtherPlayersTimer();
    virtual void playLightTime();
    virtual int getDefaultPlaytime() const { return 20; }
    virtual void displayTimer(int playTimeMillis, Handler callback = {});
    virtual double getCurrentMatchTime() const { return turns_.matchTime; }
    /// A seat's turn light (see TableTurns::getPlayerLight).
    pf::MovieClipPtr getPlayerLight(const std::string& seat) const;
    /// The avatar clip of a seat, whoever sits there.
    std::shared_ptr<Avatar> getSeatAvatar(const std::string& seat) const;

    // ---------------------------------------------------------------- bots, fake humans, owner, kicks
    /// The part that runs them and the waiting overlay; the published calls and the hooks below
    /// forward to it.
    TableBots& bots() { return bots_; }
    const TableBots& bots() const { return bots_; }
    virtual void drawBotsButton(bool add = true);
    void hideBotsButton();
    virtual void onSetOwner(const std::string& owner);
    void onPlayerKicked(const std::string& pos, const std::string& msg = "onPlayerKicked");
    /// Hands the tip tags to the waiting overlay; tables replace the list with their own.
    virtual void initMatchmakingTags(const std::vector<std::string>& tags);
    virtual void setBotsButtonPosition();
    virtual void addBotsButton();
    virtual void restartBotsButtonTimerToPlayAgain();
    virtual void onBeginWithBots();
    virtual void onSelectBotLevel(int level);

    // ---------------------------------------------------------------- end of game and match
    /// The part that runs them; the published calls and the hooks below forward to it.
    TableEnd& matchEnd() { return end_; }
    const TableEnd& matchEnd() const { return end_; }
    virtual void endGame(const pf::MapPtr& gameInfo);
    void iWon(bool getCoins = true, int solitaireCoins = 0, const pf::MapPtr& gameInfo = nullptr);
    void iLost(bool isLoss = true);
    void setDontPayTutorial() { end_.dontPayTutorial = true; }
    virtual void setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints);
    void keepFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) {
        end_.keepRankingData(map, myPoints);
    }
    void setPlayAgain() { end_.playAgain = true; }
    void setCancelPlayAgain();
    void warnsInvalidRankedMatch() { end_.rankedProInvalidMatch = true; }
    void onStreakProgress(const pf::Value& userStreak);
    void onAchievementComplete(const std::string& name, const std::string& desc, const pf::ByteArrayPtr& img,
                               const std::string& url, int achievValueAmount) override;
    virtual void onGameEnded();
    virtual void onMatchEnded();
    virtual bool showStreak();
    virtual void exitTutorial(pf::Event* e = nullptr);
    void sendInitTutorialEvent();
    void sendSkipTutorialEvent();
    void sendCompleteTutorialEvent();
    virtual void onServerCallback(const pf::Value& userStreak);
    virtual void notifyServerGameEnded();
    virtual pf::Point getAchievementIconPos() const { return {220, -300}; }
    virtual pf::Point getAchievmentDialogPos() const { return {0, 0}; }
    /// Opens the end-of-match screen of this match through the match-end seam (the hook
    /// newFinalScreen); false when none is installed or it gives none. Game tables call it from
    /// their endGame (the base calls it when the table has opened none); without an end screen
    /// the base goes on to onGameEnded by itself, so a match always ends.
    bool openFinalScreen(const pf::MapPtr& gameInfo = nullptr);
    /// A table that shows its own result at the end of a game (the base opens no end screen then).
    virtual bool endsWithOwnResult() const { return false; }
    /// Closes the end-of-match screen when one is open and runs onGameEnded.
    void closeFinalScreen();

    // ---------------------------------------------------------------- draw offers, friendly end, votes
    /// The part that runs them; the published calls and the hooks below forward to it.
    TableVotes& votes() { return votes_; }
    const TableVotes& votes() const { return votes_; }
    virtual void onEndFriendlyPropose(const std::string& playerId, const pf::MapPtr& playersIdsAlias,
                                      const std::string& myPlayerId, const std::string& playerNick);
    void onEndFriendlyDecision(const std::string& playerId, bool decision);
    virtual void onEndFriendlyFinished(bool sucess);
    void wannaDraw(const std::string& str);
    virtual void onAskForDraw(pf::Event* e = nullptr);
    virtual void onOfferAnulation(pf::Event* e = nullptr);
    virtual void onCancelAnulation(pf::Event* e = nullptr) {}
    void endFriendlyDecision(bool decision);

    // ---------------------------------------------------------------- leaving, saving and resuming
    void goBack() override;
    /// The save-and-exit dialog with its listeners, not shown.
    std::shared_ptr<Dialog> saveGameDialog();
    /// The leave dialog while it stands on this table, else null.
    std::shared_ptr<Dialog> leaveDialogOpen() const;
    /// Adds a dialog of the table's own to the gui layer, below the leave dialog when one stands there.
    void addBelowLeaveDialog(const pf::DisplayObjectPtr& dialog);
    void onExit(pf::Event* e = nullptr);
    void onCancel(pf::Event* e = nullptr);
    void forceClose(bool kickedByError = false);
    void close(bool showParent = true) override;
    bool isClosed() const { return closed; }
    void deInit() override;
    /// Asks the runtime to hand back what is freed when a collection is due: after a match, and once a
    /// table has gone, its memory would otherwise stay with the process.
    static void gc();
    /// The same a few milliseconds later (after `delaysMs` each), for what is let go meanwhile.
    static void gcAfter(std::initializer_list<int> delaysMs);
    void trySave();
    virtual void pauseGame() { paused = true; }
    virtual void unpauseGame(pf::Event* e = nullptr) { paused = false; }
    void pauseUnpause();
    void registerGameStart(const std::string& gameSeed, const std::string& myPlayerId, int pos,
                           int tableNumber, const std::string& roomType, const std::string& gameType,
                           int matchTimer = 0);
    /// At a training table opened to continue: takes the saved game of the game type and makes it
    /// the local system (its match clock goes on from the saved time). False when there is no
    /// save, it cannot be read, or it holds no game system.
    bool resumeSavedSystem();
    /// The game system as saved games store it: the record behind the local system, or null.
    pf::Value savableSystem() const;

    // ---------------------------------------------------------------- stakes and ranked-pro bets
    /// The part that runs them; the published calls below forward to it.
    TableStakes& stakes() { return stakes_; }
    const TableStakes& stakes() const { return stakes_; }
    void updateBetConfig(double pingo, double max);
    void showInitialBetDialog(double pingo, double max);
    void onBetPropose(const std::string& playerId, const pf::MapPtr& playersIdsAlias,
                      const std::string& myPlayerId, int betValue);
    void onBetProposeFinished(bool sucess);
    void setPlayerCash(const std::string& position, double cashInGame, double cashOutGame,
                       double currentBet = 0);
    void onBet(const std::string& position, double newBet, double cashInGame);
    void rankeadaProWon();
    void rankeadaProLost();
    void dontHaveMoney();

    // ---------------------------------------------------------------- table chat hooks
    /// The part that runs the table's chat; the published calls and the hooks below forward to it.
    TableChat& chat() { return chat_; }
    const TableChat& chat() const { return chat_; }
    /// A line said at the table (text, emojis, a quick chat or a reaction) shown at the sender's seat.
    virtual void userMessage(const std::string& userName, const std::string& msg, const std::string& pos);
    /// A system line in the chat panel.
    virtual void anonymousMessage(const std::string& msg, bool specialCase = false);
    /// The sender's flood icon for 2000 ms.
    void showFloodIcon(const std::string& userName);
    void showProposeChatConfirmation();
    /// Places a seat's balloon; the base keeps the layout's place.
    virtual void setBallonPosition(const pf::DisplayObjectPtr& ballon, const std::string& pos);
    /// Places the balloon's text for one line or for more.
    virtual void adjustBaloonTextY(pf::TextField& msg);
    bool canOpenChat() const override;
    /// Opens the chat panel and brings it to the front, unless the problem report is open.
    void openChat() override;
    virtual std::shared_ptr<TableChatPanel> appendMsgOnChat(const std::string& userName,
                                                            const std::string& msg);
    virtual std::shared_ptr<TableChatPanel> appendEmojisOnChat(const std::string& userName,
                                                               const std::vector<std::string>& emojis);
    virtual std::shared_ptr<TableChatPanel> appendPremadeMsgOnChat(const std::string& userName,
                                                                   const std::string& msg);

    // ---------------------------------------------------------------- table tools
    /// The part that runs them; the published calls and the hooks below forward to it.
    TableTools& tools() { return tools_; }
    const TableTools& tools() const { return tools_; }
    /// A support ticket with a screenshot: offline through the screen's ticket, online to the
    /// table's controller.
    void sendTicket(const std::string& text, const std::optional<std::string>& eventData, TicketCallback onOk,
                    TicketCallback onError, pf::DisplayObject* overlay = nullptr) override;
    void fastScreenshot(pf::DisplayObject* overlay,
                        std::function<void(pf::ByteArrayPtr)> onComplete) override;
    /// Shows the loading icon on top of the stage: at the touch point, at (x, y), or where it was.
    virtual void showLoadingIcon(pf::Event* e = nullptr, double x = 0, double y = 0);
    void hideLoadingIcon();
    /// The in-game problem report on the GUI layer, against the table clip's offset (the screen's
    /// own report goes on the stage).
    void openBugReport();
    /// Where the problem report stands on the GUI layer: the stage's corner.
    virtual pf::Point bugReportPlace() const;

    // ---------------------------------------------------------------- looks and layout
    /// The part that runs them; the published calls and the hooks below forward to it.
    TableLooks& looks() { return looks_; }
    const TableLooks& looks() const { return looks_; }
    virtual void setTableType(const std::string& tableType, bool useTypeForColor = true);
    virtual std::string getTableFrameName(const std::string& type, const std::string& color) const;
    virtual void drawVersionAndSeed();
    virtual void setSeedText(const std::string& seed);
    virtual void showBannerAd();
    virtual bool hasAds() const;
    virtual void scaleGameScreen();
    virtual void ultraWidePortraitAdjustChildY();
    virtual bool needsUltraWideAdjust() const;
    virtual void showOrientationChangeIcon();
    virtual void clearScoreboard();
    /// The catalogue's facts of this table's game.
    const GameTraits& gameTraits() const;
    /// Where a swipe on the table clip may open or close the chat, in table coordinates.
    virtual pf::Rectangle getSwipeRect() const;

    // ---------------------------------------------------------------- in-game side menu
    /// The menu, chat, emoji and cosmetics buttons and the side menu; drawChat false: no chat and
    /// emoji buttons; reAddMenu false: the menu button is made and wired but not put on the layer.
    virtual void drawModernMenu(bool drawChat = true, bool reAddMenu = true);
    void openMenu(pf::Event* e = nullptr);
    bool hasGameMenuModern() const { return menuModern != nullptr; }
    /// The emoji button's press (the picker opens, or closes when open) and the cosmetics button's
    /// tap (the chooser opens by it); the chat and the tools concerns answer them.
    virtual void openInteractions(pf::Event* e = nullptr);
    virtual void openItemSelection(pf::Event* e = nullptr);

    // ---------------------------------------------------------------- invitations and sharing
    /// The part that runs them; the published call and the share dialog's close forward to it.
    TableInvites& invites() { return invites_; }
    const TableInvites& invites() const { return invites_; }
    /// Records a player's social-network id and loads the picture again.
    void setFacebookId(const std::string& nick, const std::string& fbId, const std::string& botRealNick = "");
    void closeShareDialog(pf::Event* e = nullptr);

    // ================================================================ fields
    // table core
    std::string gameType;
    std::string roomType;
    std::string playerId;
    pf::Value extraArgs;
    bool autoBot = false;
    pf::MovieClipPtr gameScreen;
    std::shared_ptr<pf::Sprite> gameLayer = std::make_shared<pf::Sprite>();
    std::shared_ptr<pf::Sprite> animationLayer = std::make_shared<pf::Sprite>();
    std::shared_ptr<pf::Sprite> guiLayer = std::make_shared<pf::Sprite>();
    pf::TimelinePtr animTimeline;
    mutable std::string gameName;
    bool landscapeGame = true;
    pf::DisplayObjectPtr table;
    pf::Point tableInitSize;
    pf::Point tableInitPosition;
    bool gameBegan = false;
    int tableNumber = 0;
    int rankingMatchValue = 0;
    std::string currentPlayerPosition;
    int64_t startTime = 0;
    bool adsEnabled = true;
    std::shared_ptr<BuracoScoreboard> scoreboard;
    pf::DisplayObjectPtr errorMsg;
    double oldErrorX = 0;
    double oldErrorY = 0;

    // seats (kept on the table: every concern and game reads them)
    std::string myPlayerPos = "SOUTH";
    std::vector<std::string> directions = {"NORTH", "SOUTH", "WEST", "EAST"};
    pf::MapPtr players = pf::Map::make();
    pf::MapPtr playerByPosition = pf::Map::make();

    // draw offers and votes
    /// Kept on the table: the game's own buttons read it while a vote runs.
    bool isVotationRunning = false;

    // leaving and saving
    bool closed = false;
    bool canSave = false;
    bool usingWorker = false;
    bool paused = false;
    bool canShowAd = true;
    std::vector<pf::DisplayObjectPtr> toRemove;
    static inline std::weak_ptr<GameScreen> gameScreenToCloseAfterInterestial{};
    /// The class name under which the worker keeps this table's system (tables whose system runs
    /// on the worker set it with usingWorker).
    std::string workerSystemClass;

    // side menu
    pf::MovieClipPtr menuIcon;
    std::shared_ptr<GameMenuModern> menuModern;
    /// The cosmetics button ("customItem"), when the game has cosmetic choices.
    pf::MovieClipPtr itemSelectionIcon;

  protected:
    /// The table class's own construction, after the base's set-up (its local system, scoreboard ...).
    virtual void buildTable() {}
    void onKeyboardActivate(pf::Event* e = nullptr) override {}
    void onKeyboardDeactivate(pf::Event* e = nullptr) override {}
    void onStageChanged(pf::Stage* stage) override;

  private:
    // Each concern adds its calls to the method table.
    static void addCoreMethods(pf::MethodTable& t);
    static void addSeatMethods(pf::MethodTable& t);
    static void addStartMethods(pf::MethodTable& t);
    static void addTurnMethods(pf::MethodTable& t);
    static void addBotMethods(pf::MethodTable& t);
    static void addEndMethods(pf::MethodTable& t);
    static void addVoteMethods(pf::MethodTable& t);
    static void addLeaveMethods(pf::MethodTable& t);
    static void addStakeMethods(pf::MethodTable& t);
    static void addChatMethods(pf::MethodTable& t);
    static void addToolMethods(pf::MethodTable& t);
    static void addLookMethods(pf::MethodTable& t);
    static void addInviteMethods(pf::MethodTable& t);

    TableVotes votes_{*this};

    /// The autosave before a call to the local system.
    void autoSaveStep();
    /// The first arrival of the table on the stage.
    void onAddedOnStage();
    void onKeyPressed(pf::KeyboardEvent& e);

    bool built_ = false;
    bool addedOnStage_ = false;
    pf::ListenerId keyDownListener_ = 0;
    pf::ListenerId keyUpListener_ = 0;

    // ---------------------------------------------------------------- leaving, saving and resuming (private)
    /// A callback that runs only while this table is open: never once it is closed or torn down.
    ResultCallback whileOpen(ResultCallback fn);
    std::shared_ptr<Dialog> exitDialog();
    void showTableDialog(const std::shared_ptr<Dialog>& dialog);
    bool saveAllowedNow() const;
    /// Saves the local system now (through the worker when it keeps the system).
    void saveLocalSystem();
    /// The match time a save of the system keeps, in ms (Solitaire counts its own).
    double matchTimeOf(const pf::Value& system) const;
    bool interstitialAllowed() const;
    /// Takes this table's dialog out of the screens' dialog slot and ends its vote screen.
    void releaseSharedDialogs();
    void releaseDisplayTree();
    bool tornDown_ = false;

    // ---------------------------------------------------------------- stakes (private)
    /// The part's raise asks the server and hears the answer only while the table is open (whileOpen).
    friend class TableStakes;
    TableStakes stakes_{*this};

    // ---------------------------------------------------------------- end of game and match (private)
    /// The part's training prize and statistics hear their answers only while the table is open.
    friend class TableEnd;
    TableEnd end_{*this};

  private:
    // ---------------------------------------------------------------- turns, timers, time bank, away mode
    TableTurns turns_{*this};

    // ---------------------------------------------------------------- match start
    TableStart start_{*this};

    // ---------------------------------------------------------------- looks and layout (private)
    TableLooks looks_{*this};

    // ---------------------------------------------------------------- table chat hooks (private)
    TableChat chat_{*this};

    // ---------------------------------------------------------------- table tools (private)
    TableTools tools_{*this};

    // ---------------------------------------------------------------- invitations and sharing (private)
    TableInvites invites_{*this};

    // ---------------------------------------------------------------- bots and owner (private)
    TableBots bots_{*this};

  private:  // seats
    TableSeats seats_{*this};
};

}  // namespace zt
