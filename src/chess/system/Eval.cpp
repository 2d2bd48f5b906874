/*
 * Scores a position in two passes over the 64 squares. The first adds up material and notes the
 * rearmost pawn of each colour on each column; the second adds the terms for each piece, which
 * need those totals complete. The square tables are written from White's side, so Black's squares
 * go through flip. The helpers read the pawn and material arrays that eval() rebuilds on each
 * call, so their results hold only for the position eval() is working on.
 */
#include "chess/system/Eval.h"

#include "chess/system/Board.h"
#include "utils/Random.h"

namespace zt {

namespace {

// Mirrors a square top to bottom and keeps its column: row 1, column 2 becomes (7 - 1) * 8 + 2 =
// 50.
constexpr std::array<int, 64> makeFlip() {
    std::array<int, 64> f{};
    for (int s = 0; s < 64; ++s) f[s] = (7 - Board::ROW(s)) * 8 + Board::COL(s);
    return f;
}

// Gives ten points for each step away from the nearest edges, which draws the king to the centre:
// a corner scores 0, and row 3, column 4 scores 10 * (3 + 3) = 60.
constexpr std::array<int, 64> makeKingEndgame() {
    std::array<int, 64> t{};
    for (int s = 0; s < 64; ++s) {
        const int r = Board::ROW(s), c = Board::COL(s);
        const int dr = r < 4 ? r : 7 - r;
        const int dc = c < 4 ? c : 7 - c;
        t[s] = 10 * (dr + dc);
    }
    return t;
}

// The bishop's table is the knight's but for the home row, where the bishops'
// own squares cost less than the knights'.
std::array<int, 64> makeBishopTable(const std::array<int, 64>& knight) {
    std::array<int, 64> t = knight;
    const int home[8] = {-10, -10, -20, -10, -10, -20, -10, -10};
    // Indices 56 to 63 are White's home row.
    for (int c = 0; c < 8; ++c) t[56 + c] = home[c];
    return t;
}

// The rows of each colour's seventh rank, and the material that ends king safety.
constexpr int ROW_OF_SEVENTH_LIGHT = 1;
constexpr int ROW_OF_SEVENTH_DARK = 6;
constexpr int ENDGAME_MATERIAL = 1200;
// The worth of a full set without pawns: 2 * 300 + 2 * 300 + 2 * 500 + 900 = 3100. King safety
// counts in full against that much enemy material.
constexpr int FULL_PIECES = 3100;

}  // namespace

// Indexed by Board's piece codes. The king is worth 0 because both sides have one.
const std::array<int, 6> Eval::piece_value = {100, 300, 300, 500, 900, 0};

// clang-format off
const std::array<int, 64> Eval::pawn_pcsq = {
      0,   0,   0,   0,   0,   0,   0,   0,
      5,  10,  15,  20,  20,  15,  10,   5,
      4,   8,  12,  16,  16,  12,   8,   4,
      3,   6,   9,  12,  12,   9,   6,   3,
      2,   4,   6,   8,   8,   6,   4,   2,
      1,   2,   3, -10, -10,   3,   2,   1,
      0,   0,   0, -40, -40,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0};
// The bishops' table is copied from this one, so a change here outside the last row moves the
// bishops' scores too.
const std::array<int, 64> Eval::knight_pcsq = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10, -30, -10, -10, -10, -10, -30, -10};
const std::array<int, 64> Eval::king_pcsq = {
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -20, -20, -20, -20, -20, -20, -20, -20,
      0,  20,  40, -20,   0, -20,  40,  20};
// clang-format on
const std::array<int, 64> Eval::bishop_pcsq = makeBishopTable(Eval::knight_pcsq);
const std::array<int, 64> Eval::king_endgame_pcsq = makeKingEndgame();
const std::array<int, 64> Eval::flip = makeFlip();

