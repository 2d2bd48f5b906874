#pragma once

#include "damas/DamasPieceClip.h"
#include "platform/display/MovieClip.h"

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
    /// The table clip's `board` and `boardBig` in the Italian pattern (the playing squares one column
    /// over), each where the standard one stood.
    static void useItalianBoards(pf::MovieClip& tableClip);
};

}  // namespace zt
