// Costs of the Buraco table on the UI thread: one display frame of a table
// in the middle of a hand (two hands of 11 to 22 cards, 12 melds, 108 card
// views in all) with a card in flight; the frames of the deal, while the
// dealt cards fly from the stock to the four seats; the meld area laid out again after a
// play (the table's whole re-lay of a side, and the geometry alone at its
// worst, restarting into compact rows); the frames of a training table
// whose bots play their turns on the UI thread, the longest step and the
// longest drawing reported, one drawing per frame pulse as the window host
// draws; and the first frame a training table draws when it opens.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TableFrames.h"
#include "TableStage.h"
#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldLayout.h"
#include "graphics/shell/Entry.h"
#include "platform/display/MouseEvent.h"
#include "platform/value/List.h"
#include "savegame/SaveGame.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;

std::string cardId(char suit, int v, char deck) {
    const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
    return std::string(1, suit) + d + deck + d;
}

pf::Value idList(const std::vector<std::string>& ids) {
    auto l = pf::List::make();
    for (const auto& id : ids) l->push(pf::Value(id));
    return pf::Value(l);
}

const std::vector<std::string> kSeats = {"SOUTH", "WEST", "NORTH", "EAST"};

/// A four-seat table with its players in, ready for a deal.
std::shared_ptr<BuracoGameScreen> fourSeatTable(TableStage& stage) {
    auto t = stage.open<BuracoGameScreen>("BURACO", "GALERA");
    const char* nicks[] = {"ana", "caio", "bia", "duda"};
    for (size_t s = 0; s < kSeats.size(); ++s)
        stage.call(*t, "enterPlayer", {kSeats[s], nicks[s], "av0" + std::to_string(s + 1)});
    stage.call(*t, "allPlayersLoaded");
    t->closeShareDialog();
    stage.advance(2000);
    return t;
}

/// Eleven cards to each seat, one call per card as the server sends them.
void dealElevenEach(TableStage& stage, BuracoGameScreen& t) {
    stage.call(t, "createDeck", {86});
    stage.call(t, "beginDistribution");
    std::map<std::string, std::vector<std::string>> hands;
    int left = 86;
    for (int i = 0; i < 11; ++i)
        for (const auto& s : kSeats) {
            hands[s].push_back(cardId("copce"[i % 4 + (s == "SOUTH")], i % 13 + 1, s == "WEST" ? 'b' : 'a'));
            stage.call(t, "distributeBuraco", {s, hands[s].back(), --left, idList(hands[s]), "a"});
        }
}

/// Six runs a side of the values 3 to 11, 35 cards, none of them in the user's hand.
std::vector<std::vector<std::string>> meldsOf(char deck) {
    const struct {
        char suit;
        int from, to;
    } runs[] = {{'c', 3, 7}, {'c', 8, 11}, {'e', 3, 8}, {'e', 9, 11}, {'o', 3, 11}, {'p', 3, 10}};
    std::vector<std::vector<std::string>> melds;
    for (const auto& r : runs) {
        std::vector<std::string> meld;
        for (int v = r.from; v <= r.to; ++v) meld.push_back(cardId(r.suit, v, deck));
        melds.push_back(meld);
    }
    return melds;
}

