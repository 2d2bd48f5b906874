#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/value/List.h"

namespace zt {

/// Meld search of the rummy-like games on card ids: sets of one value,
/// same-suit sequences with jokers, and the best combinations of melds that
/// share no card. A joker is any card whose id is in the jokers argument.
/// Lists that the description says are sorted in place are taken by reference.
class MeldsHandler {
  public:
    using Ids = std::vector<std::string>;
    using Meld = Ids;
    /// A combination of melds.
    using Melds = std::vector<Meld>;
    using Combinations = std::vector<Melds>;
    using OptionalId = std::optional<std::string>;

    static bool isTOK(const Ids& combination, const Ids& jokers, bool usingDoubled = true,
                      int suitsNeeded = 3, int maxSuits = 3);
    /// All sets of the list, value group after value group; sorts the list in place.
    static Melds getTOKs(Ids& list, const Ids& jokers, int minNumberOfSuits, int maxNumberSuits);
    /// All sequences of 3 to 5 cards; a joker that fills a gap stands in its place.
    static Melds getSequences(const Ids& list, const Ids& jokers, bool findSequencesByWeight,
                              bool aceAfterKing = true);
    /// One sequence of the suit; may move a gap-filling joker into its gap and,
    /// with orderCards, a high ace to the end.
    static bool isValidSeq(Ids& list, const Ids& jokers, const std::string& suit, bool useWeight,
                           bool aceAfterKing = true, bool onlyTwoCards = false, bool orderCards = false);
    /// The value digits of an id, or its weight digits; no digits read as 0.
    static int getNumber(const std::string& card, bool useWeight = false);
    static bool isValidMeld(Ids& meld, const Ids& jokers, bool useWeight, bool usingDoubled = true,
                            int suitsNeeded = 3, int maxSuits = 3, bool aceAfterKing = true);
    /// Every combination of found melds without a shared card; sorts the list in place.
    static Combinations getAllPossibleMelds(Ids& list, const Ids& jokers, int tokMin, int tokMax,
                                            bool includeSequences = true, bool findSequencesByWeight = false,
                                            const OptionalId& cardToFind = std::nullopt,
                                            bool aceAfterKing = true, int maxMelds = 0);
    static Combinations getAllPossibleMeldsAtLastTwoCards(Ids& list, const Ids& jokers, int tokMin,
                                                          int tokMax, bool includeSequences = true,
                                                          bool findSequencesByWeight = false,
                                                          const OptionalId& cardToFind = std::nullopt,
                                                          bool aceAfterKing = true);
    /// The best combination by cards, preferring one that leaves the hand close
    /// to going out; sorts normalCards in place.
    static Melds getBestMelds(Ids& normalCards, const Ids& jokers, int tokMin, int tokMax,
                              bool useSequences = true, bool findSequencesByWeight = false,
                              const OptionalId& cardIdToFind = std::nullopt, bool aceAfterKing = true,
                              int maxMelds = 0);
    static Melds getBestMeldWithCardToFind(Ids& normalCards, const Ids& jokers, int tokMin, int tokMax,
                                           bool useSequences = true, bool findSequencesByWeight = false,
                                           const OptionalId& cardIdToFind = std::nullopt,
                                           bool aceAfterKing = true);
    static Melds getBestMeldsByPoints(Ids& normalCards, const Ids& jokers, int tokMin, int tokMax,
                                      bool useSequences = true, bool findSequencesByWeight = false,
                                      const OptionalId& cardToFind = std::nullopt, bool aceAfterKing = true);
    /// Each card adds its value, 10 for values of 10 and above.
    static int sumCardPoints(const Ids& cards);
    /// The combination of at most 4 melds without a shared card and with the most cards.
    static Melds resolveConflict(const Melds& melds);
    static Melds setMeldsOrderInHand(const Melds& melds, const Ids& hand);
    static Melds getBestMeldsInOrderWithoutConflics(const Ids& allCards, const Ids& jokers, int tokMin,
                                                    int tokMax);

    /// The functions the background worker may run, by name: adapters over
    /// argument lists (the trailing arguments take their defaults).
    using WorkerFunction = pf::Value (*)(const pf::List& args);
    static const std::map<std::string, WorkerFunction>& workerFunctions();
};

}  // namespace zt
