/*
 * Checks single tweens and delayed calls by moving a manual clock and reading the target's
 * properties between the moves. Progress follows the clock, but values are written on frame
 * pulses, so the probes sit on multiples of 10 ms, where the expected value can be computed
 * exactly. The tests go from plain motion, easing and delays to the ways a tween ends early:
 * killed, overwritten, or gone with its owner, its target or its loop. The last two swap the
 * current loop, because the engine belongs to it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Sprite.h"
#include "platform/loop/Trace.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenValues.h"
#include "support/ManualLoop.h"

using namespace pf;

namespace {

/// 100 frames per second: one frame pulse every 10 ms of the manual clock.
class TweenTest : public zt::test::ManualLoopTest {
  protected:
    TweenTest() {
        ml.loop.setFrameRate(100);
        // The sink catches trace lines for the tests that look for a message. It captures this, so
        // the destructor has to put the previous sink back before the fixture is gone.
        previous = setTraceSink([this](const std::string& l) { traces.push_back(l); });
    }
    ~TweenTest() override { setTraceSink(previous); }
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    std::vector<std::string> traces;
    std::function<void(const std::string&)> previous;
};

struct EaseCase {
    const char* name;
    EaseFunction ease;
};

TEST_F(TweenTest, ValuesFollowEachEasingOnTheManualClock) {
    const EaseCase cases[] = {{"linear", Ease::linear},         {"quadIn", Ease::quadIn},
                              {"quadOut", Ease::quadOut},       {"quadInOut", Ease::quadInOut},
                              {"cubicIn", Ease::cubicIn},       {"cubicOut", Ease::cubicOut},
                              {"cubicInOut", Ease::cubicInOut}, {"quartIn", Ease::quartIn},
                              {"quartOut", Ease::quartOut},     {"quartInOut", Ease::quartInOut},
                              {"quintIn", Ease::quintIn},       {"quintOut", Ease::quintOut},
                              {"quintInOut", Ease::quintInOut}, {"strongIn", Ease::strongIn},
                              {"strongOut", Ease::strongOut},   {"strongInOut", Ease::strongInOut},
                              {"backIn", Ease::backIn},         {"backOut", Ease::backOut},
                              {"backInOut", Ease::backInOut},   {"elasticIn", Ease::elasticIn},
                              {"elasticOut", Ease::elasticOut}, {"elasticInOut", Ease::elasticInOut}};
    // Each easing gets a fresh sprite and 1000 ms of clock. The probes fall at 0.25, 0.5 and 0.75
    // of the 0.8 s; linear, for one, gives 100 + 400 * 0.25 = 200 at the first.
    for (const auto& c : cases) {
        auto s = std::make_shared<Sprite>();
        s->setX(100);
        const int64_t t0 = ml.now();
        Tween::to(*s, 0.8, {{"x", 500}}, {.ease = c.ease});
        for (int ms : {200, 400, 600}) {
            // Advances to a moment counted from t0 and not by a fixed amount, so the probes stay
            // right whatever was advanced before.
            advance(t0 + ms - ml.now());
            EXPECT_NEAR(s->x(), 100 + 400 * c.ease(ms / 800.0), 1e-6) << c.name << " at " << ms;
        }
        // This is 200 ms past the end: the final value must be exactly 500, with no rounding left
        // over from the easing, and must stay.
        advance(t0 + 1000 - ml.now());
        EXPECT_DOUBLE_EQ(s->x(), 500) << c.name;
    }
}

TEST_F(TweenTest, DefaultEaseIsQuadraticOut) {
    Tween::to(*sprite, 1, {{"alpha", 0}});
    advance(500);
    EXPECT_NEAR(sprite->alpha(), 1 - Ease::quadOut(0.5), 1e-9);
}

TEST_F(TweenTest, DelayAndCallbacks) {
    std::vector<std::string> log;
    sprite->setY(10);
    Tween::to(*sprite, 0.2, {{"y", 110}},
              {.delay = 0.3,
               .onStart = [&] { log.push_back("start@" + std::to_string(ml.now())); },
               .onUpdate = [&] { log.push_back("update"); },
               .onComplete = [&] { log.push_back("complete@" + std::to_string(ml.now())); }});
    advance(250);
    sprite->setY(60);  // changed during the delay: the tween starts from here
    EXPECT_TRUE(log.empty());
    advance(50);
    // The pulse at 300 ends the delay and calls onStart and then onUpdate, with the value still at
    // its start.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "start@300");
    EXPECT_DOUBLE_EQ(sprite->y(), 60);
    advance(100);
    EXPECT_NEAR(sprite->y(), 60 + 50 * Ease::quadOut(0.5), 1e-9);
    advance(100);
    EXPECT_DOUBLE_EQ(sprite->y(), 110);
    EXPECT_EQ(log.back(), "complete@500");
    // Updates come on the pulses at 300, 310 and so on up to 500, both ends included: 200 / 10 + 1
    // = 21.
    EXPECT_EQ(std::count(log.begin(), log.end(), "update"), 21);
    advance(200);
    EXPECT_EQ(log.back(), "complete@500");
}

TEST_F(TweenTest, FromTweensStartAtTheGivenValues) {
    sprite->setScaleX(1);
    sprite->setScaleY(1);
    // The given values are written at once, before a pulse, and the sprite's present values become
    // the goal. The name scale stands for scaleX and scaleY together.
    Tween::from(*sprite, 0.5, {{"scale", 0.5}, {"alpha", 0}}, {.ease = Ease::linear});
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0);
    advance(250);
    EXPECT_NEAR(sprite->scaleY(), 0.75, 1e-9);
    advance(300);
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 1);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 1);
}

TEST_F(TweenTest, StartAtValuesAreSetWhenTheDelayEndsAndTheTweenStartsFromThem) {
    sprite->setY(200);
    sprite->setAlpha(1);
    Tween::to(*sprite, 0.5, {{"y", 100}, {"alpha", 1}},
              {.delay = 0.2, .ease = Ease::linear, .startAt = {{"y", 50}, {"alpha", 0}}});
    advance(100);
    EXPECT_DOUBLE_EQ(sprite->y(), 200) << "nothing moves during the delay";
    EXPECT_DOUBLE_EQ(sprite->alpha(), 1);
    // The clock reaches 450, which is 250 ms into the 500 after the delay. From 50 to 100 half way
    // is 75; a start from the sprite's own 200 would give 150.
    advance(350);
    EXPECT_NEAR(sprite->y(), 75, 1) << "half way from the start-at value";
    EXPECT_NEAR(sprite->alpha(), 0.5, 0.02);
    advance(300);
    EXPECT_DOUBLE_EQ(sprite->y(), 100);
}

TEST_F(TweenTest, TintTweensTheColourTransform) {
    Tween::to(*sprite, 0.5, {{"tint", 0xFF0000}}, {.ease = Ease::linear});
    // Half way to the tint the colour's own share has dropped from 1 to 0.5, and the red offset
    // has risen from 0 to half of 255.
    advance(250);
    EXPECT_NEAR(sprite->colorTransform().redMultiplier, 0.5, 1e-9);
    EXPECT_NEAR(sprite->colorTransform().redOffset, 127.5, 1e-9);
    advance(250);
    EXPECT_EQ(sprite->colorTransform().color(), 0xFF0000u);
    // A tint of -1 takes the tint away, so the transform goes back to identity and not to some
    // colour.
    Tween::to(*sprite, 0.1, {{"tint", -1}});
    advance(200);
    EXPECT_TRUE(sprite->colorTransform().isIdentity());
}

TEST_F(TweenTest, KillByTargetAndByKey) {
    bool completed = false;
    Tween::to(*sprite, 1, {{"x", 100}}, {.onComplete = [&] { completed = true; }});
    advance(300);
    double x = sprite->x();
    // A plain kill leaves the property where the last pulse put it and does not call onComplete.
    Tween::killTweensOf(*sprite);
    advance(1000);
    EXPECT_DOUBLE_EQ(sprite->x(), x);
    EXPECT_FALSE(completed);

    Tween::to(*sprite, 1, {{"x", 400}}, {.onComplete = [&] { completed = true; }});
    advance(100);
    Tween::killTweensOf(*sprite, true);  // jump to the end
    // No advance comes between the kill and these checks: the end value and the callback are both
    // due inside the call.
    EXPECT_DOUBLE_EQ(sprite->x(), 400);
    EXPECT_TRUE(completed);

    int hints = 0, others = 0;
    // Only the address of this variable matters: a key is a pointer with a name, so calls of one
    // owner can be cancelled by name.
    int owner = 0;
    Tween::delayedCall(0.5, [&] { ++hints; }, {.key = {&owner, "showHint"}});
    Tween::delayedCall(0.5, [&] { ++hints; }, {.key = {&owner, "showHint"}});
    Tween::delayedCall(0.5, [&] { ++others; }, {.key = {&owner, "showBalloon"}});
    advance(200);
    Tween::killDelayedCallsTo({&owner, "showHint"});
    advance(500);
    EXPECT_EQ(hints, 0);
    EXPECT_EQ(others, 1);
}

TEST_F(TweenTest, DelayedCallsInSecondsAndFrames) {
    std::vector<int64_t> at;
    Tween::delayedCall(0.25, [&] { at.push_back(ml.now()); });
    // With useFrames the 3 counts pulses and not seconds. The negative sign marks this call's
    // entry apart from the other one's.
    Tween::delayedCall(3, [&] { at.push_back(-ml.now()); }, {.useFrames = true});
    advance(1000);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], -30);  // the third frame pulse after it was made
    EXPECT_EQ(at[1], 250);
}

TEST_F(TweenTest, AutoOverwriteTakesOnlyTheSameProperties) {
    bool firstDone = false;
    Tween::to(*sprite, 1, {{"x", 100}, {"y", 100}},
              {.ease = Ease::linear, .onComplete = [&] { firstDone = true; }});
    advance(500);
    // At 500 ms x is taken from the first tween, which keeps y. If it still wrote x, the sprite
    // would end at 100 and not at -50.
    auto second = Tween::to(*sprite, 0.2, {{"x", -50}}, {.ease = Ease::linear});
    advance(500);
    EXPECT_DOUBLE_EQ(sprite->x(), -50);  // the newer tween owns x
    EXPECT_DOUBLE_EQ(sprite->y(), 100);  // the first one still ran y to its end
    EXPECT_TRUE(firstDone);

    bool lostAll = false;
    Tween::to(*sprite, 1, {{"alpha", 0}}, {.onComplete = [&] { lostAll = true; }});
    advance(100);
    Tween::to(*sprite, 0.1, {{"alpha", 1}});
    advance(1000);
    EXPECT_FALSE(lostAll);  // every property taken: the old tween was killed
    EXPECT_DOUBLE_EQ(sprite->alpha(), 1);

    Tween::to(*sprite, 1, {{"rotation", 90}});
    // The properties differ, so the default mode would let both run; Overwrite::All ends the
    // rotation tween as well.
    auto all = Tween::to(*sprite, 1, {{"scaleX", 2}}, {.overwrite = Overwrite::All});
    EXPECT_EQ(Tween::getTweensOf(*sprite).size(), 1u);
}

TEST_F(TweenTest, TweensEndWithTheirOwnerAndTheirTarget) {
    Owner screen;
    bool done = false;
    Tween::to(*sprite, 1, {{"x", 100}}, {.onComplete = [&] { done = true; }, .owner = screen});
    advance(200);
    screen.cancelAll();
    double x = sprite->x();
    advance(1000);
    EXPECT_DOUBLE_EQ(sprite->x(), x);
    EXPECT_FALSE(done);

    auto doomed = std::make_shared<Sprite>();
    Tween::to(*doomed, 1, {{"x", 100}}, {.onComplete = [&] { done = true; }});
    advance(100);
    // Ends the sprite's life 100 ms into its tween. The engine has to notice this before its next
    // write.
    doomed.reset();
    advance(1000);  // nothing touches the freed object
    EXPECT_FALSE(done);

    Tween::to(*sprite, 1, {{"y", 100}}, {.onComplete = [&] { done = true; }});
    sprite->owner().cancelAll();  // the target's own owner
    advance(1500);
    EXPECT_FALSE(done);
    // The cancel came before the first pulse, so y was never written.
    EXPECT_DOUBLE_EQ(sprite->y(), 0);
    EXPECT_EQ(TweenEngine::current().activeCount(), 0u);
}

TEST_F(TweenTest, RepeatAndYoyo) {
    // A repeat of 2 means two passes after the first, three in all of 100 ms each: forwards, back,
    // forwards. The odd count is why x ends at 10.
    Tween::to(*sprite, 0.1, {{"x", 10}}, {.ease = Ease::linear, .repeat = 2, .yoyo = true});
    advance(50);
    EXPECT_NEAR(sprite->x(), 5, 1e-9);
    advance(100);
    EXPECT_NEAR(sprite->x(), 5, 1e-9);  // halfway back
    advance(100);
    EXPECT_NEAR(sprite->x(), 5, 1e-9);  // third pass, forwards again
    advance(100);
    EXPECT_DOUBLE_EQ(sprite->x(), 10);
}

TEST_F(TweenTest, PauseAndResume) {
    auto t = Tween::to(*sprite, 0.4, {{"x", 400}}, {.ease = Ease::linear});
    advance(100);
    t->pause();
    // The time on hold does not count: x stays at 100, a quarter of the way, and 100 ms after the
    // resume it is at 200.
    advance(500);
    EXPECT_NEAR(sprite->x(), 100, 1e-9);
    t->resume();
    advance(100);
    EXPECT_NEAR(sprite->x(), 200, 1e-9);
    advance(300);
    EXPECT_DOUBLE_EQ(sprite->x(), 400);
}

TEST_F(TweenTest, GenericTargetsLikeASoundVolume) {
    TweenValues volume;
    volume.set("volume", 1);
    std::vector<double> heard;
    // Set after the first volume.set, so that write is not heard. What follows is one change for
    // each pulse from 10 to 500, 50 in all, and none after the end.
    volume.onChange = [&](const std::string&, double v) { heard.push_back(v); };
    Tween::to(volume, 0.5, {{"volume", 0}}, {.ease = Ease::linear});
    advance(250);
    EXPECT_NEAR(volume.get("volume"), 0.5, 1e-9);
    advance(300);
    EXPECT_DOUBLE_EQ(volume.get("volume"), 0);
    EXPECT_EQ(heard.size(), 50u);
    // A property the target does not have is reported by a trace line and not by an exception.
    Tween::to(volume, 0.5, {{"pitch", 2}});
    advance(100);
    bool logged = false;
    for (const auto& t : traces) logged |= t.find("no numeric property \"pitch\"") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(TweenTest, AFailingCallbackIsReportedAndTheRestGoesOn) {
    int reported = 0;
    // An exception from a tween's callback ends up in the loop's handler. It must not stop the
    // pulse for the other tween, nor cost the sprite its end value.
    ml.loop.setUncaughtHandler([&](std::exception_ptr) { ++reported; });
    auto other = std::make_shared<Sprite>();
    Tween::to(*sprite, 0.1, {{"x", 10}}, {.onComplete = [] { throw std::runtime_error("boom"); }});
    Tween::to(*other, 0.2, {{"x", 20}});
    advance(300);
    EXPECT_EQ(reported, 1);
    EXPECT_DOUBLE_EQ(sprite->x(), 10);
    EXPECT_DOUBLE_EQ(other->x(), 20);
}

TEST_F(TweenTest, FrameRateChangesGranularityNotSpeed) {
    Tween::to(*sprite, 1, {{"x", 100}}, {.ease = Ease::linear});
    advance(300);
    ml.loop.setFrameRate(1);  // the app in the background: the next pulses come at 310 ms and 1310 ms
    advance(100);
    // The clock is at 400, but the last pulse was at 310, so x shows 31. The pulse at 1310 then
    // jumps straight to the end, as progress is taken from elapsed time and not from a count of
    // frames.
    EXPECT_NEAR(sprite->x(), 31, 1e-9);
    advance(1000);
    EXPECT_DOUBLE_EQ(sprite->x(), 100);
    EXPECT_TRUE(Tween::getTweensOf(*sprite).empty());
}

TEST_F(TweenTest, AFreshLoopGetsAFreshEngine) {
    Tween::to(*sprite, 1, {{"x", 100}});
    EXPECT_EQ(TweenEngine::current().activeCount(), 1u);
    {
        // Creating a loop makes it the current one, and the engine asked for next belongs to it
        // and starts empty.
        zt::test::ManualLoop other;
        EXPECT_EQ(TweenEngine::current().activeCount(), 0u);
    }
    ml.loop.makeCurrent();
    // Back on the first loop: a new engine again (the old tween is gone with the switch).
    EXPECT_EQ(TweenEngine::current().activeCount(), 0u);
}

TEST_F(TweenTest, AnEngineWhoseLoopIsGoneLetsGoWithoutTouchingIt) {
    std::shared_ptr<LoopPoster> kept;
    {
        zt::test::ManualLoop gone;
        auto s = std::make_shared<Sprite>();
        Tween::to(*s, 1, {{"x", 100}});  // the engine listens to the frames of this loop
        kept = gone.loop.poster();       // something outlives the loop and keeps its poster
    }
    // The poster outlives its loop and then answers null. That is how code that still holds one
    // can tell that the loop is gone.
    EXPECT_EQ(kept->loop(), nullptr);
    ml.loop.makeCurrent();
    EXPECT_EQ(TweenEngine::current().activeCount(), 0u);
    // A tween that runs to its end shows that the new engine listens to the pulses of the loop now
    // current.
    Tween::to(*sprite, 0.1, {{"x", 10}});
    advance(200);
    EXPECT_DOUBLE_EQ(sprite->x(), 10);
}

}  // namespace
