#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backgammon/system/BackgammonDice.h"
#include "backgammon/system/BackgammonFacts.h"
#include "backgammon/system/BackgammonPlayer.h"
#include "backgammon/system/BackgammonTable.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"
#include "utils/Random.h"

namespace zt {

class DIVUUser;

/// The offline backgammon referee: it takes the game server's part for the user ("SOUTH", white)
/// against a bot ("NORTH", black) of level 1 to 3. The board screen calls it by name with the calls
/// it would send the server (methodTable); the referee calls the screen back by name, through its
/// SystemTable (the screen itself on the UI thread, a proxy from the background worker).
///
/// A move is judged before anything changes: one the rules refuse, one no unused die explains, one
/// sent out of turn or when no game is in progress changes nothing, uses no die, is logged, and is
/// answered with the message "backgammonInvalidPlay" and the whole state again (resync), so the
/// screen never waits for an echo that will not come. An error inside a call is answered the same.
///
/// The referee is itself the saved game: a restored one gets its screen, timers and facts again and
/// redraws the screen with refresh, which also resumes a pending bot step. `stop` ends every pending
/// step (the table closed); `onSafePoint` is told after every completed step worth saving.
///
/// Definitions by concern: BackgammonSystem.cpp (making, attaching, the record, the guard, queries),
/// BackgammonSystemTurns.cpp (new game, roll-off, rolls, moves, turns, the end) and
/// BackgammonSystemBot.cpp (the bot's steps), BackgammonSystemRestore.cpp (refresh and resync).
class BackgammonSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.backgammon.system.BackgammonSystem";
    static constexpr const char* GAME_TYPE = "BACKGAMMON";
    static constexpr const char* INVALID_PLAY = "backgammonInvalidPlay";
    static constexpr int64_t SWEEPSTAKE_DELAY_MS = 3000;
    static constexpr int64_t BOT_MOVE_DELAY_MS = 3000;
    static constexpr int64_t BOT_ROLL_DELAY_MS = 1000;
    static constexpr int64_t BOT_ROLL_DELAY_HARD_MS = 1500;
    static constexpr int64_t END_GAME_DELAY_MS = 2000;
    static constexpr int64_t INTERSTITIAL_DELAY_MS = 4000;

    /// The saved-game reader's referee, and the empty one a screen keeps while the real one runs
    /// in the worker.
    BackgammonSystem() = default;
    /// Throws BackgammonError ("Null pointer GameType") for an empty game key.
    BackgammonSystem(const std::string& gameType, std::weak_ptr<SystemTable> screen);
    ~BackgammonSystem() override;

    /// Registers the record types of a saved game with the saved games (idempotent).
    static void registerSaveClasses();

    // ------------------------------------------------------------------ what the referee is given
    void setGui(std::weak_ptr<SystemTable> screen);
    /// A screen link the referee keeps alive itself (the worker's proxy to the board screen).
    void setOwnedGui(std::shared_ptr<SystemTable> screen);
    void setGameType(const std::string& key) { gameType = key; }
    void setTimers(std::shared_ptr<SystemTimers> timers);
    void setFacts(BackgammonFacts facts) { facts_ = std::move(facts); }
    /// The source of the dice and of the bot's random choices; it must outlive the referee.
    /// Without one the system's own source is used.
    void setRandomSource(Random* random) { random_ = random; }
    /// Tests: the dice come from here instead (each call one die, 1..6).
    void setDiceSource(std::function<int()> dice) { diceSource_ = std::move(dice); }
    /// Told after every step worth saving (a move applied, a turn passed, a roll-off).
    void setSafePointListener(std::function<void()> listener) { onSafePoint_ = std::move(listener); }
    /// The table closed: every pending step is cancelled and the screen link dropped.
    void stop();

    // ------------------------------------------------------------------ the calls the screen sends
    const pf::MethodTable& methodTable() const override;
    void onBeginConfirmation();
    void onFillWithBots(int level);
    void rollSweepstakeDice();
    void rollDices();
    void onMoveMobile(int source, int target);
    void onBearOffPieceMobile(int source, int target);
    void onReadyToPlay() {}
    void onEndGame();
    void onEndMatch();
    void onPropagableAction(const std::string& action, const pf::Value& extra);
    void onUserMessage(const std::string& text, bool onlyText);
    /// Redraws the screen from a restored game and resumes a pending bot step; the user record is
    /// not kept (the seats hold the names). False, with nothing sent, for a game that cannot go on.
    bool refresh(const pf::Value& user = {});
    void rollBothDices(int value1, int value2, const std::string& color);
    void quit();

