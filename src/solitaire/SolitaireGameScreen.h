#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "graphics/cards/Card.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableInterstitial.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/loop/EventLoop.h"
#include "platform/value/Map.h"
#include "solitaire/SolitaireDuelEnd.h"
#include "solitaire/SolitaireMatchmaking.h"
#include "solitaire/SolitaireModeLobby.h"
#include "solitaire/SolitaireRankings.h"
#include "solitaire/SolitaireTutorial.h"

namespace zt {

class SolitaireSystem;
class Dialog;

/// The Klondike table: it always plays against its local engine `SolitaireSystem`, which owns the
/// rules and the true card positions; the table shows them and turns the player's presses and
/// releases into requests by name ("onBuy", "checkPossiblePlay", "playOnColumn",
/// "foundationPlayCheck"). The engine answers by calling the table's published methods, exactly
/// as a server would. Places are numbered as the engine numbers them: 0 the waste (or the stock
/// where a call says `fromDeck`), 1 to 7 the columns, 8 the foundations, -1 nowhere.
///
/// Files by concern: SolitaireGameScreen.cpp (making, calls, the engine, the start of a deal),
/// SolitaireGameScreenDeal.cpp (card clips, the stock, dealing, touch rules),
/// SolitaireGameScreenPiles.cpp (stock, waste and foundations), SolitaireGameScreenMoves.cpp
/// (moves to columns, returns and the invalid-play feedback), SolitaireGameScreenInput.cpp (press,
/// release and drop places), SolitaireGameScreenBar.cpp (figures and fades),
/// SolitaireGameScreenPowerups.cpp (undo, tip, unlock, restart), SolitaireGameScreenCoins.cpp (the
/// coin count and the sign-in prompt), SolitaireGameScreenEnd.cpp (the
/// finish button, the end of a deal, the result panel) and SolitaireGameScreenDuel.cpp (the duel
/// table, its messages, its end). The duel's matchmaking is the part SolitaireMatchmaking. The mode lobby is
/// the part SolitaireModeLobby, the guided first deal the part SolitaireTutorial.
class SolitaireGameScreen : public GameScreen {
  public:
    static constexpr int WASTE = 0;
    static constexpr int FOUNDATION = 8;
    static constexpr int NOWHERE = -1;
    static constexpr int offsetX = 37;
    static constexpr int frameOffset = 14;
    static constexpr double MOVE_S = 0.3;
    static constexpr double DEAL_STEP_S = 0.05;
    static constexpr double DEAL_SOUND_START_MS = 1100;
    static constexpr int64_t TAP_MS = 500;
    static constexpr int64_t SAFETY_MS = 2000;
    static constexpr int DUEL_CLIP_FPS = 30;

    SolitaireGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                        const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~SolitaireGameScreen() override;
    std::string typeName() const override { return "SolitaireGameScreen"; }
    std::string getGameName() const override { return "Solitaire"; }
    ScreenKind screenKind() const override { return ScreenKind::Solitaire; }

    static const pf::MethodTable& solitaireMethods();
    const pf::MethodTable& methodTable() const override { return solitaireMethods(); }
    pf::MovieClipPtr getGameScreen() override;
    /// Solo deals end on the result panel, duels on the duel result and then (for the winner) the
    /// end-of-match screen the table opens itself.
    bool endsWithOwnResult() const override { return true; }

    // ---------------------------------------------------------------- the engine's calls: dealing
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void beginDistribution() override;
    /// After a sign-in: the menu, the felt, the coins and the avatar follow the new account; a
    /// shown lobby is built anew.
    void afterLogin() override;
    /// The in-app web viewer on the address; one open before is closed first.
    void openWebViewer(const std::string& url);
    void updatePlayerAvatar() override;
    void addPowerupListeners();
    void createDeck(int deckSize);
    void distributeColumns(const pf::MapPtr& columns, bool refresh = false,
                           const pf::MapPtr& flipped = nullptr);
    void refreshFoundations(const pf::MapPtr& map);
    void removeCards();
    void setGameModeRefresh(int mode);
    void setPreventPause(bool prevent) { preventPause = prevent; }
    void setReward(int coins) { reward = coins; }

