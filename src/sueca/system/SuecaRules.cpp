/*
 * Answers the card questions of Sueca from the text of the codes alone. Suit, number and the
 * comparison of cards go through TrickCardOrder, which is handed cardPoints as its scale, so
 * points decide before the face does. The weight in a code serves only the sorted hand and the
 * identity of a card, not the winner of a trick.
 */
#include "sueca/system/SuecaRules.h"

#include "sueca/trick/TrickCardOrder.h"

#include <algorithm>
#include <cstdio>

namespace zt {

namespace {

// The two tables are read in pairs by index and must stay the same length: value 7 stands at index
// 6, where its weight is 12.
constexpr int SUECA_VALUES[] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13};
constexpr int SUECA_WEIGHTS[] = {13, 3, 4, 5, 6, 7, 12, 10, 9, 11};

// Both numbers are padded to two digits, so "e", 1 and 13 give "e01a13": six characters and the
// terminator, within the buffer of eight.
std::string suecaCode(const char* suit, int value, int weight) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%s%02da%02d", suit, value, weight);
    return buf;
}

}  // namespace

std::string SuecaRules::suitOf(const std::string& code) {
    return TrickCardOrder::suitOf(code);
}

int SuecaRules::valueOf(const std::string& code) {
    return TrickCardOrder::numberOf(code);
}

int SuecaRules::cardPoints(const std::string& code) {
    switch (valueOf(code)) {
        case 1:
            return 11;
        case 7:
            return 10;
        case 13:
            return 4;
        case 11:
            return 3;
        case 12:
            return 2;
        default:
            return 0;
    }
}

bool SuecaRules::isCardHigherThan(const std::string& card1, const std::string& card2,
                                  const std::string& trump, const std::string& led) {
    return TrickCardOrder::isHigher(card1, card2, trump, led, &SuecaRules::cardPoints);
}

std::string SuecaRules::highestCard(const std::vector<std::string>& codes, const std::string& trump,
                                    const std::string& led) {
    return TrickCardOrder::highest(codes, trump, led, &SuecaRules::cardPoints);
}

bool SuecaRules::canPlay(const std::vector<std::string>& hand, const std::string& card,
                         const std::string& led) {
    if (std::find(hand.begin(), hand.end(), card) == hand.end()) return false;
    if (led.empty() || suitOf(card) == led) return true;
    return std::none_of(hand.begin(), hand.end(), [&](const std::string& c) { return suitOf(c) == led; });
}

std::vector<std::string> SuecaRules::sortedHand(std::vector<std::string> hand) {
    // Suit letter then the weight digits, compared as text: the two first, the ace last.
    auto key = [](const std::string& c) {
        // "e07a12" gives "e12" and "e01a13" gives "e13", so the seven sorts just below the ace. A
        // code shorter than six characters has its suit alone as key and sorts before the full
        // codes of that suit.
        return suitOf(c) + (c.size() >= 6 ? c.substr(4, 2) : std::string());
    };
    std::stable_sort(hand.begin(), hand.end(),
                     [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    return hand;
}

std::vector<std::string> SuecaRules::deckCodes() {
    std::vector<std::string> out;
    for (const char* suit : {"o", "e", "c", "p"})
        for (size_t i = 0; i < std::size(SUECA_VALUES); ++i)
            out.push_back(suecaCode(suit, SUECA_VALUES[i], SUECA_WEIGHTS[i]));
    return out;
}

// The whole code must match, weight included: "e01a12" is refused although its suit and value
// exist.
bool SuecaRules::isDeckCard(const std::string& code) {
    static const std::vector<std::string> deck = deckCodes();
    return std::find(deck.begin(), deck.end(), code) != deck.end();
}

}  // namespace zt
