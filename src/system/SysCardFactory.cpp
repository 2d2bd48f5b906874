/*
 * Chooses the card or container class from a type number. Type 0 cards are new objects on each
 * call, while type 1 cards are looked up in the current thread's cache, so the deck has to be
 * created there before its ids or int codes can be resolved.
 */
#include "system/SysCardFactory.h"

#include "system/BuracoUtils.h"
#include "system/SysCard.h"
#include "system/SysCard2.h"
#include "system/SysContainer.h"
#include "system/SysContainer2.h"
#include "system/SysError.h"

namespace zt {

SysCardPtr SysCardFactory::createSysCard(const std::optional<std::string>& cardId, int cardTypeP) {
    const int type = cardTypeP == -1 ? cardType : cardTypeP;
    if (type == 0) return std::make_shared<SysCard>(cardId.value_or(""));
    if (type == 1) {
        if (!cardId) throw SysError("Null pointer");
        // The weight digits of the id play no part in the lookup.
        CardIdParts p = BuracoUtils::readCardId(*cardId);
        return SysCard2::getCardByAttributes(p.value, p.suitIndex, p.deckIndex);
    }
    throw SysError("Card type not found: " + std::to_string(type));
}

SysCardPtr SysCardFactory::createSysCardWithInt(int cardId) {
    if (cardId < 0) throw SysError("NullPointer");
    // Higher bits would be masked away and name some other card.
    if (cardId > 255) throw SysError("Wrong card: " + std::to_string(cardId));
    // Looks up by the decoded parts rather than creating, so a valid code whose card was not yet
    // made on this thread fails.
    return SysCard2::getCardByAttributes(BuracoUtils::decodeValue(cardId), BuracoUtils::decodeSuit(cardId),
                                         BuracoUtils::decodeDeckType(cardId));
}

SysContainerPtr SysCardFactory::create(int newCardType) {
    if (newCardType == 0) return std::make_shared<SysContainer>();
    if (newCardType == 1) return std::make_shared<SysContainer2>();
    throw SysError("Card type not found: " + std::to_string(newCardType));
}

// No ids give an empty container. The -1 shorthand of createSysCard() does not work here: create()
// rejects it before a card is made.
SysContainerPtr SysCardFactory::createSysContainer(int newCardType,
                                                   const std::optional<std::vector<std::string>>& cardsId) {
    SysContainerPtr c = create(newCardType);
    if (cardsId)
        for (const auto& id : *cardsId) c->addCard(createSysCard(id, newCardType));
    return c;
}

}  // namespace zt
