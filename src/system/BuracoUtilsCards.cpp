/*
 * Answers questions about lists of cards: where the wildcards and threes are, whether cards share
 * a value or form a run, and how lists are filtered, joined and turned into ids. A wildcard is
 * recognised by the value 2 alone, jokers included. Tests that depend on order sort a copy with
 * sortOnValue, so the caller's list keeps its order, and they inherit that function's dependence
 * on the card type. Null entries are treated in two ways: functions that go through need() throw
 * SysError, while others skip them or count them as no match. Check which applies before passing a
 * list with gaps.
 */
#include <algorithm>
#include <array>

#include "system/BuracoUtils.h"
#include "system/SysCard2.h"
#include "system/SysCardFactory.h"
#include "system/SysError.h"
#include "system/ZeraruRirfile.h"

namespace zt {

namespace {

// Returns the caller's own pointer by reference, so the check can be chained in an expression
// without copying the shared pointer.
const SysCardPtr& need(const SysCardPtr& c) {
    if (!c) throw SysError("Null pointer");
    return c;
}

bool isTwo(const SysCardPtr& c) {
    return need(c)->getValue() == 2;
}

}  // namespace

// ---------------------------------------------------------------------- wildcards

int BuracoUtils::getNumCuringas(const SysCardList& sequence, int sequenceLenght) {
    // A length beyond the list is cut to its size, and zero or a negative length means the whole
    // list.
    const size_t n =
        sequenceLenght > 0 ? std::min(sequence.size(), static_cast<size_t>(sequenceLenght)) : sequence.size();
    int count = 0;
    for (size_t i = 0; i < n; ++i)
        if (isTwo(sequence[i])) ++count;
    return count;
}

bool BuracoUtils::has2Card(const SysCardList& cards) {
    return std::any_of(cards.begin(), cards.end(),
                       [](const SysCardPtr& c) { return c && c->getValue() == 2; });
}

SysCardList BuracoUtils::removeCuringasFromSequence(const SysCardList& sequence) {
    SysCardList out;
    for (const auto& c : sequence)
        if (!isTwo(c)) out.push_back(c);
    return out;
}

// The buffer is returned by reference and reused, so a caller that needs the result after another
// call on the same thread must copy it. Only the count is reset; older entries may remain in
// cards, and readers must stop at count as getCountValueFromCardsOptimizedArr does.
const CardsOptimized& BuracoUtils::getCuringasFromCards(const SysCardList& cards) {
    // One wildcard is offered: the first 2 of the cards, in the first slot.
    thread_local CardsOptimized found;
    found.count = 0;
    for (const auto& c : cards) {
        if (!isTwo(c)) continue;
        const auto slot = static_cast<size_t>(found.count);
        if (slot < found.cards.size())
            found.cards[slot] = c;
        else
            found.cards.push_back(c);
        found.count = 1;
    }
    return found;
}

// Builds the run from left to right, giving a wildcard the value after the last card already
// written, with that card's suit and deck. Example: c05a, c02b, c07a becomes c05a, c06a, c07a. A 2
// lying after its ace comes out as a 2 again.
SysCardList BuracoUtils::createSequenceWithoutCuringas(const SysCardList& sequence) {
    if (sequence.size() < 3) throw SysError("A sequence must have at least 3 elements");
    SysCardList out;
    for (size_t i = 0; i < sequence.size(); ++i) {
        const auto& c = need(sequence[i]);
        if (c->isJokerSuit()) continue;
        // In Tranca a 3 takes the same path as a 2, so it too is rewritten from its neighbour.
        const bool wild = c->getValue() == 2 || (ZeraruRirfile::isTranca() && c->getValue() == 3);
        if (!wild) {
            out.push_back(c);
            continue;
        }
        if (!out.empty()) {
            const auto& last = out.back();
            const int v = last->getValue() + 1;
            // Nothing follows a king here, so a wildcard after it is dropped and the result is
            // shorter than the input.
            if (v > 13) continue;
            out.push_back(SysCard2::getCardByAttributes(v, last->getSuitAsInt(),
                                                        BuracoUtils::getDeckTypeAsInt(last->getDecktype())));
        } else if (i + 1 < sequence.size() && sequence[i + 1]) {
            const auto& next = sequence[i + 1];
            if (next->isJokerSuit()) continue;
            out.push_back(SysCard2::getCardByAttributes(next->getValue(), next->getSuitAsInt(),
                                                        BuracoUtils::getDeckTypeAsInt(next->getDecktype())));
        }
    }
    return out;
}

// A card is added once for each exception it passes, so it can appear several times, and an empty
// exception list gives an empty result. Example: c05a against o02a and e07a is added twice;
// against c02a and e07a only once, because c02a shares its suit.
SysCardList BuracoUtils::getCardsWithSomeExceptions(const SysCardList& cardsToCheck,
                                                    const SysCardList& exceptionCards, bool justCheckNumber) {
    SysCardList out;
    for (const auto& c : cardsToCheck) {
        need(c);
        for (const auto& e : exceptionCards) {
            need(e);
            if (c->getValue() != e->getValue() && (justCheckNumber || c->getSuit() != e->getSuit()))
                out.push_back(c->clone());
        }
    }
    return out;
}

// The single exception makes each card other than a 2 appear exactly once. The result holds
// clones, whereas removeCuringasFromSequence hands back the same card pointers.
SysCardList BuracoUtils::getCardsWithoutCuringas(const SysCardList& cards) {
    return getCardsWithSomeExceptions(cards, {SysCardFactory::createSysCard(std::string("c02a"))}, true);
}

int BuracoUtils::indexOfCuringaOnSequence(const SysCardList& sequence) {
    for (size_t i = 0; i < sequence.size(); ++i)
        if (isTwo(sequence[i])) return static_cast<int>(i);
    return -1;
}

int BuracoUtils::indexOfCuringaOfSuitOnSequence(const SysCardList& sequence, const std::string& suit) {
    for (size_t i = 0; i < sequence.size(); ++i)
        if (isTwo(sequence[i]) && sequence[i]->getSuit() == suit) return static_cast<int>(i);
    return -1;
}

// The joker test comes first, so a joker matches even when the suit asked for is its own letter.
int BuracoUtils::indexOfCuringaOfDiffSuitOnSequence(const SysCardList& sequence, const std::string& suit) {
    for (size_t i = 0; i < sequence.size(); ++i)
        if (isTwo(sequence[i]) && (sequence[i]->isJokerSuit() || sequence[i]->getSuit() != suit))
            return static_cast<int>(i);
    return -1;
}

int BuracoUtils::indexOfCuringaOnSequenceComplete(const SysCardList& sequence) {
    if (sequence.empty()) return -1;
    const auto& last = need(sequence.back());
    if (last->getValue() == 2) return static_cast<int>(sequence.size()) - 1;
    // The last card is already handled, so the search starts one before it. Example: in c04, c05,
    // c06, c07, c02, c09 the 2 at index 4 is returned. In c01, c02, c03, c04 the 2 is at index 1
    // and of the run's suit, so it is passed over and the result is -1.
    for (size_t i = sequence.size() - 1; i-- > 0;) {
        const auto& c = need(sequence[i]);
        if (c->getValue() == 2 && (i > 3 || c->getSuit() != last->getSuit())) return static_cast<int>(i);
    }
    return -1;
}

// ---------------------------------------------------------------------- threes

bool BuracoUtils::is3Red(const SysCardPtr& card) {
    return card && card->getValue() == 3 && (card->getSuit() == "o" || card->getSuit() == "c");
}

bool BuracoUtils::is3Black(const SysCardPtr& card) {
    return card && card->getValue() == 3 && (card->getSuit() == "e" || card->getSuit() == "p");
}

SysCardPtr BuracoUtils::get3RedCard(const SysCardList& cards) {
    for (const auto& c : cards)
        if (is3Red(c)) return c;
    return nullptr;
}

SysCardPtr BuracoUtils::get3BlackCard(const SysCardList& cards) {
    for (const auto& c : cards)
        if (is3Black(c)) return c;
    return nullptr;
}

int BuracoUtils::count3RedCards(const SysCardList& cards) {
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [](const SysCardPtr& c) { return is3Red(c); }));
}

