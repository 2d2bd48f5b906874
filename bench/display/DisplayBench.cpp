// Speed of the display layer: a table-sized scene at 1137 x 640 redrawn with
// everything changing, a frame where nothing changed, and 200 running tweens.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/SharedClips.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"

using namespace pf;

namespace {

// The constructor fills the stage once; the three vectors keep pointers to what changeEverything
// later alters, so a frame's changes need no search through the stage. The felt is in none of them
// and stays as built.
struct TableScene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1137, 640);
    std::vector<std::shared_ptr<Sprite>> cards;
    std::vector<std::shared_ptr<TextField>> texts;
    std::vector<std::shared_ptr<Shape>> pieces;
    // Counts nested objects too, not just the stage's direct children: the felt makes 1, the cards
    // raise it to 121, the texts to 141, and the last loop adds 9 pieces to reach 150.
    int objects = 0;

    TableScene() {
        auto felt = std::make_shared<Shape>();
        Matrix m;
        // The gradient box is a square as wide as the stage, so the radial fill stays round; the
        // shift of -248 puts its middle at 1137 / 2 - 248 = 320.5, about half of the 640 height.
        m.createGradientBox(1137, 1137, 0, 0, -248);
        felt->graphics().beginGradientFill("radial", {0x2A8A5A, 0x1E6B45, 0x14502F}, {1, 1, 1}, {0, 150, 255},
                                           m);
        felt->graphics().drawRect(0, 0, 1137, 640);
        add(felt);
        // 40 cards, each a sprite with its body and its suit.
        for (int i = 0; i < 40; ++i) {
            auto card = std::make_shared<Sprite>();
            auto body = std::make_shared<Shape>();
            body->graphics().lineStyle(1.5, 0xC9C4B8);
            body->graphics().beginFill(0xFFFFFF);
            // Drawn around the origin, from -50 to 50 and -70 to 70, so that the card's rotation
            // turns it about its middle.
            body->graphics().drawRoundRect(-50, -70, 100, 140, 20);
            body->graphics().endFill();
            auto suit = std::make_shared<Shape>();
            suit->graphics().beginFill(i % 2 ? 0xD62839 : 0x1F2430);
            suit->graphics().drawCircle(-12, -6, 14);
            suit->graphics().drawCircle(12, -6, 14);
            suit->graphics().moveTo(-25, 0);
            suit->graphics().lineTo(0, 30);
            suit->graphics().lineTo(25, 0);
            card->addChild(body);
            card->addChild(suit);
            // Ten cards to a row, four rows: card 13 lands at x = 80 + 3 * 100 = 380, y = 110 +
            // 140 = 250, with a tilt of 13 % 7 - 3 = 3 degrees.
            card->setX(80 + (i % 10) * 100);
            card->setY(110 + (i / 10) * 140);
            card->setRotation((i % 7) - 3);
            stage->addChild(card);
            cards.push_back(card);
            // Cards go to the stage directly and not through add(), so the sprite, body and suit
            // are counted here.
            objects += 3;
        }
        // 20 text fields: names, scores, messages.
        for (int i = 0; i < 20; ++i) {
            auto tf = SharedClips::label("Player " + std::to_string(i) + " — 12 points", 18 + i % 3 * 4,
                                         i % 2 ? 0xFFFFFF : 0xFFE066, i % 4 == 0);
            tf->setX(20 + (i % 4) * 280);
            // Rows of four, 22 apart; the fifth row (i from 16) drops to 8 + 88 + 520 = 616, near
            // the bottom edge.
            tf->setY(8 + (i / 4) * 22 + (i >= 16 ? 520 : 0));
            add(tf);
            texts.push_back(tf);
        }
        // The rest: buttons, chips and marks, to 150 objects.
        while (objects < 150) {
            auto s = std::make_shared<Shape>();
            // The running count seeds colour, form and place, so the scene is the same in every
            // run. The first piece has k = 141: a circle at x = 40 + 5217 % 1060 = 1017, y = 560 +
            // 1833 % 60 = 593.
            int k = objects;
            s->graphics().beginFill(k % 3 == 0 ? 0x2F80ED : k % 3 == 1 ? 0xEB5757 : 0xF2994A);
            if (k % 2)
                s->graphics().drawCircle(0, 0, 18);
            else
                s->graphics().drawRoundRect(-40, -16, 80, 32, 16);
            s->setX(40 + (k * 37) % 1060);
            s->setY(560 + (k * 13) % 60);
            add(s);
            pieces.push_back(s);
        }
    }
    void add(const DisplayObjectPtr& o) {
        stage->addChild(o);
        ++objects;
    }
    void changeEverything(int frame) {
        // Odd frames step forward and even ones back, so nothing drifts off the stage however many
        // iterations run: a card at x 80 goes to 81, then to 80 again.
        double d = frame % 2 ? 1 : -1;
        for (auto& c : cards) {
            c->setX(c->x() + d);
            c->setRotation(c->rotation() + d * 0.5);
        }
        // The number differs from the previous frame's, even when 99 wraps to 0, so no setText
        // repeats the text already there; the wrap also keeps the strings short.
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i]->setText("Player " + std::to_string(i) + " — " + std::to_string(frame % 100) +
                              " points");
        for (auto& p : pieces) p->setY(p->y() + d);
    }
};

void BM_TableSceneEverythingChanges(benchmark::State& state) {
    TableScene scene;
    Renderer renderer;
    // The first draw of the whole scene happens before timing starts, so the loop measures redraws
    // only.
    renderer.renderFrame(*scene.stage);
    int frame = 0;
    for (auto _ : state) {
        scene.changeEverything(++frame);
        auto stats = renderer.renderFrame(*scene.stage);
        benchmark::DoNotOptimize(stats);
    }
    state.counters["objects"] = scene.objects;
}
BENCHMARK(BM_TableSceneEverythingChanges)->Unit(benchmark::kMillisecond)->Repetitions(7);

void BM_TableSceneNothingChanges(benchmark::State& state) {
    TableScene scene;
    Renderer renderer;
    // Draws the new scene once beforehand; without it the first timed frame would have everything
    // to draw and would trip the check below.
    renderer.renderFrame(*scene.stage);
    for (auto _ : state) {
        auto stats = renderer.renderFrame(*scene.stage);
        if (stats.drew) state.SkipWithError("an unchanged frame drew");
        benchmark::DoNotOptimize(stats);
    }
}
BENCHMARK(BM_TableSceneNothingChanges)->Unit(benchmark::kMicrosecond)->Repetitions(7);

void BM_TwoHundredTweensPerFrame(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    EventLoop loop(clock);
    loop.makeCurrent();
    loop.setFrameRate(60);
    // Tween::to is given a reference to the sprite, so this vector keeps the sprites alive while
    // the loop runs. They are on no stage and no renderer is used, which leaves drawing out of the
    // time.
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 200; ++i) {
        auto s = std::make_shared<Sprite>();
        sprites.push_back(s);
        Tween::to(*s, 1e6, {{"x", 1000}, {"y", 500}, {"alpha", 0}}, {.ease = Ease::cubicInOut});
    }
    // 17 ms is just over the 16.7 ms of a frame at 60 per second, so one advance covers one frame.
    // This first one is left out of the timing.
    loop.advance(17);
    for (auto _ : state) loop.advance(17);  // one frame pulse: every tween moves
    state.counters["x0"] = sprites[0]->x();
}
BENCHMARK(BM_TwoHundredTweensPerFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7);

}  // namespace

BENCHMARK_MAIN();
