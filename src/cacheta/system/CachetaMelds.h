#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

/// The meld scans of the rummy family on card ids: the engine's best-melds
/// search, the scans in hand order that mark melds in the user's hand, the
/// on-good test of Cacheta and the deadwood points. Pure functions of their
/// arguments, so that they may run on the background worker; the meld rules
/// themselves are the kernel's (MeldsHandler).
class CachetaMelds {
  public:
    using Ids = std::vector<std::string>;
    using Melds = std::vector<Ids>;

    /// The code of the imaginary extra wild card of the on-good test.
    static constexpr const char* IMAGINARY_JOKER = "x00x00";
    /// The name under which the worker publishes these functions.
    static constexpr const char* WORKER_CLASS = "CachetaSystem";

    /// A code is a joker of the match: its suit is among the suits and its value digits are the number.
    static bool isJoker(const std::string& code, int jokerNumber, const std::vector<std::string>& jokerSuits);
    static Ids jokersOf(const Ids& hand, int jokerNumber, const std::vector<std::string>& jokerSuits);
    static std::string suitOf(const std::string& code) {
        return code.empty() ? std::string() : code.substr(0, 1);
    }

    /// The best non-overlapping melds of a hand, with the variant's set and run limits.
    static Melds getBestMeldsStatic(const Ids& hand, bool useSequences = true, int minSuits = 3,
                                    bool findByMaxPoints = false, int jokerNumber = -1,
                                    const std::vector<std::string>& jokerSuits = {},
                                    const std::string& gameType = {});
    /// Removes one occurrence of every meld card from the hand; answers the melds' total
    /// length, cards not in the hand (the imaginary wild card) included.
    static int removeMelds(Ids& handCards, const Melds& melds);
    /// The Cacheta hand is one card from going out.
    static bool isOnGood(const Ids& handCards, int jokerNumber, const std::vector<std::string>& jokerSuits,
                         const std::string& gameType);

    // ------------------------------------------------------------------ scans in hand order
    static Melds getTokCardsInHand(const Ids& hand, const Ids& jokers, int tokMinNumberOfSuits = 3,
                                   int tokMaxNumberOfSuits = 3, bool usingDouble = true);
    static Melds& possibleSequences(Melds& meldsReturned, const Ids& inputList, const Ids& jokers,
                                    const std::string& currentSuit, bool useWeight, bool aceAfterKing,
                                    bool onlyFirst);
    static Melds getSequenceCardsInHand(const Ids& hand, const Ids& jokers, bool useWeight = false,
                                        bool aceAfterKing = true, bool onlyBigger = false);
    static Melds getAllMeldsInHandOrder(const Ids& hand, const Ids& jokers, int tokMinNumberOfSuits = 3,
                                        int tokMaxNumberOfSuits = 3, bool useSequences = true,
                                        bool usingDouble = true, bool useWeight = false,
                                        bool aceAfterKing = true);
    static Melds getMeldsInHandOrder(const Ids& hand, const Ids& jokers, int tokMinNumberOfSuits = 3,
                                     int tokMaxNumberOfSuits = 3, bool useSequences = true,
                                     bool usingDouble = true, bool useWeight = false,
                                     bool aceAfterKing = true);
    /// The single pass of the Scala 40 table: non-overlapping melds of neighbouring cards.
    static Melds getMeldsInHandOrder2(const Ids& hand, const Ids& jokers, int tokMinNumberOfSuits = 3,
                                      int tokMaxNumberOfSuits = 3, bool useSequences = true,
                                      bool usingDouble = true, bool useWeight = false,
                                      bool aceAfterKing = true);
    /// The melds the rummy table marks in the user's hand.
    static Melds getMelds(const Ids& list, const Ids& jokers, bool isChinchon, bool useWeightInSequence,
                          bool useAceAfterKing = false);

    // ------------------------------------------------------------------ points and display order
    /// Deadwood points of a card (Gin Rummy and Chinchón; other game types count as Gin Rummy).
    static int getCardPointsChinChon(const std::string& code, const std::string& gameType);
    static int points(const Ids& cards, const std::string& gameType);
    /// A meld in display order: text order in Gin Rummy, else with the wild card in its gap.
    static Ids sortMeld(const Ids& meld, const Ids& jokers, const std::string& gameType);
    /// A run (in the suit of its first natural card) or a set of three to four suits without
    /// repeated suits: the lay-off test of the knock.
    static bool fitsAsRunOrSet(const Ids& meld, const Ids& jokers, const std::string& gameType);

    /// The functions the worker runs by name, over argument lists.
    using WorkerFunction = pf::Value (*)(const pf::List& args);
    static const std::map<std::string, WorkerFunction>& workerFunctions();
};

}  // namespace zt
