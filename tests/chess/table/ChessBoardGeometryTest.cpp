// Where the chess table's squares are: the hit test in the board's units, the anchors of pieces and
// marks, the hint arrows' turns, the restore's square numbers and the captured rows' places.
#include <gtest/gtest.h>

#include "chess/ChessBoardGeometry.h"
#include "chess/ChessClock.h"
#include "chess/ChessGameScreen.h"
#include "support/ManualLoop.h"

namespace {

using Geo = zt::ChessBoardGeometry;

TEST(ChessBoardGeometry, TheHitTestReadsSquaresInTheBoardsUnits) {
    struct Case {
        double x, y;
        int square;
    };
    const Case cases[] = {{26, 26, 56},    {497.9, 497.9, 7}, {498, 300, -1}, {300, 498, -1},
                          {25.9, 300, -1}, {300, 25.9, -1},   {84.9, 26, 56}, {85, 26, 57},
                          {26, 84.9, 56},  {26, 85, 48},      {300, 300, 28}, {-5, -5, -1}};
    for (const Case& c : cases) EXPECT_EQ(Geo::squareAt(c.x, c.y), c.square) << c.x << ", " << c.y;
}

TEST(ChessBoardGeometry, PiecesAndMarksStandAtTheirSquaresAnchors) {
    EXPECT_DOUBLE_EQ(Geo::anchor(0).x, 39.2);
    EXPECT_DOUBLE_EQ(Geo::anchor(0).y, 521.2);
    EXPECT_DOUBLE_EQ(Geo::piecePoint(0).x, 41.2);
    EXPECT_DOUBLE_EQ(Geo::piecePoint(0).y, 526.2);
    EXPECT_NEAR(Geo::markPoint(0).x, 7.2, 1e-9);
    EXPECT_NEAR(Geo::markPoint(0).y, 470.5, 1e-9);
    EXPECT_NEAR(Geo::anchor(63).x, 505.4, 1e-9);
    EXPECT_DOUBLE_EQ(Geo::anchor(63).y, 55);
    // Slot k of the anchors is square 63 - k.
    for (int s = 0; s < 64; ++s) {
        EXPECT_DOUBLE_EQ(Geo::boardPos()[static_cast<size_t>(63 - s)].x, Geo::anchor(s).x);
        EXPECT_NEAR(Geo::anchor(s).x, 39.2 + (s % 8) * 66.6, 1e-9);
        EXPECT_NEAR(Geo::anchor(s).y, 55 + (7 - s / 8) * 66.6, 1e-9);
    }
}

TEST(ChessBoardGeometry, HintArrowsTurnTowardsTheirTarget) {
    struct Case {
        int from, to;
        double rotation, dx, dy;
    };
    const Case cases[] = {
        {12, 28, 0, 0, 0},         {12, 4, 180, 67.5, 67.5},
        {12, 14, 90, 67.5, 0},     {12, 9, 270, 0, 67.5},
        {12, 29, 45, 33.75, -12},  {12, 5, 135, 79.5, 33.75},
        {12, 3, 225, 33.75, 79.5}, {12, 27, 315, -15, 33.75},
        {12, 22, 45, 33.75, -12},  // a knight's move falls under its quadrant's diagonal
    };
    for (const Case& c : cases) {
        const Geo::Arrow a = Geo::arrow(c.from, c.to);
        EXPECT_DOUBLE_EQ(a.rotation, c.rotation) << c.from << " -> " << c.to;
        EXPECT_DOUBLE_EQ(a.shift.x, c.dx) << c.from << " -> " << c.to;
        EXPECT_DOUBLE_EQ(a.shift.y, c.dy) << c.from << " -> " << c.to;
    }
}

TEST(ChessBoardGeometry, TheRestoresTopDownSquaresFindTheirSlots) {
    // With white at the bottom a8 is top-down 0 and stands in slot 7 (screen square 56); h1 is 63.
    EXPECT_EQ(Geo::slotOfTopDown(0, true), 7);
    EXPECT_EQ(Geo::slotOfTopDown(63, true), 56);
    EXPECT_EQ(Geo::slotOfTopDown(60, true), 59);  // e1: screen square 4
    // With black at the bottom the top-down square is the screen square.
    EXPECT_EQ(Geo::slotOfTopDown(0, false), 63);
    EXPECT_EQ(Geo::slotOfTopDown(63, false), 0);
    EXPECT_EQ(Geo::slotOfTopDown(64, true), -1);
    EXPECT_EQ(Geo::slotOfTopDown(-1, false), -1);
}

TEST(ChessBoardGeometry, CapturedRowsHoldFiveAPiece) {
    const double live[] = {13, 40, 66, 93, 119}, rebuilt[] = {13, 39, 65, 91, 117}, rows[] = {27, 58, 89};
    for (unsigned c = 0; c < 5; ++c) {
        EXPECT_DOUBLE_EQ(Geo::capturedPlace(c, 0, false).x, live[c]);
        EXPECT_DOUBLE_EQ(Geo::capturedPlace(c, 0, true).x, rebuilt[c]);
    }
    for (unsigned r = 0; r < 3; ++r) EXPECT_DOUBLE_EQ(Geo::capturedPlace(0, r, false).y, rows[r]);
}

TEST(ChessClockFormat, SecondsAreShownAsMinutesAndSeconds) {
    const std::pair<double, const char*> cases[] = {{0, "00:00"},    {599, "09:59"},
                                                    {3599, "59:59"}, {3725, "01:02:05"},
                                                    {65.7, "01:05"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(zt::ChessGameScreen::convertToHHMMSS(seconds), text);
}

TEST(ChessClock, StoppingDropsThePartOfASecondRunAndStartingBeginsAFullOne) {
    zt::test::ManualLoop ml;
    pf::Owner owner;
    std::vector<int> ticks;
    zt::ChessClock clock(
        3, [&](int left) { ticks.push_back(left); }, owner);
    clock.start();
    ml.advance(1500);  // one tick, half of the next second run
    clock.stop();
    EXPECT_EQ(clock.ticks(), 1);
    ml.advance(10000);  // the other seat's turn costs this clock nothing
    clock.start();
    ml.advance(999);
    EXPECT_EQ(ticks, (std::vector<int>{2}));  // the half second is gone: a full second again
    ml.advance(1);
    EXPECT_EQ(ticks, (std::vector<int>{2, 1}));
    ml.advance(999);
    EXPECT_FALSE(clock.ended());
    ml.advance(1);  // the last of the three ticks
    EXPECT_EQ(ticks, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(clock.ended());
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.ticks(), 3);
    ml.advance(5000);
    EXPECT_EQ(ticks.size(), 3u);  // nothing after the end
}

}  // namespace