    // ---------------------------------------------------------------- the engine's calls: moves
    void buyCards(const std::vector<std::string>& cards);
    void unbuyCards(const std::vector<std::string>& cards);
    void discardToDeck();
    void moveToColumn(int column, const std::vector<std::string>& cards, int selectedCol,
                      bool undoFlip = false, bool unlocking = false, bool fromDeck = false);
    void moveToFoundation(int column, const std::string& code, bool fromDeck = false, bool unlocking = false,
                          bool completing = false, bool lastCard = false);
    void moveToDiscard(int from, const std::string& code);
    void returnToOriginalPosition(const std::vector<std::string>& cards, int column, double duration = 0.3,
                                  bool invalidPlayAnimation = false);
    void enableCard(const pf::Value& card, bool force = false);
    void playCompleteSound();
    void stopLoop();

    // ---------------------------------------------------------------- the engine's calls: figures
    void setTime(const std::string& time);
    void setMoves(int count);
    void setRedMoves(int count);
    void setPoints(int points, int changeQuantity);
    void setMistakes(int count);
    void setUndoMark(int count);
    void toSetUndo(int count) { pendingUndoMark = count; }
    void animateUndoText();
    void animateElementsVisibility(bool visible = true, bool endGame = false);

    // ---------------------------------------------------------------- the engine's calls: power-ups
    void enableUnlock(bool enable);
    void blockUnlockButton() { cooldown = false; }
    void unblockUnlockButton() { cooldown = true; }
    /// A duel's flash of the unlock, the undo and the tip (nothing outside duels).
    void powerupCdAnimation();
    void undoCdAnimation();
    void tipCdAnimation();
    /// Takes the running duel flash (a power-up's or the third mistake's) away.
    void endPowerupAnim();
    /// Takes the wrong-card clip of a duel's second mistake away.
    void endWrongCardAnim();
    pf::MovieClipPtr powerupMc;
    pf::MovieClipPtr wrongCard;
    void highlightTipToFoundation(const std::string& code, int column);
    void highlightTipToColumn(const std::string& code, int from, int to);
    void highlightTipDeck();
    void highlightTipUnlock();
    /// The hand pointer of a tip, on the given layer.
    void initHandTip(double x, double y, const pf::DisplayObjectContainerPtr& layer);
    void replayTipClip(const pf::MovieClipPtr& clip);
    bool shouldBuyPowerup(int cost);
    /// Asks the server to charge a power-up's price; `paid` runs when it did, while the deal runs.
    void buyPowerup(int cost, void (SolitaireGameScreen::*paid)());
    void buyUndo();
    void buyUndoResult();
    void buyUnlock();
    void buyUnlockResult();
    /// The coins a purchase took, rising from the button that was paid for.
    void animateBuyFeedback(const std::string& button, int cost);
    pf::MovieClipPtr coinAnimationFeedback;
    int costValue = 0;
    /// The unlock itself, once it is paid for (or free).
    void unlockCallback();
    /// Puts a dialog of the table on the stage, fitted to the screen.
    void showOnStage(const pf::DisplayObjectPtr& dialog);
    /// What a rewarded video calls when it paid for an unlock; dropped unpaid, it frees the buttons.
    std::function<void()> videoPaysForUnlock();
    static constexpr double VIDEO_AFTER_S = 0.1;
    static constexpr int64_t DUEL_TIP_GAP_MS = 1000;
    void buyPowerOffline();

    // ---------------------------------------------------------------- the engine's calls: the end
    void activateFinishButton();
    void disableFinishButton();
    /// The armed finish button's attention run, every 5 s until it is tapped or withdrawn.
    void animateCompleteButton();
    void stopCompleteAnimation();
    static constexpr int COMPLETE_PAUSE_MS = 5000;
    /// The standing unlock offer's attention run, 3 s apart, until the offer is withdrawn.
    void animateUnlockButton();
    void stopUnlockAnimation();
    static constexpr int UNLOCK_PAUSE_MS = 3000;
    bool unlockAnimating() const { return unlockAnim_ && unlockAnim_->isRunning(); }
    /// A button's face run over and over with a pause between; none when the button has no face.
    std::shared_ptr<AnimationPlayer> runAttention(const std::string& button, int pauseMs);
    void stopAttention(std::shared_ptr<AnimationPlayer>& anim, const std::string& button);
    bool completeAnimating() const { return completeAnim_ && completeAnim_->isRunning(); }
    void endGame(const pf::MapPtr& gameInfo) override;
    void refreshRanking();
    /// The standing asked before a deal (the lobby's start, each next deal, a resumed deal).
    void gotPreRanking(const std::string& answer);
    /// The standing after a signed-in player's deal: the week's position and the message.
    void gotPostRanking(const std::string& answer);
    void checkEndGameMessage();
    SolitaireStanding preRank;
    SolitaireStanding postRank;
    void onServerCallback(const pf::Value& userStreak) override;

