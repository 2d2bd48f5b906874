#pragma once

#include "platform/display/Point.h"

namespace zt {

/// Where the Rouba-Monte table lays its table cards: one row while few lie there, then rows that
/// tighten and stack as the count grows. Counts in slots of the reference card "community_card". A full
/// table (14 cards and more upright, 35 and more lying) runs in rows of equal length, so that every card
/// stays on the screen.
class RoubamonteTableLayout {
  public:
    static constexpr double SPACING = 85;
    static constexpr double MARGIN = 5;
    /// The lying slot's width: the 17th card's row start (-7.08 slots against -1.6) takes back the
    /// sixteen spacings of 85 x 0.6 before it, so the second row starts under the first.
    static constexpr double LYING_SLOT_W = 16 * SPACING * 0.6 / (7.08 - 1.6);

    /// The reference slot: its place and size.
    struct Reference {
        double x = 0, y = 0, w = 0, h = 0;
    };

    /// The spacing factor for n cards.
    static double spacingFactor(int n, bool landscape);
    /// The row start of slot `index` among n cards, in slot widths.
    static double rowStart(int n, int index, bool landscape);
    /// The row offset of slot `index` among n cards, in slot heights.
    static double rowOffset(int n, int index, bool landscape);
    /// Where slot `index` of n cards lies; a capture flight lands a little below the row instead.
    static pf::Point slot(const Reference& ref, int n, int index, bool landscape, bool captureFlight = false);
    /// The cards a row holds once the table is full (0 while the rows above apply as they are).
    static int rowLength(int n, bool landscape);
    /// n cards are too many for the normal face: the compact face shows.
    static bool compact(int n, bool landscape) { return landscape ? n > 32 : n > 21; }
};

}  // namespace zt
