// The meld facts the Buraco table reads from card ids. The wildcard search,
// the canastra test and the label points describe what the referee already
// accepted; the meld test and the trinca merge only hint or pick a target.
#include "buraco/BuracoMeldRules.h"

#include <algorithm>
#include <optional>

#include "system/BuracoUtils.h"
#include "system/SysError.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// An empty id matches nothing, not even another empty id, and reading its first letter is avoided.
bool sameSuit(const std::string& a, const std::string& b) {
    return !a.empty() && !b.empty() && a[0] == b[0];
}

bool isValue(const std::string& id, int v) {
    return BuracoMeldRules::valueOf(id) == v;
}

}  // namespace

// Reads the two digits after the suit letter, so "c07" gives 7. Ids that are too short or have no
// digits there give -1, which equals no card value, so callers may compare without checking first.
int BuracoMeldRules::valueOf(const std::string& id) {
    if (id.size() < 3 || id[1] < '0' || id[1] > '9' || id[2] < '0' || id[2] > '9') return -1;
    return (id[1] - '0') * 10 + (id[2] - '0');
}

bool BuracoMeldRules::isJoker(const std::string& id) {
    const char s = suitOf(id);
    return s == 'x' || s == 'y' || s == 'z';
}

// Tells what a card could be, not how it is used: a two counts here even when it stands as a
// natural two. jokerIndex makes that distinction.
bool BuracoMeldRules::isWild(const std::string& id) {
    const int v = valueOf(id);
    return isJoker(id) || v == 0 || v == 2;
}

// Finds the first card acting as a wildcard, or -1. A joker settles it at once; a two depends on
// its neighbours, and so on the display order: row melds run upward, column melds downward.
// Passing the wrong direction makes natural twos look wild.
int BuracoMeldRules::jokerIndex(const std::vector<std::string>& ids, bool vertical) {
    const int n = static_cast<int>(ids.size());
    for (int i = 0; i < n; ++i) {
        const std::string& id = ids[static_cast<size_t>(i)];
        if (isJoker(id)) return i;
        if (!isValue(id, 2)) continue;
        // A neighbour that is missing never makes a two wild.
        const std::string* prev = i > 0 ? &ids[static_cast<size_t>(i - 1)] : nullptr;
        const std::string* next = i + 1 < n ? &ids[static_cast<size_t>(i + 1)] : nullptr;
        bool natural = true;
        if (vertical) {
            // In a column the ace comes after the two and the three before it. The following card
            // decides alone when there is one; the three is looked at only when the two is last.
            if (next)
                natural = isValue(*next, 1) && sameSuit(*next, id);
            else if (prev)
                natural = isValue(*prev, 3) && sameSuit(*prev, id);
        } else if (i > 0) {
            // In a row a two past the start is natural only as the second card after its own ace.
            // "c01 c02 c03" gives -1, while "c05 c02 c07" gives 1. An ace on both sides means a
            // set of aces, so the two is wild.
            natural = i == 1 && isValue(*prev, 1) && sameSuit(*prev, id) && !(next && isValue(*next, 1));
        } else if (next) {
            const std::string* after = i + 2 < n ? &ids[static_cast<size_t>(i + 2)] : nullptr;
            // Two equal values after a leading two mean a set, in which the two must be the
            // wildcard, even if the next card is a three of its suit.
            if (after && valueOf(*next) == valueOf(*after))
                natural = false;
            else
                natural = isValue(*next, 3) && sameSuit(*next, id);
        }
        if (!natural) return i;
    }
    return -1;
}

std::vector<std::string> BuracoMeldRules::send2ToEndOfMeld(std::vector<std::string> ids) {
    int twoAt = -1, firstValue = -1;
    bool isSet = false;
    for (size_t i = 0; i < ids.size(); ++i) {
        // The first three cards decide whether this is a set. The search goes on past them only
        // for a set whose two has not been found yet; a run stops here and keeps its order.
        if (i >= 3 && !(isSet && twoAt < 0)) break;
        const int v = valueOf(ids[i]);
        if (v == 2) {
            if (twoAt < 0) twoAt = static_cast<int>(i);
        } else if (firstValue < 0) {
            firstValue = v;
        } else if (i < 3 && v == firstValue) {
            isSet = true;
        }
    }
    // "c07 o02 e07" becomes "c07 e07 o02". A two that already stands last needs no move, and only
    // the first two found is moved.
    if (isSet && twoAt >= 0 && twoAt + 1 < static_cast<int>(ids.size())) {
        std::string two = ids[static_cast<size_t>(twoAt)];
        ids.erase(ids.begin() + twoAt);
        ids.push_back(std::move(two));
    }
    return ids;
}

