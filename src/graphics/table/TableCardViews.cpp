/*
 * Builds card views already turned to their side and put in place, and gives a new deck style to
 * existing ones; nothing is kept between calls.
 */
#include "graphics/table/TableCardViews.h"

namespace zt {

TableCardViews::CardPtr TableCardViews::make(const std::string& gameType, bool faceDown,
                                             const pf::DisplayObjectPtr& place, const Face& face) {
    auto card = std::make_shared<Card>(gameType);
    // The callback runs before the flip state is set, so the card is turned with its face already
    // given.
    if (face) face(*card);
    // The view starts on its side: no turning animation from the other one.
    card->setLastFlip(faceDown);
    card->setFliped(faceDown);
    // Without a place the card keeps the position, scale and rotation it has by now.
    if (place) standOn(*card, *place);
    card->setMouseChildren(false);
    return card;
}

void TableCardViews::standOn(Card& card, const pf::DisplayObject& place) {
    card.setX(place.x());
    card.setY(place.y());
    card.setScaleX(place.scaleX());
    card.setScaleY(place.scaleY());
    card.setRotation(place.rotation());
}

void TableCardViews::restyle(const std::vector<CardPtr>& cards, const std::string& style) {
    // Null entries are skipped, so a list with empty slots can be passed as it is.
    for (const auto& c : cards)
        if (c) c->changeCardType(style);
}

}  // namespace zt
