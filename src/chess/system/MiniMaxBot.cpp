/*
 * Picks a move from the book or by searching one ply deeper at a time until the level's depth, a
 * mate or the budget ends it. Each iteration leaves its best line in pv, which orders the next
 * one. Every successful makemove is paired with a takeback, and board_.ply indexes the move lists
 * and pv rows, so the two must stay in step.
 */
#include "chess/system/MiniMaxBot.h"

#include <string>

#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt {

namespace {

Logger& botLog() {
    static Logger& l = Logger::getLogger("chess::MiniMaxBot");
    return l;
}

}  // namespace

// The level is clamped first, so 0 becomes 1 and 7 becomes 3; the evaluation takes the clamped
// value from max_depth, which is declared before eval_.
MiniMaxBot::MiniMaxBot(Board& board, int level, Random& random, Clock clock)
    : max_depth(level < Eval::EASY ? Eval::EASY : (level > Eval::HARD ? Eval::HARD : level)),
      board_(board),
      random_(random),
      clock_(std::move(clock)),
      eval_(board, max_depth, random),
      book_(board, random) {}

Move MiniMaxBot::think(int output) {
    // Clearing the lines makes the result "no move" if the search stores none.
    for (auto& row : pv) row.fill(Move());
    completed_depth = 0;
    if (max_depth > 1) {
        const Move m = book_.book_move();
        if (m.isSet()) return m;
    }
    stop_search = false;
    start_time = clock_ ? clock_() : 0;
    stop_time = start_time + max_time;
    board_.ply = 0;
    nodes = 0;
    for (auto& row : board_.history) row.fill(0);

    for (int d = 1; d <= max_depth; ++d) {
        follow_pv = true;
        const int x = search(-MATE, MATE, d);
        // A cut iteration does not count as completed, but a better move it has already stored is
        // still returned.
        if (stop_search) break;
        completed_depth = d;
        logIteration(output, d, x);
        // Mate scores lie near 10000, for example 9997 for a mate three plies away, so a deeper
        // search is not needed.
        if (x > MATE_FOUND || x < -MATE_FOUND) break;
    }
    while (board_.ply > 0) board_.takeback();
    return pv[0][0];
}

int MiniMaxBot::search(int alpha, int beta, int depth) {
    if (depth == 0) return quiesce(alpha, beta);
    ++nodes;
    if ((nodes & 1023) == 0) checkup();
    const int ply = board_.ply;
    pv_length[ply] = ply;
    // The root is exempt, as it has to produce a move even in a repeated position.
    if (ply > 0 && reps() > 0) return 0;
    if (stop_search) return 0;
    if (ply >= Board::MAX_PLY - 1 || board_.hply >= Board::HIST_STACK - 1) return eval_.eval();

    const bool check = board_.in_check(board_.side);
    // A side in check gets one more ply, so the search does not drop into captures only while the
    // king is attacked.
    if (check) ++depth;
    board_.gen();
    if (follow_pv) sort_pv();

    bool legal = false;
    for (int i = board_.first_move[ply]; i < board_.first_move[ply + 1]; ++i) {
        sort(i);
        const Move m = board_.gen_dat[i].m;
        if (!board_.makemove(m)) continue;
        legal = true;
        // The window is negated and swapped for the opponent: (-50, 20) becomes (-20, 50). At
        // depth 1 the reply comes from quiesce(), which does not break off on a stop, so its score
        // still counts.
        const int x = -search(-beta, -alpha, depth - 1);
        board_.takeback();
        // A reply cut short by the budget has no score: it neither raises alpha
        // nor becomes the best move, which stays the one found so far.
        if (stop_search && depth - 1 > 0) return alpha;
        if (x > alpha) {
            board_.history[m.from()][m.to()] += depth;
            if (x >= beta) return beta;
            alpha = x;
            storePv(m);
        }
    }
    // Adding the ply makes a nearer mate score higher for the winner. Without check it is
    // stalemate, a draw.
    if (!legal) return check ? -MATE + ply : 0;
    // Tested after the moves, so that a checkmate goes before the fifty-move draw.
    if (board_.fifty >= 100) return 0;
    return alpha;
}

int MiniMaxBot::quiesce(int alpha, int beta) {
    ++nodes;
    if ((nodes & 1023) == 0) checkup();
    const int ply = board_.ply;
    pv_length[ply] = ply;
    if (ply >= Board::MAX_PLY - 1 || board_.hply >= Board::HIST_STACK - 1) return eval_.eval();
    // The side to move need not capture, so the static score is the least it can expect.
    int x = eval_.eval();
    if (x >= beta) return beta;
    if (x > alpha) alpha = x;

    board_.gen_caps();
    if (follow_pv) sort_pv();
    for (int i = board_.first_move[ply]; i < board_.first_move[ply + 1]; ++i) {
        sort(i);
        const Move m = board_.gen_dat[i].m;
        if (!board_.makemove(m)) continue;
        x = -quiesce(-beta, -alpha);
        board_.takeback();
        if (x > alpha) {
            if (x >= beta) return beta;
            alpha = x;
            storePv(m);
        }
    }
    return alpha;
}

// Must run after takeback(), when board_.ply is this node's again. At ply 1 with pv_length[2] = 4
// it stores the move, copies entries 2 and 3 from the row below and sets pv_length[1] to 4.
void MiniMaxBot::storePv(const Move& m) {
    const int ply = board_.ply;
    pv[ply][ply] = m;
    for (int j = ply + 1; j < pv_length[ply + 1]; ++j) pv[ply][j] = pv[ply + 1][j];
    pv_length[ply] = pv_length[ply + 1];
}

// Needs the freshly generated list of this ply. Once the old line's move is missing, follow_pv
// stays false and the rest of the iteration is ordered by scores alone.
void MiniMaxBot::sort_pv() {
    follow_pv = false;
    const int ply = board_.ply;
    const Move want = pv[0][ply];
    for (int i = board_.first_move[ply]; i < board_.first_move[ply + 1]; ++i) {
        if (board_.gen_dat[i].m == want) {
            follow_pv = true;
            board_.gen_dat[i].score += 10000000;
            return;
        }
    }
}

// Does one step of a selection sort per move tried, so a cutoff saves sorting the rest.
void MiniMaxBot::sort(int from) {
    int best = -1;
    int bestIndex = from;
    const int end = board_.first_move[board_.ply + 1];
    for (int i = from; i < end; ++i) {
        if (board_.gen_dat[i].score > best) {
            best = board_.gen_dat[i].score;
            bestIndex = i;
        }
    }
    std::swap(board_.gen_dat[from], board_.gen_dat[bestIndex]);
}

// Runs only at multiples of 1024 nodes, so a cap of 1500 stops the search at 2048.
void MiniMaxBot::checkup() {
    const bool outOfTime = clock_ && clock_() >= stop_time;
    const bool outOfNodes = max_nodes > 0 && nodes >= max_nodes;
    if (outOfTime || outOfNodes) stop_search = true;
}

void MiniMaxBot::logIteration(int output, int depth, int score) const {
    if (output == 1 && botLog().enabled(Logger::DEBUG)) {
        std::string line;
        for (int j = 0; j < pv_length[0]; ++j) line += " " + board_.move_str(pv[0][j]);
        botLog().debug("{} {} {}{}", depth, nodes, score, line);
    } else if (output == 2 && botLog().enabled(Logger::DEBUG)) {
        const int64_t cs = clock_ ? (clock_() - start_time) / 10 : 0;
        botLog().debug("{} {} {} {}", depth, score, cs, nodes);
    }
}

}  // namespace zt
