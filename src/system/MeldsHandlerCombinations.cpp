// Combinations of melds without a shared card: all of them, the best one, and conflicts.
#include "system/MeldsHandler.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "system/MeldsHandlerInternal.h"
#include "system/MeldsHandlerSearch.h"

namespace zt {

using namespace detail::melds;

namespace {

/// The imaginary joker that tests whether leftovers are one card from a sequence.
const std::string IMAGINARY_JOKER = "x00x00";

// Folds the four words of a mask into one hash. Each word is mixed with the hash so far, so its
// position counts as well as its value.
struct MaskHash {
    size_t operator()(const Mask& m) const {
        uint64_t h = m.w[0] * 0x9E3779B97F4A7C15ull;
        h ^= m.w[1] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h ^= m.w[2] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h ^= m.w[3] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return static_cast<size_t>(h);
    }
};

/// A small open-addressing table from one-word masks to flags.
class FlagTable {
  public:
    /// The stored flag, or -1.
    int find(uint64_t key) const {
        if (keys_.empty()) return -1;
        // The size is a power of two, so the & wraps the probe round to the start. put leaves at
        // least half of the slots free, so the loop meets an unused one and ends even for an
        // unknown key.
        for (size_t i = slot(key);; i = (i + 1) & (keys_.size() - 1)) {
            if (!used_[i]) return -1;
            if (keys_[i] == key) return flags_[i];
        }
    }
    void put(uint64_t key, bool flag) {
        // Grows before the table would be more than half full: with 256 slots the 129th key
        // doubles it to 512. This also gives an empty table its first slots, which slot() needs.
        if ((count_ + 1) * 2 > keys_.size()) grow();
        size_t i = slot(key);
        while (used_[i] && keys_[i] != key) i = (i + 1) & (keys_.size() - 1);
        // A key already present keeps its slot and only has its flag overwritten, so it is not
        // counted again.
        if (!used_[i]) ++count_;
        used_[i] = 1;
        keys_[i] = key;
        flags_[i] = flag;
    }

