// A worker's timers under its creator's clock: on a manual clock they run at the manual time they
// fall due, never before, what they send lands at that time, and the creator's clock stops there;
// on the system clock the worker keeps real time.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/worker/MessageChannel.h"
#include "platform/worker/Worker.h"
#include "support/ManualLoop.h"

using namespace pf;

namespace {

/// What reached the creator: the worker's clock time and the creator's own when it landed.
struct Landed {
    int64_t workerTime;
    int64_t creatorTime;
    std::string what;
};

/// A worker that, on each [delay, label] it gets, schedules a timer of that delay on its own loop;
/// the timer sends [its clock time, label, whether the worker's clock is manual] back.
class TimedWorker {
  public:
    explicit TimedWorker(std::vector<Landed>& landed)
        : in_(std::make_shared<MessageChannel>()), out_(std::make_shared<MessageChannel>()),
          worker_([] {
              auto in = Worker::getSharedProperty("in").objectAs<MessageChannel>();
              auto out = Worker::getSharedProperty("out").objectAs<MessageChannel>();
              in->receive([out](ListPtr m) {
                  const int64_t delay = m->at(0).toInt();
                  const std::string label = m->at(1).toText();
                  EventLoop::current().schedule(delay, [out, label] {
                      EventLoop& loop = EventLoop::current();
                      out->send(List{static_cast<double>(loop.now()), label, loop.clock().isManual()});
                  });
              });
          }) {
        worker_.setSharedProperty("in", Value(std::static_pointer_cast<Object>(in_)));
        worker_.setSharedProperty("out", Value(std::static_pointer_cast<Object>(out_)));
        out_->receive([&landed, this](ListPtr m) {
            landed.push_back({static_cast<int64_t>(m->at(0).toNumber()),
                              EventLoop::current().now(), m->at(1).toText()});
            manual_ = m->at(2).toBoolean();
        });
        worker_.start();
    }
    ~TimedWorker() { worker_.terminate(); }
    void after(int64_t delayMs, const std::string& label) { in_->send(List{static_cast<double>(delayMs), label}); }
    bool manual() const { return manual_; }

  private:
    MessageChannelPtr in_, out_;
    Worker worker_;
    bool manual_ = false;
};

class WorkerClockTest : public zt::test::ManualLoopTest {};

TEST_F(WorkerClockTest, AWorkerTimerRunsAtTheManualTimeItFallsDueAndItsMessageLandsThen) {
    std::vector<Landed> landed;
    TimedWorker worker(landed);
    worker.after(500, "bot");
    // However long the worker thread takes, nothing runs before its time.
    for (int i = 0; i < 499; ++i) advance(1);
    EXPECT_TRUE(landed.empty());
    advance(1);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0].workerTime, 500);
    EXPECT_EQ(landed[0].creatorTime, 500);
    EXPECT_TRUE(worker.manual());
}

TEST_F(WorkerClockTest, TheClockStopsAtEveryDueTimeOfTheWorkerOnTheWay) {
    std::vector<Landed> landed;
    TimedWorker worker(landed);
    // At one time, what the worker sent comes in before the creator's own work of that time.
    bool workerFirst = false;
    ml.loop.schedule(700, [&] { workerFirst = landed.size() == 2 && landed[1].what == "b"; });
    // Timers asked for at once, and one asked for when the clock has moved (a later message).
    worker.after(700, "b");
    worker.after(300, "a");
    worker.after(2500, "c");
    advance(100);
    worker.after(1000, "d");
    advance(10000);  // one long step
    ASSERT_EQ(landed.size(), 4u);
    const std::vector<std::pair<std::string, int64_t>> expected = {{"a", 300}, {"b", 700}, {"d", 1100}, {"c", 2500}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(landed[i].what, expected[i].first) << i;
        EXPECT_EQ(landed[i].workerTime, expected[i].second) << i;
        EXPECT_EQ(landed[i].creatorTime, expected[i].second) << i;
    }
    EXPECT_TRUE(workerFirst);
    EXPECT_FALSE(ml.loop.followersBusy());
}

TEST_F(WorkerClockTest, AWorkerOnTheSystemClockKeepsRealTime) {
    EventLoop loop;  // the app's loop: the system clock
    loop.makeCurrent();
    std::vector<Landed> landed;
    {
        TimedWorker worker(landed);
        const auto start = std::chrono::steady_clock::now();
        worker.after(30, "real");
        const auto end = start + std::chrono::seconds(20);
        while (landed.empty() && std::chrono::steady_clock::now() < end) loop.runOnce(50);
        ASSERT_EQ(landed.size(), 1u);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
        EXPECT_FALSE(worker.manual());
        EXPECT_FALSE(loop.followersBusy());
    }
    ml.loop.makeCurrent();
}

}  // namespace
