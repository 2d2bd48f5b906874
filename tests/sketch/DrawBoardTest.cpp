// The canvas: strokes drawn by the pointer are painted at once and sent once each, at their
// end; received strokes are replayed, bounded to the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/EventLoop.h"
#include "sketch/DrawBoard.h"

namespace {

using zt::DIVUPaintEvent;
using zt::DIVUPaintEventPtr;
using zt::DrawBoard;
using zt::PaintToolType;

class DrawBoardTest : public ::testing::Test, public zt::DrawBoardOwner {
  protected:
    DrawBoardTest() {
        board->setX(100);
        board->setY(50);
        board->setScreen(this);
        board->setEnabled(true);
        host.stage().addChild(board);
    }
    void sendPaintEvent(const DIVUPaintEventPtr& e) override { sent.push_back(e); }
    void toolsChangedByReplay() override { ++replayRefreshes; }

    uint32_t pixel(int x, int y) const { return board->canvas()->getPixel(x, y); }
    /// Pixels of the colour in the canvas.
    int count(uint32_t rgb) const {
        int n = 0;
        for (int y = 0; y < DrawBoard::HEIGHT; ++y)
            for (int x = 0; x < DrawBoard::WIDTH; ++x)
                if (pixel(x, y) == rgb) ++n;
        return n;
    }
    /// Stage position of a canvas point.
    double sx(double x) const { return 100 + x; }
    double sy(double y) const { return 50 + y; }

    pf::EventLoop loop;
    pf::HeadlessHost host{1137, 640};
    std::shared_ptr<DrawBoard> board = std::make_shared<DrawBoard>();
    std::vector<DIVUPaintEventPtr> sent;
    int replayRefreshes = 0;
};

TEST_F(DrawBoardTest, ATapWithThePenOrTheBrushLeavesADotAndSendsOnePoint) {
    for (const auto* tool : {&PaintToolType::PINCEL, &PaintToolType::BRUSH}) {
        board->clearBoard();
        sent.clear();
        board->currentTool = tool;
        board->color = 0x22B14C;
        host.tap(sx(200), sy(100));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->tool, tool->getId());
        EXPECT_EQ(sent[0]->color, 0x22B14C);
        EXPECT_EQ(sent[0]->points, (std::vector<double>{200, 100}));
        const int side = tool == &PaintToolType::BRUSH ? 4 : 2;
        EXPECT_EQ(count(0x22B14C), side * side) << tool->toString();
    }
}

TEST_F(DrawBoardTest, AStrokeIsPaintedAsItIsDrawnAndSentWholeAtItsEnd) {
    board->currentTool = &PaintToolType::BRUSH;
    board->color = 0xED1C24;
    host.pointerDown(sx(100), sy(100));
    host.pointerMove(sx(150), sy(100));
    host.pointerMove(sx(200), sy(140));
    EXPECT_TRUE(sent.empty()) << "nothing goes out while the stroke is drawn";
    // The stretch from the first move to the second is painted at once; the press to the first move is not.
    EXPECT_EQ(pixel(175, 120), 0xED1C24u);
    EXPECT_EQ(pixel(125, 100), 0xFFFFFFu);
    host.pointerUp(sx(200), sy(140));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->points, (std::vector<double>{100, 100, 150, 100, 200, 140}));

    // The same event replayed on another canvas paints the first stretch too.
    auto other = std::make_shared<DrawBoard>();
    other->replay(sent);
    EXPECT_EQ(other->canvas()->getPixel(125, 100), 0xED1C24u);
    EXPECT_EQ(other->canvas()->getPixel(175, 120), 0xED1C24u);
    EXPECT_EQ(other->color, 0xED1C24u);
    EXPECT_EQ(other->currentTool, &PaintToolType::BRUSH);
}

TEST_F(DrawBoardTest, LeavingTheCanvasEndsTheStrokeAndADisabledCanvasRecordsNothing) {
    host.pointerDown(sx(800), sy(200));
    host.pointerMove(sx(810), sy(200));
    host.pointerMove(sx(900), sy(200));  // past the right edge
    ASSERT_EQ(sent.size(), 1u) << "the stroke ends where it left, without a release";
    host.pointerUp(sx(900), sy(200));
    EXPECT_EQ(sent.size(), 1u);

    board->setEnabled(false);
    host.tap(sx(300), sy(300));
    EXPECT_EQ(sent.size(), 1u);
    // A stroke under way when the canvas turns off is dropped.
    board->setEnabled(true);
    host.pointerDown(sx(300), sy(300));
    board->setEnabled(false);
    board->setEnabled(true);
    host.pointerUp(sx(310), sy(300));
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(DrawBoardTest, OnlyTheBoardPaintsAndTakesTheReleaseTheStageEndsAStrokeAtTheEdge) {
    board->currentTool = &PaintToolType::BRUSH;
    board->color = 0xED1C24;
    // A move over the board on its very edge is painted and kept, then ends the stroke there.
    host.pointerDown(sx(10), sy(100));
    host.pointerMove(sx(0.5), sy(100));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->points, (std::vector<double>{10, 100, 0.5, 100}));
    host.pointerUp(sx(0.5), sy(100));
    sent.clear();
    // Something over the canvas: moves and a release over it neither paint nor end the stroke.
    auto cover = std::make_shared<pf::Sprite>();
    cover->graphics().beginFill(0x000000);
    cover->graphics().drawRect(sx(400), sy(0), 100, 424);
    cover->graphics().endFill();
    host.stage().addChild(cover);
    host.pointerDown(sx(300), sy(200));
    host.pointerMove(sx(450), sy(200));
    host.pointerUp(sx(450), sy(200));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(pixel(420, 200), 0xFFFFFFu);
    host.pointerMove(sx(350), sy(200));
    host.pointerUp(sx(350), sy(200));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->points, (std::vector<double>{300, 200, 350, 200}));
    sent.clear();
    // A press after a release lost over the cover starts a fresh stroke: the first is never sent.
    host.pointerDown(sx(100), sy(300));
    host.pointerMove(sx(450), sy(300));
    host.pointerUp(sx(450), sy(300));
    host.pointerDown(sx(200), sy(300));
    host.pointerMove(sx(250), sy(300));
    host.pointerUp(sx(250), sy(300));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->points, (std::vector<double>{200, 300, 250, 300}));
    host.stage().removeChild(cover.get());
}

