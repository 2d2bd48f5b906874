/*
 * Grows a tree of plays from a root position, scores its nodes and answers the best one. A node
 * keeps only its own step; its position is rebuilt by replaying the steps from the root down on a
 * copy of the initial state, which is why that same state is handed to every level. A search first
 * spreads the tree until its node or time budget is spent, then scores whatever was attached. The
 * test for a justified taking of the pile uses the same play generators but builds no tree.
 */
#include "buraco/tree/BuracoNode.h"

#include <algorithm>

#include "buraco/tree/BuracoEvaluation.h"

namespace zt {

namespace {
bool overBudget(const NodeCount& n, const char* tag) {
    return n.getTotalCount() > n.maxTotalNodes || n.hasToStopByTime(tag);
}
}  // namespace

// The parent link is a raw pointer to this node, so a node must stay at its address while it has
// children. getDataPlayList depends on the link to find the path.
void BuracoNode::addChildNode(BuracoNodePtr child) {
    child->parent = this;
    childs.push_back(std::move(child));
}

// Climbs from this node to the root and then reverses, because the steps must be replayed oldest
// first. The pointers lead into the nodes and are valid only while those live.
std::vector<const BuracoDataPlay*> BuracoNode::getDataPlayList() const {
    std::vector<const BuracoDataPlay*> steps;
    for (const BuracoNode* n = this; n; n = n->parent) steps.push_back(&n->data);
    std::reverse(steps.begin(), steps.end());
    return steps;
}

BuracoState BuracoNode::putOnStateByDataPlays(const BuracoState& initialState) const {
    BuracoState s = initialState.clone();
    s.cardToJustifyCount = initialState.cardToJustifyCount;
    s.putOnStateByDataPlays(getDataPlayList());
    return s;
}

void BuracoNode::setCanContinue(BuracoNodes& nodes, bool flag) {
    for (auto& n : nodes) n->canContinue_ = flag;
}

int BuracoNode::count() const {
    int n = 1;
    for (const auto& c : childs) n += c->count();
    return n;
}

// Attaches all children of this node before going down into the first. A level of 0 adds one
// generation and stops; the default -1 never counts down to 0, so only the budget, the flags or a
// lack of plays ends it. Children attached before the budget ran out stay in the tree and are
// scored.
void BuracoNode::spreadInBreadth(const BuracoState& state, NodeCount& nodeCount, int level) {
    if (overBudget(nodeCount, "Node.spreadInbreadth")) return;
    for (auto& child : createNewNodesInBreadth(state, nodeCount)) addChildNode(std::move(child));
    if (childs.empty() || level == 0 || overBudget(nodeCount, "Node.spreadInbreadth")) return;
    for (auto& child : childs) {
        if (!child->canContinue()) continue;
        child->spreadInBreadth(state, nodeCount, level - 1);
        if (overBudget(nodeCount, "Node.spreadInbreadth2")) return;
    }
}

BuracoNodes BuracoNode::createNewNodesInBreadth(const BuracoState& state, NodeCount& nodeCount) {
    BuracoState S = putOnStateByDataPlays(state);
    const int seat = S.currHandPos;
    // With an open pile, twin cards of one face are offered once, since they would lead to the
    // same plays.
    Cards hand = S.variant->trashOpen ? S.getNoDuplicatedHandCards(seat) : S.getHandCards(seat);
    // A hand card that is the very card of a meld is never offered again.
    for (const auto& side : S.melds)
        for (const auto& meld : side)
            for (int i = static_cast<int>(hand.size()) - 1; i >= 0; --i)
                if (tc::has(meld, hand[i])) {
                    hand.erase(hand.begin() + i);
                    break;
                }
    BuracoNodes children;
    const std::optional<int> card = cardToJustify;
    if (S.variant->trincaAllowed) {
        S.generateNewTrincasWithMatrix(hand, seat, children, nodeCount, card);
        // Once a play for the card to justify is found, this flag turns false and is passed on to
        // the children below, so they are not spread further. The other kinds of play are still
        // generated at this level.
        if (card && !children.empty()) canContinue_ = false;
    }
    S.generateNewSequencesWithMatrix(hand, seat, children, nodeCount, card);
    if (card && !children.empty()) canContinue_ = false;
    if (overBudget(nodeCount, "createNewNodesInBreadth 0")) {
        setCanContinue(children, canContinue_);
        return children;
    }
    S.generateNewNodesWithMelds(hand, seat, children, nodeCount, card);
    if (card && !children.empty()) canContinue_ = false;
    setCanContinue(children, canContinue_);
    return children;
}

// Unless alreadyDisarted is set, the caller's state keeps the top card added to the hand, while
// the pile still holds it too. candidatesExisted becomes true only when plays were found and all
// of them failed; on success it stays false.
bool BuracoNode::hasAnyJustifiedGamePossible(BuracoState& state, NodeCount& nodeCount, bool alreadyDisarted,
                                             bool* candidatesExisted) {
    if (candidatesExisted) *candidatesExisted = false;
    if (state.discard.empty()) return false;
    const int card = state.discard.back();
    if (state.variant->tranca && tc::value(card) == 3) return false;
    const int seat = state.currHandPos;
    if (!alreadyDisarted) state.lastCardFromDiscardToHand(seat);
    const Cards hand = state.getHandCards(seat);
    BuracoNodes candidates;
    bool existed = false;
    auto check = [&]() {
        for (const auto& c : candidates) {
            // Each candidate is played on its own clone, so a failed one leaves no trace for the
            // next. The flag true makes isValidState count the rest of the pile as cards still to
            // come into the hand.
            BuracoState copy = state.clone();
            copy.putOnStateByDataPlay(c->data);
            if (copy.isValidState(copy.isMyPlayer(), true)) return true;
        }
        if (!candidates.empty()) existed = true;
        return false;
    };
    if (state.variant->trincaAllowed) {
        state.generateNewTrincasWithMatrix(hand, seat, candidates, nodeCount, card);
        if (check()) return true;
    }
    state.generateNewSequencesWithMatrix(hand, seat, candidates, nodeCount, card);
    if (check()) return true;
    state.generateNewNodesWithMelds(hand, seat, candidates, nodeCount, card);
    if (check()) return true;
    if (candidatesExisted) *candidatesExisted = existed;
    return false;
}

// Scores a node before its children, with one random source for the whole walk. In a one-state
// check the walk ends at this node.
void BuracoNode::evaluate(bool myMelds, const BuracoState& initialState, EvalMap& evalMap,
                          std::optional<int> card, Random& rng) const {
    BuracoEvaluation::evaluate(myMelds, evalMap, *this, initialState, botLevel, card, rng);
    if (evalMap.oneStateCheck) return;
    for (const auto& child : childs) child->evaluate(myMelds, initialState, evalMap, card, rng);
}

// Children are added to those already present, so a node is meant for one search. Without oneState
// its score stays at minus infinity and cannot win; on a tie the play from the tree is kept, as
// only a strictly higher oneScore rejects it.
std::optional<EvalResult> BuracoNode::getBestCombination(bool myMelds, const BuracoState& initialState,
                                                         const BuracoState* oneState, const pf::Clock& clock,
                                                         Random& rng, NodeCount**) {
    lastBudget = std::make_unique<NodeCount>(timeBudgetMs(botLevel), clock);
    spreadInBreadth(initialState, *lastBudget, -1);
    double oneScore = -std::numeric_limits<double>::infinity();
    if (oneState) {
        EvalMap one;
        one.oneStateCheck = true;
        BuracoEvaluation::evaluate(myMelds, one, *this, *oneState, botLevel, std::nullopt, rng);
        oneScore = one.eval;
    }
    EvalMap map;
    evaluate(myMelds, initialState, map, cardToJustify, rng);
    if (!map.evalResult.node) return std::nullopt;
    if (oneScore > map.eval) return std::nullopt;
    return map.evalResult;
}

}  // namespace zt
