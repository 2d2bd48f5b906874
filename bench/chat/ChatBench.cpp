// Costs of the table chat on the UI thread: laying out one bubble (the
// standard layout, measured, its flat pictures drawn when first shown), the
// same bubble laid out and drawn once, and one display frame of the open
// panel while its history of 500 received lines is scrolled: the loop's
// frame pulse, then the incremental renderer, as the window host runs it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TableStage.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatDynamicTextBox.h"
#include "graphics/chat/ChatSeams.h"
#include "graphics/chat/ChatSnapshotCache.h"
#include "graphics/component/DragableObject.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/BitmapData.h"
#include "truco/TrucoClips.h"
#include "truco/TrucoGameScreen.h"

using namespace zt;
using zt::tools::TableStage;

namespace {

constexpr int kFrameMs = 17;

void loadMovies(TableStage& stage) {
    ExternalMovieClipsLoader::loadNextMovieClips();
    for (int i = 0; i < 3; ++i) stage.advance(600);
}

/// One bubble: 0 a line of text with its nick, 1 a long line cut to its 250 characters, 2 a quick
/// chat (text beside an emoji), 3 an emoji line of three, 4 a long line of words cut to 250.
std::string longWords() {
    std::string s;
    while (s.size() < 400) s += "essa mão foi boa, vamos de novo? ";
    return s;
}

std::shared_ptr<ChatDynamicTextBox> bubbleOf(int kind, ChatSnapshotCache& snapshots) {
    const std::string text = kind == 0   ? "boa noite, pessoal! essa mão tá boa"
                             : kind == 1 ? std::string(400, 'a')
                             : kind == 2 ? "Oi, pessoal!"
                             : kind == 4 ? longWords()
                                         : "";
    std::vector<std::string> emojis;
    if (kind == 2) emojis = {"(hi)"};
    if (kind == 3) emojis = {"(hug)", "(hi)", "(Y)"};
    return std::make_shared<ChatDynamicTextBox>(text, false, "21:45", emojis, 403, 250, "caio", false, false,
                                                false, &snapshots);
}

void BM_BubbleLayout(benchmark::State& state) {
    TableStage stage;
    ChatSeams::install();
    loadMovies(stage);
    // A panel draws its writers' nicks and the time labels once and keeps them.
    ChatSnapshotCache snapshots;
    for (auto _ : state) {
        auto bubble = bubbleOf(static_cast<int>(state.range(0)), snapshots);
        benchmark::DoNotOptimize(bubble->bubbleH);
    }
}
BENCHMARK(BM_BubbleLayout)->DenseRange(0, 4)->ArgName("kind")->Unit(benchmark::kMicrosecond)->Repetitions(5);

/// The same bubble laid out and then drawn once, as the frame that first shows it draws it.
void BM_BubbleLayoutAndFirstDraw(benchmark::State& state) {
    TableStage stage;
    ChatSeams::install();
    loadMovies(stage);
    ChatSnapshotCache snapshots;
    auto target = pf::BitmapData::create(460, 400, true, 0);
    for (auto _ : state) {
        auto bubble = bubbleOf(static_cast<int>(state.range(0)), snapshots);
        target->draw(*bubble);
        benchmark::DoNotOptimize(target->getPixel32(10, 10));
    }
}
BENCHMARK(BM_BubbleLayoutAndFirstDraw)
    ->DenseRange(0, 4)
    ->ArgName("kind")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

/// The panel open at a Truco table after 500 lines, its list dragged up and down a little every frame.
void BM_PanelScrollFrame(benchmark::State& state) {
    TableStage stage;
    stage.orientation(state.range(0) != 0);
    TrucoClips::registerAll();
    ChatSeams::install();
    loadMovies(stage);
    auto t = stage.open<TrucoGameScreen>("TRUCO", "GALERA");
    stage.call(*t, "enterPlayer", {"SOUTH", "ana", "av01"});
    stage.call(*t, "enterPlayer", {"NORTH", "caio", "av03"});
    stage.advance(2000);
    auto chat = std::dynamic_pointer_cast<Chat>(t->chat().getChatPanel());
    chat->openChat();
    const char* who[] = {"caio", "bia", "duda"};
    for (int i = 0; i < 500; ++i) {
        if (i % 7 == 3)
            chat->appendEmojis(who[i % 3], {"(hug)", "(Y)"});
        else if (i % 11 == 5)
            chat->appendPremadeMsg(who[i % 3], "/oi");
        else
            chat->appendMsg(who[i % 3], "linha " + std::to_string(i) + ": essa mão foi boa, vamos de novo?");
    }
    stage.advance(1500);
    stage.host().renderFrame();
    auto content = chat->scrollPanel->_container;
    const double top = content->y();
    int64_t frame = 0;
    for (auto _ : state) {
        content->setY(top + 120 * std::sin(static_cast<double>(++frame) / 20));
        stage.advance(kFrameMs);
        auto stats = stage.host().renderFrame();
        benchmark::DoNotOptimize(stats);
    }
    state.counters["entries"] = static_cast<double>(chat->entries().size());
}
BENCHMARK(BM_PanelScrollFrame)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("landscape")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
