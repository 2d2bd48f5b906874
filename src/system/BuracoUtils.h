#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/BuracoVariant.h"
#include "system/SysCardInterface.h"
#include "system/SysContainerInterface.h"

namespace zt {

/// The parts of a card id, read strictly: a malformed id is refused.
struct CardIdParts {
    std::string suit;  // suit letter
    int suitIndex = 0;
    int value = 0;
    std::string deck;  // deck letter
    int deckIndex = 0;
    int weight = 0;  // 0 when the id has no weight digits
};

/// A team's melds by team key ("SOUTH", "NORTH", or a seat in two-seat games),
/// each list in the order the melds were laid; a meld's index is its place.
using BuracoMelds = std::map<std::string, std::vector<SysContainerPtr>>;

/// Card-code functions shared by the card kernel and the Buraco family engine,
/// and the meld vocabulary of the Buraco family: wildcards, the clean and dirty
/// states of melds and canastras, card points and canastra bonuses, threes, the
/// run and set tests, the validator and orderer of melds (sortGroup) and the
/// small card-list functions the engine and the bot share. They live beside the
/// kernel because the kernel reads card codes through them. The rules that
/// differ by game type (meld order and validity, meld states, card points) are
/// written once over card codes and take the rule profile as an argument: the
/// bot's search calls them with its own profile, and their card forms read the
/// current one from ZeraruRirfile.
///
/// Definitions by concern: BuracoUtils.cpp (card codes), BuracoUtilsMelds.cpp
/// (states and points), BuracoUtilsCards.cpp (wildcards, threes, value and run
/// tests, lists) and BuracoUtilsOrder.cpp (sortGroup and the display order).
class BuracoUtils {
  public:
    // Meld states (getMeldStateFromASequence).
    static constexpr int NO_CANASTRA = 0;
    static constexpr int CLEAN_CANASTRA_ENUM = 1;
    static constexpr int DIRTY_CANASTRA_SAMESUIT_ENUM = 2;
    static constexpr int DIRTY_CANASTRA_DIFFSUIT_ENUM = 3;
    static constexpr int DIRTY_MELD_ENUM = 4;
    static constexpr int CLEAN_MELD_ENUM = 5;

    static int getSuitAsInt(const std::string& letter);
    /// The suit letter of an index, empty outside 0 to 5.
    static std::string getSuitAsString(int index);
    static int getDeckTypeAsInt(const std::string& letter);
    static std::string getDeckTypeAsString(int index);
    static std::string getPositionAsString(int seatIndex);
    static int getPositionAsInt(const std::string& seatName);

    /// Reads a card id of four or six characters (suit, two value digits, deck,
    /// optional two weight digits). Throws SysError("Wrong card id: ...") for
    /// anything else, so a bad id never becomes some other card.
    static CardIdParts readCardId(const std::string& cardId);
    /// A number in two digits: a leading "0" below 10.
    static std::string twoDigits(int n);

    static std::vector<int> getCardAttributesAsIntWithId(const std::string& cardId);
    static std::vector<std::string> getCardAttributesAsStringWithId(const std::string& cardId);
    static int encodeCard(int suit, int value, int deckType);
    static int encodeCardWithId(const std::string& cardId);
    static std::vector<int> decodeCard(int code);
    static int decodeValue(int code) { return (code >> 1) & 15; }
    static int decodeSuit(int code) { return (code >> 5) & 7; }
    static int decodeDeckType(int code) { return code & 1; }

    static void sortOnSuit(SysCardList& cards);
    static void sortOnValue(SysCardList& cards);
    static SysCardList createCardsWithStringArr(const std::vector<std::string>& ids);
    static SysCardList getNoDuplicatedCards(const SysCardList& cards, bool evaluateCuringa = false);
    static bool containsIdOnSequence(const std::string& cardId, const SysCardList& cards);
    static bool contains(const SysCardPtr& card, const SysCardList& cards, bool useId = false);
    /// The sorted cards grouped by suit index 0 to 3; a missing card or a
    /// joker-suit card fails.
    static SysCardList getSequenceBySuitOrderedByValue(SysCardList& cards);
    /// The highest natural value of a sequence (14 for a high ace, and for an
    /// empty or all-wild sequence). Sorts the sequence in place.
    static int getLastNonCuringaValueFromASequence(SysCardList* sequence);

