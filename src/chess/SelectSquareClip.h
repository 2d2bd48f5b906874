#pragma once

#include <memory>

#include "graphics/util/SymbolClip.h"

namespace zt {

/// The `SelectSquare` mark with the square it marks: the chess table's square in `boardPos`, the
/// checkers table's square index in `index`.
class SelectSquareClip : public SymbolClip {
  public:
    SelectSquareClip() : SymbolClip("SelectSquare") {}
    int boardPos = -1;
    int index = -1;
};

using SelectSquarePtr = std::shared_ptr<SelectSquareClip>;

}  // namespace zt
