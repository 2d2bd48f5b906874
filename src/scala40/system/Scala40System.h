#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "scala40/system/Scala40Facts.h"
#include "scala40/system/Scala40Queue.h"
#include "scala40/system/replay/Scala40ReplaySystem.h"
#include "system/SysContainerInterface.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"
#include "utils/Random.h"

namespace zt {

/// The offline engine of Scala 40: it takes the game server's part at the
/// training table. The table calls it by name with the calls it would send the
/// server (methodTable); the engine calls the table back by name, as the
/// server's controller does. One engine plays match after match at one table:
/// "SOUTH" is the user, the other three seats are bots.
///
/// Words: a game is one deal, a match the series of games until the user is
/// out or one seat is left. The method names use them the other way round:
/// startGame begins a match and startMatch deals a game.
///
/// Definitions by concern: Scala40System.cpp (making, attaching, the calls
/// both ways), Scala40SystemDeal.cpp (the start of a match and of a game, the
/// deals), Scala40SystemTurns.cpp (ready, the change of turn, bot scheduling),
/// Scala40SystemSortMeld.cpp (the display order of a meld), Scala40SystemMelds.cpp
/// (the meld search of a hand and its points), Scala40SystemActions.cpp (the
/// dispatch of the table's plays, drawing, recycling, the lock),
/// Scala40SystemBoard.cpp (melds on the table, the opening, the discard),
/// Scala40SystemScoring.cpp (the end of a game and of a match) and
/// Scala40SystemBots.cpp (the bots).
class Scala40System : public pf::Record, public pf::Invocable {
  public:
    using Meld = std::vector<std::string>;

    static constexpr int EASY = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int HARD = 3;
    static constexpr int64_t TABLE_STEP_MS = 100;
    static constexpr int64_t FIRST_BOT_DELAY_MS = 500;
    static constexpr int64_t TUTORIAL_START_MS = 250;
    /// The seed of the lesson's one stock.
    static constexpr uint32_t TUTORIAL_DECK_SEED = 4;
    static const std::vector<std::string>& allSeats();

    // The action codes of onPlayMobile.
    static constexpr const char* BUYPILE_CLIKED = "BUYPILE_CLIKED";
    static constexpr const char* DISCARDPILE_CLIKED = "DISCARDPILE_CLIKED";
    static constexpr const char* PLAY_MELD = "PLAY_MELD";
    static constexpr const char* BOARD_CLIKED = "BOARD_CLIKED";
    static constexpr const char* PLAY_MELDS = "PLAY_MELDS";
    static constexpr const char* INSERT_IN_MELD = "INSERT_IN_MELD";
    static constexpr const char* CHANGE_CARD = "CHANGE_CARD";
    static constexpr const char* CHOOSE_SUIT = "CHOOSE_SUIT";
    static constexpr int OPENING_POINTS = 40;
    static constexpr int64_t NEXT_PLAYER_MS = 1000;
    static constexpr int64_t REPLAY_FIRST_MS = 10;
    static constexpr int64_t REPLAY_NEXT_MS = 500;

    // Fixed numbers, stored with a saved game like the rest of the state.
    int deckSize = 108;
    int cardsPerPlayer = 13;
    int maxPoints = 101;
    int initialPoints = 0;
    std::string myPlayer = "SOUTH";
    int sysContainerType = 0;

