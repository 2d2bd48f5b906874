/*
 * Checks a checker's index and side when it is made, and sorts the index into bar, table or tray.
 * The index stays open to change afterwards, so getPieceState checks the range again.
 */
#include "backgammon/system/BackgammonPiece.h"

#include "backgammon/system/BackgammonError.h"

namespace zt {

BackgammonPiece::BackgammonPiece(int posIdxP, std::string positionP, int idP)
    : posIdx(posIdxP), position(std::move(positionP)), id(idP) {
    if (posIdx < -1 || posIdx > 25) throw BackgammonError("Invalid posIdx: " + std::to_string(posIdx));
    if (position != "NORTH" && position != "SOUTH") throw BackgammonError("Invalid position: " + position);
}

std::string BackgammonPiece::getPieceState() const {
    // The side plays no part here: 0 and 25 both count as final. A default piece, still at -99,
    // falls through to the throw.
    if (posIdx == -1) return ON_INITIAL_POS;
    if (posIdx >= 1 && posIdx <= 24) return ON_TABLE;
    if (posIdx == 0 || posIdx == 25) return ON_FINAL_POS;
    throw BackgammonError("Invalid posIdx: " + std::to_string(posIdx));
}

BackgammonPiecePtr BackgammonPiece::getClone() const {
    // Starts from the default constructor, which checks nothing, so even a piece still at -99
    // without a side can be copied.
    auto copy = std::make_shared<BackgammonPiece>();
    copy->posIdx = posIdx;
    copy->position = position;
    copy->id = id;
    return copy;
}

std::string BackgammonPiece::toString() const {
    return "[posIdx: " + std::to_string(posIdx) + ", position: " + position + "]";
}

const pf::RecordType& BackgammonPiece::type() {
    static const pf::RecordType t = pf::RecordType::of<BackgammonPiece>(ALIAS)
                                        .field("posIdx", &BackgammonPiece::posIdx)
                                        .field("position", &BackgammonPiece::position)
                                        .field("id", &BackgammonPiece::id);
    return t;
}

}  // namespace zt
