// The Buraco family table's card views as the melds use them: finding and
// making a view for an id, moving a view to its meld slot and what its
// landing does, and the two meld gestures that send a play (a tap on an own
// meld, and spreading a pressed meld for viewing).
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "platform/tween/Tween.h"

namespace zt {

CardPtr BuracoGameScreen::getCard(const std::string& cardId) const {
    auto it =
        std::find_if(cards.begin(), cards.end(), [&](const CardPtr& c) { return c && c->value() == cardId; });
    return it == cards.end() ? nullptr : *it;
}

CardPtr BuracoGameScreen::createCard(const std::string& cardId, const pf::DisplayObjectPtr& place,
                                     bool flipped) {
    if (auto existing = getCard(cardId)) return existing;
    auto card = std::make_shared<Card>(gameType);
    if (!card->setValue(cardId)) card->setValue("x00x00");
    // The two decks show different backs.
    card->setDeckColor(cardId.size() > 3 && cardId[3] == 'a' ? "b" : "a");
    if (flipped)
        card->showBackside();
    else
        card->showCard(false);
    if (place) {
        card->setX(place->x());
        card->setY(place->y());
        card->setScaleX(place->scaleX());
        card->setScaleY(place->scaleY());
        card->setRotation(place->rotation());
    }
    card->setMouseChildren(false);
    cards.push_back(card);
    return card;
}

pf::AnimationPtr BuracoGameScreen::moveCardToMeld(const CardPtr& card, const std::string& pos, int indexMeld,
                                                  int cardIndex, double delay, bool refresh) {
    const bool columns = isMeldsInColumns();
    const double x = getCardPositionX(pos, indexMeld, cardIndex);
    const double y = columns ? getCardPositionY(pos, indexMeld, cardIndex) : getMeldY(pos, indexMeld);
    std::string anchor = columns               ? "meld_north_base_vertical"
                         : isMeldSideMine(pos) ? "meld_south_base"
                                               : "meld_north_base";
    if (!columns && reachedMaxLines && getObj(anchor + "_small")) anchor += "_small";
    const auto base = getObj(anchor);
    const double scale = base ? base->scaleX() : 0.4;
    std::weak_ptr<Card> weak = card;
    const std::string side = pos;
    pf::TweenVars vars{.delay = delay, .owner = owner()};
    vars.onStart = [this, weak] {
        auto c = weak.lock();
        if (!c || !gameScreen) return;
        if (c->value() == "x00x00") return;  // the ghost card stays hidden
        if (!c->parent()) gameScreen->addChild(c);
        c->setVisible(true);
        c->setAlpha(1);
        if (c->fliped()) c->showCard(false);
    };
    vars.onComplete = [this, weak, side, indexMeld, cardIndex] {
        auto c = weak.lock();
        if (!c || c->value() == "x00x00") return;
        cardsOnMeldsLayer->addChild(c);
        cardSentToMeld(c, side, indexMeld, cardIndex);
    };
    return pf::Tween::to(*card, getCardTime(refresh),
                         {{"x", x}, {"y", y}, {"scaleX", scale}, {"scaleY", scale}, {"rotation", 0}}, vars);
}

void BuracoGameScreen::cardSentToMeld(const CardPtr& card, const std::string& pos, int indexMeld,
                                      int cardIndex) {
    (void)pos;
    (void)indexMeld;
    (void)cardIndex;
    if (southSide.melds.empty() && northSide.melds.empty()) return;
    if (auto strip = getObj("errorMessage"); strip && gameScreen) gameScreen->addChild(strip);
    if (card->selected()) card->setSelected(false);
    if (cardsOnMeldsLayer->numChildren() > 0 && showingMeld) cardsOnMeldsLayer->addChild(card);
}

void BuracoGameScreen::clickedOnMeld(int indexMeld) {
    if (selectedPieces.empty() || indexMeld < 0 || indexMeld >= southSide.count()) return;
    auto ids = pf::List::make();
    for (const auto& id : selectedPieces) ids->push(pf::Value(id));
    propagateMethod("selectCardsAndPlay",
                    pf::List::make({pf::Value("INSERT_MELD"), pf::Value(indexMeld), pf::Value(ids)}));
}

void BuracoGameScreen::showMeld(const std::string& pos, int indexMeld) {
    const auto* meld = getMeld(pos, indexMeld);
    if (!meld || meld->empty()) return;
    showingMeld = true;
    // The pressed meld fans out over its row, every card readable.
    const double x0 = getCardPositionX(pos, indexMeld, 0);
    const double y0 = isMeldsInColumns() ? getCardPositionY(pos, indexMeld, 0) : getMeldY(pos, indexMeld);
    for (size_t j = 0; j < meld->size(); ++j) {
        const auto& c = (*meld)[j];
        cardsOnMeldsLayer->addChild(c);
        pf::Tween::to(*c, 0.2, {{"x", x0 + 30.0 * static_cast<double>(j)}, {"y", y0}}, {.owner = owner()});
    }
}

}  // namespace zt

namespace zt {

void BuracoGameScreen::ensureGhostCard() {
    if (ghostCard || !gameScreen) return;
    // The place holder of the team's next new meld: never shown, never touched.
    ghostCard = std::make_shared<Card>(gameType);
    ghostCard->setValue("x00x00");
    ghostCard->showCard(false);
    if (auto area = getObj("deck_area")) {
        ghostCard->setX(area->x());
        ghostCard->setY(area->y());
    }
    ghostCard->setMouseEnabled(false);
    ghostCard->setMouseChildren(false);
    ghostCard->setVisible(false);
    gameScreen->addChild(ghostCard);
}

}  // namespace zt
