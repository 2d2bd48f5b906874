#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "damas/system/Cell.h"
#include "damas/system/Coordinate.h"
#include "damas/system/GameOver.h"
#include "damas/system/Move.h"
#include "damas/system/PlayerCoordinate.h"
#include "platform/value/List.h"
#include "platform/value/Record.h"

namespace zt::damas {

class Node;

/// The checkers rules engine: an 8 × 8 board of cells, the side to move, a capture sequence in
/// progress, the last step and the steps since the last capture. Men step forward and capture in
/// all four directions, kings fly, capturing is compulsory and only a first step of a longest
/// sequence (counted up to four captures) is legal; a man crowned in the middle of a sequence
/// goes on as a king. Player 1 (the user, at the bottom) moves towards row 0, player 2 (the bot)
/// towards row 7.
///
/// Files by concern: Checkers.cpp (making, copies, access, the saved record), CheckersSteps.cpp
/// (the step generators) and CheckersRules.cpp (longest sequences, validation, playing, the end
/// and the lists for the table).
class Checkers : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.damas.system.Checkers";
    static constexpr int NUM_ROWS = 8;
    static constexpr int NUM_COLS = 8;
    static constexpr int EMPTY = 0;
    /// The bot's depth when no level was chosen.
    static constexpr int MIN_MAX_DEPTH = 1;

    static constexpr int PLAYER_ONE = 1;
    static constexpr int PLAYER_TWO = 2;
    static constexpr int UP_PLAYER = 1;
    static constexpr int DOWN_PLAYER = 2;
    static constexpr int MAXIMIZING_PLAYER = 1;
    static constexpr int MINIMIZING_PLAYER = 2;
    static constexpr int DOWN_RIGHT = 0;
    static constexpr int DOWN_LEFT = 1;
    static constexpr int UP_RIGHT = 2;
    static constexpr int UP_LEFT = 3;
    /// The longest-sequence search looks this many steps deep.
    static constexpr int SEQUENCE_DEPTH = 4;
    static constexpr int DRAW_STEPS = 40;

    /// The saved-game reader's engine: no board and no side to move until a restore fills them.
    Checkers() = default;
    /// A new game with `player` to move on the initial layout. Throws for an odd or unsupported
    /// board size, or a player other than 1 or 2.
    Checkers(int player, int numRows = NUM_ROWS, int numCols = NUM_COLS);

    /// Logs "Assertion failed" and throws std::logic_error when the condition is false.
    static void assertThat(bool condition);
    static void registerSaveClasses();
    const pf::RecordType& recordType() const override;

    // ------------------------------------------------------------------ making, copies, access
    std::vector<PlayerCoordinate> getInitPosition() const;
    /// An independent copy with `choosenPlayer` to move (the same side when negative); the count
    /// of steps without a capture starts again from 0.
    Checkers deepCopy(int choosenPlayer = -1) const;
    /// The cell, or the shared off-board cell.
    const Cell& getCell(int row, int col) const;
    const Cell& getCell(const Coordinate& c) const { return getCell(c.row, c.col); }
    /// Puts a piece on (or, with player 0, takes one off) a square: set-ups of tests and tools.
    void setCell(int row, int col, int p, bool king = false);
    int getOpponent(int p) const { return p == PLAYER_ONE ? PLAYER_TWO : PLAYER_ONE; }
    bool validPieceToMove(const Coordinate& c) const { return getCell(c).player == player; }
    int countPieces(int p) const;
    int countKingPieces(int p) const;
    /// A capture sequence of the side to move is under way: only the piece that just captured
    /// may move, and only by capturing.
    bool hadJump() const { return hadJumpFor(player); }
    bool hadJumpFor(int p) const { return lastMove && lastMove->player == p && lastMove->captures(); }
    /// The board holds a playable game (a restore's test).
    bool isSound() const;

