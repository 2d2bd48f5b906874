#pragma once

#include <memory>

#include "graphics/util/SymbolClip.h"

namespace zt {

/// The `ChessPiece` clip with the two flags the table keeps on each piece.
class ChessPieceClip : public SymbolClip {
  public:
    ChessPieceClip() : SymbolClip("ChessPiece") {}
    /// The piece belongs to the user.
    bool myPiece = false;
    /// It is moving or captured and cannot be picked up.
    bool locked = false;
};

using ChessPiecePtr = std::shared_ptr<ChessPieceClip>;

}  // namespace zt
