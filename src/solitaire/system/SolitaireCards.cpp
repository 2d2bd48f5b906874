/*
 * Converts between int card codes and text ids and holds the placing rules for columns and
 * foundations. A code keeps the value in bits 1 to 4 and the suit from bit 5 up: the ace of clubs
 * is (2 * 16 + 1) * 2 = 66, with the id "p01a13".
 */
#include "solitaire/system/SolitaireCards.h"

#include "system/BuracoUtils.h"
#include "system/SysError.h"

namespace zt {

int SolitaireCards::suitOf(const std::string& letter) {
    if (letter == "c") return HEARTS;
    if (letter == "o") return DIAMONDS;
    if (letter == "p") return CLUBS;
    if (letter == "e") return SPADES;
    return -1;
}

std::string SolitaireCards::suitLetter(int suitIndex) {
    static const char* const LETTERS[] = {"c", "o", "p", "e"};
    return suitIndex >= 0 && suitIndex < 4 ? LETTERS[suitIndex] : std::string();
}

std::string SolitaireCards::id(int code) {
    // The second number is the value below the card's own, and the ace wraps to 13: a five of
    // hearts gives "c05a04".
    const int v = value(code);
    return suitLetter(suit(code)) + BuracoUtils::twoDigits(v) + "a" +
           BuracoUtils::twoDigits(v == 1 ? 13 : v - 1);
}

std::vector<std::string> SolitaireCards::ids(const std::vector<int>& codes) {
    std::vector<std::string> out;
    out.reserve(codes.size());
    for (int c : codes) out.push_back(id(c));
    return out;
}

int SolitaireCards::fromId(const std::string& cardId) {
    try {
        const CardIdParts p = BuracoUtils::readCardId(cardId);
        // Only deck index 0 is accepted, because make has no place for a deck and would turn
        // another deck's card into this one's.
        if (p.suitIndex < 0 || p.suitIndex > 3 || p.value < 1 || p.deckIndex != 0) return -1;
        return make(p.suitIndex, p.value);
    } catch (const SysError&) {
        return -1;
    }
}

bool SolitaireCards::canPlay(int card, const std::vector<int>& column) {
    if (column.empty()) return value(card) == 13;
    const int top = column.back();
    // A red queen (12) goes on a black king (13).
    return value(card) + 1 == value(top) && isDifferentColor(card, top);
}

bool SolitaireCards::canMoveToStaticFoundation(int card, const std::vector<int>& foundation) {
    if (foundation.empty()) return value(card) == 1;
    return value(card) == value(foundation.back()) + 1;
}

}  // namespace zt
