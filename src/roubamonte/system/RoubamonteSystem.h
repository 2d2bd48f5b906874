#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/TrainingGameFacts.h"
#include "platform/value/MapTraits.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "roubamonte/system/RoubamonteBot.h"
#include "system/EngineLink.h"
#include "system/SeatedCards.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"

namespace zt {

/// The offline engine of Rouba-Monte: it takes the game server's part at a training table. One
/// 52-card deck, four seats, hands of four: a player in turn captures every table card of its card's
/// value, steals another seat's whole pile whose top card has that value, or lays the card on the
/// table; three deals make a match, and the longest pile wins it. The table calls the engine by name
/// with the calls it would send the server (methodTable); the engine calls the table back by name.
///
/// The engine is itself the saved game (every field below); a restored engine gets its table, timers
/// and facts again and redraws the table with refresh, which also arms the step that was due.
///
/// Nothing a caller sends is an error: a play out of turn, of a card that is not in the hand, of
/// table cards or a pile that are not where the call says or do not match the card is refused
/// (logged, the table told) and changes nothing.
///
/// Definitions by concern: RoubamonteSystem.cpp (making, attaching, the record, the calls by name,
/// seating, deals, turns, the end) and RoubamonteSystemPlays.cpp (the plays, the bots, refresh).
class RoubamonteSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.roubamonte.system.RoubamonteSystem";
    static constexpr int DECK_SIZE = 52;
    /// A turn passes one display frame after the play.
    static constexpr double TURN_DELAY_FRAMES = 1;
    /// A bot plays this long after it has chosen.
    static constexpr int64_t BOT_PLAY_MS = 600;

    RoubamonteSystem();
    explicit RoubamonteSystem(std::weak_ptr<SystemTable> table);
    ~RoubamonteSystem() override;

    static void registerSaveClasses();
    /// The bot's thinking time at a seat: "WEST" 1 s, "NORTH" 1.3 s, "EAST" 1.6 s.
    static int64_t getBotDelay(const std::string& seat);

    // ------------------------------------------------------------------ what the engine is given
    void setGui(std::weak_ptr<SystemTable> table) { link_.setGui(std::move(table)); }
    void setTimers(std::shared_ptr<SystemTimers> timers) { link_.setTimers(std::move(timers)); }
    void setFacts(TrainingGameFacts facts) { facts_ = std::move(facts); }
    /// Where a bot's choice is queued: the table appends it, as a delayed call of the bot's delay,
    /// to its animation timeline, so that the bot starts to choose only after every animation
    /// queued before it has run. Without one the choice waits the delay on the timers.
    using StepQueue = std::function<void(int64_t delayMs, std::function<void()> step)>;
    void setStepQueue(StepQueue queue) { stepQueue_ = std::move(queue); }
    bool hasGui() const { return link_.hasGui(); }

    // ------------------------------------------------------------------ the calls the table sends
    const pf::MethodTable& methodTable() const override;
    void onBeginConfirmation();
    void onFillWithBots(int level);
    void selectBotLevel(int) {}
    void enterPlayer(const std::string& position, const std::string& nick, const std::string& avatar);
    void onReadyToPlay() {}
    void onPlayMobile(const std::string& playType, const std::vector<std::string>& selectedCards,
                      const std::string& idSelectedCard,
                      const pf::Value& pileToCapturePosition = pf::Value::null());
    void onUserMessage(const std::string& text, bool isOnlyTextMessage = false);
    void onPropagableAction(const std::string& action, const pf::Value& extra = pf::Value::null());
    void onEndGame();
    /// Redraws the table from a restored engine and plays on; false, with nothing sent, when the saved
    /// state cannot be played on.
    bool refresh();
    /// Whether the seat in turn, and whether its turn change is due, fit the hands' sizes.
    bool turnFitsHands() const;
    /// The index of the seat that leads the deal in play, read from the deck; -1 when the deck fits no
    /// deal.
    int dealLeader() const;
    /// On a restore: the saved turn is the seat that has just played, its turn change not run yet.
    bool turnChangeDue() const;

    // ------------------------------------------------------------------ queries
    bool isBotSeat(const std::string& seat) const { return seat != myPlayer; }
    bool handInPlay() const { return !positions.empty() && deck && !matchEnded; }
    /// Every card of the deck, the hands, the table and the piles, by code.
    std::vector<std::string> allCards() const;
    /// Runs every bot decision through this, so that a harness can time it.
    void setDecisionMeter(EngineLink::DecisionMeter meter) { link_.setDecisionMeter(std::move(meter)); }

    // ------------------------------------------------------------------ state (the saved record)
    std::vector<std::string> positions;
    SysContainerPtr deck;
    int deckSize = DECK_SIZE;
    static constexpr int CARDS_PER_PLAYER = 4;
    int cardsPerPlayer = CARDS_PER_PLAYER;
    std::string currentPlayer;
    int currentPlayerIndex = -1;
    std::string myPlayer = "SOUTH";
    int botLevel = 0;
    bool matchEnded = false;
    SysContainerPtr comunityCardsList;
    bool isNewRedistribution = false;
    double elapsedTime = 0;
    std::map<std::string, int> botsToUse;
    std::map<std::string, std::string> nickPerPosition;
    SeatedCards::Seats hands;
    SeatedCards::Seats capturedCards;
    /// A play was made and its turn change has not run yet (not saved: a restore reads it from the
    /// hands).
    bool turnPending = false;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    pf::Value tell(const std::string& method, const pf::List& args = {}) { return link_.tell(method, args); }
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();
    void later(int64_t ms, std::function<void()> fn) { link_.later(ms, weak_from_this(), std::move(fn)); }
    void laterFrames(double frames, std::function<void()> fn) {
        link_.laterFrames(frames, weak_from_this(), std::move(fn));
    }

    void startGame(int level);
    void startMatch();
    void distributeCards(bool withTable);
    /// The deck's top card to the end of a hand or the table; a card that does not leave the deck is a fault.
    void moveDeckCardToHand(const SysContainerPtr& to);
    /// The end-of-deal check and the turn change a frame later, after any play.
    /// The end-of-deal check, then the turn passes: one frame later after the user's play (so that a
    /// second card in the same turn is refused), at once after a bot's.
    void afterPlay(bool turnAtOnce = false);
    void nextPlayer();
    void endGame();
    /// The bot's choice for the seat in turn, after the queued animations and its delay.
    void queueBotChoice(int64_t delay);
    /// The bot's choice at once (a restored match), on the timers.
    void scheduleBot(int64_t delay);

    // RoubamonteSystemPlays.cpp
    /// Makes the play for the seat in turn; false (nothing changed) when the rules refuse it.
    bool play(const RoubamontePlay& p);
    /// The play the table's call names, with its cards looked up; its card is null when a card is not
    /// where the call says.
    RoubamontePlay readPlay(const std::string& type, const std::vector<std::string>& cards,
                            const std::string& card, const pf::Value& robbed) const;
    void botChoose();

    TrainingGameFacts facts_;
    EngineLink link_;
    StepQueue stepQueue_;
    /// Counts the turns, so that a queued choice that falls due in a later turn (after a new match,
    /// a restore or the end) chooses nothing.
    uint64_t turnSerial_ = 0;
};

using RoubamonteSystemPtr = std::shared_ptr<RoubamonteSystem>;

}  // namespace zt
