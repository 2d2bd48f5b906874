#pragma once

#include "sueca/trick/TrickPlayRule.h"

namespace zt {

/// The Spades table's check of South's plays: a hand of only spades plays anything; no spade led before
/// spades are broken; then follow suit (a void may trump). Whether a card would win plays no part.
class SpadesPlayRule : public TrickPlayRule {
  public:
    PlayCheck check(const TrickView& view, const std::string& card) const override;
    /// South's hand holds spades and nothing else.
    static bool haveOnlySpades(const TrickView& view) { return holdsOnly(view.southHand, "e"); }
};

}  // namespace zt
