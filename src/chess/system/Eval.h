#pragma once

#include <array>

namespace zt {

class Board;
class Random;

/// The static score of a position for the side to move, in hundredths of a
/// pawn: material, piece-square tables, pawn structure, rooks on open files and
/// the seventh row, and king safety that gives way to an endgame king table.
/// The easy level counts every piece as a pawn and now and then scores nothing.
/// The level is the game's own, given when the bot is built.
class Eval {
  public:
    static constexpr int EASY = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int HARD = 3;

    static constexpr int DOUBLED_PAWN_PENALTY = 10;
    static constexpr int ISOLATED_PAWN_PENALTY = 20;
    static constexpr int BACKWARDS_PAWN_PENALTY = 8;
    static constexpr int PASSED_PAWN_BONUS = 20;
    static constexpr int ROOK_SEMI_OPEN_FILE_BONUS = 10;
    static constexpr int ROOK_OPEN_FILE_BONUS = 15;
    static constexpr int ROOK_ON_SEVENTH_BONUS = 20;

    static const std::array<int, 6> piece_value;
    static const std::array<int, 64> pawn_pcsq;
    static const std::array<int, 64> knight_pcsq;
    static const std::array<int, 64> bishop_pcsq;
    static const std::array<int, 64> king_pcsq;
    static const std::array<int, 64> king_endgame_pcsq;
    static const std::array<int, 64> flip;

    Eval(const Board& board, int level, Random& random) : board_(board), level_(level), random_(random) {}

    int eval();
    int level() const { return level_; }

  private:
    int eval_light_pawn(int sq) const;
    int eval_dark_pawn(int sq) const;
    int eval_light_king(int sq) const;
    int eval_dark_king(int sq) const;
    int eval_lkp(int f) const;
    int eval_dkp(int f) const;
    int kingSafety(int pcsq, int col, int colour) const;
    /// The shield term of one column in White's rows: own and enemy pawn rows.
    static int pawnShield(int own, int other);

    const Board& board_;
    int level_;
    Random& random_;
    int piece_mat[2] = {0, 0};
    int pawn_mat[2] = {0, 0};
    int pawn_rank[2][10] = {};
};

}  // namespace zt
