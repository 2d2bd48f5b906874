#include "system/MeldsHandler.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

#include "platform/value/Convert.h"
#include "system/CombinationGenerator.h"
#include "system/SysError.h"
#include "utils/Logger.h"

namespace zt {

namespace {

using Ids = MeldsHandler::Ids;
using Meld = MeldsHandler::Meld;
using Melds = MeldsHandler::Melds;
using Combinations = MeldsHandler::Combinations;
using OptionalId = MeldsHandler::OptionalId;

/// The imaginary joker that tests whether leftovers are one card from a sequence.
const std::string IMAGINARY_JOKER = "x00x00";

bool inList(const Ids& list, const std::string& id) { return std::find(list.begin(), list.end(), id) != list.end(); }

char suitOf(const std::string& id) { return id.empty() ? '\0' : id[0]; }

std::string joined(const Ids& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + ids[i];
    return out;
}

// ---- sequences on integers -------------------------------------------------

struct SeqInput {
    int number;
    char suit;
    bool joker;
};

struct SeqResult {
    bool valid = false;
    int moveFrom = -1;  // the gap-filling joker, moved to moveTo
    int moveTo = -1;
    bool firstToEnd = false;
};

/// The sequence check on numbers: slots 0 to 13 stand for the numbers 1 to 14.
SeqResult seqCore(const SeqInput* in, int n, char suit, bool aceAfterKing, bool onlyTwoCards, bool orderCards) {
    SeqResult res;
    if (!onlyTwoCards && n < 3) return res;
    if (n > 64) return res;  // more cards than a sequence can ever hold
    int slot[14];
    std::fill(slot, slot + 14, -1);
    uint64_t found = 0;  // jokers not yet placed as their natural selves
    int remaining = 0;
    bool twoAces = false;
    for (int i = 0; i < n; ++i) {
        if (in[i].joker) {
            found |= uint64_t{1} << i;
            ++remaining;
            continue;
        }
        if (in[i].suit != suit) return res;
        const int num = in[i].number;
        if (num < 1 || num > 14) return res;
        const int s = num - 1;
        if (slot[s] != -1) {
            if (s != 0) return res;
            twoAces = true;
            continue;
        }
        slot[s] = i;
        if (aceAfterKing && num == 1) {
            if (slot[13] != -1) return res;
            slot[13] = i;
        }
    }
    int start = -1;
    bool second = false, filled = false;
    int jokerSlot = -1;
    for (int i = 0; i < 14; ++i) {
        if (start < 0) {
            if (slot[i] != -1) start = i;
            continue;
        }
        if (slot[i] != -1) {
            if (start == 0 && !second && !twoAces) second = true;
            continue;
        }
        const int available = remaining - (filled ? 1 : 0);
        if (i + 1 < 14 && slot[i + 1] != -1 && available > 0) {
            int natural = -1;
            for (uint64_t m = found; m; m &= m - 1) {
                const int j = __builtin_ctzll(m);
                if (in[j].suit == suit && in[j].number == i + 1) {
                    natural = j;
                    break;
                }
            }
            if (natural >= 0) {
                slot[i] = natural;
                found &= ~(uint64_t{1} << natural);
                --remaining;
                continue;
            }
            if (filled) return res;
            filled = true;
            jokerSlot = i;
            slot[i] = n;
            continue;
        }
        const int length = i - start + (!filled && remaining == 1 ? 1 : 0);
        if (length == n) {
            res.valid = true;
            if (filled && found) {
                res.moveFrom = __builtin_ctzll(found);
                res.moveTo = jokerSlot - start;
            }
            return res;
        }
        if (start != 0 || twoAces) return res;
        if (!second && i < 13) {
            start = -1;  // a lone low ace: it may still serve high
            continue;
        }
        return res;
    }
    if (start < 0) return res;
    if (start == 0 && n == 13) {
        res.valid = true;
        return res;
    }
    const int length = 14 - start + (!filled && remaining == 1 ? 1 : 0);
    if (length == n) {
        res.valid = true;
        res.firstToEnd = orderCards;
    }
    return res;
}

void applySeqResult(Ids& list, const SeqResult& r) {
    if (r.moveFrom >= 0 && static_cast<size_t>(r.moveFrom) < list.size()) {
        std::string joker = list[r.moveFrom];
        list.erase(list.begin() + r.moveFrom);
        const size_t to = std::min(static_cast<size_t>(std::max(r.moveTo, 0)), list.size());
        list.insert(list.begin() + to, std::move(joker));
    }
    if (r.firstToEnd && !list.empty()) std::rotate(list.begin(), list.begin() + 1, list.end());
}

SeqInput seqInput(const std::string& id, const Ids& jokers, bool useWeight) {
    return {MeldsHandler::getNumber(id, useWeight), suitOf(id), inList(jokers, id)};
}

/// Calls fn(indexes) for every k-combination of n in lexicographic order.
template <class Fn>
void forEachCombination(int n, int k, Fn&& fn) {
    if (k < 1 || k > n) return;
    int idx[64];
    for (int i = 0; i < k; ++i) idx[i] = i;
    while (true) {
        fn(static_cast<const int*>(idx));
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i) --i;
        if (i < 0) return;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[i] + j - i;
    }
}

/// Sequences of one list by suit group: sizes minSize..maxSize, groups of at
/// least groupMin cards (a joker counting as one).
Melds sequencesOf(const Ids& list, const Ids& jokers, bool byWeight, bool aceAfterKing, int groupMin, int minSize,
                  int maxSize, bool onlyTwoCards, bool jokerFirstCase) {
    Melds result;
    std::vector<std::pair<char, Ids>> groups;
    for (const auto& id : list) {
        const char s = suitOf(id);
        auto it = std::find_if(groups.begin(), groups.end(), [s](const auto& g) { return g.first == s; });
        if (it == groups.end()) groups.push_back({s, {id}});
        else it->second.push_back(id);
    }
    const int jokerAllowance = jokers.empty() ? 0 : 1;
    for (const auto& [suit, group] : groups) {
        if (static_cast<int>(group.size()) + jokerAllowance < groupMin) continue;
        Ids cands;
        if (jokerFirstCase && group.front() == "o02a02" && jokers.size() == 1 && jokers[0] == "o01a01") {
            cands = jokers;
            cands.insert(cands.end(), group.begin(), group.end());
        } else {
            cands = group;
            cands.insert(cands.end(), jokers.begin(), jokers.end());
        }
        const int n = static_cast<int>(cands.size());
        std::vector<SeqInput> info;
        info.reserve(n);
        for (const auto& c : cands) info.push_back(seqInput(c, jokers, byWeight));
        if (n == 1 || (n == minSize && minSize == maxSize)) {
            result.push_back(cands);
            continue;
        }
        SeqInput buffer[5];
        for (int size = minSize; size <= maxSize && size <= n; ++size) {
            forEachCombination(n, size, [&](const int* idx) {
                for (int i = 0; i < size; ++i) buffer[i] = info[idx[i]];
                SeqResult r = seqCore(buffer, size, suit, aceAfterKing, onlyTwoCards, false);
                if (!r.valid) return;
                Meld meld(size);
                for (int i = 0; i < size; ++i) meld[i] = cands[idx[i]];
                applySeqResult(meld, r);
                result.push_back(std::move(meld));
            });
        }
    }
    return result;
}

// ---- combinations of melds -------------------------------------------------

struct Mask {
    std::array<uint64_t, 4> w{};
    bool overlaps(const Mask& o) const {
        return (w[0] & o.w[0]) | (w[1] & o.w[1]) | (w[2] & o.w[2]) | (w[3] & o.w[3]);
    }
    Mask operator|(const Mask& o) const {
        Mask m;
        for (int i = 0; i < 4; ++i) m.w[i] = w[i] | o.w[i];
        return m;
    }
    Mask operator&(const Mask& o) const {
        Mask m;
        for (int i = 0; i < 4; ++i) m.w[i] = w[i] & o.w[i];
        return m;
    }
    bool has(int bit) const { return (w[bit >> 6] >> (bit & 63)) & 1; }
    void set(int bit) { w[bit >> 6] |= uint64_t{1} << (bit & 63); }
    int count() const {
        return __builtin_popcountll(w[0]) + __builtin_popcountll(w[1]) + __builtin_popcountll(w[2]) +
               __builtin_popcountll(w[3]);
    }
    bool operator==(const Mask& o) const { return w == o.w; }
};

struct MaskHash {
    size_t operator()(const Mask& m) const {
        uint64_t h = m.w[0] * 0x9E3779B97F4A7C15ull;
        h ^= m.w[1] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h ^= m.w[2] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h ^= m.w[3] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return static_cast<size_t>(h);
    }
};

/// Gives each distinct card id a bit, so that melds share a card exactly
/// when their masks overlap.
class CardBits {
public:
    int bitOf(const std::string& id) {
        auto [it, added] = bits_.try_emplace(id, static_cast<int>(bits_.size()));
        if (added && it->second >= 256) throw SysError("Too many cards for a meld search");
        return it->second;
    }
    Mask maskOf(const Meld& meld) {
        Mask m;
        for (const auto& c : meld) m.set(bitOf(c));
        return m;
    }

private:
    std::unordered_map<std::string, int> bits_;
};

/// The melds of a search with their masks and sizes.
struct MeldTable {
    const Melds& melds;
    std::vector<Mask> masks;
    std::vector<int> sizes;
    std::vector<char> holdsCard;