    // Match and game state.
    std::string gameType = "SCALA40";
    std::vector<std::string> positions;
    std::map<std::string, std::string> nickPerPosition;
    std::map<std::string, int> botsToUse;
    int botLevel = EASY;
    std::map<std::string, int> playersPoints;
    SysContainerPtr deck;
    SysContainerPtr discard;
    std::map<std::string, SysContainerPtr> hands;
    SysContainerPtr submittedMeldsContainer;
    std::vector<Meld> submittedMelds;
    std::vector<Meld> submitedMeldsInWaiting;
    Meld cardToSuitChoice;
    std::map<int, std::string> jokerSuitByMeldId;
    std::map<std::string, bool> playersAchieved40points;
    std::string currentPlayer;
    int currentPlayerIndex = -1;
    int firstPlayer = -1;
    /// Index in positions of the current game's first player: the next game starts one further on.
    int gameFirstPlayerIndex = -1;
    bool isInFirstRound = false;
    bool buying = true;
    bool isFirstBuy = false;
    std::optional<std::string> lastCardDraw;
    bool isOpeningAndKnocking = false;
    bool matchEnded = false;
    /// The current game's points have been charged (so a restore never charges them twice).
    bool gameScored = false;
    bool isGameLocked = false;
    bool hadToShowTutorial = false;
    bool discarded = false;
    bool alreadyDiscarded = false;
    bool nextPlayerCallScheduled = false;
    bool botBought = false;
    bool saveBuyCheck = false;
    double elapsedTime = 0;
    bool cheat_autoplay = false;
    std::shared_ptr<Scala40ReplaySystem> replaySystem;
    int lastMeldWithJokerReplaced = -1;
    /// The last hand (codes joined by commas) that failed the opening test with the top discard.
    std::string lastFailHandToReach40Points;
    /// A replay log loaded by a staff command; the next startGame plays it back.
    static std::optional<std::string>& forceReplay();
    /// Seats a staff command asked to leave out of the next match (never "SOUTH"), kept for whichever
    /// engine starts a match next, as the loaded replay is.
    static std::vector<std::string>& positionsToRemoveByCheat();

    static constexpr const char* ALIAS = "com.nordel.mobile.scala40.system.Scala40System";
    /// The saved-game record: the state of the match, not the table, timers or facts.
    static const pf::RecordType& type();
    const pf::RecordType& recordType() const override { return type(); }
    /// Registers the record types of a saved game with the saved games (idempotent).
    static void registerSaveClasses();

    /// The restore path: an engine with nothing attached.
    Scala40System() = default;
    Scala40System(std::weak_ptr<SystemTable> table, std::string gameTypeKey);
    ~Scala40System() override;

    void setGui(std::weak_ptr<SystemTable> table) { table_ = std::move(table); }
    void setGameType(const std::string& key) { gameType = key; }
    void setTimers(std::shared_ptr<SystemTimers> timers);
    void setFacts(Scala40Facts facts) { facts_ = std::move(facts); }
    /// The bot's entry point for the seat in turn; without one a bot seat waits.
    void setBotMove(std::function<void()> move) { botMove_ = std::move(move); }
    /// The source of the bots' random choices (the deal has the shared generator); 0 is the system's.
    void setChanceSeed(uint32_t seed) { chance_ = Random(seed); }
    bool hasGui() const { return !table_.expired(); }

    // ------------------------------------------------------------------ the calls the table sends
    const pf::MethodTable& methodTable() const override;
    void onBeginConfirmation();
    void onFillWithBots(int level);
    void selectBotLevel(int) {}
    void enterPlayer(const std::string& seat, const std::string& nick, const pf::Value& avatar);
    void onReadyToPlay();
    void startLockedMatch();
    void onPropagableAction(const std::string& action, const pf::Value& other);
    void onUserMessage(const std::string& text, bool isOnlyTextMessage);
    /// A play of the user: a flag, or a Future of one when a meld search decides it.
    pf::Value onPlayMobile(const std::string& code, const pf::Value& cards, int meldIndex);
    /// The user's hand in the table's order; any list but exactly the hand's cards is ignored.
    void saveHand(const std::vector<std::string>& handOrder);
    void onEndMatch();
    void onEndGame();
    /// Rebuilds the table from a restored engine's state and resumes play; a save without its
    /// cards starts a new match instead. False, with nothing shown, for a damaged save (a turn,
    /// a seat or a card that cannot be), which the table sets aside.
    bool refresh();
    /// What makes a restored match with its cards impossible to play on; empty when it is sound.
    std::string restoredDamage() const;

