#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Map.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"
#include "truco/offline/TrucoCard.h"
#include "truco/offline/TrucoFacts.h"
#include "truco/offline/TrucoPlayer.h"
#include "truco/offline/TrucoRuling.h"
#include "truco/offline/TrucoSlot.h"
#include "truco/offline/Util.h"

namespace zt {

class Random;

/// The offline Truco engine: it takes the game server's part at a training
/// table for the five game types (Paulista and Mineiro for two or four, Spanish
/// for four, with envido and flor). The table calls it by name with the calls it
/// would send the server (methodTable); the engine calls the table back, by
/// name and at once, with the methods the server would call. Its bots, its
/// delayed steps and the seeded generator are its own; the table, the timers,
/// the random source of the seeds and the app's facts are given to it.
///
/// The engine is itself the saved game: its record holds the seats, cards,
/// players, the state of the hand and of its calls, the generator and the
/// delayed steps still to run, so that a restored engine (setGui, setTimers,
/// setVariation with load, then refresh) plays on as the saved one would have.
///
/// Nothing a caller sends is an error: a play the rules forbid is refused
/// (logged; the table's call answers false) and changes nothing.
///
/// The class is large by nature; its definition is spread over files named
/// after their concern: TrucoGame.cpp (making, attaching, the record, table
/// calls), TrucoGameSteps.cpp (delayed steps and the bots' turns),
/// TrucoGameCalls.cpp (the calls the table sends), TrucoGameFlow.cpp (deals,
/// rounds, hands, the end of the match), TrucoGameBets.cpp (truco calls and the
/// hand of eleven), TrucoGameEnvido.cpp (envido and flor), TrucoGameRestore.cpp
/// (refresh), TrucoGameStaff.cpp (staff chat commands and test decks) and
/// TrucoGameTutorial.cpp (the tutorial gate and marks).
class TrucoGame : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.truco.offline.TrucoGame";

    /// Call codes, shared with the table and the bots; among the answers of one
    /// team the higher code counts.
    static constexpr int RUN = 1;
    static constexpr int ACCEPT = 2;
    static constexpr int RAISE = 3;
    static constexpr int ENVIDO = 4;
    static constexpr int REAL_ENVIDO = 5;
    static constexpr int FALTA_ENVIDO = 6;
    static constexpr int FLOR = 7;
    static constexpr int CONTRA_FLOR = 8;
    static constexpr int CONTRA_FLOR_RESTO = 9;

    static constexpr int64_t TUTORIAL_BOTS_DELAY_MS = 250;
    static constexpr int64_t HAND_SCORING_DELAY_MS = 4000;
    static constexpr int64_t CONTEST_RESULT_DELAY_MS = 8000;
    static constexpr int64_t RESTORED_SCORING_DELAY_MS = 5000;
    static constexpr int64_t LATE_CALL_DELAY_MS = 5000;
    static constexpr int64_t LATE_CALL_WINDOW_MS = 10000;
    static constexpr int64_t REASK_DELAY_MS = 8000;
    static constexpr int64_t REASK_ELEVEN_DELAY_MS = 5000;
    static constexpr int64_t MANILHAS_REFRESH_DELAY_MS = 5000;

    /// The saved-game reader's engine: it does nothing until its fields are read.
    TrucoGame() = default;
    TrucoGame(std::weak_ptr<SystemTable> table, std::string variation, int totalPlayers = 4);
    ~TrucoGame() override;

    /// Registers the record types of a saved match with the saved games (idempotent).
    static void registerSaveClasses();
    /// "paulista", "mineiro" or "espanhol" for a Truco game type (any case).
    static std::string variationOf(const std::string& gameType);
    /// 2 for "TRUCOMANO" and "TRUCOMINEIROMANO", else 4.
    static int seatsOf(const std::string& gameType);

