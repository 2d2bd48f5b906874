/*
 * Times the search for the best melds on three fixed hands of eleven cards. Each hand is bound to
 * the shared function at registration, with the same jokers and limits, so differences in time
 * come from the hand alone.
 */
#include <benchmark/benchmark.h>

#include "system/MeldsHandler.h"

using zt::MeldsHandler;

namespace {

// Neither id occurs in the hands below, so they are all plain cards to the search.
const MeldsHandler::Ids JOKERS = {"x02a01", "y02a01"};

// The slowest 11-card hands found by a search over two-deck hands: runs of
// one suit with both decks give the most candidate sequences.
const MeldsHandler::Ids WORST_RUN_BOTH_DECKS = {"c06a05", "c06b05", "c07a06", "c07b06", "c08a07", "c08b07",
                                                "c09a08", "c09b08", "c10a09", "c10b09", "c11b10"};
const MeldsHandler::Ids HIGH_RUN_BOTH_DECKS = {"e08a07", "e08b07", "e09a08", "e09b08", "e10a09", "e10b09",
                                               "e11a10", "e11b10", "e12a11", "e12b11", "e13b12"};
const MeldsHandler::Ids ONE_SUIT_ACE_TO_JACK = {"c01a13", "c02a01", "c03a02", "c04a03", "c05a04", "c06a05",
                                                "c07a06", "c08a07", "c09a08", "c10a09", "c11a10"};

void bestMelds(benchmark::State& state, const MeldsHandler::Ids& hand) {
    for (auto _ : state) {
        // A fresh copy for each pass: whatever the call does to its vector, the next pass starts
        // from the same hand. The copy is part of the measured time.
        MeldsHandler::Ids cards = hand;
        benchmark::DoNotOptimize(MeldsHandler::getBestMelds(cards, JOKERS, 3, 3));
    }
}

}  // namespace

BENCHMARK_CAPTURE(bestMelds, worst_run_both_decks, WORST_RUN_BOTH_DECKS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bestMelds, high_run_both_decks, HIGH_RUN_BOTH_DECKS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bestMelds, one_suit_ace_to_jack, ONE_SUIT_ACE_TO_JACK)->Unit(benchmark::kMillisecond);