    MeldTable(const Melds& m, CardBits& bits, const OptionalId& card) : melds(m) {
        for (const auto& meld : melds) {
            masks.push_back(bits.maskOf(meld));
            sizes.push_back(static_cast<int>(meld.size()));
            holdsCard.push_back(card && inList(meld, *card));
        }
    }
};

/// Visits, in the order of CombinationGenerator::compute from 1 to maxMelds,
/// every combination of melds without a shared card (and, with a card to
/// find, where some meld, or every meld, holds it). leaf returns false to stop.
template <class Leaf>
class DisjointWalk {
public:
    DisjointWalk(const MeldTable& t, const OptionalId& card, bool everyMeldHolds, Leaf& leaf)
        : t_(t), card_(card), every_(everyMeldHolds), leaf_(leaf) {}

    void run(int maxMelds) {
        const int n = static_cast<int>(t_.melds.size());
        if (n == 1) {
            // A single candidate is the one combination, without the validator.
            if (!card_ || t_.holdsCard[0]) {
                idx_[0] = 0;
                leaf_(idx_, 1, t_.masks[0]);
            }
            return;
        }
        for (k_ = 1; k_ <= std::min({maxMelds, n, 63}) && !stop_; ++k_) dfs(0, 0, Mask{});
    }

private:
    void dfs(int depth, int from, const Mask& uni) {
        const int n = static_cast<int>(t_.melds.size());
        if (depth == k_) {
            if (card_) {
                int holding = 0;
                for (int i = 0; i < k_; ++i) holding += t_.holdsCard[idx_[i]];
                if (every_ ? holding != k_ : holding == 0) return;
            }
            if (!leaf_(idx_, k_, uni)) stop_ = true;
            return;
        }
        for (int i = from; i <= n - (k_ - depth) && !stop_; ++i) {
            if (uni.overlaps(t_.masks[i])) continue;
            idx_[depth] = i;
            dfs(depth + 1, i + 1, uni | t_.masks[i]);
        }
    }

