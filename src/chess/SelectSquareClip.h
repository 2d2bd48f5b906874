#pragma once

#include <memory>

#include "graphics/util/SymbolClip.h"

namespace zt {

/// The `SelectSquare` mark with the square it marks.
class SelectSquareClip : public SymbolClip {
  public:
    SelectSquareClip() : SymbolClip("SelectSquare") {}
    int boardPos = -1;
};

using SelectSquarePtr = std::shared_ptr<SelectSquareClip>;

}  // namespace zt
