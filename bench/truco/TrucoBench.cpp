/*
 * Times two things with Google Benchmark: a single bot decision on a fixed position, and whole
 * matches played by bots. Position builds a table, manual timers and a game, then takes the game
 * through confirmation, bot filling and the start of play, so the bot under test finds a match
 * already running. BM_SelfPlayMatch instead builds a new self-play game in each iteration. The
 * registrations at the end supply the variation, while the numeric argument is the bot level.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "TrucoSelfPlay.h"
#include "TrucoTableDouble.h"
#include "TrucoTestFacts.h"
#include "support/ManualSystemTimers.h"
#include "truco/offline/TrucoBot.h"
#include "truco/offline/TrucoGame.h"
#include "truco/offline/Util.h"

using namespace zt;
using namespace zt::test;

namespace {

/// A Spanish match in its first round, the bot to act with envido, flor and
/// truco all still open: the longest road through a decision.
struct Position {
    // The game receives this only as a weak_ptr, so the member keeps the table alive while
    // decisions are timed.
    std::shared_ptr<TrucoTableDouble> table = std::make_shared<TrucoTableDouble>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    TrucoGamePtr game;

    explicit Position(const char* gameType) {
        game = std::make_shared<TrucoGame>(std::weak_ptr<SystemTable>(table),
                                           TrucoGame::variationOf(gameType), TrucoGame::seatsOf(gameType));
        game->setFacts(trucoTestFacts(gameType, false, false));
        game->setTimers(timers);
        game->fixedSeed = 2024;
        game->onBeginConfirmation();
        game->onFillWithBots(1);
        game->onReadyToPlay();
        // Empties the bot of every slot; the decisions timed come from the separate TrucoBot that
        // BM_BotDecision makes for slot 1, the slot made current below.
        for (const auto& s : game->slots) s->bot.reset();
        game->currentSlot = 1;
    }
};

void BM_BotDecision(benchmark::State& state, const char* gameType) {
    Position p(gameType);
    Util draws;
    draws.seed(7);
    TrucoBot bot(*p.game, p.game->slots[1], static_cast<int>(state.range(0)), p.game->totalPlayers, draws);
    // Bot, position and draws are built once outside the loop, so only decide() is timed, with the
    // draws running on from one call to the next.
    for (auto _ : state) benchmark::DoNotOptimize(bot.decide());
}

void BM_SelfPlayMatch(benchmark::State& state, const char* gameType) {
    uint32_t seed = 1;
    for (auto _ : state) {
        TrucoSelfPlayConfig config;
        config.gameType = gameType;
        config.level = static_cast<int>(state.range(0));
        TrucoSelfPlay game(config);
        SelfPlayOptions options;
        // Seeds run 1, 2, 3 and on from the start of each run, so iterations use different seeds
        // in a repeatable order.
        options.seed = seed++;
        const auto report = runSelfPlay(game, options);
        if (!report.finished || !report.violations.empty()) state.SkipWithError("a match broke the rules");
    }
    state.SetItemsProcessed(state.iterations());  // items: whole matches
}

}  // namespace

BENCHMARK_CAPTURE(BM_BotDecision, paulista, "TRUCO")->DenseRange(1, 3);
BENCHMARK_CAPTURE(BM_BotDecision, espanhol, "TRUCOESPANHOL")->DenseRange(1, 3);
BENCHMARK_CAPTURE(BM_SelfPlayMatch, paulista, "TRUCO")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelfPlayMatch, mano, "TRUCOMANO")->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelfPlayMatch, mineiro, "TRUCOMINEIRO")->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelfPlayMatch, espanhol, "TRUCOESPANHOL")
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond);
