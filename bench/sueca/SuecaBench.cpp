/*
 * Measures the Sueca bots at levels 1 to 3, first a single card choice and then whole matches
 * played by themselves. The decision benchmark deals through a real engine driven by manual
 * timers, copies its hands and trump into a separate bot and asks that bot repeatedly. The match
 * benchmark also checks each report, so a fast but broken game does not count as a result.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "SuecaSelfPlay.h"
#include "SuecaTableDouble.h"
#include "SuecaTestFacts.h"
#include "sueca/system/SuecaSystem.h"
#include "support/ManualSystemTimers.h"
#include "system/SysContainer2.h"

using namespace zt;
using namespace zt::test;

namespace {

/// A hand dealt from a fixed seed, a bot seat to answer a trick led by the user: one bot decision.
void BM_BotDecision(benchmark::State& state) {
    auto table = std::make_shared<SuecaTableDouble>();
    auto timers = std::make_shared<ManualSystemTimers>();
    auto world = std::make_shared<SuecaTestWorld>();
    // The shared generator is reseeded before the engine exists, so what is drawn from it repeats
    // from run to run.
    SysContainer2::rd() = Random(2024);
    // The engine keeps a pointer to this, so it is declared first and outlives it.
    Random draws(7);
    auto engine = std::make_shared<SuecaSystem>(table);
    engine->setFacts(suecaTestFacts(world));
    engine->setTimers(timers);
    engine->setRandomSource(&draws);
    engine->setGui(table);
    engine->onFillWithBots(static_cast<int>(state.range(0)));
    timers->advance(5000);
    auto bot = std::make_shared<SuecaBot>(static_cast<int>(state.range(0)), engine.get());
    for (const auto& [seat, hand] : engine->hands) bot->setBotHand(seat, hand);
    bot->setTrunfoCard(engine->trunfoCard);
    // The seat after the current one, wrapping round the table: index 3 gives (3 + 1) % 4 = 0.
    const std::string seat = SuecaSystem::seatOf((SuecaSystem::indexOf(engine->currentPlayer) + 1) % 4);
    for (auto _ : state) benchmark::DoNotOptimize(bot->choose(seat, engine->firstSuitPlayed));
    engine->setGui({});
}

void BM_SelfPlayMatch(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) {
        SuecaSelfPlayConfig config;
        config.level = static_cast<int>(state.range(0));
        SuecaSelfPlay game(config);
        SelfPlayOptions options;
        options.seed = seed++;
        const auto report = runSelfPlay(game, options);
        // SkipWithError does not leave the loop body at once; the loop ends at its next check.
        if (!report.finished || !report.violations.empty()) state.SkipWithError("a match broke the rules");
    }
    state.SetItemsProcessed(state.iterations());  // items: whole matches
}

}  // namespace

BENCHMARK(BM_BotDecision)->DenseRange(1, 3);
BENCHMARK(BM_SelfPlayMatch)->DenseRange(1, 3);
