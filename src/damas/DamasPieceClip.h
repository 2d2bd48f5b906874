#pragma once

#include <memory>
#include <string>

#include "graphics/util/SymbolClip.h"

namespace zt {

/// A checkers piece clip (`DamasPiece` or `DamasPieceNew`): frame 1 black, frame 2 white, with
/// the children `hitbox`, `piece` (the disc: frame 1 standard colours, 2 the brown set), `crown`
/// (a visible crown is a king; same frames) and `selected`.
class DamasPieceClip : public SymbolClip {
  public:
    explicit DamasPieceClip(std::string symbol) : SymbolClip(std::move(symbol)) {}
    /// The piece started in the bottom half: it is the user's.
    bool myPiece = false;
    /// Its square index at set-up.
    int slot = -1;
};

using DamasPiecePtr = std::shared_ptr<DamasPieceClip>;

}  // namespace zt
