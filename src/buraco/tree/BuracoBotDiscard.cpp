/*
 * Chooses the card a bot throws away by narrowing its hand step by step. Wild cards, cards paired
 * by value where sets are allowed, and cards that fit a meld of either side are held back where
 * possible. What remains goes to twoSeatChoice or fourSeatChoice, depending on the variant, and if
 * nothing remains the card with the weakest lay-off is taken from the whole hand. The random
 * generator is used in the two-seat choice alone.
 */
#include <algorithm>
#include <array>

#include "buraco/tree/BuracoBotBrain.h"
#include "buraco/tree/TreeRules.h"

namespace zt {

namespace {

using tc::value;
using tc::wild;

// The list must not be empty, which the callers check first. Each call uses up one draw.
int pick(const Cards& cards, Random& rng) {
    return cards[Random::toIndex(rng.getNext(), static_cast<int>(cards.size()))];
}

const std::vector<Cards>& side(const BotView& view, bool mine) {
    const int team = view.state.currentTeam();
    return view.state.melds[mine ? team : 1 - team];
}

// A card fits when sortGroup returns a group larger than the meld. A result of the same size means
// the card was not taken in, so it does not count.
bool fitsTable(const BotView& view, int card, bool mine) {
    for (const auto& meld : side(view, mine)) {
        const auto r = BuracoUtils::sortGroup(*view.state.variant, meld, {card});
        if (r && r->size() > meld.size()) return true;
    }
    return false;
}

bool exactlyOnTable(const BotView& view, int card, bool mine) {
    for (const auto& meld : side(view, mine))
        if (tc::hasFace(meld, card)) return true;
    return false;
}

// Scores what throwing the card would give up: the size of the largest group it can join, on
// either side. A card that could join a meld of 3 or one of 6 scores 7. A wild card's 999 puts it
// last to go, and a Tranca three's -1 puts it first.
int layOffScore(const BotView& view, int card) {
    if (wild(card)) return 999;
    if (view.state.variant->tranca && value(card) == 3) return -1;
    int best = 0;
    for (bool mine : {true, false})
        for (const auto& meld : side(view, mine)) {
            const auto r = BuracoUtils::sortGroup(*view.state.variant, meld, {card});
            if (r) best = std::max(best, static_cast<int>(r->size()));
        }
    return best;
}

// The strict comparison keeps the earliest card on a tie. The list must hold at least one card.
int lessValuableToSequences(const BotView& view, const Cards& cards) {
    int bestCard = cards[0], bestScore = layOffScore(view, cards[0]);
    for (size_t i = 1; i < cards.size(); ++i) {
        const int s = layOffScore(view, cards[i]);
        if (s < bestScore) {
            bestScore = s;
            bestCard = cards[i];
        }
    }
    return bestCard;
}

// Suits by count, fewest first (twos count with their suit, jokers with none).
std::array<int, 4> suitsByCount(const Cards& hand) {
    // Counts of 3, 1, 0 and 1 give the order 2, 1, 3, 0: the stable sort keeps the lower suit
    // first on a tie. A suit with no cards still comes first, so the caller must skip it.
    std::array<int, 4> count{};
    for (int c : hand)
        if (!tc::joker(c)) ++count[tc::suit(c)];
    std::array<int, 4> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return count[a] < count[b]; });
    return order;
}

// Tries its groups in a fixed order: a card held twice, then one whose face already lies on the
// table, then one from the suit the whole hand holds least of. With wild cards alone it returns
// one of them, and getLessUsefulCard swaps it for a natural card if the hand has one.
int twoSeatChoice(const BotView& view, const Cards& L, const Cards& H, Random& rng) {
    Cards L1;
    for (int c : L)
        if (!wild(c)) L1.push_back(c);
    if (L1.empty()) return pick(L, rng);
    Cards twins, singles;
    for (int c : L1) {
        const bool twin =
            std::any_of(L1.begin(), L1.end(), [c](int x) { return x != c && tc::sameFace(x, c); });
        (twin ? twins : singles).push_back(c);
    }
    if (!twins.empty()) return pick(twins, rng);
    Cards onTable;
    for (int c : singles)
        if (exactlyOnTable(view, c, true) || exactlyOnTable(view, c, false)) onTable.push_back(c);
    if (!onTable.empty()) return pick(onTable, rng);
    for (int s : suitsByCount(H)) {
        Cards ofSuit;
        for (int c : singles)
            if (tc::suit(c) == s) ofSuit.push_back(c);
        if (!ofSuit.empty()) return pick(ofSuit, rng);
    }
    return pick(L1, rng);
}