bool BuracoUtils::has3Card(const SysCardList& cards) {
    return std::any_of(cards.begin(), cards.end(),
                       [](const SysCardPtr& c) { return is3Red(c) || is3Black(c); });
}

// ---------------------------------------------------------------------- value and run tests

bool BuracoUtils::isSameValue(const SysCardList& sequence, bool ignoreCuringa, int sequenceLength) {
    SysCardList cards = sequence;
    sortOnValue(cards);
    const size_t n =
        sequenceLength > 0 ? std::min(cards.size(), static_cast<size_t>(sequenceLength)) : cards.size();
    int value = -1;
    for (size_t i = 0; i < n; ++i) {
        if (ignoreCuringa && cards[i]->getValue() == 2) continue;
        if (value < 0) value = cards[i]->getValue();
        if (cards[i]->getValue() != value) return false;
    }
    return true;
}

// Tests the value only: the number of cards is not checked, and an empty list gives true.
bool BuracoUtils::isTrancaTrincaOfValue(int value, const SysCardList& cards) {
    return std::all_of(cards.begin(), cards.end(),
                       [value](const SysCardPtr& c) { return need(c)->getValue() == value; });
}

int BuracoUtils::getValueFromASequence(const SysCardList& sequence, bool ignoreCuringa) {
    int value = -1;
    for (const auto& c : sequence) {
        need(c);
        if (ignoreCuringa && c->getValue() == 2) continue;
        if (value < 0)
            value = c->getValue();
        else if (c->getValue() != value)
            return -1;
    }
    return value;
}

