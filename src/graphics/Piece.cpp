#include "graphics/Piece.h"

namespace zt {

Piece::Piece() {
    stop();
}

}  // namespace zt
