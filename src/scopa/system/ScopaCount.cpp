/*
 * Turns two piles and their sweep counts into the points of a finished hand. count starts both
 * teams from zero, compares card count, diamonds and primiera through one award rule, places the
 * settebello, and adds the totals last. The piles are only read, so counting again gives the same
 * result.
 */
#include "scopa/system/ScopaCount.h"

#include <algorithm>

#include "scopa/system/ScopaCards.h"

namespace zt {

ScopaCount::Points ScopaCount::zero() {
    return {{SCOPAS, 0}, {MORE_CARDS, 0}, {SETTEBELLO, 0}, {PRIMIERA, 0}, {DIAMONDS, 0}, {TOTAL, 0}};
}

int ScopaCount::primieraSum(const SysCardList& pile, const std::vector<int>& primieraWeights) {
    const auto valueOf = [&](int weight) {
        // An empty table selects the standard values; a supplied one is used alone, and weights
        // beyond its end are worth 0.
        if (primieraWeights.empty()) return ScopaCards::primieraOf(weight);
        return weight >= 0 && weight < static_cast<int>(primieraWeights.size()) ? primieraWeights[weight] : 0;
    };
    std::map<std::string, int> best;
    for (const auto& c : pile) {
        // Only the best card of a suit counts: a seven and a six of "o" with an ace of "e" give 21
        // + 16 = 37.
        int& b = best[c->getSuit()];
        b = std::max(b, valueOf(c->getWeight()));
    }
    int sum = 0;
    for (const auto& [suit, value] : best) sum += value;
    return sum;
}

// The suit needs its ScopaCards qualifier: a bare DIAMONDS in this class is the key of the point,
// not the suit letter.
int ScopaCount::diamonds(const SysCardList& pile) {
    return static_cast<int>(std::count_if(
        pile.begin(), pile.end(), [](const SysCardPtr& c) { return c->getSuit() == ScopaCards::DIAMONDS; }));
}

std::pair<ScopaCount::Points, ScopaCount::Points> ScopaCount::count(const SysCardList& pile1,
                                                                    const SysCardList& pile2, int scopas1,
                                                                    int scopas2,
                                                                    const std::vector<int>& primieraWeights) {
    Points p1 = zero();
    Points p2 = zero();
    // The higher of two figures takes the point; a tie gives it to nobody.
    const auto award = [&](const char* key, int a, int b) {
        if (a > b) p1[key] = 1;
        if (b > a) p2[key] = 1;
    };
    p1[SCOPAS] = scopas1;
    p2[SCOPAS] = scopas2;
    // A 21 to 19 split gives team 1 the point; 20 to 20 leaves both at 0.
    award(MORE_CARDS, static_cast<int>(pile1.size()), static_cast<int>(pile2.size()));
    award(DIAMONDS, diamonds(pile1), diamonds(pile2));
    // Only the first pile is searched; without the card there, the point goes to team 2. This
    // relies on the settebello being in one of the piles when the hand is counted.
    const bool sette1 = std::any_of(pile1.begin(), pile1.end(), [](const SysCardPtr& c) {
        return c->getCardId() == ScopaCards::SETTEBELLO;
    });
    (sette1 ? p1 : p2)[SETTEBELLO] = 1;
    award(PRIMIERA, primieraSum(pile1, primieraWeights), primieraSum(pile2, primieraWeights));
    // Runs after all awards, since it sums what they stored: two sweeps, most cards and the
    // settebello make 4.
    for (Points* p : {&p1, &p2})
        (*p)[TOTAL] = (*p)[SCOPAS] + (*p)[MORE_CARDS] + (*p)[SETTEBELLO] + (*p)[PRIMIERA] + (*p)[DIAMONDS];
    return {p1, p2};
}

}  // namespace zt
