#include "system/MeldsHandler.h"

#include <algorithm>
#include <array>
#include <string_view>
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

bool inList(const Ids& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

char suitOf(const std::string& id) {
    return id.empty() ? '\0' : id[0];
}

/// The sort key of sets: the value digits followed by the suit letter, as text.
struct ValueKey {
    char c[3];
    int n = 0;
    bool operator<(const ValueKey& o) const { return std::string_view(c, n) < std::string_view(o.c, o.n); }
};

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
SeqResult seqCore(const SeqInput* in, int n, char suit, bool aceAfterKing, bool onlyTwoCards,
                  bool orderCards) {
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

/// Calls fn(indexes) for every k-combination of n in lexicographic order
/// while fn returns true; gives false when fn stopped it.
template <class Fn>
bool forEachCombination(int n, int k, Fn&& fn) {
    if (k < 1 || k > n || k > 64) return true;
    int idx[64];
    for (int i = 0; i < k; ++i) idx[i] = i;
    while (true) {
        if (!fn(static_cast<const int*>(idx))) return false;
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i) --i;
        if (i < 0) return true;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[i] + j - i;
    }
}

/// Sequences of one list by suit group: sizes minSize..maxSize, groups of at
/// least groupMin cards (a joker counting as one). emit(meld) returns false to stop.
template <class Emit>
void walkSequences(const Ids& list, const Ids& jokers, bool byWeight, bool aceAfterKing, int groupMin,
                   int minSize, int maxSize, bool onlyTwoCards, bool jokerFirstCase, Emit&& emit) {
    std::vector<std::pair<char, Ids>> groups;
    for (const auto& id : list) {
        const char s = suitOf(id);
        auto it = std::find_if(groups.begin(), groups.end(), [s](const auto& g) { return g.first == s; });
        if (it == groups.end())
            groups.push_back({s, {id}});
        else
            it->second.push_back(id);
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
        if (n == 1 || (n == minSize && minSize == maxSize)) {
            if (!emit(Meld(cands))) return;
            continue;
        }
        std::vector<SeqInput> info;
        info.reserve(n);
        for (const auto& c : cands) info.push_back(seqInput(c, jokers, byWeight));
        SeqInput buffer[5];
        for (int size = std::max(minSize, 1); size <= maxSize && size <= n && size <= 5; ++size) {
            const bool more = forEachCombination(n, size, [&](const int* idx) {
                for (int i = 0; i < size; ++i) buffer[i] = info[idx[i]];
                SeqResult r = seqCore(buffer, size, suit, aceAfterKing, onlyTwoCards, false);
                if (!r.valid) return true;
                Meld meld(size);
                for (int i = 0; i < size; ++i) meld[i] = cands[idx[i]];
                applySeqResult(meld, r);
                return static_cast<bool>(emit(std::move(meld)));
            });
            if (!more) return;
        }
    }
}

Melds sequencesOf(const Ids& list, const Ids& jokers, bool byWeight, bool aceAfterKing, int groupMin,
                  int minSize, int maxSize, bool onlyTwoCards, bool jokerFirstCase) {
    Melds result;
    walkSequences(list, jokers, byWeight, aceAfterKing, groupMin, minSize, maxSize, onlyTwoCards,
                  jokerFirstCase, [&](Meld&& m) {
                      result.push_back(std::move(m));
                      return true;
                  });
    return result;
}

void sortForSets(Ids& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const std::string& a, const std::string& b) { return valueKey(a) < valueKey(b); });
}

