#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "buraco/tree/BuracoDataPlay.h"
#include "buraco/tree/BuracoState.h"
#include "buraco/tree/EvalResult.h"
#include "buraco/tree/NodeCount.h"
#include "platform/loop/Clock.h"
#include "utils/Random.h"

namespace zt {

/// One node of the bot's play tree: one step, its children, and the card the
/// plan below it must still lay. Its state is rebuilt from the root state by
/// applying the steps of its path.
class BuracoNode {
  public:
    /// Time budgets of one search by bot level.
    static int64_t timeBudgetMs(int botLevel) { return botLevel == 1 ? 50 : botLevel == 2 ? 200 : 400; }

    BuracoNode(BuracoDataPlay data, int botLevel) : data(std::move(data)), botLevel(botLevel) {}

    void addChildNode(BuracoNodePtr child);
    std::vector<const BuracoDataPlay*> getDataPlayList() const;
    BuracoState putOnStateByDataPlays(const BuracoState& initialState) const;
    static void setCanContinue(BuracoNodes& nodes, bool flag);
    bool canContinue() const { return canContinue_; }
    /// Nodes in this subtree, this one included.
    int count() const;

    void spreadInBreadth(const BuracoState& state, NodeCount& nodeCount, int level = -1);
    BuracoNodes createNewNodesInBreadth(const BuracoState& state, NodeCount& nodeCount);
    /// Whether the seat to move can lay the pile's top card in a valid play;
    /// candidatesExisted tells a play that only fails the going-out rule.
    bool hasAnyJustifiedGamePossible(BuracoState& state, NodeCount& nodeCount, bool alreadyDisarted = false,
                                     bool* candidatesExisted = nullptr);
    void evaluate(bool myMelds, const BuracoState& initialState, EvalMap& evalMap,
                  std::optional<int> cardToJustify, Random& rng) const;
    /// Spreads the tree within the level's budget, scores every node and
    /// answers the best; none when nothing was admitted, or when oneState
    /// (the position without taking) scores strictly higher.
    std::optional<EvalResult> getBestCombination(bool myMelds, const BuracoState& initialState,
                                                 const BuracoState* oneState, const pf::Clock& clock,
                                                 Random& rng, NodeCount** budgetOut = nullptr);

    BuracoDataPlay data;
    BuracoNode* parent = nullptr;
    BuracoNodes childs;
    int botLevel;
    std::optional<int> cardToJustify;
    bool canContinue_ = true;
    /// The budget of the last search run from this node (benchmarks read it).
    std::unique_ptr<NodeCount> lastBudget;
};

}  // namespace zt
