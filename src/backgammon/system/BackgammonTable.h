#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backgammon/system/BackgammonMove.h"
#include "backgammon/system/BackgammonPiece.h"
#include "platform/value/Record.h"

namespace zt {

/// The offline backgammon board: the thirty pieces by id and the stack of every index -1..25 in
/// arrival order (the last piece is the top). A piece in `pieces` and in its stack is one object,
/// in a copy as in the board it was copied from, and after a restore.
///
/// Definitions by concern: BackgammonTable.cpp (making, copying, applying moves, integrity, the
/// record), BackgammonTableQueries.cpp (queries on the pieces), BackgammonTableMoves.cpp (the move
/// rules, bearing off, the end of the game), BackgammonTableDice.cpp (which moves a throw allows) and
/// BackgammonTableBots.cpp (evaluations and searches).
class BackgammonTable : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.backgammon.system.BackgammonTable";
    static constexpr const char* NORTH = "NORTH";
    static constexpr const char* SOUTH = "SOUTH";
    static constexpr const char* BLACK = "BLACK";
    static constexpr const char* WHITE = "WHITE";
    static constexpr int BAR = -1;
    static constexpr int SOUTH_OFF = 0;
    static constexpr int NORTH_OFF = 25;
    static constexpr int NUM_PIECES = 30;
    using Stack = std::vector<BackgammonPiecePtr>;

    /// `refresh` (the saved-game reader's form) leaves the board empty; with `refresh` false and
    /// `doInit` true the board holds a new game's thirty pieces; both false builds nothing.
    explicit BackgammonTable(bool refresh = true, bool doInit = true);

    static std::string getColorWithPosition(const std::string& side);
    static std::string otherSide(const std::string& side) { return side == NORTH ? SOUTH : NORTH; }

    // ------------------------------------------------------------------ construction and state
    void initTable(bool doDistribute = true);
    void createPieces();
    void distribute();
    void setHasGameBegun(bool begun) { hasGameBegun = begun; }
    const std::vector<BackgammonPiecePtr>& getPieces() const { return pieces; }
    void setCurrentPosition(std::optional<std::string> side) { currentPosition = std::move(side); }
    const std::optional<std::string>& getCurrentPosition() const { return currentPosition; }
    std::shared_ptr<BackgammonTable> getClone() const;
    /// Applies a move built on this board or on a copy of it (pieces are found by id).
    void doMove(const BackgammonMove* move);
    void doMove(const BackgammonMovePtr& move) { doMove(move.get()); }
    /// The stacks hold the thirty pieces; throws otherwise.
    void doAssertChecks() const;
    /// The whole integrity of a board read from outside (a saved game): thirty pieces with ids
    /// 0..29 on their sides, each once in the stack of its own index, no point shared by both
    /// sides, the trays holding only their side. Empty when sound, else what is wrong.
    std::string integrityFault() const;
    void printTable() const;
    std::string tableToString() const;
    /// The stack at an index (-1..25); an empty one for any other index.
    const Stack& stackAt(int index) const;

    // ------------------------------------------------------------------ queries on the pieces
    std::vector<BackgammonPiecePtr> getSouthPieces() const;
    std::vector<BackgammonPiecePtr> getNorthPieces() const;
    std::vector<BackgammonPiecePtr> getPiecesWithPosition(const std::string& side) const;
    std::vector<BackgammonPiecePtr> getInitialPiecesWithPosition(const std::string& side) const;
    std::vector<BackgammonPiecePtr> getAllTablePiecesWithPosition(const std::string& side) const;
    std::vector<BackgammonPiecePtr> getTablePiecesToCheckWithPosition(const std::string& side) const;
    int getLastIndexColumnOfPieces(const std::string& side) const;
    std::array<int, 4> getNumPiecesByQuadrant(const std::string& side = NORTH) const;

    // ------------------------------------------------------------------ move rules
    BackgammonMovePtr getMoveDueToCurrNumPiecesOnTablePlace(const BackgammonPiecePtr& piece, int target,
                                                            int die) const;
    BackgammonMovePtr getMoveBasedOnIncrement(const BackgammonPiecePtr& piece, int increment) const;
    std::vector<BackgammonMovePtr> getPossibleMoves(const std::string& side, int die) const;
    BackgammonMovePtr playPiece(const std::string& side, int source, int target) const;
    bool isAllPiecesOnLastQuadrant(const std::string& side) const;
    bool isAllPiecesPassed() const;
    bool canSelectPiece(int index, const std::string& side) const;
    BackgammonPiecePtr getArrWithPosition(const std::string& side, const Stack& stack) const;
    bool southHasPossiblePlays() const;
    bool isGameEnded() const;
    int getPointsSouth() const;
    int getPointsNorth() const;
    std::optional<std::string> getWinnerPos() const;

    // ------------------------------------------------------------------ bots
    BackgammonMovePtr getRandomMove(const std::string& side, int die, double draw) const;
    BackgammonMovePtr getBestMoveBasedOnMove(const std::vector<int>& values) const;
    BackgammonMovePtr getBestMoveBasedOnTable(const std::vector<int>& values) const;
    int evaluateSingleMove(BackgammonMove& move) const;
    int evaluateTable() const;
    static std::vector<int> getDicesCopy(const std::vector<int>& values) { return values; }
    std::vector<int> getNorthKeys() const;

    // ------------------------------------------------------------------ state (the saved record)
    std::vector<BackgammonPiecePtr> pieces;
    std::map<int, Stack> table;
    bool hasGameBegun = false;
    std::optional<std::string> currentPosition;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    struct SearchEntry {
        BackgammonMovePtr first;
        int score = 0;
    };
    /// The first moves of a search: every legal move of the side to move for each value, in order.
    std::vector<BackgammonMovePtr> firstMoves(const std::vector<int>& values) const;
    /// The value a second move uses after a first move with `used`: the first value left.
    static std::optional<int> otherValue(const std::vector<int>& values, int used);
    static BackgammonMovePtr bestOf(const std::vector<SearchEntry>& entries);
    BackgammonPiecePtr pieceWithId(int id) const;
    Stack& stackRef(int index);
    static void removeFrom(Stack& stack, int id);
};

using BackgammonTablePtr = std::shared_ptr<BackgammonTable>;

}  // namespace zt