/// The sets of a list already sorted for sets, value group after value group.
/// emit(meld) returns false to stop.
template <class Emit>
void walkSets(const Ids& list, const Ids& jokers, int minSuits, int maxSuits, Emit&& emit) {
    const int jokerAllowance = jokers.empty() ? 0 : 1;
    const int largest = maxSuits == 4 ? 4 : 2 * maxSuits;
    std::vector<const std::string*> cands;
    std::vector<char> isJoker, suit;
    for (size_t i = 0; i < list.size();) {
        size_t j = i;
        SuitSet suits;
        while (j < list.size() && MeldsHandler::getNumber(list[j]) == MeldsHandler::getNumber(list[i]))
            suits.insert(suitOf(list[j++]));
        if (suits.size + jokerAllowance >= minSuits) {
            cands.clear();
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
                        if (jokerCount == 1 && distinct < minSuits) ++distinct;
                        if (distinct < minSuits || distinct > maxSuits) return true;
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

/// A small open-addressing table from one-word masks to flags.
class FlagTable {
  public:
    /// The stored flag, or -1.
    int find(uint64_t key) const {
        if (keys_.empty()) return -1;
        for (size_t i = slot(key);; i = (i + 1) & (keys_.size() - 1)) {
            if (!used_[i]) return -1;
            if (keys_[i] == key) return flags_[i];
        }
    }
    void put(uint64_t key, bool flag) {
        if ((count_ + 1) * 2 > keys_.size()) grow();
        size_t i = slot(key);
        while (used_[i] && keys_[i] != key) i = (i + 1) & (keys_.size() - 1);
        if (!used_[i]) ++count_;
        used_[i] = 1;
        keys_[i] = key;
        flags_[i] = flag;
    }

  private:
    size_t slot(uint64_t key) const { return (key * 0x9E3779B97F4A7C15ull >> 20) & (keys_.size() - 1); }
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
/// Each level walks only the melds that share no card with every meld chosen
/// so far: the AND of their "compatible later melds" bit sets. prune(idx,
/// chosen, k) may skip every combination that starts with the chosen melds
/// when none of them could change the caller's result.
template <class Leaf, class Prune>
class DisjointWalk {
  public:
    DisjointWalk(const MeldTable& t, const OptionalId& card, bool everyMeldHolds, Leaf& leaf, Prune& prune)
        : t_(t),
          card_(card),
          every_(everyMeldHolds),
          leaf_(leaf),
          prune_(prune),
          n_(static_cast<int>(t.melds.size())),
          words_((n_ + 63) / 64) {}

    void run(int maxMelds) {
        if (n_ == 0) return;
        if (n_ == 1) {
            // A single candidate is the one combination, without the validator.
            if (!card_ || t_.holdsCard[0]) {
                idx_[0] = 0;
                leaf_(static_cast<const int*>(idx_), 1);
            }
            return;
        }
        const int deepest = std::min({maxMelds, n_, 63});
        if (deepest < 1) return;
        compatible_.assign(static_cast<size_t>(n_) * words_, 0);
        for (int i = 0; i < n_; ++i)
            for (int j = i + 1; j < n_; ++j)
                if (!t_.masks[i].overlaps(t_.masks[j]))
                    compatible_[i * words_ + (j >> 6)] |= uint64_t{1} << (j & 63);
        allowed_.assign(static_cast<size_t>(deepest + 1) * words_, 0);
        for (int j = 0; j < n_; ++j) allowed_[j >> 6] |= uint64_t{1} << (j & 63);
        for (k_ = 1; k_ <= deepest && !stop_; ++k_) dfs(0);
    }

  private:
    void dfs(int depth) {
        const uint64_t* allowed = &allowed_[depth * words_];
        const int last = n_ - (k_ - depth);
        for (int w = 0; w < words_ && !stop_; ++w) {
            for (uint64_t bits = allowed[w]; bits && !stop_; bits &= bits - 1) {
                const int j = (w << 6) + __builtin_ctzll(bits);
                if (j > last) return;
                idx_[depth] = j;
                if (prune_(static_cast<const int*>(idx_), depth + 1, k_)) continue;
                if (depth + 1 == k_) {
                    leafIfWanted();
                    continue;
                }
                uint64_t* below = &allowed_[(depth + 1) * words_];
                const uint64_t* compat = &compatible_[j * words_];
                bool any = false;
                for (int x = 0; x < words_; ++x) any |= (below[x] = allowed[x] & compat[x]) != 0;
                if (any) dfs(depth + 1);
            }
        }
    }

    void leafIfWanted() {
        if (card_) {
            int holding = 0;
            for (int i = 0; i < k_; ++i) holding += t_.holdsCard[idx_[i]];
            if (every_ ? holding != k_ : holding == 0) return;
        }
        if (!leaf_(static_cast<const int*>(idx_), k_)) stop_ = true;
    }

    const MeldTable& t_;
    const OptionalId& card_;
    bool every_;
    Leaf& leaf_;
    Prune& prune_;
    int n_;
    int words_;
    std::vector<uint64_t> compatible_;
    std::vector<uint64_t> allowed_;
    int idx_[64] = {};
    int k_ = 0;
    bool stop_ = false;
};

struct NoPrune {
    bool operator()(const int*, int, int) const { return false; }
};

template <class Leaf, class Prune = NoPrune>
void walkDisjoint(const MeldTable& t, int maxMelds, const OptionalId& card, bool everyMeldHolds, Leaf leaf,
                  Prune prune = {}) {
    DisjointWalk<Leaf, Prune> walk(t, card, everyMeldHolds, leaf, prune);
    walk.run(maxMelds);
}

/// Prunes combinations that cannot reach more cards than the best so far.
struct CountBound {
    const MeldTable& table;
    const int& bestCount;
    int maxSize = 0;
    CountBound(const MeldTable& t, const int& best) : table(t), bestCount(best) {
        for (int s : t.sizes) maxSize = std::max(maxSize, s);
    }
    bool operator()(const int* idx, int chosen, int k) const {
        int count = 0;
        for (int i = 0; i < chosen; ++i) count += table.sizes[idx[i]];
        return count + (k - chosen) * maxSize <= bestCount;
    }
};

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
        auto it =
            std::find_if(cards.begin(), cards.end(), [&](const std::string& c) { return inList(jokers, c); });
        if (it != cards.end()) std::rotate(it, it + 1, cards.end());
    }
    const int n = static_cast<int>(cards.size());
    SuitSet seen;
    for (int p = 1; p <= n; ++p) {
        const std::string& card = cards[p - 1];
        if (inList(jokers, card)) {
            if (p < n) return false;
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
    return distinct == suitsNeeded || distinct == maxSuits;
}

Melds MeldsHandler::getTOKs(Ids& list, const Ids& jokers, int minNumberOfSuits, int maxNumberSuits) {
    sortForSets(list);
    Melds result;
    walkSets(list, jokers, minNumberOfSuits, maxNumberSuits, [&](Meld&& m) {
        result.push_back(std::move(m));
        return true;
    });
    return result;
}

Melds MeldsHandler::getSequences(const Ids& list, const Ids& jokers, bool findSequencesByWeight,
                                 bool aceAfterKing) {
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

bool MeldsHandler::isValidMeld(Ids& meld, const Ids& jokers, bool useWeight, bool usingDoubled,
                               int suitsNeeded, int maxSuits, bool aceAfterKing) {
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
                                               const OptionalId& cardToFind, bool aceAfterKing,
                                               int maxMelds) {
    Melds cands =
        candidatesOf(list, jokers, tokMin, tokMax, includeSequences, findSequencesByWeight, aceAfterKing);
    CardBits bits;
    MeldTable table(cands, bits, cardToFind);
    Combinations result;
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
    Melds cands = getTOKs(list, jokers, tokMin, tokMax);
    if (includeSequences) {
        Melds seqs = sequencesOf(list, jokers, findSequencesByWeight, aceAfterKing, 2, 2, 5, true, false);
        cands.insert(cands.end(), std::make_move_iterator(seqs.begin()), std::make_move_iterator(seqs.end()));
    }
    CardBits bits;
    MeldTable table(cands, bits, cardToFind);
    Combinations result;
    walkDisjoint(table, 3, cardToFind, true, [&](const int* idx, int k) {
        result.push_back(combinationOf(table, idx, k));
        return true;
    });
    return result;
}

Melds MeldsHandler::getBestMelds(Ids& normalCards, const Ids& jokers, int tokMin, int tokMax,
                                 bool useSequences, bool findSequencesByWeight,
                                 const OptionalId& cardIdToFind, bool aceAfterKing, int maxMelds) {
    Melds cands =
        candidatesOf(normalCards, jokers, tokMin, tokMax, useSequences, findSequencesByWeight, aceAfterKing);
    CardBits bits;
    Mask normalMask;
    std::vector<int> normalBits;
    normalBits.reserve(normalCards.size());
    for (const auto& c : normalCards) {
        normalBits.push_back(bits.bitOf(c));
        normalMask.set(normalBits.back());
    }
    MeldTable table(cands, bits, cardIdToFind);
    const int normalCount = static_cast<int>(normalCards.size());
    // Melds of a combination share no card, so the normal cards they take add up.
    std::vector<int> normalsIn;
    for (const auto& m : table.masks) normalsIn.push_back((m & normalMask).count());

    // Whether the cards left over are close to melds depends only on which
    // normal cards the combination took away.
    std::unordered_map<Mask, bool, MaskHash> memo;
    // Normal cards hold the first bits: up to 64 of them fit one word, a cheaper key.
    FlagTable memo64;
    const bool oneWord = normalCount <= 64;
    auto leftoverIsGood = [&](const Mask& removed) {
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
            if (removed.has(bit) && !taken.has(bit)) {
                taken.set(bit);
                continue;
            }
            leftover.push_back(normalCards[i]);
        }
        // Only whether some set or sequence exists matters: stop at the first.
        bool good = false;
        sortForSets(leftover);
        walkSets(leftover, jokers, tokMin, tokMax, [&](Meld&&) { return !(good = true); });
        if (!good) {
            leftover.push_back(IMAGINARY_JOKER);
            walkSequences(leftover, {IMAGINARY_JOKER}, findSequencesByWeight, true, 3, 3, 5, false, true,
                          [&](Meld&&) { return !(good = true); });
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
    for (int v : normalsIn) maxNormals = std::max(maxNormals, v);
    CountBound countBound(table, bestCount);
    auto prune = [&](const int* idx, int chosen, int k) {
        if (cardIdToFind || !countBound(idx, chosen, k)) return false;
        if (bestGood) return true;
        int taken = 0;
        for (int i = 0; i < chosen; ++i) taken += normalsIn[idx[i]];
        return taken + (k - chosen) * maxNormals < normalCount - 4;
    };
    walkDisjoint(
        table, defaultMaxMelds(normalCards, jokers, maxMelds), cardIdToFind, false,
        [&](const int* idx, int k) {
            int count = 0, taken = 0;
            for (int i = 0; i < k; ++i) {
                count += table.sizes[idx[i]];
                if (!cardIdToFind || table.holdsCard[idx[i]]) taken += normalsIn[idx[i]];
            }
            const int left = normalCount - taken;
            auto removedMask = [&] {
                Mask removed;
                for (int i = 0; i < k; ++i)
                    if (!cardIdToFind || table.holdsCard[idx[i]]) removed = removed | table.masks[idx[i]];
                return removed & normalMask;
            };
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
            if (better && table.holdsCard[idx[k - 1]]) {
                best.assign(idx, idx + k);
                return false;
            }
            return true;
        },
        prune);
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
    walkDisjoint(
        table, defaultMaxMelds(normalCards, jokers, 0), cardIdToFind, false,
        [&](const int* idx, int k) {
            int count = 0;
            for (int i = 0; i < k; ++i) count += table.sizes[idx[i]];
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
    for (const auto& meld : cands) points.push_back(sumCardPoints(meld));
    std::vector<int> best;
    int bestPoints = 0;
    walkDisjoint(table, defaultMaxMelds(normalCards, jokers, 0), cardToFind, false,
                 [&](const int* idx, int k) {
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
    walkDisjoint(
        table, 4, std::nullopt, false,
        [&](const int* idx, int k) {
            int count = 0;
            for (int i = 0; i < k; ++i) count += table.sizes[idx[i]];
            if (count > bestCount) {
                best.assign(idx, idx + k);
                bestCount = count;
            }
            return true;
        },
        CountBound(table, bestCount));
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

const pf::Value& at(const pf::List& a, size_t i) {
    return a.at(i);
}
Ids ids(const pf::List& a, size_t i) {
    return pf::fromValue<Ids>(at(a, i));
}
int integer(const pf::List& a, size_t i, int def) {
    return at(a, i).isNullish() ? def : at(a, i).toInt();
}
bool flag(const pf::List& a, size_t i, bool def) {
    return at(a, i).isNullish() ? def : at(a, i).toBoolean();
}
OptionalId optionalId(const pf::List& a, size_t i) {
    return at(a, i).isNullish() ? std::nullopt : OptionalId(at(a, i).toText());
}
Melds melds(const pf::List& a, size_t i) {
    return pf::fromValue<Melds>(at(a, i));
}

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
    return pf::Value(MeldsHandler::isValidSeq(l, ids(a, 1), at(a, 2).toText(), flag(a, 3, false),
                                              flag(a, 4, true), flag(a, 5, false), flag(a, 6, false)));
}
pf::Value wGetNumber(const pf::List& a) {
    return pf::Value(MeldsHandler::getNumber(at(a, 0).toText(), flag(a, 1, false)));
}
pf::Value wIsValidMeld(const pf::List& a) {
    Ids m = ids(a, 0);
    return pf::Value(MeldsHandler::isValidMeld(m, ids(a, 1), flag(a, 2, false), flag(a, 3, true),
                                               integer(a, 4, 3), integer(a, 5, 3), flag(a, 6, true)));
}
pf::Value wGetAllPossibleMelds(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getAllPossibleMelds(
        l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3), flag(a, 4, true), flag(a, 5, false),
        optionalId(a, 6), flag(a, 7, true), integer(a, 8, 0)));
}
pf::Value wGetAllPossibleMeldsAtLastTwoCards(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getAllPossibleMeldsAtLastTwoCards(
        l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3), flag(a, 4, true), flag(a, 5, false),
        optionalId(a, 6), flag(a, 7, true)));
}
pf::Value wGetBestMelds(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getBestMelds(l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3),
                                                  flag(a, 4, true), flag(a, 5, false), optionalId(a, 6),
                                                  flag(a, 7, true), integer(a, 8, 0)));
}
pf::Value wGetBestMeldWithCardToFind(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getBestMeldWithCardToFind(
        l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3), flag(a, 4, true), flag(a, 5, false),
        optionalId(a, 6), flag(a, 7, true)));
}
pf::Value wGetBestMeldsByPoints(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getBestMeldsByPoints(l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3),
                                                          flag(a, 4, true), flag(a, 5, false),
                                                          optionalId(a, 6), flag(a, 7, true)));
}
pf::Value wSumCardPoints(const pf::List& a) {
    return pf::Value(MeldsHandler::sumCardPoints(ids(a, 0)));
}
pf::Value wResolveConflict(const pf::List& a) {
    return pf::toValue(MeldsHandler::resolveConflict(melds(a, 0)));
}
pf::Value wSetMeldsOrderInHand(const pf::List& a) {
    return pf::toValue(MeldsHandler::setMeldsOrderInHand(melds(a, 0), ids(a, 1)));
}
pf::Value wGetBestMeldsInOrderWithoutConflics(const pf::List& a) {
    return pf::toValue(MeldsHandler::getBestMeldsInOrderWithoutConflics(ids(a, 0), ids(a, 1),
                                                                        integer(a, 2, 3), integer(a, 3, 3)));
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
