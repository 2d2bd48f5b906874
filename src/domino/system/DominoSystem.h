#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domino/system/DominoBot.h"
#include "domino/system/DominoFacts.h"
#include "domino/system/DominoPlayer.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"

namespace zt {

class Random;

/// The offline referee of the three domino variants ("DOMINO": four seats in
/// teams, no boneyard; "DOMINODRAW": four seats, a boneyard of eight;
/// "DOMINOMANO": two seats, a boneyard of fourteen). It takes the server's part
/// at a training table: the table calls it by name with the calls it would send
/// the server (methodTable), and the referee calls the table's methods by the
/// server's names. It owns the seats, the stock, the boneyard, the line of play,
/// the turn, passing and buying, locked games, the score and the end of a game,
/// and moves its bots after fixed delays on the timers it is given.
///
/// The referee is itself the saved game: its record holds the seats and the
/// state below; a restored one gets its table, timers and facts again and picks
/// the game up with refresh. Every random choice draws from the generator it is
/// given (the shared one of the local deals unless told otherwise).
///
/// Definitions by concern: DominoSystem.cpp (making, attaching, the record, the
/// calls), DominoSystemDeal.cpp (games, seats, hands and the deal),
/// DominoSystemTurns.cpp (turns, plays, passes and purchases),
/// DominoSystemScoring.cpp (locked games, scores, the end of a game) and
/// DominoSystemRestore.cpp (refresh).
class DominoSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.domino.system.DominoSystem";

    static constexpr int MY_TEAM = 1;
    static constexpr int ENEMY_TEAM = 2;
    static constexpr const char* MY_POSITION = "SOUTH";
    static constexpr int ON_PASS_DELAY = 1;
    static constexpr int BOT_PLAY_DELAY = 3;
    static constexpr int START_MATCH_DELAY = 4;

    /// The saved-game reader's referee: it does nothing until its fields are read.
    DominoSystem() = default;
    /// Seeds the random source (a seed is drawn unless one is set) and shows it on the table.
    DominoSystem(std::weak_ptr<SystemTable> table, const std::string& gameType,
                 std::shared_ptr<SystemTimers> timers = nullptr, DominoFacts facts = {});
    ~DominoSystem() override;

    /// Registers the record types of a saved game with the saved games (idempotent).
    static void registerSaveClasses();

    // ------------------------------------------------------------------ what the referee is given
    /// A new table (after a restore), or none: a detached referee calls nothing and its steps end.
    void setGui(std::weak_ptr<SystemTable> table);
    void setTimers(std::shared_ptr<SystemTimers> timers);
    void setFacts(DominoFacts facts) { facts_ = std::move(facts); }
    /// The generator of shuffles, purchases and random openers; it must outlive the referee.
    void setRandom(Random* random);
    bool hasGui() const { return !table_.expired(); }
    const DominoFacts& facts() const { return facts_; }
    /// Runs every bot decision through this, so that a harness can time it.
    using DecisionMeter = std::function<void(const std::function<void()>& decide)>;
    void setDecisionMeter(DecisionMeter meter) { decisionMeter_ = std::move(meter); }

    // ------------------------------------------------------------------ the calls the table sends
    const pf::MethodTable& methodTable() const override;
    void onBeginConfirmation();
    void initGameWithTotalPoints(int points);
    void onPieceSelection(const std::string& piece, int, bool);
    void onPlay(int side);
    /// True when a tile was bought.
    bool onPass();
    void onReadyToPlay() {}
    void onEndMatch();
    void onEndGame();
    /// Echoes the user's line; a typed staff command switches the referee where the staff check allows.
    void onUserMessage(const std::string& text, bool typed);
    void onPropagableAction(const std::string& action, const pf::Value&);
    /// Brings a restored game back onto the table and goes on; false, with nothing sent, when
    /// the saved state cannot be played on (restorable).
    bool refresh();
    /// The seats are the variant's, in turn order, every tile is a tile and each of the 28 is
    /// in exactly one place, the turn names a seat, and the scores and levels are in range.
    bool restorable() const;

    // ------------------------------------------------------------------ the tutorial gate
    bool needShowTutorial() const;
    static bool needPayTutorial(const std::string& gameType, const DominoFacts& facts);
    static void tutorialEnded(const std::string& gameType, const DominoFacts& facts);

