/*
 * Copies a tile's present centre and rotation, while the scale comes from the caller.
 */
#include "domino/DominoPiecePositionData.h"

#include "domino/DominoPiece.h"

namespace zt {

DominoPiecePositionData::DominoPiecePositionData(const DominoPiece& piece, double s)
    : x(piece.x()), y(piece.y()), rotation(piece.rotation()), scale(s) {}

}  // namespace zt
