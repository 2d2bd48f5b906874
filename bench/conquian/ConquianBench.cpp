#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ConquianSelfPlay.h"
#include "conquian/system/ConquianBot.h"
#include "conquian/system/ConquianSystem.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"

using namespace zt;
using namespace zt::test;

namespace {

using Ids = ConquianRules::Ids;
using Melds = ConquianRules::Melds;

/// An engine at the level with "EAST" to move on the offered card: the hand, its table melds, and
/// every other card in the deck.
struct BotPosition {
    std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    ConquianSystemPtr engine;
    ConquianBotPtr bot;

    explicit BotPosition(int level) {
        SysContainer2::rd() = Random(5);
        engine = std::make_shared<ConquianSystem>(table, timers, false);
        engine->methodTable().invoke(*engine, "onFillWithBots", {level});
        bot = std::dynamic_pointer_cast<ConquianBot>(engine->botDriver());
    }
    void arrange(const Ids& hand, const Melds& board, const std::string& offered) {
        Ids placed = hand;
        for (const auto& c : ConquianRules::cardsOf(board)) placed.push_back(c);
        placed.push_back(offered);
        engine->deck.clear();
        for (const auto& c : ConquianRules::deckCodes())
            if (!ConquianRules::contains(placed, c)) engine->deck.push_back(c);
        engine->hands = {{"SOUTH", {}}, {"EAST", hand}, {"NORTH", {}}};
        engine->meldsInBoard = {{"SOUTH", {}}, {"EAST", board}, {"NORTH", {}}};
        engine->discardCard = offered;
        engine->currentPlayer = "EAST";
        engine->turnOwner = "SOUTH";
        engine->needDiscard = engine->alreadyQuiero = false;
        for (const auto& [seat, h] : engine->hands) bot->setBotHand(seat, h);
        bot->setCurrentPlayer("EAST");
        bot->setDiscardCard(offered);
        table->clear();
    }
};

/// One decision of the level's move on its heaviest search: eight hand cards full of partial melds
/// and an offered card for the easy and medium moves; for the hard move a table of long melds, so
/// that the pool re-meld searches nine cards.
void BM_BotDecision(benchmark::State& state) {
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
    const int level = static_cast<int>(state.range(0));
    BotPosition p(level);
    const Ids hand = {"o01a01", "o02a02", "e01a01", "e02a02", "c03a03", "c04a04", "p11a08", "p13a10"};
    const Ids hardHand = {"c11a08", "o13a10"};
    const Melds hardBoard = {{"e05a05", "e06a06", "e07a07", "e11a08"},
                             {"o01a01", "o02a02", "o03a03", "o04a04"}};
    for (auto _ : state) {
        state.PauseTiming();
        if (level == 3)
            p.arrange(hardHand, hardBoard, "p11a08");
        else
            p.arrange(hand, {}, "e12a09");
        state.ResumeTiming();
        if (level == 1)
            p.bot->doEasyBotPlay();
        else if (level == 2)
            p.bot->doMediumBotPlay();
        else
            p.bot->doHardBotPlay();
    }
    Logger::resetLevels();
}

/// The final action that looks for a hand card to force: the partial meld search of the hand.
void BM_DiscardChoice(benchmark::State& state) {
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
    BotPosition p(2);
    p.arrange({"o01a01", "o02a02", "e01a01", "e02a02", "c03a03", "c04a04", "p11a08", "p13a10"}, {}, "e12a09");
    for (auto _ : state) benchmark::DoNotOptimize(p.bot->getBestCardToDiscard("EAST"));
    Logger::resetLevels();
}

void BM_SelfPlayMatch(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) {
        ConquianSelfPlay game({static_cast<int>(state.range(0)), false});
        SelfPlayOptions options;
        options.seed = seed++;
        const auto report = runSelfPlay(game, options);
        if (!report.finished || !report.violations.empty()) state.SkipWithError("a match broke the rules");
    }
    state.SetItemsProcessed(state.iterations());  // items: whole games
}

}  // namespace

BENCHMARK(BM_BotDecision)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        double m = 0;
        for (double x : v) m = std::max(m, x);
        return m;
    });
BENCHMARK(BM_DiscardChoice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelfPlayMatch)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
