#pragma once

#include <limits>

namespace zt {

class BuracoNode;

/// The best node of a search with its score.
struct EvalResult {
    double eval = 0;
    const BuracoNode* node = nullptr;
};

/// The running best of one scoring walk.
struct EvalMap {
    double eval = -std::numeric_limits<double>::infinity();
    bool oneStateCheck = false;
    EvalResult evalResult;
};

}  // namespace zt