bool BuracoMeldRules::becameCanastra(int oldSize, int oldJoker, int newSize, int newJoker,
                                     bool hasCanasta1000) {
    // Growth past the seventh card counts with or without a wildcard.
    if (oldSize < 7 && newSize >= 7) return true;
    // The old size is not compared here, so a meld without a wildcard going from 13 to 14 cards
    // answers true as well.
    if (hasCanasta1000 && newJoker == -1 && newSize >= 13) return true;
    // A meld that loses its wildcard counts anew: 7 cards with one at index 3 becoming 8 with none
    // is true, 8 to 9 with none before or after is false.
    return oldJoker != -1 && newJoker == -1 && newSize >= 7;
}

bool BuracoMeldRules::isRed3Meld(const std::vector<std::string>& ids) {
    // Only the first card is read, so the caller must pass a meld of one kind. Checking for an
    // empty list first keeps front() valid.
    if (ids.empty()) return false;
    const char s = suitOf(ids.front());
    return (s == 'c' || s == 'o') && isValue(ids.front(), 3);
}

std::optional<int> BuracoMeldRules::codeOf(const std::string& id) {
    // The table writes a joker's value as "00"; the engine's jokers are twos of the joker suits,
    // which know no third joker letter: a "z" joker counts as the others do.
    const bool joker = id.size() >= 4 && isJoker(id) && id[1] == '0' && id[2] == '0';
    // The engine reports a bad id by throwing. Turning that into an empty result lets the sums and
    // states below run over lists that hold blank cards.
    try {
        if (!joker) return BuracoUtils::encodeCardWithId(id);
        // The value digits become "02" and a leading "z" becomes "x", while the rest of the id is
        // kept: "y00" plus a tail turns into "y02" plus that tail.
        return BuracoUtils::encodeCardWithId((id[0] == 'z' ? "x" : id.substr(0, 1)) + "02" + id.substr(3));
    } catch (const SysError&) {
        return std::nullopt;
    }
}

namespace {

Logger& rulesLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoMeldRules");
    return l;
}

/// The codes of a meld's cards; an id that names no card is logged and left out (the ghost card
/// and views without a card are quietly left out).
std::vector<int> codesOf(const std::vector<std::string>& ids) {
    // The result can be shorter than ids, so tests on the number of cards must use the codes and
    // not the ids.
    std::vector<int> codes;
    codes.reserve(ids.size());
    for (const auto& id : ids) {
        if (const auto code = BuracoMeldRules::codeOf(id))
            codes.push_back(*code);
        else if (!id.empty() && id != "x00x00")
            rulesLog().warn("a meld card that names no card is not counted: " + id);
    }
    return codes;
}

}  // namespace

int BuracoMeldRules::cardPoints(const BuracoVariant& rules, const std::string& id) {
    const auto code = codeOf(id);
    // An id without a code is worth 0, in step with codesOf, which leaves it out of the meld's
    // size and state.
    return code ? BuracoUtils::getCardGameValue(rules, *code) : 0;
}

namespace {

int stateOf(const BuracoVariant& rules, const std::vector<int>& codes, const std::vector<std::string>& ids) {
    try {
        // Throws for a mix of suits when the variant has no sets. The table still needs an answer
        // to draw, so such a meld is counted as dirty, and as a canastra from seven codes on.
        return BuracoUtils::getMeldStateFromASequence(rules, codes);
    } catch (const SysError&) {
        rulesLog().warn("a meld of cards of two suits where sets are not played, counted as dirty: " +
                        std::to_string(ids.size()) + " cards from " + (ids.empty() ? "" : ids.front()));
        return codes.size() >= 7 ? BuracoUtils::DIRTY_CANASTRA_DIFFSUIT_ENUM : BuracoUtils::DIRTY_MELD_ENUM;
    }
}

}  // namespace

int BuracoMeldRules::meldState(const BuracoVariant& rules, const std::vector<std::string>& ids) {
    return stateOf(rules, codesOf(ids), ids);
}

int BuracoMeldRules::canastraBonus(const BuracoVariant& rules, const std::vector<std::string>& ids) {
    const auto codes = codesOf(ids);
    // Counts real cards: seven ids of which one is blank are six codes and earn no bonus.
    if (codes.size() < 7) return 0;
    return BuracoUtils::getPointsFromCanastras(stateOf(rules, codes, ids), codes.size());
}

int BuracoMeldRules::meldPoints(const BuracoVariant& rules, const std::vector<std::string>& ids) {
    // The bonus depends on the whole meld, the rest is a plain sum over the cards, so the total
    // does not depend on the variant's canastra rules below seven cards.
    int points = canastraBonus(rules, ids);
    for (const auto& id : ids) points += cardPoints(rules, id);
    return points;
}

