#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chess/system/Move.h"

namespace zt {

class Board;
class Random;

/// The bot's opening moves: lines of coordinate moves from the starting
/// position, one a text line ("e2e4 e7e5 g1f3 ..."). While the moves made so
/// far begin some line and no more than 25 half-moves were made, the longest
/// such line gives the next move (equal lengths drawn at random). Lines are in
/// true square names, so they read the same in both board layouts. A book move
/// is one of the position's legal moves, or none.
class Book {
  public:
    static constexpr int MAX_BOOK_PLY = 25;

    Book(Board& board, Random& random) : board_(board), random_(random) {}

    /// Takes the lines of the book's text (the file's whole content).
    void open_book(const std::string& text);
    /// The loader failed: no book moves for this game.
    void failed(const std::string& error);
    void close_book() { myArrayOfLines.reset(); }
    bool loaded() const { return myArrayOfLines.has_value(); }

    /// The book's move for the position on the board (its ply-0 list must be
    /// that of the position), or no move.
    Move book_move();

  private:
    Board& board_;
    Random& random_;
    std::optional<std::vector<std::string>> myArrayOfLines;
};

}  // namespace zt
