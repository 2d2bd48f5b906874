#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "chess/system/Board.h"
#include "chess/system/Book.h"
#include "chess/system/Eval.h"
#include "chess/system/Move.h"

namespace zt {

class Random;

/// The chess bot: iterative deepening over an alpha-beta search with a check
/// extension, a capture-only quiescence search, principal-variation ordering,
/// a history table for quiet moves and repetition draws, within a wall-clock
/// budget tested every 1024 nodes. The level is the game's: it sets the last
/// depth (1 easy, 2 medium, 3 hard), the evaluation's level and whether the
/// book is asked. It searches the game's board in place and leaves it as it
/// found it.
class MiniMaxBot {
  public:
    using Clock = std::function<int64_t()>;

    static constexpr int MATE = 10000;
    static constexpr int MATE_FOUND = 9000;
    static constexpr int DEFAULT_MAX_TIME = 1500;

    MiniMaxBot(Board& board, int level, Random& random, Clock clock);

    /// The move to play: a book move or the best move searched, no move only
    /// when the side to move has none. Expects the ply-0 list of the position.
    /// `output` 1 logs a line per iteration, 2 a short line.
    Move think(int output = 0);

    int search(int alpha, int beta, int depth);
    int quiesce(int alpha, int beta);
    int reps() const { return board_.reps(); }

    Book& book() { return book_; }
    Eval& evaluator() { return eval_; }
    int level() const { return max_depth; }

    int max_time = DEFAULT_MAX_TIME;
    int max_depth;
    /// A cap on the nodes of one think (0 for none): a search that ends by its
    /// nodes, not the clock, is the same on every machine (self-play, tests).
    int64_t max_nodes = 0;
    int64_t start_time = 0;
    int64_t stop_time = 0;
    int64_t nodes = 0;
    bool follow_pv = false;
    bool stop_search = false;
    /// Depth of the last iteration that ran to its end in the last think.
    int completed_depth = 0;

  private:
    void sort_pv();
    void sort(int from);
    void checkup();
    void storePv(const Move& m);
    void logIteration(int output, int depth, int score) const;

    Board& board_;
    Random& random_;
    Clock clock_;
    Eval eval_;
    Book book_;
    std::array<std::array<Move, Board::MAX_PLY + 1>, Board::MAX_PLY + 1> pv{};
    std::array<int, Board::MAX_PLY + 1> pv_length{};
};

}  // namespace zt
