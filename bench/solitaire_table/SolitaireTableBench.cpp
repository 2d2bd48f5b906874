// Frames of the solitaire table in play, as the window host draws them: a dealt table at rest, and a
// run of thirteen cards dragged across the felt under the finger (the run rides on its top card).
#include <benchmark/benchmark.h>

#include "TableStage.h"
#include "graphics/cards/Card.h"
#include "platform/display/Sprite.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireGameScreen.h"
#include "utils/Register.h"

namespace {

using zt::SolitaireGameScreen;
using zt::tools::TableStage;

constexpr int64_t kFrameMs = 33;

std::shared_ptr<SolitaireGameScreen> dealtTable(TableStage& stage) {
    zt::SolitaireClips::registerAll();
    zt::Register::getInstance().setValue("lastSelectedMode", 1);
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto t = stage.open<SolitaireGameScreen>("SOLITAIRE", "TREINO");
    t->lobby().selectGameMode();
    stage.advance(5000);
    return t;
}

void BM_SolitaireFrameAtRest(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = dealtTable(stage);
    stage.host().renderFrame();
    for (auto _ : state) {
        stage.advance(kFrameMs);
        benchmark::DoNotOptimize(stage.host().renderFrame());
    }
}
BENCHMARK(BM_SolitaireFrameAtRest)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond);

/// King to ace of one colour pair, as a full column run: the top card carries the twelve below it.
void BM_SolitaireFrameDraggingThirteen(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = dealtTable(stage);
    const char* values[] = {"13", "12", "11", "10", "09", "08", "07", "06", "05", "04", "03", "02", "01"};
    std::vector<zt::CardPtr> run;
    for (int i = 0; i < 13; ++i) {
        auto card = t->createCard(std::string(i % 2 == 0 ? "e" : "c") + values[i] + "a");
        card->setFliped(false);
        card->showCard(false);
        card->setVisible(true);
        run.push_back(card);
    }
    auto carrier = std::make_shared<pf::Sprite>();
    carrier->setScale(1 / run[0]->scaleX());
    run[0]->addChild(carrier);
    for (size_t i = 1; i < run.size(); ++i) {
        run[i]->parent()->removeChild(run[i].get());
        run[i]->setX(0);
        run[i]->setY(t->offsetY * static_cast<double>(i));
        carrier->addChild(run[i]);
    }
    stage.host().renderFrame();
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        run[0]->setX(200 + static_cast<double>(frame % 100) * 6);
        run[0]->setY(120 + static_cast<double>(frame % 50) * 2);
        stage.advance(kFrameMs);
        benchmark::DoNotOptimize(stage.host().renderFrame());
    }
}
BENCHMARK(BM_SolitaireFrameDraggingThirteen)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("landscape")
    ->Unit(benchmark::kMillisecond);

}  // namespace
