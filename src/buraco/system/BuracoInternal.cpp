/*
 * Small helpers for the engine that turn cards into id lists, join texts and compare cards, each
 * accepting a null container or card.
 */
#include "buraco/system/BuracoInternal.h"

#include "platform/value/Convert.h"

namespace zt::detail::buraco {

Logger& log() {
    static Logger& l = Logger::getLogger("buraco::BuracoSystem");
    return l;
}

pf::Value gsIds(const SysContainerPtr& c) {
    return c ? pf::toValue(c->getCardsId(true)) : pf::toValue(std::vector<std::string>{});
}

pf::Value gsIds(const SysCardList& cards) {
    std::vector<std::string> ids;
    ids.reserve(cards.size());
    // A null card becomes an empty id, so each id keeps its card's index.
    for (const auto& c : cards) ids.push_back(c ? c->getCardId(true) : std::string());
    return pf::toValue(ids);
}

pf::Value texts(const std::vector<std::string>& items) {
    return pf::toValue(items);
}

std::string joined(const std::vector<std::string>& items, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += sep;
        out += items[i];
    }
    return out;
}

// Null equals nothing here, not even another null.
bool sameCard(const SysCardPtr& a, const SysCardPtr& b) {
    return a && b && a->getValue() == b->getValue() && a->getSuit() == b->getSuit();
}

// Stricter or looser matching is the caller's choice: this compares the card's integer, sameCard
// its value and suit.
bool sameId(const SysCardPtr& a, const SysCardPtr& b) {
    return a && b && a->getCardAsInt() == b->getCardAsInt();
}

SysCardPtr topOf(const SysContainerPtr& c) {
    return c && c->getLenght() > 0 ? c->getTopCard() : nullptr;
}

}  // namespace zt::detail::buraco
