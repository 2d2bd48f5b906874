/*
 * Supplies the layout tests with a table geometry, a line of all the tiles and a way to play it.
 * allTilesInALine walks through the numbers so that neighbouring tiles share one, and playLongLine
 * lays such a line from its middle outward, keeping the tiles alive in its result.
 */
#include "DominoLongLine.h"

#include <algorithm>

#include "domino/system/DominoUtils.h"
#include "graphics/cards/PieceDominoArt.h"

namespace zt::test {

DominoLineLayout::Geometry dominoTableGeometry(bool landscape) {
    DominoLineLayout::Geometry g;
    g.landscape = landscape;
    g.tablePieceScale = landscape ? 1.1 : 1;
    g.pieceHeight = PieceDominoArt::HEIGHT * g.tablePieceScale;
    g.pieceWidth = PieceDominoArt::WIDTH * g.tablePieceScale;
    if (landscape) {
        // y grows downward, so the bottom left corner has the larger y. The centre need not be the
        // exact middle of the area: here x is, (150 + 986) / 2 = 568, but y is 300 where the
        // middle would be 305.
        g.centerX = 568, g.centerY = 300;
        g.bottomLeftX = 150, g.bottomLeftY = 500;
        g.topRightX = 986, g.topRightY = 110;
    } else {
        g.centerX = 320, g.centerY = 540;
        g.bottomLeftX = 70, g.bottomLeftY = 880;
        g.topRightX = 570, g.topRightY = 200;
    }
    return g;
}

std::vector<std::string> allTilesInALine() {
    // A tile is an edge between two numbers, marked once under its smaller number first. Each
    // number meets the six others and its double, an even count of ends, so a closed walk over all
    // the tiles exists. It begins 6, 0, 0, 1, 1, 2, 0, 3, taking the lowest free number each time.
    std::vector<std::vector<bool>> used(7, std::vector<bool>(7, false));
    std::vector<int> stack{6}, path;
    while (!stack.empty()) {
        const int v = stack.back();
        int next = -1;
        for (int w = 0; w <= 6 && next < 0; ++w)
            if (!used[std::min(v, w)][std::max(v, w)]) next = w;
        if (next < 0) {
            // A number is written down only when no tile is left for it, which splices side loops
            // into the walk. The 28 tiles give 29 numbers, and each neighbouring pair becomes a
            // tile.
            path.push_back(v);
            stack.pop_back();
        } else {
            used[std::min(v, next)][std::max(v, next)] = true;
            stack.push_back(next);
        }
    }
    std::vector<std::string> line;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        line.push_back(DominoUtils::normalized(
            std::string{static_cast<char>('0' + path[i]), static_cast<char>('0' + path[i + 1])}));
    return line;
}

LongLinePlay playLongLine(DominoLineLayout& layout, const std::vector<std::string>& line,
                          const std::function<void(const std::vector<std::string>& played)>& afterEach) {
    LongLinePlay out;
    // The middle tile is read next, which an empty line does not have.
    if (line.empty()) return out;
    const auto view = [&out](const std::string& code) {
        auto p = std::make_shared<DominoPiece>();
        p->setID(code);
        out.views.push_back(p);
        return p;
    };
    size_t lo = line.size() / 2, hi = lo;
    auto first = view(line[lo]);
    layout.apply(*first, layout.getPiecePositionOnTable(first, DominoLineLayout::RIGHT_SIDE));
    out.played.push_back(line[lo]);
    while (lo > 0 || hi + 1 < line.size()) {
        // Each play changes lo + hi by one, so the sides alternate: from 14 and 14 the left plays
        // first, then the right. When one end is used up the other takes the rest.
        const bool left = lo > 0 && (hi + 1 >= line.size() || (lo + hi) % 2 == 0);
        const std::string code = left ? line[--lo] : line[++hi];
        auto t = view(code);
        layout.apply(*t, layout.getPiecePositionOnTable(
                             t, left ? DominoLineLayout::LEFT_SIDE : DominoLineLayout::RIGHT_SIDE));
        // played stays in table order, left to right, whatever the order of play.
        if (left)
            out.played.insert(out.played.begin(), code);
        else
            out.played.push_back(code);
        if (afterEach) afterEach(out.played);
        // The redraw comes before the next tile, which is then placed from the re-centred line.
        if (layout.needsReorganize()) {
            ++out.redraws;
            for (const auto& [v, place] : layout.redrawTable(layout.chain().getPiecesAsArray()))
                layout.apply(*v, place);
        }
    }
    return out;
}

}  // namespace zt::test
