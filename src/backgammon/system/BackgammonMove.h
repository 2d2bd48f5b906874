#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backgammon/system/BackgammonPiece.h"
#include "platform/value/Record.h"

namespace zt {

/// One single-die checker move: the piece, where it goes, the lone opposing piece it takes, and
/// for a bear-off the index its die reaches (beyond the board for a higher die).
class BackgammonMove : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.backgammon.system.BackgammonMove";
    static constexpr int EMPTY = -99;

    BackgammonMove() = default;
    BackgammonMove(BackgammonPiecePtr piece, int from, int to, BackgammonPiecePtr taken = nullptr,
                   std::optional<int> bearOffTo = std::nullopt);

    bool isCapture() const { return opponentTakenPiece != nullptr; }
    bool isRescue() const { return from == -1; }
    bool isBearOff() const { return bearOffTo.has_value(); }
    int getIncrement() const { return to - from; }
    /// How many quarters of the board the moved piece's index lies from its side's home (0 home,
    /// 3 farthest; a "NORTH" piece on the bar counts 3); -1 for anything else.
    int getQuadrant() const;
    std::shared_ptr<BackgammonMove> getClone() const;
    std::string toString() const;

    BackgammonPiecePtr pieceMoved;
    BackgammonPiecePtr opponentTakenPiece;
    int from = EMPTY;
    int to = EMPTY;
    std::optional<int> bearOffTo;
    int numMyPieces = 0;
    int score = 0;
    int numDice = 0;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
};

using BackgammonMovePtr = std::shared_ptr<BackgammonMove>;

}  // namespace zt
