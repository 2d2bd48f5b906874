#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Map.h"
#include "platform/value/MapTraits.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "scopa/system/ScopaBot.h"
#include "scopa/system/ScopaCount.h"
#include "scopa/system/ScopaFacts.h"
#include "system/EngineLink.h"
#include "system/SeatedCards.h"
#include "system/SysContainerInterface.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"

namespace zt {

/// The offline engine of Scopa and Scopone: it takes the game server's part at a training table. The
/// table calls it by name with the calls it would send the server (methodTable); the engine calls the
/// table back by name, at once, with the methods the server would call. It seats the user and the
/// bots, shuffles (with the kernel's shared generator) and deals, keeps the turns, applies every play,
/// counts each hand and ends the game.
///
/// The engine is itself the saved game: its record holds the fields below (the table and the last
/// count excepted); a restored engine gets its table, timers and facts again and redraws the table
/// with refresh, which also arms the step that was due (a bot's turn, a turn change).
///
/// A discard out of turn is refused with "notyourturn"; a play that names a card that is not where the
/// call says fails with the card container's error before anything moves, so it changes nothing.
///
/// Definitions by concern: ScopaSystem.cpp (making, attaching, the record, the calls by name),
/// ScopaSystemFlow.cpp (seating, hands, deals, turns, the count, the end of a game),
/// ScopaSystemPlays.cpp (the user's and the bots' plays) and ScopaSystemRestore.cpp (refresh).
class ScopaSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.scopa.system.ScopaSystem";
    static constexpr int CARDS_TO_COMMUNITY = 4;
    /// A turn passes one frame after the play.
    static constexpr int64_t TURN_DELAY_MS = 17;
    static constexpr int64_t BOT_DELAY_MS = 100;

    /// The saved-game reader's engine: it does nothing until its fields are read.
    ScopaSystem();
    explicit ScopaSystem(std::weak_ptr<SystemTable> table);
    ~ScopaSystem() override;

    /// Registers the record types of a saved game with the saved games (idempotent).
    static void registerSaveClasses();

    /// The tutorial gate: false for "SCOPONE"; otherwise true while the store holds no mark
    /// "tutorial" + game type.
    static bool needShowTutorial(const std::string& gameType, const OfflineGameFacts& facts);
    static bool needPayTutorial(const std::string& gameType, const OfflineGameFacts& facts);
    static void tutorialEnded(const std::string& gameType, const OfflineGameFacts& facts);
    /// A first deal's table cards that cannot stand: three or four kings, or weights of 10 or less in all.
    static bool thrownIn(const SysCardList& table);

    // ------------------------------------------------------------------ what the engine is given
    void setGui(std::weak_ptr<SystemTable> table) { link_.setGui(std::move(table)); }
    void setTimers(std::shared_ptr<SystemTimers> timers) { link_.setTimers(std::move(timers)); }
    void setFacts(ScopaFacts facts);
    void setGameType(const std::string& type);
    void setStartScopa() { scopaStart = true; }
    bool hasGui() const { return link_.hasGui(); }
    const ScopaFacts& facts() const { return facts_; }

    // ------------------------------------------------------------------ the calls the table sends
    const pf::MethodTable& methodTable() const override;
    void onBeginConfirmation();
    void onFillWithBots(int level);
    void onMatchesChoice(int mode);
    void onPlayMobile(const std::string& handCard, const pf::Value& tableCard = pf::Value::null());
    void onCaptureOption(const std::string& handCard, const std::vector<std::string>& tableCards);
    void onReadyToPlay() {}
    void onEndMatch();
    void onEndGame();
    void onPropagableAction(const std::string& action, const pf::Value& extra = pf::Value::null());
    void onUserMessage(const std::string& text, bool plainText = false);
    /// Redraws the table from a restored engine and plays on; false, with nothing sent, when the saved
    /// state cannot be played on.
    bool refresh();

