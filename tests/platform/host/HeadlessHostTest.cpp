/*
 * Runs the demo scene on a stage without a window and works it as a user would, by taps and drags
 * at stage positions. Each test builds its own scene on the host's stage, acts through the host,
 * and moves time on with advance where an animation has to finish. Results are read from the
 * scene's objects or from a rendered picture.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "DemoScene.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SharedClips.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "support/ManualLoop.h"

using namespace pf;

namespace {

class HeadlessHostTest : public zt::test::ManualLoopTest {
  protected:
    // Registers the shared clips before a test body builds its scene.
    HeadlessHostTest() { SharedClips::registerAll(); }
    HeadlessHost host;
};

// Returns the text of the first field in the panel that starts with "Taps", or an empty string
// when there is none. The scene must hold a container named "panel".
std::string tapsText(zt::demo::DemoScene& scene) {
    auto panel = std::dynamic_pointer_cast<DisplayObjectContainer>(scene.root().getChildByName("panel"));
    for (const auto& c : panel->children())
        if (auto tf = std::dynamic_pointer_cast<TextField>(c); tf && tf->text().rfind("Taps", 0) == 0)
            return tf->text();
    return "";
}

TEST_F(HeadlessHostTest, ScreenshotIsAPngOfTheStage) {
    zt::demo::DemoScene scene(host.stage());
    advance(500);
    const std::string path = ::testing::TempDir() + "/pf_headless_demo.png";
    ASSERT_TRUE(host.saveScreenshot(path));
    auto back = BitmapData::loadFile(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 1137);
    EXPECT_EQ(back->height(), 640);
    auto direct = host.render();
    // Compares the pixel at the middle of the 1137x640 stage with a fresh render; no time passes
    // in between, so both show the same moment.
    EXPECT_EQ(back->getPixel32(568, 320), direct->getPixel32(568, 320));
    std::remove(path.c_str());
    EXPECT_FALSE(host.saveScreenshot("/nonexistent-dir/x.png"));
}

TEST_F(HeadlessHostTest, TappingNamedChildrenOfTheDemo) {
    zt::demo::DemoScene scene(host.stage());
    EXPECT_EQ(tapsText(scene), "Taps: 0");
    ASSERT_TRUE(host.tapObject(scene.countButton()));
    ASSERT_TRUE(host.tapObject(scene.countButton()));
    EXPECT_EQ(scene.taps(), 2);
    EXPECT_EQ(tapsText(scene), "Taps: 2");

    host.tapObject(scene.dialogButton());
    ASSERT_NE(scene.openDialog(), nullptr);
    advance(500);  // the entrance animation
    EXPECT_DOUBLE_EQ(scene.openDialog()->y(), 0);
    // The dialog is gone as soon as the tap returns, with no time advanced.
    host.tapObject(*scene.openDialog()->getChildByName("ok"));
    EXPECT_EQ(scene.openDialog(), nullptr);

    // A card turns over on a tap, through a short tween.
    auto& card = *scene.cards()[2];
    host.tapObject(card);
    // The scale is back at 1 once the turn has finished, so a card caught halfway would fail
    // below.
    advance(400);
    EXPECT_EQ(card.currentFrameLabel(), "back");
    EXPECT_NEAR(card.scaleX(), 1, 1e-9);

    // Deal runs the cards from the deck one after another.
    host.tapObject(scene.dealButton());
    advance(100);
    EXPECT_LT(scene.cards()[4]->x(), 200);  // still at the deck
    advance(2000);
    // The card comes to rest at 420 + 156 = 576.
    EXPECT_NEAR(scene.cards()[4]->x(), 420 + 2 * 78, 1e-9);
    EXPECT_EQ(scene.cards()[4]->currentFrameLabel(), "face");
}

TEST_F(HeadlessHostTest, ChipDragsWithinTheFelt) {
    zt::demo::DemoScene scene(host.stage());
    Point c = HeadlessHost::centerOf(scene.chip());
    host.pointerDown(c.x, c.y);
    // The pointer goes far past the felt to the left and downwards, and the chip stops at the
    // limits, x 60 and y 450.
    host.pointerMove(c.x - 1000, c.y + 1000);
    host.pointerUp(c.x - 1000, c.y + 1000);
    EXPECT_DOUBLE_EQ(scene.chip().x(), 60);
    EXPECT_DOUBLE_EQ(scene.chip().y(), 450);
}

}  // namespace
