#pragma once

#include <memory>

namespace zt {

class DominoPiece;

/// One placement of a tile on the line of play: the centre in table
/// coordinates, the rotation in degrees and the scale. Made from a tile, it
/// copies the tile's present place, so a layout rule that sets nothing keeps it.
struct DominoPiecePositionData {
    DominoPiecePositionData() = default;
    DominoPiecePositionData(const DominoPiece& piece, double scale);

    double x = 0;
    double y = 0;
    double rotation = 0;
    double scale = 1;
};

using DominoPiecePositionDataPtr = std::shared_ptr<DominoPiecePositionData>;

}  // namespace zt
