// Costs of the screen framework on the UI thread: opening a dialog, fitting
// a clip, translating a screen's texts, pushing and closing screens, and a
// frame of the frame player.

#include <benchmark/benchmark.h>

#include <memory>

#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenClips.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/StageMetrics.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "utils/RemoteConfig.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

// Members are built in declaration order: the clock must exist before the loop takes it. The
// constructor body then makes the loop current before any screen is created.
struct World {
    World() : clock(std::make_shared<pf::ManualClock>()), loop(clock), host(1137, 640) {
        loop.makeCurrent();
        RemoteConfig::setServiceBase("");
        Screen::setStage(host.stagePtr());
        root = std::make_shared<Screen>();
        Screen::setRootScreen(root);
        host.stage().addChild(root);
        StageMetrics::stageWidth = 2340;
        StageMetrics::stageHeight = 1080;
        DesignSpace::setLandscape(true);
    }
    std::shared_ptr<pf::ManualClock> clock;
    pf::EventLoop loop;
    pf::HeadlessHost host;
    std::shared_ptr<Screen> root;
};

// Built on the first call and shared by the benchmarks here, so what one of them leaves on the
// stage or in the static settings is still there for the next.
World& world() {
    static World w;
    return w;
}

void BM_DialogFrameLayout(benchmark::State& state) {
    world();
    for (auto _ : state) {
        auto d = std::make_shared<Dialog>();
        d->gotoAndStop("choice_landscape");
        benchmark::DoNotOptimize(d->getChildByName("confirm"));
    }
}
BENCHMARK(BM_DialogFrameLayout);

void BM_ShowAndCloseMessageDialog(benchmark::State& state) {
    world();
    for (auto _ : state) {
        auto d = Screen::showOverlay("Sua conexão caiu, mas a partida continua.");
        // Takes the overlay off again in the same pass, so dialogs do not pile up on the shared
        // stage and slow later passes. A null result or a dialog with no parent is left alone.
        if (d && d->parent()) d->parent()->removeChild(d.get());
    }
}
BENCHMARK(BM_ShowAndCloseMessageDialog);

void BM_ScaleObjAgain(benchmark::State& state) {
    world();
    auto clip = std::make_shared<pf::Sprite>();
    world().host.stage().addChild(clip);
    // The first scaling happens before the timing, so the loop measures only repeated calls on a
    // clip that was already scaled.
    Screen::scaleObj(clip);
    for (auto _ : state) Screen::scaleObj(clip);
}
BENCHMARK(BM_ScaleObjAgain);

void BM_TranslateScreenTexts(benchmark::State& state) {
    world();
    ResourceBundle::userPreferredLocale = "_it_IT";
    auto screen = std::make_shared<pf::Sprite>();
    for (int i = 0; i < state.range(0); ++i)
        screen->addChild(ClipArt::text("t" + std::to_string(i), i % 2 ? "Fechar" : "Cancelar", 20));
    for (auto _ : state) {
        // The texts go back to the base locale before they are translated again, so a pass does
        // not start from the output of the last one. The reported time covers both directions.
        Screen::translateTextsToBaseLocale(screen.get());
        Screen::translateTexts(screen.get());
    }
    // The locale is static; without the reset, later benchmarks would run with the Italian one.
    ResourceBundle::userPreferredLocale.reset();
}
BENCHMARK(BM_TranslateScreenTexts)->Arg(100);

void BM_PushAndCloseScreen(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state) {
        auto s = std::make_shared<Screen>();
        w.root->addScreen(s);
        s->close();
    }
}
BENCHMARK(BM_PushAndCloseScreen);

void BM_FramePlayerDisplayFrame(benchmark::State& state) {
    auto& w = world();
    std::vector<std::shared_ptr<pf::MovieClip>> clips;
    std::vector<std::shared_ptr<AnimationPlayer>> players;
    for (int i = 0; i < state.range(0); ++i) {
        auto mc = std::make_shared<pf::MovieClip>();
        mc->setTotalFrames(60);
        w.host.stage().addChild(mc);
        AnimationPlayer::Options o;
        // The timed loop may run far more than the clip's 60 frames, so the players have to repeat
        // to keep work in each step.
        o.playInLoop = true;
        players.push_back(AnimationPlayer::play(mc, o));
        clips.push_back(mc);
    }
    for (auto _ : state) w.loop.advance(17);
    // The loop and the stage outlive this function, so the players are cleared first and their
    // clips then removed; otherwise they would add to the cost of later runs.
    for (auto& p : players) p->clear();
    for (auto& c : clips) w.host.stage().removeChild(c.get());
}
BENCHMARK(BM_FramePlayerDisplayFrame)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