int Eval::eval() {
    // Eight columns use slots 1 to 8; slots 0 and 9 keep their empty values, so pawns on the edge
    // can look at both neighbours without a bounds check. Row 0 for White and row 7 for Black mean
    // "no pawn", as no pawn can stand there.
    for (int i = 0; i < 10; ++i) {
        pawn_rank[Board::LIGHT][i] = 0;
        pawn_rank[Board::DARK][i] = 7;
    }
    piece_mat[0] = piece_mat[1] = pawn_mat[0] = pawn_mat[1] = 0;
    const bool easy = level_ == EASY;
    const auto& color = board_.color;
    const auto& piece = board_.piece;

    for (int i = 0; i < 64; ++i) {
        const int c = color[i];
        if (c == Board::EMPTY) continue;
        if (piece[i] == Board::PAWN) {
            pawn_mat[c] += piece_value[Board::PAWN];
            const int f = Board::COL(i) + 1;
            const int r = Board::ROW(i);
            // White's pawns move towards row 0, so the rearmost has the largest row: with pawns on
            // rows 4 and 6 the column keeps 6. Black's is the mirror case and keeps the smallest
            // row.
            if (c == Board::LIGHT) {
                if (pawn_rank[c][f] < r) pawn_rank[c][f] = r;
            } else if (pawn_rank[c][f] > r) {
                pawn_rank[c][f] = r;
            }
        } else {
            // On the easy level the king counts 100 as well, which cancels out between the sides.
            // A full home row then makes 800, below ENDGAME_MATERIAL, so the kings use the endgame
            // table from the start.
            piece_mat[c] += easy ? 100 : piece_value[piece[i]];
        }
    }

    // One draw per call on every level, so the levels draw alike.
    const double r = random_.getNext();
    if (easy && r >= 0.85) return 0;

    int score[2] = {piece_mat[0] + pawn_mat[0], piece_mat[1] + pawn_mat[1]};
    // A second pass is needed because a pawn, rook or king is judged by pawns and pieces that may
    // stand on later squares.
    for (int i = 0; i < 64; ++i) {
        const int c = color[i];
        if (c == Board::EMPTY) continue;
        const bool light = c == Board::LIGHT;
        switch (piece[i]) {
            case Board::PAWN:
                score[c] += light ? eval_light_pawn(i) : eval_dark_pawn(i);
                break;
            case Board::KNIGHT:
                score[c] += knight_pcsq[light ? i : flip[i]];
                break;
            case Board::BISHOP:
                score[c] += bishop_pcsq[light ? i : flip[i]];
                break;
            case Board::ROOK: {
                const int f = Board::COL(i) + 1;
                const int own = light ? Board::LIGHT : Board::DARK;
                const int other = own ^ 1;
                // A column still at its starting value has no pawn of that colour. Without an own
                // pawn the rook gets 10, or 15 if the enemy has none there either.
                const bool noOwnPawn = light ? pawn_rank[own][f] == 0 : pawn_rank[own][f] == 7;
                const bool noOtherPawn = light ? pawn_rank[other][f] == 7 : pawn_rank[other][f] == 0;
                if (noOwnPawn) score[c] += noOtherPawn ? ROOK_OPEN_FILE_BONUS : ROOK_SEMI_OPEN_FILE_BONUS;
                if (Board::ROW(i) == (light ? ROW_OF_SEVENTH_LIGHT : ROW_OF_SEVENTH_DARK))
                    score[c] += ROOK_ON_SEVENTH_BONUS;
                break;
            }
            // The enemy's pieces decide, not the king's own: a king may walk to the centre once
            // the other side has at most 1200 left to attack it with.
            case Board::KING:
                if (light)
                    score[c] += piece_mat[Board::DARK] <= ENDGAME_MATERIAL ? king_endgame_pcsq[i]
                                                                           : eval_light_king(i);
                else
                    score[c] += piece_mat[Board::LIGHT] <= ENDGAME_MATERIAL ? king_endgame_pcsq[flip[i]]
                                                                            : eval_dark_king(i);
                break;
            // Queens add only their material.
            default:
                break;
        }
    }
    // The search negates scores from one ply to the next, so the result must be seen from the side
    // to move.
    return board_.side == Board::LIGHT ? score[0] - score[1] : score[1] - score[0];
}

