/*
 * Measures move generation and the bot's choice of a move at three levels. The benchmarks share
 * one set of 17 boards, the opening and 16 mid-game positions, built once by boards() and only
 * queried afterwards. The fixed seed is there to give each run the same positions, so that timings
 * can be compared. botDecision() holds the loop for levels 2 and 3 and makes one decision per
 * iteration.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "backgammon/system/BackgammonTable.h"
#include "utils/Random.h"

namespace zt {

namespace {

/// Mid-game boards: random legal single-die moves of both sides from the opening, from a seed.
std::vector<BackgammonTablePtr> midGameBoards(int count, int plies) {
    std::vector<BackgammonTablePtr> boards;
    Random random(17);
    while (static_cast<int>(boards.size()) < count) {
        auto board = std::make_shared<BackgammonTable>(false, true);
        board->setHasGameBegun(true);
        std::string side = BackgammonTable::SOUTH;
        for (int ply = 0; ply < plies && !board->isGameEnded(); ++ply) {
            const int die = 1 + random.nextIndex(6);
            auto moves = board->getPossibleMoves(side, die);
            // A side without a legal move passes, and the pass still counts as a ply.
            if (!moves.empty())
                board->doMove(moves[static_cast<size_t>(random.nextIndex(static_cast<int>(moves.size())))]);
            side = BackgammonTable::otherSide(side);
        }
        // A finished game is thrown away and another is played. The generator carries on from
        // where it was, so the new try gets different dice.
        if (board->isGameEnded()) continue;
        // Sets the turn to the side the bot benchmarks play for. After 20 plies that began with
        // SOUTH it would be SOUTH's again.
        board->setCurrentPosition(std::string(BackgammonTable::NORTH));
        boards.push_back(board);
    }
    return boards;
}

const std::vector<BackgammonTablePtr>& boards() {
    static const auto b = [] {
        auto v = midGameBoards(16, 20);
        auto opening = std::make_shared<BackgammonTable>(false, true);
        opening->setHasGameBegun(true);
        opening->setCurrentPosition(std::string(BackgammonTable::NORTH));
        // The opening goes to index 0, so the loops that step through the boards start with it.
        v.insert(v.begin(), opening);
        return v;
    }();
    return b;
}

void BM_MoveGeneration(benchmark::State& state) {
    int64_t moves = 0;
    // One iteration is 17 boards x 6 dice x 2 sides = 204 calls, and the reported time covers them
    // all. The item count is the number of moves found, not of calls.
    for (auto _ : state) {
        for (const auto& board : boards())
            for (int die = 1; die <= 6; ++die)
                for (const char* side : {BackgammonTable::SOUTH, BackgammonTable::NORTH}) {
                    auto m = board->getPossibleMoves(side, die);
                    moves += static_cast<int64_t>(m.size());
                    benchmark::DoNotOptimize(m);
                }
    }
    state.SetItemsProcessed(moves);
}
BENCHMARK(BM_MoveGeneration);

// One bot decision per board: level 2 scores the moves, level 3 the boards; the roll is a plain one
// (6-5) or the worst case, a fresh double (four values left).
void botDecision(benchmark::State& state, int level, const std::vector<int>& values) {
    size_t i = 0;
    for (auto _ : state) {
        // Takes the boards in turn, 0 to 16 and then 0 again, so the result is an average over
        // easy and crowded positions alike.
        const auto& board = boards()[i++ % boards().size()];
        auto move =
            level == 2 ? board->getBestMoveBasedOnMove(values) : board->getBestMoveBasedOnTable(values);
        benchmark::DoNotOptimize(move);
    }
}
void BM_BotLevel1(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        const auto& board = boards()[i++ % boards().size()];
        // One call for each die of a 6-5 roll. The first move is not played before the second is
        // asked for, so both see the same board, and the time is that of the pair.
        auto a = board->getRandomMove(BackgammonTable::NORTH, 6, 0.5);
        auto b = board->getRandomMove(BackgammonTable::NORTH, 5, 0.5);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_BotLevel1)->Unit(benchmark::kMicrosecond);
void BM_BotLevel2Plain(benchmark::State& state) {
    botDecision(state, 2, {6, 5});
}
void BM_BotLevel2Double(benchmark::State& state) {
    botDecision(state, 2, {4, 4, 4, 4});
}
void BM_BotLevel3Plain(benchmark::State& state) {
    botDecision(state, 3, {6, 5});
}
void BM_BotLevel3Double(benchmark::State& state) {
    botDecision(state, 3, {4, 4, 4, 4});
}
BENCHMARK(BM_BotLevel2Plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BotLevel2Double)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BotLevel3Plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BotLevel3Double)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace zt
