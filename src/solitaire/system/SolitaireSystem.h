#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "solitaire/system/SolitaireDeal.h"
#include "solitaire/system/SolitaireFacts.h"
#include "solitaire/system/SolitaireMove.h"
#include "solitaire/system/SolitaireTipMove.h"
#include "system/SysContainer2.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"

namespace zt {

class SolitaireBotSystem;

/// The Klondike engine: the whole deal, every move, the score, the clock and the counters of a
/// solitaire game, alone or as a duel. It is the solitaire table's local system: the table calls
/// it by name (methodTable) and the engine tells the table what to show by calling its methods
/// by name. Piles are numbered 0 (the waste, or the stock where `fromDeck` says so), 1 to 7 (the
/// columns) and 8 and above (the foundations); cards are named by their card codes.
///
/// The engine is itself the saved game; a restored one gets setGui, setTimers and refresh.
/// Nothing the table sends is an error: a card that is not where the call says, or a move the
/// rules refuse, is logged or sent back and changes nothing.
///
/// Its definition is spread over files by concern: SolitaireSystem.cpp (making, the record, the
/// deal and the clock), SolitaireSystemMoves.cpp (moves and scoring), SolitaireSystemPowerups.cpp
/// (undo, tips, unlock) and SolitaireSystemEnd.cpp (end of a deal, pause, restore, duels).
class SolitaireSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.solitaire.system.SolitaireSystem";
    static constexpr int startingUndos = 3;
    static constexpr int startingPoints = 10000;
    static constexpr int bleedTime = 2;
    static constexpr int bleedUnlock = 250;
    static constexpr int bleedTip = 25;
    static constexpr int bleedError = 25;
    static constexpr int undoCost = 25;
    static constexpr int FOUNDATION_PILE = 8;

    SolitaireSystem() = default;
    ~SolitaireSystem() override;

    /// Registers the record types of a saved deal with the saved games (idempotent).
    static void registerSaveClasses();

    // ------------------------------------------------------------------ what the engine is given
    /// Attaches the table (seats the user and begins the distribution), or detaches it (null).
    void setGui(std::weak_ptr<SystemTable> table);
    void setTimers(std::shared_ptr<SystemTimers> timers);
    void setFacts(SolitaireFacts facts);
    const SolitaireFacts& facts() const { return facts_; }
    /// Runs the lock check that follows a move; the default runs it at once. The app passes one
    /// that runs it on the background worker; the answer must come back on the UI thread.
    using LockRunner =
        std::function<void(const SolitaireDeal& deal, int buyQtd, std::function<void(bool)> answer)>;
    void setLockRunner(LockRunner runner) { lockRunner_ = std::move(runner); }
    bool hasGui() const { return !gui_.expired(); }
    /// Runs every step of the duel bot through this, so that a harness can time it.
    using BotMeter = std::function<void(const std::function<void()>& step)>;
    void setBotMeter(BotMeter meter) { botMeter_ = std::move(meter); }

    /// Every table method the engine calls by name: the table's published methods must hold them all.
    static const std::vector<std::string>& tableCalls();

    // ------------------------------------------------------------------ rule predicates
    bool needShowTutorial() const;
    static bool checkLocked(const SolitaireDeal& deal, int buyQtd);

    // ------------------------------------------------------------------ the calls the table sends
    const pf::MethodTable& methodTable() const override;
    void startGame(int buyQtt, bool sameSeed = false, bool duel = false, bool isLocalDuel = false,
                   double seed = 0);
    void onBeginConfirmation() { startGame(1); }
    void onPropagableAction(const std::string& action, const pf::Value& other = {});
    void setCheatSeed(double cheatNum) { cheatSeed = cheatNum; }
    void onUserMessage(const std::string& text, bool isOnlyTextMessage = false);
    void onBuy();
    void playOnColumn(int column, const std::vector<std::string>& cards, int selectedColumn,
                      bool unlocking = false, bool dragPlay = false, bool fromDeck = false);
    void foundationPlayCheck(const std::string& cardId, int originalColumn);
    bool checkPossiblePlay(int originalColumn, const std::string& cardId, bool doMakePlay = true,
                           bool fromDeck = false, bool checkingUnlock = false,
                           const pf::Value& checkedCard = {});
    void finishGame(bool recursiveCall = false);
    virtual void getTip();
    void undoMove();
    void refillUndos();
    void unlockGame();
    virtual void getUnlock(bool toFoundation = false);
    void pauseGame();
    /// Stops the 1000 ms clock without counting the running second (the table closing).
    void stopClock();
    void unpauseGame();
    void newGame(bool sameSeed = false);
    void surrender();
    void onEndGame() {}
    bool canMoveScreenCardToFoundation(const std::string& cardId);
    /// Redraws the table from a restored deal and plays on; false, with nothing sent, when the
    /// saved deal is not one that can be played on (cards missing or twice, counts out of range).
    bool refresh();
    /// Whether the deal holds every card once, in piles whose counts fit.
    bool holdsWholeDeal() const;

