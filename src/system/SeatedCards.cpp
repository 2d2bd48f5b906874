/*
 * Reads, deals and counts cards kept in one container per seat. codes(), seatMap() and census()
 * all read through list(), which turns a null container into no cards. deal() is stricter: it
 * writes into the hands and needs a container there for each seat, as emptySeats() makes them and
 * complete() confirms. census() gathers the card ids and eachOnce() then tests them against an
 * expected deck size.
 */
#include "system/SeatedCards.h"

#include <set>

#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "system/SysCardFactory.h"

namespace zt {

// Gives a copy of the list, so a caller can walk it while the container itself changes.
SysCardList SeatedCards::list(const SysContainerPtr& cards) {
    if (!cards) return {};
    return *cards->getCards();
}

std::vector<std::string> SeatedCards::codes(const SysContainerPtr& cards) {
    return codes(list(cards));
}

std::vector<std::string> SeatedCards::codes(const SysCardList& cards) {
    std::vector<std::string> out;
    out.reserve(cards.size());
    for (const auto& c : cards) out.push_back(c->getCardId());
    return out;
}

pf::Value SeatedCards::codesValue(const SysContainerPtr& cards) {
    return textsValue(codes(cards));
}

pf::Value SeatedCards::textsValue(const std::vector<std::string>& texts) {
    auto out = pf::List::make();
    for (const auto& t : texts) out->push(t);
    return out;
}

SysCardPtr SeatedCards::find(const SysCardList& cards, const std::string& code) {
    for (const auto& c : cards)
        if (c->getCardId() == code) return c;
    return nullptr;
}

// The seats decide the keys: one missing from the cards still gets an empty list, and one found
// only in the cards is left out.
pf::Value SeatedCards::seatMap(const std::vector<std::string>& seats, const Seats& cards) {
    auto m = pf::Map::make();
    for (const auto& seat : seats) {
        auto it = cards.find(seat);
        m->put(seat, codesValue(it == cards.end() ? nullptr : it->second));
    }
    return m;
}

pf::Value SeatedCards::lengthMap(const std::vector<std::string>& seats, const Seats& cards) {
    auto m = pf::Map::make();
    for (const auto& seat : seats) {
        auto it = cards.find(seat);
        m->put(seat, it == cards.end() || !it->second ? 0 : it->second->getLenght());
    }
    return m;
}

SeatedCards::Seats SeatedCards::emptySeats(const std::vector<std::string>& seats, int cardType) {
    Seats out;
    for (const auto& seat : seats) out[seat] = SysCardFactory::createSysContainer(cardType);
    return out;
}

// Two seats, 3 passes and a table use up to 3 * (2 + 1) = 9 cards. The loops run on over an empty
// deck, where the null card is skipped.
void SeatedCards::deal(const SysContainerPtr& deck, const std::vector<std::string>& seats, Seats& hands,
                       int passes, const SysContainerPtr& table) {
    for (int k = 0; k < passes; ++k) {
        for (const auto& seat : seats)
            if (auto card = deck->removeTopCard()) hands[seat]->addCard(card);
        if (table)
            if (auto card = deck->removeTopCard()) table->addCard(card);
    }
}

bool SeatedCards::complete(const std::vector<std::string>& seats, const std::vector<const Seats*>& maps) {
    for (const Seats* m : maps)
        for (const auto& seat : seats) {
            auto it = m->find(seat);
            if (it == m->end() || !it->second) return false;
        }
    return true;
}

// Repeated codes are kept, since eachOnce() needs them to notice a card held twice.
std::vector<std::string> SeatedCards::census(const std::vector<SysContainerPtr>& containers,
                                             const std::vector<const Seats*>& maps) {
    std::vector<std::string> out;
    const auto add = [&out](const SysContainerPtr& c) {
        for (const auto& code : codes(c)) out.push_back(code);
    };
    for (const auto& c : containers) add(c);
    for (const Seats* m : maps)
        for (const auto& [seat, c] : *m) add(c);
    return out;
}

// Both sizes matter: 40 codes with one card doubled and another lost still count 40, but only 39
// are distinct.
bool SeatedCards::eachOnce(const std::vector<std::string>& census, size_t size) {
    const std::set<std::string> distinct(census.begin(), census.end());
    return census.size() == size && distinct.size() == size;
}

}  // namespace zt
