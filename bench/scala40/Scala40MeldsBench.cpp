/*
 * Times the search for the best melds in two fixed hands of fourteen cards, with and without a
 * card that the search is told to use. The hands are built before the timed loop, and botPlay is
 * passed through to the search unchanged.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "scala40/system/Scala40System.h"

namespace {

using Ids = std::vector<std::string>;

// Hands rich in jokers and near-runs: the jokers join every suit's runs and every value's sets.
Ids jokerHand() {
    return {"x00a00", "y00a00", "x00b00", "y00b00", "c05a00", "c06a00", "c07a00",
            "c08a00", "e05a00", "e06a00", "e07a00", "o05a00", "o06a00", "p05a00"};
}

// Two jokers, with 5, 6 and 7 of c held in both decks, so that equal cards compete for places; o06
// comes from the other deck than o05 and o07.
Ids twinsHand() {
    return {"x00a00", "y00b00", "c05a00", "c05b00", "c06a00", "c06b00", "c07a00",
            "c07b00", "e05a00", "e06a00", "e07a00", "o05a00", "o06b00", "o07a00"};
}

void scala40BestMelds(benchmark::State& state, Ids hand, bool botPlay) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zt::Scala40System::getBestMelds(hand, std::nullopt, botPlay));
}

void scala40BestMeldsWithCard(benchmark::State& state, Ids hand, bool botPlay) {
    // The last card of the hand is the required one, p05a00 or o07a00 here, and it also stays in
    // the hand; the hand must not be empty.
    const std::string required = hand.back();
    for (auto _ : state) benchmark::DoNotOptimize(zt::Scala40System::getBestMelds(hand, required, botPlay));
}

}  // namespace

BENCHMARK_CAPTURE(scala40BestMelds, fourJokers, jokerHand(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scala40BestMelds, fourJokersBot, jokerHand(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scala40BestMelds, twins, twinsHand(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scala40BestMeldsWithCard, fourJokers, jokerHand(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scala40BestMeldsWithCard, fourJokersBot, jokerHand(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scala40BestMeldsWithCard, twins, twinsHand(), false)->Unit(benchmark::kMillisecond);