    // ------------------------------------------------------------------ meld states and points
    /// The state of a meld, whatever the order of its cards: seven or more cards
    /// make a canastra; a wildcard out of its place makes it dirty (same-suit
    /// when every wildcard is a 2 of the run's suit). In the set variants a
    /// set canastra is clean without 2s and dirty (different suit) with them.
    /// Cards of two suits in a variant without sets fail (SysError): only melds
    /// that sortGroup accepted are classified.
    static int getMeldStateFromASequence(const SysCardList& sequence);
    /// Points of one card: every card 10 in Tranca; else ace 15, joker 50,
    /// other 2s 10, 3 to 7 5, 8 to king 10.
    static int getCardGameValue(const SysCardPtr& card);
    static int getRawPointsFromCards(const SysCardList& sequence);
    /// The canastra bonus of one meld: clean 14 cards 1000, clean 13 cards 500,
    /// other clean 200, dirty 100, shorter melds 0.
    static int getPointsFromCanastras(const SysCardList& sequence);
    static bool is500CanastraSequence(const SysCardList& sequence);
    static bool is1000CanastraSequence(const SysCardList& sequence);
    /// Melds in the clean-canastra state, 500 and 1000 canastras included.
    static int getNumCleanCanastras(const std::vector<SysContainerPtr>& melds);
    /// Whether a long meld counts against the same-suit and clean-hearts figures
    /// of the end of a hand: true for every meld that is not a clean canastra or
    /// clean meld by getMeldStateFromASequence (a set in a set variant counts
    /// by the same states).
    static bool isDirty(const SysCardList& sequence);

    // ------------------------------------------------------------------ wildcards
    /// Number of 2s (jokers included) among the first n cards, or all when n is 0.
    static int getNumCuringas(const SysCardList& sequence, int sequenceLenght = 0);
    static bool has2Card(const SysCardList& cards);
    static SysCardList removeCuringasFromSequence(const SysCardList& sequence);
    /// Every 2 of the cards, in list order, with their number. The result is
    /// the calling thread's reused buffer, valid until that thread's next call.
    static const CardsOptimized& getCuringasFromCards(const SysCardList& cards);
    /// The run with each wildcard replaced by the natural card it stands for
    /// (jokers left out; in Tranca threes too). Fewer than 3 cards fail.
    static SysCardList createSequenceWithoutCuringas(const SysCardList& sequence);
    /// For each card and each exception it passes (value differs and, unless
    /// justCheckNumber, suit differs), the card once.
    static SysCardList getCardsWithSomeExceptions(const SysCardList& cardsToCheck,
                                                  const SysCardList& exceptionCards,
                                                  bool justCheckNumber = false);
    static SysCardList getCardsWithoutCuringas(const SysCardList& cards);
    static int indexOfCuringaOnSequence(const SysCardList& sequence);
    static int indexOfCuringaOfSuitOnSequence(const SysCardList& sequence, const std::string& suit);
    /// A joker always counts as of another suit.
    static int indexOfCuringaOfDiffSuitOnSequence(const SysCardList& sequence, const std::string& suit);
    /// From the end: the last index when the last card is a 2; otherwise the
    /// first 2 met above index 3 or of another suit than the last card; -1.
    static int indexOfCuringaOnSequenceComplete(const SysCardList& sequence);

    // ------------------------------------------------------------------ threes
    static bool is3Red(const SysCardPtr& card);
    static bool is3Black(const SysCardPtr& card);
    static SysCardPtr get3RedCard(const SysCardList& cards);
    static SysCardPtr get3BlackCard(const SysCardList& cards);
    static int count3RedCards(const SysCardList& cards);
    static bool has3Card(const SysCardList& cards);
    /// The card count of the team's last meld that holds a red three; 0 without one.
    static int getNum3Red(const std::string& team, const BuracoMelds& melds);

    // ------------------------------------------------------------------ value and run tests
    /// Whether the first n cards (all when 0) share one value; 2s skipped with ignoreCuringa.
    static bool isSameValue(const SysCardList& sequence, bool ignoreCuringa = false, int sequenceLength = 0);
    static bool isTrancaTrincaOfValue(int value, const SysCardList& cards);
    /// The one value the cards share; -1 when they differ or none counts.
    static int getValueFromASequence(const SysCardList& sequence, bool ignoreCuringa = false);
    static bool isOfSameSuit(const SysCardList& sequence);
    /// One suit (with checksuit) and values climbing by one from the lowest,
    /// the ace counting low only; false for two cards.
    static bool isSequential(const SysCardList& sequence, bool checksuit = true);
    /// Ace, 2 and 3 as the first three cards in code order; needs two cards at least.
    static bool is123Sequence(const SysCardList& sequence);
    /// Three cards of one suit in consecutive values among the cards (the ace
    /// also above the king), as the bot reads a discard pile.
    static bool hasTrincaOnSequence(const SysCardList& cards);
    static SysCardList getSequenceWithoutAs(const SysCardList& sequence);
    static SysCardList getOrderedByValue(const SysCardList& sequence);
    /// In code order, the value of the first card that is not a 2.
    static int getFirstCardValue(const SysCardList& cards, bool ignoreCanastra = true);
    /// In code order, the value of the last card that is not a 2; 1 when it is a
    /// king and the first is an ace (the ace above the king).
    static int getLastCardValue(const SysCardList& cards, bool ignoreCanastra = true);
    static int getMax(const SysCardList& cards, bool useNumber1 = false);
    static int getMin(const SysCardList& cards, bool useNumber1 = false);
    static bool has1Card(const SysCardList& cards);
    static int getCountValueFromCards(int cardValue, const SysCardList& cards);
    static int getCountValueFromCardsOptimizedArr(int cardValue, const CardsOptimized& cardsOptimizedArr);
    /// The cards of that value in list order; none when there is none.
    static std::optional<SysCardList> getCardsWithTheSameValue(int cardValue, const SysCardList& cards);