int BuracoMeldRules::countRedThrees(const std::vector<std::string>& ids) {
    // Looks at all the cards, unlike isRed3Meld, so it can be used on a mixed list such as a hand.
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](const std::string& id) {
        return isValue(id, 3) && (suitOf(id) == 'c' || suitOf(id) == 'o');
    }));
}

namespace {

/// The chain of the meld test: each entry a card of the selection, or none when a wildcard
/// was asked for past the end of the wildcards.
struct Chain {
    std::vector<std::optional<std::string>> entries;
    // An entry without a card reads as -1, which follows no real value.
    int valueAt(size_t i) const { return entries[i] ? BuracoMeldRules::valueOf(*entries[i]) : -1; }
    int first() const { return entries.empty() ? -1 : valueAt(0); }
    int last() const { return entries.empty() ? -1 : valueAt(entries.size() - 1); }
    void append(std::optional<std::string> e) { entries.push_back(std::move(e)); }
    void prepend(std::optional<std::string> e) { entries.insert(entries.begin(), std::move(e)); }
};

std::optional<std::string> wildAt(const std::vector<std::string>& wilds, int k) {
    // Running out of wildcards is not an error at this point: the empty entry goes into the chain
    // and the last check of cardsFormMeld refuses the meld.
    if (k < 0 || k >= static_cast<int>(wilds.size())) return std::nullopt;
    return wilds[static_cast<size_t>(k)];
}

}  // namespace

// Sorts the cards into aces, wildcards and naturals, answers a set directly, and otherwise tries
// to build one run that uses all the cards. The chain is a count with ends rather than the final
// display order: some cards are appended where they do not belong, because afterwards only the
// number of entries matters.
bool BuracoMeldRules::cardsFormMeld(const std::vector<std::string>& ids, bool withSets, bool tranca) {
    if (ids.size() < 3 || ids.size() > 14) return false;
    std::vector<std::string> sorted = ids;
    // Ids sort by suit letter and then by their two digits, so the naturals of a single suit come
    // out in ascending order, as the run loop below needs.
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> aces, wilds, naturals;
    char meldSuit = '\0';
    int setValue = -1;
    bool runPossible = true, setPossible = true;
    for (const auto& id : sorted) {
        const int v = valueOf(id);
        const char s = suitOf(id);
        // Twos are set aside with the jokers even when they may be natural. Two of them rule out a
        // set, three rule out any meld.
        if (v == 0 || v == 2) {
            wilds.push_back(id);
            if (wilds.size() == 2) setPossible = false;
            if (wilds.size() == 3) return false;
            continue;
        }
        if (v == 1) {
            if (meldSuit == '\0') {
                meldSuit = s;
                setValue = 1;
            } else if (s != meldSuit) {
                runPossible = false;
            }
            aces.push_back(id);
            // A run holds a second ace only at full length, low and high in 14 cards. A set of
            // aces is not affected by this.
            if ((aces.size() == 2 && sorted.size() < 14) || aces.size() == 3) runPossible = false;
        } else {
            if (tranca && v == 3) return false;
            if (meldSuit == '\0') {
                meldSuit = s;
                setValue = v;
            } else if (s != meldSuit) {
                runPossible = false;
            }
            naturals.push_back(id);
        }
        if (setValue >= 0 && v != setValue) setPossible = false;
    }
    // Sets are settled before runs, since their cards may differ in suit and would fail the run
    // test.
    if (withSets && setPossible) return true;
    if (!runPossible) return false;

    char suitA = '\0', suitB = '\0';
    if (wilds.size() == 2) {
        suitA = suitOf(wilds[0]);
        suitB = suitOf(wilds[1]);
        // A run has room for one real wildcard, so with two in hand one must be a two of the run's
        // own suit. It is then moved to the front.
        if (suitA != meldSuit && suitB != meldSuit) return false;
        if (suitB == meldSuit) std::reverse(wilds.begin(), wilds.end());
    }
    Chain chain;
    int k = 0;
    bool twoUsed = false;
    if (!naturals.empty()) chain.append(naturals.front());
    for (size_t i = 1; i < naturals.size();) {
        const int v = valueOf(naturals[i]);
        const int p = chain.last();
        // The same value twice cannot stand in a run.
        if (v == p) return false;
        if (v == p + 1) {
            chain.append(naturals[i++]);
        } else if ((p == 0 || p == 2) && chain.entries.size() >= 2) {
            // The card after a wildcard must be two above the card before it. For 4, 5, a joker
            // and 7 this checks 7 against 5 + 2; an 8 would be refused.
            if (v != chain.valueAt(chain.entries.size() - 2) + 2) return false;
            chain.append(naturals[i++]);
        } else if (!wilds.empty() && k == 0) {
            // The gap should take the foreign wildcard and leave the suited two for the low end,
            // so the order is turned round first.
            if (wilds.size() == 2) {
                std::swap(suitA, suitB);
                std::reverse(wilds.begin(), wilds.end());
            }
            // i does not move here: the same natural is tried again on the next turn, now against
            // the wildcard.
            chain.append(wildAt(wilds, k));
            k = 1;
        } else {
            ++i;  // left out: the count below then fails
        }
    }
    if (!aces.empty()) {
        bool aceUsed = true;
        if (chain.entries.empty() || (chain.first() == 4 && chain.last() != 13)) {
            // The ace is low, and both the two and the three have to come from the wildcards, as
            // in ace, two, joker, 4.
            if (wilds.size() != 2) return false;
            chain.append(aces.front());
            chain.append(wilds[0]);
            chain.append(wilds[1]);
            twoUsed = true;
            // Both wildcards are spent, and -1 keeps the later steps from placing them again.
            k = -1;
        } else if (chain.last() == 13) {
            chain.append(aces.front());
        } else if (chain.last() == 12 && !wilds.empty()) {
            // The wildcard stands for the king between queen and ace.
            chain.append(wildAt(wilds, k++));
            chain.append(aces.front());
        } else if (chain.first() == 3 && !wilds.empty()) {
            // The wildcard fills the place of the two. Being prepended first, it ends up between
            // the ace and the three.
            chain.prepend(wildAt(wilds, k++));
            chain.prepend(aces.front());
            twoUsed = true;
        } else {
            // The ace stays out, so the chain is one entry short and the count at the end refuses
            // the meld.
            aceUsed = false;
        }
        if (aces.size() == 2 && aceUsed && chain.first() == 3 && !wilds.empty()) {
            chain.prepend(wildAt(wilds, k++));
            chain.prepend(aces[1]);
            twoUsed = true;
        }
    }
    // The run had no gap and both wildcards are still free. Before a 3 the suited two takes its
    // natural place and the other is added below; before a 4 the two of them stand as two and
    // three.
    if (k == 0 && wilds.size() == 2 && suitA == meldSuit) {
        if (chain.first() == 3) {
            chain.prepend(wilds[0]);
            k = 1;
            twoUsed = true;
        } else if (chain.first() == 4) {
            chain.append(wilds[0]);
            chain.append(wilds[1]);
        }
    }
    // One wildcard is left. Without any, the right side is -1 while k is 0, so this block is
    // skipped.
    if (k == static_cast<int>(wilds.size()) - 1) {
        if (k == 0) {
            // A lone spare wildcard can lengthen the run, so 4, 5 and a joker pass.
            chain.append(wilds[0]);
        } else if (twoUsed) {
            chain.append(wildAt(wilds, k));
        } else {
            if (!(suitB == meldSuit && chain.first() == 3)) return false;
            chain.prepend(wilds[0]);
        }
    }
    // A card left out anywhere above shows up here as a missing entry.
    if (chain.entries.size() != ids.size()) return false;
    return std::all_of(chain.entries.begin(), chain.entries.end(),
                       [](const auto& e) { return e.has_value(); });
}