    // ------------------------------------------------------------------ queries
    /// 1 for the side of "SOUTH", 2 for the other (in one-against-one "NORTH" is the other side).
    int teamOf(const std::string& seat) const;
    std::vector<std::string> teamSeats(int team) const;
    /// The captured cards of a seat's team, the seat's own first.
    SysCardList teamPile(const std::string& seat) const;
    bool isBotSeat(const std::string& seat) const { return seat != myPlayer; }
    /// A hand is dealt and not yet over.
    bool handInPlay() const;
    bool secondPlayOfTheTurn(const std::string& handCard);
    /// Every card of the deck, the hands, the table and the piles, by code.
    std::vector<std::string> allCards() const;
    std::string getMyPlayer() const { return myPlayer; }
    void setMyPlayer(const std::string& seat) { myPlayer = seat; }
    /// Runs every bot decision through this, so that a harness can time it.
    void setDecisionMeter(EngineLink::DecisionMeter meter) { link_.setDecisionMeter(std::move(meter)); }
    /// Steps still to run (a turn change, a bot's turn).
    size_t pendingSteps() const { return link_.pendingSteps(); }

    // ------------------------------------------------------------------ state (the saved record)
    std::string gameType;
    int cardsPerPlayer = 3;
    int cardsToCommunity = CARDS_TO_COMMUNITY;
    int deckSize = 40;
    bool mano = false;
    std::string myPlayer = "SOUTH";
    std::vector<std::string> positions;
    std::map<std::string, int> botsToUse;
    int botLevel = 0;
    std::shared_ptr<ScopaBot> bot;
    SysContainerPtr deck;
    std::map<std::string, SysContainerPtr> hands;
    SysContainerPtr communityCardsList;
    std::map<std::string, SysContainerPtr> capturedCards;
    std::map<std::string, SysContainerPtr> scopaCards;
    int firstPlayer = -1;
    int currentPlayerIndex = -1;
    std::string currentPlayer;
    /// The seat that made the last capture, in this hand or an earlier one (none before the first).
    std::string lastPlayerCapture;
    bool matchEnded = false;
    int limitMatchPoints = 0;
    ScopaCount::Points matchPoints1 = ScopaCount::zero();
    ScopaCount::Points matchPoints2 = ScopaCount::zero();
    int totalPoints1 = 0;
    int totalPoints2 = 0;
    bool scopaStart = false;
    double elapsedTime = 0;
    /// Primiera value by card weight (index 0 is no weight).
    static inline const std::vector<int> PRIMIERA_WEIGHTS = {0, 16, 12, 13, 14, 15, 18, 21, 10, 10, 10};
    std::vector<int> primieraWeights = PRIMIERA_WEIGHTS;
    /// A play was applied and its turn change has not run yet (not saved: a restore reads it from the
    /// hands).
    bool turnPending = false;
    /// The count of the last hand, sent to the table (not saved).
    pf::MapPtr gameInfo = pf::Map::make();

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    // ScopaSystem.cpp
    pf::Value tell(const std::string& method, const pf::List& args = {}) { return link_.tell(method, args); }
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();
    void later(int64_t ms, std::function<void()> fn) { link_.later(ms, weak_from_this(), std::move(fn)); }

    // ScopaSystemFlow.cpp
    void startGame(int level);
    void seatPlayers();
    void startMatch();
    bool distributeCards(bool first);
    void nextPlayer();
    void checkDeck();
    void deckEnded();
    void endMatch(bool recount);
    void endGame();
    void scheduleBotTurn(int64_t delay);
    std::string seatNick(const std::string& seat) const;
    std::string seatAvatar(const std::string& seat) const;

    // ScopaSystemRestore.cpp
    bool refreshSeated();
    /// On a restore: the saved turn is the seat that has just played, its turn change not run yet.
    bool turnChangeDue() const;

    // ScopaSystemPlays.cpp
    void playBot();
    /// Moves a discard onto the table; false (nothing changed) when the card is not in the hand.
    bool discard(const std::string& seat, const std::string& code);
    /// Makes a capture; false (nothing changed) when a card is not where it should be or the table
    /// cards are no capture of the hand card.
    bool capture(const std::string& seat, const std::string& code, const std::vector<std::string>& taken);
    void refuse(const std::string& why, const std::string& messageKey);

    ScopaFacts facts_;
    EngineLink link_;
};

using ScopaSystemPtr = std::shared_ptr<ScopaSystem>;

}  // namespace zt
