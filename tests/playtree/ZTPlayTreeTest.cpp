/*
 * Checks the game tree search in two ways: against a plain minimax on tic-tac-toe, and on scripted
 * trees whose scores, turns and side effects the test sets. Constructing a ZTPlayTree already
 * grows it, within a number of levels, a node limit and a time budget measured on the manual
 * clock; findBestComputerMove then picks among the root's sons. Nodes, hooks and the trace sink
 * must therefore be in place before the tree is constructed. Where growth stopped is read from the
 * depth, the expansion counts and the trace lines.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <random>
#include <stdexcept>

#include "platform/loop/Trace.h"
#include "playtree/ZTPlayTree.h"
#include "support/ManualLoop.h"

using namespace zt;

namespace {

// ---- tic-tac-toe, a small game to check the search against plain minimax ----

struct Cell : ZTPlayTreePlay {
    explicit Cell(int c) : cell(c) {}
    int cell;
};

// Cells are numbered row by row from 0; the rows come first, then the columns, then the two
// diagonals.
constexpr int LINES[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                             {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

// An empty cell holds 0 and so tests as false. Boards are plain values: each move works on its own
// copy.
struct Board {
    std::array<char, 9> cells{};
    char toMove = 'x';
    // Gives the winner's mark, or 0 while no line is complete, so callers can use it as a
    // condition. The first test keeps three empty cells from counting as a line.
    char winner() const {
        for (const auto& l : LINES)
            if (cells[l[0]] && cells[l[0]] == cells[l[1]] && cells[l[1]] == cells[l[2]]) return cells[l[0]];
        return 0;
    }
    bool full() const {
        for (char c : cells)
            if (!c) return false;
        return true;
    }
    // Scores from the side of me, whoever is to move. Without a winner, a line held by one side
    // alone counts the square of its marks: two of mine add 4, one of theirs takes 1, and a mixed
    // line counts nothing. That is at most 8 * 4 = 32 either way, so no open position can outweigh
    // a win of 1000.
    int score(char me) const {
        const char w = winner();
        if (w) return w == me ? 1000 : -1000;
        int s = 0;
        for (const auto& l : LINES) {
            int mine = 0, theirs = 0;
            for (int i : l) {
                if (cells[i] == me)
                    ++mine;
                else if (cells[i])
                    ++theirs;
            }
            if (!theirs) s += mine * mine;
            if (!mine) s -= theirs * theirs;
        }
        return s;
    }
    std::vector<std::pair<int, Board>> moves() const {
        std::vector<std::pair<int, Board>> out;
        // A won board has no moves, which makes it a leaf for both searches although cells are
        // still free.
        if (winner()) return out;
        for (int i = 0; i < 9; ++i)
            if (!cells[i]) {
                Board b = *this;
                b.cells[i] = toMove;
                b.toMove = toMove == 'x' ? 'o' : 'x';
                out.emplace_back(i, b);
            }
        return out;
    }
};

// me is handed down unchanged to every son, so the scores keep one point of view while isMyTurn
// alternates with the board. cell is the move that led to this node; the tests give the root -1.
struct TttNode : ZTPlayTreeNode {
    TttNode(Board b, char me, int cell) : board(b), me(me), cell(cell) {}
    bool isMyTurn() const override { return board.toMove == me; }
    Sons expand() override {
        Sons s;
        for (auto& [c, b] : board.moves()) s.push_back(std::make_shared<TttNode>(b, me, c));
        return s;
    }
    int evaluate() override { return board.score(me); }
    ZTPlayTreePlayPtr getPlay() const override { return std::make_shared<Cell>(cell); }
    Board board;
    char me;
    int cell;
};

// The reference result: a full search without pruning or limits, stopping when the levels run out
// or no move is left. The extreme starting value of best is always replaced, since moves is not
// empty once the loop is reached.
int plainMinimax(const Board& b, char me, int levels) {
    auto moves = b.moves();
    if (levels == 0 || moves.empty()) return b.score(me);
    int best = b.toMove == me ? INT_MIN : INT_MAX;
    for (auto& [c, next] : moves) {
        const int v = plainMinimax(next, me, levels - 1);
        best = b.toMove == me ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

// ---- scripted trees ---------------------------------------------------------

struct Play : ZTPlayTreePlay {
    explicit Play(int i) : id(i) {}
    int id;
};

/// A node whose sons, score and turn are given; expanding may run a hook.
struct Scripted : ZTPlayTreeNode {
    Scripted(int id, int score, bool mine) : id(id), score(score), mine(mine) {}
    bool isMyTurn() const override { return mine; }
    Sons expand() override {
        // The hook runs before the count and before the sons are handed over, so a hook that
        // throws leaves the expansion uncounted, and one that moves the clock makes the expansion
        // cost time.
        if (onExpand) onExpand();
        ++expansions;
        return children;
    }
    int evaluate() override { return score; }
    ZTPlayTreePlayPtr getPlay() const override { return std::make_shared<Play>(id); }
    // The son gets the opposite turn, so only the root's turn is chosen by hand. Returning the son
    // lets calls be chained: root->add(1, 5)->add(11, -100) gives son 1 a reply.
    std::shared_ptr<Scripted> add(int childId, int childScore) {
        auto c = std::make_shared<Scripted>(childId, childScore, !mine);
        children.push_back(c);
        return c;
    }
    int id, score;
    bool mine;
    int expansions = 0;
    Sons children;
    std::function<void()> onExpand;
};

// A null play becomes -1, so a missing move shows up as a failed comparison and not as a crash.
int playId(const ZTPlayTreePlayPtr& p) {
    return p ? std::static_pointer_cast<Play>(p)->id : -1;
}

class PlayTreeTest : public zt::test::ManualLoopTest {
  protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to put the earlier one back before the
        // fixture is gone.
        old_ = pf::setTraceSink([this](const std::string& l) { lines.push_back(l); });
    }
    void TearDown() override { pf::setTraceSink(old_); }
    bool logged(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // Returns lines.size() when the text is absent; callers check for that before they compare two
    // positions.
    size_t positionOf(const std::string& text) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return i;
        return lines.size();
    }
    std::vector<std::string> lines;
    std::function<void(const std::string&)> old_;
};

TEST_F(PlayTreeTest, EqualsPlainMinimaxOnTicTacToe) {
    // The fixed seed gives the same boards and depths in every run.
    std::mt19937 rng(5);
    for (int round = 0; round < 60; ++round) {
        Board b;
        const int opening = static_cast<int>(rng() % 4);
        // At most three marks are placed, two of them by x, so no line can be complete. There is
        // always a move left, and the modulo never divides by zero.
        for (int i = 0; i < opening; ++i) {
            auto m = b.moves();
            b = m[rng() % m.size()].second;
        }
        if (b.moves().size() < 2) continue;
        const int levels = 1 + static_cast<int>(rng() % 4);
        Random shuffle(1 + round);
        // Even four levels from the empty board make only 9 + 72 + 504 + 3024 = 3609 nodes, so the
        // node limit does not cut the search.
        ZTPlayTree tree(std::make_shared<TttNode>(b, b.toMove, -1), levels, 1000000, ml.clock.operator*(),
                        &shuffle);
        EXPECT_EQ(tree.depth, std::min<int>(levels, 9 - opening));
        auto move = tree.findBestComputerMove();
        ASSERT_NE(move, nullptr);
        // Moves are compared by their minimax value and not by cell, because several can tie and
        // the shuffle may pick any of them. The move itself uses up one level, hence levels - 1.
        int best = INT_MIN, chosen = INT_MIN;
        for (auto& [c, next] : b.moves()) {
            const int v = plainMinimax(next, b.toMove, levels - 1);
            best = std::max(best, v);
            if (c == std::static_pointer_cast<Cell>(move)->cell) chosen = v;
        }
        EXPECT_EQ(chosen, best) << "round " << round;
    }
}

TEST_F(PlayTreeTest, CountsEveryNodeMadeButTheRoot) {
    ZTPlayTree tree(std::make_shared<TttNode>(Board{}, 'x', -1), 2, 1000000, *ml.clock);
    // Nine first moves with eight replies each make 81; nobody can win within two moves, so no
    // branch is shorter.
    EXPECT_EQ(tree.nodeCount, 9 + 9 * 8);
    EXPECT_EQ(tree.depth, 2);
    EXPECT_TRUE(logged("Max depth reached 2"));
    EXPECT_TRUE(logged("81 nodes generated in 0 miliseconds (depth 2)"));
}

TEST_F(PlayTreeTest, RootWithoutMovesOrWithOne) {
    auto none = std::make_shared<Scripted>(0, 0, true);
    ZTPlayTree empty(none, 5, 100, *ml.clock);
    EXPECT_EQ(empty.depth, 0);
    EXPECT_EQ(empty.findBestComputerMove(), nullptr);

    // With a single move there is nothing to weigh: the son is returned without being expanded,
    // and the depth stays 0.
    auto one = std::make_shared<Scripted>(0, 0, true);
    auto only = one->add(1, 7);
    only->add(2, -5);
    ZTPlayTree single(one, 5, 100, *ml.clock);
    EXPECT_EQ(single.depth, 0);
    EXPECT_EQ(only->expansions, 0);
    EXPECT_EQ(playId(single.findBestComputerMove()), 1);

    auto doomed = std::make_shared<Scripted>(0, 0, true);
    // A son scored INT_MIN is not picked, even when it is the only one, and the result is null.
    doomed->add(1, INT_MIN);
    ZTPlayTree lost(doomed, 5, 100, *ml.clock);
    EXPECT_EQ(lost.findBestComputerMove(), nullptr);
}

TEST_F(PlayTreeTest, DepthOneTakesTheBestScore) {
    auto root = std::make_shared<Scripted>(0, 0, true);
    // Son 3 is worth 90 and the others their own number. The replies of -100 would change that if
    // they were reached, which one level must not do.
    for (int i = 1; i <= 5; ++i) root->add(i, i == 3 ? 90 : i)->add(10 + i, -100);
    ZTPlayTree tree(root, 1, 100, *ml.clock);
    EXPECT_EQ(tree.depth, 1);
    EXPECT_EQ(playId(tree.findBestComputerMove()), 3);
    for (const auto& s : root->children) EXPECT_EQ(std::static_pointer_cast<Scripted>(s)->expansions, 0);
}

TEST_F(PlayTreeTest, NodeLimitBelowTheRootMoves) {
    auto root = std::make_shared<Scripted>(0, 0, true);
    for (int i = 1; i <= 4; ++i) root->add(i, i * 10)->add(10 + i, -100);
    // The limit of 3 is below the four root moves. The first level does not count as a depth, yet
    // its sons can still be chosen by their own scores, and son 4 wins with 40.
    ZTPlayTree tree(root, 5, 3, *ml.clock);
    EXPECT_TRUE(logged("Enough nodes!"));
    EXPECT_EQ(tree.depth, 0);
    EXPECT_EQ(playId(tree.findBestComputerMove()), 4);
}

TEST_F(PlayTreeTest, NodeLimitHalfwayThroughALevel) {
    for (uint32_t seed : {3u, 77u, 123456789u, 987654321u}) {
        auto root = std::make_shared<Scripted>(0, 0, true);
        // The expected move depends on which son is expanded first. If it is this one, its worth
        // falls from 100 to its worst reply, 1, and son 2 wins with 50 against 40. If son 2 or 3
        // comes first, it rises to 60 or 70, still below the 100 here, so son 1 wins.
        auto a = root->add(1, 100);  // looks best as a leaf, but its replies are bad
        for (int r : {1, 2, 3}) a->add(10 + r, r);
        auto b = root->add(2, 50);
        for (int r : {60, 61, 62}) b->add(r, r);
        auto c = root->add(3, 40);
        for (int r : {70, 71, 72}) c->add(r, r);
        Random order(seed);
        ZTPlayTree tree(root, 5, 4, *ml.clock, &order);
        EXPECT_TRUE(logged("Enough nodes!"));
        EXPECT_EQ(tree.depth, 1);
        // The build stops after the first expansion of the level: only that son has replies.
        const auto first = std::static_pointer_cast<Scripted>((*root->sons)[0]);
        int expanded = 0;
        for (const auto& s : root->children) expanded += std::static_pointer_cast<Scripted>(s)->expansions;
        EXPECT_EQ(expanded, 1);
        EXPECT_EQ(first->expansions, 1);
        // With its replies scored, the first son is worth its worst reply.
        EXPECT_EQ(playId(tree.findBestComputerMove()), first->id == 1 ? 2 : 1) << "seed " << seed;
    }
}

TEST_F(PlayTreeTest, TimeBudgetCutsTheLevelThenTheBuild) {
    auto root = std::make_shared<Scripted>(0, 0, true);
    // Time moves only through this hook, by 1000 ms for each expansion, so the cut falls at the
    // same node in every run.
    auto tick = [this] { ml.clock->set(ml.clock->monotonicMs() + 1000); };
    root->onExpand = tick;
    for (int i = 1; i <= 4; ++i) {
        auto son = root->add(i, i);
        son->onExpand = tick;
        son->add(10 * i, i);
    }
    ZTPlayTree tree(root, 10, 1000, *ml.clock);
    // Two separate checks are expected to report, the one within a level before the one between
    // levels.
    const size_t current = positionOf("Time's up for expanding current level!");
    const size_t next = positionOf("Time's up for expanding to the next level!");
    EXPECT_LT(current, lines.size());
    EXPECT_LT(next, lines.size());
    EXPECT_LT(current, next);
    // The level cut short by time counts towards the depth, unlike the one cut short by the node
    // limit in the test above.
    EXPECT_EQ(tree.depth, 2);
    int expanded = 0;
    for (const auto& s : root->children) expanded += std::static_pointer_cast<Scripted>(s)->expansions;
    EXPECT_EQ(expanded, 3);  // 2000, 3000, then 4000 ms: the fourth is left
    EXPECT_NE(tree.findBestComputerMove(), nullptr);
}

TEST_F(PlayTreeTest, AnErrorEndsTheGrowthAndKeepsWhatWasBuilt) {
    auto root = std::make_shared<Scripted>(0, 0, true);
    // add returns the son, so the hook sits on son 1 and not on the root. Its exception must not
    // leave the constructor: the text is logged, the depth stays at 1, and son 2 wins with 9
    // against 5.
    root->add(1, 5)->onExpand = [] { throw std::runtime_error("broken position"); };
    root->add(2, 9);
    ZTPlayTree tree(root, 5, 100, *ml.clock);
    EXPECT_TRUE(logged("broken position"));
    EXPECT_EQ(tree.depth, 1);
    EXPECT_EQ(playId(tree.findBestComputerMove()), 2);
}

TEST_F(PlayTreeTest, EqualMovesAreChosenAtRandom) {
    std::set<int> chosen;
    for (uint32_t i = 1; i < 40; ++i) {
        // The unsigned product wraps modulo 2^32, which is well defined and spreads the 39 seeds
        // over the whole range.
        const uint32_t seed = i * 2654435761u;
        auto root = std::make_shared<Scripted>(0, 0, true);
        for (int i = 1; i <= 3; ++i) root->add(i, 7);
        Random order(seed);
        ZTPlayTree tree(root, 1, 100, *ml.clock, &order);
        chosen.insert(playId(tree.findBestComputerMove()));
    }
    EXPECT_EQ(chosen, (std::set<int>{1, 2, 3}));
    // Without nodes or a generator the result must still be one of the two signs, not 0, which
    // would mean equal.
    const int order = ZTPlayTree::randomize(nullptr, nullptr);
    EXPECT_TRUE(order == 1 || order == -1);
}

}  // namespace
