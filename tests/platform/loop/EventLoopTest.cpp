/*
 * Exercises the event loop, its timers and frames, and the event dispatcher. The loop tests run on
 * a manual clock: advance() steps through due times, so expected times are exact and no test
 * sleeps for them. The cross-thread test pumps the loop until a condition holds instead. The
 * dispatcher tests need no loop; they chain small nodes through a parent pointer and record the
 * order in which listeners run.
 */
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Timer.h"
#include "support/ManualLoop.h"

using zt::test::ManualLoopTest;

class EventLoopTest : public ManualLoopTest {};

TEST_F(EventLoopTest, AdvanceRunsDueWorkInOrderOfDueTime) {
    std::vector<std::string> order;
    auto& loop = ml.loop;
    loop.schedule(30, [&] { order.push_back("30@" + std::to_string(loop.now())); });
    // The task at 10 schedules one 5 ms later, which falls due at 15, inside the same advance(29),
    // and must run in that call. Inside a task, now() is the task's due time, not the end of the
    // advance.
    loop.schedule(10, [&] {
        order.push_back("10@" + std::to_string(loop.now()));
        loop.schedule(5, [&] { order.push_back("15@" + std::to_string(loop.now())); });
    });
    loop.post([&] { order.push_back("post@" + std::to_string(loop.now())); });
    advance(29);
    EXPECT_EQ(order, (std::vector<std::string>{"post@0", "10@10", "15@15"}));
    advance(1);
    EXPECT_EQ(order.back(), "30@30");
    EXPECT_EQ(ml.now(), 30);
}

TEST_F(EventLoopTest, AdvanceRunsTheBetweenTurnsStepBeforeTheClockMovesOn) {
    auto& loop = ml.loop;
    std::vector<int64_t> seen;
    // The empty tasks only give the clock places to stop. The step runs at the start, at 10 and
    // 20, and at the end of the advance, 30.
    loop.schedule(10, [] {});
    loop.schedule(20, [] {});
    loop.setBetweenTurns([&] { seen.push_back(loop.now()); });
    advance(30);
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 10, 20, 30}));
    loop.setBetweenTurns(nullptr);
    advance(30);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(EventLoopTest, OwnerCancelsEverythingItScheduled) {
    int fired = 0;
    {
        pf::Owner owner;
        owner.delayedCall(0.5, [&] { ++fired; });
        ml.loop.schedule(
            100, [&] { ++fired; }, owner);
        pf::Timer t(10, 0, owner);
        t.start();
        owner.cancelAll();
        // Adds 10 where the cancelled calls add 1, so a survivor of cancelAll would show in the
        // units of the final sum.
        owner.delayedCall(0.2, [&] { fired += 10; });  // still usable after cancelAll
        advance(300);
    }
    advance(1000);
    EXPECT_EQ(fired, 10);
}

TEST_F(EventLoopTest, TaskHandleCancelsOneTask) {
    int fired = 0;
    auto h = ml.loop.schedule(10, [&] { ++fired; });
    // Shares its due time with the cancelled task, so the cancel must go by handle and not by
    // time.
    ml.loop.schedule(10, [&] { ++fired; });
    EXPECT_TRUE(h.pending());
    h.cancel();
    advance(20);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(h.pending());
}

