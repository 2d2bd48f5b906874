/*
 * Scores and checks melds and searches for the best combination, without any state of its own.
 * Card values come from valueOf, and calcMeldPoints builds on them to rate both single melds and
 * the candidates of getBestMelds. Points in a meld and points left in a hand follow different
 * rules, above all for aces and jokers.
 */
#include "scala40/system/Scala40MeldsUtils.h"

#include <algorithm>

#include "system/MeldsHandler.h"
#include "system/MeldsHandlerSearch.h"

namespace zt {

namespace {

// The value a joker takes in a sequence: the first gap, or else one above the highest card. 5 and
// 7 give 6, 5 and 6 give 7, and 12 and 13 give 14, the ace above the king.
int jokerStandsFor(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        // An ace followed by anything but a 2 or a 3 stands above the king.
        if (values[i] == 1 && values[i + 1] != 2 && values[i + 1] != 3) continue;
        if (values[i + 1] != values[i] + 1) return values[i] + 1;
    }
    return values.empty() ? 0 : values.back() + 1;
}

}  // namespace

bool Scala40MeldsUtils::isAce(const std::string& card) {
    return !isJoker(card) && valueOf(card) == 1;
}

int Scala40MeldsUtils::valueOf(const std::string& card) {
    if (card.size() < 3 || isJoker(card)) return 0;
    return MeldsHandler::getNumber(card);
}

bool Scala40MeldsUtils::isMeld(const Meld& meld) {
    if (meld.size() < 3) return false;
    Ids jokers;
    for (const auto& c : meld)
        if (isJoker(c)) jokers.push_back(c);
    // Two jokers are refused here, before the general check is asked.
    if (jokers.size() > 1) return false;
    Ids cards = meld;
    return MeldsHandler::isValidMeld(cards, jokers, false, false, TOK_MIN, TOK_MAX, true);
}

int Scala40MeldsUtils::calcMeldPoints(const Meld& meld) {
    int points = 0;
    int jokers = 0;
    int aces = 0;
    int highest = 0;
    std::vector<int> values;
    for (const auto& card : meld) {
        if (isJoker(card)) {
            ++jokers;
            continue;
        }
        const int v = valueOf(card);
        values.push_back(v);
        highest = std::max(highest, v);
        if (v == 1) {
            // Two aces can only mean a set, so the rest need not be read.
            if (++aces == 2) break;
        } else {
            points += std::min(v, 10);
        }
    }
    if (aces >= 2) {
        // A set of aces: 11 for every card, the jokers among them.
        return points + 11 * static_cast<int>(meld.size());
    }
    // The ace counts 11 when a queen or king is in the meld, else 1: A-2-3 makes 6 and Q-K-A makes
    // 31.
    if (aces == 1) points += highest > 11 ? 11 : 1;
    if (jokers == 0 || values.empty()) return points;
    const bool set = std::all_of(values.begin(), values.end(), [&](int v) { return v == values.front(); });
    int joker = 0;
    if (set) {
        // The joker counts as the set's own value: 8, 8 and a joker make 24.
        joker = std::min(values.front(), 10);
    } else {
        const int standsFor = jokerStandsFor(values);
        // Q, K and a joker make 31, the joker being the ace. With an ace already there the joker
        // fills the low end instead, as the jack of J-Q-K-A, and counts 10.
        if (standsFor == 14)
            joker = aces ? 10 : 11;
        else
            joker = std::min(standsFor, 10);
    }
    return points + joker * jokers;
}

int Scala40MeldsUtils::sumPointsInHand(const Ids& hand) {
    int points = 0;
    for (const auto& card : hand) {
        if (isJoker(card)) {
            points += 25;
            continue;
        }
        const int v = valueOf(card);
        // An ace costs 1 only as the last card left. An ace, a king and a joker cost 11 + 10 + 25
        // = 46.
        if (v == 1)
            points += hand.size() == 1 ? 1 : 11;
        else
            points += std::min(v, 10);
    }
    return points;
}

int Scala40MeldsUtils::sumMeldsPoints(const Melds& melds) {
    int points = 0;
    for (const auto& meld : melds)
        if (!meld.empty()) points += calcMeldPoints(meld);
    return points;
}

Scala40MeldsUtils::Melds Scala40MeldsUtils::getBestMelds(const Ids& naturalCards, const Ids& jokers,
                                                         const std::string& required, int meldLimit) {
    namespace km = detail::melds;
    Ids cards = naturalCards;
    // The candidates: the sets, then the sequences, as the kernel lists them.
    Melds candidates = MeldsHandler::getTOKs(cards, jokers, TOK_MIN, TOK_MAX);
    // Sets stay ahead of sequences because the first of equal sums is kept below, so the order of
    // candidates settles ties.
    for (auto& seq : MeldsHandler::getSequences(cards, jokers, false, true))
        candidates.push_back(std::move(seq));
    // Runs parallel to candidates, so one index from the walk serves both.
    std::vector<int> points;
    points.reserve(candidates.size());
    for (const auto& meld : candidates) points.push_back(calcMeldPoints(meld));
    km::CardBits bits;
    km::MeldTable table(candidates, bits, required);
    // The kernel's walk visits, in enumeration order, only the combinations in
    // which a meld holds the card; each meld is counted once, not per combination.
    std::vector<int> best;
    int bestPoints = 0;
    km::walkDisjoint(table, meldLimit == 0 ? 3 : meldLimit, required, false, [&](const int* idx, int k) {
        int sum = 0;
        for (int i = 0; i < k; ++i) sum += points[idx[i]];
        if (sum > bestPoints) {
            best.assign(idx, idx + k);
            bestPoints = sum;
        }
        return true;
    });
    Melds out;
    for (int i : best) out.push_back(candidates[i]);
    return out;
}

}  // namespace zt
