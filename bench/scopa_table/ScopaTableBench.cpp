// Costs of the Scopa table on the UI thread: one display frame of a crowded Scopone table (four hands,
// seven table cards, four piles, 40 card clips) with a card in flight, and the press on a hand card
// that computes its capture options and lays out their panels.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ScopaCrowdedTable.h"
#include "TableFrames.h"
#include "TableStage.h"
#include "graphics/cards/Card.h"
#include "platform/value/Convert.h"
#include "scopa/ScopaClips.h"
#include "scopa/ScopaGameScreen.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using zt::tools::rebuildCrowdedScopone;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;

/// A Scopone table in the middle of a hand, rebuilt as a restore rebuilds it: every card once.
std::shared_ptr<ScopaGameScreen> crowded(TableStage& stage) {
    ScopaClips::registerAll();
    ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",scopa,scopone";
    auto t = stage.open<ScopaGameScreen>("SCOPONE", "GALERA");
    rebuildCrowdedScopone([&](const std::string& m, const pf::List& a) { stage.call(*t, m, a); });
    stage.advance(12000);
    return t;
}

void BM_ScopaCrowdedFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = crowded(stage);
    const auto& hand = t->getHandList("SOUTH");
    if (hand.empty()) {
        state.SkipWithError("no hand rebuilt");
        return;
    }
    auto flying = hand.front();
    bench::flyEachStep(state, stage, flying, kFrameMs);
}
BENCHMARK(BM_ScopaCrowdedFrame)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond);

/// A press on the user's six: its capture options over the seven table cards, raised, with panels.
void BM_ScopaPressWithPanels(benchmark::State& state) {
    TableStage stage;
    auto t = crowded(stage);
    CardPtr six = ScopaGameScreen::findCard("e06a06", t->getHandList("SOUTH"));
    CardPtr five = ScopaGameScreen::findCard("c05a05", t->getHandList("SOUTH"));
    if (!six || !five) {
        state.SkipWithError("no hand rebuilt");
        return;
    }
    bool toggle = false;
    for (auto _ : state) {
        toggle = !toggle;
        t->onCardPressed(toggle ? six : five);
        t->onCardReleased(toggle ? six : five);
    }
    state.counters["panels"] = static_cast<double>(t->choicePanels.size());
}
BENCHMARK(BM_ScopaPressWithPanels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
