#include <gtest/gtest.h>

#include "backgammon/BackgammonBoardLayout.h"

namespace zt::test {

namespace {

using Layout = BackgammonBoardLayout;

// Round reference spots: the corners of the points at x 100 (point 1's side) to 600, the rows of
// points 1-12 from y 500 (first checker) to 420 (fifth), of 13-24 from 100 to 180.
std::array<Layout::Spot, 10> refs() {
    return {{{700, 80},    // 1: north tray, first slot
             {700, 220},   // 2: north tray, fifteenth slot
             {700, 300},   // 3: south tray, fifteenth slot
             {700, 580},   // 4: south tray, first slot
             {100, 100},   // 5: x of 12 and 13, y of the first checker of 13-24
             {350, 180},   // 6: x of 7 and 18, y of the fifth checker of 13-24
             {400, 420},   // 7: x of 6 and 19, y of the fifth checker of 1-12
             {650, 500},   // 8: x of 1 and 24, y of the first checker of 1-12
             {720, 600},   // 9: trays (portrait: the south tray and column 25)
             {720, 40}}};  // 10: portrait: the north tray and column 0
}

TEST(BackgammonBoardLayout, FifteenCheckersFoldOntoFiveHeights) {
    const double slots[] = {0, 1, 2, 3, 4, 0.5, 1.5, 2.5, 3.5, 1, 2, 3, 1.5, 2.5, 2};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Layout::slotOf(i), slots[i]) << i;
}

TEST(BackgammonBoardLayout, PointsBarsAndTraysInLandscape) {
    const Layout l(refs(), true);
    struct Case {
        int tile;
        int index;
        const char* side;
        bool bearOff;
        int x;
        int y;
    } cases[] = {
        {1, 0, "SOUTH", false, 650, 500},   {6, 0, "SOUTH", false, 400, 500},
        {6, 4, "SOUTH", false, 400, 420},   {12, 0, "SOUTH", false, 100, 500},
        {7, 5, "SOUTH", false, 350, 490},   {13, 0, "NORTH", false, 100, 100},
        {18, 4, "NORTH", false, 350, 180},  {19, 0, "NORTH", false, 400, 100},
        {24, 14, "NORTH", false, 650, 140}, {0, 0, "NORTH", false, 375, 510},
        {25, 1, "SOUTH", false, 375, 110},  {0, 0, "SOUTH", true, 720, 580},
        {0, 14, "SOUTH", true, 720, 300},   {25, 0, "NORTH", true, 720, 80},
        {25, 7, "NORTH", true, 720, 150},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(l.pieceX(c.tile, c.bearOff, c.index, c.side), c.x) << c.tile << "/" << c.index;
        EXPECT_EQ(l.pieceY(c.tile, c.index, c.side, c.bearOff), c.y) << c.tile << "/" << c.index;
    }
}

TEST(BackgammonBoardLayout, BarsAndTraysInPortrait) {
    const Layout l(refs(), false);
    EXPECT_EQ(l.pieceX(25, false, 2, "SOUTH"), (720 + 700) / 2 - 10);
    EXPECT_EQ(l.pieceX(0, false, 2, "NORTH"), (720 + 700) / 2 - 10);
    EXPECT_EQ(l.pieceY(25, 5, "SOUTH"), 600 - 3);  // slot 0.5: 6 × 0.5 cut to 3
    EXPECT_EQ(l.pieceY(0, 1, "NORTH"), 40 - 6);
    EXPECT_EQ(l.pieceX(0, true, 3, "SOUTH"), 765);  // 720 + 45.3
    EXPECT_EQ(l.pieceY(0, 3, "NORTH", true), 40);
    EXPECT_EQ(l.highlightX(25), 715);       // (720 + 700) / 2 + 5
    EXPECT_EQ(l.highlightX(0, true), 704);  // 720 - 15.1
}

TEST(BackgammonBoardLayout, CaptureMarkersStandThirtyPixelsTowardTheBoardsMiddle) {
    const Layout l(refs(), true);
    EXPECT_EQ(l.highlightY(5, 0, false, true), 470);
    EXPECT_EQ(l.highlightY(20, 0, false, true), 130);
    EXPECT_EQ(l.highlightY(20, 0), 100);
}

}  // namespace

}  // namespace zt::test
