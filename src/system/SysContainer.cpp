/*
 * Holds an ordered pile of cards whose top is the end of the list and whose bottom is the front.
 * Dealing takes from the end, so the deck builders, the shuffle and preparePlayerHand() all decide
 * who gets which card by list position. Cards are held by shared pointer: removeCard() matches the
 * object itself, removeCardWithId() the id text. The list is saved and restored through the record
 * fields registered at the end.
 */
#include "system/SysContainer.h"

#include <algorithm>

#include "system/BuracoUtils.h"
#include "system/SysContainer2.h"
#include "system/SysDeck.h"
#include "system/SysError.h"
#include "utils/AppShell.h"

namespace zt {

namespace {

void checkDeck(const std::string& deckType) {
    if (deckType != "a" && deckType != "b") throw SysError("Wrong deck type: " + deckType);
}

}  // namespace

void SysContainer::addCard(const SysCardPtr& card) {
    if (!card) throw SysError();
    list->push_back(card);
}

void SysContainer::addCardFirst(const SysCardPtr& card) {
    if (!card) throw SysError();
    list->insert(list->begin(), card);
}

// Adds one by one, so a null card throws after the cards before it are already in. The argument
// must not be this container's own list, which grows during the walk.
void SysContainer::addCards(const SysCardList& cards) {
    for (const auto& c : cards) addCard(c);
}

SysCardPtr SysContainer::getTopCard() {
    return list->empty() ? nullptr : list->back();
}

// The last card is the bottom one, the one that removeTopCard() would reach last.
SysCardPtr SysContainer::getLastCard() {
    return list->empty() ? nullptr : list->front();
}

SysCardPtr SysContainer::removeTopCard() {
    if (list->empty()) return nullptr;
    SysCardPtr top = list->back();
    list->pop_back();
    return top;
}

// Searches from the top down, so of several matches the one nearest the top wins. A negative suit
// or a value of -1 matches anything.
SysCardPtr SysContainer::getFirstCard(int suit, int value) {
    for (size_t i = list->size(); i-- > 0;) {
        const SysCardPtr& c = (*list)[i];
        if ((suit < 0 || c->getSuitAsInt() == suit) && (value == -1 || c->getValue() == value)) return c;
    }
    return nullptr;
}

// Compares pointers, so an equal card held as another object is not found. At most one entry goes,
// the one nearest the bottom.
bool SysContainer::removeCard(const SysCardPtr& card) {
    auto it = std::find(list->begin(), list->end(), card);
    if (it == list->end()) return false;
    list->erase(it);
    return true;
}

bool SysContainer::removeCardWithId(const std::string& cardId) {
    auto it = std::find_if(list->begin(), list->end(),
                           [&](const SysCardPtr& c) { return c->getCardId() == cardId; });
    if (it == list->end()) return false;
    list->erase(it);
    return true;
}

void SysContainer::removeCards(const SysCardList& cards) {
    for (const auto& c : cards) removeCard(c);
}

const CardsOptimized& SysContainer::getCardsOptimized() {
    throw SysError();
}

void SysContainer::setCard(int index, const SysCardPtr& card) {
    if (index < 0 || static_cast<size_t>(index) >= list->size())
        throw SysError("Wrong index: " + std::to_string(index));
    (*list)[index] = card;
}

std::vector<std::string> SysContainer::getCardsId(bool gs) {
    std::vector<std::string> ids;
    ids.reserve(list->size());
    for (const auto& c : *list) ids.push_back(c->getCardId(gs));
    return ids;
}

SysCardPtr SysContainer::getCardById(const std::string& cardId) {
    for (const auto& c : *list)
        if (c->getCardId() == cardId) return c;
    throw SysError("Didn't find the cardId: " + cardId);
}

// Draws without putting back: three cards ask for an index below 3, then 2, then 1. The argument
// has no effect.
void SysContainer::randomizeCards(int) {
    SysCardList old = *list;
    SysCardList shuffled;
    shuffled.reserve(old.size());
    while (!old.empty()) {
        const int index = SysContainer2::rd().nextIndex(static_cast<int>(old.size()));
        shuffled.push_back(old[index]);
        old.erase(old.begin() + index);
    }
    *list = std::move(shuffled);
}

// Arranges the deck so that dealing one card at a time from the top gives these ids to one player.
// With 40 cards, 4 hands and position 1 the targets are 38, 34 and 30: the 2nd, 6th and 10th cards
// dealt.
void SysContainer::preparePlayerHand(const std::vector<std::string>& cardIds, int numberOfHands,
                                     int playerPosition) {
    const int count = getLenght();
    for (size_t k = 0; k < cardIds.size(); ++k) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const SysCardPtr& c) { return c->getCardId() == cardIds[k]; });
        if (it == list->end()) throw SysError("Didn't find the cardId: " + cardIds[k]);
        const long target = count - 1 - static_cast<long>(k) * numberOfHands - playerPosition;
        if (target < 0 || target >= count) throw SysError("Wrong index: " + std::to_string(target));
        // Swapping keeps the deck complete, as the displaced card takes the freed place. A later
        // id that fails leaves the earlier swaps done.
        std::swap(*it, (*list)[target]);
    }
}