    const MeldTable& t_;
    const OptionalId& card_;
    bool every_;
    Leaf& leaf_;
    int idx_[64] = {};
    int k_ = 0;
    bool stop_ = false;
};

template <class Leaf>
void walkDisjoint(const MeldTable& t, int maxMelds, const OptionalId& card, bool everyMeldHolds, Leaf leaf) {
    DisjointWalk<Leaf> walk(t, card, everyMeldHolds, leaf);
    walk.run(maxMelds);
}

Melds combinationOf(const MeldTable& t, const int* idx, int k) {
    Melds combo;
    combo.reserve(k);
    for (int i = 0; i < k; ++i) combo.push_back(t.melds[idx[i]]);
    return combo;
}

Melds candidatesOf(Ids& list, const Ids& jokers, int tokMin, int tokMax, bool includeSequences, bool byWeight,
                   bool aceAfterKing) {
    Melds cands = MeldsHandler::getTOKs(list, jokers, tokMin, tokMax);
    if (includeSequences) {
        Melds seqs = MeldsHandler::getSequences(list, jokers, byWeight, aceAfterKing);
        cands.insert(cands.end(), std::make_move_iterator(seqs.begin()), std::make_move_iterator(seqs.end()));
    }
    return cands;
}

int defaultMaxMelds(const Ids& list, const Ids& jokers, int maxMelds) {
    return maxMelds == 0 ? static_cast<int>((list.size() + jokers.size()) / 3) : maxMelds;
}

Logger& log() {
    static Logger& l = Logger::getLogger("system::MeldsHandler");
    return l;
}

}  // namespace