TEST_F(DrawBoardTest, TheEraserRecordsItsBoxCornersClampedToTheCanvas) {
    board->currentTool = &PaintToolType::PINCEL;
    board->color = 0;
    for (int x = 0; x < DrawBoard::WIDTH; x += 2) {
        host.tap(sx(x + 1), sy(2));
        host.tap(sx(x + 1), sy(422));
    }
    sent.clear();
    board->currentTool = &PaintToolType::ERASER;
    host.tap(sx(5), sy(5));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->points, (std::vector<double>{0, 0}));
    EXPECT_EQ(pixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(39, 2), 0xFFFFFFu);
    EXPECT_EQ(pixel(41, 2), 0u);
    host.tap(sx(820), sy(420));
    EXPECT_EQ(sent[1]->points, (std::vector<double>{800, 400}));
    EXPECT_EQ(pixel(823, 422), 0xFFFFFFu);
    EXPECT_EQ(pixel(799, 422), 0u);
}

TEST_F(DrawBoardTest, OnABoardOfAnotherSizeTheEraserRecordsTheBoxOfThePointerPosition) {
    // A board half the canvas's size: the pointer position is twice the board point, and the
    // eraser box twice as wide.
    board->setCurrentBoardDimension(DrawBoard::WIDTH / 2, DrawBoard::HEIGHT / 2);
    board->currentTool = &PaintToolType::ERASER;
    host.pointerDown(sx(100), sy(50));
    host.pointerMove(sx(110), sy(60));
    host.pointerUp(sx(110), sy(60));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->points, (std::vector<double>{200 - 40, 100 - 40, 220 - 40, 120 - 40}));
}

TEST_F(DrawBoardTest, AReplayPaintsAFillThenStrokesAndKeepsPeerPointsOnTheCanvas) {
    auto frame = std::make_shared<DIVUPaintEvent>(PaintToolType::BRUSH.getId(), 0x2F3699);
    for (auto [x, y] : {std::pair{10, 10}, {400, 10}, {400, 300}, {10, 300}, {10, 11}}) frame->addPoint(x, y);
    auto fill = std::make_shared<DIVUPaintEvent>(PaintToolType::FILL.getId(), 0xFFC20E);
    fill->addPoint(200, 150);
    // A hostile peer: huge, negative and not-a-number coordinates.
    auto wild = std::make_shared<DIVUPaintEvent>(PaintToolType::BRUSH.getId(), 0x6F3198);
    wild->points = {1e12, -1e12, std::numeric_limits<double>::quiet_NaN(), 5, 3e9, 3e9, -50, 820};
    auto empty = std::make_shared<DIVUPaintEvent>(PaintToolType::PINCEL.getId(), 0x123456);
    board->replay({frame, fill, wild, empty, nullptr});
    EXPECT_EQ(pixel(200, 150), 0xFFC20Eu) << "the fill filled the frame's inside";
    EXPECT_EQ(pixel(600, 350), 0xFFFFFFu) << "and stayed inside it";
    EXPECT_EQ(pixel(400, 150), 0x2F3699u);
    EXPECT_EQ(board->color, 0x6F3198u) << "the last event with points leaves its colour";
    EXPECT_EQ(replayRefreshes, 3);
    // An empty list changes nothing.
    board->replay({});
    EXPECT_EQ(board->color, 0x6F3198u);
}

TEST_F(DrawBoardTest, AReplayPaintsPointsPastTheBoardDimensionTheServerHandsOn) {
    // The server hands on a displayed size (the board at 0.93), while the drawer's points are
    // canvas pixels up to 824 x 424.
    board->setScaleX(0.93);
    board->setScaleY(0.93);
    board->setCurrentBoardDimension(766, 394);
    auto stroke = std::make_shared<DIVUPaintEvent>(PaintToolType::BRUSH.getId(), 0x2F3699);
    for (auto [x, y] : {std::pair{700, 100}, {810, 100}, {810, 410}}) stroke->addPoint(x, y);
    board->replay({stroke});
    EXPECT_EQ(pixel(800, 100), 0x2F3699u) << "not flattened at x 766";
    EXPECT_EQ(pixel(810, 405), 0x2F3699u) << "not flattened at y 394";
    EXPECT_EQ(pixel(780, 300), 0xFFFFFFu);
}

TEST_F(DrawBoardTest, TheSnapshotIsOfTheCurrentBoardDimensionWhiteBeyondTheCanvas) {
    board->setCurrentBoardDimension(1000, 500);
    auto bytes = board->getBoardImage();
    ASSERT_TRUE(bytes && bytes->length() > 0);
    EXPECT_EQ(bytes->position(), 0u);
    auto image = pf::BitmapData::decode(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1000);
    EXPECT_EQ(image->height(), 500);
    EXPECT_GT(image->getPixel(950, 480) & 0xFF, 0xF0u);
}

}  // namespace
