#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "system/MeldsHandlerInternal.h"
#include "system/SysError.h"

// The walk over combinations of melds that share no card, on bit masks of cards.
namespace zt::detail::melds {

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

}  // namespace zt::detail::melds
