#pragma once

#include <functional>
#include <string>
#include <vector>

#include "domino/DominoLineLayout.h"

namespace zt::test {

/// The line's area on a table of the design size (1137 × 640, or 640 × 1137 in portrait).
DominoLineLayout::Geometry dominoTableGeometry(bool landscape);

/// A line of all 28 tiles (an Euler circuit of the double-six set), left to right.
std::vector<std::string> allTilesInALine();

/// Lays the line out as a hand may play it: from its middle tile outward, one tile to each
/// side in turn, re-centring when the layout asks. `afterEach` sees the tiles played so far.
struct LongLinePlay {
    std::vector<std::string> played;
    /// The tile views (the chain links them but does not own them).
    std::vector<DominoPiecePtr> views;
    int redraws = 0;
};
LongLinePlay playLongLine(DominoLineLayout& layout, const std::vector<std::string>& line,
                          const std::function<void(const std::vector<std::string>& played)>& afterEach = {});

}  // namespace zt::test
