/*
 * Turns Forsyth-Edwards text into a position and back. fromFen parses the piece placement into
 * local arrays and writes to the board only once the placement and the side to move have passed
 * their checks, so a refused text changes nothing. It then fills in keys, layout, squares and
 * counters, and stores the text toFen makes of the result as start_fen.
 */
#include "chess/system/BoardSetup.h"

#include <array>
#include <sstream>

#include "chess/system/Board.h"

namespace zt {

namespace {

int pieceOfLetter(char c) {
    // Clearing bit 0x20 turns a small letter into its capital, so 'n' (0x6E) and 'N' (0x4E) take
    // the same case.
    switch (c & ~0x20) {
        case 'P':
            return Board::PAWN;
        case 'N':
            return Board::KNIGHT;
        case 'B':
            return Board::BISHOP;
        case 'R':
            return Board::ROOK;
        case 'Q':
            return Board::QUEEN;
        case 'K':
            return Board::KING;
        default:
            return -1;
    }
}

}  // namespace

bool BoardSetup::fromFen(Board& board, const std::string& fen, bool mirrored, Random& random) {
    std::istringstream in(fen);
    // Fields absent from the text keep these defaults, so a placement alone is read as light to
    // move, with no castling rights and no en passant square.
    std::string placement, sideText = "w", castleText = "-", epText = "-";
    int fifty = 0;
    in >> placement >> sideText >> castleText >> epText >> fifty;
    if (placement.empty()) return false;

    std::array<int, 64> color{}, piece{};
    color.fill(Board::EMPTY);
    piece.fill(Board::EMPTY);
    int rank = 8, file = 0, kings[2] = {0, 0};
    // Index 0 is in the row of rank 8. e1 is 8 * 7 + 4 = 60 in the normal layout and 8 * 7 + 3 =
    // 59 in the mirrored one.
    auto squareOf = [&](int r, int f) { return 8 * (8 - r) + (mirrored ? 7 - f : f); };
    for (char c : placement) {
        if (c == '/') {
            // A row must cover exactly eight files before the slash, and no slash may follow rank
            // 1.
            if (file != 8 || rank == 1) return false;
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8) return false;
        } else {
            const int p = pieceOfLetter(c);
            // Catches a ninth piece in a row before it could be written into the next row.
            if (p < 0 || file > 7) return false;
            const int col = (c >= 'a') ? Board::DARK : Board::LIGHT;
            if (p == Board::PAWN && (rank == 1 || rank == 8)) return false;
            if (p == Board::KING) ++kings[col];
            const int s = squareOf(rank, file++);
            color[s] = col;
            piece[s] = p;
        }
    }
    if (rank != 1 || file != 8 || kings[0] != 1 || kings[1] != 1) return false;
    if (sideText != "w" && sideText != "b") return false;

    // Draws new keys, which must be in place before set_hash below uses them.
    board.init_hash(random);
    board.setLayout(mirrored);
    board.color = color;
    board.piece = piece;
    board.side = sideText == "w" ? Board::LIGHT : Board::DARK;
    board.xside = board.side ^ 1;
    board.castle = 0;
    // One bit for each right, so "KQkq" gives 15 and "Kq" gives 9; other characters, such as '-',
    // add nothing.
    for (char c : castleText) {
        if (c == 'K') board.castle |= 1;
        if (c == 'Q') board.castle |= 2;
        if (c == 'k') board.castle |= 4;
        if (c == 'q') board.castle |= 8;
    }
    board.ep = epText.size() == 2 ? board.square_of(epText[0], epText[1]) : -1;
    board.fifty = fifty < 0 ? 0 : fifty;
    board.ply = 0;
    board.hply = 0;
    board.first_move[0] = 0;
    board.set_hash();
    board.start_fen = toFen(board);
    return true;
}

std::string BoardSetup::toFen(const Board& board) {
    std::string out;
    for (int rank = 8; rank >= 1; --rank) {
        int gap = 0;
        for (int f = 0; f < 8; ++f) {
            // Goes through the files by name from a to h, so the text comes out the same in both
            // layouts.
            const int s = board.square_of(char('a' + f), char('0' + rank));
            const std::string p = board.getPieceAt(s);
            if (p.empty()) {
                ++gap;
                continue;
            }
            // A run of empty squares is written as one digit, before the next piece or at the end
            // of the row.
            if (gap) out += char('0' + gap);
            gap = 0;
            out += p;
        }
        if (gap) out += char('0' + gap);
        if (rank > 1) out += '/';
    }
    out += board.side == Board::LIGHT ? " w " : " b ";
    std::string rights;
    if (board.castle & 1) rights += 'K';
    if (board.castle & 2) rights += 'Q';
    if (board.castle & 4) rights += 'k';
    if (board.castle & 8) rights += 'q';
    out += rights.empty() ? "-" : rights;
    out += ' ';
    out += board.ep == -1 ? "-" : board.square_name(board.ep);
    out += ' ' + std::to_string(board.fifty) + " 1";
    return out;
}

}  // namespace zt