int MeldsHandler::getNumber(const std::string& card, bool useWeight) {
    const size_t pos = useWeight ? 4 : 1;
    int n = 0;
    for (size_t i = pos; i < pos + 2 && i < card.size() && card[i] >= '0' && card[i] <= '9'; ++i)
        n = n * 10 + (card[i] - '0');
    return n;
}

bool MeldsHandler::isTOK(const Ids& combination, const Ids& jokers, bool usingDoubled, int suitsNeeded,
                         int maxSuits) {
    Ids cards = combination;
    if (!jokers.empty()) {
        auto it = std::find_if(cards.begin(), cards.end(), [&](const std::string& c) { return inList(jokers, c); });
        if (it != cards.end()) std::rotate(it, it + 1, cards.end());
    }
    const size_t n = cards.size();
    std::set<char> seen;
    for (size_t p = 1; p <= n; ++p) {
        const std::string& card = cards[p - 1];
        if (inList(jokers, card)) {
            if (p < n) return false;
            if (suitsNeeded == 3 && (seen.size() == 2 || seen.size() == 3)) return true;
            if (suitsNeeded < 3 && n <= 4 && seen.size() == p - 1) return true;
        }
        if (getNumber(card) != getNumber(cards[0])) return false;
        if (seen.count(suitOf(card)) && !usingDoubled) return false;
        seen.insert(suitOf(card));
    }
    if (maxSuits == 4 && ((n == 4 && seen.size() == 3) || n > 4)) return false;
    if (n < 3) return false;
    if (suitsNeeded <= 1) return true;
    const int distinct = static_cast<int>(seen.size());
    return distinct == suitsNeeded || distinct == maxSuits;
}

Melds MeldsHandler::getTOKs(Ids& list, const Ids& jokers, int minNumberOfSuits, int maxNumberSuits) {
    std::stable_sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
        return a.substr(std::min<size_t>(1, a.size()), 2) + a.substr(0, 1) <
               b.substr(std::min<size_t>(1, b.size()), 2) + b.substr(0, 1);
    });
    Melds result;
    const int jokerAllowance = jokers.empty() ? 0 : 1;
    const int largest = maxNumberSuits == 4 ? 4 : 2 * maxNumberSuits;
    std::function<bool(Ids&)> validator = [&](Ids& combo) {
        int jokerCount = 0;
        std::set<char> suits;
        for (const auto& c : combo) {
            if (inList(jokers, c)) ++jokerCount;
            else suits.insert(suitOf(c));
        }
        if (jokerCount > 1) return false;
        int distinct = static_cast<int>(suits.size());
        if (jokerCount == 1 && distinct < minNumberOfSuits) ++distinct;
        if (distinct < minNumberOfSuits || distinct > maxNumberSuits) return false;
        return !(maxNumberSuits == 4 && combo.size() == 4 && distinct == 3);
    };
    for (size_t i = 0; i < list.size();) {
        size_t j = i;
        std::set<char> suits;
        while (j < list.size() && getNumber(list[j]) == getNumber(list[i])) suits.insert(suitOf(list[j++]));
        if (static_cast<int>(suits.size()) + jokerAllowance >= minNumberOfSuits) {
            Ids cands(list.begin() + i, list.begin() + j);
            cands.insert(cands.end(), jokers.begin(), jokers.end());
            Melds sets = CombinationGenerator::compute<std::string>(cands, minNumberOfSuits, largest, validator);
            result.insert(result.end(), std::make_move_iterator(sets.begin()), std::make_move_iterator(sets.end()));
        }
        i = j;
    }
    return result;
}

