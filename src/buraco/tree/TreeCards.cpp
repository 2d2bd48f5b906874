/*
 * Searches, edits and sorts lists of card codes, and turns codes into text ids and back. Matching
 * is linear and either exact, deck included, or by face, where both decks' copies count as one.
 */
#include "buraco/tree/TreeCards.h"

#include <algorithm>

#include "system/BuracoUtils.h"

namespace zt::tc {

bool has(const Cards& cards, int c) {
    return std::find(cards.begin(), cards.end(), c) != cards.end();
}

bool hasFace(const Cards& cards, int c) {
    return std::any_of(cards.begin(), cards.end(), [c](int x) { return sameFace(x, c); });
}

// Takes out the first exact match alone, so a second equal code stays in the list.
bool removeOne(Cards& cards, int c) {
    auto it = std::find(cards.begin(), cards.end(), c);
    if (it == cards.end()) return false;
    cards.erase(it);
    return true;
}

Cards sorted(Cards cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

std::string id(int c) {
    return BuracoUtils::getSuitAsString(suit(c)) + BuracoUtils::twoDigits(value(c)) +
           BuracoUtils::getDeckTypeAsString(deck(c)) + "00";
}

int fromId(const std::string& cardId) {
    const CardIdParts p = BuracoUtils::readCardId(cardId);
    // A value read as 0 becomes 2, so that wild() holds for that card too.
    return code(p.suitIndex, p.value == 0 ? 2 : p.value, p.deckIndex);
}

Cards fromIds(const std::vector<std::string>& list) {
    Cards out;
    out.reserve(list.size());
    for (const auto& s : list) out.push_back(fromId(s));
    return out;
}

std::string ids(const Cards& cards) {
    std::string out;
    for (size_t i = 0; i < cards.size(); ++i) out += (i ? "," : "") + id(cards[i]);
    return out;
}

}  // namespace zt::tc
