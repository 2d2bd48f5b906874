#include "roubamonte/RoubamonteTableLayout.h"

namespace zt {

double RoubamonteTableLayout::spacingFactor(int n, bool landscape) {
    if (n == 5 || n == 10) return landscape ? 1 : 0.9;
    if (n == 11) return landscape ? 0.9 : 0.7;
    if (n == 12) return landscape ? 0.8 : 0.7;
    if (n == 13 || n == 14) return landscape ? 0.7 : 0.6;
    if (n >= 15) return 0.6;
    return 1;
}

double RoubamonteTableLayout::rowStart(int n, int index, bool landscape) {
    if (landscape) {
        if (n <= 5) return 0;
        if (n <= 7) return -0.7;
        if (n == 8) return -1.15;
        if (n == 9) return -1.3;
        if (n <= 16) return -1.6;
        return index < 16 ? -1.6 : -7.08;
    }
    const bool second = index >= (n + 1) / 2;
    if (n <= 4) return 0;
    if (n == 5) return -0.13;
    if (n == 6) return second ? -2.8 : 0.2;
    if (n <= 8) return second ? -4 : 0.02;
    if (n == 9) return second ? -5.3 : -0.27;
    if (n == 10) return second ? -4.6 : -0.11;
    if (n <= 13) return second ? -4.3 : -0.1;
    if (index < 14) return -0.1;
    if (index < 21) return -4.9;
    if (index < 28) return -7.29;
    return -9.69;
}

double RoubamonteTableLayout::rowOffset(int n, int index, bool landscape) {
    if (landscape) {
        if (n <= 16) return 0;
        return index < 16 ? -0.3 : 0.4;
    }
    if (n <= 5) return 0;
    if (n <= 13) return index >= (n + 1) / 2 ? 1 : 0;
    if (n <= 21) return index < 7 ? 0 : index < 14 ? 0.75 : 1.5;
    if (index < 7) return 0;
    if (index < 14) return 0.3;
    if (index < 21) return 0.6;
    if (index < 28) return 0.9;
    return 1.2;
}

int RoubamonteTableLayout::rowLength(int n, bool landscape) {
    if (landscape) return n > 34 ? 16 : 0;
    return n >= 14 ? 7 : 0;
}

pf::Point RoubamonteTableLayout::slot(const Reference& ref, int n, int index, bool landscape,
                                      bool captureFlight) {
    const double spacing = SPACING * spacingFactor(n, landscape);
    double x = ref.x + ref.w * rowStart(n, index, landscape) + index * spacing + MARGIN;
    double y = ref.y + ref.h * rowOffset(n, index, landscape);
    if (const int per = rowLength(n, landscape)) {
        // A full table runs in rows of equal length under each other, every row from the first one's start,
        // so that no card leaves the screen however many lie there: upright the rows above run past the
        // right edge from 14 cards (fourteen cards 51 apart span more than the screen's width), over the
        // east seat, and lying the second row, which goes on to the right, does from 35 cards on; a table
        // card the user cannot see cannot be matched (AFullTableRunsInRowsOfEqualLengthThatStayOnTheScreen
        // and UprightTheTableCardsStayInsideTheTableAreaAsItFills fail without these rows).
        const int row = index / per, column = index % per;
        x = ref.x + ref.w * rowStart(n, 0, landscape) + column * spacing + MARGIN;
        const double offset = landscape ? -0.3 + row * 0.7 : n <= 21 ? row * 0.75 : row * 0.3;
        y = ref.y + ref.h * offset;
    }
    if (captureFlight) y = ref.y + ref.y / (landscape ? 4 : 8);
    return {x, y};
}

}  // namespace zt
