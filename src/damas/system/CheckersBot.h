#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "damas/system/Checkers.h"
#include "platform/value/List.h"
#include "platform/value/Record.h"

namespace zt::damas {

class Node;

/// The checkers bot: a depth-limited minimax with alpha-beta pruning over material, which stops
/// deepening once its time budget since `currentTime` has passed (the best step found so far
/// stands). Each call decides one step; a capture that must go on is a new call. The bot plays
/// player 2, the minimizing side.
class CheckersBot : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.damas.system.CheckersBot";
    static constexpr const char* WORKER_CLASS = "CheckersBot";
    static constexpr int64_t MAX_TIME_MS = 4000;
    /// Milliseconds since the epoch.
    using Clock = std::function<double()>;

    CheckersBot();
    static void registerSaveClasses();
    const pf::RecordType& recordType() const override;

    /// The clock the budget is measured on (the wall clock by default); a negative budget
    /// switches the time limit off (benchmarks, seeded play).
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setTimeLimit(int64_t ms) { maxTimeMs_ = ms; }

    /// Plays the bot's next step on the game, searched `depth` steps deep; none when it has no
    /// step. Throws ("Assertion failed") on a finished game, which it leaves unchanged.
    std::optional<Move> makeAiMove(Checkers& game, int depth);
    /// The best next step for player 1 (not played).
    std::optional<Move> getBestMoveToHumanPlayer(const Checkers& game, int depth);
    std::pair<std::optional<Move>, double> minMax(const Node& node, int depth, bool maximizingPlayer,
                                                  double alpha = -2147483648.0, double beta = 2147483647.0);

    /// The worker's function: [position (Checkers::toValues), depth, budget ms, user side?] ->
    /// [begin row, begin col, end row, end col], or [] when the side to move has no step.
    static pf::Value think(const pf::List& args);

    /// When the current search began.
    double currentTime = 0;
    /// Positions copied by the searches of this bot (a measure of its work).
    int64_t copies = 0;

  private:
    std::optional<Move> search(const Checkers& game, int depth, bool maximizing);
    Clock clock_;
    int64_t maxTimeMs_ = MAX_TIME_MS;
};

}  // namespace zt::damas
