#pragma once

#include <vector>

#include "system/SysCardInterface.h"

namespace zt {

/// The capture options of a hand card: the sets of table cards whose weights add up to the card's
/// weight, keeping only the sets with the fewest cards (a table card of equal weight, when there is
/// one, beats every sum). Options come smallest first and, within a size, in the order of the table
/// positions, as the combination generator lists them. The table, the bot and the engine's check of
/// a capture all read this one rule.
class ScopaCaptureOptions {
  public:
    using Option = std::vector<int>;  // indexes into the table cards, ascending

    /// The options of a card of that weight over table cards of these weights.
    static std::vector<Option> of(int weight, const std::vector<int>& tableWeights);
    /// The same over cards, as lists of the table's cards.
    static std::vector<SysCardList> of(const SysCardPtr& handCard, const SysCardList& table);
    /// Whether taking exactly these table cards (by code, any order) is one of the options.
    static bool isOption(const SysCardPtr& handCard, const SysCardList& table, const SysCardList& taken);
};

}  // namespace zt