// Picks the first own meld that a selected set could join. The selection must be 3 to 9 cards of
// one value with at most one wildcard.
int BuracoMeldRules::mergeTrincaTarget(const std::vector<std::string>& selection,
                                       const std::vector<std::vector<std::string>>& ownMelds, bool tranca,
                                       bool anyWilds) {
    if (selection.size() < 3 || selection.size() > 9) return -1;
    std::vector<std::string> sorted = selection;
    std::sort(sorted.begin(), sorted.end());
    int wilds = 0, setValue = -1;
    for (const auto& id : sorted) {
        const int v = valueOf(id);
        if (v == 0 || v == 2) {
            if (++wilds > 1) return -1;
            continue;
        }
        if (tranca && v == 3) return -1;
        if (setValue < 0) setValue = v;
        if (v != setValue) return -1;
    }
    // Reached with -1 when the cards other than wildcards carry no readable value.
    if (setValue < 0) return -1;
    for (size_t i = 0; i < ownMelds.size(); ++i) {
        int meldWilds = 0, same = 0;
        // Reading stops at the first card of another value, so a run gives at most one match.
        for (const auto& id : ownMelds[i]) {
            const int v = valueOf(id);
            if (v == 0 || v == 2)
                ++meldWilds;
            else if (v == setValue)
                ++same;
            else
                break;
        }
        // Two matching cards tell a set from a run. Unless anyWilds is on, selection and meld may
        // hold one wildcard between them; otherwise the search goes on to the next meld.
        if (same >= 2 && (anyWilds || wilds + meldWilds <= 1)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace zt
