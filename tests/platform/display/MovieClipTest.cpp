/*
 * Drives a MovieClip by jumps, single steps and stage frames, then checks where the playhead
 * stands, which children are listed and which frame scripts ran. Most tests start from the
 * six-frame clip built by sampleClip and read its display list through names. Jumps place children
 * and run scripts at once, even off the stage, while playing needs the clip on the stage and
 * frames() to pass time. Frames count from 1, and a jump past either end lands on the nearest
 * frame.
 */
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using namespace pf;
using zt::test::DisplayTest;

namespace {

std::shared_ptr<Shape> part(const std::string& name) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    s->graphics().beginFill(0x00AA00);
    s->graphics().drawRect(0, 0, 10, 10);
    return s;
}

// A card-like clip: frame 1 rest, frames 2-4 the "face" family, 5-6 "back".
std::shared_ptr<MovieClip> sampleClip() {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(6);
    mc->addLabel("face", 2);
    mc->addLabel("back", 5);
    // Both ends of a span are inclusive, and -1 leaves it open: "shadow" is still listed on frame
    // 5, where "suit", placed on 2 to 4, is gone.
    mc->placeChild(part("shadow"), 1, -1);
    mc->placeChild(part("suit"), 2, 4);
    mc->placeChild(part("value"), 3, 4);
    mc->placeChild(part("pattern"), 5, 6);
    return mc;
}

// Keeps the order of the child list, so a comparison checks stacking as well as presence.
std::vector<std::string> names(const MovieClip& mc) {
    std::vector<std::string> out;
    for (const auto& c : mc.children()) out.push_back(c->name());
    return out;
}

}  // namespace

TEST_F(DisplayTest, AReleasedTimelineChildStaysWhereAScriptPutsIt) {
    auto mc = sampleClip();
    auto elsewhere = std::make_shared<Sprite>();
    auto shadow = mc->getChildByName("shadow");
    // Both jumps below land inside the span of "shadow", so a timeline that still managed it would
    // take it back from its new parent.
    mc->releaseChild(shadow.get());
    elsewhere->addChild(shadow);
    mc->gotoAndStop("face");
    mc->gotoAndStop(1);
    EXPECT_EQ(shadow->parent(), elsewhere.get());
    EXPECT_EQ(names(*mc), std::vector<std::string>{});
    // The other children still follow the playhead.
    mc->gotoAndStop(3);
    EXPECT_EQ(names(*mc), (std::vector<std::string>{"suit", "value"}));
}

TEST_F(DisplayTest, FramesLabelsAndPerFrameChildren) {
    auto mc = sampleClip();
    EXPECT_EQ(mc->totalFrames(), 6);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_EQ(names(*mc), std::vector<std::string>{"shadow"});
    EXPECT_EQ(mc->currentLabel(), "");

    mc->gotoAndStop("face");
    EXPECT_EQ(mc->currentFrame(), 2);
    EXPECT_EQ(names(*mc), (std::vector<std::string>{"shadow", "suit"}));
    mc->nextFrame();
    EXPECT_EQ(names(*mc), (std::vector<std::string>{"shadow", "suit", "value"}));
    // currentLabel reaches back to the nearest label at or before the playhead, here "face" on
    // frame 2 seen from frame 3; currentFrameLabel needs a label on the very frame.
    EXPECT_EQ(mc->currentLabel(), "face");
    EXPECT_EQ(mc->currentFrameLabel(), "");

    auto suit = mc->getChildByName("suit");
    suit->setAlpha(0.5);  // the same object stays while the playhead stays in its span
    mc->gotoAndStop(4);
    EXPECT_EQ(mc->getChildByName("suit"), suit);
    EXPECT_DOUBLE_EQ(suit->alpha(), 0.5);

    mc->gotoAndStop("back");
    EXPECT_EQ(names(*mc), (std::vector<std::string>{"shadow", "pattern"}));
    EXPECT_EQ(mc->currentFrameLabel(), "back");
    ASSERT_EQ(mc->currentLabels().size(), 2u);
    EXPECT_EQ(mc->frameOfLabel("back"), 5);
    // 0 can mean "not found" because real frames start at 1.
    EXPECT_EQ(mc->frameOfLabel("missing"), 0);
}

TEST_F(DisplayTest, CodeChildrenStayAboveTimelineChildren) {
    auto mc = sampleClip();
    mc->addChild(part("code"));
    // "suit" and "value" enter after "code" was added, yet must slot in beneath it.
    mc->gotoAndStop(3);
    EXPECT_EQ(names(*mc), (std::vector<std::string>{"shadow", "suit", "value", "code"}));
    mc->gotoAndStop(1);
    EXPECT_EQ(names(*mc), (std::vector<std::string>{"shadow", "code"}));
}

TEST_F(DisplayTest, TolerantJumps) {
    auto mc = sampleClip();
    mc->gotoAndStop(3);
    mc->gotoAndStop("poker_a");  // a label the art lacks
    EXPECT_EQ(mc->currentFrame(), 3);
    EXPECT_TRUE(traced("no frame labelled \"poker_a\""));
    mc->gotoAndStop(99);
    EXPECT_EQ(mc->currentFrame(), 6);
    mc->gotoAndStop(-4);
    EXPECT_EQ(mc->currentFrame(), 1);
    mc->gotoAndStop("4");  // a number in text form
    EXPECT_EQ(mc->currentFrame(), 4);
    mc->prevFrame();
    EXPECT_EQ(mc->currentFrame(), 3);
}

