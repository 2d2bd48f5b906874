#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/SysCardInterface.h"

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

/// Card-code functions shared by the card kernel and the Buraco family engine.
/// They live beside the kernel because the kernel reads card codes through them.
class BuracoUtils {
  public:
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

    /// 1 - available / total of a search state, limited to 0..1.
    template <class State>
    static double getGameFinishPercentage(const State& state) {
        const double total = state.getConstTotalCards();
        if (total <= 0) return 1;
        return std::clamp(1.0 - state.getNumAvailableCards() / total, 0.0, 1.0);
    }
};

}  // namespace zt