    // ---------------------------------------------------------------- the engine's calls: duels
    void sendDuelPlay(const pf::MapPtr& foundations, int progress);
    void propagateReaction(const std::string& reaction);
    void sendRequestInfo();
    void duelMyWin(const pf::MapPtr& record);
    void endDuelGame(const pf::MapPtr& gameInfo, const pf::MapPtr& duelInfo, bool playerWon = false);
    /// Opens the duel result with the figures as they stand now: at once for a press, else 1 s later.
    void callInitEndScreen(bool press = false);
    static constexpr double RESULT_DELAY_S = 1;
    void updateDuelFoundation(const pf::MapPtr& duelFoundation);
    void updateProgressBar(int progress, bool own = false);
    /// The x of a duel header's bar at the progress (0 to 100), cut toward zero.
    static int progressBarX(int progress, bool landscape);

    // ---------------------------------------------------------------- duels: the server's calls
    void showDuelScreen(int id, double gameSeed, const std::string& player1, const std::string& player2);
    /// A message of the opponent's table, relayed by the server (its first field is the server's).
    void onSolitaireGameAction(const std::string& message);
    void startDuelWithBot();
    void onGotPlayerData(bool vip);
    /// Asks the server whether the opponent is VIP; the answer goes to `onGotPlayerData`.
    void askOpponentVip();
    /// The server's notice of a coming update: a toast with the time left, and no duel search turns
    /// to the bot any more.
    void serverUpdateMessage(double remainingTime);

    // ---------------------------------------------------------------- duels: the table
    void initMatchmakingScreen() { matchmaking_.initMatchmakingScreen(); }
    void initDuelScreen();
    /// The countdown's end: the clock runs and the duel's deal starts with its seed.
    void startDuelDeal();
    void userMessage(const std::string& userName, const std::string& msg, const std::string& pos) override;
    void showReactionMsg(const std::string& nick, const std::string& text, const std::string& seat);
    void surrender();
    void cancelSurrender();
    void surrenderGame();
    void initDuelFinalScreen(const pf::MapPtr& mine, const pf::MapPtr& theirs, bool playerWon);
    /// Shares a picture of the whole stage (the result panels' share buttons).
    void shareImpl();
    static constexpr double SHARE_SCALE = 0.4;
    void closeFinalScreenDuel();
    SolitaireMatchmaking& matchmaking() { return matchmaking_; }
    SolitaireDuelEnd& duelEnd() { return duelEnd_; }
    pf::MovieClipPtr duelResultPanel() const { return finalScreenDuel; }
    const std::shared_ptr<Dialog>& surrenderQuestion() const { return surrenderChoice; }

    // ---------------------------------------------------------------- starting deals
    /// A deal of the current kind: the engine's startGame, the lobby faded out.
    void startNewGame(double seed = 0);
    /// Offers the saved deal of the chosen mode, or starts a new one.
    void startChosenMode();
    void askSaveGame();
    void startLoadGame();
    /// Leaves the deal for a rebuilt screen, which opens on the mode lobby.
    void restartMatch();
    void goBack() override;
    /// The leave prompt of a solo deal: go on, or leave the deal (kept saved) for the lobby.
    void initSaveDialog();
    void closeQuitOverlay();
    /// In a duel the back key asks whether to leave it.
    void askLeaveDuel();
    pf::DisplayObjectPtr leavePrompt() const { return quitOverlay; }
    void deInit() override;
    void onGameEnded() override;
    /// The pause overlay over a running solo deal; a tap on it resumes.
    void pauseGame() override;
    void unpauseGame(pf::Event* e = nullptr) override;
    void onHandleDeactivate(pf::Event* e = nullptr) override;
    void onHandleActivate(pf::Event* e = nullptr) override;
    void fastScreenshot(pf::DisplayObject* overlay,
                        std::function<void(pf::ByteArrayPtr)> onComplete) override;
    /// The table made again; a pending streak screen opens over the fresh one (not after a bot duel).
    void restartGame() override;
    /// A pending streak screen, one turn of the loop later; false when none is pending.
    bool showStreak() override;
    pf::MovieClipPtr pauseOverlay() const { return pauseMc; }
    /// The info bar's colour follows the felt; texts, figures and coins are drawn again.
    void setTableType(const std::string& tableType, bool useTypeForColor = true) override;
    void refreshBarData();
    /// The chosen card style, the solitaire deck by default.
    std::string getCardType() const;
    void changeCardType(const std::string& style) override;
    /// The connection came or went: the lobby, the search, the seat and the coins follow it.
    void reinit() override;
    /// The shown texts in the new language; a shown lobby's logo, banner, play button and modes too.
    void languageChanged() override;

