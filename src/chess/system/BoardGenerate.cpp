/*
 * Generates pseudo-legal moves into the shared stack and answers whether a square is attacked. gen
 * and gen_caps open the list of the current ply where the previous one ends; the static passes
 * then walk the board and hand each move to gen_push, which stores and scores it or passes it to
 * gen_promote. first_move[ply + 1] is the end of the list and advances with every entry, so the
 * lists must be built in ply order. Legality is not tested here.
 */
#include "chess/system/Board.h"

namespace zt {

namespace {

// Frame steps of the pawn captures, as seen from the attacked square.
constexpr int LIGHT_PAWN_FROM[2] = {9, 11};
constexpr int DARK_PAWN_FROM[2] = {-9, -11};

}  // namespace

bool Board::attack(int sq, int s) const {
    // Walks out from the square instead of scanning every piece: the same
    // answer, a fraction of the work.
    const int m = mailbox64[sq];
    // A light pawn attacks towards lower squares, so it is looked for at higher ones: for square
    // 28 (frame 55) the step 9 leads to frame 64, square 35, from where a light pawn captures on
    // 28.
    for (int d : (s == LIGHT ? LIGHT_PAWN_FROM : DARK_PAWN_FROM)) {
        int n = mailbox[m + d];
        if (n != -1 && color[n] == s && piece[n] == PAWN) return true;
    }
    for (int d : offset[KNIGHT]) {
        int n = mailbox[m + d];
        if (n != -1 && color[n] == s && piece[n] == KNIGHT) return true;
    }
    for (int d : offset[KING]) {
        int n = mailbox[m + d];
        if (n != -1 && color[n] == s && piece[n] == KING) return true;
    }
    for (int j = 0; j < 8; ++j) {
        const int d = offset[QUEEN][j];
        const bool diagonal = (d == -11 || d == -9 || d == 9 || d == 11);
        // Follows one ray until the border's -1. The first piece met settles the ray: it attacks
        // if it is a queen or the slider fitting the direction, otherwise it blocks whatever
        // stands behind it.
        for (int f = m + d, n = mailbox[f]; n != -1; f += d, n = mailbox[f]) {
            if (color[n] == EMPTY) continue;
            if (color[n] == s && (piece[n] == QUEEN || piece[n] == (diagonal ? BISHOP : ROOK))) return true;
            break;
        }
    }
    return false;
}

bool Board::in_check(int s) const {
    // The colours are 0 and 1, so s ^ 1 is the opponent.
    for (int i = 0; i < 64; ++i)
        if (piece[i] == KING && color[i] == s) return attack(i, s ^ 1);
    return true;  // a side without a king counts as in check
}

int Board::captureScore(int from, int to) const {
    // The captured piece counts ten times and the capturing one at most 5, so the victim decides
    // first and the cheaper attacker breaks ties: pawn takes queen scores 1000040, queen takes
    // pawn 999996.
    return 1000000 + 10 * piece[to] - piece[from];
}

void Board::gen_push(int from, int to, int bits) {
    if (bits & Move::PAWN_MOVE) {
        // Reaching the far row turns one pawn move into several promotion entries, so the plain
        // entry must not be stored as well.
        const bool lastRow = side == LIGHT ? ROW(to) == ROW(squares_.A8) : ROW(to) == ROW(squares_.A1);
        if (lastRow) {
            gen_promote(from, to, bits);
            return;
        }
    }
    const int n = first_move[ply + 1]++;
    // The stack grows before the reference is taken, because a resize would leave an earlier
    // reference dangling.
    if (n >= int(gen_dat.size())) gen_dat.resize(gen_dat.size() * 2);
    GenT& g = gen_dat[n];
    g.m = Move(from, to, 0, bits);
    g.score = color[to] != EMPTY ? captureScore(from, to) : history[from][to];
}

void Board::gen_promote(int from, int to, int bits) {
    // Four entries, knight to queen, scored 1000010 to 1000040, so the queen ranks highest.
    for (int p = KNIGHT; p <= QUEEN; ++p) {
        const int n = first_move[ply + 1]++;
        if (n >= int(gen_dat.size())) gen_dat.resize(gen_dat.size() * 2);
        GenT& g = gen_dat[n];
        g.m = Move(from, to, p, bits | Move::PROMOTION);
        g.score = 1000000 + p * 10;
    }
}

// One generation pass: every move, or (quiet false) captures and promotions only.
static void genChessPieces(Board& b, bool quiet) {
    // In the bits passed below, 1 marks captures and 16 pawn moves: 17 is a pawn capture, 24 a
    // double step, and 21 in the en passant pass a capture with 4 added.
    const int side = b.side;
    const int xside = b.xside;
    for (int i = 0; i < 64; ++i) {
        if (b.color[i] != side) continue;
        const int p = b.piece[i];
        if (p == Board::PAWN) {
            // A pawn on its last row cannot stand (only a damaged position has one).
            if (side == Board::LIGHT ? i < 8 : i >= 56) continue;
            const int dir = side == Board::LIGHT ? -8 : 8;
            const int leftCap = side == Board::LIGHT ? -9 : 7;
            const int rightCap = side == Board::LIGHT ? -7 : 9;
            // The column tests stop captures from wrapping round the edge: from square 40 in
            // column 0, -9 would give 31, in column 7 two rows up. Captures come before the step,
            // since a blocked pawn can still capture.
            if (Board::COL(i) != 0 && b.color[i + leftCap] == xside) b.gen_push(i, i + leftCap, 17);
            if (Board::COL(i) != 7 && b.color[i + rightCap] == xside) b.gen_push(i, i + rightCap, 17);
            const int step = i + dir;
            if (b.color[step] != Board::EMPTY) continue;
            const bool toLastRow = side == Board::LIGHT ? i <= 15 : i >= 48;
            // A step onto the last row is a promotion and goes in even when quiet moves are left
            // out.
            if (quiet || toLastRow) b.gen_push(i, step, 16);
            const bool onStartRow = side == Board::LIGHT ? i >= 48 : i <= 15;
            // The square in between is already known to be empty here.
            if (quiet && onStartRow && b.color[step + dir] == Board::EMPTY) b.gen_push(i, step + dir, 24);
            continue;
        }
        for (int j = 0; j < Board::offsets[p]; ++j) {
            // Each direction starts again from the piece. Sliders go on until the border or a
            // piece stops them; knight and king leave after one step.
            for (int n = i;;) {
                n = Board::mailbox[Board::mailbox64[n] + Board::offset[p][j]];
                if (n == -1) break;
                if (b.color[n] != Board::EMPTY) {
                    if (b.color[n] == xside) b.gen_push(i, n, 1);
                    break;
                }
                if (quiet) b.gen_push(i, n, 0);
                if (!Board::slide[p]) break;
            }
        }
    }
}

static void genChessEnPassant(Board& b) {
    const int ep = b.ep;
    if (ep == -1) return;
    if (b.side == Board::LIGHT) {
        // For ep = 20 the light pawns that can capture stand on 27 and 29, one row below it; the
        // column tests drop the neighbour that would lie off the board.
        if (Board::COL(ep) != 0 && b.color[ep + 7] == Board::LIGHT && b.piece[ep + 7] == Board::PAWN)
            b.gen_push(ep + 7, ep, 21);
        if (Board::COL(ep) != 7 && b.color[ep + 9] == Board::LIGHT && b.piece[ep + 9] == Board::PAWN)
            b.gen_push(ep + 9, ep, 21);
    } else {
        if (Board::COL(ep) != 0 && b.color[ep - 9] == Board::DARK && b.piece[ep - 9] == Board::PAWN)
            b.gen_push(ep - 9, ep, 21);
        if (Board::COL(ep) != 7 && b.color[ep - 7] == Board::DARK && b.piece[ep - 7] == Board::PAWN)
            b.gen_push(ep - 7, ep, 21);
    }
}

void Board::gen() {
    // Entry ply + 1 must exist before it is written: with 33 entries, ply 32 is the first to need
    // more.
    if (ply + 1 >= int(first_move.size())) first_move.resize(ply + 2, first_move[ply]);
    // The new list starts empty, and whatever an earlier call stored for this ply is overwritten.
    first_move[ply + 1] = first_move[ply];
    genChessPieces(*this, true);
    // Castling goes in on the rights alone: makemove tests the squares between, the check and the
    // squares the king crosses.
    const BoardSquares& n = squares_;
    if (side == LIGHT) {
        // Bits 1 and 2 are light's rights towards the G and C files, bits 4 and 8 dark's.
        if (castle & 1) gen_push(n.E1, n.G1, 2);
        if (castle & 2) gen_push(n.E1, n.C1, 2);
    } else {
        if (castle & 4) gen_push(n.E8, n.G8, 2);
        if (castle & 8) gen_push(n.E8, n.C8, 2);
    }
    genChessEnPassant(*this);
}

void Board::gen_caps() {
    if (ply + 1 >= int(first_move.size())) first_move.resize(ply + 2, first_move[ply]);
    first_move[ply + 1] = first_move[ply];
    // Uses the same list slot as gen, so it replaces that ply's full list; castling, never a
    // capture, is left out.
    genChessPieces(*this, false);
    genChessEnPassant(*this);
}

}  // namespace zt
