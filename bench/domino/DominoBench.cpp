/*
 * Times the domino bot at two scales: one decision in a fixed position, and whole games played by
 * the bots against each other. The level comes in as the benchmark's argument, and the game type
 * is bound at registration. The position is built once before its loop, while each self-play pass
 * builds a new game with the next seed.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "DominoSelfPlay.h"
#include "domino/system/DominoBot.h"
#include "domino/system/DominoSystem.h"

using namespace zt;
using namespace zt::test;

namespace {

/// A four-seat line in mid-hand, the bot holding seven tiles that mostly fit, every
/// other seat missing numbers: every term of every level is weighed.
struct Position {
    DominoSystem system;
    DominoBotPtr bot;

    explicit Position(int level) {
        system.gameType = "DOMINODRAW";
        system.matchCount = 2;
        for (const auto& [seat, team] :
             std::vector<std::pair<std::string, int>>{{"SOUTH", 1}, {"EAST", 2}, {"NORTH", 1}, {"WEST", 2}}) {
            auto b = std::make_shared<DominoBot>();
            // The bots are handed the address of this system, so a Position must stay where it was
            // built and not be copied.
            b->initializeBot(&system, seat, team, "bot", "av", level);
            b->missingNumbers = {"2", "6"};
            b->lastPlayedPiece = "12";
            system.players.push_back(b);
        }
        // Index 1 is EAST, by the order of the seat list above; reordering that list changes which
        // seat decides.
        bot = std::static_pointer_cast<DominoBot>(system.players[1]);
        bot->hand = {"11", "13", "15", "33", "35", "55", "56"};
        system.tablePieces = {"12", "22", "23", "35"};
    }
};

void BM_BotDecision(benchmark::State& state) {
    Position p(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(p.bot->getBestPlay());
}

void BM_SelfPlayGame(benchmark::State& state, const char* gameType) {
    // Seeds restart at 1 for each run and rise by one per game, so a run of 50 iterations plays
    // seeds 1 to 50.
    uint32_t seed = 1;
    for (auto _ : state) {
        DominoSelfPlayConfig config;
        config.gameType = gameType;
        config.level = static_cast<int>(state.range(0));
        DominoSelfPlay game(config);
        SelfPlayOptions options;
        options.seed = seed++;
        const auto report = runSelfPlay(game, options);
        if (!report.finished || !report.violations.empty()) state.SkipWithError("a game broke the rules");
    }
    state.SetItemsProcessed(state.iterations());  // items: whole games
}

}  // namespace

BENCHMARK(BM_BotDecision)->DenseRange(1, 3);
BENCHMARK_CAPTURE(BM_SelfPlayGame, domino, "DOMINO")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelfPlayGame, draw, "DOMINODRAW")->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelfPlayGame, mano, "DOMINOMANO")->Arg(2)->Unit(benchmark::kMillisecond);