    // ---------------------------------------------------------------- the coin count
    /// The cached balance at once, then the server's.
    void forceUpdateCoins() override;
    /// Shows a balance (-1: none known yet) on the table's count and on the lobby's header.
    void updateUserCoins(double coins);
    /// The coin count for a signed-in player, the sign-in prompt for a guest; a duel keeps its header.
    void checkCredsVisibility();
    /// A signed-in player's coin count shows again at each solo deal.
    void showCoinField();
    /// A tap on the coin count: the deal pauses.
    void onCredits();
    struct CoinParts {
        pf::DisplayObjectPtr credits, pill, joinText, login, nick;
    };
    /// The count and prompt of the orientation: the table's lying, the info bar's upright.
    CoinParts coinParts() const;
    void drawModernMenu(bool drawChat = true, bool reAddMenu = true) override;

    // ---------------------------------------------------------------- the player's gestures
    void mouseDownHandler(pf::MouseEvent& e) override;
    void mouseUpHandler(pf::MouseEvent& e) override;
    void clickDeckHandler();
    void finishGame();
    void undoPlay();
    void getTip();
    void getUnlock();
    void restart();
    /// The next deal after a finished one, after the interstitial that may come between deals.
    void newGame();
    /// The next deal after a finished one (its pre-game ranking asked for first).
    void propagateNewGame();
    static constexpr int64_t INTERSTITIAL_AFTER_MS = 30000;
    /// The next deal waits for the advert's close; only a close that never comes (far past any honest
    /// advert's length) lets it start without one.
    static constexpr double INTERSTITIAL_CAP_S = 120;
    TableInterstitial interstitial_;
    void restartSameSeed();
    void restartNewSeed();
    void closeRestartDialogTap();
    void closeRestartDialog(bool withSound = true);
    pf::MovieClipPtr restartDialogShown() const {
        return dialog && dialog->getChildByName("newseed") ? dialog : nullptr;
    }

    /// A tap on the object runs `fn`, and goes no further.
    static void onTap(const pf::DisplayObjectPtr& o, pf::OwnerRef owner, std::function<void()> fn);

    // ---------------------------------------------------------------- what the other parts read
    std::shared_ptr<SolitaireSystem> engine() const { return engine_; }
    SolitaireModeLobby& lobby() { return lobby_; }
    SolitaireTutorial& tutorial() { return tutorial_; }
    CardPtr getLastCardOnColumn(int column) const;
    int getCardColumn(const CardPtr& card) const;
    int checkIntersects(const CardPtr& card) const;
    CardPtr createCard(const std::string& code = "o01");
    /// Where the card of a pile at `index` (0 the bottom) lies: a quarter unit per card.
    static int getPileEffectX(double x, int index);
    static int getPileEffectY(double y, int index);
    /// A landing card grows by a tenth at once and comes back over 0.1 s.
    void cardPopAnimation(const CardPtr& card);
    pf::DisplayObjectPtr part(const std::string& name) const { return getObj(name); }
    pf::MovieClipPtr resultPanel() const { return finalScreenSolitaire; }
    pf::MovieClipPtr endOfDealDialog() const { return dialog; }
    pf::MovieClipPtr savePrompt() const { return saveDialog; }

