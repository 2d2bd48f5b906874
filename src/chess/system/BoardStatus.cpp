/*
 * Answers questions about the state of the game: whether it has ended and how, how often the
 * position has occurred before, and which generated moves match given squares. The move lists are
 * read from gen_dat between neighbouring entries of first_move, so they must have been generated
 * for the current position beforehand.
 */
#include <algorithm>

#include "chess/system/Board.h"

namespace zt {

int Board::reps() const {
    int r = 0;
    // Captures and pawn moves cannot be reversed, so only positions since the last one can recur.
    // With hply 30 and fifty 6, records 24 to 29 are compared. A position set up from text can
    // have fifty above hply, hence the max.
    for (int i = std::max(0, hply - fifty); i < hply; ++i)
        if (hist_dat[i].hash == hash) ++r;
    return r;
}

bool Board::hasLegalMove() {
    for (int i = first_move[ply]; i < first_move[ply + 1]; ++i) {
        // A refused move has already been undone by makemove, so takeback is called only after
        // success.
        if (makemove(gen_dat[i].m)) {
            takeback();
            return true;
        }
    }
    return false;
}

std::string Board::getStatus() {
    // Comes before the draw rules, so a mate on the hundredth quiet half-move still counts as
    // mate.
    if (!hasLegalMove()) {
        if (in_check(side)) return side == LIGHT ? "0-1 {Black mates}" : "1-0 {White mates}";
        return "1/2-1/2 {staleMate}";
    }
    if (reps() == 3) return "1/2-1/2 {thirdMove}";
    if (fifty >= 100) return "1/2-1/2 {fiftyMoves}";
    return "";
}

std::vector<Move> Board::getAllValidMoves(int from) const {
    std::vector<Move> out;
    // Copies from the list as generated, without trying the moves on the board.
    for (int i = first_move[0]; i < first_move[1]; ++i)
        if (gen_dat[i].m.from() == from) out.push_back(gen_dat[i].m);
    return out;
}

std::vector<Move> Board::getAllValidMovesTo(int to) const {
    std::vector<Move> out;
    for (int i = first_move[0]; i < first_move[1]; ++i)
        if (gen_dat[i].m.to() == to) out.push_back(gen_dat[i].m);
    return out;
}

Move Board::getMove(int from, int to, const std::string& promoveTo) const {
    const char c = promoveTo.empty() ? ' ' : promoveTo[0];
    // Only capital letters are recognised; any other text, including a small 'n', asks for a
    // queen.
    const int wanted = c == 'N' ? KNIGHT : c == 'B' ? BISHOP : c == 'R' ? ROOK : QUEEN;
    Move first;
    // The promotion is found by its piece, not its place in the list: a search
    // may have reordered the list since it was generated.
    for (int i = first_move[0]; i < first_move[1]; ++i) {
        const Move& m = gen_dat[i].m;
        if (m.from() != from || m.to() != to) continue;
        if (!(m.bits() & Move::PROMOTION) || m.promote() == wanted) return m;
        if (!first.isSet()) first = m;
    }
    // Reached when no promotion to the wanted piece was found: gives the first promotion between
    // the two squares, or an unset move if there was none.
    return first;
}

}  // namespace zt
