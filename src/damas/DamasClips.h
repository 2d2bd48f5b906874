#pragma once

#include "damas/DamasPieceClip.h"

namespace zt {

/// The checkers table's own clips, drawn in code; the table clip (`ChessScreen`) and the square
/// mark (`SelectSquare`) are the chess table's.
class DamasClips {
  public:
    static constexpr double PIECE_W = 46;
    static constexpr double PIECE_H = 52;
    static void registerAll();
    /// `DamasPieceNew` (the new art) or `DamasPiece`.
    static DamasPiecePtr piece(bool newArt);
};

}  // namespace zt