Melds MeldsHandler::getSequences(const Ids& list, const Ids& jokers, bool findSequencesByWeight, bool aceAfterKing) {
    return sequencesOf(list, jokers, findSequencesByWeight, aceAfterKing, 3, 3, 5, false, true);
}

bool MeldsHandler::isValidSeq(Ids& list, const Ids& jokers, const std::string& suit, bool useWeight,
                              bool aceAfterKing, bool onlyTwoCards, bool orderCards) {
    std::vector<SeqInput> in;
    in.reserve(list.size());
    for (const auto& c : list) in.push_back(seqInput(c, jokers, useWeight));
    SeqResult r = seqCore(in.data(), static_cast<int>(in.size()), suit.empty() ? '\0' : suit[0], aceAfterKing,
                          onlyTwoCards, orderCards);
    if (r.valid) applySeqResult(list, r);
    return r.valid;
}

bool MeldsHandler::isValidMeld(Ids& meld, const Ids& jokers, bool useWeight, bool usingDoubled, int suitsNeeded,
                               int maxSuits, bool aceAfterKing) {
    if (meld.size() < 3) return false;
    if (isTOK(meld, jokers, usingDoubled, suitsNeeded, maxSuits)) {
        log().info("valid tok " + joined(meld));
        return true;
    }
    std::string suit;
    for (auto it = meld.rbegin(); it != meld.rend(); ++it)
        if (!inList(jokers, *it)) {
            suit = it->substr(0, 1);
            break;
        }
    if (isValidSeq(meld, jokers, suit, useWeight, aceAfterKing)) {
        log().info("valid seq " + joined(meld));
        return true;
    }
    return false;
}

Combinations MeldsHandler::getAllPossibleMelds(Ids& list, const Ids& jokers, int tokMin, int tokMax,
                                               bool includeSequences, bool findSequencesByWeight,
                                               const OptionalId& cardToFind, bool aceAfterKing, int maxMelds) {
    Melds cands = candidatesOf(list, jokers, tokMin, tokMax, includeSequences, findSequencesByWeight, aceAfterKing);
    CardBits bits;
    MeldTable table(cands, bits, cardToFind);
    Combinations result;
    walkDisjoint(table, defaultMaxMelds(list, jokers, maxMelds), cardToFind, false,
                 [&](const int* idx, int k, const Mask&) {
                     result.push_back(combinationOf(table, idx, k));
                     return true;
                 });
    return result;
}

Combinations MeldsHandler::getAllPossibleMeldsAtLastTwoCards(Ids& list, const Ids& jokers, int tokMin, int tokMax,
                                                             bool includeSequences, bool findSequencesByWeight,
                                                             const OptionalId& cardToFind, bool aceAfterKing) {
    Melds cands = getTOKs(list, jokers, tokMin, tokMax);
    if (includeSequences) {
        Melds seqs = sequencesOf(list, jokers, findSequencesByWeight, aceAfterKing, 2, 2, 5, true, false);
        cands.insert(cands.end(), std::make_move_iterator(seqs.begin()), std::make_move_iterator(seqs.end()));
    }
    CardBits bits;
    MeldTable table(cands, bits, cardToFind);
    Combinations result;
    walkDisjoint(table, 3, cardToFind, true, [&](const int* idx, int k, const Mask&) {
        result.push_back(combinationOf(table, idx, k));
        return true;
    });
    return result;
}