    // ------------------------------------------------------------------ match, game, turns
    static bool needShowTutorial(const std::string& gameTypeKey, const OfflineGameFacts& facts);
    static void tutorialEnded(const std::string& gameTypeKey, const OfflineGameFacts& facts);
    void startGame(int level);
    void startMatch(bool locked = false);
    void nextPlayer();
    /// Takes the card out of the draw pile into the container.
    void moveDeckCardToHand(const std::string& card, const SysContainerPtr& container);
    int64_t getBotDelay() const { return 1000; }
    /// The seat in turn plays by itself: a bot seat, or any seat under autoplay.
    bool seatPlaysItself(const std::string& seat) const { return seat != myPlayer || cheat_autoplay; }
    /// Is a bot move waiting to run?
    bool botMovePending() const { return !botSteps_.empty() || botQueueStep_ != 0; }
    const SysContainerPtr& hand(const std::string& seat) const;

    // ------------------------------------------------------------------ drawing and the lock
    void doBuyCardFromPile(const SysContainerPtr& hand);
    void doBuyCardFromDiscardPile(const SysContainerPtr& hand);
    /// The discard pile, shuffled, becomes the draw pile.
    void moveTrashToDeck();
    /// Ends the game when no seat can finish it.
    void verifyLockedGame();

    // ------------------------------------------------------------------ melds on the table
    bool doPlayMeldsToTable(const SysContainerPtr& hand, const std::vector<Meld>& melds,
                            bool botPlay = false);
    bool doInsertInMeld(const SysContainerPtr& hand, const Meld& cards, int meldIndex);
    bool doChangeCardInMeld(const SysContainerPtr& hand, const Meld& cards, int meldIndex);
    bool doChooseJokerSuit(const SysContainerPtr& hand, const std::string& suit);
    /// False, with a log line, when the card is not in the hand.
    bool doDiscardPlay(const SysContainerPtr& hand, const std::string& card);
    /// Marks the seat in turn as opened when the melds reach the opening.
    bool playerMadeMoreThan40PointsWithMelds(const std::vector<Meld>& melds);
    /// The opening test with the discard pile's top card: done gets the melds that
    /// open with it (empty when none do; a seat that has opened gets none and opened true).
    using OpeningDone = std::function<void(bool opened, const std::vector<Meld>& melds)>;
    void playerMadeMoreThan40points(const std::string& seat, const SysContainerPtr& hand, OpeningDone done,
                                    int threshold = OPENING_POINTS);
    /// The suits a meld's joker may stand for.
    static std::vector<std::string> getReplacebleSuitsForJoker(const Meld& meld);
    /// Of "o", "c", "e", "p" in that order, those no card of the meld has.
    static std::vector<std::string> getSuitsNotPresent(const Meld& meld);
    std::vector<Meld> getMeldsCopy() const { return submittedMelds; }
    /// A set of one value (3 or 4 suits, at most one joker).
    static bool isSetMeld(const Meld& meld);
    /// A sequence of the suit; a gap-filling joker moves to its place.
    static bool isSequenceOf(Meld& meld, const std::string& suit);
    static std::string suitOf(const std::string& card) { return card.substr(0, 1); }
    /// The suit of a meld's first natural card ("" with none).
    static std::string firstNaturalSuit(const Meld& meld);

    // ------------------------------------------------------------------ scoring
    void endGame();
    int getPoints(const std::string& seat) const;

    // ------------------------------------------------------------------ bots and replay playback
    void playBot();
    void playReplay();
    void continueTutorialMatch();

    /// Shows a message key on the table, when one is attached.
    void showMsgOnScreen(const std::string& key);
    /// The display order of a meld; sorts the given meld in place by text first.
    static Meld sortMeld(Meld& meld);
    static bool isJoker(const std::string& card) {
        return !card.empty() && (card[0] == 'x' || card[0] == 'y');
    }
    /// The meld limit of a search: a bot's hand is searched for at most
    /// (size - 1) / 3 melds, capped at 3 (2 with two jokers); 0 is no limit.
    static int meldLimit(const std::vector<std::string>& hand, bool botPlay);
    /// The best combination of melds in the hand: with a card that must be
    /// used, the one with the most points holding it; otherwise the kernel's
    /// search covering the most cards. Empty when there is none.
    static std::vector<Meld> getBestMelds(const std::vector<std::string>& hand,
                                          const std::optional<std::string>& required = std::nullopt,
                                          bool botPlay = false);
    /// The meld points of a combination.
    static int countPlayerPoints(const std::vector<Meld>& combination);
    /// The functions the background worker may run, by name, over argument lists.
    static constexpr const char* WORKER_CLASS = "Scala40System";
    using WorkerFunction = WorkerSearch::Function;
    static const WorkerSearch::Functions& workerFunctions();
    /// Bumped at each deal and change of turn: a search answer for an older turn is dropped.
    uint64_t turnSerial() const { return turnSerial_; }
    /// A user's play waits for its meld search.
    bool playPending() const { return playPending_; }

