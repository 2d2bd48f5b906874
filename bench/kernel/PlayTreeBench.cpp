/*
 * Times a three-ply search by ZTPlayTree over a small made-up game, whose cheap moves and scoring
 * leave mostly the tree's own work to measure. The tree expands a node into its sons and reads
 * their scores. Without cut-offs there are 30 + 870 + 24360 = 25260 positions below the root.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "playtree/ZTPlayTree.h"

using namespace zt;

namespace {

/// A picking game: players take turns taking one of 30 numbers; a position
/// scores the searching side's sum minus the other side's.
struct Pick : ZTPlayTreePlay {
    explicit Pick(int n) : number(n) {}
    int number;
};

struct PickNode : ZTPlayTreeNode {
    static constexpr int N = 30;
    std::array<signed char, N> owner{};  // 0 free, 1 searching side, -1 other side
    bool mine = true;
    int taken = -1;
    int score = 0;

    bool isMyTurn() const override { return mine; }
    Sons expand() override {
        Sons sons;
        sons.reserve(N);
        for (int i = 0; i < N; ++i) {
            if (owner[i]) continue;
            auto s = std::make_shared<PickNode>(*this);
            // The copy also takes over the parent's sons member; clearing it lets the new node
            // start unexpanded.
            s->sons.reset();
            s->owner[i] = mine ? 1 : -1;
            s->mine = !mine;
            s->taken = i;
            // Number i is worth 1 to 13: i = 5 gives 35 % 13 + 1 = 10, added on the searching
            // side's turn, otherwise subtracted.
            s->score = score + (mine ? 1 : -1) * ((i * 7) % 13 + 1);
            sons.push_back(std::move(s));
        }
        return sons;
    }
    int evaluate() override { return score; }
    ZTPlayTreePlayPtr getPlay() const override { return std::make_shared<Pick>(taken); }
};

void playTreeThreePly(benchmark::State& state) {
    int64_t nodes = 0;
    // Shared by all iterations, so each new tree continues the random sequence instead of
    // restarting it.
    Random order(12345);
    for (auto _ : state) {
        ZTPlayTree tree(std::make_shared<PickNode>(), 3, 10000000, ZTPlayTree::systemClock(), &order);
        benchmark::DoNotOptimize(tree.findBestComputerMove());
        nodes += tree.nodeCount;
    }
    state.counters["nodes_per_s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes) / state.iterations());
}

}  // namespace

BENCHMARK(playTreeThreePly)->Unit(benchmark::kMillisecond);