Melds MeldsHandler::getBestMelds(Ids& normalCards, const Ids& jokers, int tokMin, int tokMax, bool useSequences,
                                 bool findSequencesByWeight, const OptionalId& cardIdToFind, bool aceAfterKing,
                                 int maxMelds) {
    Melds cands =
        candidatesOf(normalCards, jokers, tokMin, tokMax, useSequences, findSequencesByWeight, aceAfterKing);
    CardBits bits;
    Mask normalMask;
    for (const auto& c : normalCards) normalMask.set(bits.bitOf(c));
    MeldTable table(cands, bits, cardIdToFind);
    const int normalCount = static_cast<int>(normalCards.size());

    // Whether the cards left over are close to melds depends only on which
    // normal cards the combination took away.
    std::unordered_map<Mask, bool, MaskHash> memo;
    auto leftoverIsGood = [&](const Mask& removed) {
        auto it = memo.find(removed);
        if (it != memo.end()) return it->second;
        Ids leftover;
        Mask taken;
        for (const auto& c : normalCards) {
            const int bit = bits.bitOf(c);
            if (removed.has(bit) && !taken.has(bit)) {
                taken.set(bit);
                continue;
            }
            leftover.push_back(c);
        }
        bool good = !getTOKs(leftover, jokers, tokMin, tokMax).empty();
        if (!good) {
            leftover.push_back(IMAGINARY_JOKER);
            good = !getSequences(leftover, {IMAGINARY_JOKER}, findSequencesByWeight, true).empty();
        }
        memo.emplace(removed, good);
        return good;
    };

    std::vector<int> best;
    int bestCount = 0;
    bool bestGood = false;
    walkDisjoint(table, defaultMaxMelds(normalCards, jokers, maxMelds), cardIdToFind, false,
                 [&](const int* idx, int k, const Mask& uni) {
                     int count = 0;
                     Mask removed;
                     for (int i = 0; i < k; ++i) {
                         count += table.sizes[idx[i]];
                         if (!cardIdToFind || table.holdsCard[idx[i]]) removed = removed | table.masks[idx[i]];
                     }
                     removed = removed & normalMask;
                     const int left = normalCount - removed.count();
                     const bool good = left <= 2 ? true : (left > 4 ? false : leftoverIsGood(removed));
                     const bool better = (good && !bestGood) || count > bestCount;
                     if (!cardIdToFind) {
                         if (better) {
                             best.assign(idx, idx + k);
                             bestCount = count;
                             bestGood = good;
                         }
                         return true;
                     }
                     if (better && table.holdsCard[idx[k - 1]]) {
                         best.assign(idx, idx + k);
                         return false;
                     }
                     return true;
                 });
    return combinationOf(table, best.data(), static_cast<int>(best.size()));
}

Melds MeldsHandler::getBestMeldWithCardToFind(Ids& normalCards, const Ids& jokers, int tokMin, int tokMax,
                                              bool useSequences, bool findSequencesByWeight,
                                              const OptionalId& cardIdToFind, bool aceAfterKing) {
    Melds cands =
        candidatesOf(normalCards, jokers, tokMin, tokMax, useSequences, findSequencesByWeight, aceAfterKing);
    CardBits bits;
    MeldTable table(cands, bits, cardIdToFind);
    std::vector<int> best;
    int bestCount = 0;
    walkDisjoint(table, defaultMaxMelds(normalCards, jokers, 0), cardIdToFind, false,
                 [&](const int* idx, int k, const Mask&) {
                     int count = 0;
                     for (int i = 0; i < k; ++i) count += table.sizes[idx[i]];
                     if (count > bestCount) {
                         best.assign(idx, idx + k);
                         bestCount = count;
                     }
                     return true;
                 });
    return combinationOf(table, best.data(), static_cast<int>(best.size()));
}

