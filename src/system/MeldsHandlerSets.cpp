// Sets of one value: the set check and the search for sets in a list.
#include "system/MeldsHandler.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "system/MeldsHandlerInternal.h"

namespace zt {

using namespace detail::melds;

namespace {

/// The sort key of sets: the value digits followed by the suit letter, as text.
struct ValueKey {
    // Not null-terminated: only the first n characters are set, so comparisons must go through n.
    char c[3];
    int n = 0;
    bool operator<(const ValueKey& o) const { return std::string_view(c, n) < std::string_view(o.c, o.n); }
};

// Characters after the third are ignored: "o02a02" gives "02o". Putting the value before the suit
// keeps cards of one value next to each other after sorting.
ValueKey valueKey(const std::string& id) {
    ValueKey k;
    for (size_t i = 1; i < 3 && i < id.size(); ++i) k.c[k.n++] = id[i];
    if (!id.empty()) k.c[k.n++] = id[0];
    return k;
}

/// A set of suit letters.
struct SuitSet {
    uint64_t bits[4] = {0, 0, 0, 0};
    int size = 0;
    bool insert(char s) {
        // A plain char may be negative, so it is made unsigned before it picks one of the 256
        // bits.
        const auto u = static_cast<unsigned char>(s);
        const uint64_t bit = uint64_t{1} << (u & 63);
        if (bits[u >> 6] & bit) return false;
        bits[u >> 6] |= bit;
        ++size;
        return true;
    }
    bool contains(char s) const {
        const auto u = static_cast<unsigned char>(s);
        return bits[u >> 6] & (uint64_t{1} << (u & 63));
    }
};

/// The sets of a list already sorted for sets, value group after value group.
/// emit(meld) returns false to stop.
template <class Emit>
void walkSets(const Ids& list, const Ids& jokers, int minSuits, int maxSuits, Emit&& emit) {
    const int jokerAllowance = jokers.empty() ? 0 : 1;
    // Unless maxSuits is 4, each suit may appear twice on average, so 3 suits allow up to 6 cards.
    const int largest = maxSuits == 4 ? 4 : 2 * maxSuits;
    std::vector<const std::string*> cands;
    std::vector<char> isJoker, suit;
    for (size_t i = 0; i < list.size();) {
        size_t j = i;
        SuitSet suits;
        // A value group is a run of neighbours with equal numbers, so an unsorted list would split
        // one value into several groups and lose melds.
        while (j < list.size() && MeldsHandler::getNumber(list[j]) == MeldsHandler::getNumber(list[i]))
            suits.insert(suitOf(list[j++]));
        // Two suits and a joker are enough for minSuits 3; a group that cannot reach the minimum
        // is skipped before any combination is built.
        if (suits.size + jokerAllowance >= minSuits) {
            cands.clear();
            // The candidates point into list and jokers, so neither may change while the walk
            // runs. The melds passed to emit are copies.
            for (size_t k = i; k < j; ++k) cands.push_back(&list[k]);
            for (const auto& jk : jokers) cands.push_back(&jk);
            isJoker.clear();
            suit.clear();
            for (const auto* c : cands) {
                isJoker.push_back(inList(jokers, *c));
                suit.push_back(suitOf(*c));
            }
            const int len = static_cast<int>(cands.size());
            auto meldOf = [&](const int* idx, int size) {
                Meld m;
                m.reserve(size);
                for (int x = 0; x < size; ++x) m.push_back(*cands[idx ? idx[x] : x]);
                return m;
            };
            // With minSuits 3 and maxSuits 3 largest is 6, so only a single candidate could come
            // this way; with 4 and 4 a group of exactly four candidates does.
            if (len == 1 || (len == minSuits && minSuits == largest)) {
                // The whole group is the one combination, without the test.
                if (!emit(meldOf(nullptr, len))) return;
            } else {
                for (int size = std::max(minSuits, 1); size <= largest && size <= len; ++size) {
                    const bool more = forEachCombination(len, size, [&](const int* idx) {
                        int jokerCount = 0;
                        SuitSet natural;
                        for (int x = 0; x < size; ++x) {
                            if (isJoker[idx[x]])
                                ++jokerCount;
                            else
                                natural.insert(suit[idx[x]]);
                        }
                        if (jokerCount > 1) return true;
                        int distinct = natural.size;
                        // A joker stands for a new suit only while suits are lacking. With limits
                        // 3 and 3, two suits plus a joker count as 3, and three suits plus a joker
                        // stay at 3 instead of going over the maximum.
                        if (jokerCount == 1 && distinct < minSuits) ++distinct;
                        if (distinct < minSuits || distinct > maxSuits) return true;
                        // Under maxSuits 4, four cards that count as three suits, such as one suit
                        // doubled, are refused.
                        if (maxSuits == 4 && size == 4 && distinct == 3) return true;
                        return static_cast<bool>(emit(meldOf(idx, size)));
                    });
                    if (!more) return;
                }
            }
        }
        i = j;
    }
}

}  // namespace

namespace detail::melds {

void sortForSets(Ids& list) {
    // Stable, so cards with the same value and suit keep their order from the list, and the search
    // gives its melds in a repeatable order.
    std::stable_sort(list.begin(), list.end(),
                     [](const std::string& a, const std::string& b) { return valueKey(a) < valueKey(b); });
}

bool hasSet(const Ids& list, const Ids& jokers, int minSuits, int maxSuits) {
    bool found = false;
    walkSets(list, jokers, minSuits, maxSuits, [&](Meld&&) { return !(found = true); });
    return found;
}

}  // namespace detail::melds

bool MeldsHandler::isTOK(const Ids& combination, const Ids& jokers, bool usingDoubled, int suitsNeeded,
                         int maxSuits) {
    Ids cards = combination;
    if (!jokers.empty()) {
        auto it =
            std::find_if(cards.begin(), cards.end(), [&](const std::string& c) { return inList(jokers, c); });
        // Only the first joker moves to the end, and the other cards keep their order. A second
        // joker stays before the last position and makes the loop return false.
        if (it != cards.end()) std::rotate(it, it + 1, cards.end());
    }
    const int n = static_cast<int>(cards.size());
    SuitSet seen;
    for (int p = 1; p <= n; ++p) {
        const std::string& card = cards[p - 1];
        if (inList(jokers, card)) {
            if (p < n) return false;
            // The joker is last, so seen already holds the suits of all the other cards. Seven of
            // two different suits plus a joker passes with suitsNeeded 3. When neither rule
            // accepts it, the joker is tested below as an ordinary card.
            if (suitsNeeded == 3 && (seen.size == 2 || seen.size == 3)) return true;
            if (suitsNeeded < 3 && n <= 4 && seen.size == p - 1) return true;
        }
        if (getNumber(card) != getNumber(cards[0])) return false;
        if (seen.contains(suitOf(card)) && !usingDoubled) return false;
        seen.insert(suitOf(card));
    }
    if (maxSuits == 4 && ((n == 4 && seen.size == 3) || n > 4)) return false;
    if (n < 3) return false;
    if (suitsNeeded <= 1) return true;
    const int distinct = seen.size;
    // With suitsNeeded 3 and maxSuits 4, three cards of three suits and four cards of four suits
    // both pass.
    return distinct == suitsNeeded || distinct == maxSuits;
}

Melds MeldsHandler::getTOKs(Ids& list, const Ids& jokers, int minNumberOfSuits, int maxNumberSuits) {
    // Sorts the caller's own list, which stays in that order after the call; walkSets depends on
    // it.
    sortForSets(list);
    Melds result;
    walkSets(list, jokers, minNumberOfSuits, maxNumberSuits, [&](Meld&& m) {
        result.push_back(std::move(m));
        return true;
    });
    return result;
}

}  // namespace zt