/// A two-seat table in the middle of a hand: 22 cards in the user's hand, 16 in the other, and
/// 12 melds of 70 cards: 108 card views.
std::shared_ptr<BuracoGameScreen> midHand(TableStage& stage) {
    BuracoClips::registerAll();
    auto t = stage.open<BuracoGameScreen>("BURACOMANO", "GALERA");
    stage.call(*t, "enterPlayer", {"SOUTH", "ana", "av01"});
    stage.call(*t, "enterPlayer", {"NORTH", "bia", "av02"});
    // Both seats taken: the invitation and the waiting texts leave the table, as in a hand in play.
    stage.call(*t, "allPlayersLoaded");
    t->closeShareDialog();
    stage.call(*t, "createDeck", {30});
    stage.call(*t, "beginDistribution2", {false});
    for (int i = 0; i < 22; ++i) {
        static const int values[] = {1, 2, 12, 13};
        const std::string south = cardId("ceop"[i % 4], values[(i / 4) % 4], i < 16 ? 'a' : 'b');
        stage.call(*t, "distributeBuraco", {"SOUTH", south, 30, pf::Value::null(), "a"});
        if (i < 16) stage.call(*t, "distributeBuraco", {"NORTH", "o01a", 30, pf::Value::null(), "a"});
    }
    stage.advance(4000);
    const auto own = meldsOf('a'), other = meldsOf('b');
    for (size_t m = 0; m < own.size(); ++m) {
        stage.call(*t, "meldPlayed", {"SOUTH", static_cast<int>(m), idList(own[m]), pf::Value::null(), true});
        stage.call(*t, "meldPlayed",
                   {"NORTH", static_cast<int>(m), idList(other[m]), pf::Value::null(), true});
    }
    stage.advance(4000);
    return t;
}

void BM_BuracoMidHandFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = midHand(stage);
    const auto& hand = t->handView().handOf("SOUTH");
    if (hand.empty()) {
        state.SkipWithError("no hand dealt");
        return;
    }
    auto flying = hand.front();
    bench::flyEachStep(state, stage, flying, kFrameMs);
    state.counters["cards"] = static_cast<double>(t->handView().getCards().size());
}
BENCHMARK(BM_BuracoMidHandFrame)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond);

/// The same table while the 70 cards of its melds fade in together, as they do after a restore:
/// each iteration is one frame in which every meld card's opacity has changed.
void BM_BuracoFadingCardsFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = midHand(stage);
    std::vector<CardPtr> fading;
    for (const char* side : {"SOUTH", "NORTH"})
        for (const auto& meld : t->melds().meldSide(side).melds)
            fading.insert(fading.end(), meld.begin(), meld.end());
    if (fading.empty()) {
        state.SkipWithError("no melds laid");
        return;
    }
    stage.host().renderFrame();
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        const double alpha = static_cast<double>(frame % 60 + 1) / 60;
        for (const auto& c : fading) c->setAlpha(alpha);
        stage.advance(kFrameMs);
        benchmark::DoNotOptimize(stage.host().renderFrame());
    }
    state.counters["fading"] = static_cast<double>(fading.size());
}
BENCHMARK(BM_BuracoFadingCardsFrame)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond);

/// Four seats dealt eleven cards each, as the server sends them; each iteration is one frame (the
/// loop up to the stage's frame pulse that moves the cards, and the drawing) while they fly. When
/// the last card has landed the table deals again. "longest_ms" is the slowest frame.
void BM_BuracoDealFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    BuracoClips::registerAll();
    auto t = fourSeatTable(stage);
    stage.host().renderFrame();
    // The first card leaves the stock 1 s after it is sent, the last one lands 0.5 s after 2 s.
    constexpr int kFirstFlightMs = 1000, kLastLandingMs = 2500;
    int elapsed = kLastLandingMs;
    double longest = 0;
    for (auto _ : state) {
        if (elapsed >= kLastLandingMs) {
            dealElevenEach(stage, *t);
            stage.advance(kFirstFlightMs);
            stage.host().renderFrame();
            elapsed = kFirstFlightMs;
        }
        // One frame as the window host runs it: the loop up to the stage's next frame pulse, then
        // the drawing.
        const auto start = std::chrono::steady_clock::now();
        for (const auto frames = stage.host().framesRun(); stage.host().framesRun() == frames; ++elapsed)
            stage.advance(1);
        const auto stepped = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(stage.host().renderFrame());
        const auto drawn = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(drawn - start).count();
        if (std::getenv("BURACO_BENCH_TRACE"))
            std::fprintf(stderr, "deal frame at %d ms: step %.1f ms, draw %.1f ms\n", elapsed,
                         std::chrono::duration<double, std::milli>(stepped - start).count(),
                         std::chrono::duration<double, std::milli>(drawn - stepped).count());
        state.SetIterationTime(ms / 1000);
        longest = std::max(longest, ms);
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_BuracoDealFrame)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("landscape")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);