// The rearmost pawn of a doubled pair escapes the doubled penalty; the ones in front of it pay. A
// pawn is backward when the neighbouring columns' rearmost pawns are all further ahead, and an
// empty neighbour (0) passes that test too.
int Eval::eval_light_pawn(int sq) const {
    int r = pawn_pcsq[sq];
    const int f = Board::COL(sq) + 1;
    const int row = Board::ROW(sq);
    const int(&own)[10] = pawn_rank[Board::LIGHT];
    const int(&other)[10] = pawn_rank[Board::DARK];
    if (own[f] > row) r -= DOUBLED_PAWN_PENALTY;
    if (own[f - 1] == 0 && own[f + 1] == 0)
        r -= ISOLATED_PAWN_PENALTY;
    else if (own[f - 1] < row && own[f + 1] < row)
        r -= BACKWARDS_PAWN_PENALTY;
    // No enemy pawn stands ahead on the three columns if even their rearmost ones are level with
    // this pawn or behind it. A passed pawn on row 3 earns (7 - 3) * 20 = 80.
    if (other[f - 1] >= row && other[f] >= row && other[f + 1] >= row) r += (7 - row) * PASSED_PAWN_BONUS;
    return r;
}

// The same tests with the rows reversed, since Black's pawns move towards row 7. A passed pawn on
// row 4 earns 4 * 20 = 80.
int Eval::eval_dark_pawn(int sq) const {
    int r = pawn_pcsq[flip[sq]];
    const int f = Board::COL(sq) + 1;
    const int row = Board::ROW(sq);
    const int(&own)[10] = pawn_rank[Board::DARK];
    const int(&other)[10] = pawn_rank[Board::LIGHT];
    if (own[f] < row) r -= DOUBLED_PAWN_PENALTY;
    if (own[f - 1] == 7 && own[f + 1] == 7)
        r -= ISOLATED_PAWN_PENALTY;
    else if (own[f - 1] > row && own[f + 1] > row)
        r -= BACKWARDS_PAWN_PENALTY;
    if (other[f - 1] <= row && other[f] <= row && other[f + 1] <= row) r += row * PASSED_PAWN_BONUS;
    return r;
}

int Eval::eval_light_king(int sq) const {
    return kingSafety(king_pcsq[sq], Board::COL(sq), Board::LIGHT);
}

int Eval::eval_dark_king(int sq) const {
    return kingSafety(king_pcsq[flip[sq]], Board::COL(sq), Board::DARK);
}

// Example: a White king on column 6 of its home row starts with 40. A column 7 pawn moved one step
// costs 10 and a missing column 5 pawn costs 25 / 2, leaving 17.5, cut to 17. Against enemy pieces
// worth 1550 that becomes 17 * 1550 / 3100 = 8.
int Eval::kingSafety(int pcsq, int col, int colour) const {
    auto shield = [this, colour](int f) { return colour == Board::LIGHT ? eval_lkp(f) : eval_dkp(f); };
    double r = pcsq;
    if (col < 3) {
        r += shield(1) + shield(2) + shield(3) / 2.0;
    } else if (col > 4) {
        r += shield(8) + shield(7) + shield(6) / 2.0;
    } else {
        // pawn_rank is shifted by one, so slots col to col + 2 are the king's own column and its
        // two neighbours. Each one without any pawn costs 10.
        for (int i = col; i <= col + 2; ++i)
            if (pawn_rank[Board::LIGHT][i] == 0 && pawn_rank[Board::DARK][i] == 7) r -= 10;
    }
    const int whole = int(r);  // truncated toward zero, then scaled by the enemy's pieces
    return int(int64_t(whole) * piece_mat[colour ^ 1] / FULL_PIECES);
}

int Eval::eval_lkp(int f) const {
    return pawnShield(pawn_rank[Board::LIGHT][f], pawn_rank[Board::DARK][f]);
}

// The "no pawn" values swap correctly as well: Black's 7 becomes 0 and White's 0 becomes 7. A
// Black pawn one step forward on row 2 reads as row 5 and costs 10.
int Eval::eval_dkp(int f) const {
    // Black's rows read as White's from the other side of the board.
    return pawnShield(7 - pawn_rank[Board::DARK][f], 7 - pawn_rank[Board::LIGHT][f]);
}

// An own pawn on its home row 6 costs nothing, one step forward 10, further 20. Enemy pawns cost
// more the closer they come, and other rows than those listed cost nothing.
int Eval::pawnShield(int own, int other) {
    int r = 0;
    if (own == 5)
        r -= 10;
    else if (own == 0)
        r -= 25;  // no pawn on the column
    else if (own != 6)
        r -= 20;
    if (other == 7)
        r -= 15;  // no enemy pawn: the column is open to attack
    else if (other == 5)
        r -= 10;
    else if (other == 4)
        r -= 5;
    return r;
}

}  // namespace zt
