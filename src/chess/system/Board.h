#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chess/system/BoardSquares.h"
#include "chess/system/GenT.h"
#include "chess/system/HistT.h"
#include "chess/system/Move.h"
#include "platform/value/Record.h"

namespace zt {

class Random;

/// One chess position of a game against the bot, on a 10 x 12 mailbox. Row 0
/// holds rank 8 and row 7 rank 1 in both layouts; the mirrored layout (the
/// local player has black) runs the files h to a along each row. The rules are
/// the same in both: pawns work on rows, castling and promotion on the square
/// names of the board's own layout.
///
/// Moves are generated pseudo-legal into one stack shared by every search ply
/// (`gen_dat`, the list of ply p from `first_move`[p]); `makemove` settles
/// legality and `takeback` undoes. Both stacks grow with the game, so a game of
/// any length fits.
///
/// The definition is spread over files by concern: Board.cpp (set-up, move
/// text, pieces), BoardGenerate.cpp (generation and attacks), BoardMake.cpp
/// (make, take back, keys), BoardStatus.cpp (game status and queries) and
/// BoardRecord.cpp (the saved form).
class Board : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.chess.system.Board";
    static constexpr int LIGHT = 0;
    static constexpr int DARK = 1;
    static constexpr int PAWN = 0;
    static constexpr int KNIGHT = 1;
    static constexpr int BISHOP = 2;
    static constexpr int ROOK = 3;
    static constexpr int QUEEN = 4;
    static constexpr int KING = 5;
    static constexpr int EMPTY = 6;
    static constexpr int GEN_STACK = 1120;
    static constexpr int MAX_PLY = 32;
    static constexpr int HIST_STACK = 400;

    static constexpr int ROW(int x) { return x >> 3; }
    static constexpr int COL(int x) { return x & 7; }

    Board();

    /// The saved form: every field and table of the board, the moves as move
    /// records; the layout comes back from the saved castling masks. Saves of an
    /// older shape (a layout flag, undo records as number lists) still load.
    const pf::RecordType& recordType() const override;
    static void registerSaveClasses();
    /// A loaded board can be played on: squares, pieces and the history in range,
    /// one king of each colour.
    bool isSound() const;

    /// Sets up the starting position in the layout of the local player's
    /// colour, with new position keys drawn from `random`.
    void initBoard(bool choosedWhitePieces, Random& random);
    /// Sets the layout: the flag, the square names and the castling masks
    /// (set-ups and restores; the pieces are the caller's).
    void setLayout(bool mirrored);
    bool mirrored() const { return playerBlacks; }
    const BoardSquares& names() const { return squares_; }

    // ------------------------------------------------------------------ text
    /// The coordinate text of a move ("g1f3", "e7e8q"), in true square names
    /// in both layouts.
    std::string move_str(const Move& m) const;
    /// The ply-0 list's move for a coordinate text, or no move.
    Move parse_move(const std::string& s) const;
    /// The true name of a square ("e4").
    std::string square_name(int sq) const;
    /// The square of a true name, or -1.
    int square_of(char file, char rank) const;
    /// "K", "n" ... for the piece on a square (upper case white), "" when empty.
    std::string getPieceAt(int pos) const;

    // ------------------------------------------------------------------ rules
    void gen();
    void gen_caps();
    void gen_push(int from, int to, int bits);
    void gen_promote(int from, int to, int bits);
    bool attack(int sq, int s) const;
    bool in_check(int s) const;
    bool makemove(const Move& m);
    void takeback();

    void init_hash(Random& random);
    static int32_t hash_rand(Random& random);
    void set_hash();
    /// Earlier occurrences of the position since the last capture or pawn move.
    int reps() const;

    /// The result text of a finished game ("1-0 {White mates}" ...), "" while it goes on.
    /// Asked of a ply-0 list generated for the position.
    std::string getStatus();
    /// True when the side to move has at least one legal move (ply-0 list).
    bool hasLegalMove();

    std::vector<Move> getAllValidMoves(int from) const;
    std::vector<Move> getAllValidMovesTo(int to) const;
    /// The ply-0 move for a pair of squares; "N", "B", "R" choose a promotion, anything else the queen.
    Move getMove(int from, int to, const std::string& promoveTo = " ") const;
    /// The number of entries in the list of ply p.
    int moveCount(int p = 0) const { return first_move[p + 1] - first_move[p]; }

    // ------------------------------------------------------------------ state
    int side = LIGHT;
    int xside = DARK;
    int castle = 0;
    int ep = -1;
    int fifty = 0;
    int32_t hash = 0;
    int ply = 0;
    int hply = 0;
    int32_t hash_side = 0;
    /// The position the moves of hist_dat start from, as Forsyth-Edwards text;
    /// "" for the starting position (always, in the app).
    std::string start_fen;
    /// The layout flag: true in the mirrored layout.
    bool playerBlacks = false;
    std::array<int, 64> color{};
    std::array<int, 64> piece{};
    std::vector<GenT> gen_dat;
    std::vector<int> first_move;
    std::array<std::array<int, 64>, 64> history{};
    std::vector<HistT> hist_dat;
    std::array<std::array<std::array<int32_t, 64>, 6>, 2> hash_piece{};
    std::array<int32_t, 64> hash_ep{};
    std::array<int, 64> castle_mask{};

    // ------------------------------------------------------------------ tables
    static const std::array<int, 120> mailbox;
    static const std::array<int, 64> mailbox64;
    static const std::array<bool, 6> slide;
    static const std::array<int, 6> offsets;
    static const std::array<std::array<int, 8>, 6> offset;
    static const std::array<char, 6> piece_char;
    static const std::array<int, 64> init_color;
    static const std::array<int, 64> init_piece;
    static const std::array<int, 64> init_piece_reversed;

  private:
    int captureScore(int from, int to) const;
    BoardSquares squares_ = BoardSquares::of(false);
};

}  // namespace zt