    // ------------------------------------------------------------------ moves and state
    virtual void addMove(const SolitaireMovePtr& move = nullptr);
    virtual void checkCreateTimer();
    virtual void checkEndGame();
    virtual pf::MapPtr requestGameInfo();
    void endGame(const std::string& onlineResult = "", const pf::MapPtr& enemyMap = nullptr);
    void playToFoundation(int originalColumn, int card, bool fromDeck = false, bool unlocking = false,
                          bool completing = false);
    void changePoints(int qtt, bool sum = true);
    bool checkFlipCard(int column, int card);
    bool isFlipped(int card, int column) const;
    bool canMoveToFoundation(int card) const;
    SysContainer2& getSuitFoundation(int suitIndex);
    const SysContainer2& getSuitFoundation(int suitIndex) const;
    SysContainer2& column(int number);
    const SysContainer2& column(int number) const;
    std::vector<std::string> searchToUnlockCard() const;
    std::vector<std::string> searchToUnlockToFoundation() const;
    int getMyProgress() const;
    int getFlippedTotalQuantity() const;
    int getTotalFoundationCards() const;
    pf::MapPtr getLastFoundationCards() const;
    void setRedMoves(int botMoves);
    void updateDuelFoundation(const pf::MapPtr& foundation, int totalFlipped);
    void startBotSystem();
    void killBot();
    bool isOnlineDuel() const { return isDuel && !localDuel; }
    /// A deal's columns, bottom first, dealt from the top of the stock one column after the other.
    std::vector<std::vector<std::string>> firstDistribution();
    /// Fills a container with the 52 cards in the kernel's fixed order and shuffles them with the
    /// shared generator: the deck of every deal.
    static void shuffledDeck(SysContainer2& deck);
    /// The position as plain card codes.
    SolitaireDeal snapshot() const;
    /// The clock text of a time: minutes (of the hour) and seconds in two digits each.
    static std::string clockText(double ms);
    /// Whether a duel record sent as a win holds a completed deal (progress 100).
    static bool isCompletedRecord(const pf::MapPtr& record);
    bool clockExists() const { return timerMade_; }
    size_t pendingSteps() const { return steps_.size(); }

    // ------------------------------------------------------------------ state (the saved record)
    std::shared_ptr<SysContainer2> deck = std::make_shared<SysContainer2>();
    std::shared_ptr<SysContainer2> discard = std::make_shared<SysContainer2>();
    std::vector<std::shared_ptr<SysContainer2>> playColumns;
    std::vector<int> flippedQuantity;
    std::shared_ptr<SysContainer2> foundationHearts = std::make_shared<SysContainer2>();
    std::shared_ptr<SysContainer2> foundationSpades = std::make_shared<SysContainer2>();
    std::shared_ptr<SysContainer2> foundationDiamonds = std::make_shared<SysContainer2>();
    std::shared_ptr<SysContainer2> foundationClubs = std::make_shared<SysContainer2>();
    std::shared_ptr<SysContainer2> firstSeed = std::make_shared<SysContainer2>();
    int buyQuantity = 1;
    int moves = 0;
    int points = startingPoints;
    int restarted = 0;
    int errors = 0;
    std::string lastError;
    int tips = 0;
    int undoQtt = 0;
    int unlocks = 0;
    int undosAvailable = startingUndos;
    std::vector<SolitaireMovePtr> playHistory;
    double timeElapsed = 0;
    bool paused = false;
    bool gameRunning = false;
    bool finished = false;
    bool gameEnded = false;
    bool gameLost = false;
    bool isDuel = false;
    bool localDuel = false;
    std::shared_ptr<SolitaireBotSystem> botSystem;
    bool isBotSystem = false;
    int gamesStartedAndNotFinished = 0;
    bool buttonActivated = false;
    bool blocked = false;
    pf::MapPtr gameInfo = pf::Map::make();
    double cheatSeed = 0;
    double elapsedTime = 0;
    /// The last lock answer given to the table (what it offers as the unlock).
    bool unlockEnabled = false;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  protected:
    /// A table method by name; undefined when there is no table or it fails.
    template <class... A>
    pf::Value tell(const std::string& method, A&&... args) {
        return tellList(method, pf::List{pf::Value(std::forward<A>(args))...});
    }
    pf::Value tellList(const std::string& method, const pf::List& args);
    static pf::Value codes(const std::vector<int>& cards);
    SystemTimers::Id later(int64_t ms, std::function<void()> fn);
    void cancel(SystemTimers::Id& id);
    void makeEmptyPiles();
    int pileTopCard(int pile, bool fromDeck);
    SysContainer2& sourcePile(int pile, bool fromDeck, int card);
    void countError(int card);
    void scheduleLockCheck();
    void updateMyProgress();
    void sendDuelPlay();
    bool noFlippedCards() const;
    void startClock();
    void onTimerTick();
    void dealDeck();
    void distributeCardsToColumn(int number, int count, bool tutorial);
    bool unlockStep(bool toFoundation);
    int lowerFoundationSuit() const;
    /// The first move of the tip's order, without making it.
    SolitaireTipMove findTipMove() const;
    void blockUnlock();
    void unblockUnlock();
    /// Cards pulled by the unlock chain under way.
    int unlockPulled_ = 0;
    void continueFinish();
    void onTimerDuelTick();
    void startDuelTimer();
    void winDeal(const std::string& onlineResult);
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();

    std::weak_ptr<SystemTable> gui_;
    std::shared_ptr<SystemTimers> timers_;
    SolitaireFacts facts_;
    LockRunner lockRunner_;
    BotMeter botMeter_;
    std::vector<SystemTimers::Id> steps_;
    SystemTimers::Id clock_ = 0;
    bool timerMade_ = false;
    SystemTimers::Id duelTimer_ = 0;
    SystemTimers::Id distribute_ = 0;
    SystemTimers::Id unblock_ = 0;
    SystemTimers::Id unlockRepeat_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

using SolitaireSystemPtr = std::shared_ptr<SolitaireSystem>;

}  // namespace zt
