/*
 * Answers the rule questions of the game on plain lists of card codes: seat order, the deck, valid
 * melds, what a selection does to the table and which buttons a position offers. It keeps no game
 * state; callers pass in the melds, hand and offered card and get new lists back. Validity and the
 * search for the best arrangement are left to MeldsHandler, always on copies.
 * newMeldsFromSelection() and buttonSet() build on the small list helpers, and in both the order
 * of the attempts decides the result.
 */
#include "conquian/system/ConquianRules.h"

#include <algorithm>
#include <cstdio>

#include "system/MeldsHandler.h"

namespace zt {

namespace {

using Ids = ConquianRules::Ids;
using Melds = ConquianRules::Melds;

Ids joined(Ids a, const Ids& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Ids without(Ids cards, const std::string& code) {
    // Takes out one match at most; a code that is not there leaves the list as it was.
    auto it = std::find(cards.begin(), cards.end(), code);
    if (it != cards.end()) cards.erase(it);
    return cards;
}

bool isFourSet(const Ids& meld) {
    if (meld.size() != 4) return false;
    const int n = MeldsHandler::getNumber(meld.front());
    return std::all_of(meld.begin(), meld.end(),
                       [n](const std::string& c) { return MeldsHandler::getNumber(c) == n; });
}

/// The first meld m for which m + S is valid becomes m + S; false when none.
bool extendFirst(Melds& melds, const Ids& selection) {
    for (auto& m : melds) {
        // The whole selection must fit on one meld. It is tested on a joined copy, so melds that
        // refuse it stay untouched.
        if (ConquianRules::isValid(joined(m, selection))) {
            m = joined(m, selection);
            return true;
        }
    }
    return false;
}

/// A four-card set or a longer run gives one of its end cards to the selection when that makes a meld.
bool splitMelds(const Melds& current, const Ids& selection, Melds& out) {
    bool split = false;
    for (const auto& m : current) {
        // A three-card meld cannot spare a card: two are below the minimum of isValid().
        if (m.size() <= 3) {
            out.push_back(m);
            continue;
        }
        std::vector<std::string> tries;
        // A set of four stays a set whichever card leaves, so all four are tried. A run may lose
        // only an end, or it would get a gap: 4-5-6-7 can give 4 or 7. This relies on the run
        // being listed in order.
        if (isFourSet(m))
            tries = m;
        else
            tries = {m.front(), m.back()};
        bool done = false;
        for (const auto& c : tries) {
            // With 4-5-6-7 on the table and two other sevens selected, 4 fails and 7 makes a set,
            // so the output gets 7-7-7 and then 4-5-6.
            Ids withCard = joined(selection, {c});
            if (ConquianRules::isValid(withCard)) {
                out.push_back(withCard);
                out.push_back(without(m, c));
                done = split = true;
                break;
            }
        }
        if (!done) out.push_back(m);
    }
    return split;
}

/// Adds the codes of `more` that the pool does not hold yet.
Ids poolOf(Ids pool, const Ids& more) {
    for (const auto& c : more)
        if (!ConquianRules::contains(pool, c)) pool.push_back(c);
    return pool;
}

}  // namespace

const Ids& ConquianRules::seats() {
    // The order is the turn order that nextSeat() follows, and it wraps from NORTH to SOUTH.
    static const Ids s{"SOUTH", "EAST", "NORTH"};
    return s;
}

std::string ConquianRules::nextSeat(const std::string& seat) {
    const auto& s = seats();
    auto it = std::find(s.begin(), s.end(), seat);
    // The iterator is advanced only when the seat was found, thanks to the short circuit. An
    // unknown seat gives SOUTH, as the last seat does.
    if (it == s.end() || ++it == s.end()) return s.front();
    return *it;
}

bool ConquianRules::isSeat(const std::string& seat) {
    return contains(seats(), seat);
}

const Ids& ConquianRules::deckCodes() {
    static const Ids codes = [] {
        Ids out;
        // Numbers jump from 7 to 11, while the part after "a" counts 1 to 10 without a gap:
        // "o07a07" is followed by "o11a08". Four suits of ten make 40 codes.
        const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13};
        for (const char* suit : {"o", "e", "c", "p"}) {
            for (int i = 0; i < 10; ++i) {
                // Six characters and the terminating zero fit in the eight bytes.
                char buf[8];
                std::snprintf(buf, sizeof buf, "%s%02da%02d", suit, numbers[i], i + 1);
                out.emplace_back(buf);
            }
        }
        return out;
    }();
    return codes;
}

bool ConquianRules::isCard(const std::string& code) {
    return contains(deckCodes(), code);
}

bool ConquianRules::isValid(const Ids& meld) {
    if (meld.size() < 3) return false;
    Ids copy = meld;
    return MeldsHandler::isValidMeld(copy, {}, true, false, 3, 4, false);
}

Melds ConquianRules::bestArrangement(const Ids& pool, const OptionalId& card) {
    // The search may reorder the list it is given, so it gets a copy and the caller's pool keeps
    // its order.
    Ids copy = pool;
    return MeldsHandler::getBestMeldWithCardToFind(copy, {}, 3, 4, true, true, card, false);
}

Ids ConquianRules::cardsOf(const Melds& melds) {
    Ids out;
    for (const auto& m : melds) out.insert(out.end(), m.begin(), m.end());
    return out;
}

bool ConquianRules::contains(const Ids& cards, const std::string& code) {
    return std::find(cards.begin(), cards.end(), code) != cards.end();
}

bool ConquianRules::sameCards(const Ids& a, const Ids& b) {
    // Sorted copies make order irrelevant but still count repeats: a, a, b differs from a, b, b.
    Ids x = a, y = b;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

bool ConquianRules::holdsAll(const Ids& whole, const Ids& part) {
    // Repeats are not counted, and an empty `part` is always held.
    return std::all_of(part.begin(), part.end(), [&](const std::string& c) { return contains(whole, c); });
}

Melds ConquianRules::newMeldsFromSelection(const Melds& current, const Ids& selection, const Ids& seatCards) {
    const Ids meldCards = cardsOf(current);
    Melds candidate;
    // A selection that is a meld by itself still joins an existing meld if it can, and becomes a
    // new one only when none takes it.
    if (isValid(selection)) {
        candidate = current;
        if (current.empty() || !extendFirst(candidate, selection)) candidate.push_back(selection);
    } else if (!current.empty()) {
        // Here the selection is no meld alone, such as a single card. The attempts go from the
        // smallest change to the largest: lengthen a meld, borrow a card from a longer one, then
        // rebuild the longer melds together with the selection.
        candidate = current;
        if (!extendFirst(candidate, selection)) {
            candidate.clear();
            Melds split;
            if (splitMelds(current, selection, split)) {
                candidate = split;
            } else {
                Ids pool = selection;
                for (const auto& m : current)
                    if (m.size() > 3) pool = poolOf(pool, m);
                Melds rebuilt = bestArrangement(pool);
                const Ids rebuiltCards = cardsOf(rebuilt);
                const bool usesOne =
                    std::any_of(meldCards.begin(), meldCards.end(),
                                [&](const std::string& c) { return contains(rebuiltCards, c); });
                // A rebuild counts only if it uses the table and loses none of its cards.
                if (usesOne && holdsAll(rebuiltCards, meldCards) && takeOutAllowed(current, rebuilt))
                    candidate = rebuilt;
            }
        }
    }
    // A candidate with exactly the table's cards lays down nothing new, so it goes to the fallback
    // as well.
    if (!candidate.empty() && !sameCards(cardsOf(candidate), meldCards)) return candidate;
    // The fallback: the best arrangement of everything the seat holds, when it keeps the table's cards.
    Melds best = bestArrangement(poolOf(seatCards, selection));
    const Ids bestCards = cardsOf(best);
    if (!best.empty() && holdsAll(bestCards, meldCards) && !sameCards(bestCards, meldCards)) return best;
    return {};
}

bool ConquianRules::takeOutAllowed(const Melds& current, const Melds& arrangement) {
    if (current.empty()) return true;
    bool answer = true;
    for (const auto& b : current) {
        for (const auto& n : arrangement) {
            for (const auto& c : n) {
                if (!contains(b, c)) continue;
                // The card is tested as leaving its table meld alone: 4-5-6-7 without 7 is still a
                // meld, without 5 it is not, and a three-card meld always fails.
                answer = isValid(without(b, c));
                if (answer) break;
            }
        }
    }
    return answer;
}

int ConquianRules::fittingMeld(const Melds& melds, const std::string& card) {
    for (size_t i = 0; i < melds.size(); ++i)
        if (isValid(joined(melds[i], {card}))) return static_cast<int>(i);
    return -1;
}

ConquianRules::Buttons ConquianRules::buttonSet(const ButtonFacts& f) {
    const Ids meldCards = cardsOf(f.melds);
    Ids pool = f.hand;
    if (f.offered) pool = poolOf(pool, {*f.offered});
    // poolOf() skips codes already present, so a card listed in two places enters the search once.
    pool = poolOf(pool, meldCards);
    const Melds best = bestArrangement(pool, f.offered);
    const Ids bestCards = cardsOf(best);
    const std::string forzar = f.offeredForceable ? "agrupar_forzar_pasar" : "agrupar_pasar";
    // Going out is tested first, so a seat that must still discard is offered it too. The count
    // covers table, hand and offered card together.
    if (static_cast<int>(bestCards.size()) == CARDS_TO_GO_OUT) return {"cortar", {}};
    if (f.needDiscard) return {"agrupar_forzar_pagar", {}};
    // The best arrangement would break up the table. The offered card is then proposed only
    // through a meld made entirely of cards that are not on the table.
    if (!holdsAll(bestCards, meldCards)) {
        for (const auto& m : best) {
            const bool fresh = std::none_of(m.begin(), m.end(),
                                            [&](const std::string& c) { return contains(meldCards, c); });
            if (fresh && f.offered && contains(m, *f.offered)) return {"quiero_pasar", m};
        }
        return {forzar, {}};
    }
    // Once the seat has said it wants the card, the question is not put again and the grouping
    // buttons follow.
    if (f.offered && contains(bestCards, *f.offered) && !f.alreadyQuiero) {
        for (const auto& m : best)
            if (contains(m, *f.offered))
                return {f.offeredForceable ? "quiero_forzar_pasar" : "quiero_pasar", m};
    }
    return {forzar, {}};
}

}  // namespace zt