/// The step in which a four-seat deal reaches the table: the local engine gives the table its 44
/// cards in one go, each made as a card view that waits for its flight. Each iteration deals anew.
void BM_BuracoDealCalls(benchmark::State& state) {
    TableStage stage;
    BuracoClips::registerAll();
    auto t = fourSeatTable(stage);
    for (auto _ : state) {
        dealElevenEach(stage, *t);
        state.PauseTiming();
        stage.advance(3000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuracoDealCalls)->Unit(benchmark::kMillisecond);

/// A play on the user's side: the side's positions from scratch, every card of the side re-tweened,
/// its labels, arrows and boxes placed. The queued animations run out between the timed calls.
void BM_BuracoMeldAreaAfterPlay(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    auto t = midHand(stage);
    const auto own = meldsOf('a');
    for (auto _ : state) {
        stage.call(*t, "meldPlayed", {"SOUTH", 0, idList(own[0]), pf::Value::null()});
        state.PauseTiming();
        stage.advance(3000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuracoMeldAreaAfterPlay)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMillisecond);

/// The geometry alone for a side that needs more rows than allowed: every spacing step, then compact
/// rows, until it keeps what it has.
void BM_BuracoMeldLayoutWorstCase(benchmark::State& state) {
    std::vector<std::vector<std::string>> melds;
    for (int m = 0; m < 12; ++m) {
        std::vector<std::string> meld;
        for (int v = 1; v <= 9; ++v) meld.push_back(cardId("ceop"[m % 4], v, 'a'));
        melds.push_back(meld);
    }
    BuracoMeldLayout::Rows rows;
    rows.landscape = state.range(0) != 0;
    rows.meldLimitHorizontal = rows.landscape ? 1045 : 520;
    rows.base = {150, 375};
    rows.baseSmall = {140, 370};
    int passes = 0;
    for (auto _ : state) {
        BuracoMeldLayout::Flags flags;
        BuracoMeldPlaces out;
        benchmark::DoNotOptimize(
            BuracoMeldLayout::calculateAllXYs(rows, melds, flags, out, 50, rows.landscape ? 2 : 4));
        passes = out.passes;
    }
    state.counters["passes"] = passes;
}
BENCHMARK(BM_BuracoMeldLayoutWorstCase)->Arg(1)->Arg(0)->ArgName("landscape")->Unit(benchmark::kMicrosecond);

/// A training table with bots: the user's turns are played at once (a stock card, then the first hand
/// card discarded), the bots think on the UI thread. Each iteration is one frame; "longest_step_ms" is
/// the longest step of the loop (timers, tweens, the bots' turns), "over_16ms" how many steps took
/// longer than a frame.
void BM_BuracoBotTurnFrames(benchmark::State& state) {
    TableStage stage;
    BuracoClips::registerAll();
    ResourceBundle::offlineGames = "truco,buraco,tranca";
    // The room choice reads the save file before it opens a training table, so the table's first
    // call does not open it (a disk read that would otherwise land in the first measured step).
    SaveGame::hasGameSaved("BURACO");
    auto t = stage.open<BuracoGameScreen>("BURACO", "TREINO");
    // The frame rate the app runs its screens at.
    if (auto* s = Screen::getStage()) s->setFrameRate(Entry::getFps());
    for (int i = 0; i < 200; ++i) {
        stage.advance(kFrameMs);
        // Drawn as the window draws while the user picks a level, so the first measured frame is a
        // frame of play, not every picture the table needs at once.
        stage.host().renderFrame();
        for (auto* layer : {t->guiLayer.get(), t->getScoreboardLayer().get()}) {
            auto dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                layer->getChildByName("BotDificultyDialog"));
            if (!dialog) continue;
            if (auto level = dialog->getChildByName(state.range(0) == 3 ? "hard" : "easy")) {
                pf::MouseEvent tap(pf::MouseEvent::CLICK);
                level->dispatchEvent(tap);
            }
        }
        if (t->hasGameBegan()) break;
        // The match-length chooser's answer, where the table does not offer the chooser itself.
        if (i == 100) t->propagateMethod("onMatchesChoice", pf::List::make({pf::Value(1)}));
    }
    if (std::getenv("BURACO_BENCH_TRACE"))
        std::fprintf(stderr, "engine %d began %d deck %d\n", t->engine() != nullptr, t->hasGameBegan(),
                     t->pileView().getDeckSize());
    double longest = 0, longestDraw = 0;
    int slow = 0;
    bool bought = false;
    for (auto _ : state) {
        if (t->isMyTurn() && t->handView().getSouthHandLocks() == 0) {
            state.PauseTiming();
            if (!bought) {
                t->propagateMethod("onPlay", pf::List::make({pf::Value("BUY")}));
                bought = true;
            } else if (!t->handView().getSouthHand().empty()) {
                t->propagateMethod("selectCardsAndPlay",
                                   pf::List::make({pf::Value("DISCARD"), pf::Value::null(),
                                                   idList({t->handView().getSouthHand().front()})}));
                bought = false;
            }
            state.ResumeTiming();
        }
        // One frame as the window host runs it: the loop up to the stage's next frame pulse, then the
        // drawing.
        const auto start = std::chrono::steady_clock::now();
        for (const auto frames = stage.host().framesRun(); stage.host().framesRun() == frames;)
            stage.advance(1);
        const auto stepped = std::chrono::steady_clock::now();
        stage.host().renderFrame();
        const auto drawn = std::chrono::steady_clock::now();
        const double step = std::chrono::duration<double, std::milli>(stepped - start).count();
        const double draw = std::chrono::duration<double, std::milli>(drawn - stepped).count();
        longest = std::max(longest, step);
        longestDraw = std::max(longestDraw, draw);
        if (step > 16) ++slow;
        if (std::getenv("BURACO_BENCH_TRACE") && (step > 4 || step + draw > 16))
            std::fprintf(stderr, "frame: step %.1f ms, draw %.1f ms, turn %s, stock %d\n", step, draw,
                         t->getCurrentPlayerPosition().c_str(), t->pileView().getDeckSize());
    }
    // The loop's step holds the bots' thinking; the drawing is the renderer's, as in any frame.
    state.counters["longest_step_ms"] = longest;
    state.counters["longest_draw_ms"] = longestDraw;
    state.counters["over_16ms"] = slow;
    state.counters["stock_left"] = t->pileView().getDeckSize();
}
BENCHMARK(BM_BuracoBotTurnFrames)
    ->Arg(1)
    ->Arg(3)
    ->ArgName("level")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3000);

/// The first frame a training table draws once it has opened over the room choice: the felt, the
/// seats, the stock and the bot level dialog with its shadow; every picture the later frames keep is
/// made in it.
void BM_BuracoTableFirstFrame(benchmark::State& state) {
    TableStage stage;
    BuracoClips::registerAll();
    ResourceBundle::offlineGames = "truco,buraco,tranca";
    SaveGame::hasGameSaved("BURACO");
    stage.host().renderFrame();
    for (auto _ : state) {
        state.PauseTiming();
        auto t = stage.open<BuracoGameScreen>("BURACO", "TREINO");
        for (int i = 0; i < 5; ++i) stage.advance(kFrameMs);
        state.ResumeTiming();
        stage.host().renderFrame();
        state.PauseTiming();
        stage.closeTables();
        t.reset();
        stage.advance(kFrameMs);
        stage.host().renderFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuracoTableFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
