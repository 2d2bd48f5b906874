// The scratch card by drags of a finger on the stage: discs of the cover cleared, the reveal past 45 %
// called once, the strokes kept and replayed on a new card, and the switch that stops scratching.
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/host/HeadlessHost.h"
#include "streak/ScratchCard.h"
#include "support/ManualLoop.h"

namespace zt {

namespace {

class ScratchCardTest : public test::ManualLoopTest {
  protected:
    pf::HeadlessHost host{1137, 640};
    static constexpr double LEFT = 100, TOP = 80;

    /// A card with an opaque cover of 200 × 120 at its origin, on the stage at (LEFT, TOP).
    std::shared_ptr<ScratchCard> placedCard() {
        auto card = std::make_shared<ScratchCard>();
        auto cover = std::make_shared<pf::Shape>();
        cover->setName("bmp");
        cover->graphics().beginFill(0xB8BCC6);
        cover->graphics().drawRect(0, 0, 200, 120);
        cover->graphics().endFill();
        card->addChild(cover);
        card->setX(LEFT);
        card->setY(TOP);
        host.stage().addChild(card);
        return card;
    }
    /// A finger drag over the card, in the card's coordinates.
    void drag(const std::vector<pf::Point>& path) {
        host.pointerDown(LEFT + path.front().x, TOP + path.front().y);
        for (size_t i = 1; i < path.size(); ++i) host.pointerMove(LEFT + path[i].x, TOP + path[i].y);
        host.pointerUp(LEFT + path.back().x, TOP + path.back().y);
        advance(5);
    }
    static bool cleared(const ScratchCard& card, int x, int y) {
        return (card.coverCopy()->getPixel32(x, y) >> 24) == 0;
    }
    /// Three passes along the card: well past 45 % of it.
    static std::vector<pf::Point> sweep() {
        std::vector<pf::Point> path;
        for (double y : {20.0, 60.0, 100.0})
            for (double x = 0; x <= 200; x += 20) path.emplace_back(x, y);
        return path;
    }
};

TEST_F(ScratchCardTest, ADragClearsDiscsOfTheCoverAndRevealsOncePastFortyFivePercent) {
    auto card = placedCard();
    int reveals = 0;
    card->revealCallback = [&] { ++reveals; };
    EXPECT_EQ(card->getPercentRevealed(), 0) << "nothing rubbed yet";
    drag({{100, 60}});
    ASSERT_TRUE(card->coverCopy());
    EXPECT_TRUE(cleared(*card, 100, 60));
    EXPECT_TRUE(cleared(*card, 139, 60)) << "inside the 40-pixel disc";
    EXPECT_FALSE(cleared(*card, 142, 60));
    EXPECT_FALSE(cleared(*card, 130, 90)) << "outside the disc's corner";
    EXPECT_EQ(reveals, 0);
    drag(sweep());
    EXPECT_GT(card->getPercentRevealed(), 45);
    EXPECT_EQ(reveals, 1);
    drag({{10, 10}, {190, 110}});
    EXPECT_EQ(reveals, 1) << "called once only";
    EXPECT_EQ(card->eraseHistory.size(), 1 + sweep().size() + 2);
}

TEST_F(ScratchCardTest, StrokesAtAnEdgeClearOnlyTheCoverAndAReplayUncoversTheSamePixels) {
    auto card = placedCard();
    drag({{0, 0}, {199, 119}});
    EXPECT_TRUE(cleared(*card, 0, 0));
    EXPECT_TRUE(cleared(*card, 199, 119));
    drag(sweep());
    const auto history = card->eraseHistory;
    host.stage().removeChild(card.get());

    auto fresh = placedCard();
    int reveals = 0;
    fresh->revealCallback = [&] { ++reveals; };
    fresh->updateInBatch(history);
    advance(5);
    EXPECT_EQ(reveals, 1) << "one test for the whole batch";
    EXPECT_EQ(fresh->eraseHistory.size(), history.size());
    for (int x = 0; x < 200; x += 7)
        for (int y = 0; y < 120; y += 7)
            ASSERT_EQ(cleared(*fresh, x, y), cleared(*card, x, y)) << x << "," << y;
    fresh->clear();
    EXPECT_TRUE(cleared(*fresh, 0, 0)) << "clearing the mask brings no cover back";
}

TEST_F(ScratchCardTest, WhileSwitchedOffAFingerChangesNothingButABatchStillApplies) {
    auto card = placedCard();
    card->scratchEnabled = false;
    drag({{50, 50}, {150, 50}});
    EXPECT_FALSE(card->coverCopy());
    EXPECT_TRUE(card->eraseHistory.empty());
    card->updateInBatch({{50, 50}});
    ASSERT_TRUE(card->coverCopy());
    EXPECT_TRUE(cleared(*card, 50, 50));
    // Off the stage the card is done with: strokes do nothing.
    host.stage().removeChild(card.get());
    card->updateInBatch({{150, 50}});
    EXPECT_FALSE(cleared(*card, 150, 50));
}

}  // namespace

}  // namespace zt