    // ------------------------------------------------------------------ steps (CheckersSteps.cpp)
    std::vector<Move> getJumpUpLeft(const Coordinate& begin, std::optional<Coordinate> coordBegin = {}) const;
    std::vector<Move> getJumpUpRight(const Coordinate& begin,
                                     std::optional<Coordinate> coordBegin = {}) const;
    std::vector<Move> getJumpDownLeft(const Coordinate& begin,
                                      std::optional<Coordinate> coordBegin = {}) const;
    std::vector<Move> getJumpDownRight(const Coordinate& begin,
                                       std::optional<Coordinate> coordBegin = {}) const;
    std::vector<Move> getMoveUpLeft(const Coordinate& coord, std::optional<Coordinate> coordBegin = {}) const;
    std::vector<Move> getMoveUpRight(const Coordinate& coord,
                                     std::optional<Coordinate> coordBegin = {}) const;
    std::vector<Move> getMoveDownLeft(const Coordinate& coord,
                                      std::optional<Coordinate> coordBegin = {}) const;
    std::vector<Move> getMoveDownRight(const Coordinate& coord,
                                       std::optional<Coordinate> coordBegin = {}) const;
    /// An adjacent capture from `begin` on a diagonal other than the line of `excludePos`.
    bool isJumpOneStepPossible(const Coordinate& begin, int excludePos) const;
    std::vector<Move> getJumpWithCoord(const Coordinate& coord,
                                       std::optional<Coordinate> coordBegin = {}) const;
    bool availableJump() const;
    /// The steps of one piece under compulsory capture (without the longest-sequence rule).
    std::vector<Move> getPossibleMoves(const Coordinate& coord, bool jumpAgain = false) const;
    bool jumpAgainPossible(const Move& move, bool jumpAgain = false) const;
    /// Whether side p, which must be the side to move, has any step.
    bool hasAnyMove(int p) const;

    // ------------------------------------------------------------------ rules (CheckersRules.cpp)
    static std::vector<Move> getMovesWithCoordinate(const Coordinate& coord, const Checkers& game,
                                                    bool hadJump, int currDepth);
    /// Every node of the capture-sequence tree below `node` (owned by the nodes themselves).
    static std::vector<Node*> getPossibleMoveNodes(Node& node, bool hadJump = false, int currDepth = 0,
                                                   int maxDepth = SEQUENCE_DEPTH,
                                                   std::optional<Coordinate> specificRowCol = {});
    /// The legal first steps of the side to move (with forCapture, every step of the longest
    /// sequences). A first step that begins several longest sequences is listed once for each.
    std::vector<Move> getPossibleMovess(bool hadJump, bool forCapture = false) const;
    static std::vector<Move> getParentMoves(const Node* node);
    static std::optional<Move> getFirstParentMove(const Node* node, std::optional<Move> move = {});

    bool isMoveValid(const Move& move) const;
    /// The whole test of a step the user typed: `movePos` is the board number of its end square.
    bool isMoveValid2(const Move& move, int movePos, int p) const;
    /// Applies one step (callers validate first; an invalid one throws) and returns it as made.
    Move makeMove(const Move& move);
    std::optional<GameOver> checkGameOver();

    Coordinate::CaptureTable getCaptureMoves(int currentPlayer_, Coordinate::CaptureTable table,
                                             bool hadJump = false) const;
    static bool getTableEmpty(const Coordinate::CaptureTable& table);
    std::vector<int> getPiecesPositionRefresh(bool getWhite, bool espelhado = true) const;
    void printTable(bool espelhado = true) const;

    // ------------------------------------------------------------------ plain values (the bot's worker)
    pf::List toValues() const;
    /// Throws std::invalid_argument for values that do not make a playable game.
    static Checkers fromValues(const pf::List& values);

    // ------------------------------------------------------------------ state
    int player = 0;
    int numRows = NUM_ROWS;
    int numCols = NUM_COLS;
    std::array<Cell, NUM_ROWS * NUM_COLS> matrix{};
    std::optional<GameOver> gameOver;
    std::optional<Coordinate> pieceMustPerformJump;
    int numPlaysWithoutJump = 0;
    std::optional<Move> lastMove;

  private:
    Cell& cellAt(const Coordinate& c) { return matrix[static_cast<size_t>(c.row * NUM_COLS + c.col)]; }
    std::vector<Move> jumps(const Coordinate& begin, std::optional<Coordinate> coordBegin, int dr, int dc,
                            int code) const;
    std::vector<Move> plainMoves(const Coordinate& coord, std::optional<Coordinate> coordBegin, int dr,
                                 int dc) const;
    bool hasJump(const Coordinate& c) const;
};

}  // namespace zt::damas