    // ------------------------------------------------------------------ card lists
    /// The shared card of each card's code (a null entry fails).
    static SysCardList copyCards(const SysCardList& list);
    static SysCardList joinCardsList(const SysCardList& cards1, const SysCardList& cards2);
    static std::vector<std::string> getCardsIdFromSequence(const SysCardList& sequence);
    /// The ids; the table's form (a joker's value "00") when gs.
    static std::vector<std::string> getIdsFromCards(const SysCardList& cards, bool gs = false);
    static std::string getIdsFromCardAsString(const SysCardList& cards);
    static SysCardList createSequenceWithIds(const std::vector<std::string>& cardsIds);
    /// The suit index of the first card that is not a 2 (of the first card with
    /// useCuringa); fails when there is none.
    static int getSuitFromASequence(const SysCardList& sequence, bool useCuringa = false);
    /// One list per suit c, o, p, e that has cards; 2s with their suit unless
    /// left out, jokers in none.
    static std::vector<SysCardList> separateCardsBySuit(const SysCardList& cards, bool includeCuringa = true);
    /// The cards of the melds that hold a card other than a 2 of the suit index.
    static std::vector<SysCardList> getSequencesBySuit(int suit, const std::string& position,
                                                       const std::vector<SysContainerPtr>& cardsMelds);
    static SysCardPtr getFirstFromSequence(const SysCardList& sequence, bool withCuringa = false);
    static SysCardPtr getLastFromSequence(const SysCardList& sequence, bool withCuringa = false);
    /// The first card that is not a 2 (with use1 not an ace either); fails when none.
    static SysCardPtr getFirstNonCuringaFromASequence(const SysCardList& sequence, bool use1 = false);
    static bool containsAll(const SysCardList& cards, const SysCardList& cards2);
    static bool containsAny(const SysCardList& cards, const SysCardList& cards2);
    /// The cards of the first list whose id is not in the second (all when none given).
    static SysCardList getUncontainedCards(const SysCardList& allCardsFromHands,
                                           const SysCardList* removedCardsFromHand);
    /// A seat's team key: the seat itself in two-seat games, else "SOUTH" for
    /// SOUTH and NORTH and "NORTH" for the others.
    static std::string getTeamPositionWithPlayerPos(const std::string& playerPos);
    static void printSequence(const SysCardList&) {}

    // ------------------------------------------------------------------ the rules over card codes
    /// sortGroup, getMeldStateFromASequence, getCardGameValue and
    /// getRawPointsFromCards for the cards' integer codes under a given rule
    /// profile; the card forms of the same names come here with the current one.
    static std::optional<std::vector<int>> sortGroup(const BuracoVariant& rules,
                                                     const std::vector<int>& cards1,
                                                     const std::vector<int>& cards2 = {});
    static int getMeldStateFromASequence(const BuracoVariant& rules, const std::vector<int>& sequence);
    static int getCardGameValue(const BuracoVariant& rules, int card);
    static int getRawPointsFromCards(const BuracoVariant& rules, const std::vector<int>& cards);
    /// The canastra bonus of one meld from its state and length.
    static int getPointsFromCanastras(int meldState, size_t cards);

    // ------------------------------------------------------------------ meld order
    /// The meld validator and orderer: the cards of cards1 then cards2 in the
    /// order they lie on the table (lowest place first, each wildcard at the
    /// value it stands for), or none when they form no meld of the variant.
    static std::optional<SysCardList> sortGroup(const SysCardList& cards1, const SysCardList& cards2 = {});
    /// The form of the set variants (sets, Tranca's threes, at most 12 cards).
    static std::optional<SysCardList> sortGroupTranca(const SysCardList& cards1,
                                                      const SysCardList& cards2 = {});
    static std::optional<SysCardList> sortGroupWithCard(const SysCardPtr& card, const SysCardList& cards2);
    /// The table's ids of a meld in display order (highest first in the
    /// VEXABURACO games; Tranca's wildcard at the 3's place shown last).
    static std::vector<std::string> sortToGS(const std::vector<std::string>& cardIds);
    /// Comparators of two ids: suit, value with the ace high, deck; and value
    /// (ace low), suit, deck. -1, 0 or 1.
    static int orderCard(const std::string& a, const std::string& b);
    static int orderCardByNumber(const std::string& a, const std::string& b);

    /// 1 - available / total of a search state, limited to 0..1.
    template <class State>
    static double getGameFinishPercentage(const State& state) {
        const double total = state.getConstTotalCards();
        if (total <= 0) return 1;
        return std::clamp(1.0 - state.getNumAvailableCards() / total, 0.0, 1.0);
    }
};

}  // namespace zt
