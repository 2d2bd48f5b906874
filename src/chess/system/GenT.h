#pragma once

#include "chess/system/Move.h"

namespace zt {

/// A generated move with its ordering score.
struct GenT {
    Move m;
    int score = 0;
};

}  // namespace zt
