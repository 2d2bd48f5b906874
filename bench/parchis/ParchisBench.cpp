/*
 * Times one bot move choice at levels 1 to 3 on a fixed position, and whole self-played games of
 * both game types. The position is written straight into the referee's fields instead of being
 * played out, so each level weighs the same board. Matches take consecutive seeds, and one that
 * does not finish or reports a violation marks its benchmark as failed.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ParchisSelfPlay.h"
#include "parchis/system/ParchisBot.h"
#include "parchis/system/ParchisSystem.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"
#include "utils/Logger.h"
#include "utils/Random.h"

using namespace zt;
using namespace zt::test;

namespace {

/// A crowded Parchís mid-game for the bot of P2: every piece of its player on the board, others
/// near them, so that every class of move is weighed.
std::shared_ptr<ParchisSystem> crowdedReferee(int level) {
    auto referee = std::make_shared<ParchisSystem>();
    referee->setGameType(ParchisBoard::PARCHIS);
    referee->setGui(std::make_shared<RecordingTable>());
    referee->methodTable().invoke(*referee, "onFillWithBots", {level});
    // The position is held twice, by piece in pieceTiles and by tile in boardTiles, and the two
    // must agree, so whatever is on the tiles goes first.
    for (auto& l : referee->boardTiles) l.clear();
    const int tiles[4][4] = {{12, 30, 33, 60}, {3, 20, 27, 50}, {5, 23, 45, 62}, {8, 29, 40, 66}};
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < 4; ++i) {
            referee->pieceTiles(p)[static_cast<size_t>(i)] = tiles[p][i];
            referee->boardTiles[static_cast<size_t>(tiles[p][i])].push_back(ParchisBoard::pieceId(p, i));
        }
    // Index 1 is the second row above, with the roll already made. Three tiles on from 20 is 23,
    // held by row 2, and from 27 is 30, held by row 0.
    referee->currentPlayerIndex = 1;
    referee->currentDiceRoll = 3;
    referee->mustRoll = false;
    return referee;
}

void BM_BotDecision(benchmark::State& state) {
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
    const int level = static_cast<int>(state.range(0));
    auto referee = crowdedReferee(level);
    Random random(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ParchisBot::choose(*referee, level, [&](int n) { return random.nextIndex(n); }));
    Logger::resetLevels();
}

void BM_SelfPlayMatch(benchmark::State& state) {
    const char* game = state.range(1) == 0 ? ParchisBoard::PARCHIS : ParchisBoard::LUDO;
    uint32_t seed = 1;
    for (auto _ : state) {
        ParchisSelfPlay match({game, static_cast<int>(state.range(0)), false});
        SelfPlayOptions options;
        options.seed = seed++;
        const auto report = runSelfPlay(match, options);
        if (!report.finished || !report.violations.empty()) state.SkipWithError("a match broke the rules");
    }
    state.SetItemsProcessed(state.iterations());  // items: whole games
}

}  // namespace

BENCHMARK(BM_BotDecision)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        // Each value in v is the result of one repetition, so this is the slowest repetition's
        // average, not the slowest single decision.
        double m = 0;
        for (double x : v) m = std::max(m, x);
        return m;
    });
BENCHMARK(BM_SelfPlayMatch)->ArgsProduct({{1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);