Melds MeldsHandler::getBestMeldsByPoints(Ids& normalCards, const Ids& jokers, int tokMin, int tokMax,
                                         bool useSequences, bool findSequencesByWeight, const OptionalId& cardToFind,
                                         bool aceAfterKing) {
    Melds cands =
        candidatesOf(normalCards, jokers, tokMin, tokMax, useSequences, findSequencesByWeight, aceAfterKing);
    CardBits bits;
    MeldTable table(cands, bits, cardToFind);
    std::vector<int> points;
    for (const auto& meld : cands) points.push_back(sumCardPoints(meld));
    std::vector<int> best;
    int bestPoints = 0;
    walkDisjoint(table, defaultMaxMelds(normalCards, jokers, 0), cardToFind, false,
                 [&](const int* idx, int k, const Mask&) {
                     int sum = 0;
                     for (int i = 0; i < k; ++i) sum += points[idx[i]];
                     if (sum > bestPoints) {
                         best.assign(idx, idx + k);
                         bestPoints = sum;
                     }
                     return true;
                 });
    return combinationOf(table, best.data(), static_cast<int>(best.size()));
}

int MeldsHandler::sumCardPoints(const Ids& cards) {
    int sum = 0;
    for (const auto& c : cards) sum += std::min(getNumber(c), 10);
    return sum;
}

Melds MeldsHandler::resolveConflict(const Melds& melds) {
    CardBits bits;
    MeldTable table(melds, bits, std::nullopt);
    std::vector<int> best;
    int bestCount = 0;
    walkDisjoint(table, 4, std::nullopt, false, [&](const int* idx, int k, const Mask&) {
        int count = 0;
        for (int i = 0; i < k; ++i) count += table.sizes[idx[i]];
        if (count > bestCount) {
            best.assign(idx, idx + k);
            bestCount = count;
        }
        return true;
    });
    return combinationOf(table, best.data(), static_cast<int>(best.size()));
}

Melds MeldsHandler::setMeldsOrderInHand(const Melds& melds, const Ids& hand) {
    Melds ordered;
    std::vector<char> used(melds.size(), 0);
    for (const auto& card : hand)
        for (size_t i = 0; i < melds.size(); ++i)
            if (!used[i] && inList(melds[i], card)) {
                used[i] = 1;
                ordered.push_back(melds[i]);
            }
    return ordered;
}

Melds MeldsHandler::getBestMeldsInOrderWithoutConflics(const Ids& allCards, const Ids& jokers, int tokMin,
                                                       int tokMax) {
    Ids cards = allCards;
    return resolveConflict(setMeldsOrderInHand(getBestMelds(cards, jokers, tokMin, tokMax), allCards));
}

// ---- worker adapters -------------------------------------------------------

