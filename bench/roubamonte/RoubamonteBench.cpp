/*
 * Times one bot choice on a fixed late position, and whole self-played matches, both at levels 1
 * to 3. The position is built from card codes before the timed loop, so that only the choice is
 * measured. Each match is a new game with the next seed, built inside the loop, so its set-up
 * counts in the time.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RoubamonteSelfPlay.h"
#include "roubamonte/system/RoubamonteBot.h"
#include "system/SysCard.h"
#include "system/SysCardFactory.h"

using namespace zt;
using namespace zt::test;

namespace {

SysContainerPtr cardsOf(const std::vector<std::string>& codes) {
    auto c = SysCardFactory::createSysContainer(0);
    for (const auto& code : codes) c->addCard(std::make_shared<SysCard>(code));
    return c;
}

/// A bot's choice late in a deal: four cards, a crowded table, three piles to look at.
void BM_BotDecision(benchmark::State& state) {
    // WEST, the seat that chooses, gets no cards in its pile below; the other three do.
    const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    SeatedCards::Seats piles = SeatedCards::emptySeats(seats);
    piles["SOUTH"] = cardsOf({"o02a00", "o03a00", "o11a00"});
    piles["NORTH"] = cardsOf({"e02a00", "e09a00"});
    piles["EAST"] = cardsOf({"p02a00", "p03a00", "p04a00", "p12a00"});
    // By the digits of the codes, c01 matches e01 on the table and c12 matches p12, the last card
    // of EAST's pile, while c05 and c08 match nothing.
    const auto hand = SeatedCards::list(cardsOf({"c01a00", "c05a00", "c08a00", "c12a00"}));
    const auto table =
        SeatedCards::list(cardsOf({"e01a00", "e03a00", "e04a00", "e06a00", "e07a00", "e10a00"}));
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RoubamonteBot::choose(level, "WEST", hand, table, seats, piles));
}

void BM_SelfPlayMatch(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) {
        RoubamonteSelfPlay game({static_cast<int>(state.range(0)), true});
        SelfPlayOptions options;
        options.seed = seed++;
        const auto report = runSelfPlay(game, options);
        if (!report.finished || !report.violations.empty()) state.SkipWithError("a match broke the rules");
    }
    state.SetItemsProcessed(state.iterations());  // items: whole matches
}

}  // namespace

BENCHMARK(BM_BotDecision)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelfPlayMatch)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
