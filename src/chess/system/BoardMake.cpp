/*
 * Makes and undoes moves on the board and keeps the position's hash. makemove checks castling,
 * saves the old state in hist_dat at hply, changes the squares and swaps sides; a move that leaves
 * the mover's own king in check is undone and refused. takeback steps hply back and restores from
 * that slot, so the two must stay exact mirrors of each other. init_hash has to fill the random
 * keys before set_hash can mix them into a position's hash.
 */
#include "chess/system/Board.h"
#include "utils/Random.h"

namespace zt {

namespace {

// The rook's squares of one castling, and the squares that must be empty and
// the ones that must not be attacked.
struct ChessCastling {
    int rookFrom, rookTo;
    // Kingside castling has two squares to clear, so -1 fills the third place and emptyCount keeps
    // the loop from reading it.
    int empty[3];
    int emptyCount;
    int safe[2];
};

// Any target other than G1, C1 and G8 falls through to the C8 case, so makemove checks the target
// first.
ChessCastling castlingOf(const BoardSquares& n, int to) {
    if (to == n.G1) return {n.H1, n.F1, {n.F1, n.G1, -1}, 2, {n.F1, n.G1}};
    // B1 must be empty for the rook to pass, but it may be attacked, as the king never crosses it.
    if (to == n.C1) return {n.A1, n.D1, {n.B1, n.C1, n.D1}, 3, {n.C1, n.D1}};
    if (to == n.G8) return {n.H8, n.F8, {n.F8, n.G8, -1}, 2, {n.F8, n.G8}};
    return {n.A8, n.D8, {n.B8, n.C8, n.D8}, 3, {n.C8, n.D8}};
}

}  // namespace

bool Board::makemove(const Move& m) {
    const int from = m.from();
    const int to = m.to();
    const int bits = m.bits();
    if (bits & Move::CASTLE) {
        if (in_check(side)) return false;
        const BoardSquares& n = squares_;
        if (to != n.G1 && to != n.C1 && to != n.G8 && to != n.C8) return false;
        const ChessCastling c = castlingOf(n, to);
        // Rights alone are not trusted: a restored position must still hold the king and the rook.
        if (piece[from] != KING || color[from] != side || piece[c.rookFrom] != ROOK ||
            color[c.rookFrom] != side)
            return false;
        for (int k = 0; k < c.emptyCount; ++k)
            if (color[c.empty[k]] != EMPTY) return false;
        for (int s : c.safe)
            if (attack(s, xside)) return false;
        // Only the rook moves here; the king moves with the common code below.
        color[c.rookTo] = color[c.rookFrom];
        piece[c.rookTo] = piece[c.rookFrom];
        color[c.rookFrom] = EMPTY;
        piece[c.rookFrom] = EMPTY;
    }

    // Growing may move the array, so it comes before the reference into it is taken.
    if (hply >= int(hist_dat.size())) hist_dat.resize(hist_dat.size() * 2);
    HistT& h = hist_dat[hply];
    h.m = m;
    h.capture = piece[to];
    h.castle = castle;
    h.ep = ep;
    h.fifty = fifty;
    h.hash = hash;
    ++ply;
    ++hply;

    // Both squares count: a right can be lost by a piece leaving its home square or by being
    // captured there.
    castle &= castle_mask[from] & castle_mask[to];
    // Light moves towards lower indexes, so the skipped square is to + 8: e2e4 in the normal
    // layout lands on 36 and sets ep to 44, e3.
    if (bits & Move::DOUBLE_STEP)
        ep = side == LIGHT ? to + 8 : to - 8;
    else
        ep = -1;
    if (bits & (Move::CAPTURE | Move::PAWN_MOVE))
        fifty = 0;
    else
        ++fifty;

    color[to] = side;
    piece[to] = (bits & Move::PROMOTION) ? m.promote() : piece[from];
    color[from] = EMPTY;
    piece[from] = EMPTY;
    if (bits & Move::EN_PASSANT) {
        const int taken = side == LIGHT ? to + 8 : to - 8;
        color[taken] = EMPTY;
        piece[taken] = EMPTY;
    }

    side ^= 1;
    xside ^= 1;
    // The sides are already swapped, so xside is the player who just moved.
    if (in_check(xside)) {
        takeback();
        return false;
    }
    set_hash();
    return true;
}

void Board::takeback() {
    if (hply <= 0) return;
    side ^= 1;
    xside ^= 1;
    --ply;
    --hply;
    const HistT& h = hist_dat[hply];
    const Move m = h.m;
    const int from = m.from();
    const int to = m.to();
    castle = h.castle;
    ep = h.ep;
    fifty = h.fifty;
    hash = h.hash;

    color[from] = side;
    // piece[to] still holds the moved piece here, so this must run before the target square is
    // restored.
    piece[from] = (m.bits() & Move::PROMOTION) ? PAWN : piece[to];
    if (h.capture == EMPTY) {
        color[to] = EMPTY;
        piece[to] = EMPTY;
    } else {
        color[to] = xside;
        piece[to] = h.capture;
    }
    if (m.bits() & Move::CASTLE) {
        const ChessCastling c = castlingOf(squares_, to);
        color[c.rookFrom] = side;
        piece[c.rookFrom] = ROOK;
        color[c.rookTo] = EMPTY;
        piece[c.rookTo] = EMPTY;
    }
    // The target square was empty in this capture, so h.capture is EMPTY and the pawn has to be
    // put back separately.
    if (m.bits() & Move::EN_PASSANT) {
        const int taken = side == LIGHT ? to + 8 : to - 8;
        color[taken] = xside;
        piece[taken] = PAWN;
    }
}

int32_t Board::hash_rand(Random& random) {
    double r = random.getNext();
    if (r < 0) r = 0;
    // Outside 0 to 1 the conversion to uint32_t would be undefined; 1 itself gives 4294967295,
    // stored as -1.
    if (r > 1) r = 1;
    return int32_t(uint32_t(r * 4294967295.0));
}

void Board::init_hash(Random& random) {
    for (auto& byPiece : hash_piece)
        for (auto& bySquare : byPiece)
            for (auto& k : bySquare) k = hash_rand(random);
    hash_side = hash_rand(random);
    for (auto& k : hash_ep) k = hash_rand(random);
}

// Computes the key from all 64 squares rather than updating the old one, so it depends only on the
// squares, the side to move and ep.
void Board::set_hash() {
    uint32_t h = 0;
    for (int i = 0; i < 64; ++i)
        if (color[i] != EMPTY && piece[i] != EMPTY) h ^= uint32_t(hash_piece[color[i]][piece[i]][i]);
    if (side == DARK) h ^= uint32_t(hash_side);
    if (ep != -1) h ^= uint32_t(hash_ep[ep]);
    hash = int32_t(h);
}

}  // namespace zt
