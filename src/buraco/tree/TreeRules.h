#pragma once

#include <optional>

#include "buraco/tree/BuracoVariant.h"
#include "buraco/tree/TreeCards.h"
#include "system/BuracoUtils.h"

namespace zt {

/// The meld vocabulary the bot's search asks about, over card codes: meld
/// order and validity, meld states, card points and the run tests of its
/// heuristics. Every function is a pure function of the variant and the cards.
class TreeRules {
  public:
    /// Meld states are those of BuracoUtils (CLEAN_CANASTRA_ENUM and the others).
    /// The cards of both lists in meld order, or none when they form no meld.
    static std::optional<Cards> sortGroup(const BuracoVariant& v, const Cards& cards1,
                                          const Cards& cards2 = {});
    static int meldState(const BuracoVariant& v, const Cards& meld);
    static bool isCleanCanastra(const BuracoVariant& v, const Cards& meld) {
        return meld.size() >= 7 && meldState(v, meld) == BuracoUtils::CLEAN_CANASTRA_ENUM;
    }
    static bool isDirtyCanastra(const BuracoVariant& v, const Cards& meld);
    static int cardPoints(const BuracoVariant& v, int card);
    static int rawPoints(const BuracoVariant& v, const Cards& cards);
    /// A pure run: one suit, values climbing by one, the ace counting as 1 only.
    static bool isSequential(const Cards& cards);
    /// The first three cards in code order are an ace, a 2 and a 3.
    static bool is123Sequence(const Cards& cards);
    /// The suit of the first card that is not a 2; throws when there is none.
    static int suitOf(const Cards& cards);
    /// The run with each wildcard replaced by the card it stands for; throws
    /// below three cards.
    static Cards naturalSequence(const BuracoVariant& v, const Cards& cards);
    /// The highest natural value in code order (14 for a high ace or none).
    static int lastNaturalValue(const Cards& cards);
    /// Three cards of one suit in consecutive values among the cards.
    static bool hasRunOfThree(const Cards& cards);
    /// The one value of the cards (2s left out with ignoreWild), -1 otherwise.
    static int commonValue(const Cards& cards, bool ignoreWild);
    static int firstNaturalValue(const Cards& cards);
    /// The last natural value in code order; 1 for a king after a low ace.
    static int lastNaturalValueOfRun(const Cards& cards);
    /// Lowest and highest value, aces left out (999 and -1 when none counts).
    static int minValue(const Cards& cards);
    static int maxValue(const Cards& cards);
    static int countWild(const Cards& cards);
    static Cards withoutWild(const Cards& cards);
};

}  // namespace zt