// Reading front() is valid because the loop body runs only for a list with cards, and its first
// round has checked that entry for null. An empty list gives true.
bool BuracoUtils::isOfSameSuit(const SysCardList& sequence) {
    for (const auto& c : sequence)
        if (need(c)->getSuit() != sequence.front()->getSuit()) return false;
    return true;
}

// An empty list and a single card count as sequential. Wildcards have no special role: a 2 is read
// at its face value. A repeated value breaks the run, so 4, 5, 5 is false while 6, 4, 5 is true
// after sorting.
bool BuracoUtils::isSequential(const SysCardList& sequence, bool checksuit) {
    if (sequence.size() == 2) return false;
    for (const auto& c : sequence)
        if (!c) throw SysError("Null pointer at BuracoUtils.isSequenceial");
    if (sequence.empty()) return true;
    SysCardList cards = sequence;
    sortOnValue(cards);
    SysCardPtr last = cards.front();
    for (size_t i = 1; i < cards.size(); ++i) {
        const auto& c = cards[i];
        if (checksuit && c->getSuit() != last->getSuit()) return false;
        if (c->getValue() == last->getValue() + 1) {
            last = c;
            continue;
        }
        // An ace met after a 2 or a king is passed over and last stays as it was, so the next card
        // is compared with the card before the ace.
        if (c->getValue() == 1 && (last->getValue() == 2 || last->getValue() == 13)) continue;
        return false;
    }
    return true;
}

// The two size checks guarantee the three entries read at the end. Further cards are not looked
// at, so a longer list that starts with ace, 2 and 3 also passes, and suits are not compared.
bool BuracoUtils::is123Sequence(const SysCardList& sequence) {
    if (sequence.size() < 2) throw SysError("is123Sequence needs two cards");
    if (sequence.size() == 2) return false;
    SysCardList cards = sequence;
    sortOnValue(cards);
    return cards[0]->getValue() == 1 && cards[1]->getValue() == 2 && cards[2]->getValue() == 3;
}

