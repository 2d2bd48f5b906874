#pragma once

#include <string>
#include <vector>

#include "system/SysCardInterface.h"
#include "system/SysContainerInterface.h"

namespace zt {

/// The 40-card Italian deck of Scopa and Scopone on the card kernel: the suits "o" (coins, the
/// diamonds of the count), "e", "c" and "p", each with the values 1 to 7, 11, 12 and 13 and the
/// deck letter "a". A card's weight (1 to 10) is its capture value.
class ScopaCards {
  public:
    static constexpr int DECK_SIZE = 40;
    static constexpr const char* DIAMONDS = "o";
    static constexpr const char* SETTEBELLO = "o07a07";
    static const std::vector<std::string>& suits();
    static const std::vector<int>& values();

    /// The weight of a card value: 1 to 7 for themselves, 8, 9 and 10 for 11, 12 and 13; 0 for any other.
    static int weightOf(int value);
    /// The primiera value of a weight (0 for a weight outside 1 to 10).
    static int primieraOf(int weight);
    /// The code of a card: suit, two-digit value, "a", two-digit weight.
    static std::string codeOf(const std::string& suit, int value);
    /// Whether a code names one of the 40 cards (weight included).
    static bool isScopaCode(const std::string& code);

    /// A card of the kernel for a suit and value, with its weight.
    static SysCardPtr make(const std::string& suit, int value);
    /// The card of a code, rebuilt from its suit and value (so it always carries its weight); null when
    /// the code names no Scopa card.
    static SysCardPtr fromCode(const std::string& code);
    /// A new empty container of the engine's card kind.
    static SysContainerPtr container();
    /// The 40 cards in the order of the suits, each in value order (not shuffled).
    static SysContainerPtr newDeck();
    /// The same cards, each built again from its suit and value (a saved card without a weight gets one).
    static SysContainerPtr rebuilt(const SysContainerPtr& cards);

    static int weightSum(const SysCardList& cards);
};

}  // namespace zt
