// Same-suit sequences: the sequence check and the search for sequences in a list.
#include "system/MeldsHandler.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "system/MeldsHandlerInternal.h"

namespace zt {

using namespace detail::melds;

namespace {

// One card reduced to what seqCore compares, worked out once per candidate rather than once per
// combination. A joker keeps its own number and suit, because it may also stand in its natural
// place.
struct SeqInput {
    int number;
    char suit;
    bool joker;
};

// The indexes refer to the cards in the order given to seqCore, so apply a result only to a list
// in that same order.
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
    // Bit i of found stands for card i, so an index above 63 would shift past the mask.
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
            // A second ace takes no slot of its own. Ace to king plus another ace still passes
            // with aceAfterKing: the first ace fills slots 0 and 13, and 14 filled slots match 14
            // cards.
            twoAces = true;
            continue;
        }
        slot[s] = i;
        // The ace takes slots 0 and 13 at once, so a single scan can try it low and then high. A
        // card numbered 14 would claim the same slot and fails the check.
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
        // The joker that filled a gap stays in remaining and found, so that it can be moved later;
        // it must be taken off here or it would fill a second gap.
        const int available = remaining - (filled ? 1 : 0);
        if (i + 1 < 14 && slot[i + 1] != -1 && available > 0) {
            int natural = -1;
            for (uint64_t m = found; m; m &= m - 1) {
                const int j = __builtin_ctzll(m);
                // A joker whose own number and suit fit the gap is placed as itself and does not
                // use up the one substitution allowed.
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
        // The run ends at this slot. One joker not spent on a gap lengthens it: 5, 6 and a joker
        // give 2 + 1 = 3. With two spare jokers nothing is added, so the length misses n and the
        // check fails.
        const int length = i - start + (!filled && remaining == 1 ? 1 : 0);
        if (length == n) {
            res.valid = true;
            if (filled && found) {
                // For 5, 7, joker the gap is slot 5 and the run starts at slot 4, so card 2 moves
                // to position 1, giving 5, joker, 7.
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
    // A full suit with aceAfterKing fills all 14 slots with 13 cards, because the ace sits at both
    // ends; the length test below would compare 14 with 13 and refuse it.
    if (start == 0 && n == 13) {
        res.valid = true;
        return res;
    }
    const int length = 14 - start + (!filled && remaining == 1 ? 1 : 0);
    if (length == n) {
        res.valid = true;
        // Ace, queen, king reaches here with start 11 and length 3. The rotation then gives queen,
        // king, ace, which relies on the ace being first in the list.
        res.firstToEnd = orderCards;
    }
    return res;
}

// The joker is taken out before it is inserted, so moveTo counts positions among the other cards.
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
    // Several jokers still count as one here, since a sequence has room for only one substitute.
    // With groupMin 3, two cards of a suit are enough when there is a joker.
    const int jokerAllowance = jokers.empty() ? 0 : 1;
    for (const auto& [suit, group] : groups) {
        if (static_cast<int>(group.size()) + jokerAllowance < groupMin) continue;
        Ids cands;
        // Combinations keep the candidate order, so putting the joker first here also puts it
        // first in the melds, unless seqCore asks for a move.
        if (jokerFirstCase && group.front() == "o02a02" && jokers.size() == 1 && jokers[0] == "o01a01") {
            cands = jokers;
            cands.insert(cands.end(), group.begin(), group.end());
        } else {
            cands = group;
            cands.insert(cands.end(), jokers.begin(), jokers.end());
        }
        const int n = static_cast<int>(cands.size());
        // The whole candidate list is emitted without seqCore here. Calls with sizes 3 to 5 and
        // groupMin 3 do not take this branch, as they have at least three candidates.
        if (n == 1 || (n == minSize && minSize == maxSize)) {
            if (!emit(Meld(cands))) return;
            continue;
        }
        std::vector<SeqInput> info;
        info.reserve(n);
        for (const auto& c : cands) info.push_back(seqInput(c, jokers, byWeight));
        SeqInput buffer[5];
        // The bound of 5 matches the length of buffer; raising one requires raising the other.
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

}  // namespace

namespace detail::melds {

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

bool hasSequence(const Ids& list, const Ids& jokers, bool byWeight, bool aceAfterKing) {
    bool found = false;
    // The arguments mirror those of getSequences, so both agree on what counts as a sequence. The
    // assignment inside the lambda yields false, which ends the walk at the first meld.
    walkSequences(list, jokers, byWeight, aceAfterKing, 3, 3, 5, false, true,
                  [&](Meld&&) { return !(found = true); });
    return found;
}

}  // namespace detail::melds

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
    // The caller's list is reordered only when the check succeeds; a failed check leaves it as it
    // was.
    if (r.valid) applySeqResult(list, r);
    return r.valid;
}

}  // namespace zt