TEST_F(EventLoopTest, TimerRepeatsAndCompletes) {
    pf::Timer t(1000, 3);
    std::vector<int64_t> ticks;
    int completes = 0;
    t.addEventListener(pf::TimerEvent::TIMER, [&](pf::Event&) { ticks.push_back(ml.now()); });
    t.addEventListener(pf::TimerEvent::TIMER_COMPLETE, [&](pf::Event&) { ++completes; });
    t.start();
    // Runs far past the third tick at 3000, to show that the timer stops by itself and completes
    // once.
    advance(10000);
    EXPECT_EQ(ticks, (std::vector<int64_t>{1000, 2000, 3000}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 3);
}

TEST_F(EventLoopTest, TimerStoppedInsideItsListenerStops) {
    pf::Timer t(100);
    int ticks = 0;
    t.addEventListener(pf::TimerEvent::TIMER, [&](pf::Event&) {
        // Stops at 200 ms, from within the tick; left running, the timer would reach ten ticks in
        // the second.
        if (++ticks == 2) t.stop();
    });
    t.start();
    advance(1000);
    EXPECT_EQ(ticks, 2);
}

TEST_F(EventLoopTest, FramesFollowTheFrameRateAndItsChanges) {
    ml.loop.setFrameRate(10);
    int frames = 0;
    pf::Owner owner;
    ml.loop.addFrameListener([&] { ++frames; }, owner);
    advance(1000);
    EXPECT_EQ(frames, 10);
    ml.loop.setFrameRate(1);
    // At one frame a second, 3000 ms add three frames to the ten already counted.
    advance(3000);
    EXPECT_EQ(frames, 13);
    int later = 0;
    // Fires on the second frame from here, after that frame's listener has counted: 13 + 2 = 15.
    // The other three frames of the 5000 ms bring the count to 18, where cancelAll freezes it.
    owner.delayedFrames(2, [&] { later = frames; });
    advance(5000);
    EXPECT_EQ(later, 15);
    owner.cancelAll();
    advance(5000);
    EXPECT_EQ(frames, 18);
}

TEST_F(EventLoopTest, EscapingExceptionsGoToTheHandlerAndTheLoopGoesOn) {
    std::vector<std::string> caught;
    ml.collectUncaught(caught);
    int after = 0;
    // The throw comes 1 ms before the next task, so a loop that gave up on it would leave after at
    // 0.
    ml.loop.schedule(1, [] { throw std::runtime_error("bad"); });
    ml.loop.schedule(2, [&] { ++after; });
    advance(5);
    EXPECT_EQ(caught, std::vector<std::string>{"bad"});
    EXPECT_EQ(after, 1);
}

TEST_F(EventLoopTest, PostFromAnotherThreadRunsOnTheLoop) {
    bool ran = false;
    std::thread::id where;
    std::thread th([&] {
        ml.loop.postFromAnyThread([&] {
            ran = true;
            where = std::this_thread::get_id();
        });
    });
    // Joined before pumping, so the task is already queued. It then runs on the test's own thread,
    // and ran and where need no lock.
    th.join();
    EXPECT_TRUE(pumpUntil([&] { return ran; }));
    EXPECT_EQ(where, std::this_thread::get_id());
}

namespace {
// A node that does not own its parent; a null parent ends the bubbling.
struct Node : pf::EventDispatcher {
    Node* parent = nullptr;
    EventDispatcher* eventParent() const override { return parent; }
};
}  // namespace

TEST(EventDispatcher, OrderBubblingAndStops) {
    Node root, mid, leaf;
    mid.parent = &root;
    leaf.parent = &mid;
    std::vector<std::string> seen;
    leaf.addEventListener("tap", [&](pf::Event&) { seen.push_back("leaf1"); });
    leaf.addEventListener("tap", [&](pf::Event&) { seen.push_back("leaf2"); });
    // Added last but with priority 10, so it runs ahead of the two default ones, which keep the
    // order they were added in.
    leaf.addEventListener(
        "tap", [&](pf::Event&) { seen.push_back("leafFirst"); }, {}, 10);
    mid.addEventListener("tap", [&](pf::Event& e) {
        seen.push_back("mid");
        EXPECT_EQ(e.target(), &leaf);
        EXPECT_EQ(e.currentTarget(), &mid);
    });
    root.addEventListener("tap", [&](pf::Event&) { seen.push_back("root"); });
    pf::Event bubbling("tap", true);
    leaf.dispatchEvent(bubbling);
    EXPECT_EQ(seen, (std::vector<std::string>{"leafFirst", "leaf1", "leaf2", "mid", "root"}));

    seen.clear();
    // Without the bubbling flag only the leaf's three listeners run.
    pf::Event flat("tap");
    leaf.dispatchEvent(flat);
    EXPECT_EQ(seen.size(), 3u);

    seen.clear();
    // Added after mid's first listener, so "mid" is still recorded; only root is cut off.
    auto id = mid.addEventListener("tap", [&](pf::Event& e) { e.stopPropagation(); });
    pf::Event stopped("tap", true);
    leaf.dispatchEvent(stopped);
    EXPECT_EQ(seen.back(), "mid");
    // Removed by its id, so that the last case depends on the leaf's new listener alone.
    mid.removeEventListener(id);

    seen.clear();
    // Priority 20 puts it before leafFirst. Stopping immediately skips the leaf's other listeners
    // as well as the parents, so nothing is recorded.
    leaf.addEventListener(
        "tap", [&](pf::Event& e) { e.stopImmediatePropagation(); }, {}, 20);
    pf::Event immediate("tap", true);
    leaf.dispatchEvent(immediate);
    EXPECT_TRUE(seen.empty());
}

TEST(EventDispatcher, DefaultActionAndOwnerBoundListeners) {
    Node n;
    n.addEventListener("x", [](pf::Event& e) { e.preventDefault(); });
    pf::Event cancelable("x", false, true);
    // False means the default action was prevented. The event without the cancelable flag ignores
    // the same preventDefault and returns true.
    EXPECT_FALSE(n.dispatchEvent(cancelable));
    pf::Event plain("x");
    EXPECT_TRUE(n.dispatchEvent(plain));

    int calls = 0;
    {
        pf::Owner owner;
        n.addEventListener(
            "y", [&](pf::Event&) { ++calls; }, owner);
        n.dispatchEvent("y");
        EXPECT_TRUE(n.hasEventListener("y"));
    }
    // The owner is gone by now and took its listener along, so this dispatch finds none.
    n.dispatchEvent("y");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(n.hasEventListener("y"));
}

TEST(EventDispatcher, AListenerMayDestroyItsDispatcher) {
    auto n = std::make_unique<Node>();
    int after = 0;
    // Frees the node in the middle of its own dispatch, which must then skip the second listener
    // and return without touching the node again.
    n->addEventListener("x", [&](pf::Event&) { n.reset(); });
    n->addEventListener("x", [&](pf::Event&) { ++after; });
    n->dispatchEvent("x");
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n, nullptr);
}