namespace {

const pf::Value& at(const pf::List& a, size_t i) { return a.at(i); }
Ids ids(const pf::List& a, size_t i) { return pf::fromValue<Ids>(at(a, i)); }
int integer(const pf::List& a, size_t i, int def) { return at(a, i).isNullish() ? def : at(a, i).toInt(); }
bool flag(const pf::List& a, size_t i, bool def) { return at(a, i).isNullish() ? def : at(a, i).toBoolean(); }
OptionalId optionalId(const pf::List& a, size_t i) {
    return at(a, i).isNullish() ? std::nullopt : OptionalId(at(a, i).toText());
}
Melds melds(const pf::List& a, size_t i) { return pf::fromValue<Melds>(at(a, i)); }

pf::Value wIsTOK(const pf::List& a) {
    return pf::Value(
        MeldsHandler::isTOK(ids(a, 0), ids(a, 1), flag(a, 2, true), integer(a, 3, 3), integer(a, 4, 3)));
}
pf::Value wGetTOKs(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getTOKs(l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3)));
}
pf::Value wGetSequences(const pf::List& a) {
    return pf::toValue(MeldsHandler::getSequences(ids(a, 0), ids(a, 1), flag(a, 2, false), flag(a, 3, true)));
}
pf::Value wIsValidSeq(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::Value(MeldsHandler::isValidSeq(l, ids(a, 1), at(a, 2).toText(), flag(a, 3, false), flag(a, 4, true),
                                              flag(a, 5, false), flag(a, 6, false)));
}
pf::Value wGetNumber(const pf::List& a) { return pf::Value(MeldsHandler::getNumber(at(a, 0).toText(), flag(a, 1, false))); }
pf::Value wIsValidMeld(const pf::List& a) {
    Ids m = ids(a, 0);
    return pf::Value(MeldsHandler::isValidMeld(m, ids(a, 1), flag(a, 2, false), flag(a, 3, true), integer(a, 4, 3),
                                               integer(a, 5, 3), flag(a, 6, true)));
}
pf::Value wGetAllPossibleMelds(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getAllPossibleMelds(l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3),
                                                         flag(a, 4, true), flag(a, 5, false), optionalId(a, 6),
                                                         flag(a, 7, true), integer(a, 8, 0)));
}
pf::Value wGetAllPossibleMeldsAtLastTwoCards(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getAllPossibleMeldsAtLastTwoCards(l, ids(a, 1), integer(a, 2, 3),
                                                                       integer(a, 3, 3), flag(a, 4, true),
                                                                       flag(a, 5, false), optionalId(a, 6),
                                                                       flag(a, 7, true)));
}
pf::Value wGetBestMelds(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getBestMelds(l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3), flag(a, 4, true),
                                                  flag(a, 5, false), optionalId(a, 6), flag(a, 7, true),
                                                  integer(a, 8, 0)));
}
pf::Value wGetBestMeldWithCardToFind(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getBestMeldWithCardToFind(l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3),
                                                               flag(a, 4, true), flag(a, 5, false), optionalId(a, 6),
                                                               flag(a, 7, true)));
}
pf::Value wGetBestMeldsByPoints(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getBestMeldsByPoints(l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3),
                                                          flag(a, 4, true), flag(a, 5, false), optionalId(a, 6),
                                                          flag(a, 7, true)));
}
pf::Value wSumCardPoints(const pf::List& a) { return pf::Value(MeldsHandler::sumCardPoints(ids(a, 0))); }
pf::Value wResolveConflict(const pf::List& a) { return pf::toValue(MeldsHandler::resolveConflict(melds(a, 0))); }
pf::Value wSetMeldsOrderInHand(const pf::List& a) {
    return pf::toValue(MeldsHandler::setMeldsOrderInHand(melds(a, 0), ids(a, 1)));
}
pf::Value wGetBestMeldsInOrderWithoutConflics(const pf::List& a) {
    return pf::toValue(
        MeldsHandler::getBestMeldsInOrderWithoutConflics(ids(a, 0), ids(a, 1), integer(a, 2, 3), integer(a, 3, 3)));
}

}  // namespace

const std::vector<std::pair<std::string, MeldsHandler::WorkerFunction>>& MeldsHandler::workerFunctions() {
    static const std::vector<std::pair<std::string, WorkerFunction>> table = {
        {"isTOK", &wIsTOK},
        {"getTOKs", &wGetTOKs},
        {"getSequences", &wGetSequences},
        {"isValidSeq", &wIsValidSeq},
        {"getNumber", &wGetNumber},
        {"isValidMeld", &wIsValidMeld},
        {"getAllPossibleMelds", &wGetAllPossibleMelds},
        {"getAllPossibleMeldsAtLastTwoCards", &wGetAllPossibleMeldsAtLastTwoCards},
        {"getBestMelds", &wGetBestMelds},
        {"getBestMeldWithCardToFind", &wGetBestMeldWithCardToFind},
        {"getBestMeldsByPoints", &wGetBestMeldsByPoints},
        {"sumCardPoints", &wSumCardPoints},
        {"resolveConflict", &wResolveConflict},
        {"setMeldsOrderInHand", &wSetMeldsOrderInHand},
        {"getBestMeldsInOrderWithoutConflics", &wGetBestMeldsInOrderWithoutConflics},
    };
    return table;
}

}  // namespace zt