    // ------------------------------------------------------------------ what the engine is given
    /// Attaches the table, or detaches it (null): a detached engine makes no
    /// further move and its timers are cancelled (the steps stay recorded).
    void setGui(std::weak_ptr<SystemTable> table);
    void setTimers(std::shared_ptr<SystemTimers> timers);
    /// The source of a match's seed when no staff seed is set (the app's shared
    /// generator); it must outlive the engine. Without one the seed is the clock's time.
    void setRandomSource(Random* random);
    void setFacts(TrucoFacts facts);
    /// Sets the variation; with load false it also makes the seats, with load
    /// true (a restore) it keeps the saved ones.
    void setVariation(const std::string& variation, bool load);
    /// Redraws the table from the saved state and plays on (a restored engine); false, with
    /// nothing sent, when the saved state cannot be played on.
    bool refresh();
    /// Whether the match had started: one saved before its first hand holds no match yet.
    bool begun() const { return running || currentGame > 0; }
    bool hasGui() const { return !table_.expired(); }
    /// Runs every bot decision through this, so that a harness can time it.
    using DecisionMeter = std::function<void(int seat, const std::function<void()>& decide)>;
    void setDecisionMeter(DecisionMeter meter) { decisionMeter_ = std::move(meter); }

    // ------------------------------------------------------------------ the calls the table sends
    const pf::MethodTable& methodTable() const override;
    void onBeginConfirmation();
    void onFillWithBots(int difficulty);
    void onReadyToPlay();
    /// The user's card: true when played; false after "not_your_turn" or
    /// "set_ended" is shown, and for every other refusal.
    bool trucoPlay(const std::string& card);
    void onPieceSelection(const std::string& card, int flip, bool flipped);
    void onSignClicked(const std::string& sign);
    /// "RUNAWAY", "ACCEPT" or "RAISE" for the user's seat; true when taken. A
    /// refused call or raise is told to the table as "cantCallTruco".
    bool onTrucoButtonClicked(const std::string& buttonName, int callId = 0);
    bool onEnvidoButtonClickedMobile(int envidoCall);
    bool onFlorButtonClickedMobile(int florCall);
    void onScreenReady() {}
    void onUserMessage(const std::string& text, bool textOnly = false);
    void onEndGame();
    void onPropagableAction(const std::string& action, const pf::Value& extra = {});

    // ------------------------------------------------------------------ plays of any seat
    TrucoRuling playCard(const TrucoSlotPtr& slot, const TrucoCardPtr& card, bool faceDown);
    /// A truco call (RAISE with nothing pending) or an answer to the pending one.
    TrucoRuling playBet(const TrucoSlotPtr& slot, int level);
    TrucoRuling playEnvido(const TrucoSlotPtr& slot, int code);
    TrucoRuling playFlor(const TrucoSlotPtr& slot, int code);

    // ------------------------------------------------------------------ queries (no side effects)
    /// A match runs and no settled envido or flor is about to end it.
    bool isPlayOpen() const;
    /// The seat must act now: answer a pending call, flor or envido, or play its card.
    bool doIHaveToPlay(const TrucoSlotPtr& slot) const;
    /// At least one round of the hand is decided and it is not the iron hand.
    bool canHide() const;
    bool isEspanhol() const { return variation == "espanhol"; }
    bool isBetActive() const { return !slotsToAnswer.empty(); }
    bool doIHaveToAnswer(const TrucoSlotPtr& slot) const;
    bool canIRaise(const TrucoSlotPtr& slot) const;
    bool isSpecialHand(int team) const;
    bool isIronHand() const { return isSpecialHand(0) && isSpecialHand(1); }
    /// The next value of the variant's ladder; throws std::invalid_argument off the ladder.
    int nextBet(int value) const;
    /// The ladder's first value: 2 in "mineiro", else 1.
    int startingBet() const { return variation == "mineiro" ? 2 : 1; }
    bool isEnvidoActive() const { return !envidoSlotsToAnswer.empty(); }
    bool isFlorActive() const { return !florSlotsToAnswer.empty(); }
    bool doIHaveToAnswerEnvido(const TrucoSlotPtr& slot) const;
    bool doIHaveToAnswerFlor(const TrucoSlotPtr& slot) const;
    bool canPlayEnvido() const;
    bool canPlayFlor(const TrucoSlotPtr& slot) const;
    bool canIRaiseEnvido(const TrucoSlotPtr& slot) const;
    bool canIRaiseFlor(const TrucoSlotPtr& slot) const;
    int calculateEnvidoHand(const TrucoSlotPtr& slot) const;
    int calculateFlorHand(const TrucoSlotPtr& slot) const;
    static int getEnvidoCardNumber(const TrucoCard& card) { return card.envidoNumber(); }
    /// The cards of the hand: those held and the one face up on the table this round.
    std::vector<TrucoCardPtr> cardsOfHand(const TrucoSlotPtr& slot) const;
    /// The seats of the round's highest face-up card, in the order they played;
    /// every seat when every card lies face down.
    std::vector<TrucoSlotPtr> getWinnerSlots() const;
    /// The team that has won the hand from its rounds so far, -1 while undecided.
    static int getSetWinnerTeamFromRoundHistory(const std::vector<int>& rounds);
    int getCurrentGame() const { return currentGame; }
    bool needShowTutorial() const;
    /// The upper-case game type of this engine's variant and seats.
    std::string gameTypeName() const;
    /// The bot level a seat gets when the bots sit down: the chosen one, and hard for the partner of a
    /// four-seat match.
    int botLevelOf(int idx) const;
    std::string playerName(const TrucoSlotPtr& slot) const;
    TrucoSlotPtr partnerOf(const TrucoSlotPtr& slot) const;
    Util& util() { return util_; }
    const TrucoFacts& facts() const { return facts_; }
    /// Delayed steps still to run (bots thinking or acting, the scoring of a hand ...).
    size_t pendingSteps() const { return steps_.size(); }
    /// A call waits to be told: nobody is asked to act on it before the table shows it.
    bool isHolding() const;
    /// A settled envido or flor has reached the target: the match ends with its step.
    bool isMatchEnding() const;