bool BuracoUtils::hasTrincaOnSequence(const SysCardList& cards) {
    // Neighbouring values in code order; a gap does not clear what was collected.
    for (const auto& c : cards) need(c);
    SysCardList sorted = cards;
    sortOnValue(sorted);
    std::vector<SysCardPtr> collected;
    for (size_t i = 1; i < sorted.size(); ++i) {
        const int prev = sorted[i - 1]->getValue();
        const int cur = sorted[i]->getValue();
        if (cur == prev + 1) {
            // The first step of a run also stores its lower card: 5, 6, 7 collects 5 and 6, then 7
            // makes three. A repeated value adds nothing, so 5, 5, 6, 7 succeeds too.
            if (collected.empty()) collected.push_back(sorted[i - 1]);
            collected.push_back(sorted[i]);
            if (collected.size() > 3) collected.erase(collected.begin());
            if (collected.size() == 3) return true;
        } else if (prev == 1 && cur == 12) {
            collected.push_back(sorted[i]);
            collected.push_back(sorted[i - 1]);
        }
    }
    return false;
}

SysCardList BuracoUtils::getSequenceWithoutAs(const SysCardList& sequence) {
    SysCardList out;
    for (const auto& c : sequence)
        if (need(c)->getValue() != 1) out.push_back(c);
    return out;
}

// The null check precedes the sort for the comparators' sake. getFirstCardValue and
// getLastCardValue rely on it for their own null handling.
SysCardList BuracoUtils::getOrderedByValue(const SysCardList& sequence) {
    for (const auto& c : sequence) need(c);
    SysCardList out = sequence;
    sortOnValue(out);
    return out;
}

// Despite its name, ignoreCanastra decides whether 2s are skipped. With it set, a list of nothing
// but 2s throws, as an empty list does.
int BuracoUtils::getFirstCardValue(const SysCardList& cards, bool ignoreCanastra) {
    if (cards.empty()) throw SysError("cards == null || cards.length == 0");
    SysCardList sorted = getOrderedByValue(cards);
    if (!ignoreCanastra) return sorted.front()->getValue();
    for (const auto& c : sorted)
        if (c->getValue() != 2) return c->getValue();
    throw SysError("Nao deveria ter chegado aqui com as cartas: " + getIdsFromCardAsString(cards));
}

int BuracoUtils::getLastCardValue(const SysCardList& cards, bool ignoreCanastra) {
    if (cards.empty()) throw SysError("cards == null || cards.length == 0");
    SysCardList sorted = getOrderedByValue(cards);
    int value = -1;
    if (!ignoreCanastra) {
        value = sorted.back()->getValue();
    } else {
        for (size_t i = sorted.size(); i-- > 0;)
            if (sorted[i]->getValue() != 2) {
                value = sorted[i]->getValue();
                break;
            }
        if (value < 0)
            throw SysError("Nao deveria ter chegado aqui com as cartas: " + getIdsFromCardAsString(cards));
    }
    // Ace, queen, king ends on 13 and starts on 1, so the answer is 1. The inner call skips 2s but
    // cannot run out of cards, since the king is there.
    if (value == 13 && getFirstCardValue(cards) == 1) return 1;
    return value;
}

// Aces are left out unless useNumber1 is set, as their value 1 does not tell whether they lie low
// or high. When no card counts the result is -1, and 999 in getMin, so callers must be ready for
// both.
int BuracoUtils::getMax(const SysCardList& cards, bool useNumber1) {
    int best = -1;
    for (const auto& c : cards)
        if (useNumber1 || need(c)->getValue() != 1) best = std::max(best, c->getValue());
    return best;
}

int BuracoUtils::getMin(const SysCardList& cards, bool useNumber1) {
    int best = 999;
    for (const auto& c : cards)
        if (useNumber1 || need(c)->getValue() != 1) best = std::min(best, c->getValue());
    return best;
}

