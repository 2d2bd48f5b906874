/*
 * Sends Buraco bot searches to a running SimpleWorker through BuracoWorkerRunner and checks what
 * comes back. An answer or a failure arrives while the test pumps its loop, so the tests start the
 * worker, make a call and pump until a callback has filled a local variable. The seeded test holds
 * the worker's answers against those of the inline runner, and the last one plays a whole hand
 * with its searches out on the worker.
 */
#include <gtest/gtest.h>

#include "BotMatch.h"
#include "buraco/bot/BuracoBotSeams.h"
#include "buraco/tree/BuracoBotCodec.h"
#include "savegame/SimpleWorker.h"
#include "support/ManualLoop.h"
#include "system/ZeraruRirfile.h"

namespace zt::test {
namespace {

class BuracoWorkerTest : public ManualLoopTest {
  protected:
    void SetUp() override { BuracoBotSeams::install(); }
    // The worker is stopped before its caches are cleared, so the next test starts a worker of its
    // own.
    void TearDown() override {
        SimpleWorker::stopWorker();
        SimpleWorker::clearCaches();
    }
    // Moves the clock by 1 on each poll until the worker reports itself running. A failed
    // assertion here leaves this helper, not the test that called it.
    void startWorker() {
        SimpleWorker::workerManager().startWorker();
        ASSERT_TRUE(pumpUntil([&] {
            advance(1);
            return SimpleWorker::workerRunning();
        }));
    }
};

TEST_F(BuracoWorkerTest, ADecisionComesBackFromTheWorkerAndABrokenOneFailsThere) {
    startWorker();
    BotView view;
    view.state = BuracoState(BuracoVariant::of("BURACO"));
    view.state.deckSize = 30;
    view.state.hands[0] = {tc::fromId("c05a"), tc::fromId("c06a"), tc::fromId("c07a"), tc::fromId("e09a")};
    BuracoWorkerRunner runner;
    std::optional<BotDecision> decision;
    std::string error;
    runner.run(
        "decide", BuracoBotCodec::toList(view),
        [&](const pf::Value& v) { decision = BuracoBotCodec::decisionOf(v); },
        [&](const std::string& e) { error = e; });
    ASSERT_TRUE(pumpUntil([&] { return decision.has_value() || !error.empty(); }));
    ASSERT_TRUE(decision) << error;
    EXPECT_EQ(decision->buy, BotDecision::BUY_DECK);
    // The list holds one string where a whole view is expected. The success callback does nothing,
    // so an answer in place of a failure leaves failed false and the pump gives up.
    pf::List broken;
    broken.push(std::string("BURACO"));
    bool failed = false;
    runner.run(
        "plan", broken, [&](const pf::Value&) {}, [&](const std::string&) { failed = true; });
    EXPECT_TRUE(pumpUntil([&] { return failed; }));
}

TEST_F(BuracoWorkerTest, ASeededSearchOnTheWorkerAnswersAsTheSeededSearchAtOnce) {
    startWorker();
    BotView view;
    view.state = BuracoState(BuracoVariant::of("BURACO"));
    view.state.deckSize = 30;
    view.state.discard = {tc::fromId("o09a")};
    view.state.hands[0] = {tc::fromId("c05a"), tc::fromId("c06a"), tc::fromId("c07a"), tc::fromId("e09a"),
                           tc::fromId("p09b"), tc::fromId("o12a"), tc::fromId("p03b"), tc::fromId("e13a")};
    const pf::List list = BuracoBotCodec::toList(view);
    for (const char* function : {"decide", "plan", "discard"}) {
        SCOPED_TRACE(function);
        // The seeded runner of the self-play harness answers at once, on a clock that never moves.
        std::optional<pf::Value> atOnce, onWorker;
        BuracoSeededRunner(77).run(
            function, list, [&](const pf::Value& v) { atOnce = v; }, [](const std::string&) {});
        ASSERT_TRUE(atOnce);
        // The runner is a temporary and gone after this statement, while the call is still
        // waiting. The callback writes to onWorker by reference, so the answer has to be pumped in
        // before the loop's pass ends.
        BuracoWorkerRunner(77).run(
            function, list, [&](const pf::Value& v) { onWorker = v; }, [](const std::string&) {});
        EXPECT_EQ(SimpleWorker::waitingCalls(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return onWorker.has_value(); }));
        EXPECT_EQ(onWorker->toText(), atOnce->toText());
    }
}

TEST_F(BuracoWorkerTest, AHandPlaysToItsEndWithEverySearchOnTheWorker) {
    startWorker();
    BotMatch match("BURACOFECHADO", 4, 3, 2, std::make_shared<BuracoWorkerRunner>());
    int64_t waits = 0;
    // Steps count fired table timers, and 20000 of them bound a hand that does not end.
    while (!match.engine->gameEnded && match.steps < 20000) {
        if (match.timers->runNext()) {
            ++match.steps;
            continue;
        }
        // Nothing due on the table: a search is out on the worker.
        ASSERT_TRUE(pumpUntil([&] { return match.timers->pending() > 0 || match.engine->gameEnded; }))
            << "a seat waits for an answer that never comes";
        ++waits;
    }
    EXPECT_TRUE(match.engine->gameEnded);
    // At least one wait shows that searches really left the table's own timers.
    EXPECT_GT(waits, 0);
    EXPECT_TRUE(match.checkCards().empty());
    EXPECT_EQ(match.bot->fallbacks(), 0);
}

}  // namespace
}  // namespace zt::test