    static bool needShowIronHandTutorial(const TrucoFacts& facts = TrucoFacts::fromApp());
    /// Marks the tutorial of the current game type seen; the argument plays no part.
    static void tutorialEnded(const std::string& gameType, const TrucoFacts& facts = TrucoFacts::fromApp());
    static void tutorialIronHandEnded(const TrucoFacts& facts = TrucoFacts::fromApp());

    // ------------------------------------------------------------------ state (the saved record)
    std::string variation;
    int totalPlayers = 4;
    std::vector<TrucoSlotPtr> slots;
    std::vector<TrucoPlayerPtr> players;
    int diff = 1;
    bool started = false;
    bool running = false;
    int maxScore = 12;
    std::vector<int> scores{0, 0};
    double fixedSeed = 0;
    int currentSeed = 0;
    double elapsedTime = 0;
    int playId = 1;

    std::vector<TrucoCardPtr> deck;
    TrucoCardPtr vira;
    int currentBet = 1;
    int setStartingSlot = 0;
    int currentSlot = 0;
    int slotsToPlay = 0;
    std::vector<int> roundWinner;
    std::vector<TrucoCardPtr> thisRoundCards;
    std::vector<int> shuffledSigns;
    std::string flipThisCard;
    bool endSetScheduled = false;
    int refreshSetWinner = -1;

    int lastBetTeam = -1;
    std::vector<TrucoSlotPtr> slotsToAnswer;
    std::vector<int> answers;
    std::string trucoCaller;

    std::vector<TrucoSlotPtr> envidoSlotsToAnswer;
    std::vector<int> envidoSlotAnswers;
    std::vector<int> envidoMaxAnswered;
    int currentEnvido = 0;
    int lastEnvidoTeam = -1;
    std::string envidoCaller;
    int envidoScore = 0;
    int envidoTeamWinner = -1;
    std::vector<TrucoSlotPtr> florSlotsToAnswer;
    std::vector<int> florSlotAnswers;
    std::vector<int> florMaxAnswered;
    int currentFlor = 0;
    int lastFlorTeam = -1;
    std::string florCaller;
    int florScore = 0;
    int florTeamWinner = -1;
    bool envidoAlreadyPlayed = false;
    pf::MapPtr playHandMap = pf::Map::make();

    bool noShuffle = false;
    bool allPlayersFlor = false;
    TrucoSlotPtr playerSlotFlor;
    bool botWillTryToTie = false;
    bool botHideLastRound = false;
    bool botNoBet = false;

