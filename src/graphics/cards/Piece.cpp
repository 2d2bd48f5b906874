#include "graphics/cards/Piece.h"

namespace zt {

Piece::Piece() {
    stop();
}

}  // namespace zt