    // ------------------------------------------------------------------ queries
    BackgammonPlayerPtr getCurrentPlayer() const;
    static std::string getMyPlayerPos() { return BackgammonTable::SOUTH; }
    const std::string& getMyColor() const { return myColor; }
    bool isEqualToCurrentPlayerColor(const std::string& color) const;
    int getNumAvailableDices() const;
    const std::vector<BackgammonDicePtr>& getAvailableDices() const { return availableDices; }
    std::vector<int> getAvailableDiceNumbers() const;
    BackgammonDicePtr getLastUsedDice() const;
    bool gameInProgress() const;
    /// The side to move ("" with no game).
    std::string sideToMove() const;
    /// A restored referee's state can be played on (or is between games).
    bool restorable() const;
    int randomDice();
    /// One random legal move per remaining die (the first only, for doubles).
    std::vector<BackgammonMovePtr> getPossibleRandomMoves();
    /// The bot's next move for the dice left, at the match level; none when it has none.
    BackgammonMovePtr chooseBotMove();
    bool hasPendingSteps() const { return !steps_.empty(); }

    // ------------------------------------------------------------------ state (the saved record)
    int botLevel = 1;
    std::string gameType;
    std::vector<BackgammonPlayerPtr> players;
    std::vector<std::string> positions{BackgammonTable::SOUTH, BackgammonTable::NORTH};
    int currentPlayer = 0;
    std::string myColor = BackgammonTable::WHITE;
    BackgammonTablePtr table;
    std::vector<int> lastPlayedDices;
    std::vector<BackgammonDicePtr> availableDices;
    int currentMatchTurn = 0;
    double elapsedTime = 0;
    std::map<std::string, int> botsToUse;
    /// The user record the screen gave: its alias and avatar seat the user.
    std::shared_ptr<DIVUUser> user;
    /// The bot's step waiting on the clock ("" none, "sweepstake", "roll" or "move") and the move it
    /// chose ([source, target, 1 for a bear-off]); not saved: a restored bot thinks again.
    std::string pendingStep;
    std::vector<int> pendingMove;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    // BackgammonSystem.cpp
    pf::Value tell(const std::string& method, pf::List args = {});
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();
    void later(int64_t ms, std::function<void()> fn);
    void cancelSteps();
    void safePoint();
    void botGoesOn();
    double draw();

    // BackgammonSystemTurns.cpp
    void startPlayersConfig(int level);
    void doStartGame();
    void beginGameRollDice();
    void botSweepstake();
    void registerAvailabeDices();
    /// Judges and plays one move of the side to move; false (nothing changed) when refused.
    bool playMove(int source, int target, bool bearOff);
    void nextCurrentPlayer();
    bool sideHasMove() const;
    bool isEveryDiceEqual() const;
    /// The bot's chosen move, played when its pause is over.
    void botPlays(int source, int target, bool bearOff);
    void passTurn();
    void passPlayAgain();
    void endGame();
    void resetSystem();
    void refuse(const std::string& why);

    // BackgammonSystemBot.cpp
    void callAI();
    void botRoll();
    void scheduleBotRoll(int64_t ms);
    /// Schedules the bot's next step and records it as pending.
    void botStep(const std::string& kind, int64_t ms);
    void runBotStep();

    // BackgammonSystemRestore.cpp
    void redraw();
    void resumeBot();
    void relinkSeats();

    std::weak_ptr<SystemTable> screen_;
    std::shared_ptr<SystemTable> ownedScreen_;
    std::shared_ptr<SystemTimers> timers_;
    BackgammonFacts facts_;
    Random* random_ = nullptr;
    Random ownRandom_{0};
    std::function<int()> diceSource_;
    std::function<void()> onSafePoint_;
    std::vector<SystemTimers::Id> steps_;
};

using BackgammonSystemPtr = std::shared_ptr<BackgammonSystem>;

}  // namespace zt
