// The card views of the meld area: a card flying onto a meld and landing
// there, the corner marks fitted to what of each meld card stays in view, the
// hidden ghost card that marks where the team's next new meld starts, and a
// pressed meld spread out for viewing.
#include <algorithm>
#include <cmath>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldArea.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardPartArt.h"
#include "platform/tween/Tween.h"

namespace zt {

namespace {

/// The spacing of a held meld's cards fanned out for viewing.
constexpr double kFanStep = 40;

constexpr double kMeldPileScale = 0.416;

}  // namespace

// ================================================================ onto a meld

pf::DisplayObjectPtr BuracoMeldArea::meldCardBase(const std::string& pos) const {
    // Every column card takes the column clip's size, whichever side and however crowded the rows were.
    if (isMeldsInColumns())
        if (auto column = table_.getObj("meld_north_base_vertical")) return column;
    const bool mine = isMeldSideMine(pos);
    auto base = table_.getObj(mine ? (reachedMaxLines ? "meld_south_base_small" : "meld_south_base")
                                   : (reachedMaxLines ? "meld_north_base_small" : "meld_north_base"));
    if (!base) base = table_.getObj(mine ? "meld_south_base" : "meld_north_base");
    if (!base) base = table_.handView().seatBase("SOUTH");
    return base;
}

BuracoMeldArea::Tweens BuracoMeldArea::moveCardToMeld(const std::string& pos, const CardPtr& card,
                                                      const std::vector<std::string>& meld, int indexMeld,
                                                      int cardIndex, double x, double y, double delay,
                                                      bool refresh, bool ownPlay) {
    Tweens group;
    if (!card) return group;
    table_.hideLoadingIcon();
    table_.hints().onCardLeavesForTable();
    table_.handView().hideHandHelps();
    auto base = meldCardBase(pos);
    table_.handView().removeEventsFromCard(card);
    if (refresh && cardsOnMeldsLayer) {
        cardsOnMeldsLayer->addChild(card);
        card->setVisible(true);
        card->setAlpha(0);
        pf::Tween::to(*card, 1, {{"alpha", 1}}, {.delay = 2, .owner = table_.owner()});
    }
    if (card->selected()) {
        // Every card of the meld just played comes selected: each shows its points as it lands.
        card->onSelected();
        // The pop-up's tweens come held for the group; they play with it (at once in a restore).
        auto popup = table_.reveal().showCardPoints(card, x, y, cardIndex, pos);
        for (const auto& t : popup) t->resume();
        group.insert(group.end(), popup.begin(), popup.end());
    }
    table_.handView().deselect(card);
    table_.playedRedThree = table_.isTranca() && pos == "SOUTH" && card->getNumber() == "03";
    pf::OwnerRef alive = table_.owner();
    auto move = table_.createTween(
        card, base, BuracoGameScreen::getCardTime(refresh), x, y, delay,
        [this, alive, card, indexMeld, cardIndex] {
            if (!alive.alive()) return;
            // The columns spread as melds come: the divider follows the teams' boundary.
            if (isMeldsInColumns())
                for (const char* name : {"divisao_central", "divisao_central_new"})
                    if (auto d = table_.getObj(name)) d->setX(divisaoCentralX);
            card->setHighlight3(false);
            card->setHighlight4(false);
            if (auto n = card->naipeBuraco(); n && !n->visible()) card->hideSuitValue();
            if (cardIndex == 0 && indexMeld == 0) table_.playCardSound();
            card->setFliped(false);
        },
        [this, alive, card, pos, meld, indexMeld, cardIndex] {
            if (alive.alive()) cardSentToMeld(card, pos, meld, indexMeld, cardIndex);
        },
        false, false, refresh && base ? base->alpha() : 1);
    group.push_back(move);
    group.push_back(pf::Tween::to(*card, 0.1, {},
                                  {.delay = BuracoGameScreen::getCardTime(refresh) + delay + 0.1,
                                   .onComplete =
                                       [this, alive, card] {
                                           if (alive.alive() && cardsOnMeldsLayer)
                                               cardsOnMeldsLayer->addChild(card);
                                       },
                                   .owner = table_.owner()}));
    // Only the local player's own play ends the first turn: the column layout moves the south side's
    // cards again for every other seat's meld too.
    if (pos == "SOUTH" && ownPlay) table_.handView().setMyFirstTurn(false);
    table_.handView().showDiscardHelp(false);
    return group;
}

void BuracoMeldArea::cardSentToMeld(const CardPtr& card, const std::string& pos,
                                    const std::vector<std::string>& meld, int indexMeld, int cardIndex) {
    (void)meld;
    if (!card || (southSide.melds.empty() && northSide.melds.empty())) return;
    if (auto strip = table_.getObj("errorMessage"); strip && table_.gameScreen)
        table_.gameScreen->addChild(strip);
    const bool covered = isCardCoveredOnMeld(pos, indexMeld, cardIndex);
    if (card->selected()) card->onSelected();
    table_.handView().deselect(card);
    showMeldCardMarks(*card, covered);
    if (cardsOnMeldsLayer && cardsOnMeldsLayer->numChildren() > 0) cardsOnMeldsLayer->addChild(card);
    table_.showScore();
    // The tutorial's meld step comes once the meld shows the card.
    if (pos == table_.myPlayerPos) table_.tutorial().checkMeldTutorialLogic();
}

// ================================================================ corner marks

void BuracoMeldArea::adjustCardsValueAndSuitOnMeld(const std::string&, int meldIndex,
                                                   const std::vector<CardPtr>& meld, double cardsSpace) {
    if (meldIndex < 0 || meld.empty() || !table_.isAdjustableCard()) return;
    auto base = table_.getObj("meld_south_base");
    table_.handView().adjustCardValueAndSuitAll(cardsSpace, meld, base ? base->scaleX() : kMeldPileScale);
}

void BuracoMeldArea::adjustCardsValueAndSuitOnMeldVertical(const std::string&,
                                                           const std::vector<CardPtr>& meld, int meldIndex,
                                                           bool setSuitsVisible) {
    if (!table_.isAdjustableCard() || meldIndex < 0 || meld.empty()) return;
    // The team's next-meld place holder is no meld.
    auto melds = [](const BuracoMeldSide& side) {
        return std::count_if(side.melds.begin(), side.melds.end(), [](const std::vector<CardPtr>& m) {
            return !(m.size() == 1 && m.front() && m.front()->value() == "x00x00");
        });
    };
    // The more melds stand in the columns, the larger each card's suit.
    const double g = std::max(10.0, static_cast<double>(melds(southSide) + melds(northSide)) - 10);
    const bool traditional = table_.isTraditionalStyle();
    for (size_t j = 0; j < meld.size(); ++j) {
        const auto& c = meld[j];
        if (!c) continue;
        table_.handView().setCardToNormal(c);
        if (setSuitsVisible) {
            c->setHighlight3(false);
            c->setHighlight4(false);
            // The value shows exactly when the suit beside it does.
            if (auto v = c->valorBuraco())
                if (auto n = c->naipeBuraco()) v->setVisible(n->visible());
        }
        // A column shows each card's top: the value at its left, the suit beside it.
        if (auto v = c->valorBuraco())
            CardPartArt::placeMark(*v, CardPartArt::valueMarkBox(*v), -60, traditional ? -105 : -100, -1,
                                   traditional ? 100 : 65);
        if (auto n = c->naipeBuraco())
            CardPartArt::placeMark(*n, CardPartArt::suitMarkBox(*n), 10, traditional ? -103 : -100,
                                   50 + 5 * (g - 10), 60 + 5 * (g - 10));
    }
}

void BuracoMeldArea::refitCornerMarks() {
    if (isMeldsInColumns()) return;
    for (const auto* side : {&southSide, &northSide}) {
        const std::string seat = side == &southSide ? "SOUTH" : table_.isTwoPlayers() ? "NORTH" : "EAST";
        for (int i = 0; i < side->count(); ++i) {
            const auto& views = side->melds[static_cast<size_t>(i)];
            double spacing = side->places.distanceCards;
            if (!table_.isLandscapeGame() && static_cast<size_t>(i) < side->places.meldsXs.size()) {
                const auto& xs = side->places.meldsXs[static_cast<size_t>(i)];
                if (xs.size() > 1) spacing = xs[1] - xs[0];
            }
            pf::Tween::delayedCall(
                0.1,
                [this, seat, i, views, spacing] { adjustCardsValueAndSuitOnMeld(seat, i, views, spacing); },
                {.owner = table_.owner()});
        }
    }
}

void BuracoMeldArea::showMeldCardMarks(Card& card, bool covered) {
    const bool joker = card.getSuit() == "x" || card.getSuit() == "y" || card.getSuit() == "z";
    if (card.cardTypeRegister() != Card::TARVO_139) {
        if (auto v = card.valorBuraco()) v->setVisible(!joker && !covered);
        if (auto n = card.naipeBuraco()) n->setVisible(!joker && !covered);
    } else if (auto b = card.card()) {
        if (auto blank = b->getChildByName("branco")) blank->setVisible(covered);
    }
}

// ================================================================ the ghost card and the spread

void BuracoMeldArea::ensureGhostCard() {
    if (ghostCard || !table_.gameScreen) return;
    // The place holder of the team's next new meld: never shown, never touched.
    ghostCard = std::make_shared<Card>(table_.gameType);
    ghostCard->setValue("x00x00");
    ghostCard->showCard(false);
    if (auto area = table_.getObj("deck_area")) {
        ghostCard->setX(area->x());
        ghostCard->setY(area->y());
    }
    ghostCard->setMouseEnabled(false);
    ghostCard->setMouseChildren(false);
    ghostCard->setVisible(false);
    table_.gameScreen->addChild(ghostCard);
}

void BuracoMeldArea::showMeld(const std::string& pos, int indexMeld) {
    const auto* meld = getMeld(pos, indexMeld);
    if (!meld || meld->empty()) return;
    const bool columns = isMeldsInColumns();
    // Only a meld whose cards cover one another fans out.
    if (columns) {
        int p = southSide.count(), o = northSide.count();
        BuracoMeldLayout::compactTestColumns(p, o);
        if (!isMeldCompact(indexMeld, pos, p, o) && meld->size() <= 10) return;
    } else if (!isCompactMode(pos)) {
        return;
    }
    showingMeld = true;
    BuracoMeldSide& side = meldSide(pos);
    const size_t i = static_cast<size_t>(indexMeld);
    const double n = static_cast<double>(meld->size());
    const double x0 = getCardPositionX(pos, indexMeld, 0);
    const double y0 = columns ? getCardPositionY(pos, indexMeld, 0) : 0;
    double shift = 0;
    if (columns)
        shift = std::max(0.0, y0 + kFanStep * n + 60 - 650);
    else
        shift = std::max(0.0, x0 + kFanStep * (n - 1) - meldLimitHorizontal);
    // The other melds' decorations stand above their cards and below the fanned ones.
    for (size_t k = 0; k < static_cast<size_t>(side.count()); ++k) {
        if (k == i) continue;
        if (k < side.labelExtensions.size() && side.labelExtensions[k])
            cardsOnMeldsLayer->addChild(side.labelExtensions[k]);
        if (k < side.labels.size() && side.labels[k]) cardsOnMeldsLayer->addChild(side.labels[k]);
        if (k < side.meldArrows.size())
            for (const auto& a : side.meldArrows[k])
                if (a) cardsOnMeldsLayer->addChild(a);
    }
    double lastX = x0, lastY = y0;
    for (size_t j = 0; j < meld->size(); ++j) {
        const auto& c = (*meld)[j];
        if (!c) continue;
        cardsOnMeldsLayer->addChild(c);
        const double k = static_cast<double>(j);
        const double x = columns ? x0 : x0 + kFanStep * k - shift;
        const double y = columns ? y0 + kFanStep * k - shift : c->y() - 30;
        lastX = x;
        lastY = y;
        showMeldCardMarks(*c, false);
        pf::OwnerRef alive = table_.owner();
        pf::Tween::to(*c, 0.2, {{"x", x}, {"y", y}},
                      {.ease = pf::Ease::linear,
                       .onStart =
                           [this, alive, j] {
                               if (alive.alive() && j == 0) table_.playCardSound();
                           },
                       .owner = table_.owner()});
    }
    if (i < side.meldArrows.size())
        for (const auto& a : side.meldArrows[i])
            if (a) a->setVisible(false);
    if (i < side.labels.size() && side.labels[i]) {
        const auto& label = side.labels[i];
        if (columns) {
            label->setVisible(false);
        } else {
            cardsOnMeldsLayer->addChild(label);
            label->setVisible(true);
            const double up = side.places.lines == 3 ? 72 : 0;
            pf::Tween::to(*label, 0.2, {{"x", lastX - 14}, {"y", lastY + 17 - up}},
                          {.owner = table_.owner()});
        }
    }
    if (i < side.labelExtensions.size() && side.labelExtensions[i])
        side.labelExtensions[i]->setVisible(false);
}

}  // namespace zt
