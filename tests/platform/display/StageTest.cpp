/*
 * Drives a stage through its host and checks which events come out and in what order. Size,
 * turning, frame rate and activation are changed by a call, and listeners write to a local log or
 * counter that is compared afterwards. Time passes only through the fixture's advance and frames,
 * so frame counts can be checked exactly or within one.
 */
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/StageOrientationEvent.h"

using namespace pf;
using zt::test::DisplayTest;

TEST_F(DisplayTest, SizeAndOrientationEvents) {
    EXPECT_EQ(stage().stageWidth(), 1137);
    EXPECT_EQ(stage().orientation(), StageOrientation::ROTATED_RIGHT);
    EXPECT_EQ(stage().aspectRatio(), "landscape");
    std::vector<std::string> log;
    stage().addEventListener(Event::RESIZE, [&](Event&) {
        log.push_back("resize " + std::to_string(stage().stageWidth()) + "x" +
                      std::to_string(stage().stageHeight()));
    });
    for (const char* t :
         {StageOrientationEvent::ORIENTATION_CHANGING, StageOrientationEvent::ORIENTATION_CHANGE})
        stage().addEventListener(t, [&](Event& e) {
            auto& o = static_cast<StageOrientationEvent&>(e);
            log.push_back(o.type() + " " + o.beforeOrientation + ">" + o.afterOrientation);
        });
    // A landscape stage given another landscape size logs only the resize; the orientation
    // listeners stay silent.
    host.resize(1280, 720);  // wider still: no turn
    stage().setAspectRatio(StageAspectRatio::PORTRAIT);
    EXPECT_EQ(stage().stageWidth(), 720);
    EXPECT_EQ(stage().orientation(), StageOrientation::DEFAULT);
    stage().setAspectRatio(StageAspectRatio::PORTRAIT);  // already so
    // The turn puts the resize between the two orientation events: a changing listener runs before
    // the new size is announced, a change listener after it. The second request for portrait adds
    // no entry.
    std::vector<std::string> expected = {"resize 1280x720", "orientationChanging rotatedRight>default",
                                         "resize 720x1280", "orientationChange rotatedRight>default"};
    EXPECT_EQ(log, expected);
    stage().setOrientation(StageOrientation::ROTATED_LEFT);
    EXPECT_EQ(stage().aspectRatio(), "landscape");
}

TEST_F(DisplayTest, HostDecidesTheSizeWhenAsked) {
    std::pair<int, int> asked{0, 0};
    StageHost h;
    h.requestSize = [&](int w, int hh) { asked = {w, hh}; };
    stage().setHost(h);
    stage().setAspectRatio(StageAspectRatio::PORTRAIT);
    // Portrait is asked for as the 1137x640 stage with its sides swapped.
    EXPECT_EQ(asked, std::make_pair(640, 1137));
    EXPECT_EQ(stage().stageWidth(), 1137);  // until the host answers with setSize
}

TEST_F(DisplayTest, FrameRateChangesAtRunTime) {
    int enterFrames = 0;
    auto s = std::make_shared<Sprite>();
    s->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++enterFrames; });
    stage().addChild(s);
    advance(1000);
    // 50 frames in 1000 ms is one every 20 ms, the rate the fixture's stage starts with.
    EXPECT_EQ(enterFrames, 50);
    stage().setFrameRate(1);
    EXPECT_DOUBLE_EQ(stage().frameRate(), 1);
    enterFrames = 0;
    advance(3000);
    EXPECT_EQ(enterFrames, 3);
    stage().setFrameRate(0);  // not a rate: ignored
    EXPECT_DOUBLE_EQ(stage().frameRate(), 1);
    stage().setFrameRate(30);
    enterFrames = 0;
    advance(1000);
    // A frame at rate 30 lasts 33.3 ms, so the count in 1000 ms may be one off.
    EXPECT_NEAR(enterFrames, 30, 1);
    // Off the stage: no enterFrame.
    stage().removeChild(s);
    enterFrames = 0;
    advance(500);
    EXPECT_EQ(enterFrames, 0);
}

TEST_F(DisplayTest, ActivationReachesEveryListener) {
    std::vector<std::string> log;
    auto deep = std::make_shared<Sprite>(), holder = std::make_shared<Sprite>();
    holder->addChild(deep);
    stage().addChild(holder);
    stage().addEventListener(Event::DEACTIVATE, [&](Event&) { log.push_back("stage off"); });
    deep->addEventListener(Event::DEACTIVATE, [&](Event&) { log.push_back("deep off"); });
    deep->addEventListener(Event::ACTIVATE, [&](Event&) { log.push_back("deep on"); });
    stage().setActive(false);
    stage().setActive(false);
    stage().setActive(true);
    // The repeated setActive(false) logs nothing. The sprite hears both changes though it sits two
    // levels down, inside a holder with no listener.
    EXPECT_EQ(log, (std::vector<std::string>{"stage off", "deep off", "deep on"}));
    EXPECT_TRUE(stage().active());
}

TEST_F(DisplayTest, EnterFrameSeesTheFrameTheClipsReached) {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(3);
    std::vector<int> seen;
    mc->addEventListener(Event::ENTER_FRAME, [&](Event&) { seen.push_back(mc->currentFrame()); });
    stage().addChild(mc);
    frames(3);
    // The clip starts on frame 1 and moves before the event is sent, so the first value seen is 2;
    // after frame 3 it wraps round to 1.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1}));
}