    // Piles: index 0 is the bottom.
    std::vector<CardPtr> deckList;
    std::vector<CardPtr> discardList;
    std::map<int, std::vector<CardPtr>> cardsOnColumns;
    std::map<std::string, std::vector<CardPtr>> foundations;
    const std::vector<std::string> suits = {"e", "p", "c", "o"};

    int offsetY = 40;
    int offsetYFlipped = 7;
    int undoCost = 25;
    int unlockCost = 50;
    int reward = 40;
    int selectedMode = 0;
    int gameMode = 1;
    bool isDuel = false;
    bool isLocalDuel = false;
    bool enableTips = false;
    bool enableTutorial = false;
    bool gameFinished = false;
    bool cooldown = true;
    bool unlockEnabled = false;
    bool preventPause = true;
    int mistakesBar = 0;
    int movesBar = 0;
    int pointsBar = 0;
    std::string timeBar = "00:00";
    int redMoves = 0;
    int redProg = 0;
    int pendingUndoMark = -1;
    int duelMistakes = 0;
    int finalPoints = 0;
    double seed = 0;
    int gameId = 0;
    static constexpr double WIN_WAIT_S = 5;
    std::string otherPlayer;
    std::string cleanNick;
    bool win = false;
    bool mySurrender = false;
    bool oppVip = false;
    bool duelEnded = false;
    bool finalIWon = false;
    pf::MapPtr gameMap;
    pf::MapPtr duelMap;
    pf::TaskHandle winTimer;

    // The gesture under way.
    int selectedColumn = NOWHERE;
    int selectedCardIndex = -1;
    int64_t clickTime = 0;
    std::vector<CardPtr> draggedCards;
    std::shared_ptr<pf::Sprite> draggedMc;
    bool highlightedFoundation = false;
    bool movedDragToTop = false;
    std::vector<CardPtr> highlightedUnlock;
    CardPtr highlightedErrorCard;
    bool helpHighlight = false;
    pf::DisplayObjectPtr highlighted;
    CardPtr highlightedCard;
    pf::MovieClipPtr highlightedHandTip;
    /// The hand stands raised: other cards lie on the tipped card.
    bool highlightMiddleCard = false;

  protected:
    void buildTable() override;

  private:
    static void addSolitaireMethods(pf::MethodTable& t);
    friend class SolitaireModeLobby;
    friend class SolitaireTutorial;
    friend class SolitaireMatchmaking;
    friend class SolitaireDuelEnd;

    // SolitaireGameScreen.cpp
    void initScreen();
    void initAutobot(bool loadGame);
    void attachEngine(const std::shared_ptr<SolitaireSystem>& engine);
    void elementsInvisible();
    /// On a tall portrait screen: piles back on their marks after the base table stretched the rows.
    void ultraWideAdjust();
    void setTexts();
    void hideMarks(const std::string& button, const std::vector<std::string>& marks);
    /// A button's press animation (its frames from 2), where it has one.
    void pressButton(const std::string& name);
    void wireButton(const std::string& name, void (SolitaireGameScreen::*action)());
    void unwireButton(const std::string& name);
    void closeSaveDialogConfig();

    // SolitaireGameScreenDeal.cpp
    void placeStockCard(const CardPtr& card, size_t index, bool undoOffset = false);
    void refreshDeckQuantity(int size = -1);
    void showStockClips();
    /// The stock's top clip given the code, as a card leaves the stock for a column or a foundation;
    /// none (and the stock untouched) when the stock is empty or the code is no card.
    CardPtr takeStockCard(const std::string& code);
    void enableClip(const CardPtr& card, bool force = false);
    void disableCard(const CardPtr& card);
    void enableColumn(int column, bool force = false);
    void disableColumn(int column, bool force = false);
    void enableLastColumnCard(std::vector<CardPtr>& cards);
    void addDeckListener();
    void removeDeckListener();
    void putOnTable(const CardPtr& card);
    pf::Point markPoint(const std::string& name) const;
    double markScale(const std::string& name) const;

    // SolitaireGameScreenPiles.cpp
    void reorganizeDiscard(bool invalidPlay = false);
    void adjustFoundationClicks(std::vector<CardPtr>& list);
    void adjustFoundationVisibility(std::vector<CardPtr>& list);
    void playCardSound();

