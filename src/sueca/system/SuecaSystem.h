#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <map>

#include "platform/value/Map.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "sueca/system/SuecaBot.h"
#include "sueca/system/SuecaFacts.h"
#include "system/SysContainer.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"
#include "utils/Random.h"

namespace zt {

/// The offline Sueca engine: it takes the game server's part at the training table. The table calls
/// it by name with the calls it would send the server (methodTable), 10 ms later; the engine calls
/// the table back at once, by name, with the methods the server would call, and lets the three bot
/// seats play inside the same call chain. It deals (the trump is the last card dealt; a first player
/// with fewer than 10 card points gets a new deal), decides every trick, scores every hand in game
/// points and ends the match at 4 game points or after a bandeirada (all ten tricks to one side).
///
/// Every play is checked: a card the seat does not hold, a card that does not follow suit when it
/// could, or a play out of turn is refused with a log line and changes nothing, also after a restore.
///
/// The engine is itself the saved game: its record holds the seats, bots, hands, the trick on the
/// table and the scores, each by seat. What the record does not hold is read from it (who led the
/// trick on the table, whether the deal was accepted), so that a match saved at any step comes back
/// whole. A restored engine is given its table, timers and facts and resumed by refresh. Its files:
/// SuecaSystem.cpp (making, the record, the calls), SuecaSystemDeal.cpp (match start and deals),
/// SuecaSystemPlay.cpp (turns, cards, tricks), SuecaSystemHand.cpp (end of a hand and of the match),
/// SuecaSystemRestore.cpp (refresh) and SuecaSystemChat.cpp (chat and staff commands).
class SuecaSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.sueca.system.SuecaSystem";
    static constexpr const char* GAME_TYPE = "SUECA";
    static constexpr const char* STAFF_DEAL_WORD = "bandeirada";
    static constexpr int MATCH_GAME_POINTS = 4;
    static constexpr int MIN_FIRST_HAND_POINTS = 10;
    static constexpr int64_t SORT_DELAY_MS = 500;
    static constexpr int64_t REDEAL_DELAY_MS = 500;
    static constexpr int64_t END_GAME_DELAY_MS = 7000;
    /// The one-shot deal seed of the next match start, 0 for none; the table sets it from a staff chat text.
    static inline uint32_t CHEAT_SEED = 0;

    /// The saved-game reader's engine: it does nothing until it is given a table.
    SuecaSystem() = default;
    explicit SuecaSystem(std::weak_ptr<SystemTable> table);
    ~SuecaSystem() override;

    /// Registers the record types of a saved match with the saved games (idempotent).
    static void registerSaveClasses();
    /// Seat index: SOUTH 0, WEST 1, NORTH 2, EAST 3 (any other text 0).
    static int indexOf(const std::string& seat);
    /// The seat of an index (any other index "SOUTH").
    static std::string seatOf(int index);
    /// Team 1 is SOUTH and NORTH, team 2 WEST and EAST.
    static int teamOf(const std::string& seat) { return indexOf(seat) % 2 == 0 ? 1 : 2; }

    // ------------------------------------------------------------------ what the engine is given
    /// Attaches the table, or detaches it (empty): a detached engine makes no table call and its
    /// delayed steps are cancelled.
    void setGui(std::weak_ptr<SystemTable> table);
    void setTimers(std::shared_ptr<SystemTimers> timers);
    void setFacts(SuecaFacts facts) { facts_ = std::move(facts); }
    /// The source of the draws a player cannot repeat (first players, the bots' random picks); it must
    /// outlive the engine. Without one the system's source is used.
    void setRandomSource(Random* random) { random_ = random; }
    bool hasGui() const { return !table_.expired(); }
    /// Runs every bot decision through this, so that a harness can time it.
    using DecisionMeter = std::function<void(const std::function<void()>& decide)>;
    void setDecisionMeter(DecisionMeter meter) { decisionMeter_ = std::move(meter); }

    // ------------------------------------------------------------------ the calls the table sends
    const pf::MethodTable& methodTable() const override;
    bool needShowTutorial() const;
    void isTutorial();
    void onBeginConfirmation();
    void onFillWithBots(int level);
    void startGame(int level);
    void onSortBySuit();
    void onReadyToPlay();
    /// The user's card: true when played; a play out of the user's turn or against the rules is refused.
    bool onUserPlay(const std::string& cardValue);
    void onEndMatch();
    void onEndGame();
    void onUserMessage(const std::string& text, bool isOnlyTextMessage = false);
    void onPropagableAction(const std::string& action, const pf::Value& other = {});
    /// Redraws the table from the state and plays on (a restored engine); false, with nothing sent,
    /// when the saved match is damaged.
    bool refresh();
    /// Whether the match has started: saved before its first deal, it holds no match yet.
    bool begun() const { return botSystem != nullptr; }

    // ------------------------------------------------------------------ turns (bot and tutorial)
    /// Plays the card for the seat to play: true when taken, false (nothing changed) when refused.
    bool onPlay(const std::string& cardValue);
    void botPlay();
    void nextRound(const std::string& winnerPos);

