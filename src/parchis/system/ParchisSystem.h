#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "parchis/system/ParchisBoard.h"
#include "parchis/system/ParchisFacts.h"
#include "platform/value/Map.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"
#include "utils/Random.h"

namespace zt {

/// The offline referee of Parchís and Ludo for four seats "A" to "D" (players P1 to P4); the user
/// is always "A", P1. It takes the calls the board table sends by name (methodTable), rolls the
/// dice for everybody from the game's seeded generator, runs the turns, extra turns and
/// penalties, judges and makes the moves, ends the game with its points and plays the bot seats
/// (ParchisBot), calling the table back by name exactly as the game server would.
///
/// The table's calls are checked before they change anything: a roll only while the user must
/// roll, a move only of the user's own piece while the user has a value to move; anything else is
/// logged and ignored. A refused move changes nothing and the value waits to be moved.
///
/// Definitions by concern: ParchisSystem.cpp (making, the table's calls, the start, draws),
/// ParchisSystemTurns.cpp (rolls, turns, extra turns, penalties, the end),
/// ParchisSystemMoves.cpp (destinations, the move check, move requests and moves),
/// ParchisSystemChat.cpp (chat and staff commands), ParchisSystemRestore.cpp (the saved form and
/// refresh) and ParchisSystemBot.cpp (the bot steps).
class ParchisSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.parchis.system.ParchisSystem";
    /// A bot step waits this long behind everything the table is showing.
    static constexpr int64_t BOT_STEP_MS = 100;

    /// Move check results.
    static constexpr const char* OK = "OK";
    static constexpr const char* MUST_BREAK_BARRIER = "MUST_BREAK_BARRIER";
    static constexpr const char* UNKNOWN_FAILURE = "UNKNOWN_FAILURE";
    static constexpr const char* SIZE_DIFFERS = "MOVEMENT_SIZE_DIFFERS_FROM_ROLL_FINAL_HOUSE";
    static constexpr const char* BARRIER_IN_THE_WAY = "BARRIER_IN_THE_WAY";
    static constexpr const char* OCCUPIED_HOUSE = "OCCUPIED_HOUSE";

    ParchisSystem() = default;

    void setGameType(const std::string& key);
    void setGui(std::weak_ptr<SystemTable> table) { gui_ = std::move(table); }
    void setTimers(std::shared_ptr<SystemTimers> timers) { timers_ = std::move(timers); }
    void setFacts(ParchisFacts facts) { facts_ = std::move(facts); }
    const ParchisFacts& facts() const { return facts_; }
    /// Where a bot step is queued: the table appends it to its animation timeline, so that the
    /// bots never act while an earlier step is still on show. Without one the step runs on the
    /// timers BOT_STEP_MS later.
    void setStepQueue(std::function<void(std::function<void()>)> queue) { stepQueue_ = std::move(queue); }
    /// Puts the bot difficulty dialog on the table's top layer; the chosen level comes to the given
    /// callback. Without one the table is asked for its bots button ("drawBotsButton"), and whoever
    /// answers it starts the game with onFillWithBots: it is no call the table makes by name.
    void setLevelDialog(std::function<void(std::function<void(int)>)> show) {
        levelDialog_ = std::move(show);
    }
    bool hasGui() const { return !gui_.expired(); }
    /// Runs each bot decision through the meter (the self-play harness times them); none: at once.
    void setDecisionMeter(std::function<void(const std::function<void()>&)> meter) {
        meter_ = std::move(meter);
    }

    /// The saved form: every public field below, and the generator where the game stands in its
    /// draws, so that a restored game plays on as the saved one would have.
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
    /// Registers the record of a saved game with the saved games (idempotent).
    static void registerSaveClasses();
    /// The generator is no part of a save: a restored referee's first draw makes a new one. Replay
    /// tools that want a restored game to draw on as before read the state and hand it back.
    std::optional<uint32_t> generatorState() const;
    void resumeGenerator(uint32_t state);
    /// Re-announces a restored game to the table and resumes it; false, with nothing sent, when
    /// the restored state cannot be played on.
    bool refresh();
    /// Every piece stands on exactly one tile of its path (or at home), the tile lists agree, and
    /// the turn's state is in range.
    bool restorable() const;

    // ------------------------------------------------------------------ the table's calls
    const pf::MethodTable& methodTable() const override;
    /// Asks the table for its bot level dialog, whose choice starts the game (onFillWithBots).
    void onBeginConfirmation();
    void onFillWithBots(int level);
    void startGame(int level);
    void onReadyToPlay() {}
    /// The user's throw: honoured only while the user must roll.
    void diceClicked();
    /// The user's move request: honoured only for the user's piece while a value waits.
    void onPlayMobile(const std::string& pieceId, const pf::Value& tile);
    void onUserMessage(const std::string& text, bool onlyText);
    void onPropagableAction(const std::string& action, const pf::Value& other);
    void onEndGame();