/// Walking the cards in order: the last one that is not a two, or in Tranca the first three met.
std::optional<int> lastNaturalCard(const Cards& cards, bool tranca) {
    std::optional<int> found;
    for (int c : cards) {
        if (wild(c)) continue;
        found = c;
        if (tranca && value(c) == 3) break;
    }
    return found;
}

// Splits the sorted cards into runs of one suit and gives up the first card of the shortest run.
// Values 4, 5, 5, 6, 9 met in that order in one suit make the runs 4-5-6 and 9, so the 9 goes. The
// list must not be empty.
int fourSeatChoice(const BotView& view, Cards L) {
    std::sort(L.begin(), L.end());
    std::vector<Cards> runs;
    for (int c : L) {
        if (!runs.empty()) {
            Cards& r = runs.back();
            const int last = r.back();
            if (tc::suit(last) == tc::suit(c) && value(last) == value(c)) continue;
            if (tc::suit(last) == tc::suit(c) && value(c) == value(last) + 1) {
                r.push_back(c);
                continue;
            }
        }
        runs.push_back({c});
    }
    std::stable_sort(runs.begin(), runs.end(),
                     [](const Cards& a, const Cards& b) { return a.size() < b.size(); });
    int card = runs.front().front();
    // In Tranca a run starting with a three overrides the shortest run; if several do, the last
    // one in the sorted order wins.
    if (view.state.variant->tranca)
        for (const auto& r : runs)
            if (value(r.front()) == 3) card = r.front();
    if (wild(card))
        if (auto natural = lastNaturalCard(L, view.state.variant->tranca)) card = *natural;
    return card;
}

}  // namespace

std::optional<int> BuracoBotBrain::getLessUsefulCard(const BotView& view, Random& rng) {
    const BuracoVariant& v = *view.state.variant;
    const Cards& H = view.state.getCurrentHandCards();
    if (H.empty()) return std::nullopt;
    Cards F = H;
    // The size test keeps at least one card to choose from after the removal.
    if (v.trashOpen && H.size() > 1 && view.state.lastDiscard >= 0) tc::removeOne(F, view.state.lastDiscard);
    if (v.tranca)
        for (int c : F)
            if (tc::black3(c)) return c;
    // K keeps the wild cards, while F loses them and from here on only tells whether a natural
    // card is left.
    Cards K = F;
    F.erase(std::remove_if(F.begin(), F.end(), wild), F.end());
    std::optional<int> chosen;
    if (F.empty()) {
        chosen = K.front();
    } else {
        // Values 5, 5, 8, 11 leave just 8 and 11 as candidates, whatever the suits. Tranca threes
        // stay candidates even in pairs. If everything is paired, K ends empty and the lay-off
        // score decides.
        if (v.trincaAllowed) {
            Cards kept;
            for (int c : K) {
                const bool pair =
                    std::count_if(K.begin(), K.end(), [c](int x) { return value(x) == value(c); }) > 1;
                if (!pair || (v.tranca && value(c) == 3)) kept.push_back(c);
            }
            K = kept;
        }
        Cards L;
        for (int c : K)
            if (!fitsTable(view, c, true) && !fitsTable(view, c, false)) L.push_back(c);
        if (L.empty())
            chosen = lessValuableToSequences(view, H);
        else if (v.mano)
            chosen = twoSeatChoice(view, L, H, rng);
        else
            chosen = fourSeatChoice(view, L);
    }
    // A wild card is given up only when the hand has no natural card at all.
    if (!chosen || wild(*chosen)) {
        if (auto natural = lastNaturalCard(H, v.tranca)) return natural;
        if (!chosen) chosen = H.front();
    }
    return chosen;
}

}  // namespace zt
