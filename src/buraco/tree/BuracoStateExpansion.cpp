/*
 * Turns a hand into candidate moves and appends them as nodes to the caller's list: new sets, new
 * runs and single cards laid on the side's melds. New melds pass through
 * generateNewNodesWithCards, which filters them and builds the step, while
 * generateNewNodesWithMelds builds its own nodes. The pile card to be justified comes as an
 * argument, but cardToJustifyCount and cardToJustifyTmp in the state decide how strictly it binds.
 * MatrixGen raises that count while it lists sets, so the order in which generators run on one
 * state matters. Finally, generateCombinationsWithFinalState compares the melds before and after a
 * search.
 */
#include <algorithm>

#include "buraco/tree/BuracoNode.h"
#include "buraco/tree/BuracoState.h"
#include "buraco/tree/MatrixGen.h"
#include "buraco/tree/NodeCount.h"
#include "buraco/tree/TreeRules.h"
#include "system/BuracoLogger.h"
#include "utils/AppShell.h"

namespace zt {

// True tells the caller to drop the candidate. Seven cards or more, or a game at 0.9 or beyond,
// pass whatever the cards are.
bool BuracoState::applyHeuristicToReturn(const Cards& cards) const {
    return getGameFinishPercentage() < 0.9 && cards.size() < 7 && TreeRules::is123Sequence(cards);
}

// False means that nothing was appended, and the callers then leave their node counters alone.
// True means exactly one node was added, for a new meld (index -1).
bool BuracoState::generateNewNodesWithCards(int handPos, const Cards& cards, BuracoNodes& out,
                                            bool applyHeuristic, std::optional<int> cardToJustify) {
    // The early-run test reads the candidate in card-code order and leaves it so: the meld is laid,
    // and written to the replay, in that order.
    Cards laid = cards;
    // With a pile card to justify, both the sort and the early-run test are skipped, so the cards
    // keep the order the generator gave them.
    if (applyHeuristic && !cardToJustify) {
        laid = tc::sorted(std::move(laid));
        if (applyHeuristicToReturn(laid)) return false;
    }
    if (variant->tranca) {
        if (std::any_of(laid.begin(), laid.end(), [](int c) { return tc::value(c) == 3; })) return false;
        // The candidate must hold the pile card by its exact code, but only while
        // cardToJustifyCount is zero.
        if (cardToJustifyCount == 0 && cardToJustify && !tc::has(laid, *cardToJustify)) return false;
    }
    BuracoDataPlay step;
    step.cardsFromHandToMeld(handPos, laid, -1, nullptr);
    auto node = std::make_unique<BuracoNode>(std::move(step), nodeLevel);
    // A node carries the pending card only while the count is zero. When doAllCombinations has
    // just emitted sets on this state, the count has already risen, so the nodes made from those
    // sets carry none.
    if (cardToJustifyCount == 0) {
        node->cardToJustify = cardToJustify;
        // The trial reads node->data because step was moved into the node above.
        if (AppShell::getEnviroment() != "prod") traceTrial(node->data);
    }
    out.push_back(std::move(node));
    return true;
}

void BuracoState::traceTrial(const BuracoDataPlay& step) const {
    // Outside production a plan that must still lay the pile card is tried on a copy, for the trace.
    BuracoLogger::log("----------------------------------------");
    // A std::exception thrown while the copy takes the step ends here as a trace line, so a failed
    // trial does not stop the expansion.
    try {
        BuracoState copy = clone();
        copy.putOnStateByDataPlay(step);
        for (int team = 0; team < 2; ++team)
            for (const auto& m : copy.melds[static_cast<size_t>(team)])
                BuracoLogger::log("meld " + std::to_string(team) + ": " + tc::ids(m));
        BuracoLogger::log(copy.getHandsAsString());
    } catch (const std::exception& e) {
        BuracoLogger::log(std::string("trial failed: ") + e.what());
    }
    BuracoLogger::log("----------------------------------------");
}

void BuracoState::generateNewTrincasWithMatrix(const Cards& hand, int handPos, BuracoNodes& out,
                                               NodeCount& count, std::optional<int> cardToJustify) {
    // The full list is built before the first node, so the caps below limit nodes and not the work
    // of listing. Passing this lets doAllCombinations raise cardToJustifyCount in this state.
    for (const auto& set : MatrixGen::doAllCombinations(*variant, hand, cardToJustify, this)) {
        if (BuracoLogger::DOLOG) BuracoLogger::log("-------------------> newTrinca: " + tc::ids(set));
        if (!generateNewNodesWithCards(handPos, set, out, true, cardToJustify)) continue;
        // Only accepted sets are counted, and the test follows the append, so the node that passes
        // the cap stays in out.
        if (count.incNewTrincasMatrix() > MAX_NODE_GEN_OTHER() || count.hasToStopByTime("1 2 X")) return;
    }
}

void BuracoState::generateNewSequencesWithMatrix(const Cards& hand, int handPos, BuracoNodes& out,
                                                 NodeCount& count, std::optional<int> cardToJustify) {
    for (const auto& run : MatrixGen::doAllCombinationsSequences(*variant, hand, cardToJustify, this)) {
        if (run.size() >= 14) {
            // Sorting a copy puts equal codes side by side, so adjacent_find sees a card that
            // stands twice, while run itself keeps its order.
            Cards s = tc::sorted(run);
            if (std::adjacent_find(s.begin(), s.end()) != s.end()) {
                BuracoLogger::log("-------------------> invalid newSequence: " + tc::ids(run));
                continue;
            }
        }
        if (BuracoLogger::DOLOG) BuracoLogger::log("-------------------> newSequence: " + tc::ids(run));
        if (!generateNewNodesWithCards(handPos, run, out, true, cardToJustify)) continue;
        if (count.incNewSequences() > MAX_NODE_GEN_OTHER() ||
            count.hasToStopByTime("generateNewSequencesWithMatrix 0"))
            return;
    }
}

// Tries each card of the hand on each meld of the seat's side, one card per node; longer
// extensions need further steps. Two equal cards in the hand are tried separately and can give two
// nodes for the same play.
void BuracoState::generateNewNodesWithMelds(const Cards& hand, int handPos, BuracoNodes& out,
                                            NodeCount& count, std::optional<int> cardToJustify) {
    const int team = teamOf(handPos);
    const auto& list = melds[team];
    if (list.empty()) return;
    for (int card : hand) {
        // When the variant's trashOpen is false and the count is still zero, the pending pile card
        // is the only one tried.
        if (!(variant->trashOpen || cardToJustifyCount > 0 || !cardToJustify || card == *cardToJustify))
            continue;
        for (size_t idx = 0; idx < list.size(); ++idx) {
            const Cards& meld = list[idx];
            if (meld.size() == 1) continue;
            const int meldSuit = TreeRules::suitOf(meld);
            const bool mayJoin = variant->trincaAllowed || tc::suit(card) == meldSuit || tc::wild(card);
            // Without trincas a natural card must match the meld's suit. A wildcard may join any
            // suit, but only a meld in which countWild finds none.
            if (!mayJoin || (tc::wild(card) && TreeRules::countWild(meld) > 0)) continue;
            std::optional<Cards> result;
            if (cardToJustify) {
                Cards first{card};
                // A chain that already laid the pending card still carries it: the card would stand
                // twice, so the chain adds nothing more.
                if (card != *cardToJustify) first.push_back(*cardToJustify);
                result = BuracoUtils::sortGroup(*variant, first, meld);
            } else {
                result = BuracoUtils::sortGroup(*variant, {card}, meld);
            }
            // An empty result means the meld cannot take the cards; otherwise it serves the tests
            // below and is not stored in the node.
            if (!result) continue;
            if (!cardToJustify && applyHeuristicToReturn(*result)) continue;
            if (variant->tranca &&
                std::any_of(result->begin(), result->end(), [](int c) { return tc::value(c) == 3; }))
                continue;
            if (cardToJustify && !tc::has(*result, *cardToJustify)) continue;
            std::optional<int> nodeCard = cardToJustify;
            // With cardToJustifyTmp set, the extended meld must contain that card, and the node
            // then carries no pending card of its own.
            if (cardToJustifyTmp) {
                if (!tc::has(*result, *cardToJustifyTmp)) continue;
                nodeCard.reset();
            }
            BuracoDataPlay step;
            // The step lays card alone, even where the fit was tested together with the pending
            // pile card.
            step.cardsFromHandToMeld(handPos, {card}, static_cast<int>(idx), &meld);
            auto node = std::make_unique<BuracoNode>(std::move(step), nodeLevel);
            node->cardToJustify = nodeCard;
            out.push_back(std::move(node));
            if (count.incNewMelds() > MAX_NODE_GEN_WITH_MELDS() ||
                count.hasToStopByTime("generateNewNodesWithMelds"))
                return;
        }
    }
}

namespace {

/// The hand's cards by suit in the kernel's order, each group in card-code order; jokers in none.
std::vector<Cards> suitGroups(const Cards& hand, bool withTwos) {
    // The suit is used directly as an index, so only cards with a suit from 0 to 3 may get past
    // the test below.
    std::vector<Cards> groups(4);
    for (int c : hand)
        if (!tc::joker(c) && (withTwos || !tc::wild(c)))
            groups[static_cast<size_t>(tc::suit(c))].push_back(c);
    for (auto& g : groups) g = tc::sorted(std::move(g));
    return groups;
}

}  // namespace

void BuracoState::generateNewNodeWithTrincasWithCuringas(const Cards& hand, int handPos, BuracoNodes& out,
                                                         NodeCount& count, bool hasToApplyHeuristicToReturn,
                                                         std::optional<int> cardToJustify) {
    // The first wildcard in hand order serves every offer; without one there is nothing to
    // generate.
    const auto wildcard = std::find_if(hand.begin(), hand.end(), tc::wild);
    if (wildcard == hand.end()) return;
    const int w = *wildcard;
    const bool filter = hasToApplyHeuristicToReturn;
    // Each offer that makes a node is counted; the stop test says whether the generator ends.
    const auto offer = [&](const Cards& cards, const char* tag, bool counted) {
        // False covers both a refused candidate and an uncounted one, so an uncounted offer can
        // add a node but cannot end the generator.
        if (!generateNewNodesWithCards(handPos, cards, out, filter, cardToJustify) || !counted) return false;
        return count.incNewTrincasWithCuringa() > MAX_NODE_GEN_OTHER() || count.hasToStopByTime(tag);
    };
    for (const auto& group : suitGroups(hand, false)) {
        if (group.size() < 2) continue;
        // This test and the next read the whole suit group, so a hit passes over the entire suit
        // and not just one pair.
        if (filter && applyHeuristicToReturn(group)) continue;
        if (variant->tranca &&
            std::any_of(group.begin(), group.end(), [](int c) { return tc::value(c) == 3; }))
            continue;
        // Neighbours 5 and 6 give 5 6 w and then w 5 6, while 5 and 7 give 5 w 7. Queen and king
        // give only w Q K, because the first offer needs a value below 13. Equal values, or a
        // distance above two, give nothing.
        for (size_t i = 1; i < group.size(); ++i) {
            const int prev = group[i - 1], card = group[i];
            const int step = tc::value(card) - tc::value(prev);
            if (step == 1) {
                if (tc::value(card) < 13 && offer({prev, card, w}, "1 2 X", filter)) return;
                if (tc::value(prev) > 1 && offer({w, prev, card}, "X 2 3", true)) return;
            } else if (step == 2) {
                if (offer({prev, w, card}, "1 X 2", true)) return;
            }
        }
    }
}

// The seat argument is unnamed here: the nodes are made for currHandPos.
void BuracoState::generateNewNodesWithTrincas(const Cards& hand, int, BuracoNodes& out, NodeCount& count,
                                              bool hasToApplyHeuristicToReturn,
                                              std::optional<int> cardToJustify) {
    const bool filter = hasToApplyHeuristicToReturn;
    for (const auto& group : suitGroups(hand, true)) {
        if (group.size() < 3) continue;
        if (filter && applyHeuristicToReturn(group)) continue;
        if (variant->tranca &&
            std::any_of(group.begin(), group.end(), [](int c) { return tc::value(c) == 3; }))
            continue;
        // One window along the group: a gap does not empty it.
        Cards window;
        // The window slides by one card: 4 5 6 7 offers 4 5 6, then drops the 4 and offers 5 6 7.
        // A second copy of a value is skipped and leaves the window as it is.
        for (size_t i = 1; i < group.size(); ++i) {
            const int prev = group[i - 1], card = group[i];
            if (tc::ace(prev) && tc::value(card) == 12) {
                // The ace goes above the queen, for a king that may follow.
                window.push_back(card);
                window.push_back(prev);
                continue;
            }
            if (tc::value(card) != tc::value(prev) + 1) continue;
            if (window.empty()) window.push_back(prev);
            window.push_back(card);
            if (window.size() > 3) window.erase(window.begin());
            if (window.size() != 3) continue;
            if (!generateNewNodesWithCards(currHandPos, window, out, filter, cardToJustify)) continue;
            if (count.incNewTrincas() > MAX_NODE_GEN_OTHER() ||
                count.hasToStopByTime("generateNewNodesWithTrincas"))
                return;
        }
    }
}

void BuracoState::filterHandCards() {
    for (int s = 0; s < seats(); ++s) hands[static_cast<size_t>(s)] = getNoDuplicatedHandCards(s);
}

std::vector<Combination> BuracoState::generateCombinationsWithFinalState(
    const BuracoState& finalState) const {
    // The side comes from the final state, and this state's melds of the same side are the
    // starting point.
    const int team = finalState.currentTeam();
    const auto& initial = melds[team];
    const auto& final = finalState.melds[team];
    std::vector<Combination> out;
    const int top = topDiscard();
    for (size_t i = 0; i < final.size(); ++i) {
        Combination c;
        c.meldIdx = static_cast<int>(i);
        c.sequence = final[i];
        // Melds are paired by position, so the final state must keep the old ones in place and
        // append new ones behind them. With 5 6 7 before and 5 6 7 8 after, three cards come from
        // the meld and the fourth makes it a change; an untouched meld is skipped.
        if (i < initial.size()) {
            Cards fromMeld;
            for (int x : final[i])
                if (tc::has(initial[i], x)) fromMeld.push_back(x);
            if (final[i].size() <= fromMeld.size()) continue;
            c.cardsFromMeld = fromMeld;
        }
        // Each hit goes to the very front, so of several melds holding the top card the last one
        // found leads. An empty pile gives -1 and leaves the meld order unchanged.
        if (top >= 0 && tc::has(c.sequence, top))
            out.insert(out.begin(), c);
        else
            out.push_back(c);
    }
    return out;
}

// The search gets a copy, so marks it leaves on the state, such as a raised cardToJustifyCount, do
// not reach this one.
bool BuracoState::hasAnyPossibleGame(const pf::Clock& clock, bool alreadyDisarted) {
    BuracoNode root(BuracoDataPlay{}, 3);
    BuracoState copy = clone();
    NodeCount count(2000, clock);
    return root.hasAnyJustifiedGamePossible(copy, count, alreadyDisarted);
}

}  // namespace zt