    // ------------------------------------------------------------------ rules the bots and tests read
    const ParchisBoard& board() const { return ParchisBoard::of(gameType); }
    /// The tile a value takes piece i of the player to; none when it cannot go.
    std::optional<int> destination(int player, int piece, int value) const;
    /// The move check of the current player's piece i for the current value.
    std::string checkMove(int piece) const;
    /// The current player's piece i may move by the current value: every check of a move request
    /// to the tile the value takes it to passes (what a request of it would be answered).
    bool mayMove(int piece) const;
    /// The tile of a piece (0 at home).
    int tileOf(int player, int piece) const;
    std::vector<int>& pieceTiles(int player);
    const std::vector<int>& pieceTiles(int player) const;
    /// The sixteen positions in piece order: tile numbers, the owner's id for a piece at home.
    pf::ListPtr boardStatus() const;
    /// The points of each seat as they stand.
    std::vector<int> points() const;
    bool over() const { return gameOver; }
    bool waitingForMove() const { return started() && !gameOver && !mustRoll; }
    bool started() const { return currentPlayerIndex >= 0; }
    /// The bot plays the current seat.
    bool botToMove() const { return currentPlayerIndex > 0 || (currentPlayerIndex == 0 && autoUserSeat); }

    /// Internal moves of the referee and its bots (the table's calls go through the checks above).
    void roll();
    /// The move request of the current player; true when the move was made.
    bool requestMove(const std::string& pieceId, const std::string& tile);

    // ------------------------------------------------------------------ state (the saved record)
    std::string gameType = ParchisBoard::PARCHIS;
    double elapsedTime = 0;
    int botLevel = 1;
    std::vector<std::vector<std::string>> boardTiles;
    std::vector<int> doubleTiles;
    std::vector<int> p1PieceTiles, p2PieceTiles, p3PieceTiles, p4PieceTiles;
    std::vector<int> p1Path, p2Path, p3Path, p4Path;
    std::vector<std::vector<std::string>> piecesArray;
    int currentPlayerIndex = -1;
    int currentDiceRoll = -1;
    bool mustRoll = false;
    int dice6count = 0;
    /// Per player the id of the last piece it moved; empty before its first move (saved as -1).
    std::vector<std::string> lastMovedPieces{"", "", "", ""};
    std::vector<int> cheatDices;
    std::vector<int> turnsStuck{0, 0, 0, 0};
    int extraPlays = 0;
    std::vector<std::string> extraPlaysIds;
    int turnsPlayed = 0;
    pf::MapPtr playersNicks;
    bool autoUserSeat = false;
    /// Not saved: the game has ended; nothing happens until onEndGame.
    bool gameOver = false;
    /// Not saved: the game's seed, shown on the table.
    uint32_t seed = 0;

  private:
    // ParchisSystem.cpp
    pf::Value tell(const std::string& method, pf::List args = {});
    int draw(int outcomes);
    void newGenerator();
    void resetBoard();
    void seatPlayers();
    std::string seatOf(int player) const { return ParchisBoard::seat(player); }

    // ParchisSystemTurns.cpp
    int rollValue();
    void afterRoll();
    /// The current player has a move for the current value; tells the user why not.
    bool canMove();
    void passTurn(bool captured, bool reachedGoal);
    void addExtraPlay(const std::string& kind);
    void threeSixesPenalty();
    void endGame();

    // ParchisSystemMoves.cpp
    std::optional<int> barrierTile(int player) const;
    bool blockingPair(int tile, int mover) const;
    bool fullTile(int tile, int mover) const;
    /// A piece coming out of home onto its start tile, which holds two pieces not both its own.
    bool capturingExit(int player, int piece, int tile) const;
    /// `errorMessage` with the text of the key in the user's language.
    void tellError(const std::string& key, const std::vector<std::string>& args = {});
    /// Why a move request of the current player's piece i is refused: its message key and arguments.
    struct Refusal {
        std::string key;
        std::vector<std::string> args;
    };
    /// The refusals told before the requested tile is read (the final row overrun, a barrier to break).
    std::optional<Refusal> earlyRefusal(int piece) const;
    /// The refusals of a request to the tile, in the order a request meets them.
    std::optional<Refusal> laterRefusal(int piece, int requested) const;
    /// Moves the piece to tile t (0 home), captures, tells the table; the turn passes unless
    /// it is the three-sixes penalty.
    void movePiece(int player, int piece, int to, bool penalty);
    int playerOfPiece(const std::string& id) const;
    /// The pieces on a tile as the table is told them (none for home).
    pf::Value tileContent(int tile) const;

    // ParchisSystemChat.cpp
    bool placementCommand(const std::string& text);
    void place(int player, int piece, int to);

    // ParchisSystemRestore.cpp
    void linkBoard();

    // ParchisSystemBot.cpp
    void startIA();
    void playBot();

    std::weak_ptr<SystemTable> gui_;
    std::shared_ptr<SystemTimers> timers_;
    std::function<void(std::function<void()>)> stepQueue_;
    std::function<void(std::function<void(int)>)> levelDialog_;
    ParchisFacts facts_;
    std::optional<Random> parchisRandom_;
    std::function<void(const std::function<void()>&)> meter_;
    /// The table has said "quit": no further call reaches it.
    bool quit_ = false;
};

using ParchisSystemPtr = std::shared_ptr<ParchisSystem>;

}  // namespace zt
