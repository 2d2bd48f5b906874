// The rummy family's searches on their worst hands, a bot decision per level and whole games.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "CachetaSelfPlay.h"
#include "cacheta/system/CachetaMelds.h"

using namespace zt;
using namespace zt::test;

namespace {

using Ids = CachetaMelds::Ids;

// One search input. The cards whose number equals jokerNumber and whose suit is in jokerSuits are
// the jokers: with 3 and "o", "c", the Cacheta hand holds four of them, o03 and c03 from both
// decks. A hand without jokers pairs -1 with an empty suit list.
struct Hand {
    Ids cards;
    int jokerNumber;
    std::vector<std::string> jokerSuits;
    const char* gameType;
};

// Every joker a variant allows, and long runs that overlap sets.
const Hand kCachetaJokers = {
    {"o03a02", "c03a02", "o03b02", "c03b02", "p04a03", "p05a04", "p06a05", "p07a06", "e05a04", "c05a04"},
    3,
    {"o", "c"},
    "CACHETA"};
// Each 3, 4 and 5 fits two ways: c03 goes into the run c03 to c07 or into the set with o03 and
// p03, so taking one meld breaks up others.
const Hand kGinOverlaps = {{"c03a02", "c04a03", "c05a04", "c06a05", "c07a06", "o03a02", "o04a03", "o05a04",
                            "p03a02", "p04a03", "p05a04"},
                           -1,
                           {},
                           "GINRUMMY"};
// The three fours make a set, but e04 and c04 are also the middles of the runs e03 to e05 and c03
// to c05. The joker o01 adds further choices.
const Hand kChinchonJoker = {
    {"o01a01", "e03a03", "e04a04", "e05a05", "c03a03", "c04a04", "c05a05", "p04a04"}, 1, {"o"}, "CHINCHON"};

void BM_BestMelds(benchmark::State& state, const Hand* hand) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CachetaMelds::getBestMeldsStatic(
            hand->cards, true, 3, false, hand->jokerNumber, hand->jokerSuits, hand->gameType));
}

// Differs from BM_BestMelds only in the fourth argument, so the two times for one hand can be
// compared directly.
void BM_BestMeldsByPoints(benchmark::State& state, const Hand* hand) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CachetaMelds::getBestMeldsStatic(
            hand->cards, true, 3, true, hand->jokerNumber, hand->jokerSuits, hand->gameType));
}

void BM_OnGood(benchmark::State& state) {
    // Drops the tenth card, c05a04, and keeps all four jokers. The copy is made before the loop
    // and is not timed; the joker number and suits below repeat those of kCachetaJokers and must
    // change with them.
    Ids nine(kCachetaJokers.cards.begin(), kCachetaJokers.cards.begin() + 9);
    for (auto _ : state) benchmark::DoNotOptimize(CachetaMelds::isOnGood(nine, 3, {"o", "c"}, "CACHETA"));
}

/// Whole games at one level; the counters are the bots' decisions (search included), median and maximum.
void BM_BotDecisionsInGames(benchmark::State& state, const char* gameType) {
    std::vector<double> all;
    // Every run of this function starts again at seed 1 and gives each game the next seed, so
    // levels and variants go through the same seeds.
    uint32_t seed = 1;
    for (auto _ : state) {
        CachetaSelfPlayConfig config;
        config.gameType = gameType;
        config.level = static_cast<int>(state.range(0));
        config.probes = false;
        CachetaSelfPlay game(config);
        SelfPlayOptions options;
        options.seed = seed++;
        const auto report = runSelfPlay(game, options);
        if (!report.finished || !report.violations.empty()) state.SkipWithError("a game broke the rules");
        // Pools the decisions of all games in the run, so the median weighs decisions, not games.
        // The benchmark's own time covers the whole game, setup included.
        all.insert(all.end(), game.decisionMicros().begin(), game.decisionMicros().end());
    }
    state.counters["decision_median_us"] = median(all);
    // max_element returns the end iterator for an empty vector, which must not be dereferenced.
    state.counters["decision_max_us"] = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
    state.SetItemsProcessed(state.iterations());  // items: whole games
}

}  // namespace

BENCHMARK_CAPTURE(BM_BestMelds, cacheta_four_jokers, &kCachetaJokers);
BENCHMARK_CAPTURE(BM_BestMelds, gin_overlapping_runs_and_sets, &kGinOverlaps);
BENCHMARK_CAPTURE(BM_BestMelds, chinchon_joker, &kChinchonJoker);
BENCHMARK_CAPTURE(BM_BestMeldsByPoints, gin_overlapping_runs_and_sets, &kGinOverlaps);
BENCHMARK_CAPTURE(BM_BestMeldsByPoints, chinchon_joker, &kChinchonJoker);
BENCHMARK(BM_OnGood);
// The range argument becomes the bots' level, 1 to 3, and each level is reported on its own.
BENCHMARK_CAPTURE(BM_BotDecisionsInGames, cacheta, "CACHETA")
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotDecisionsInGames, pifpaf, "PIFPAF")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotDecisionsInGames, chinchon, "CHINCHON")
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotDecisionsInGames, ginrummy, "GINRUMMY")
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond);
