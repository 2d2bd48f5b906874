/*
 * Defines the deck's suits, values and weights, and converts between cards and their codes.
 * weightOf is the base of it: make stores its result in the card, codeOf writes it into the code,
 * and fromCode uses a weight of 0 to reject a value. Containers are created through the card
 * factory, so decks and rebuilt sets are of the same kind.
 */
#include "scopa/system/ScopaCards.h"

#include <cstdio>

#include "system/SeatedCards.h"
#include "system/SysCard.h"
#include "system/SysCardFactory.h"

namespace zt {

const std::vector<std::string>& ScopaCards::suits() {
    static const std::vector<std::string> s = {"o", "e", "c", "p"};
    return s;
}

const std::vector<int>& ScopaCards::values() {
    static const std::vector<int> v = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13};
    return v;
}

int ScopaCards::weightOf(int value) {
    if (value >= 1 && value <= 7) return value;
    if (value >= 11 && value <= 13) return value - 3;
    return 0;
}

int ScopaCards::primieraOf(int weight) {
    static const int table[11] = {0, 16, 12, 13, 14, 15, 18, 21, 10, 10, 10};
    return weight >= 0 && weight <= 10 ? table[weight] : 0;
}

std::string ScopaCards::codeOf(const std::string& suit, int value) {
    // "c" with 12 becomes "c12a09"; a one-letter suit leaves ample room in the buffer.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%02da%02d", suit.c_str(), value, weightOf(value));
    return buf;
}

bool ScopaCards::isScopaCode(const std::string& code) {
    // The round trip also checks the deck letter and weight: "o07a03" parses as a seven, but its
    // rebuilt id differs from the input.
    return fromCode(code) != nullptr && fromCode(code)->getCardId() == code;
}

// Performs no check of its own: a value outside the deck gives a card of weight 0, which can
// capture nothing.
SysCardPtr ScopaCards::make(const std::string& suit, int value) {
    auto card = std::make_shared<SysCard>();
    card->_suit = suit;
    card->_value = value;
    card->_decktype = "a";
    card->_weight = weightOf(value);
    return card;
}

SysCardPtr ScopaCards::fromCode(const std::string& code) {
    // Suit letter and two value digits; the deck letter and weight are the deck's own.
    if (code.size() < 3) return nullptr;
    const std::string suit = code.substr(0, 1);
    bool known = false;
    for (const auto& s : suits()) known = known || s == suit;
    // Both characters must be digits before the arithmetic below, which turns "12" into 1 * 10 +
    // 2.
    if (!known || code[1] < '0' || code[1] > '9' || code[2] < '0' || code[2] > '9') return nullptr;
    const int value = (code[1] - '0') * 10 + (code[2] - '0');
    // Rejects numbers that the deck skips, such as 0, 8, 9 and 10.
    if (weightOf(value) == 0) return nullptr;
    return make(suit, value);
}

SysContainerPtr ScopaCards::container() {
    return SysCardFactory::createSysContainer(0);
}

SysContainerPtr ScopaCards::newDeck() {
    auto deck = container();
    // The two lists run in step, ten entries each, and must agree with weightOf: 11 pairs with 8,
    // 13 with 10.
    deck->createDeckWithWeights(values(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, "a");
    return deck;
}

SysContainerPtr ScopaCards::rebuilt(const SysContainerPtr& cards) {
    auto out = container();
    // A null container gives an empty one, never null; null cards inside are dropped.
    if (!cards) return out;
    for (const auto& c : SeatedCards::list(cards))
        if (c) out->addCard(make(c->getSuit(), c->getValue()));
    return out;
}

int ScopaCards::weightSum(const SysCardList& cards) {
    int sum = 0;
    for (const auto& c : cards) sum += c->getWeight();
    return sum;
}

}  // namespace zt
