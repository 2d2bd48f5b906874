/*
 * Decides for a bot whether to draw from the stock or take the discard, and which melds to lay.
 * Each plan comes from search(), which runs the tree from a fresh root and turns the best end
 * state into combinations. buyDecision() tries the take on a cloned state first; if the stock
 * wins, planMelds() is meant to follow once the drawn card is in the hand. layingOrder() then
 * arranges a plan for play.
 */
#include "buraco/tree/BuracoBotBrain.h"
#include "buraco/tree/NodeCount.h"

#include <algorithm>

#include "buraco/tree/BuracoEvaluation.h"
#include "buraco/tree/BuracoNode.h"
#include "buraco/tree/TreeRules.h"

namespace zt {

namespace {

struct Plan {
    std::vector<Combination> combos;
};

// One search from a fresh root; the plan as combinations over the searched state.
std::optional<Plan> search(const BuracoState& state, int level, std::optional<int> cardToJustify,
                           const BuracoState* noTake, const pf::Clock& clock, Random& rng) {
    BuracoNode root(BuracoDataPlay{}, level);
    root.cardToJustify = cardToJustify;
    const bool myMelds = state.currentTeam() == 0;
    const auto result = root.getBestCombination(myMelds, state, noTake, clock, rng);
    // No result is kept apart from a plan without combinations: buyDecision() treats the first as
    // a reason not to take the pile.
    if (!result || !result->node) return std::nullopt;
    // The found plays are applied to the starting state, and the combinations are then derived
    // from the two states, not from the plays.
    const BuracoState final = result->node->putOnStateByDataPlays(state);
    return Plan{state.generateCombinationsWithFinalState(final)};
}

bool cardOfPileLaid(const BuracoState& W, const std::vector<Combination>& C) {
    for (const auto& c : C)
        for (int x : c.getCardsFromSequenceWithouthMeld())
            if (tc::has(W.discard, x)) return true;
    return false;
}

}  // namespace

bool BuracoBotBrain::canJustify(const BuracoState& state, const pf::Clock& clock, bool* onlyInvalid) {
    // Set before the early return, so the caller reads a defined value on that path too.
    if (onlyInvalid) *onlyInvalid = false;
    if (state.variant->trashOpen || state.discard.empty()) return false;
    // The search works on a clone, which leaves the caller's state as it was.
    BuracoState copy = state.clone();
    BuracoNode root(BuracoDataPlay{}, 3);
    NodeCount count(2000, clock);
    return root.hasAnyJustifiedGamePossible(copy, count, false, onlyInvalid);
}

bool BuracoBotBrain::takePileRules(const BuracoState& S, const BuracoState& W,
                                   const std::vector<Combination>& C, double p) {
    const int pile = static_cast<int>(S.discard.size());
    const int hand = static_cast<int>(W.getCurrentHandCards().size());
    // Late in the game, with p above 0.88 and seven or more cards in the pile, laying one of them
    // is no longer reason enough; a run or a wild card still is.
    const bool usesPile = cardOfPileLaid(W, C) && !(p > 0.88 && pile > 6);
    const bool run = TreeRules::hasRunOfThree(S.discard);
    const bool wild = TreeRules::countWild(S.discard) > 0;
    if (S.variant->mano) return usesPile || (p < 0.4 && pile > 4) || run || wild;
    return usesPile || (p < 0.5 && hand > 3 && pile > 2) || (p < 0.85 && hand > 3 && pile > 4) || run || wild;
}

BotDecision BuracoBotBrain::buyDecision(BotView view, const pf::Clock& clock, Random& rng) {
    BuracoState& S = view.state;
    const int seat = S.currHandPos;
    const bool open = S.variant->trashOpen;
    bool mustStock = view.mustStock;
    bool justify = view.alreadyJustified;
    BotDecision d;
    std::optional<BuracoState> W;
    // W is the state as if the discard were taken. It stays empty when the stock is forced and
    // nothing was justified, and the method then falls through to the stock.
    if (!mustStock || view.alreadyJustified) {
        W = S.clone();
        // An open discard, or one already justified, goes to the hand whole. Otherwise just the
        // top card moves, since it must be justified before the rest can follow.
        if (open || view.alreadyJustified) {
            W->cardsFromDiscardToHand(seat);
            if (!open) W->cardToJustifyTmp.reset();
        } else if (!S.discard.empty() && canJustify(S, clock)) {
            W->lastCardFromDiscardToHand(seat);
            W->cardToJustifyTmp = S.discard.back();
            justify = true;
        } else {
            mustStock = true;
        }
    }
    d.cardToJustifyTmp = W ? W->cardToJustifyTmp : S.cardToJustifyTmp;
    std::optional<Plan> R;
    double p = 0;
    if (W) {
        p = BuracoEvaluation::getGameFinishPercentage(*W);
        if (open) {
            R = search(*W, view.botLevel, std::nullopt, nullptr, clock, rng);
        } else if ((!mustStock || justify) && !S.discard.empty()) {
            const int top = S.discard.back();
            // A three on top is not searched unless it was already justified; without a plan the
            // stock is chosen.
            if (tc::value(top) != 3 || view.alreadyJustified) {
                // The state without the take is given for comparison, except when the top card is
                // wild or the take is already justified.
                const bool compare = !tc::wild(top) && !view.alreadyJustified;
                const BuracoState noTake = S.clone();
                R = search(*W, view.botLevel, view.alreadyJustified ? std::nullopt : std::optional<int>(top),
                           compare ? &noTake : nullptr, clock, rng);
            }
        }
    }
    if (!mustStock && (R || view.alreadyJustified)) {
        // The take was already justified, so the pile is taken even though no melds were found.
        if (!R) {
            d.buy = BotDecision::BUY_DISCARD;
            return d;
        }
        // With a closed discard, justify is true whenever this point is reached, so
        // takePileRules() decides just for an open one.
        if ((!open && justify) || takePileRules(S, *W, R->combos, p)) {
            d.buy = BotDecision::BUY_DISCARD;
            d.combinations = R->combos;
            return d;
        }
    }
    // The stock it is. No player sees its card before drawing it: the melds are planned once
    // the drawn card is in the hand.
    d.buy = BotDecision::BUY_DECK;
    d.planAfterDraw = true;
    return d;
}

std::vector<Combination> BuracoBotBrain::planMelds(const BotView& view, const pf::Clock& clock, Random& rng) {
    BuracoState S = view.state.clone();
    // No card is waiting to be justified in this plan, so a leftover mark must not steer the
    // search.
    S.cardToJustifyTmp.reset();
    auto plan = search(S, view.botLevel, std::nullopt, nullptr, clock, rng);
    return plan ? plan->combos : std::vector<Combination>{};
}

std::vector<Combination> BuracoBotBrain::justifyPlan(const BotView& view, int card, const pf::Clock& clock,
                                                     Random& rng) {
    BuracoState S = view.state.clone();
    S.cardToJustifyTmp.reset();
    // The card has to be in the hand already; if it is not, the empty plan comes back without a
    // search.
    if (!tc::has(S.getCurrentHandCards(), card)) return {};
    auto plan = search(S, 1, card, nullptr, clock, rng);
    return plan ? plan->combos : std::vector<Combination>{};
}

std::vector<Combination> BuracoBotBrain::layingOrder(const std::vector<Combination>& combos,
                                                     const std::vector<Cards>& sideMelds) {
    if (sideMelds.empty()) return combos;
    std::vector<Combination> front, rest;
    for (const auto& c : combos) {
        // A new meld has no index to look up, so that test comes first. Two cards added to a meld
        // of five make seven and count as completing it; added to four they do not.
        const bool completes = !c.hasToCreateNewMeld() && c.meldIdx < static_cast<int>(sideMelds.size()) &&
                               c.getCardsToAddOnMeld().size() + sideMelds[c.meldIdx].size() >= 7;
        // Inserting at the front reverses the completing ones among themselves: A, B, C with B and
        // C completing becomes C, B, A. The others keep their order.
        if (completes)
            front.insert(front.begin(), c);
        else
            rest.push_back(c);
    }
    front.insert(front.end(), rest.begin(), rest.end());
    return front;
}

}  // namespace zt
