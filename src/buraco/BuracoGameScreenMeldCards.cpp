// The Buraco family table's meld views beyond the layout: the hidden ghost
// card that marks where the team's next new meld starts, and a pressed meld
// spread out for viewing.
#include "buraco/BuracoGameScreen.h"
#include "platform/tween/Tween.h"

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

void BuracoGameScreen::showMeld(const std::string& pos, int indexMeld) {
    const auto* meld = getMeld(pos, indexMeld);
    if (!meld || meld->empty()) return;
    showingMeld = true;
    // The pressed meld fans out along its row, every card readable, above the other melds.
    const bool columns = isMeldsInColumns();
    const double x0 = getCardPositionX(pos, indexMeld, 0);
    const double y0 = columns ? getCardPositionY(pos, indexMeld, 0) : getMeldY(pos, indexMeld);
    const double step = columns ? 28 : 30;
    for (size_t j = 0; j < meld->size(); ++j) {
        const auto& c = (*meld)[j];
        if (!c) continue;
        cardsOnMeldsLayer->addChild(c);
        const double k = static_cast<double>(j);
        pf::Tween::to(*c, 0.2, {{"x", columns ? x0 : x0 + step * k}, {"y", columns ? y0 + step * k : y0}},
                      {.owner = owner()});
    }
    if (gameScreen) gameScreen->addChild(cardsOnMeldsLayer);
}

}  // namespace zt