TEST_F(DisplayTest, FrameScriptsRunOnEnteringTheirFrame) {
    auto mc = sampleClip();
    std::vector<int> ran;
    // f is captured by value because each script outlives its loop turn; ran is shared by
    // reference.
    for (int f = 1; f <= 6; ++f) mc->addFrameScript(f, [&, f] { ran.push_back(f); });
    // Replaces the script the loop set on frame 5. If both were kept, 5 would appear twice in ran.
    mc->addFrameScript(5, [&] {
        ran.push_back(5);
        mc->stop();
        mc->dispatchEvent("stopped");
    });
    int stopped = 0;
    mc->addEventListener("stopped", [&](Event&) { ++stopped; });
    stage().addChild(mc);
    // First frame on the stage: the script of the frame it stands on, no step.
    frames(1);
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(mc->currentFrame(), 1);
    // Four of these frames step from 1 to 5; the fifth finds the clip stopped and changes nothing.
    frames(5);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(mc->currentFrame(), 5);
    EXPECT_FALSE(mc->isPlaying());
    EXPECT_EQ(stopped, 1);
    frames(3);
    EXPECT_EQ(mc->currentFrame(), 5);

    // Restarting plays again and stops again on the fifth frame.
    mc->gotoAndPlay(1);
    frames(4);
    EXPECT_EQ(mc->currentFrame(), 5);
    EXPECT_EQ(stopped, 2);
}

TEST_F(DisplayTest, PlayingClipsLoopOnlyOnTheStage) {
    auto mc = sampleClip();
    frames(3);
    EXPECT_EQ(mc->currentFrame(), 1);  // off the stage nothing plays
    stage().addChild(mc);
    frames(6);
    EXPECT_EQ(mc->currentFrame(), 1);  // 2..6, then round to 1
    frames(1);
    EXPECT_EQ(mc->currentFrame(), 2);
    mc->stop();
    frames(2);
    EXPECT_EQ(mc->currentFrame(), 2);
}

TEST_F(DisplayTest, ScriptThatJumpsRunsTheTargetScript) {
    auto mc = sampleClip();
    std::vector<int> ran;
    // mc is captured by reference: a copied shared_ptr would make the clip own itself through its
    // script.
    mc->addFrameScript(2, [&] {
        ran.push_back(2);
        mc->gotoAndStop("back");
    });
    mc->addFrameScript(5, [&] { ran.push_back(5); });
    mc->gotoAndStop(2);
    EXPECT_EQ(ran, (std::vector<int>{2, 5}));
    // The jump made inside the script wins; the outer jump to 2 does not put the playhead back.
    EXPECT_EQ(mc->currentFrame(), 5);
}

TEST_F(DisplayTest, KeyframesPlaceTimelineChildren) {
    auto mc = std::make_shared<MovieClip>();
    auto turn = part("turn");
    // No total is set here, so the span itself has to stretch the clip to 17 frames for the later
    // jumps to arrive.
    mc->placeChild(turn, 1, 17);
    for (int f = 1; f <= 8; ++f) {
        MovieClip::KeyProps k;
        // Spreads 0 to 125.5 evenly over frames 1 to 8; frame 4 gets 125.5 * 3 / 7 = 53.7857.
        k.rotationY = 125.5 * (f - 1) / 7;
        mc->setKeyframe(turn.get(), f, k);
    }
    MovieClip::KeyProps rest;
    rest.x = 45.3;
    rest.y = 255.5;
    rest.rotationY = 0;
    mc->setKeyframe(turn.get(), 17, rest);
    mc->gotoAndStop(4);
    EXPECT_NEAR(turn->rotationY(), 53.7857, 1e-3);
    // Frame 12 lies between the keys on 8 and 17 and is not blended towards the latter.
    mc->gotoAndStop(12);  // holds the last key before it
    EXPECT_NEAR(turn->rotationY(), 125.5, 1e-9);
    mc->gotoAndStop(17);
    EXPECT_DOUBLE_EQ(turn->x(), 45.3);
    EXPECT_DOUBLE_EQ(turn->rotationY(), 0);
}

TEST_F(DisplayTest, FailingFrameScriptIsReportedNotFatal) {
    int reported = 0;
    ml.loop.setUncaughtHandler([&](std::exception_ptr) { ++reported; });
    auto mc = sampleClip();
    mc->addFrameScript(3, [] { throw std::runtime_error("art missing"); });
    mc->gotoAndStop(3);
    // No frame has to pass first: the handler has been called by the time the jump returns, and
    // the playhead stays on the frame whose script threw.
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(mc->currentFrame(), 3);
}

TEST_F(DisplayTest, LabelsKeepFrameOrderAndScriptsCanBeRemoved) {
    auto mc = std::make_shared<MovieClip>();
    // Out of order, with two labels on one frame: frame order, and on one frame the order added.
    mc->addLabel("c", 7);
    mc->addLabel("a", 2);
    mc->addLabel("b1", 4);
    mc->addLabel("b2", 4);
    mc->addLabel("d", 9);
    std::vector<std::string> order;
    for (const auto& l : mc->currentLabels()) order.push_back(l.name + "@" + std::to_string(l.frame));
    EXPECT_EQ(order, (std::vector<std::string>{"a@2", "b1@4", "b2@4", "c@7", "d@9"}));
    // The label on frame 9 alone sets the length.
    EXPECT_EQ(mc->totalFrames(), 9);
    EXPECT_EQ(mc->frameOfLabel("b1"), 4);

    std::vector<int> ran;
    for (int f = 1; f <= 9; ++f) mc->addFrameScript(f, [&, f] { ran.push_back(f); });
    // A null script clears the one set by the loop, so the visit to frame 4 below leaves no entry
    // in ran.
    mc->addFrameScript(4, nullptr);
    mc->addFrameScript(40, nullptr);  // no script there: nothing to remove
    mc->stop();
    for (int f : {3, 4, 5}) mc->gotoAndStop(f);
    EXPECT_EQ(ran, (std::vector<int>{3, 5}));
}
