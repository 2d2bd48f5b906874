#include "buraco/tree/TreeRules.h"

#include <algorithm>
#include <deque>

#include "system/SysError.h"

namespace zt {

namespace {

using tc::ace;
using tc::suit;
using tc::value;
using tc::wild;

bool allSameValue(const Cards& cards) {
    return std::all_of(cards.begin(), cards.end(), [&](int c) { return value(c) == value(cards[0]); });
}

// Places a run: N the natural cards (sorted by value), W the foreign
// wildcards, S the natural 2s still free. Walks from the top down.
std::optional<Cards> placeRun(const BuracoVariant& v, Cards N, Cards W, Cards S, int aces) {
    std::stable_sort(N.begin(), N.end(), [](int a, int b) { return value(a) < value(b); });
    if (N.empty()) return std::nullopt;
    const int H = N.back();
    const size_t hIndex = N.size() - 1;
    std::deque<int> L;
    std::vector<bool> gone(N.size(), false);
    int cur = -100;
    bool used = false;
    auto takeS = [&](int card) { tc::removeOne(S, card); };
    for (int i = static_cast<int>(N.size()) - 1; i >= 0;) {
        if (gone[i]) {
            --i;
            continue;
        }
        const int c = N[i];
        if (!wild(c) && static_cast<size_t>(i) != hIndex && value(c) == value(H)) return std::nullopt;
        if (cur == -100 || value(c) == cur - 1) {
            L.push_front(c);
            gone[i] = true;
            cur = value(c);
            takeS(c);
            --i;
            continue;
        }
        if (ace(c) && value(H) == 13) {
            L.push_back(c);
            gone[i] = true;
            --cur;
            --i;
            continue;
        }
        const bool wildAtHand =
            !W.empty() ||
            (v.trincaAllowed ? !S.empty() : (S.size() >= 2 || (S.size() == 1 && N.size() < 12)));
        if (ace(c) && value(H) == 12 && !used && wildAtHand) {
            if (L.empty() || !wild(L.back())) {
                int w;
                if (!W.empty()) {
                    w = W.back();
                    W.pop_back();
                } else {
                    w = S.back();
                    S.pop_back();
                    for (size_t k = 0; k < N.size(); ++k)
                        if (!gone[k] && N[k] == w) gone[k] = true;
                }
                L.push_back(w);
            }
            L.push_back(c);
            gone[i] = true;
            cur = 1;
            used = true;
            --i;
            continue;
        }
        if (value(c) < cur - 1 && !used) {
            used = true;
            --cur;
            if (!W.empty()) {
                L.push_front(W.back());
                W.pop_back();
                continue;  // c is visited again
            }
            if (wild(c) && value(H) == 12 && !S.empty() && i > 0 && ace(N[i - 1])) {
                used = false;
                ++cur;
                --i;  // left for the ace below
                continue;
            }
            int k = i;
            while (k >= 0 && (gone[k] || !wild(N[k]))) --k;
            if (k < 0) return std::nullopt;
            L.push_front(N[k]);
            gone[k] = true;
            takeS(N[k]);
            continue;
        }
        if (value(c) == cur && wild(c)) {
            L.push_back(c);
            gone[i] = true;
            takeS(c);
            --i;
            continue;
        }
        if (ace(c) && !L.empty() && (value(L.back()) == 13 || wild(L.back()))) {
            L.push_back(c);
            gone[i] = true;
            --i;
            continue;
        }
        return std::nullopt;
    }
    // A second 2 of the suit left over: it may only stand at an end.
    for (size_t k = 0; k < N.size(); ++k)
        if (!gone[k]) return std::nullopt;
    if (aces >= 2 && L.size() != 14) return std::nullopt;
    if (W.size() > 1) return std::nullopt;
    if (!W.empty()) {
        if (ace(L.front()))
            L.push_back(W[0]);
        else
            L.push_front(W[0]);
    }
    if (L.size() < 3) return std::nullopt;
    return Cards(L.begin(), L.end());
}

// The 2s of the run's own suit leave the wildcards for the natural cards.
Cards moveNaturalTwos(Cards& W, Cards& N, int runSuit) {
    Cards S;
    for (auto it = W.begin(); it != W.end();) {
        if (!tc::joker(*it) && suit(*it) == runSuit) {
            N.push_back(*it);
            S.push_back(*it);
            it = W.erase(it);
        } else {
            ++it;
        }
    }
    return S;
}

}  // namespace

std::optional<Cards> TreeRules::sortGroup(const BuracoVariant& v, const Cards& cards1, const Cards& cards2) {
    Cards group = cards1;
    group.insert(group.end(), cards2.begin(), cards2.end());
    const int aces = static_cast<int>(std::count_if(group.begin(), group.end(), ace));
    if (v.trincaAllowed) {
        const bool red3Meld = v.tranca && std::any_of(cards1.begin(), cards1.end(), tc::red3);
        if (group.size() > 12) return std::nullopt;
        if (group.size() < 3 && !red3Meld) return std::nullopt;
        const bool allRed3 = std::all_of(group.begin(), group.end(), tc::red3);
        Cards N, W;
        for (int c : group) {
            if (v.tranca && value(c) == 3) {
                if (!allRed3) return std::nullopt;
                N.push_back(c);
            } else if (wild(c)) {
                W.push_back(c);
            } else {
                N.push_back(c);
            }
        }
        if (N.size() >= 2 && allSameValue(N)) {
            if (W.size() > 1) return std::nullopt;
            if (group.size() < 3) return std::nullopt;
            return group;
        }
        if (N.empty()) return std::nullopt;
        const int s = suit(N[0]);
        for (int c : N)
            if (suit(c) != s) return std::nullopt;
        Cards S;
        if (!v.tranca) S = moveNaturalTwos(W, N, s);
        if (W.size() > 1) return std::nullopt;
        return placeRun(v, N, W, S, aces);
    }
    if (group.size() > 14 || group.size() < 3) return std::nullopt;
    Cards N, W;
    for (int c : group) (wild(c) ? W : N).push_back(c);
    if (W.size() >= 3 || N.empty()) return std::nullopt;
    const int s = suit(N[0]);
    for (int c : N)
        if (suit(c) != s) return std::nullopt;
    Cards S = moveNaturalTwos(W, N, s);
    if (W.size() > 1) return std::nullopt;
    return placeRun(v, N, W, S, aces);
}

int TreeRules::meldState(const BuracoVariant& v, const Cards& meld) {
    const bool canastra = meld.size() >= 7;
    if (v.trincaAllowed && canastra) {
        if (allSameValue(meld)) return BuracoUtils::CLEAN_CANASTRA_ENUM;
        if (commonValue(meld, true) > 0) return BuracoUtils::DIRTY_CANASTRA_DIFFSUIT_ENUM;
    }
    Cards natural;
    for (int c : meld)
        if (!ace(c)) natural.push_back(c);
    std::sort(natural.begin(), natural.end());
    Cards wilds;
    int meldSuit = -1;
    bool clean = true;
    for (size_t i = 0; i < natural.size(); ++i) {
        const int c = natural[i];
        if (wild(c)) {
            wilds.push_back(c);
        } else {
            if (!v.trincaAllowed && meldSuit >= 0 && suit(c) != meldSuit) throw SysError("");
            meldSuit = suit(c);
        }
        if (i > 0 && value(c) != value(natural[i - 1]) + 1) clean = false;
    }
    for (int w : wilds)
        if (suit(w) != meldSuit)
            return canastra ? BuracoUtils::DIRTY_CANASTRA_DIFFSUIT_ENUM : BuracoUtils::DIRTY_MELD_ENUM;
    if (clean) return canastra ? BuracoUtils::CLEAN_CANASTRA_ENUM : BuracoUtils::CLEAN_MELD_ENUM;
    return canastra ? BuracoUtils::DIRTY_CANASTRA_SAMESUIT_ENUM : BuracoUtils::DIRTY_MELD_ENUM;
}

bool TreeRules::isDirtyCanastra(const BuracoVariant& v, const Cards& meld) {
    if (meld.size() < 7) return false;
    const int s = meldState(v, meld);
    return s == BuracoUtils::DIRTY_CANASTRA_SAMESUIT_ENUM || s == BuracoUtils::DIRTY_CANASTRA_DIFFSUIT_ENUM;
}

int TreeRules::cardPoints(const BuracoVariant& v, int c) {
    if (v.tranca) return 10;
    if (tc::joker(c)) return 50;
    const int val = value(c);
    if (val == 1) return 15;
    if (val == 2) return 10;
    if (val <= 7) return 5;
    return 10;
}

int TreeRules::rawPoints(const BuracoVariant& v, const Cards& cards) {
    int sum = 0;
    for (int c : cards) sum += cardPoints(v, c);
    return sum;
}

bool TreeRules::isSequential(const Cards& in) {
    if (in.size() == 2) return false;
    if (in.size() < 2) return true;
    const Cards cards = tc::sorted(in);
    int last = cards[0];
    for (size_t i = 1; i < cards.size(); ++i) {
        const int c = cards[i];
        if (suit(c) != suit(last)) return false;
        if (value(c) == value(last) + 1) {
            last = c;
        } else if (!(ace(c) && (value(last) == 2 || value(last) == 13))) {
            return false;
        }
    }
    return true;
}

bool TreeRules::is123Sequence(const Cards& in) {
    if (in.size() < 3) return false;
    const Cards c = tc::sorted(in);
    return value(c[0]) == 1 && value(c[1]) == 2 && value(c[2]) == 3;
}

int TreeRules::suitOf(const Cards& cards) {
    for (int c : cards)
        if (!wild(c)) return suit(c);
    throw SysError("Should not come here, sequence: " + tc::ids(cards));
}

Cards TreeRules::naturalSequence(const BuracoVariant& v, const Cards& cards) {
    if (cards.size() < 3) throw SysError("A sequence must have at least 3 elements");
    Cards out;
    for (size_t i = 0; i < cards.size(); ++i) {
        const int c = cards[i];
        if (tc::joker(c)) continue;
        if (!wild(c) && !(v.tranca && value(c) == 3)) {
            out.push_back(c);
            continue;
        }
        if (!out.empty()) {
            const int next = value(out.back()) + 1;
            if (next <= 13) out.push_back(tc::code(suit(out.back()), next, tc::deck(out.back())));
        } else {
            if (i + 1 < cards.size()) out.push_back(cards[i + 1]);
        }
    }
    return out;
}

int TreeRules::lastNaturalValue(const Cards& in) {
    Cards c = tc::sorted(in);
    for (int i = static_cast<int>(c.size()) - 1; i >= 0; --i) {
        if (wild(c[i])) continue;
        if (ace(c[i]) && i > 0 && (value(c[i - 1]) == 2 || value(c[i - 1]) == 13)) return 14;
        if (ace(c[i])) return c.size() > 1 ? 14 : 1;
        return value(c[i]);
    }
    return 14;
}

bool TreeRules::hasRunOfThree(const Cards& in) {
    // Only real runs: three distinct consecutive values of one suit (a high ace counts after the king).
    for (int s = 0; s < 4; ++s) {
        bool seen[15] = {};
        for (int c : in)
            if (suit(c) == s && !tc::joker(c)) seen[value(c)] = true;
        seen[14] = seen[1];
        for (int x = 1; x + 2 <= 14; ++x)
            if (seen[x] && seen[x + 1] && seen[x + 2]) return true;
    }
    return false;
}

int TreeRules::commonValue(const Cards& cards, bool ignoreWild) {
    int val = -1;
    for (int c : cards) {
        if (ignoreWild && wild(c)) continue;
        if (val == -1)
            val = value(c);
        else if (value(c) != val)
            return -1;
    }
    return val;
}

int TreeRules::firstNaturalValue(const Cards& in) {
    const Cards c = tc::sorted(in);
    for (int x : c)
        if (!wild(x)) return value(x);
    throw SysError("Nao deveria ter chegado aqui com as cartas: " + tc::ids(in));
}

int TreeRules::lastNaturalValueOfRun(const Cards& in) {
    const Cards c = tc::sorted(in);
    for (int i = static_cast<int>(c.size()) - 1; i >= 0; --i) {
        if (wild(c[i])) continue;
        const int val = value(c[i]);
        if (val == 13 && firstNaturalValue(in) == 1) return 1;
        return val;
    }
    throw SysError("Nao deveria ter chegado aqui com as cartas: " + tc::ids(in));
}

int TreeRules::minValue(const Cards& cards) {
    int m = 999;
    for (int c : cards)
        if (!ace(c)) m = std::min(m, value(c));
    return m;
}

int TreeRules::maxValue(const Cards& cards) {
    int m = -1;
    for (int c : cards)
        if (!ace(c)) m = std::max(m, value(c));
    return m;
}

int TreeRules::countWild(const Cards& cards) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), wild));
}

Cards TreeRules::withoutWild(const Cards& cards) {
    Cards out;
    for (int c : cards)
        if (!wild(c)) out.push_back(c);
    return out;
}

}  // namespace zt
