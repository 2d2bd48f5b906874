/*
 * Drives timelines with a clock moved by hand and checks when their steps start and end. The
 * helpers build animations that write a name, a mark and the current millisecond into a shared
 * log; a test queues or inserts them, advances the clock and compares the log with the lines it
 * expects. Lengths and delays are in seconds, the clock in milliseconds. Pulses come 10 ms apart,
 * so a step of 0.1 s placed at time 0 logs its start at 10 but its end at 100.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "support/ManualLoop.h"

using namespace pf;

namespace {

class TimelineTest : public zt::test::ManualLoopTest {
  protected:
    TimelineTest() { ml.loop.setFrameRate(100); }

    /// A linear move of a fresh sprite that logs when it starts and ends.
    TweenPtr step(const std::string& name, double duration, double delay = 0) {
        auto s = std::make_shared<Sprite>();
        // Tween::to is given a reference, and a tween stops without onComplete once its target is
        // gone, so the fixture keeps the sprite alive. The order of the step calls gives the
        // index: sprites[0] belongs to the first.
        sprites.push_back(s);
        return Tween::to(
            *s, duration, {{"x", 100}},
            {.delay = delay,
             .ease = Ease::linear,
             .onStart = [this, name] { log.push_back(name + ">" + std::to_string(ml.now())); },
             .onComplete = [this, name] { log.push_back(name + "<" + std::to_string(ml.now())); }});
    }
    // In a queue the delay is the length of this step, so whatever is appended after it waits
    // until the call has run.
    AnimationPtr call(const std::string& name, double delay) {
        return Tween::delayedCall(delay,
                                  [this, name] { log.push_back(name + "@" + std::to_string(ml.now())); });
    }

    std::vector<std::shared_ptr<Sprite>> sprites;
    // An entry reads a>10 for a start, a<100 for an end and c@450 for a delayed call.
    std::vector<std::string> log;
};

TEST_F(TimelineTest, AppendedStepsRunOneAfterAnother) {
    auto tl = Timeline::create();
    tl->append(step("a", 0.1));
    tl->append(step("b", 0.2, 0.05));  // waits for a, then its own delay
    tl->append(call("c", 0.1));
    advance(1000);
    std::vector<std::string> expected = {"a>10", "a<100", "b>150", "b<350", "c@450"};
    EXPECT_EQ(log, expected);
}

TEST_F(TimelineTest, ABoundedQueuePlaysItsBacklogAtOnceInOrderBeforeTakingMore) {
    // A bound of 0 sets no limit, so each case tries one bound alone: three steps, or 0.25 s of
    // waiting work.
    struct Case {
        size_t maxSteps;
        double maxBacklog;
    };
    for (const Case c : {Case{3, 0}, Case{0, 0.25}}) {
        log.clear();
        auto tl = Timeline::create({.maxSteps = c.maxSteps, .maxBacklog = c.maxBacklog});
        // Three calls of 0.1 s make 0.3 s of backlog, past the 0.25 limit, yet nothing runs here:
        // the bound is looked at when the next step arrives.
        for (const char* name : {"a", "b", "c"}) tl->append(call(name, 0.1));
        EXPECT_TRUE(log.empty());
        // The fourth step finds the bound passed: the three run now, in their order.
        tl->append(call("d", 0.1));
        const std::string now = "@" + std::to_string(ml.now());
        EXPECT_EQ(log, (std::vector<std::string>{"a" + now, "b" + now, "c" + now}));
        EXPECT_EQ(tl->getChildren().size(), 1u);
        EXPECT_EQ(tl->catchUps(), 1);
        advance(100);
        EXPECT_EQ(log.back(), "d@" + std::to_string(ml.now()));
    }
}

TEST_F(TimelineTest, GroupsStartTogetherAndTheQueueWaitsForTheLongest) {
    auto tl = Timeline::create();
    tl->append(step("first", 0.1));
    // Both members are placed at 100, where first ends. g2 waits 100 ms and runs for 300, so the
    // group lasts until 500 although g1 is done at 200.
    tl->appendMultiple({step("g1", 0.1), step("g2", 0.3, 0.1)});
    tl->append(step("after", 0.1));
    advance(1000);
    std::vector<std::string> expected = {"first>10", "first<100", "g1>100",    "g1<200",
                                         "g2>200",   "g2<500",    "after>500", "after<600"};
    EXPECT_EQ(log, expected);
}

TEST_F(TimelineTest, StaggeredGroupAndNestedGroupTimeline) {
    auto tl = Timeline::create();
    // The numbers are the gap before the group and the spacing inside it: x at 100, y at 150, z at
    // 200.
    tl->appendMultiple({call("x", 0), call("y", 0), call("z", 0)}, 0.1, 0.05);
    auto group = Timeline::create();
    group->append(step("inner1", 0.1));
    group->append(step("inner2", 0.1));
    // A nested timeline counts as one step as long as its contents, here 0.2 s, so it fills 200 to
    // 400.
    tl->append(group);
    tl->append(call("end", 0));
    advance(1000);
    std::vector<std::string> expected = {"x@100",      "y@150",      "z@200",      "inner1>200",
                                         "inner1<300", "inner2>300", "inner2<400", "end@400"};
    EXPECT_EQ(log, expected);
}

TEST_F(TimelineTest, InsertedStepsRunAtOnceBesideTheQueue) {
    auto tl = Timeline::create();
    tl->append(step("long", 0.5));
    advance(200);
    tl->insert(step("now", 0.1));         // starts at once, not after "long"
    tl->insert(call("later", 0.1), 0.0);  // the start has passed: now plus its own delay
    // The queue still ends at 500 with long; the inserted steps, over at 300, do not move that
    // end.
    tl->append(call("queued", 0));
    advance(1000);
    std::vector<std::string> expected = {"long>10",   "now>210",  "now<300",
                                         "later@300", "long<500", "queued@500"};
    EXPECT_EQ(log, expected);
}

TEST_F(TimelineTest, LabelsMarkInsertionPoints) {
    auto tl = Timeline::create();
    tl->append(step("deal", 0.2));
    // The label takes the queue's end at this moment, 0.2 s. The tiles add their own delays of 0,
    // 60 and 120 ms to it.
    tl->addLabel("showPieces");
    for (int k = 0; k < 3; ++k) tl->insert(call("tile" + std::to_string(k), 0.06 * k), "showPieces");
    // An unknown label raises no error: the step is placed at the present time, and labelTime
    // answers with a negative number.
    tl->insert(call("unknown", 0), "nowhere");
    advance(1000);
    std::vector<std::string> expected = {"deal>10",   "unknown@10", "deal<200",
                                         "tile0@200", "tile1@260",  "tile2@320"};
    EXPECT_EQ(log, expected);
    EXPECT_DOUBLE_EQ(tl->labelTime("showPieces"), 0.2);
    EXPECT_LT(tl->labelTime("nowhere"), 0);
}

TEST_F(TimelineTest, PauseHoldsTheQueueAndResumeGoesOn) {
    auto tl = Timeline::create();
    auto a = step("a", 0.2);
    tl->append(a);
    tl->append(step("b", 0.1));
    advance(100);
    // Half of a is played. The 1000 ms on hold shift the rest by as much, so a ends at 1200
    // instead of 200 and b follows there.
    tl->pause();
    double x = sprites[0]->x();
    advance(1000);
    EXPECT_DOUBLE_EQ(sprites[0]->x(), x);
    EXPECT_EQ(log, std::vector<std::string>{"a>10"});
    tl->resume();
    advance(1000);
    std::vector<std::string> expected = {"a>10", "a<1200", "b>1200", "b<1300"};
    EXPECT_EQ(log, expected);
}

TEST_F(TimelineTest, FinishedStepsAreDroppedAndAnIdleQueueStartsAtOnce) {
    auto tl = Timeline::create();
    tl->append(step("a", 0.1));
    tl->append(step("b", 0.1));
    EXPECT_EQ(tl->getChildren().size(), 2u);
    advance(150);
    EXPECT_EQ(tl->getChildren().size(), 1u);
    advance(500);
    EXPECT_TRUE(tl->getChildren().empty());
    tl->append(call("fresh", 0));  // nothing queued: starts now, not at the old end
    advance(20);
    EXPECT_EQ(log.back(), "fresh@660");
}

TEST_F(TimelineTest, KillClearsAndTheTimelineCanBeUsedAgain) {
    bool done = false;
    auto tl = Timeline::create({.onComplete = [&] { done = true; }});
    tl->append(step("a", 0.2));
    tl->append(step("b", 0.2));
    advance(100);
    // Drops the playing step and the waiting one without calling onComplete. The callback itself
    // survives, so it is called after the reuse below.
    tl->kill();
    advance(1000);
    EXPECT_EQ(log, std::vector<std::string>{"a>10"});
    EXPECT_FALSE(done);
    EXPECT_TRUE(tl->getChildren().empty());
    tl->append(call("again", 0.05));
    advance(200);
    EXPECT_EQ(log.back(), "again@1150");
    EXPECT_TRUE(done);
}

TEST_F(TimelineTest, TimelineEndsWithItsOwner) {
    Owner table;
    auto tl = Timeline::create({.owner = table});
    tl->append(step("a", 0.1));
    tl->append(step("b", 0.1));
    advance(50);
    table.cancelAll();
    advance(500);
    EXPECT_EQ(log, std::vector<std::string>{"a>10"});
}

TEST_F(TimelineTest, KillingAStepInsideLeavesTheRest) {
    auto tl = Timeline::create();
    auto a = step("a", 0.3);
    tl->append(a);
    tl->append(step("b", 0.1));
    advance(100);
    // Only the tween of a ends, not its place: the queue stays silent from 100 to 300 and b starts
    // when it would have anyway.
    Tween::killTweensOf(*sprites[0]);
    advance(500);
    // b keeps its place in the sequence.
    std::vector<std::string> expected = {"a>10", "b>300", "b<400"};
    EXPECT_EQ(log, expected);
}

TEST_F(TimelineTest, ARemovedStepNeverRunsAndWhatIsAppendedAfterItNoLongerWaitsForIt) {
    auto tl = Timeline::create();
    tl->append(step("a", 0.3));
    auto wait = call("wait", 1);
    tl->append(wait);
    advance(100);
    tl->remove(wait);
    EXPECT_FALSE(wait->timeline());
    EXPECT_DOUBLE_EQ(tl->endTime(), 0.3);
    // After a's end, which still plays, not after the removed wait.
    tl->append(step("b", 0.1));
    tl->remove(wait);  // no longer held: nothing changes
    advance(2000);
    std::vector<std::string> expected = {"a>10", "a<300", "b>300", "b<400"};
    EXPECT_EQ(log, expected);

    // A step placed before the removal keeps its time; with nothing left to run, the next starts now.
    log.clear();
    // The clock stands at 2100, so last would fire at 3100 and kept is placed there too.
    auto last = call("last", 1);
    tl->append(last);
    tl->append(call("kept", 0));
    tl->remove(last);
    advance(1500);
    EXPECT_EQ(log, std::vector<std::string>{"kept@3100"});
    auto gone = call("gone", 1);
    tl->append(gone);
    tl->remove(gone);
    tl->append(call("now", 0));
    advance(20);
    EXPECT_EQ(log.back(), "now@3610");

    // Out of a nested timeline: the outer sequence's end follows it.
    auto group = Timeline::create();
    group->append(call("inner", 0.1));
    auto innerWait = call("innerWait", 1);
    group->append(innerWait);
    tl->append(group);
    // The clock stands at 3620 and inner fires at 3720. With innerWait the group would end at
    // 4720, so a removal inside it has to shorten the outer sequence as well, even after the group
    // was appended.
    group->remove(innerWait);
    tl->append(call("outer", 0));
    advance(500);
    EXPECT_EQ(log.back(), "outer@3720");
}

}  // namespace
