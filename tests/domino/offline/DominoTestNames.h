#pragma once

#include <string>
#include <vector>

#include "domino/system/DominoUtils.h"

namespace zt::test {

/// The short names the domino tests write their tables of cases in.
using Tiles = std::vector<std::string>;
inline constexpr int L = DominoUtils::LEFT_SIDE;
inline constexpr int R = DominoUtils::RIGHT_SIDE;

}  // namespace zt::test
