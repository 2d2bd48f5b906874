#include <gtest/gtest.h>

#include "domino/DominoHandLayout.h"
#include "graphics/cards/PieceDominoArt.h"

using namespace zt;

namespace {

DominoHandLayout handLayout(bool landscape) {
    DominoHandLayout layout;
    DominoHandLayout::Geometry g;
    g.landscape = landscape;
    g.tileWidth = 40;
    g.tileHeight = 80;
    g.tablePieceScale = landscape ? 1.1 : 1;
    g.scaleOnMyHand = landscape ? 1.5 : 1.2;
    g.northHandWidth = 400;
    g.sideHandWidth = 300;
    layout.setGeometry(g);
    return layout;
}

}  // namespace

TEST(DominoHandLayoutTest, TheUsersHandAsItGrows) {
    // Landscape, tiles 40 wide, 60 at the hand's scale of 1.5: free space per tile 600 / (n + d) - 60.
    struct Case {
        int n, i;
        double x, y, scale;
    };
    const Case cases[] = {
        {7, 0, 0, 0, 1.5},
        {7, 6, 420, 0, 1.5},  // 70 apart
        {5, 0, 70, 0, 1.5},
        {9, 0, -70, 0, 1.5},    // centred on seven slots
        {10, 1, -35, 0, 1.5},   // s = 600 / 8.5 - 60 = 10.6: still 70 apart
        {11, 0, -140, 0, 1.5},  // s = 600 / 9 - 60 = 6.7: 70 apart, centred on the slots
        // s = 600 / 9.5 - 60 = 3.2: one squeezed line, c = 600 / 9.5 - 5, gap -10, 80 to the right.
        {12, 0, -2.5 * (600 / 9.5 - 15) + 80, 0, 1.035},
        {12, 11, 8.5 * (600 / 9.5 - 15) + 80, 0, 1.035},
    };
    for (const auto& c : cases) {
        auto layout = handLayout(true);
        const auto s = layout.slot("SOUTH", c.i, c.n, 1.5);
        EXPECT_NEAR(s.x, c.x, 1e-9) << c.n << " " << c.i;
        EXPECT_DOUBLE_EQ(s.y, c.y) << c.n << " " << c.i;
        EXPECT_NEAR(s.scale, c.scale, 1e-9) << c.n << " " << c.i;
    }
    // Thirteen tiles take two lines, the second above the first, on the squeezed width kept.
    auto layout = handLayout(true);
    layout.slot("SOUTH", 0, 12, 1.5);  // the last one-line size: c = 600 / 9.5 - 5
    const double c = 600 / 9.5 - 5;
    EXPECT_NEAR(layout.squeezedWidth, c, 1e-9);
    const auto first = layout.slot("SOUTH", 0, 13, 1.5);
    const auto second = layout.slot("SOUTH", 7, 13, 1.5);
    EXPECT_NEAR(first.x, 80, 1e-9);  // m = 7, e = 0
    EXPECT_NEAR(second.x, (c - 10) / 2 + 80, 1e-9);
    EXPECT_DOUBLE_EQ(first.y, 25);
    EXPECT_DOUBLE_EQ(second.y, std::trunc(-(80 * 1.035 + 5) + 25));
    // A rebuilt hand of that size, with no squeezed line behind it, still spreads its tiles.
    auto rebuilt = handLayout(true);
    EXPECT_LT(rebuilt.slot("SOUTH", 0, 14, 1.5).x, rebuilt.slot("SOUTH", 1, 14, 1.5).x);
}

TEST(DominoHandLayoutTest, TheOtherHands) {
    auto layout = handLayout(true);
    const double h = 0.8 * 40 * 1.1;
    struct Case {
        std::string seat;
        int n, i;
        double x, y;
    };
    const Case cases[] = {
        {"NORTH", 7, 0, 0, 0},
        {"NORTH", 7, 3, 3 * h, 0},
        {"NORTH", 5, 0, h, 0},
        {"NORTH", 10, 2, 2 * (400 - h) / 10, 0},
        {"EAST", 7, 2, 90, std::trunc(2 * h)},
        {"WEST", 3, 0, -90, std::trunc(2 * h)},
        {"WEST", 9, 4, -90, std::trunc(4 * (300 - h) / 9)},
        {"TRASH", 8, 5, 0, 0},
    };
    for (const auto& c : cases) {
        const auto s = layout.slot(c.seat, c.i, c.n);
        EXPECT_NEAR(s.x, c.x, 1e-9) << c.seat << " " << c.n << " " << c.i;
        EXPECT_DOUBLE_EQ(s.y, c.y) << c.seat << " " << c.n << " " << c.i;
        EXPECT_DOUBLE_EQ(s.scale, DominoHandLayout::OTHER_HANDS_SCALE);
    }
}
