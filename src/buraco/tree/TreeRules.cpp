/*
 * Answers questions about a list of card codes without changing it. Many tests sort a copy first,
 * and since codes order by suit before value, an ace comes lowest in its suit and jokers come
 * last. suitOf and naturalSequence read the cards in the order given instead.
 */
#include "buraco/tree/TreeRules.h"

#include <algorithm>

#include "system/SysError.h"

namespace zt {

namespace {

using tc::ace;
using tc::suit;
using tc::value;
using tc::wild;

}  // namespace

bool TreeRules::isDirtyCanastra(const BuracoVariant& v, const Cards& meld) {
    if (meld.size() < 7) return false;
    const int s = BuracoUtils::getMeldStateFromASequence(v, meld);
    return s == BuracoUtils::DIRTY_CANASTRA_SAMESUIT_ENUM || s == BuracoUtils::DIRTY_CANASTRA_DIFFSUIT_ENUM;
}

// Two cards never pass, while an empty list or a single card does. A repeated value fails (5, 6,
// 6), and a 2 counts only as the 2 of its own suit.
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
    // Sorting puts a joker behind the 3, so an ace, a joker and a 3 do not pass.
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
            // The 2 takes the suit and deck of the card before it, one value higher: 5, 2, 7
            // becomes 5, 6, 7. After a king nothing is added, as values end at 13.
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
        // The ace is entered twice, so both A 2 3 and Q K A are found, but K A 2 is not.
        seen[14] = seen[1];
        for (int x = 1; x + 2 <= 14; ++x)
            if (seen[x] && seen[x + 1] && seen[x + 2]) return true;
    }
    return false;
}

// Gives -1 also for an empty list or, with ignoreWild, one of wildcards only. The cards 7, 7, 2
// give 7 with ignoreWild and -1 without.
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

// The suit weighs more than the value here: a king of suit 0 comes before a 4 of suit 1. Throws
// when there are only wildcards.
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
        // With A, Q, K the king sorts last although the ace ends the run, so the answer is 1.
        if (val == 13 && firstNaturalValue(in) == 1) return 1;
        return val;
    }
    throw SysError("Nao deveria ter chegado aqui com as cartas: " + tc::ids(in));
}

// Wildcards do count, as 2: the cards A, 2, 6 give 2.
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
