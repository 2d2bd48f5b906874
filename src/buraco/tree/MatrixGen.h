#pragma once

#include <optional>
#include <vector>

#include "system/BuracoVariant.h"
#include "buraco/tree/TreeCards.h"

namespace zt {

class BuracoState;

/// Turns a hand into candidate new melds for the bot: runs of one suit grown
/// from the lowest card of each stretch (each also with a free wildcard), and
/// windows of the cards of one value (and a pair with a wildcard). The same
/// meld may come more than once; the search's caps bound what it takes in.
class MatrixGen {
  public:
    static std::vector<Cards> doAllCombinationsSequences(const BuracoVariant& v, const Cards& hand,
                                                         std::optional<int> cardToJustify = std::nullopt,
                                                         BuracoState* state = nullptr);
    static std::vector<Cards> doAllCombinations(const BuracoVariant& v, const Cards& hand,
                                                std::optional<int> cardToJustify = std::nullopt,
                                                BuracoState* state = nullptr);
    static bool isValidSequence(const BuracoVariant& v, const Cards& cards);
    /// The windows of one value group (at least three cards).
    static std::vector<Cards> generateTrincaCombinations(const Cards& group);
    /// Order value: the face value, with 1, 2, 3 counting 14, 15, 16 in Tranca.
    static int orderValue(const BuracoVariant& v, int card);
    /// Sorts the list by card code, then: its first n cards are a set (one value apart from the
    /// 2s, and at most one 2).
    static bool isValidTrinca(Cards& cards, int n);
    /// The card order by order value: negative, 0 or positive.
    static int sortFunction(const BuracoVariant& v, int a, int b);
};

}  // namespace zt
