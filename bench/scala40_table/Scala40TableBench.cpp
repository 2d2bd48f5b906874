// Costs of the Scala 40 table on the UI thread: one display frame of a table whose board holds the melds
// of four players, with a card dragged over it, in both orientations; and the calls of a whole deal as
// the server sends them, with the frames that draw it (the worst frame is reported).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "TableFrames.h"
#include "TableStage.h"
#include "cacheta/system/CachetaFacts.h"
#include "scala40/Scala40Clips.h"
#include "scala40/Scala40GameScreen.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kScala40FrameMs = 17;
using Ids = std::vector<std::string>;

/// Thirteen cards of one suit and deck, ace to king.
Ids suitOf(char suit, char deck) {
    Ids ids;
    for (int v = 1; v <= 13; ++v)
        ids.push_back(std::string(1, suit) + (v < 10 ? "0" : "") + std::to_string(v) + deck + "00");
    return ids;
}

std::shared_ptr<Scala40GameScreen> dealtScala40(TableStage& stage) {
    Scala40Clips::registerAll();
    CachetaFacts::installWorker();
    ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",scala40";
    auto t = stage.open<Scala40GameScreen>("SCALA40", "GALERA");
    const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    auto hands = pf::Map::make();
    const char suits[] = {'o', 'c', 'e', 'p'};
    for (int i = 0; i < 4; ++i) {
        stage.call(*t, "enterPlayer", {seats[i], std::string("p") + seats[i], "av0" + std::to_string(i + 1)});
        hands->put(seats[i], pf::toValue(suitOf(suits[i], 'a')));
    }
    stage.advance(2000);
    stage.call(*t, "beginDistributionScala40",
               {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}), pf::Value(pf::Map::make()), false, 101});
    stage.call(*t, "distributeCardsScala40",
               {108, pf::toValue(Ids{}), pf::Value(hands), "SOUTH", "o01b00", false, "SOUTH", true});
    stage.call(*t, "moveFirstCardToTrash", {"o01b00", "o02b00"});
    stage.call(*t, "setCurrentPlayer", {"SOUTH"});
    return t;
}

void BM_Scala40CrowdedBoardFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = dealtScala40(stage);
    stage.advance(7000);
    // Each seat lays its thirteen cards down in runs of three and four: sixteen melds.
    std::vector<Ids> board;
    const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    const char suits[] = {'o', 'c', 'e', 'p'};
    for (int s = 0; s < 4; ++s) {
        const Ids cards = suitOf(suits[s], 'a');
        for (size_t from = 0; from + 3 <= 12; from += 3)
            board.push_back(
                Ids(cards.begin() + static_cast<long>(from),
                    cards.begin() + static_cast<long>(std::min<size_t>(from + (from == 9 ? 4 : 3), 13))));
        stage.call(*t, "moveMeldToBoard", {seats[s], pf::toValue(board), static_cast<int>(board.size()) - 1});
    }
    stage.advance(8000);
    if (t->meldsLocal.empty()) {
        state.SkipWithError("no board laid out");
        return;
    }
    auto flying = t->createCard("c05b00");
    flying->setVisible(true);
    flying->setFliped(false);
    flying->showCard(false);
    bench::flyEachStep(state, stage, flying, kScala40FrameMs, {250, 380, 5, -2});
    state.counters["melds"] = static_cast<double>(t->meldsLocal.size());
}
BENCHMARK(BM_Scala40CrowdedBoardFrame)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond);

void BM_Scala40DealFrames(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        TableStage stage;
        auto t = dealtScala40(stage);
        worst = std::max(worst, bench::slowestFrameMs(stage, 7000, kScala40FrameMs));
    }
    state.counters["worstFrameMs"] = worst;
}
BENCHMARK(BM_Scala40DealFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
