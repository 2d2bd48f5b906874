// The lock check on the background worker.
#include <gtest/gtest.h>

#include <optional>

#include "SolitaireEasyDeals.h"
#include "savegame/SimpleWorker.h"
#include "solitaire/system/SolitaireLockCheck.h"
#include "solitaire/system/SolitaireLockWorker.h"
#include "support/ManualLoop.h"

namespace zt::test {

namespace {

class SolitaireLockWorkerTest : public ManualLoopTest {
  protected:
    void SetUp() override { SolitaireLockWorker::install(); }
    // The worker is stopped before the caches are cleared, and neither it nor they carry over to
    // the next test.
    void TearDown() override {
        SimpleWorker::stopWorker();
        SimpleWorker::clearCaches();
    }
};

TEST_F(SolitaireLockWorkerTest, TheWorkerAnswersAsTheCheckAtOnceAndADamagedDealIsRefused) {
    SimpleWorker::workerManager().startWorker();
    // The loop's clock is moved by hand, so each round advances it a little until the worker
    // reports that it runs.
    ASSERT_TRUE(pumpUntil([&] {
        advance(1);
        return SimpleWorker::workerRunning();
    }));
    const auto runner = SolitaireLockWorker::runner();
    for (uint32_t seed : {3u, 4u, 5u}) {
        const SolitaireDeal deal = dealOfSeed(seed);
        // Empty until the callback comes, which keeps "no answer yet" apart from the answer false.
        std::optional<bool> answer;
        runner(deal, 1, [&answer](bool locked) { answer = locked; });
        ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, SolitaireLockCheck::checkLocked(deal, 1));
    }
    // The list form carries the whole deal.
    const SolitaireDeal deal = dealOfSeed(6u, 3);
    EXPECT_EQ(SolitaireLockWorker::fromList(SolitaireLockWorker::toList(deal, 3)), deal);
    pf::List broken = SolitaireLockWorker::toList(deal, 3);
    // 999 stands where card codes belong. fromList reports the damage with an empty result, while
    // checkLocked throws, so a bad list never gets a lock answer.
    broken[0] = pf::Value(pf::List::make({pf::Value(999)}));
    EXPECT_FALSE(SolitaireLockWorker::fromList(broken));
    EXPECT_THROW(SolitaireLockWorker::checkLocked(broken), std::invalid_argument);
}

// No worker is started here, so the runner must call back before it returns; nothing pumps the
// loop.
TEST_F(SolitaireLockWorkerTest, BeforeTheWorkerRunsTheCheckRunsAtOnce) {
    std::optional<bool> answer;
    SolitaireLockWorker::runner()(dealOfSeed(7u), 1, [&answer](bool locked) { answer = locked; });
    EXPECT_TRUE(answer.has_value());
}

}  // namespace

}  // namespace zt::test
