/*
 * Finds the smallest sets of table cards whose weights add up to a hand card's weight. The search
 * itself runs on plain weights and returns positions; the card overload turns those positions back
 * into cards, and isOption compares a proposed capture with that same result.
 */
#include "scopa/system/ScopaCaptureOptions.h"

#include <algorithm>
#include <set>
#include <string>

#include "system/CombinationGenerator.h"

namespace zt {

std::vector<ScopaCaptureOptions::Option> ScopaCaptureOptions::of(int weight,
                                                                 const std::vector<int>& tableWeights) {
    std::vector<Option> out;
    const int n = static_cast<int>(tableWeights.size());
    if (weight <= 0) return out;
    // Sizes ascending: the first size that gives any option is the only one kept, so the search
    // stops there instead of listing every subset.
    for (int size = 1; size <= n && out.empty(); ++size) {
        CombinationGenerator gen(n, size);
        while (gen.hasMore()) {
            const std::vector<int>& idx = gen.getNext();
            int sum = 0;
            for (int i : idx) sum += tableWeights[i];
            // The indexes are copied into out, so the next combination cannot change a stored
            // option.
            if (sum == weight) out.push_back(idx);
        }
    }
    return out;
}

std::vector<SysCardList> ScopaCaptureOptions::of(const SysCardPtr& handCard, const SysCardList& table) {
    std::vector<SysCardList> out;
    if (!handCard) return out;
    std::vector<int> weights;
    weights.reserve(table.size());
    for (const auto& c : table) weights.push_back(c->getWeight());
    // Weights were gathered in table order, so each index also names the card in table.
    for (const auto& option : of(handCard->getWeight(), weights)) {
        SysCardList cards;
        for (int i : option) cards.push_back(table[i]);
        out.push_back(std::move(cards));
    }
    return out;
}

bool ScopaCaptureOptions::isOption(const SysCardPtr& handCard, const SysCardList& table,
                                   const SysCardList& taken) {
    // Multisets ignore order but still count repeated codes. An empty capture never matches,
    // because every option has at least one card.
    std::multiset<std::string> wanted;
    for (const auto& c : taken) wanted.insert(c->getCardId());
    for (const auto& option : of(handCard, table)) {
        std::multiset<std::string> have;
        for (const auto& c : option) have.insert(c->getCardId());
        if (have == wanted) return true;
    }
    return false;
}

}  // namespace zt