  private:
    /// Runs the best-melds search (on the worker when one runs); done gets the melds,
    /// or none when the search fails; an answer for a turn that is over goes to stale instead.
    void searchMelds(const std::vector<std::string>& hand, const std::optional<std::string>& required,
                     bool botPlay, std::function<void(const std::vector<Meld>&)> done,
                     std::function<void()> stale = nullptr);
    bool refuse(const std::string& key);
    void queueTell(const std::string& method, pf::List args);
    /// Appends a step of table calls to the engine's own timeline, a table step after the one before.
    void queue(std::function<void()> fn);
    void moveCard(const std::string& card, const SysContainerPtr& from, const SysContainerPtr& to);
    bool handHolds(const SysContainerPtr& hand, const Meld& cards) const;
    size_t minCardsLeft() const { return isInFirstRound ? 2 : 1; }
    pf::Value takeDiscardTop(const SysContainerPtr& hand);
    pf::Value playFoundMelds(const Meld& cards);
    /// The answer to a play whose cards hold no meld.
    bool refuseNoMeldFound();
    void appendMeld(const Meld& meld, const std::optional<std::string>& suit);
    void scheduleNextPlayer();
    void scheduleReplayTurn(int64_t ms);
    // The bot's turn, step by step (Scala40SystemBots.cpp); a step runs only in the turn it belongs to.
    void botEasyActions(const std::vector<Meld>& openingMelds);
    void botMediumAndHardActions(const std::vector<Meld>& openingMelds, std::function<void()> then);
    bool botInsertPass(bool easy);
    bool botExchangeOrInsert(const Meld& cards, int meldIndex);
    void botLayBest(std::function<void()> then, bool onlyToOpen);
    void botDiscard();
    void botDiscardCard(const std::string& card);
    bool botTakesTopToOpen(const std::vector<Meld>& openingMelds);
    void guardedBotStep(uint64_t serial, const std::function<void()>& step);
    pf::Value nicksValue() const;
    pf::Value tell(const std::string& method, pf::List args = {});
    static const pf::MethodTable& callsTable();
    pf::Value answerCall(const std::string& name, const pf::List& args);
    /// A delayed step of the engine; `afterAnimations`: counted from the end of the table's queued
    /// animations (bot and replay turns), else from now.
    SystemTimers::Id later(int64_t ms, std::function<void()> fn, bool afterAnimations = false);
    void dealNormal();
    void dealFixed(const std::vector<std::pair<std::string, std::vector<std::string>>>& fixed);
    void dealTutorial();
    void dealLocked();
    void removeCardFromSysContainer(const std::string& card, const SysContainerPtr& container);
    pf::Value handsValue() const;
    pf::Value pointsValue() const;
    void scheduleBotOnQueue(int64_t ms);
    void scheduleBotAfterAnimations(int64_t ms);
    void cancelBotMoves();
    void runBotMove();

    std::weak_ptr<SystemTable> table_;
    std::shared_ptr<SystemTimers> timers_;
    Scala40Facts facts_;
    std::function<void()> botMove_;
    /// The engine's own timeline.
    Scala40Queue animTimeline_;
    std::vector<SystemTimers::Id> botSteps_;
    uint64_t botQueueStep_ = 0;
    std::vector<SystemTimers::Id> steps_;
    SystemTimers::Id nextPlayerStep_ = 0;
    uint64_t turnSerial_ = 0;
    Random chance_;
    bool playPending_ = false;
    /// A restored bot turn that had drawn keeps its draw when it resumes.
    bool resumeKeepsDraw_ = false;
};

}  // namespace zt
