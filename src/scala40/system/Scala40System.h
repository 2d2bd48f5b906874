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
#include "scala40/system/Scala40Facts.h"
#include "scala40/system/Scala40Queue.h"
#include "system/SysContainerInterface.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"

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
/// (the meld search of a hand and its points).
class Scala40System : public std::enable_shared_from_this<Scala40System>, public pf::Invocable {
  public:
    using Meld = std::vector<std::string>;

    static constexpr int EASY = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int HARD = 3;
    static constexpr int64_t TABLE_STEP_MS = 100;
    static constexpr int64_t FIRST_BOT_DELAY_MS = 500;
    static constexpr int64_t TUTORIAL_START_MS = 250;
    static const std::vector<std::string>& allSeats();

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
    bool isInFirstRound = false;
    bool buying = true;
    bool isFirstBuy = false;
    std::optional<std::string> lastCardDraw;
    bool isOpeningAndKnocking = false;
    bool matchEnded = false;
    bool isGameLocked = false;
    bool hadToShowTutorial = false;
    bool discarded = false;
    bool alreadyDiscarded = false;
    bool nextPlayerCallScheduled = false;
    bool botBought = false;
    bool saveBuyCheck = false;
    double elapsedTime = 0;
    bool cheat_autoplay = false;
    int lastMeldWithJokerReplaced = -1;
    /// Seats a staff command asked to leave out of the next match (never "SOUTH").
    std::vector<std::string> positionsToRemoveByCheat;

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

  private:
    pf::Value tell(const std::string& method, pf::List args = {});
    static const pf::MethodTable& callsTable();
    pf::Value answerCall(const std::string& name, const pf::List& args);
    SystemTimers::Id later(int64_t ms, std::function<void()> fn);
    void dealNormal();
    void dealFixed(const std::vector<std::pair<std::string, std::vector<std::string>>>& fixed);
    void dealTutorial();
    void dealLocked();
    void removeCardFromSysContainer(const std::string& card, const SysContainerPtr& container);
    pf::Value handsValue() const;
    pf::Value pointsValue() const;
    void scheduleBotOnQueue(int64_t ms);
    void scheduleBotOnTimers(int64_t ms);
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
};

}  // namespace zt