void SysContainer::sortByOrderAndSuit(bool) {
    *list = BuracoUtils::getSequenceBySuitOrderedByValue(*list);
}

// The copy is a SysDeck with its own list but the same card objects: moving cards in one leaves
// the other alone, while changing a type 0 card shows in both.
SysContainerPtr SysContainer::clone() {
    auto deck = std::make_shared<SysDeck>();
    deck->_position = _position;
    *deck->list = *list;
    return deck;
}

// Slots 1 to 13 of the array are the card values and slot 0 is unused. Cards are appended suit by
// suit without clearing the list; ten values give 4 * 10 = 40. setValues() leaves their weight at
// 0, so ids end in "00".
void SysContainer::addPlainDeck(const bool has[14], const std::string& deckType) {
    checkDeck(deckType);
    for (const char* suit : {"o", "e", "c", "p"})
        for (int value = 1; value <= 13; ++value)
            if (has[value]) list->push_back(std::make_shared<SysCard>()->setValues(value, suit, deckType));
}

void SysContainer::createDeck(bool hasA, bool has2, bool has3, bool has4, bool has5, bool has6, bool has7,
                              bool has8, bool has9, bool has10, bool hasQ, bool hasJ, bool hasK,
                              bool hasJoker, const std::string& deckType) {
    // The parameters name Q before J, but the array is indexed by value: J is 11, Q is 12 and K is
    // 13.
    const bool has[14] = {false, hasA, has2, has3,  has4, has5, has6,
                          has7,  has8, has9, has10, hasJ, hasQ, hasK};
    addPlainDeck(has, deckType);
    if (hasJoker) {
        list->push_back(std::make_shared<SysCard>("x00" + deckType + "00"));
        list->push_back(std::make_shared<SysCard>("y00" + deckType + "00"));
    }
}

void SysContainer::createDeckWithWeights(const std::vector<int>& numbers, const std::vector<int>& weights,
                                         bool hasJokers, const std::string& deckType) {
    // Checked before anything is added, since each number takes the weight at the same index:
    // number 7 with weight 4 gives "o07a04" in suit o of deck a. Surplus weights are ignored.
    if (weights.size() < numbers.size()) throw SysError("Missing weights");
    for (const char* suit : {"o", "e", "c", "p"})
        for (size_t i = 0; i < numbers.size(); ++i)
            list->push_back(std::make_shared<SysCard>(suit + BuracoUtils::twoDigits(numbers[i]) + deckType +
                                                      BuracoUtils::twoDigits(weights[i])));
    if (hasJokers) {
        list->push_back(std::make_shared<SysCard>("x00a00"));
        list->push_back(std::make_shared<SysCard>("y00a00"));
    }
}

// All cards are checked before the assignment, so a null one leaves the old contents in place.
void SysContainer::resetWithCards(const SysCardList& cards) {
    for (const auto& c : cards)
        if (!c) throw SysError();
    *list = cards;
}

// In "prod" the text gives only the number of cards; elsewhere it lists the ids from bottom to
// top.
std::string SysContainer::toString() const {
    if (AppShell::getEnviroment() == "prod") return std::to_string(list->size()) + " cards";
    std::string out;
    for (size_t i = 0; i < list->size(); ++i) {
        if (i) out += ",";
        out += (*list)[i]->getCardId();
    }
    return out;
}

// Takes the record type from outside, and the casts require its records to be SysContainers.
void SysContainer::addFields(pf::RecordType& t) {
    t.field(
         "position",
         [](const pf::Record& r) { return pf::Value(static_cast<const SysContainer&>(r)._position); },
         [](pf::Record& r, const pf::Value& v) {
             static_cast<SysContainer&>(r)._position = pf::fromValue<std::string>(v);
         })
        .field(
            "list",
            [](const pf::Record& r) { return pf::toValue(*static_cast<const SysContainer&>(r).list); },
            [](pf::Record& r, const pf::Value& v) {
                // A saved list may hold nulls or other objects: only cards come back.
                auto& list = *static_cast<SysContainer&>(r).list;
                // Clearing comes first, so a value that is not a list restores as an empty
                // container.
                list.clear();
                if (!v.isList()) return;
                for (const auto& item : *v.list())
                    if (auto card = item.recordAs<SysCardInterface>()) list.push_back(card);
            });
}

const pf::RecordType& SysContainer::type() {
    static const pf::RecordType t = [] {
        pf::RecordType r = pf::RecordType::of<SysContainer>(ALIAS);
        addFields(r);
        return r;
    }();
    return t;
}

}  // namespace zt
