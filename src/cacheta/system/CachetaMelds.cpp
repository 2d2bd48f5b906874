/*
 * Finds and judges melds in a rummy hand, given as card codes. One path searches the hand
 * regardless of order, through `MeldsHandler`, and also answers whether a hand is on good; the
 * other scans neighbouring cards, so it sees only melds the player has laid side by side. Both may
 * produce overlapping candidates, which `resolveConflict` settles. Points and display order follow
 * the variant, and adapters at the end turn value lists into typed calls for the worker.
 */
#include "cacheta/system/CachetaMelds.h"

#include <algorithm>

#include "cacheta/system/CachetaVariant.h"
#include "platform/value/Convert.h"
#include "system/MeldsHandler.h"

namespace zt {

namespace {

using Ids = CachetaMelds::Ids;
using Melds = CachetaMelds::Melds;

bool contains(const Ids& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Drops every copy of a listed code, unlike `removeMelds`, which takes out one copy for each card
// of a meld.
Ids without(const Ids& list, const Ids& drop) {
    Ids out;
    for (const auto& c : list)
        if (!contains(drop, c)) out.push_back(c);
    return out;
}

/// The suit of the first card of the list that is not a joker (the first card's when all are).
std::string firstNaturalSuit(const Ids& list, const Ids& jokers) {
    for (const auto& c : list)
        if (!contains(jokers, c)) return CachetaMelds::suitOf(c);
    return list.empty() ? std::string() : CachetaMelds::suitOf(list.front());
}

// The list is taken by value because the sequence check may reorder it; callers keep their own
// order.
bool validRun(Ids list, const Ids& jokers, const std::string& suit, bool useWeight, bool aceAfterKing) {
    return list.size() >= 3 && MeldsHandler::isValidSeq(list, jokers, suit, useWeight, aceAfterKing);
}

}  // namespace

bool CachetaMelds::isJoker(const std::string& code, int jokerNumber,
                           const std::vector<std::string>& jokerSuits) {
    // -1 means the game has no joker, and codes under three characters are turned away before
    // their suit is read.
    if (jokerNumber == -1 || code.size() < 3) return false;
    if (std::find(jokerSuits.begin(), jokerSuits.end(), suitOf(code)) == jokerSuits.end()) return false;
    return MeldsHandler::getNumber(code) == jokerNumber;
}

Ids CachetaMelds::jokersOf(const Ids& hand, int jokerNumber, const std::vector<std::string>& jokerSuits) {
    Ids out;
    for (const auto& c : hand)
        if (isJoker(c, jokerNumber, jokerSuits)) out.push_back(c);
    return out;
}

// Splits the hand into jokers and other cards, derives the rules from the variant and searches.
// Knocking variants allow sets of four where the others stop at three, and gin rummy is the one
// that does not let an ace follow the king.
Melds CachetaMelds::getBestMeldsStatic(const Ids& hand, bool useSequences, int minSuits, bool findByMaxPoints,
                                       int jokerNumber, const std::vector<std::string>& jokerSuits,
                                       const std::string& gameType) {
    const Ids jokers = jokersOf(hand, jokerNumber, jokerSuits);
    Ids others = without(hand, jokers);
    const bool fourSuits = CachetaVariant::knocks(gameType);
    const int maxSuits = fourSuits ? 4 : 3;
    const bool useWeight = CachetaVariant::isChinchon(gameType);
    const bool aceAfterKing = !CachetaVariant::isGinRummy(gameType);
    // The search by points applies to knocking variants alone; elsewhere the flag has no effect.
    // Its result is returned as it comes, without the conflict and reordering steps below.
    if (fourSuits && findByMaxPoints)
        return MeldsHandler::getBestMeldsByPoints(others, jokers, minSuits, maxSuits, useSequences, useWeight,
                                                  std::nullopt, aceAfterKing);
    Melds melds = MeldsHandler::resolveConflict(MeldsHandler::getBestMelds(
        others, jokers, minSuits, maxSuits, useSequences, useWeight, std::nullopt, aceAfterKing));
    if (melds.size() > 1) {
        // Reordering only: a gap-filling joker moves to its gap and a high ace to the end.
        for (auto& m : melds) {
            // An empty meld has no front card to take the suit from.
            if (m.empty()) continue;
            // Works on a copy, so a meld that fails the check, such as a set, keeps its order.
            Ids ordered = m;
            if (MeldsHandler::isValidSeq(ordered, jokers, suitOf(m.front()), useWeight, aceAfterKing, false,
                                         true))
                m = ordered;
        }
    }
    return melds;
}

// Erases one copy from the hand for each meld card and returns the melds' total size. Cards that
// are not in the hand are counted as well, which `isOnGood` relies on for its imaginary joker.
int CachetaMelds::removeMelds(Ids& handCards, const Melds& melds) {
    int total = 0;
    for (const auto& m : melds) {
        total += static_cast<int>(m.size());
        for (const auto& c : m) {
            auto it = std::find(handCards.begin(), handCards.end(), c);
            if (it != handCards.end()) handCards.erase(it);
        }
    }
    return total;
}

// Decides by how many cards the best melds hold: eight or more is on good, three or fewer is not.
// Six or seven get two extra tests, and whatever is still open from four to seven is tried with
// one additional wild card.
bool CachetaMelds::isOnGood(const Ids& handCards, int jokerNumber, const std::vector<std::string>& jokerSuits,
                            const std::string& gameType) {
    const Melds best = getBestMeldsStatic(handCards, true, 3, false, jokerNumber, jokerSuits, gameType);
    Ids outside = handCards;
    const int inMelds = removeMelds(outside, best);
    if (inMelds > 7) return true;
    if (inMelds < 4) return false;
    if (inMelds >= 6) {
        // A joker that a long meld does not need is as good as a free wild card.
        for (const auto& m : best) {
            const Ids mj = jokersOf(m, jokerNumber, jokerSuits);
            const Ids natural = without(m, mj);
            // Worth testing are melds of four or more with a joker and at least three natural
            // cards. From 5, 6, 7 and a joker the naturals still form one full meld, so the joker
            // is free; from 5, 6, joker, 8 they do not.
            if (m.size() <= 3 || mj.empty() || natural.size() < 3) continue;
            const Melds again =
                getBestMeldsStatic(natural, true, 3, false, jokerNumber, jokerSuits, gameType);
            if (again.size() == 1 && again.front().size() == natural.size()) return true;
        }
        // Searches the cards outside the melds for sets of two or more, without sequences. With
        // six cards melded and three outside, a pair leaves one card over, which is enough.
        Ids left = outside;
        removeMelds(left, getBestMeldsStatic(outside, false, 2, false, jokerNumber, jokerSuits, gameType));
        if (left.size() <= 1) return true;
    }
    // One more wild card would give nine cards in melds.
    Ids jokers = jokersOf(handCards, jokerNumber, jokerSuits);
    Ids others = without(handCards, jokers);
    // The extra wild card goes into the joker list directly, since `getBestMeldsStatic` picks its
    // jokers out of the hand by code.
    jokers.push_back(IMAGINARY_JOKER);
    const Melds withWild = MeldsHandler::getBestMelds(others, jokers, 3, 3, true, false, std::nullopt, true);
    Ids scratch = handCards;
    // The total includes the imaginary joker, so eight real cards and the wild one reach nine. The
    // hand copy is discarded.
    return removeMelds(scratch, withWild) >= 9;
}

// ---------------------------------------------------------------------- scans in hand order

Melds CachetaMelds::getTokCardsInHand(const Ids& hand, const Ids& jokers, int tokMin, int tokMax,
                                      bool usingDouble) {
    // Tests each window of three to four neighbouring cards, or five when doubles are allowed.
    // Four equal cards can give three overlapping windows: the first three, all four and the last
    // three.
    Melds out;
    const size_t n = hand.size();
    // Written as a sum because `n - 3` would wrap around for hands of fewer than three cards.
    for (size_t s = 0; s + 3 <= n; ++s) {
        const size_t most = std::min(n - s, static_cast<size_t>(usingDouble ? 5 : 4));
        for (size_t len = 3; len <= most; ++len) {
            Ids window(hand.begin() + static_cast<long>(s), hand.begin() + static_cast<long>(s + len));
            if (MeldsHandler::isTOK(window, jokers, usingDouble, tokMin, tokMax)) out.push_back(window);
        }
    }
    return out;
}

// Adds the valid runs inside one stretch, trying the longest slice first from each start. If all
// slices of a five-card stretch are valid, it adds lengths 5, 4, 4 and 3; with `onlyFirst` it
// stops after the 5. Stretches of six or more ignore both early returns. Slices of two are turned
// down by `validRun`.
Melds& CachetaMelds::possibleSequences(Melds& meldsReturned, const Ids& inputList, const Ids& jokers,
                                       const std::string& currentSuit, bool useWeight, bool aceAfterKing,
                                       bool onlyFirst) {
    const size_t n = inputList.size();
    for (size_t s = 0; s < n; ++s) {
        bool found = false;
        for (size_t len = n - s; len >= 2; --len) {
            Ids cand(inputList.begin() + static_cast<long>(s),
                     inputList.begin() + static_cast<long>(s + len));
            if (!validRun(cand, jokers, currentSuit, useWeight, aceAfterKing)) continue;
            meldsReturned.push_back(cand);
            found = true;
            if (onlyFirst && n < 6) return meldsReturned;
            // Only the whole stretch goes on to its shorter prefixes.
            if (len < n) break;
        }
        if (found && s >= 2 && n < 6) return meldsReturned;
    }
    return meldsReturned;
}

// Cuts the hand into stretches of neighbouring cards of one suit, lets jokers join any stretch and
// hands each one to `possibleSequences`. The runs found may share cards, so callers have to
// resolve them.
Melds CachetaMelds::getSequenceCardsInHand(const Ids& hand, const Ids& jokers, bool useWeight,
                                           bool aceAfterKing, bool onlyBigger) {
    Melds out;
    const size_t n = hand.size();
    if (n < 3) return out;
    Ids stretch;
    std::string suit;
    bool startsWithJoker = false;
    auto isJ = [&](size_t i) { return contains(jokers, hand[i]); };
    auto open = [&](size_t i) {
        stretch = {hand[i]};
        startsWithJoker = isJ(i);
        // A joker at the start borrows the suit of the card after it; its own suit would cut the
        // stretch off at once.
        suit = startsWithJoker && i + 1 < n ? suitOf(hand[i + 1]) : suitOf(hand[i]);
    };
    for (size_t i = 0; i < n; ++i) {
        if (stretch.empty()) {
            open(i);
        } else {
            stretch.push_back(hand[i]);
            // A joker between two suits is tried on both sides. For 4 and 5 of hearts, a joker,
            // then 9 and 10 of spades, the stretches are 4, 5, joker and joker, 9, 10.
            if (isJ(i) && i + 1 < n && !isJ(i + 1) && suitOf(hand[i + 1]) != suit) {
                // The joker closes this stretch and opens the next one.
                possibleSequences(out, stretch, jokers, suit, useWeight, aceAfterKing, false);
                open(i);
                continue;
            }
        }
        if (i + 1 == n) {
            if (stretch.size() > 1) {
                // The opening joker may already serve an earlier run, so with melds found the last
                // stretch also offers its shorter slices, among them ones without that joker.
                const bool first = startsWithJoker && onlyBigger && !out.empty() ? false : onlyBigger;
                possibleSequences(out, stretch, jokers, suit, useWeight, aceAfterKing, first);
            }
        } else if (!isJ(i + 1) && suitOf(hand[i + 1]) != suit) {
            possibleSequences(out, stretch, jokers, suit, useWeight, aceAfterKing, onlyBigger);
            // An empty stretch makes the next card open a new one with its own suit.
            stretch.clear();
        }
    }
    return out;
}

Melds CachetaMelds::getAllMeldsInHandOrder(const Ids& hand, const Ids& jokers, int tokMin, int tokMax, bool,
                                           bool usingDouble, bool useWeight, bool aceAfterKing) {
    const Melds sets = getTokCardsInHand(hand, jokers, tokMin, tokMax, usingDouble);
    // When there are sets, shorter runs are collected too, so a run can give up a card that a set
    // needs; without sets the longest ones do.
    Melds runs = getSequenceCardsInHand(hand, jokers, useWeight, aceAfterKing, sets.empty());
    // A run that uses the whole hand beats any combination, so it is returned alone and leaves no
    // conflict to resolve.
    for (const auto& r : runs)
        if (r.size() == hand.size()) return {r};
    runs.insert(runs.end(), sets.begin(), sets.end());
    return runs;
}

// Reduces the overlapping candidates of the scan to melds that can stand together.
Melds CachetaMelds::getMeldsInHandOrder(const Ids& hand, const Ids& jokers, int tokMin, int tokMax,
                                        bool useSequences, bool usingDouble, bool useWeight,
                                        bool aceAfterKing) {
    return MeldsHandler::resolveConflict(getAllMeldsInHandOrder(hand, jokers, tokMin, tokMax, useSequences,
                                                                usingDouble, useWeight, aceAfterKing));
}

// Sets may have four cards in Chinchón and exactly three elsewhere. The candidates are put in hand
// order before the join below, which depends on which of the two comes first.
Melds CachetaMelds::getMelds(const Ids& list, const Ids& jokers, bool isChinchon, bool useWeightInSequence,
                             bool useAceAfterKing) {
    Melds cands = getAllMeldsInHandOrder(list, jokers, 3, isChinchon ? 4 : 3, true, true, useWeightInSequence,
                                         useAceAfterKing);
    cands = MeldsHandler::setMeldsOrderInHand(cands, list);
    if (isChinchon && cands.size() == 2) {
        // Shared cards are taken from the first meld: 1, 2, 3, 4 and 4, 5, 6, 7 become one run of
        // seven. If the joined cards are no valid run, both candidates stay as they were.
        Ids joined = without(cands[0], cands[1]);
        joined.insert(joined.end(), cands[1].begin(), cands[1].end());
        if (validRun(joined, jokers, firstNaturalSuit(cands[0], jokers), useWeightInSequence,
                     useAceAfterKing))
            cands = {joined};
    }
    return MeldsHandler::resolveConflict(cands);
}

// ---------------------------------------------------------------------- points and display order

int CachetaMelds::getCardPointsChinChon(const std::string& code, const std::string& gameType) {
    // The 1 of suit "o" costs 25 and has to be tested before its weight, which would score it as
    // an ordinary card. Otherwise a weight of 7 counts 7, and 8 or more counts 10.
    if (CachetaVariant::isChinchon(gameType)) {
        if (isJoker(code, 1, {"o"})) return 25;
        const int weight = MeldsHandler::getNumber(code, true);
        return weight >= 8 ? 10 : weight;
    }
    const int value = MeldsHandler::getNumber(code);
    // Numbers above 10 are capped, so 12 counts 10 while 7 keeps its value.
    return std::min(value, 10);
}

int CachetaMelds::points(const Ids& cards, const std::string& gameType) {
    int sum = 0;
    for (const auto& c : cards) sum += getCardPointsChinChon(c, gameType);
    return sum;
}

// Sorts the codes as text, then moves the first joker in that order into the first gap between
// natural cards. Further jokers keep their sorted place, and gin rummy takes the plain sort.
Ids CachetaMelds::sortMeld(const Ids& meld, const Ids& jokers, const std::string& gameType) {
    Ids sorted = meld;
    std::sort(sorted.begin(), sorted.end());
    if (CachetaVariant::isGinRummy(gameType)) return sorted;
    std::string wild;
    for (const auto& c : sorted)
        if (contains(jokers, c)) {
            wild = c;
            break;
        }
    // Without a joker the flag starts as true, which turns `placeWild` into a no-op instead of
    // adding an empty code.
    bool placed = wild.empty();
    Ids out;
    auto placeWild = [&] {
        if (placed) return;
        out.push_back(wild);
        placed = true;
    };
    for (size_t i = 0; i < sorted.size(); ++i) {
        const auto& c = sorted[i];
        if (contains(jokers, c)) {
            if (c == wild)
                placeWild();
            else
                out.push_back(c);
            continue;
        }
        out.push_back(c);
        if (i + 1 == sorted.size()) break;
        const auto& next = sorted[i + 1];
        // No gap is measured against a joker, whose own number says nothing about the place it
        // fills.
        if (contains(jokers, next)) continue;
        const int w = MeldsHandler::getNumber(c, true);
        const int nw = MeldsHandler::getNumber(next, true);
        // With 5, 7 and a wild card sorted after them, the difference of 2 puts the wild card
        // between, giving 5, wild, 7. A following 1 also takes it in front, whatever the
        // difference.
        if (nw - w > 1 || nw == 1) placeWild();
    }
    placeWild();
    return out;
}

// Tries a run first, then a set of three or four. The suit comes from the first natural card, so a
// joker in front does not impose its own.
bool CachetaMelds::fitsAsRunOrSet(const Ids& meld, const Ids& jokers, const std::string& gameType) {
    const bool useWeight = CachetaVariant::isChinchon(gameType);
    const bool aceAfterKing = !CachetaVariant::isGinRummy(gameType);
    if (validRun(meld, jokers, firstNaturalSuit(meld, jokers), useWeight, aceAfterKing)) return true;
    return MeldsHandler::isTOK(meld, jokers, false, 3, 4);
}

// ---------------------------------------------------------------------- the worker's adapters

namespace {

const pf::Value& arg(const pf::List& a, size_t i) {
    return a.at(i);
}
// Nullish arguments become an empty list here and the given default in the helpers below, so the
// adapters accept nulls from the caller.
Ids idsArg(const pf::List& a, size_t i) {
    return arg(a, i).isNullish() ? Ids{} : pf::fromValue<Ids>(arg(a, i));
}
int intArg(const pf::List& a, size_t i, int def) {
    return arg(a, i).isNullish() ? def : arg(a, i).toInt();
}
bool flagArg(const pf::List& a, size_t i, bool def) {
    return arg(a, i).isNullish() ? def : arg(a, i).toBoolean();
}
std::string textArg(const pf::List& a, size_t i) {
    return arg(a, i).isNullish() ? std::string() : arg(a, i).toText();
}

// Arguments are read by position, so callers must keep this order. Null values mean sequences on,
// sets from three cards, no search by points and no joker.
pf::Value wBestMelds(const pf::List& a) {
    return pf::toValue(CachetaMelds::getBestMeldsStatic(idsArg(a, 0), flagArg(a, 1, true), intArg(a, 2, 3),
                                                        flagArg(a, 3, false), intArg(a, 4, -1), idsArg(a, 5),
                                                        textArg(a, 6)));
}
pf::Value wOnGood(const pf::List& a) {
    return pf::Value(CachetaMelds::isOnGood(idsArg(a, 0), intArg(a, 1, -1), idsArg(a, 2), textArg(a, 3)));
}
pf::Value wMelds(const pf::List& a) {
    return pf::toValue(CachetaMelds::getMelds(idsArg(a, 0), idsArg(a, 1), flagArg(a, 2, false),
                                              flagArg(a, 3, false), flagArg(a, 4, false)));
}

pf::Value wBestMeldsByPoints(const pf::List& a) {
    Ids normal = idsArg(a, 0);
    return pf::toValue(MeldsHandler::getBestMeldsByPoints(normal, idsArg(a, 1), intArg(a, 2, 3), intArg(a, 3, 4),
                                                          flagArg(a, 4, true), flagArg(a, 5, false),
                                                          std::nullopt, flagArg(a, 6, true)));
}

pf::Value wMeldsInHandOrder2(const pf::List& a) {
    return pf::toValue(CachetaMelds::getMeldsInHandOrder2(idsArg(a, 0), idsArg(a, 1), intArg(a, 2, 3),
                                                          intArg(a, 3, 3), flagArg(a, 4, true),
                                                          flagArg(a, 5, true)));
}

}  // namespace

// The keys are the names callers pass to `CachetaFacts::runSearch`, so renaming one breaks its
// callers without a compile error. The static table is built once, which keeps the returned
// reference valid.
const std::map<std::string, CachetaMelds::WorkerFunction>& CachetaMelds::workerFunctions() {
    static const std::map<std::string, WorkerFunction> table = {
        {"getBestMeldsStatic", &wBestMelds},
        {"getBestMeldsByPoints", &wBestMeldsByPoints},
        {"isOnGood", &wOnGood},
        {"getMelds", &wMelds},
        {"getMeldsInHandOrder2", &wMeldsInHandOrder2}};
    return table;
}

}  // namespace zt
