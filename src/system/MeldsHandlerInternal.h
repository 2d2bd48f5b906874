#pragma once

#include <string>

#include "system/MeldsHandler.h"

// Helpers that the sources of MeldsHandler share.
namespace zt::detail::melds {

using Ids = MeldsHandler::Ids;
using Meld = MeldsHandler::Meld;
using Melds = MeldsHandler::Melds;
using Combinations = MeldsHandler::Combinations;
using OptionalId = MeldsHandler::OptionalId;

bool inList(const Ids& list, const std::string& id);
char suitOf(const std::string& id);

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

/// Orders a list for the set search: by value digits, then suit letter.
void sortForSets(Ids& list);
/// Whether a list sorted for sets holds a set; stops at the first.
bool hasSet(const Ids& list, const Ids& jokers, int minSuits, int maxSuits);
/// Every sequence of the list by suit group, of minSize to maxSize cards, from
/// groups of at least groupMin cards (a joker counting as one).
Melds sequencesOf(const Ids& list, const Ids& jokers, bool byWeight, bool aceAfterKing, int groupMin,
                  int minSize, int maxSize, bool onlyTwoCards, bool jokerFirstCase);
/// Whether the list holds a sequence of 3 to 5 cards, as getSequences finds
/// them; stops at the first.
bool hasSequence(const Ids& list, const Ids& jokers, bool byWeight, bool aceAfterKing);

}  // namespace zt::detail::melds
