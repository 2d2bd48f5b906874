// Where the Rouba-Monte table lays its table cards as their count grows, as tables of worked cases,
// and who the win sound is for.
#include <gtest/gtest.h>

#include "platform/value/Map.h"
#include "roubamonte/RoubamonteGameScreen.h"
#include "roubamonte/RoubamonteTableLayout.h"

using zt::RoubamonteTableLayout;

namespace {

// One slot of a table with n cards; index counts from 0. The three numbers are factors, not
// pixels: spacing scales the step between slots, rowStart the slot width and rowOffset the slot
// height.
struct LayoutCase {
    int n, index;
    bool landscape;
    double spacing, rowStart, rowOffset;
};

// The index keeps counting across rows, so a later row needs a start further left. In portrait
// with six cards, slot 3 starts at -2.8 instead of 0.2, which takes back the three steps before
// it.
TEST(RoubamonteTableLayout, TheRowsTightenAndStackAsTheTableFills) {
    // Fuller portrait tables use rows of seven. Slot 14 of 16 is in the third row, two steps of
    // 0.75 down, 1.5; slot 21 of 22 is in the fourth, where the step has shrunk to 0.3, giving
    // 0.9.
    const LayoutCase cases[] = {
        {4, 3, true, 1, 0, 0},
        {4, 3, false, 1, 0, 0},
        {5, 0, false, 0.9, -0.13, 0},
        {6, 2, false, 1, 0.2, 0},
        {6, 3, false, 1, -2.8, 1},
        {6, 3, true, 1, -0.7, 0},
        {8, 0, true, 1, -1.15, 0},
        {8, 4, false, 1, -4, 1},
        {9, 5, false, 1, -5.3, 1},
        {10, 4, false, 0.9, -0.11, 0},
        {10, 5, false, 0.9, -4.6, 1},
        {11, 1, true, 0.9, -1.6, 0},
        {12, 6, false, 0.7, -4.3, 1},
        {13, 0, true, 0.7, -1.6, 0},
        {15, 7, false, 0.6, -0.1, 0.75},
        {16, 14, false, 0.6, -4.9, 1.5},
        {17, 15, true, 0.6, -1.6, -0.3},
        {17, 16, true, 0.6, -7.08, 0.4},
        {22, 21, false, 0.6, -7.29, 0.9},
        {30, 29, false, 0.6, -9.69, 1.2},
        {40, 39, true, 0.6, -7.08, 0.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " cards, slot " + std::to_string(c.index) +
                     (c.landscape ? " landscape" : " portrait"));
        EXPECT_DOUBLE_EQ(RoubamonteTableLayout::spacingFactor(c.n, c.landscape), c.spacing);
        EXPECT_DOUBLE_EQ(RoubamonteTableLayout::rowStart(c.n, c.index, c.landscape), c.rowStart);
        EXPECT_DOUBLE_EQ(RoubamonteTableLayout::rowOffset(c.n, c.index, c.landscape), c.rowOffset);
    }
}

TEST(RoubamonteTableLayout, ASlotIsTheReferencePlusItsRowStartSpacingAndMargin) {
    const RoubamonteTableLayout::Reference ref{400, 300, 80, 114};
    // Portrait, six cards: slots 0 to 2 the first row, 3 to 5 the second one slot height lower.
    const auto first = RoubamonteTableLayout::slot(ref, 6, 0, false);
    const auto fourth = RoubamonteTableLayout::slot(ref, 6, 3, false);
    // Worked out, the first slot is at 400 + 16 + 5 = 421 and the fourth at 400 - 224 + 255 + 5 =
    // 436, so the second row begins 15 further right than the first.
    EXPECT_DOUBLE_EQ(first.x, 400 + 80 * 0.2 + 5);
    EXPECT_DOUBLE_EQ(first.y, 300);
    EXPECT_DOUBLE_EQ(fourth.x, 400 - 80 * 2.8 + 3 * 85 + 5);
    EXPECT_DOUBLE_EQ(fourth.y, 300 + 114);
    // A capture flight lands below the row: a quarter of the reference's y in landscape, an eighth in
    // portrait.
    EXPECT_DOUBLE_EQ(RoubamonteTableLayout::slot(ref, 3, 1, true, true).y, 375);
    EXPECT_DOUBLE_EQ(RoubamonteTableLayout::slot(ref, 3, 1, false, true).y, 337.5);
    // The pairs pin both limits from each side: compact rows begin at 22 cards in portrait and at
    // 33 in landscape.
    EXPECT_FALSE(RoubamonteTableLayout::compact(21, false));
    EXPECT_TRUE(RoubamonteTableLayout::compact(22, false));
    EXPECT_FALSE(RoubamonteTableLayout::compact(32, true));
    EXPECT_TRUE(RoubamonteTableLayout::compact(33, true));
}

// Checks properties over whole tables instead of single numbers: cards stay within the screen's
// width, rows begin at the same x, and each card lies lower than the one above it.
TEST(RoubamonteTableLayout, AFullTableRunsInRowsOfEqualLengthThatStayOnTheScreen) {
    const RoubamonteTableLayout::Reference upright{170, 470, 85, 121},
        lying{432, 300, RoubamonteTableLayout::LYING_SLOT_W, 228};
    struct Case {
        int n;
        bool landscape;
        int perRow;
        double screenWidth;
    } cases[] = {{14, false, 7, 640},  {21, false, 7, 640},  {30, false, 7, 640}, {40, false, 7, 640},
                 {17, true, 16, 1137}, {32, true, 16, 1137}, {35, true, 16, 1137}, {44, true, 16, 1137}};
    for (const auto& c : cases) {
        const auto& ref = c.landscape ? lying : upright;
        for (int i = 0; i < c.n; ++i) {
            SCOPED_TRACE(std::to_string(c.n) + " cards, slot " + std::to_string(i));
            const auto p = RoubamonteTableLayout::slot(ref, c.n, i, c.landscape);
            // A slot's x is the middle of its card, so half a width is allowed for on either side.
            EXPECT_GE(p.x - ref.w / 2, 0);
            EXPECT_LE(p.x + ref.w / 2, c.screenWidth);
            // Each row starts under the first one, a little lower.
            if (i % c.perRow == 0) {
                // With 17 cards lying, the row start falls from -1.6 at slot 15 to -7.08 at slot
                // 16, 5.48 widths, and this must cancel 16 steps of 51, 816 in all. The sums round
                // differently, hence the small tolerance.
                EXPECT_NEAR(p.x, RoubamonteTableLayout::slot(ref, c.n, 0, c.landscape).x, 1e-9);
            }
            if (i >= c.perRow) {
                // Slot i - perRow is the card straight above in the previous row.
                EXPECT_GT(p.y, RoubamonteTableLayout::slot(ref, c.n, i - c.perRow, c.landscape).y);
            }
        }
    }
    // Lying, up to 34 cards the rows are the stated row starts and offsets themselves, slot by slot: the
    // second row goes on to the right while it stays on the screen.
    for (int n : {17, 20, 32, 33, 34})
        for (int i = 0; i < n; ++i) {
            // Here i is the index in the whole table, not in the row, so each card adds 85 * 0.6 =
            // 51 and the row start alone brings the second row back.
            const auto p = RoubamonteTableLayout::slot(lying, n, i, true);
            EXPECT_DOUBLE_EQ(p.x, lying.x + lying.w * RoubamonteTableLayout::rowStart(n, i, true) + i * 85 * 0.6 + 5);
            EXPECT_DOUBLE_EQ(p.y, lying.y + lying.h * RoubamonteTableLayout::rowOffset(n, i, true));
        }
    // A row length of 0 means that the stated row starts are used as they are; rows of equal
    // length begin at 14 cards in portrait and at 35 in landscape.
    EXPECT_EQ(RoubamonteTableLayout::rowLength(13, false), 0);
    EXPECT_EQ(RoubamonteTableLayout::rowLength(14, false), 7);
    EXPECT_EQ(RoubamonteTableLayout::rowLength(34, true), 0);
    EXPECT_EQ(RoubamonteTableLayout::rowLength(35, true), 16);
}

// SOUTH must have strictly more than each other seat: 20 against NORTH's 20 is no win here,
// although the engine's own outcome gives such a tie to SOUTH. With no cards at all there is no
// win either.
TEST(RoubamonteWinner, OnlyTheMostCardsAloneIsTheUsersWin) {
    struct Case {
        int south, west, north, east;
        bool won;
    } cases[] = {{21, 20, 5, 6, true},
                 {20, 7, 20, 5, false},
                 {0, 0, 0, 0, false},
                 {10, 11, 0, 0, false},
                 {1, 0, 0, 0, true}};
    for (const auto& c : cases) {
        auto points = pf::Map::make({{"SOUTH", pf::Value(c.south)},
                                     {"WEST", pf::Value(c.west)},
                                     {"NORTH", pf::Value(c.north)},
                                     {"EAST", pf::Value(c.east)}});
        EXPECT_EQ(zt::RoubamonteGameScreen::isMyPlayerTheWinner(points), c.won)
            << c.south << " " << c.west << " " << c.north << " " << c.east;
    }
}

}  // namespace
