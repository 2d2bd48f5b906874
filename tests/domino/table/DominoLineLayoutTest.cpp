/*
 * Lays tiles through DominoLineLayout and checks where they land, how they are turned and which
 * numbers stay open. A real play takes two calls: getPiecePositionOnTable links the tile into the
 * chain and returns its place, then apply puts the tile there. With the preview flag set the first
 * call links nothing. A new tile is placed from its neighbour, so the neighbour has to be applied
 * before the next position is asked for. The helpers rebuild points, boxes and facing numbers from
 * the placed tiles, so the long-line tests judge the finished table and not the layout's own
 * figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "DominoLongLine.h"

#include "domino/DominoLineLayout.h"
#include "domino/system/DominoUtils.h"
#include "graphics/cards/PieceDominoArt.h"

using namespace zt;
using namespace zt::test;

namespace {

constexpr int LEFT = DominoLineLayout::LEFT_SIDE;
constexpr int RIGHT = DominoLineLayout::RIGHT_SIDE;

// The chain links tiles without owning them, so a test has to hold the returned pointer in a local
// or a vector for as long as the layout works with the tile.
DominoPiecePtr tile(const std::string& code) {
    auto p = std::make_shared<DominoPiece>();
    p->setID(code);
    return p;
}

/// The screen point of a tile's half: its first number's (top at rotation 0) or its second's.
std::pair<double, double> halfAt(const DominoPiece& t, bool first) {
    // A half's centre lies a quarter of the tile's height from the tile's centre, and the first
    // half takes the negative sign because y grows downward. At rotation 0 the first half is at y
    // - HEIGHT / 4 times the scale; at 90 the sine is 1 and it lies the same distance to the right
    // of the centre.
    const double h = (first ? -1 : 1) * PieceDominoArt::HEIGHT / 4 * t.scaleY();
    const double a = t.rotation() * M_PI / 180;
    return {t.x() - h * std::sin(a), t.y() + h * std::cos(a)};
}

double distance(std::pair<double, double> a, const DominoPiece& b) {
    return std::hypot(a.first - b.x(), a.second - b.y());
}

/// The number a tile shows on its half nearer to another tile.
int facingNumber(const DominoPiece& t, const DominoPiece& other) {
    // A tie goes to the second number. A double standing across the line gives such a tie, and
    // there both halves carry the same number.
    return distance(halfAt(t, true), other) < distance(halfAt(t, false), other) ? t.getFirstNumber()
                                                                                : t.getSecondNumber();
}

// x0 and y0 are the smaller edges; the overlap check relies on that order.
struct Box {
    double x0, y0, x1, y1;
};

Box boxOf(const DominoPiece& t, const DominoLineLayout::Geometry& g) {
    // Turning a tile by a half turn leaves its box the same, so 180 counts as 0 and -90 as 90. The
    // margin of one degree on both sides keeps a rotation of 179.9999 upright. Any other angle is
    // boxed as if the tile lay flat, so the result holds for quarter turns only.
    const double r = std::fmod(std::fabs(t.rotation()), 180.0);
    const bool upright = r < 1 || r > 179;
    const double w = (upright ? PieceDominoArt::WIDTH : PieceDominoArt::HEIGHT) * g.tablePieceScale / 2;
    const double h = (upright ? PieceDominoArt::HEIGHT : PieceDominoArt::WIDTH) * g.tablePieceScale / 2;
    return {t.x() - w, t.y() - h, t.x() + w, t.y() + h};
}

}  // namespace

TEST(DominoLineLayoutTest, TheFirstTileAndItsPreviews) {
    for (bool landscape : {true, false}) {
        DominoLineLayout layout;
        layout.setGeometry(dominoTableGeometry(landscape));
        const auto r = layout.rotations();
        auto first = tile("35");
        auto place = layout.getPiecePositionOnTable(first, RIGHT);
        // The previews below are measured from this tile, so it has to stand in its place first.
        layout.apply(*first, place);
        EXPECT_EQ(place.x, layout.geometry().centerX);
        EXPECT_EQ(place.rotation, r.regular);
        // The previews run toward -along on the left and +along on the right.
        auto next = tile("56");
        const auto left = layout.getPiecePositionOnTable(next, LEFT, true);
        const auto right = layout.getPiecePositionOnTable(next, RIGHT, true);
        const double l = landscape ? left.x : left.y, rr = landscape ? right.x : right.y;
        const double c = landscape ? place.x : place.y;
        EXPECT_LT(l, c);
        EXPECT_GT(rr, c);
        // Two previews have been asked for by now, and the chain still holds the first tile alone.
        EXPECT_EQ(layout.chain().getLength(), 1);
        // A real neighbour makes the first tile store its number on that side.
        layout.apply(*next, layout.getPiecePositionOnTable(next, RIGHT));
        // 3-5 and 5-6 meet at 5: the first tile keeps the 5 for this side and the new end leaves
        // its 6 open.
        EXPECT_EQ(first->freeNumber, 5);
        EXPECT_EQ(next->freeNumber, 6);
        // A double first tile stands across with its own number.
        DominoLineLayout doubles;
        // The first layout already has a chain, and only a tile laid on an empty chain is a first
        // tile, so the double gets a layout of its own.
        doubles.setGeometry(dominoTableGeometry(landscape));
        auto d = tile("44");
        const auto across = doubles.getPiecePositionOnTable(d, LEFT);
        EXPECT_EQ(across.rotation, r.across);
        // The double is not applied here: its number has to be stored by the time the position is
        // returned.
        EXPECT_EQ(d->freeNumber, 4);
    }
}

// A double stands across the line one and a half tile widths from its neighbours' centres, whatever the
// tile's length.
TEST(DominoLineLayoutTest, ADoubleStandsOneAndAHalfWidthsFromItsNeighbours) {
    for (bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        auto g = dominoTableGeometry(landscape);
        // 30 by 70 is chosen because the length is not twice the width. Half a length plus half a
        // width would give 35 + 15 = 50, while one and a half widths give 45; with a length of 60
        // both would be 45 and the test could not tell them apart.
        g.pieceWidth = 30;
        g.pieceHeight = 70;
        DominoLineLayout layout;
        layout.setGeometry(g);
        const auto along = [&](const DominoPiecePositionData& p) { return landscape ? p.x : p.y; };
        auto first = tile("35");
        const auto a = layout.getPiecePositionOnTable(first, RIGHT);
        layout.apply(*first, a);
        auto six = tile("55");
        const auto b = layout.getPiecePositionOnTable(six, RIGHT);
        layout.apply(*six, b);
        // These spacing fields are set again when a position is asked for, and a preview gives
        // them other values, so they are read after a real placement to the right.
        const double S = layout.pieceSpace, C = DominoLineLayout::PIXEL_CORRECTION_OFFSET;
        // The 3D offset counts along the line only in portrait. In landscape the expected step is
        // 45 + S + C.
        const double D = landscape ? 0 : layout.piece3DOffset;
        EXPECT_DOUBLE_EQ(along(b) - along(a), 1.5 * 30 + S + D + C);
        auto next = tile("56");
        const auto c = layout.getPiecePositionOnTable(next, RIGHT);
        // The step away from the double equals the step onto it, so the rule holds on both sides
        // of the tile that stands across.
        EXPECT_DOUBLE_EQ(along(c) - along(b), 1.5 * 30 + S + D + C);
    }
}

TEST(DominoLineLayoutTest, ColumnsAndDirections) {
    // d is the sign of the step along the line: 1 toward larger coordinates, -1 toward smaller
    // ones, 0 for none.
    struct Case {
        int column, side, d;
    };
    // The two sides mirror each other. The right side runs forward in column 0, back in 1 and 2,
    // and forward again in 3 and 4; the left side has the opposite sign in 0, -1, -2, -3 and -4.
    // Column 5 or -5 gives 0.
    for (const Case& c : {Case{0, LEFT, -1}, Case{0, RIGHT, 1}, Case{1, RIGHT, -1}, Case{3, RIGHT, 1},
                          Case{2, RIGHT, -1}, Case{4, RIGHT, 1}, Case{-1, LEFT, 1}, Case{-3, LEFT, -1},
                          Case{-2, LEFT, 1}, Case{-4, LEFT, -1}, Case{5, RIGHT, 0}, Case{-5, LEFT, 0}})
        EXPECT_EQ(DominoLineLayout::defineDirection(c.column, c.side), c.d) << c.column;
    // One tile serves all three calls on purpose: rotation 0 has moved the volume's y by 5, so the
    // last check shows that a refused angle such as 45 also puts y back to its default.
    DominoPiece t;
    t.setID("12");
    EXPECT_TRUE(DominoLineLayout::handlePiece3D(t, 90, 5));
    EXPECT_DOUBLE_EQ(t.part("pedra_volume")->x(), PieceDominoArt::DEFAULT_VOLUME_X + 5);
    EXPECT_TRUE(DominoLineLayout::handlePiece3D(t, 0, 5));
    EXPECT_DOUBLE_EQ(t.part("pedra_volume")->y(), PieceDominoArt::DEFAULT_VOLUME_Y + 5);
    EXPECT_FALSE(DominoLineLayout::handlePiece3D(t, 45, 5));
    EXPECT_DOUBLE_EQ(t.part("pedra_volume")->y(), PieceDominoArt::DEFAULT_VOLUME_Y);
}

TEST(DominoLineLayoutTest, AllTwentyEightTilesStayOnTheTableAndApart) {
    const auto line = allTilesInALine();
    // The checks below speak of a full set, so a line of another length ends the test here.
    ASSERT_EQ(line.size(), 28u);
    int redraws = 0;
    for (bool landscape : {true, false}) {
        const auto g = dominoTableGeometry(landscape);
        const double width = landscape ? 1137 : 640, height = landscape ? 640 : 1137;
        DominoLineLayout layout;
        layout.setGeometry(g);
        // The result has to stay in scope while the chain is read, because its views own the
        // tiles. The callback runs after each tile but the first, before any redraw, so the open
        // numbers are compared while the line is still growing.
        const auto play = playLongLine(layout, line, [&](const std::vector<std::string>& played) {
            // The open numbers are the rules' open numbers.
            for (int side : {LEFT, RIGHT})
                EXPECT_EQ(std::to_string(layout.chain().getFreeNumberOfSide(side)),
                          DominoUtils::getFreeNumberOfSide(side, played))
                    << landscape << " side " << side << " with " << played.size() << " tiles";
        });
        redraws += play.redraws;
        EXPECT_EQ(layout.chain().getLength(), 28);
        const auto tiles = layout.chain().getPiecesAsArray();
        // Neighbours face each other with the number they share (a double shows it either way).
        for (size_t i = 0; i + 1 < tiles.size(); ++i) {
            const auto& a = *tiles[i];
            const auto& b = *tiles[i + 1];
            // Both tiles are asked for the number on the half nearer the other. 3-5 beside 5-6
            // gives 5 from each; a tile turned the wrong way would answer 3 or 6.
            EXPECT_EQ(facingNumber(a, b), facingNumber(b, a))
                << (landscape ? "landscape " : "portrait ") << a.getID() << " against " << b.getID();
        }
        for (size_t i = 0; i < tiles.size(); ++i) {
            const Box a = boxOf(*tiles[i], g);
            EXPECT_TRUE(a.x0 >= 0 && a.y0 >= 0 && a.x1 <= width && a.y1 <= height)
                << (landscape ? "landscape " : "portrait ") << tiles[i]->getID() << " at " << tiles[i]->x()
                << "," << tiles[i]->y();
            // Starting at i + 1 looks at each pair once and never compares a tile with itself.
            for (size_t j = i + 1; j < tiles.size(); ++j) {
                const Box b = boxOf(*tiles[j], g);
                // Boxes are apart when a gap exists on one axis, whatever the other axis does. One
                // unit of overlap is allowed: a box ending at 100 is apart from one starting at
                // 99, but not from one starting at 98.5 unless they part on the other axis.
                const bool apart =
                    a.x1 <= b.x0 + 1 || b.x1 <= a.x0 + 1 || a.y1 <= b.y0 + 1 || b.y1 <= a.y0 + 1;
                EXPECT_TRUE(apart) << (landscape ? "landscape " : "portrait ") << tiles[i]->getID() << " and "
                                   << tiles[j]->getID();
            }
        }
    }
    // Where the line runs off its area the layout draws it again around its middle.
    EXPECT_GT(redraws, 0);
}

TEST(DominoLineLayoutTest, PreviewsRebuildsAndStrayColumns) {
    DominoLineLayout layout;
    layout.setGeometry(dominoTableGeometry(true));
    const auto r = layout.rotations();
    std::vector<DominoPiecePtr> views;
    for (const char* code : {"12", "23", "35"}) views.push_back(tile(code));
    // 1-2, 2-3 and 3-5 all go to the right, so 1-2 is the chain's first tile until the rebuild
    // below chooses another.
    layout.apply(*views[0], layout.getPiecePositionOnTable(views[0], RIGHT));
    layout.apply(*views[1], layout.getPiecePositionOnTable(views[1], RIGHT));
    layout.apply(*views[2], layout.getPiecePositionOnTable(views[2], RIGHT));
    EXPECT_EQ(layout.pieceSpace, 1);
    EXPECT_EQ(layout.piece3DOffset, 5);
    // A preview: S = 5, and D = 0 toward -along; it links nothing.
    auto probe = tile("15");
    layout.getPiecePositionOnTable(probe, LEFT, true);
    EXPECT_EQ(layout.pieceSpace, 5);
    EXPECT_EQ(layout.piece3DOffset, 0);
    layout.getPiecePositionOnTable(probe, RIGHT, true);
    EXPECT_EQ(layout.piece3DOffset, 5);
    EXPECT_EQ(layout.chain().getLength(), 3);
    // A preview leaves no position data on the tile, so a tile that is only tried out keeps no
    // trace of it.
    EXPECT_FALSE(probe->positionData);

    // A rebuild from the server's list centres on the first tile, written either way round.
    const double rotationBefore = layout.newMiddlePiecePreviousRotation;
    auto placements = layout.redrawTable(views, std::string("32"), true);
    // The name 32 finds the tile with the code 23, and the chain now starts from it instead of
    // 1-2. Its placement is also the first in the returned list.
    EXPECT_EQ(layout.chain().getFirstPiece(), views[1]);
    EXPECT_EQ(placements.front().second.x, layout.geometry().centerX);
    EXPECT_EQ(placements.front().second.rotation, r.regular);
    EXPECT_EQ(layout.newMiddlePiecePreviousRotation, rotationBefore);
    // A first tile that is not there keeps the middle one.
    placements = layout.redrawTable(views, std::string("66"), true);
    // With three tiles the middle one is at index 1, again the 2-3.
    EXPECT_EQ(layout.chain().getFirstPiece(), views[1]);
    EXPECT_EQ(layout.chain().getLength(), 3);

    // A column outside -4..4 has no direction: the next tile lands on its neighbour's place.
    for (const auto& [v, place] : placements) layout.apply(*v, place);
    views[2]->columnNumber = 5;
    auto stray = tile("56");
    const auto place = layout.getPiecePositionOnTable(stray, RIGHT, true);
    EXPECT_DOUBLE_EQ(place.x, views[2]->positionData->x);
    EXPECT_DOUBLE_EQ(place.y, views[2]->positionData->y);
}

TEST(DominoLineLayoutTest, DoublesStandAcrossExceptRightAfterATurn) {
    for (bool landscape : {true, false}) {
        DominoLineLayout layout;
        layout.setGeometry(dominoTableGeometry(landscape));
        const auto r = layout.rotations();
        // The result is kept although only its size is read: its views own the tiles that the
        // chain walks over.
        const auto play = playLongLine(layout, allTilesInALine());
        for (const auto& t : layout.chain().getPiecesAsArray()) {
            // The first tile was laid with no neighbour, so it has no inner tile that could be a
            // turn.
            if (!t->isDoubleNumber() || t == layout.chain().getFirstPiece()) continue;
            // The inner neighbour is on the left of a right-side tile and on the right of a left-side one.
            const auto inner = t->columnNumber > 0 ? t->leftPiece.lock() : t->rightPiece.lock();
            // Column 0 holds tiles of both sides, so the sign of the column cannot tell which
            // neighbour is the inner one there; such a tile is taken as not following a turn.
            const bool afterTurn =
                t->columnNumber != 0 && inner && DominoLineLayout::isCurve(inner->columnNumber);
            EXPECT_EQ(t->rotation(), afterTurn ? r.regular : r.across)
                << (landscape ? "landscape " : "portrait ") << t->getID() << " column " << t->columnNumber;
        }
        // Confirms that the loop above went over a full set and not a shorter line.
        EXPECT_EQ(play.views.size(), 28u);
    }
}