bool BuracoUtils::has1Card(const SysCardList& cards) {
    return std::any_of(cards.begin(), cards.end(),
                       [](const SysCardPtr& c) { return c && c->getValue() == 1; });
}

int BuracoUtils::getCountValueFromCards(int cardValue, const SysCardList& cards) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [cardValue](const SysCardPtr& c) {
        return c && c->getValue() == cardValue;
    }));
}

int BuracoUtils::getCountValueFromCardsOptimizedArr(int cardValue, const CardsOptimized& cardsOptimizedArr) {
    int n = 0;
    // Entries past count may be left over from an earlier use of the buffer. A negative count is
    // raised to 0 before the cast, which would otherwise turn it into a huge number.
    const size_t count =
        std::min(cardsOptimizedArr.cards.size(), static_cast<size_t>(std::max(0, cardsOptimizedArr.count)));
    for (size_t i = 0; i < count; ++i)
        if (cardsOptimizedArr.cards[i] && cardsOptimizedArr.cards[i]->getValue() == cardValue) ++n;
    return n;
}

// No match gives nullopt and not an empty list, so a returned list has at least one card.
std::optional<SysCardList> BuracoUtils::getCardsWithTheSameValue(int cardValue, const SysCardList& cards) {
    SysCardList out;
    for (const auto& c : cards)
        if (c && c->getValue() == cardValue) out.push_back(c);
    if (out.empty()) return std::nullopt;
    return out;
}

// ---------------------------------------------------------------------- card lists

SysCardList BuracoUtils::copyCards(const SysCardList& list) {
    SysCardList out;
    out.reserve(list.size());
    for (const auto& c : list) out.push_back(SysCardFactory::createSysCardWithInt(need(c)->getCardAsInt()));
    return out;
}

// Keeps the order of both lists and any duplicates; a null entry in either one throws.
SysCardList BuracoUtils::joinCardsList(const SysCardList& cards1, const SysCardList& cards2) {
    SysCardList out;
    out.reserve(cards1.size() + cards2.size());
    for (const auto& c : cards1) out.push_back(need(c));
    for (const auto& c : cards2) out.push_back(need(c));
    return out;
}

std::vector<std::string> BuracoUtils::getCardsIdFromSequence(const SysCardList& sequence) {
    return getIdsFromCards(sequence, false);
}

std::vector<std::string> BuracoUtils::getIdsFromCards(const SysCardList& cards, bool gs) {
    std::vector<std::string> out;
    out.reserve(cards.size());
    // A null card gives an empty string, so the ids stay in step with the places of the cards.
    // getIdsFromCardAsString writes "null" instead.
    for (const auto& c : cards) out.push_back(c ? c->getCardId(gs) : std::string());
    return out;
}

std::string BuracoUtils::getIdsFromCardAsString(const SysCardList& cards) {
    std::string out;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i) out += ",";
        out += cards[i] ? cards[i]->getCardId() : "null";
    }
    return out;
}

SysCardList BuracoUtils::createSequenceWithIds(const std::vector<std::string>& cardsIds) {
    SysCardList out;
    out.reserve(cardsIds.size());
    for (const auto& id : cardsIds) {
        // The table's form of a joker reads "00" as its value.
        if (id.size() >= 4 && id[1] == '0' && id[2] == '0')
            out.push_back(SysCard2::createSysCard2WithId(id.substr(0, 1) + "02" + id.substr(3)));
        else
            out.push_back(SysCard2::createSysCard2WithId(id));
    }
    return out;
}

int BuracoUtils::getSuitFromASequence(const SysCardList& sequence, bool useCuringa) {
    for (const auto& c : sequence)
        if (useCuringa || need(c)->getValue() != 2) return need(c)->getSuitAsInt();
    throw SysError("Should not come here, sequence: " + getIdsFromCardAsString(sequence));
}

