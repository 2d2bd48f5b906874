/*
 * Checks the board arithmetic without opening a table: where tiles, stacked pieces and goals lie,
 * which tiles a move passes, and which way captures and goals point. Each test builds its own
 * geometry for Parchís or Ludo from the landscape layout. Exact positions are expected in terms of
 * that layout's lanes and goals, so they follow a change of its coordinates, while tile numbers
 * and directions are written out. Only the path test needs a tile map, whose contents decide the
 * barriers.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "parchis/ParchisBoardGeometry.h"
#include "parchis/ParchisLayout.h"

namespace zt::test {
namespace {

ParchisBoardGeometry geometryOf(bool parchis, bool landscape = true) {
    return ParchisBoardGeometry(parchis, ParchisLayout::of(parchis, landscape).refs());
}

TEST(ParchisBoardGeometryTest, TilesStandOnTheirArmsAndLanes) {
    const auto g = geometryOf(true);
    const auto refs = ParchisLayout::of(true, true).refs();
    // 17: the outer end of the east arm, its middle lane.
    EXPECT_EQ(g.calculateTileIdPieceX(17, 0), static_cast<int>(refs.lanes[7].x));
    // The height of tile 17 is halfway between two midpoints, that of lanes 1 and 7 and that of
    // lanes 0 and 6: midpoints at 100 and 140 give 120. The cast comes last, so rounding a
    // midpoint earlier could differ by one.
    EXPECT_EQ(g.calculateTileIdPieceY(17, 0),
              static_cast<int>((refs.lanes[1].y - refs.lanes[7].y) / 2 + refs.lanes[7].y +
                               ((refs.lanes[0].y - refs.lanes[6].y) / 2 + refs.lanes[6].y -
                                ((refs.lanes[1].y - refs.lanes[7].y) / 2 + refs.lanes[7].y)) /
                                   2));
    // 68 at the bottom of the south arm's middle lane, 93 one step inside it, 99 at its inner end.
    EXPECT_EQ(g.calculateTileIdPieceY(68, 0), static_cast<int>(refs.lanes[3].y));
    EXPECT_EQ(g.calculateTileIdPieceX(93, 0), g.calculateTileIdPieceX(68, 0));
    EXPECT_LT(g.calculateTileIdPieceY(93, 0), g.calculateTileIdPieceY(68, 0));
    EXPECT_EQ(g.calculateTileIdPieceY(99, 0), static_cast<int>(refs.lanes[2].y));
    // Slots 1 and 2 stand side by side across the lane, slot 0 between them.
    EXPECT_LT(g.calculateTileIdPieceX(3, 1), g.calculateTileIdPieceX(3, 0));
    EXPECT_GT(g.calculateTileIdPieceX(3, 2), g.calculateTileIdPieceX(3, 0));
    // On a side arm the lane runs along x, so slots 1 and 2 part along y and share their x; on
    // tile 3 they part along x.
    EXPECT_EQ(g.calculateTileIdPieceX(20, 1), g.calculateTileIdPieceX(20, 2));
    EXPECT_NE(g.calculateTileIdPieceY(20, 1), g.calculateTileIdPieceY(20, 2));
    // Tile 100 is a goal and has no lane position, so the answer is 0; its pieces are placed by
    // goalX and goalY.
    EXPECT_EQ(g.calculateTileIdPieceX(100, 0), 0);
    // Every tile of the ring one tile from the next, on both boards.
    for (bool parchis : {true, false}) {
        const auto b = geometryOf(parchis);
        const double tile = ParchisLayout::of(parchis, true).tile;
        for (int t = 1; t <= b.ringSize(); ++t) {
            // The remainder closes the ring: after 68 comes 68 % 68 + 1 = 1, so the step from the
            // last tile to the first is measured too.
            const int next = t % b.ringSize() + 1;
            const double d = std::hypot(b.calculateTileIdPieceX(t, 0) - b.calculateTileIdPieceX(next, 0),
                                        b.calculateTileIdPieceY(t, 0) - b.calculateTileIdPieceY(next, 0));
            // A diagonal step of one tile each way is about 1.41 tiles and still passes; the extra
            // 1 allows for coordinates cut to whole numbers.
            EXPECT_LE(d, tile * 1.5 + 1) << parchis << " " << t;
        }
    }
}

TEST(ParchisBoardGeometryTest, AFiveOnALudoTileIsADiesFive) {
    const auto g = geometryOf(false);
    // Tile 10 lies on the west arm: columns spread along y.
    const int cx = g.getPieceX(10, 1, 5), cy = g.getPieceY(10, 1, 5);
    std::vector<std::pair<int, int>> corners;
    // Slot 1 is the middle pip and is left out, so corners 0 and 1 are slots 0 and 2, and corners
    // 2 and 3 are slots 3 and 4.
    for (int s : {0, 2, 3, 4}) corners.emplace_back(g.getPieceX(10, s, 5), g.getPieceY(10, s, 5));
    for (const auto& [x, y] : corners) {
        EXPECT_NE(x, cx);
        EXPECT_NE(y, cy);
    }
    EXPECT_EQ(corners[0].first, corners[1].first);
    EXPECT_EQ(corners[2].first, corners[3].first);
    // Doubling cy is stricter than halving the sum: heights 10 and 13 would halve to 11 and pass,
    // but 22 is not 23.
    EXPECT_EQ(cy * 2, corners[0].second + corners[1].second);
}

TEST(ParchisBoardGeometryTest, PiecesGatherOnAGoal) {
    const auto g = geometryOf(true);
    const auto refs = ParchisLayout::of(true, true).refs();
    const auto& r = refs.goals[0];
    const auto mid = [](double a, double b) { return static_cast<int>((b - a) / 2 + a); };
    // Three pieces sit midway between goal corners 0 and 2, 2 and 3, then 3 and 1; with four,
    // pieces 0 and 3 take the x of corners 0 and 1 themselves.
    EXPECT_EQ(g.goalX(100, 0, 3), mid(r[0].x, r[2].x));
    EXPECT_EQ(g.goalX(100, 1, 3), mid(r[2].x, r[3].x));
    EXPECT_EQ(g.goalX(100, 2, 3), mid(r[3].x, r[1].x));
    EXPECT_EQ(g.goalX(100, 0, 4), static_cast<int>(r[0].x));
    EXPECT_EQ(g.goalX(100, 3, 4), static_cast<int>(r[1].x));
    EXPECT_EQ(g.goalY(100, 2, 4), static_cast<int>(r[0].y));
    EXPECT_EQ(g.goalX(50, 0, 1), 0);
}

TEST(ParchisBoardGeometryTest, PathsWalkTheRingIntoTheFinalRowAndFindBarriers) {
    const auto g = geometryOf(true);
    ParchisTileMap map;
    // The destination chooses the way: 95 is in the final row, so the path leaves the ring after
    // 68 and goes on at 93, while for 2, further down, it goes from 68 to 1.
    EXPECT_EQ(g.getPieceMovementPath(66, 95, map).tiles, (std::vector<int>{67, 68, 93, 94, 95}));
    EXPECT_EQ(g.getPieceMovementPath(97, 100, map).tiles, (std::vector<int>{98, 99, 100}));
    EXPECT_EQ(g.getPieceMovementPath(60, 96, map).tiles,
              (std::vector<int>{61, 62, 63, 64, 65, 66, 67, 68, 93, 94, 95, 96}));
    EXPECT_EQ(g.getPieceMovementPath(66, 2, map).tiles, (std::vector<int>{67, 68, 1, 2}));
    // A start of -1 is a piece at home: it walks no ring, and its path is the destination alone.
    const auto home = g.getPieceMovementPath(-1, 5, map);
    EXPECT_EQ(home.tiles, std::vector<int>{5});
    EXPECT_TRUE(home.showHighlight);
    // Two pieces of one player form a barrier, so the way from 27 to 32 is stopped at 30 and loses
    // its highlight.
    map.setContent(30, {"P11", "P12"});
    const auto blocked = g.getPieceMovementPath(27, 32, map);
    EXPECT_FALSE(blocked.showHighlight);
    EXPECT_EQ(blocked.barrierOnTile, 30);
    // Pieces of two players on 31 stop nobody, and the pair on 30 does not count for a move that
    // starts there.
    map.setContent(31, {"P11", "P21"});
    EXPECT_EQ(g.getPieceMovementPath(30, 32, map).barrierOnTile, -1);
    const auto ludo = geometryOf(false);
    EXPECT_EQ(ludo.getPieceMovementPath(50, 72, map).tiles, (std::vector<int>{51, 52, 71, 72}));
}

TEST(ParchisBoardGeometryTest, DirectionsOfGoalsAndCaptures) {
    const auto g = geometryOf(true);
    EXPECT_EQ(g.getFinalTileDirection(100), "up");
    EXPECT_EQ(g.getFinalTileDirection(92), "right");
    EXPECT_EQ(g.getFinalTileDirection(50), "");
    EXPECT_EQ(g.getCaptureDirection(9), "right");
    EXPECT_EQ(g.getCaptureDirection(60), "down");
    // Tile 1 follows 68, which lies to its left on the bottom row.
    EXPECT_EQ(g.getCaptureDirection(1), "left");
    const auto l = geometryOf(false);
    EXPECT_EQ(l.getCaptureDirection(7), "left");
    EXPECT_EQ(l.getFinalTileDirection(58), "right");
    // Tile 93 counts as horizontal although its row runs up the board.
    EXPECT_TRUE(g.isTileHorizontal(93));
    EXPECT_FALSE(g.isTileHorizontal(12));
    EXPECT_TRUE(l.isTileHorizontal(75));
    EXPECT_DOUBLE_EQ(l.getPieceScale(true), 0.8);
    EXPECT_DOUBLE_EQ(g.getPieceScale(true), 1);
}

}  // namespace
}  // namespace zt::test
