#pragma once

#include <optional>

#include "buraco/tree/TreeCards.h"
#include "system/BuracoUtils.h"
#include "system/BuracoVariant.h"

namespace zt {

/// The card-code tests of the bot's search heuristics: canastras, runs, values
/// and wildcards. Meld order and validity, meld states and card points are the
/// engine's own rules (BuracoUtils over card codes, given the variant).
class TreeRules {
  public:
    /// Canastras by the meld states of BuracoUtils.
    static bool isCleanCanastra(const BuracoVariant& v, const Cards& meld) {
        return meld.size() >= 7 &&
               BuracoUtils::getMeldStateFromASequence(v, meld) == BuracoUtils::CLEAN_CANASTRA_ENUM;
    }
    static bool isDirtyCanastra(const BuracoVariant& v, const Cards& meld);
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
