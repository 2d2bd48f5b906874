// Costs of the rummy table on the UI thread: one display frame of a Cacheta table in the middle of a
// hand (four hands, the stock, a discard pile) with a card in flight, in both orientations, and the
// calls of a whole deal as the server sends them, with the frames that draw it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "TableFrames.h"
#include "TableStage.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;
using Ids = std::vector<std::string>;

pf::Value mapOf(const std::vector<std::pair<std::string, pf::Value>>& entries) {
    auto m = pf::Map::make();
    for (const auto& [k, v] : entries) m->put(k, v);
    return pf::Value(m);
}

Ids handOf(char suit, char deck) {
    Ids ids;
    for (int v = 1; v <= 9; ++v) {
        const int w = v == 1 ? 13 : v - 1;
        ids.push_back(std::string(1, suit) + "0" + std::to_string(v) + deck + (w < 10 ? "0" : "") +
                      std::to_string(w));
    }
    return ids;
}

std::shared_ptr<CachetaGameScreen> dealt(TableStage& stage) {
    CachetaClips::registerAll();
    ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",cacheta";
    auto t = stage.open<CachetaGameScreen>("CACHETA", "GALERA");
    const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    const char* nicks[] = {"ana", "bia", "caio", "duda"};
    for (int i = 0; i < 4; ++i)
        stage.call(*t, "enterPlayer", {seats[i], nicks[i], "av0" + std::to_string(i + 1)});
    stage.advance(2000);
    stage.call(*t, "beginDistributionCacheta",
               {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}), mapOf({}), false});
    stage.call(*t, "distributeCardsCacheta",
               {104, pf::toValue(Ids{}),
                mapOf({{"SOUTH", pf::toValue(handOf('o', 'a'))},
                       {"WEST", pf::toValue(handOf('c', 'a'))},
                       {"NORTH", pf::toValue(handOf('e', 'a'))},
                       {"EAST", pf::toValue(handOf('p', 'a'))}}),
                "SOUTH", "p12b11", "c10b09", false, "SOUTH", mapOf({}), false});
    stage.call(*t, "setCurrentPlayer", {"SOUTH"});
    return t;
}

void BM_CachetaMidHandFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = dealt(stage);
    stage.advance(6000);
    // A few discards so that the pile holds cards.
    const Ids pile = {"c01b13", "e02b01", "p03b02", "o04b03", "c05b04", "e06b05"};
    for (size_t i = 0; i < pile.size(); ++i) {
        stage.call(*t, "boughtFromDrawDeck", {"WEST", pile[i], "o13b12"});
        stage.call(*t, "discardCard", {"WEST", pile[i], static_cast<int>(i + 1), true});
    }
    stage.advance(6000);
    if (t->southHandList.empty()) {
        state.SkipWithError("no hand dealt");
        return;
    }
    auto flying = t->southHandList.front();
    bench::flyEachStep(state, stage, flying, kFrameMs);
    state.counters["cards"] = static_cast<double>(t->allCardsInGame.size());
}
BENCHMARK(BM_CachetaMidHandFrame)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond);

/// The calls of a deal and every frame until the deal is shown: the worst frame is reported.
void BM_CachetaDealFrames(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        TableStage stage;
        auto t = dealt(stage);
        worst = std::max(worst, bench::slowestFrameMs(stage, 6000, kFrameMs));
    }
    state.counters["worstFrameMs"] = worst;
}
BENCHMARK(BM_CachetaDealFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