    bool everRefreshed = false;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    /// A delayed step. The persisted kinds are saved with the match and armed
    /// again by refresh; the others are derived again from the state (the
    /// scoring of a decided hand) or only speak to the table.
    enum class Step : int {
        BotThink = 1,
        BotBet = 2,
        BotEnvido = 3,
        ContestDone = 4,
        AnnounceCall = 5,
        FillWithBots = 6,
        EndSet = 20,
        EndLateCalls = 21,
        AskTrucoAgain = 22,
        AskElevenAgain = 23,
        AskEnvidoAgain = 24,
        AskFlorAgain = 25,
        RefreshManilhas = 26,
    };
    struct PendingStep {
        uint64_t id = 0;
        Step kind = Step::BotThink;
        int seat = -1;
        int code = 0;
        int64_t delay = 0;  // what was left when read from a save; the delay asked for otherwise
        int64_t due = 0;
        SystemTimers::Id timer = 0;
        bool armed = false;
    };
    /// A restored match starts its own delays afresh; only the end of a match that an envido or flor
    /// decided goes with the save, since it has no other step to come from.
    static bool persists(Step kind, int code) { return kind == Step::ContestDone && code >= 0; }

    /// The fields of one kind of contest, so that envido and flor share their rules.
    struct Contest {
        bool flor;
        std::vector<TrucoSlotPtr>& slotsToAnswer;
        std::vector<int>& answers;
        std::vector<int>& history;
        int& current;
        int& lastTeam;
        std::string& caller;
        int& score;
        int& teamWinner;
    };
    Contest envido();
    Contest flor();

    // TrucoGame.cpp
    pf::Value tell(const std::string& method, pf::List args = {});
    void makeSeats();
    TrucoSlotPtr slotOf(const std::string& seat) const;
    std::vector<TrucoSlotPtr> teamSeats(int team) const;
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();

    // TrucoGameSteps.cpp
    void arm(Step kind, int64_t delay, int seat = -1, int code = 0);
    void armStep(PendingStep& step);
    void runStep(uint64_t id);
    void runStepNow(const PendingStep& step);
    void disarmAll();
    pf::Value stepsValue() const;
    void readSteps(const pf::Value& v);
    void promptBot(const TrucoSlotPtr& slot);
    void botThink(int seat);
    void botAct(int seat, bool envidoCall, int code);

    // TrucoGameFlow.cpp
    void start();
    void startGame();
    void startSet();
    std::vector<TrucoCardPtr> newDeck();
    void deal();
    void startRound();
    void playerHave2Play();
    void checkBots2Play();
    void endRound();
    void endSet(int winner);
    void finishSet(int winner);
    void endGame(int winner);
    void notifyScore();
    int64_t now() const;

    // TrucoGameBets.cpp
    void announceCall(int seat);
    void setUpSpecialHand();
    TrucoRuling refuseCall(const TrucoSlotPtr& slot, int level) const;

    // TrucoGameEnvido.cpp
    TrucoRuling playContest(Contest c, const TrucoSlotPtr& slot, int code);
    void endContest(Contest c, bool run);
    int contestValue(const TrucoSlotPtr& slot, bool flor) const;
    int playScore(std::vector<int> history, bool run, bool flor, int winner) const;
    void anullEnvido();
    void clearContests();

    // TrucoGameStaff.cpp
    void applyStaffCommand(const std::string& text);
    std::vector<TrucoCardPtr> allFlorDeck();
    void addFlorToSlot(const TrucoSlotPtr& slot);
    void staffReply(const std::string& text);

    std::weak_ptr<SystemTable> table_;
    std::shared_ptr<SystemTimers> timers_;
    Random* random_ = nullptr;
    TrucoFacts facts_ = TrucoFacts::fromApp();
    Util& util_ = Util::shared();
    DecisionMeter decisionMeter_;
    std::vector<PendingStep> steps_;
    uint64_t nextStepId_ = 1;
    int currentGame = 0;
    bool tutorialEnabled = false;
    bool loading = false;
    bool waitTruco = false;
    /// The deal is done and the table has not yet said it is ready for the first round.
    bool awaitingReady = false;
};

using TrucoGamePtr = std::shared_ptr<TrucoGame>;

}  // namespace zt