    // ------------------------------------------------------------------ queries
    static int getCardPoints(const std::string& pieceId);
    bool isCardHigherThan(const std::string& card1, const std::string& card2) const;
    std::string getHighestCardOnBoard(const std::vector<std::string>& cards) const;
    /// The trick's codes in the order they were played.
    std::vector<std::string> trickInOrder() const;
    /// The seat index that led the trick on the table; -1 with no card on it. The seats play in turn
    /// from the leader, so the leader is read from the cards on the table and the seat to play.
    int trickLeader() const;
    /// The seat's card on the table; empty when it has none there.
    std::string cardOnTable(const std::string& seat) const;
    /// The seat's hand (null when the seat has none).
    std::shared_ptr<SysContainer> handOf(const std::string& seat) const;
    /// The seat's hand as codes, in the hand's order.
    std::vector<std::string> handCodes(const std::string& seat) const;
    /// Whether the hand in play was dealt for good: its first player held 10 card points or more.
    /// Until the first card of a hand is played the first player's hand is the one dealt, so a deal
    /// still waiting for its redeal is read from the hands themselves.
    bool dealAccepted() const;
    /// A hand has ended and its end-of-hand panel has not yet answered (onEndMatch).
    bool awaitingEndMatch() const { return awaitingEndMatch_; }
    /// A draw below n from the unrepeatable source.
    int drawIndex(int n) const;
    /// Delayed steps still to run.
    bool hasPendingSteps() const { return sortStep_ || redealStep_ || endGameStep_; }

    // ------------------------------------------------------------------ state (the saved record)
    std::string myPlayer = "SOUTH";
    std::vector<std::string> positions{"SOUTH", "WEST", "NORTH", "EAST"};
    /// The bot index of each bot seat: "WEST", "NORTH" and "EAST".
    std::map<std::string, int> botsToUse;
    SuecaBotPtr botSystem;
    int botLevel = 1;
    int currentPlayerIndex = 0;
    std::string currentPlayer = "SOUTH";
    std::string firstPlayer = "SOUTH";
    std::shared_ptr<SysContainer> deck = std::make_shared<SysContainer>();
    static constexpr int CARDS_PER_PLAYER = 10;
    int cardsPerPlayer = CARDS_PER_PLAYER;
    /// The four hands by seat; the bot holds the same containers.
    std::map<std::string, std::shared_ptr<SysContainer>> hands;
    std::string trunfoCard;
    std::string firstSuitPlayed;
    /// The trick on the table: each seat that has played its card to it, with that card's code.
    std::map<std::string, std::string> discard;
    /// The codes of the tricks each seat won in this hand, by seat.
    std::map<std::string, std::vector<std::string>> capturedCards;
    int playPts1 = 0;
    int playPts2 = 0;
    int team1Pts = 0;
    int team2Pts = 0;
    int totalPointsTeam1 = 0;
    int totalPointsTeam2 = 0;
    int matchCounter = 1;
    bool team1WinThisRound = false;
    bool team2WinThisRound = false;
    bool isBandeirada = false;
    int accumulatedPoints = 0;
    bool isStartedGame = false;
    double elapsedTime = 0;
    bool tutorial = false;
    bool lockBotPlays = false;
    std::string winnerPlayerTutorial;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    // SuecaSystem.cpp
    pf::Value tell(const std::string& method, pf::List args = {});
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();
    SystemTimers::Id schedule(int64_t ms, void (SuecaSystem::*step)());
    void cancelSteps();
    void relinkBot();
    /// The bot index of a bot seat (the seat's own place when the match names none).
    int botOf(int seatIndex) const;
    std::string nickOf(int seatIndex) const;
    std::string avatarOf(int seatIndex) const;
    void enterPlayers();

    // SuecaSystemDeal.cpp
    void chooseBots();
    void startMatch();
    void dealAttempt();
    void dealNormal();
    void dealFixed(const std::vector<std::vector<std::string>>& bySeat);
    void redeal();
    void sendSortedHand();

    // SuecaSystemPlay.cpp
    void passTurn();
    void completeTrick();
    int tutorialStep();

    // SuecaSystemHand.cpp
    void endHand();
    void clearHand();
    /// Clears the scores and counters of a match.
    void resetMatch();
    void sendEndGame();

    // SuecaSystemChat.cpp
    bool staffCommand(const std::string& text);

    std::weak_ptr<SystemTable> table_;
    std::shared_ptr<SystemTimers> timers_;
    SuecaFacts facts_;
    Random* random_ = nullptr;
    DecisionMeter decisionMeter_;
    mutable Random systemRandom_;
    SystemTimers::Id sortStep_ = 0;
    SystemTimers::Id redealStep_ = 0;
    SystemTimers::Id endGameStep_ = 0;
    bool fixedDeal_ = false;
    bool firstDistribution_ = false;
    /// Kept while the match runs, not saved: a save is taken only while a hand is in play or between
    /// hands, where a restore deals the next hand at once, and a match that ends is never saved.
    bool awaitingEndMatch_ = false;
    /// The team (1 or 2) that took every trick of the last bandeirada; 0 otherwise.
    int bandeiradaTeam_ = 0;
};

using SuecaSystemPtr = std::shared_ptr<SuecaSystem>;

}  // namespace zt