    // SolitaireGameScreenMoves.cpp
    void adjustColumn(int column, bool unlocking = false);
    void landRun(const CardPtr& card, int column, int source, bool unlocking,
                 const std::vector<CardPtr>& riders);
    void dissolveCarrier(const CardPtr& card);
    void duelErrorHighlight(const CardPtr& card);
    /// Plays a duel clip once at the rate, then runs `end` if the clip is still the running one.
    void playOnce(const pf::MovieClipPtr& clip, int fps, void (SolitaireGameScreen::*end)(),
                  pf::MovieClipPtr SolitaireGameScreen::*slot);
    void playPowerupClip(const std::string& kind, int fps);
    void animateInvalidPlay(const CardPtr& card, int column);

    // SolitaireGameScreenInput.cpp
    void checkHighlight(const CardPtr& card);
    void checkDrag(const CardPtr& card);
    void stopWatching();
    void unhighlightError();
    void clearTipHighlight();
    /// At each card press: 2 s later the face-up cards of the columns take touches again.
    void scheduleCheckListeners();
    void checkListeners();
    bool overlaps(const pf::DisplayObjectPtr& zone, const CardPtr& card) const;

    // SolitaireGameScreenDuel.cpp
    void sendDuelAction(const std::vector<std::string>& fields);
    void opponentWon(const pf::MapPtr& figures);
    void finishOwnWin(const pf::MapPtr& figures);
    void configureProgBar(int prog, const pf::DisplayObjectPtr& bar);

    // SolitaireGameScreenPause.cpp
    /// Shows the frame of the chosen felt (the green one by default) on a felt clip.
    void showFeltFrame(const pf::DisplayObjectPtr& felt) const;

    // SolitaireGameScreenEnd.cpp
    void initFinalScreen(const pf::MapPtr& record);
    /// The result panel's headline: opened once, then turning from frame 52 while the panel is open.
    void playHeadline(const pf::MovieClipPtr& panel);
    void loopAnimation(const pf::MovieClipPtr& anim);
    std::function<void()> headlineAgain(const pf::MovieClipPtr& anim);
    static constexpr int HEADLINE_FPS = 30;
    static constexpr int HEADLINE_LOOP_FROM = 52;
    void closeFinalScreenSolitaire();
    void openEndOfDealDialog();
    void closeFinalScreenNewGame();
    /// The end-of-deal dialog's leave: the rating prompt's check, then a fresh table.
    void closeFinalScreenRestart();
    /// The rating prompt, when the app may ask for it now.
    void openRate();
    void removeAnims();
    /// Asks the player's standing in the current mode; the answer goes to `handler`.
    void askRanking(void (SolitaireGameScreen::*handler)(const std::string&));

    std::shared_ptr<SolitaireSystem> engine_;
    SolitaireModeLobby lobby_{*this};
    SolitaireTutorial tutorial_{*this};
    SolitaireMatchmaking matchmaking_{*this};
    SolitaireDuelEnd duelEnd_{*this};
    std::set<std::string> reactionBusy_;
    std::shared_ptr<Dialog> surrenderChoice;
    pf::MovieClipPtr finalScreenDuel;
    bool loadGame_ = false;
    int64_t lastTipTime_ = -1;
    pf::TaskHandle completeAnimStart_;
    std::shared_ptr<AnimationPlayer> completeAnim_;
    pf::TaskHandle unlockAnimStart_;
    std::shared_ptr<AnimationPlayer> unlockAnim_;
    bool finishArmed_ = false;
    bool deckListening_ = false;
    bool wired_ = false;
    int animToUse_ = 1;
    CardPtr held_;
    uint64_t frameListener_ = 0;
    pf::TaskHandle safetyTimer_;
    pf::TaskHandle tipsAllowed_;
    // A tip's hand and stock mark play, hide, and play again a second later while the tip stands.
    std::shared_ptr<AnimationPlayer> tipPlayer_;
    pf::TaskHandle tipReplay_;
    pf::MovieClipPtr finalScreenSolitaire;
    pf::MovieClipPtr dialog;
    pf::MovieClipPtr saveDialog;
    pf::MovieClipPtr pauseMc;
    pf::DisplayObjectPtr quitOverlay;
    std::vector<std::string> wiredButtons_;
};

}  // namespace zt
