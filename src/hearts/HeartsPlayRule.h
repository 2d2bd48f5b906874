#pragma once

#include "sueca/trick/TrickPlayRule.h"

namespace zt {

/// The Hearts table's check of South's plays: the hand opens with the two of clubs; on the first trick
/// no queen of spades (unless it is the only spade, on a spade lead) and no heart (unless the hand holds
/// nothing else); no heart led before hearts are broken while another suit is held; then follow suit.
class HeartsPlayRule : public TrickPlayRule {
  public:
    static constexpr int HAND_CARDS = 13;

    PlayCheck check(const TrickView& view, const std::string& card) const override;
    /// The first trick: some hand still holds all thirteen cards.
    static bool isFirstTrick(const TrickView& view);
};

}  // namespace zt