  private:
    // The low 20 bits of the product depend only on the low 20 bits of the key. Shifting them out
    // lets keys that differ in higher bits land in different slots.
    size_t slot(uint64_t key) const { return (key * 0x9E3779B97F4A7C15ull >> 20) & (keys_.size() - 1); }
    // A slot depends on the table's size, so each entry has to be placed anew. count_ starts again
    // at 0 because put counts the entries as they return; they fill at most a quarter of the new
    // table, so put does not grow it again meanwhile.
    void grow() {
        std::vector<uint64_t> keys = std::move(keys_);
        std::vector<char> used = std::move(used_), flags = std::move(flags_);
        const size_t size = keys.empty() ? 256 : keys.size() * 2;
        keys_.assign(size, 0);
        used_.assign(size, 0);
        flags_.assign(size, 0);
        count_ = 0;
        for (size_t i = 0; i < keys.size(); ++i)
            if (used[i]) put(keys[i], flags[i]);
    }
    std::vector<uint64_t> keys_;
    std::vector<char> used_, flags_;
    size_t count_ = 0;
};

// Copies the melds at the k indices. With k = 0 nothing is read from idx and the result is empty,
// which is how a search that found nothing answers.
Melds combinationOf(const MeldTable& t, const int* idx, int k) {
    Melds combo;
    combo.reserve(k);
    for (int i = 0; i < k; ++i) combo.push_back(t.melds[idx[i]]);
    return combo;
}

// getTOKs sorts the list in place, so getSequences already sees the sorted order, and so does the
// caller afterwards. Sets stand before sequences in the result.
Melds candidatesOf(Ids& list, const Ids& jokers, int tokMin, int tokMax, bool includeSequences, bool byWeight,
                   bool aceAfterKing) {
    Melds cands = MeldsHandler::getTOKs(list, jokers, tokMin, tokMax);
    if (includeSequences) {
        Melds seqs = MeldsHandler::getSequences(list, jokers, byWeight, aceAfterKing);
        cands.insert(cands.end(), std::make_move_iterator(seqs.begin()), std::make_move_iterator(seqs.end()));
    }
    return cands;
}

// A limit of 0 is replaced by the number of three-card melds the cards could fill: 14 cards and 2
// jokers give 16 / 3 = 5.
int defaultMaxMelds(const Ids& list, const Ids& jokers, int maxMelds) {
    return maxMelds == 0 ? static_cast<int>((list.size() + jokers.size()) / 3) : maxMelds;
}

}  // namespace

Combinations MeldsHandler::getAllPossibleMelds(Ids& list, const Ids& jokers, int tokMin, int tokMax,
                                               bool includeSequences, bool findSequencesByWeight,
                                               const OptionalId& cardToFind, bool aceAfterKing,
                                               int maxMelds) {
    Melds cands =
        candidatesOf(list, jokers, tokMin, tokMax, includeSequences, findSequencesByWeight, aceAfterKing);
    CardBits bits;
    MeldTable table(cands, bits, cardToFind);
    Combinations result;
    // The callback copies each combination and returns true to keep the walk going, so the result
    // can grow very fast with the number of candidates.
    walkDisjoint(table, defaultMaxMelds(list, jokers, maxMelds), cardToFind, false,
                 [&](const int* idx, int k) {
                     result.push_back(combinationOf(table, idx, k));
                     return true;
                 });
    return result;
}

Combinations MeldsHandler::getAllPossibleMeldsAtLastTwoCards(Ids& list, const Ids& jokers, int tokMin,
                                                             int tokMax, bool includeSequences,
                                                             bool findSequencesByWeight,
                                                             const OptionalId& cardToFind,
                                                             bool aceAfterKing) {
    // Gathers its candidates without candidatesOf, because its sequence search takes other
    // arguments than getSequences offers.
    Melds cands = getTOKs(list, jokers, tokMin, tokMax);
    if (includeSequences) {
        Melds seqs = sequencesOf(list, jokers, findSequencesByWeight, aceAfterKing, 2, 2, 5, true, false);
        cands.insert(cands.end(), std::make_move_iterator(seqs.begin()), std::make_move_iterator(seqs.end()));
    }
    CardBits bits;
    MeldTable table(cands, bits, cardToFind);
    Combinations result;
    // At most 3 melds go together here, whatever the size of the hand.
    walkDisjoint(table, 3, cardToFind, true, [&](const int* idx, int k) {
        result.push_back(combinationOf(table, idx, k));
        return true;
    });
    return result;
}

// Weighs two things: how many cards a combination holds, and whether the normal cards left over
// are good, meaning few or close to a meld. A good combination replaces a best that is not good
// even with fewer cards; otherwise only more cards win. So 5 cards with good leftovers replace 6
// without, and 7 cards of either kind then replace those 5.
Melds MeldsHandler::getBestMelds(Ids& normalCards, const Ids& jokers, int tokMin, int tokMax,
                                 bool useSequences, bool findSequencesByWeight,
                                 const OptionalId& cardIdToFind, bool aceAfterKing, int maxMelds) {
    Melds cands =
        candidatesOf(normalCards, jokers, tokMin, tokMax, useSequences, findSequencesByWeight, aceAfterKing);
    CardBits bits;
    Mask normalMask;
    std::vector<int> normalBits;
    normalBits.reserve(normalCards.size());
    // The hand is numbered before the table is built, so that its cards take the lowest bits. The
    // one-word key of leftoverIsGood rests on this order.
    for (const auto& c : normalCards) {
        normalBits.push_back(bits.bitOf(c));
        normalMask.set(normalBits.back());
    }
    MeldTable table(cands, bits, cardIdToFind);
    const int normalCount = static_cast<int>(normalCards.size());
    // Melds of a combination share no card, so the normal cards they take add up.
    std::vector<int> normalsIn;
    // A joker that is not among the normal cards is masked out: it counts in the meld's size but
    // takes nothing from the hand.
    for (const auto& m : table.masks) normalsIn.push_back((m & normalMask).count());

    // Whether the cards left over are close to melds depends only on which
    // normal cards the combination took away.
    std::unordered_map<Mask, bool, MaskHash> memo;
    // Normal cards hold the first bits: up to 64 of them fit one word, a cheaper key.
    FlagTable memo64;
    const bool oneWord = normalCount <= 64;
    auto leftoverIsGood = [&](const Mask& removed) {
        // The removed mask holds normal cards only, so with up to 64 of them w[0] is the whole key
        // and two different removals cannot be confused. find gives -1 for a removal not yet
        // tested.
        if (oneWord) {
            const int known = memo64.find(removed.w[0]);
            if (known >= 0) return known == 1;
        } else {
            auto it = memo.find(removed);
            if (it != memo.end()) return it->second;
        }
        Ids leftover;
        Mask taken;
        for (size_t i = 0; i < normalCards.size(); ++i) {
            const int bit = normalBits[i];
            // Equal ids share one bit. Marking it in taken removes the first copy only, so a
            // second copy stays among the leftovers.
            if (removed.has(bit) && !taken.has(bit)) {
                taken.set(bit);
                continue;
            }
            leftover.push_back(normalCards[i]);
        }
        // Only whether some set or sequence exists matters: stop at the first.
        sortForSets(leftover);
        bool good = hasSet(leftover, jokers, tokMin, tokMax);
        if (!good) {
            // Without a set, one extra joker is tried: if a sequence forms with it, the leftovers
            // are one card short of one. It is the only joker in this test, and the last argument
            // is true whatever the caller's aceAfterKing.
            leftover.push_back(IMAGINARY_JOKER);
            good = hasSequence(leftover, {IMAGINARY_JOKER}, findSequencesByWeight, true);
        }
        if (oneWord)
            memo64.put(removed.w[0], good);
        else
            memo.emplace(removed, good);
        return good;
    };

    std::vector<int> best;
    int bestCount = 0;
    bool bestGood = false;
    // Without a card to find, a combination matters only when it can hold more
    // cards than the best so far, or be close to going out while the best is not.
    int maxNormals = 0;
    // The most normal cards a single meld can take, used by prune to limit what the melds still to
    // be chosen could remove.
    for (int v : normalsIn) maxNormals = std::max(maxNormals, v);
    CountBound countBound(table, bestCount);
    auto prune = [&](const int* idx, int chosen, int k) {
        // With a card to find nothing is cut, as that search does not compare counts between
        // combinations.
        if (cardIdToFind || !countBound(idx, chosen, k)) return false;
        // Once the best is good, only a higher count can replace it, and the bound has just ruled
        // that out.
        if (bestGood) return true;
        int taken = 0;
        for (int i = 0; i < chosen; ++i) taken += normalsIn[idx[i]];
        // Good leftovers are at most 4 cards. With 14 normal cards, 3 taken, one meld to go and
        // maxNormals 5, at most 8 can be taken; 8 is below 10, so the branch is cut.
        return taken + (k - chosen) * maxNormals < normalCount - 4;
    };
    walkDisjoint(
        table, defaultMaxMelds(normalCards, jokers, maxMelds), cardIdToFind, false,
        [&](const int* idx, int k) {
            int count = 0, taken = 0;
            for (int i = 0; i < k; ++i) {
                count += table.sizes[idx[i]];
                // With a card to find, only melds that hold it take cards from the hand; the cards
                // of the others still count as left over. removedMask must follow the same rule,
                // or the number left and the cards tested would disagree.
                if (!cardIdToFind || table.holdsCard[idx[i]]) taken += normalsIn[idx[i]];
            }
            const int left = normalCount - taken;
            auto removedMask = [&] {
                Mask removed;
                for (int i = 0; i < k; ++i)
                    if (!cardIdToFind || table.holdsCard[idx[i]]) removed = removed | table.masks[idx[i]];
                return removed & normalMask;
            };
            // The costly test runs only for 3 or 4 cards left. With 14 normal cards, taking 12
            // leaves 2, which is good at once, taking 11 leaves 3, which are tested, and taking 9
            // leaves 5, which are not good.
            const bool good = left <= 2 ? true : (left > 4 ? false : leftoverIsGood(removedMask()));
            const bool better = (good && !bestGood) || count > bestCount;
            if (!cardIdToFind) {
                if (better) {
                    best.assign(idx, idx + k);
                    bestCount = count;
                    bestGood = good;
                }
                return true;
            }
            // In this mode bestCount and bestGood keep their starting values, so any combination
            // with cards in it is better. The first one whose last meld holds the card is taken,
            // and false ends the walk.
            if (better && table.holdsCard[idx[k - 1]]) {
                best.assign(idx, idx + k);
                return false;
            }
            return true;
        },
        prune);
    return combinationOf(table, best.data(), static_cast<int>(best.size()));
}

// Looks for the most cards and ignores what is left in the hand. Unlike getBestMelds, it does not
// stop at the first combination with the card but goes on comparing counts.
Melds MeldsHandler::getBestMeldWithCardToFind(Ids& normalCards, const Ids& jokers, int tokMin, int tokMax,
                                              bool useSequences, bool findSequencesByWeight,
                                              const OptionalId& cardIdToFind, bool aceAfterKing) {
    Melds cands =
        candidatesOf(normalCards, jokers, tokMin, tokMax, useSequences, findSequencesByWeight, aceAfterKing);
    CardBits bits;
    MeldTable table(cands, bits, cardIdToFind);
    std::vector<int> best;
    int bestCount = 0;
    walkDisjoint(
        table, defaultMaxMelds(normalCards, jokers, 0), cardIdToFind, false,
        [&](const int* idx, int k) {
            int count = 0;
            for (int i = 0; i < k; ++i) count += table.sizes[idx[i]];
            // A tie keeps the combination found first, so the order of the candidates can decide.
            // This is also why branches that could at best equal bestCount may be cut.
            if (count > bestCount) {
                best.assign(idx, idx + k);
                bestCount = count;
            }
            return true;
        },
        CountBound(table, bestCount));
    return combinationOf(table, best.data(), static_cast<int>(best.size()));
}

Melds MeldsHandler::getBestMeldsByPoints(Ids& normalCards, const Ids& jokers, int tokMin, int tokMax,
                                         bool useSequences, bool findSequencesByWeight,
                                         const OptionalId& cardToFind, bool aceAfterKing) {
    Melds cands =
        candidatesOf(normalCards, jokers, tokMin, tokMax, useSequences, findSequencesByWeight, aceAfterKing);
    CardBits bits;
    MeldTable table(cands, bits, cardToFind);
    std::vector<int> points;
    // Added up once for each meld, since one meld can occur in many combinations. The indices
    // match those of the table, which is built from the same list.
    for (const auto& meld : cands) points.push_back(sumCardPoints(meld));
    std::vector<int> best;
    int bestPoints = 0;
    // No CountBound is passed, because fewer cards can be worth more: three kings give 30 points,
    // four threes only 12.
    walkDisjoint(table, defaultMaxMelds(normalCards, jokers, 0), cardToFind, false,
                 [&](const int* idx, int k) {
                     int sum = 0;
                     for (int i = 0; i < k; ++i) sum += points[idx[i]];
                     // The start is 0 and a strict gain is needed, so a combination worth nothing
                     // leaves the result empty.
                     if (sum > bestPoints) {
                         best.assign(idx, idx + k);
                         bestPoints = sum;
                     }
                     return true;
                 });
    return combinationOf(table, best.data(), static_cast<int>(best.size()));
}

// Melds that share a card are never walked together, so a conflict is settled by the total of
// cards. If a meld of 4 clashes with two separate melds of 3, the two win with 6 cards against 4.
Melds MeldsHandler::resolveConflict(const Melds& melds) {
    CardBits bits;
    MeldTable table(melds, bits, std::nullopt);
    std::vector<int> best;
    int bestCount = 0;
    walkDisjoint(
        table, 4, std::nullopt, false,
        [&](const int* idx, int k) {
            int count = 0;
            for (int i = 0; i < k; ++i) count += table.sizes[idx[i]];
            // The strict comparison keeps the earlier combination on a tie; an empty input leaves
            // best empty.
            if (count > bestCount) {
                best.assign(idx, idx + k);
                bestCount = count;
            }
            return true;
        },
        CountBound(table, bestCount));
    return combinationOf(table, best.data(), static_cast<int>(best.size()));
}

// Follows the hand card by card and puts out a meld at the first of its cards that turns up. One
// card can bring out several melds, which then keep their given order, and a meld with no card in
// the hand is left out.
Melds MeldsHandler::setMeldsOrderInHand(const Melds& melds, const Ids& hand) {
    Melds ordered;
    std::vector<char> used(melds.size(), 0);
    for (const auto& card : hand)
        for (size_t i = 0; i < melds.size(); ++i)
            if (!used[i] && inList(melds[i], card)) {
                // Marked by index, not by content, so a meld comes out once however many of its
                // cards follow, while two equal melds both come out.
                used[i] = 1;
                ordered.push_back(melds[i]);
            }
    return ordered;
}

// Works on a copy, so the caller's hand keeps its order. The melds getBestMelds returns already
// share no card; the last step adds the limit of 4 melds.
Melds MeldsHandler::getBestMeldsInOrderWithoutConflics(const Ids& allCards, const Ids& jokers, int tokMin,
                                                       int tokMax) {
    // The search sorts the hand by value; the melds follow that order.
    Ids cards = allCards;
    Melds best = getBestMelds(cards, jokers, tokMin, tokMax);
    return resolveConflict(setMeldsOrderInHand(best, cards));
}

}  // namespace zt
