/*
 * Builds the standard table as a temporary clip, gives the game's clip the same three frame
 * labels, and then hands the parts over, so the temporary clip ends up empty.
 */
#include "graphics/table/TableClipAssembly.h"

namespace zt {

void TableClipAssembly::fill(pf::MovieClip& table, const std::vector<std::string>& seats, bool landscape,
                             const TableClips::SeatPoints& points) {
    auto standard = points ? TableClips::standardTable(seats, landscape, points)
                           : TableClips::standardTable(seats, landscape);
    table.setTotalFrames(FRAMES);
    table.addLabel("landscape", 1);
    table.addLabel("portrait", 2);
    table.addLabel("portrait_ads", 3);
    table.gotoAndStop(landscape ? 1 : 2);
    moveChildren(*standard, table);
}

void TableClipAssembly::moveChildren(pf::MovieClip& from, pf::MovieClip& to) {
    // Each child leaves its old parent before it is added to the new one, so index 0 is always the
    // lowest one left.
    while (from.numChildren() > 0) {
        auto child = from.getChildAt(0);
        from.removeChildAt(0);
        to.addChild(child);
    }
}

}  // namespace zt
