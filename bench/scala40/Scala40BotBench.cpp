/*
 * Plays whole bot matches with consecutive seeds and pools the time of every decision across them,
 * so the counters describe single decisions while the benchmark's own time describes matches. A
 * match that is unfinished or reports a violation marks the run as failed.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Scala40SelfPlay.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"

namespace {

using zt::test::median;

/// Whole matches at one level; the counters are the bots' decisions (searches included), median and maximum.
void scala40BotDecisions(benchmark::State& state) {
    zt::Logger::fixLevels(zt::Logger::ERROR, zt::Logger::FATAL);
    std::vector<double> all;
    uint32_t seed = 1;
    for (auto _ : state) {
        zt::test::Scala40SelfPlay game(static_cast<int>(state.range(0)), false);
        zt::test::SelfPlayOptions options;
        options.seed = seed++;
        const auto report = zt::test::runSelfPlay(game, options);
        if (!report.finished || !report.violations.empty()) state.SkipWithError("a match broke the rules");
        all.insert(all.end(), game.decisionMicros().begin(), game.decisionMicros().end());
    }
    state.counters["decision_median_us"] = median(all);
    // max_element on an empty range returns end(), which must not be dereferenced, hence the 0
    // when no decision was recorded.
    state.counters["decision_max_us"] = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
    state.SetItemsProcessed(state.iterations());  // items: whole matches
    zt::Logger::resetLevels();
}

}  // namespace

BENCHMARK(scala40BotDecisions)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
