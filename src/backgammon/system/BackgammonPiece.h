#pragma once

#include <memory>
#include <string>

#include "platform/value/Record.h"

namespace zt {

/// One checker of the offline backgammon board. Its index runs from -1 (the bar of both sides)
/// through the points 1 to 24 to the trays: 0 holds what "SOUTH" has borne off, 25 what "NORTH"
/// has. Ids 0 to 14 are "SOUTH"'s, 15 to 29 "NORTH"'s, and every copy of a board keeps them.
class BackgammonPiece : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.backgammon.system.BackgammonPiece";
    static constexpr const char* ON_INITIAL_POS = "ON_INITIAL_POS";
    static constexpr const char* ON_TABLE = "ON_TABLE";
    static constexpr const char* ON_FINAL_POS = "ON_MONTE";
    static constexpr int EMPTY = -99;

    /// The saved-game reader's piece: index and id at -99, no side.
    BackgammonPiece() = default;
    /// Throws BackgammonError for an index outside -1..25 or a side other than the two.
    BackgammonPiece(int posIdx, std::string position, int id);

    /// ON_INITIAL_POS, ON_TABLE or ON_FINAL_POS; throws for an index outside -1..25.
    std::string getPieceState() const;
    bool isOnInitialPos() const { return getPieceState() == ON_INITIAL_POS; }
    bool isOnTable() const { return getPieceState() == ON_TABLE; }
    bool isOnFinalPos() const { return getPieceState() == ON_FINAL_POS; }
    std::shared_ptr<BackgammonPiece> getClone() const;
    std::string toString() const;

    int posIdx = EMPTY;
    std::string position;
    int id = EMPTY;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
};

using BackgammonPiecePtr = std::shared_ptr<BackgammonPiece>;

}  // namespace zt