// Suits without cards leave no empty list behind, so a place in the result is not a suit index:
// o05a and e07b give two lists, with suit 3 at place 1.
std::vector<SysCardList> BuracoUtils::separateCardsBySuit(const SysCardList& cards, bool includeCuringa) {
    std::vector<SysCardList> out;
    for (int suit = 0; suit < 4; ++suit) {
        SysCardList of;
        for (const auto& c : cards) {
            if (!c || c->getSuitAsInt() != suit) continue;
            if (!includeCuringa && c->getValue() == 2) continue;
            of.push_back(c);
        }
        if (!of.empty()) out.push_back(std::move(of));
    }
    return out;
}

// The position argument is not used. A meld qualifies through a natural card, then its whole card
// list is copied, wildcards included; a meld of mixed suits can therefore be returned for several
// suits.
std::vector<SysCardList> BuracoUtils::getSequencesBySuit(int suit, const std::string&,
                                                         const std::vector<SysContainerPtr>& cardsMelds) {
    std::vector<SysCardList> out;
    for (const auto& m : cardsMelds) {
        if (!m) continue;
        const auto cards = m->getCards();
        const bool holds = std::any_of(cards->begin(), cards->end(), [suit](const SysCardPtr& c) {
            return c && c->getValue() != 2 && c->getSuitAsInt() == suit;
        });
        if (holds) out.push_back(*cards);
    }
    return out;
}

// Gives nullptr when no card qualifies, where getFirstNonCuringaFromASequence throws. With
// withCuringa the first entry is returned as it is, even a null one.
SysCardPtr BuracoUtils::getFirstFromSequence(const SysCardList& sequence, bool withCuringa) {
    for (const auto& c : sequence)
        if (withCuringa || need(c)->getValue() != 2) return c;
    return nullptr;
}

SysCardPtr BuracoUtils::getLastFromSequence(const SysCardList& sequence, bool withCuringa) {
    for (size_t i = sequence.size(); i-- > 0;)
        if (withCuringa || need(sequence[i])->getValue() != 2) return sequence[i];
    return nullptr;
}

SysCardPtr BuracoUtils::getFirstNonCuringaFromASequence(const SysCardList& sequence, bool use1) {
    // Setting use1 excludes aces as well: 2, ace, 5 gives the 5 with it and the ace without it.
    for (const auto& c : sequence)
        if (need(c)->getValue() != 2 && (!use1 || c->getValue() != 1)) return c;
    throw SysError();
}

// Asks whether the first list lies within the second, by id; swapping the arguments changes the
// question. Copies are not counted, so one card in cards2 satisfies the same id twice in cards. An
// empty first list gives true and a null entry in it gives false.
bool BuracoUtils::containsAll(const SysCardList& cards, const SysCardList& cards2) {
    return std::all_of(cards.begin(), cards.end(),
                       [&](const SysCardPtr& c) { return contains(c, cards2, true); });
}

bool BuracoUtils::containsAny(const SysCardList& cards, const SysCardList& cards2) {
    return std::any_of(cards.begin(), cards.end(),
                       [&](const SysCardPtr& c) { return contains(c, cards2, true); });
}

// Removal is by id, so every entry with a removed id goes, not one entry per removed card. Null
// entries are kept, since contains never finds them.
SysCardList BuracoUtils::getUncontainedCards(const SysCardList& allCardsFromHands,
                                             const SysCardList* removedCardsFromHand) {
    if (!removedCardsFromHand) return allCardsFromHands;
    SysCardList out;
    for (const auto& c : allCardsFromHands)
        if (!contains(c, *removedCardsFromHand, true)) out.push_back(c);
    return out;
}

// Outside two-seat games any text other than the two named seats, an unknown one included, falls
// to the "NORTH" team.
std::string BuracoUtils::getTeamPositionWithPlayerPos(const std::string& playerPos) {
    if (ZeraruRirfile::isMano()) return playerPos;
    return playerPos == "NORTH" || playerPos == "SOUTH" ? "SOUTH" : "NORTH";
}

}  // namespace zt
