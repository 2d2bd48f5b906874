/*
 * Holds the constant tables of the chess board, sets up the starting position and translates
 * between square numbers and text. initBoard fixes the layout first, because the piece table, the
 * square names and the castling masks all depend on it. The text methods mirror the file for a
 * black player, so names stay true in both layouts. parse_move looks its move up through getMove,
 * so the move list must have been generated before.
 */
#include "chess/system/Board.h"

#include "utils/Random.h"

namespace zt {

namespace {

constexpr std::array<int, 120> makeMailbox() {
    std::array<int, 120> m{};
    for (auto& v : m) v = -1;
    // The 8 x 8 board sits inside a border of -1: square 0 is at 21 and square 63 at 98. Two
    // border rows above and below catch a knight's longest jump. One column at each side is
    // enough, since a two-column jump off the edge lands in the neighbouring row's border.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) m[10 * (r + 2) + (c + 1)] = r * 8 + c;
    return m;
}

constexpr std::array<int, 64> makeMailbox64() {
    std::array<int, 64> m{};
    // The inverse of the mailbox table: mailbox[mailbox64[s]] gives s again.
    for (int s = 0; s < 64; ++s) m[s] = 21 + 10 * Board::ROW(s) + Board::COL(s);
    return m;
}

constexpr std::array<int, 64> makeInitColor() {
    std::array<int, 64> c{};
    for (int s = 0; s < 64; ++s) c[s] = s < 16 ? Board::DARK : (s >= 48 ? Board::LIGHT : Board::EMPTY);
    return c;
}

constexpr std::array<int, 64> makeInitPiece(bool reversed) {
    std::array<int, 8> back = {3, 1, 2, 4, 5, 2, 1, 3};
    // With files running h to a, column 3 is the e file, so king (5) and queen (4) change places.
    if (reversed) back = {3, 1, 2, 5, 4, 2, 1, 3};
    std::array<int, 64> p{};
    for (int s = 0; s < 64; ++s) {
        int r = Board::ROW(s);
        p[s] = (r == 0 || r == 7) ? back[Board::COL(s)] : (r == 1 || r == 6) ? Board::PAWN : Board::EMPTY;
    }
    return p;
}

void installCastleMask(std::array<int, 64>& mask, const BoardSquares& n) {
    // An entry keeps the castling rights that survive a move touching its square. 15 keeps all
    // four; 14 on H1 drops bit 1, 13 on A1 drops bit 2, and 12 on E1 drops both. The squares
    // depend on the layout, so the table is rebuilt with it.
    mask.fill(15);
    mask[n.E1] = 12;
    mask[n.A1] = 13;
    mask[n.H1] = 14;
    mask[n.E8] = 3;
    mask[n.A8] = 7;
    mask[n.H8] = 11;
}

}  // namespace

const std::array<int, 120> Board::mailbox = makeMailbox();
const std::array<int, 64> Board::mailbox64 = makeMailbox64();
const std::array<bool, 6> Board::slide = {false, false, true, true, true, false};
// Directions per piece kind; the pawn has 0 because its moves are generated separately.
const std::array<int, 6> Board::offsets = {0, 8, 4, 4, 8, 8};
const std::array<std::array<int, 8>, 6> Board::offset = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {-21, -19, -12, -8, 8, 12, 19, 21},
    {-11, -9, 9, 11, 0, 0, 0, 0},
    {-10, -1, 1, 10, 0, 0, 0, 0},
    {-11, -10, -9, -1, 1, 9, 10, 11},
    {-11, -10, -9, -1, 1, 9, 10, 11},
}};
const std::array<char, 6> Board::piece_char = {'P', 'N', 'B', 'R', 'Q', 'K'};
const std::array<int, 64> Board::init_color = makeInitColor();
const std::array<int, 64> Board::init_piece = makeInitPiece(false);
const std::array<int, 64> Board::init_piece_reversed = makeInitPiece(true);

Board::Board() : gen_dat(GEN_STACK), first_move(MAX_PLY + 1, 0), hist_dat(HIST_STACK) {
    color.fill(EMPTY);
    piece.fill(EMPTY);
    installCastleMask(castle_mask, squares_);
}

void Board::setLayout(bool mirrored) {
    playerBlacks = mirrored;
    squares_ = BoardSquares::of(mirrored);
    installCastleMask(castle_mask, squares_);
}

void Board::initBoard(bool choosedWhitePieces, Random& random) {
    // New keys come before set_hash, which runs once the position is complete.
    init_hash(random);
    setLayout(!choosedWhitePieces);
    color = init_color;
    piece = playerBlacks ? init_piece_reversed : init_piece;
    side = LIGHT;
    xside = DARK;
    castle = 15;
    ep = -1;
    fifty = 0;
    ply = 0;
    hply = 0;
    start_fen.clear();
    set_hash();
    first_move[0] = 0;
}

std::string Board::square_name(int sq) const {
    if (sq < 0 || sq > 63) return "";
    // Square 0 is "a8" in the normal layout and "h8" in the mirrored one.
    int file = playerBlacks ? 7 - COL(sq) : COL(sq);
    return {char('a' + file), char('0' + 8 - ROW(sq))};
}

int Board::square_of(char file, char rank) const {
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return -1;
    int col = file - 'a';
    if (playerBlacks) col = 7 - col;
    // "e4" gives 8 * 4 + 4 = 36, or 35 when mirrored.
    return 8 * (8 - (rank - '0')) + col;
}

std::string Board::move_str(const Move& m) const {
    std::string s = square_name(m.from()) + square_name(m.to());
    if (m.bits() & Move::PROMOTION) {
        switch (m.promote()) {
            case KNIGHT:
                s += 'n';
                break;
            case BISHOP:
                s += 'b';
                break;
            case ROOK:
                s += 'r';
                break;
            default:
                s += 'q';
                break;
        }
    }
    return s;
}

Move Board::parse_move(const std::string& s) const {
    if (s.size() < 4) return {};
    int from = square_of(s[0], s[1]);
    int to = square_of(s[2], s[3]);
    if (from < 0 || to < 0) return {};
    // "N", "B" and "R" choose a promotion; anything else (a lower-case letter too) gives the queen.
    return getMove(from, to, s.size() > 4 ? std::string(1, s[4]) : std::string("Q"));
}

std::string Board::getPieceAt(int pos) const {
    if (pos < 0 || pos > 63 || piece[pos] == EMPTY || color[pos] == EMPTY) return "";
    char c = piece_char[piece[pos]];
    if (color[pos] == DARK) c = char(c - 'A' + 'a');
    return std::string(1, c);
}

}  // namespace zt