    // ------------------------------------------------------------------ game flow
    void startGame(int level);
    void createPlayers(int level);
    DominoBotPtr createBot(const std::string& seat, int team, int level, int botIndex);
    void startMatch();
    void distributePieces();
    void nextPlayer(bool newHand = false);
    void playBot();
    void executePlay(DominoPlayer& seat, const std::string& piece, int side);
    void onPassForReal();
    void buyPiece(DominoPlayer& seat, const std::string& piece);
    /// Scores the hand when it is over; false when it goes on.
    bool shouldEndMatch();
    bool isGameLocked() const;
    int getGameLockedWinner() const;
    void updateScore(int winnerTeam);
    void endGame();
    /// A team has reached the target.
    bool gameOver() const;
    void quit();

    // ------------------------------------------------------------------ queries
    bool isMyTurn() const { return currentPlayer && currentPlayer->position == MY_POSITION; }
    bool isDominoClassic() const { return gameType == "DOMINO"; }
    bool isDominoDraw() const { return gameType == "DOMINODRAW"; }
    bool isDominoMano() const { return gameType == "DOMINOMANO"; }
    bool isFirstMatch() const { return matchCount == 1; }
    bool hasShop() const { return !isDominoClassic(); }
    /// The current seat holds no tile to play and cannot buy one.
    bool haveToPass() const;
    bool canBuy() const;
    int getInitialHandSize() const { return isDominoDraw() ? 5 : 7; }
    int getInitialShopSize() const { return isDominoDraw() ? 8 : 14; }
    DominoPlayerPtr getPlayerWith66() const;
    /// The holder of the biggest double of all hands; none when no hand holds a double.
    DominoPlayerPtr getPlayerWithBiggestDouble() const;
    DominoPlayerPtr playerAt(const std::string& seat) const;
    DominoPlayerPtr getNextPlayer(const DominoPlayer& seat) const;
    DominoPlayerPtr getPreviousPlayer(const DominoPlayer& seat) const;
    DominoPlayerPtr getAllyPlayer(const DominoPlayer& seat) const;
    /// Steps still to run (a pass, a bot move, the first turn of a hand).
    size_t pendingSteps() const { return steps_.size(); }

    // ------------------------------------------------------------------ state (the saved record)
    std::string gameType;
    int matchCount = 0;
    bool matchEnded = false;
    int totalMatchPoints = 50;
    int myTeamPoints = 0;
    int enemyTeamPoints = 0;
    std::optional<std::vector<std::string>> allPieces;
    std::vector<std::string> tablePieces;
    std::vector<std::string> shop;
    std::vector<DominoPlayerPtr> players;
    DominoPlayerPtr currentPlayer;
    DominoPlayerPtr firstPlayerOfMatch;
    std::optional<std::string> firstPieceOfMatch;
    double elapsedTime = 0;
    int64_t startTurnTime = 0;
    bool isTutorial = false;
    /// Staff switches: a bot plays the user's seat; the user may buy holding a playable tile.
    bool botPlaysUserSeat = false;
    bool openBuying = false;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    pf::Value tell(const std::string& method, pf::List args = {});
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();
    void later(int seconds, std::function<void()> fn);
    void cancelSteps();
    /// Links the seats to this referee and the turn references to the seats of the list.
    void relinkSeats();
    Random& random();
    std::string text(const std::string& key) const { return facts_.text(key); }
    void resetAllPieces();
    void chooseOpener();
    void scheduleTurnStep();
    bool playsItself(const DominoPlayer& seat) const;
    pf::Value handOf(const std::string& seat) const;
    int teamOf(const DominoPlayer& seat) const { return seat.team; }

    std::weak_ptr<SystemTable> table_;
    std::shared_ptr<SystemTimers> timers_;
    DominoFacts facts_;
    Random* random_ = nullptr;
    DecisionMeter decisionMeter_;
    std::vector<SystemTimers::Id> steps_;
    /// The end of this game has been told (a second "onEndMatch" tells nothing).
    bool endCalled_ = false;
};

using DominoSystemPtr = std::shared_ptr<DominoSystem>;

}  // namespace zt
