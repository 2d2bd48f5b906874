// The Buraco family table's pile gestures: a press, a release or a drag off
// the pile takes it, discards onto it or spreads it open for viewing; the
// spread and its gathering; the message that tells how to take a closed pile.
#include "buraco/BuracoPileGestures.h"

#include "buraco/BuracoGameScreen.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

namespace zt {

namespace {

constexpr double kLongPressDiscard = 1.0;
constexpr double kLongPress = 0.2;
constexpr double kSpreadSpacing = 40;
constexpr double kSpreadLift = 100;
constexpr double kHowToBuyDelay = 1.3;

}  // namespace

void BuracoPileGestures::armPileGestures(const pf::DisplayObjectPtr& pile) {
    if (!pile) return;
    pile->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent& e) { onDiscardPress(&e); }, table_.owner());
    pile->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_UP, [this](pf::MouseEvent& e) { onDiscardRelease(&e); }, table_.owner());
    pile->on<pf::MouseEvent>(
        pf::MouseEvent::ROLL_OUT, [this](pf::MouseEvent& e) { onDiscardLeave(&e); }, table_.owner());
}

void BuracoPileGestures::onDiscardPress(pf::MouseEvent*) {
    pressDown = true;
    const bool discarding = table_.boughtThisTurn && table_.isMyTurn() && table_.selectedCards.size() == 1;
    if (pressTime) pressTime->kill();
    pf::OwnerRef alive = table_.owner();
    pressTime = pf::Tween::delayedCall(discarding ? kLongPressDiscard : kLongPress,
                                       [this, alive] {
                                           if (!alive.alive()) return;
                                           pressTime.reset();
                                           showDiscard(true, false);
                                       },
                                       {.owner = table_.owner()});
    table_.clickedOnTrash = true;
}

void BuracoPileGestures::onDiscardRelease(pf::MouseEvent* e) {
    pressDown = false;
    const bool running = pressTime && !pressTime->finished() && !pressTime->killed();
    if (!running || !table_.clickedOnTrash) {
        if (pressTime) pressTime->kill();
        pressTime.reset();
        putDiscardBack();
        return;
    }
    pressTime->kill();
    pressTime.reset();
    if (table_.isMyTurn() && table_.boughtThisTurn) {
        putDiscardBack();
        if (table_.selectedCards.empty()) return;
        discardPlay(e);
        return;
    }
    if (showingDiscard)
        putDiscardBack();
    else
        showDiscard(false, true);
}

void BuracoPileGestures::onDiscardLeave(pf::MouseEvent* e) {
    if (pressDown && table_.clickedOnTrash) buyFromDiscardDeck(e);
    pressDown = false;
    if (!table_.isClosedPile()) table_.clickedOnTrash = false;
}

void BuracoPileGestures::onPlayerHandPress(pf::MouseEvent* e) {
    if (showingDiscard || (table_.isClosedPile() && table_.clickedOnTrash)) buyFromDiscardDeck(e);
}

void BuracoPileGestures::buyFromDiscardDeck(pf::MouseEvent* e) {
    if (table_.boughtThisTurn || !table_.isMyTurn() || table_.graphicDiscard.empty()) return;
    discardPlay(e);
}

void BuracoPileGestures::discardPlay(pf::MouseEvent* e) {
    const auto ids = table_.getSelectedPieces();
    cancelHowToBuyMessage();
    table_.showLoadingIcon(e, e ? e->stageX : 0, e ? e->stageY : 0);
    auto list = pf::List::make({});
    for (const auto& id : ids) list->push_back(pf::Value(id));
    table_.propagateMethod("selectCardsAndPlay",
                           pf::List::make({pf::Value("DISCARD"), pf::Value::null(), pf::Value(list)}));
    showingDiscard = false;
}

void BuracoPileGestures::cancelHowToBuyMessage() {
    if (howToBuyMessage) howToBuyMessage->kill();
    howToBuyMessage.reset();
}

void BuracoPileGestures::showDiscard(bool fromTimer, bool selectCards) {
    (void)fromTimer;
    if (table_.isClosedPile()) {
        if (selectCards) selectCardsDiscard(true);
        if (howToBuyMessage) {
            cancelHowToBuyMessage();
            return;
        }
        const bool topIsThree =
            !table_.graphicDiscard.empty() && table_.graphicDiscard.back()->getNumber() == "03";
        const bool due = !(table_.isTranca() && (table_.graphicDiscard.empty() || topIsThree));
        if (due && table_.boughtThisTurn) {
            table_.showMessage(GameScreen::getString("alreadybuy"));
            return;
        }
        pf::OwnerRef alive = table_.owner();
        howToBuyMessage =
            pf::Tween::delayedCall(kHowToBuyDelay,
                                   [this, alive, due] {
                                       if (!alive.alive()) return;
                                       if (due && !table_.graphicDiscard.empty() && howToBuyMessage)
                                           table_.showMessage(GameScreen::getString("howToBuyDiscard"));
                                       howToBuyMessage.reset();
                                   },
                                   {.owner = table_.owner()});
        return;
    }
    if (showingDiscard) return;
    showingDiscard = true;
    pf::OwnerRef alive = table_.owner();
    table_.animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, alive, selectCards] {
            if (!alive.alive() || table_.graphicDiscard.empty()) return;
            auto place = table_.getObj("discard");
            if (!place) return;
            const double n = static_cast<double>(table_.graphicDiscard.size());
            double spacing = kSpreadSpacing;
            if (!BuracoGameScreen::isLandscape() && table_.graphicDiscard.size() > 15)
                spacing = (table_.meldLimitHorizontal + 75) / n;
            table_.adjustCardValueAndSuitAll(spacing, table_.graphicDiscard, 0.416, false, false, true);
            discardTweens.clear();
            for (size_t i = 0; i < table_.graphicDiscard.size(); ++i) {
                auto card = table_.graphicDiscard[i];
                card->setVisible(true);
                if (table_.gameScreen) table_.gameScreen->addChild(card);
                if (card->selected()) card->onSelected();
                const bool last = i + 1 == table_.graphicDiscard.size();
                auto t = pf::Tween::to(*card, 0.2,
                                       {{"x", place->x() + static_cast<double>(i) * spacing},
                                        {"y", place->y() - kSpreadLift},
                                        {"rotation", place->rotation()},
                                        {"scaleX", place->scaleX()},
                                        {"scaleY", place->scaleY()}},
                                       {.ease = pf::Ease::linear,
                                        .onStart =
                                            [this, alive, i] {
                                                if (alive.alive() && i == 0) table_.playCardSound();
                                            },
                                        .onComplete =
                                            [this, alive, last, selectCards] {
                                                if (alive.alive() && last && selectCards)
                                                    selectCardsDiscard(true);
                                            },
                                        .owner = table_.owner()});
                discardTweens.push_back(t);
            }
        },
        {.owner = table_.owner()}));
}

void BuracoPileGestures::putDiscardBack() {
    if (!showingDiscard) return;
    pf::OwnerRef alive = table_.owner();
    table_.animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, alive] {
            if (!alive.alive()) return;
            showingDiscard = false;
            auto place = table_.getObj("discard");
            if (!place) return;
            discardTweens.clear();
            for (size_t i = 0; i < table_.graphicDiscard.size(); ++i) {
                auto card = table_.graphicDiscard[i];
                discardTweens.push_back(pf::Tween::to(*card, 0.2,
                                                      {{"x", place->x()},
                                                       {"y", place->y()},
                                                       {"rotation", place->rotation()},
                                                       {"scaleX", place->scaleX()},
                                                       {"scaleY", place->scaleY()}},
                                                      {.ease = pf::Ease::linear,
                                                       .onStart =
                                                           [this, alive, i] {
                                                               if (alive.alive() && i == 0)
                                                                   table_.playCardSound();
                                                           },
                                                       .onComplete =
                                                           [this, alive, card] {
                                                               if (alive.alive()) putDiscardBackEnd(card);
                                                           },
                                                       .owner = table_.owner()}));
            }
        },
        {.owner = table_.owner()}));
}

void BuracoPileGestures::putDiscardBackEnd(const CardPtr& card) {
    if (!card) return;
    if (table_.gameScreen) table_.gameScreen->addChild(card);
    table_.setCardToNormal(card, true);
    for (const char* n : {"count_discard_back", "discard", "errorMessage"})
        if (auto o = table_.getObj(n); o && table_.gameScreen && o->parent() == table_.gameScreen.get())
            table_.gameScreen->addChild(o);
    for (const auto& c : table_.graphicDiscard)
        if (c->selected()) c->onSelected();
    if (!table_.graphicDiscard.empty() && table_.graphicDiscard.back() == card) hideCardsOnDiscard();
}

void BuracoPileGestures::endDiscardTweens(bool killUnstarted) {
    if (killUnstarted) {
        for (const auto& t : discardTweens)
            if (t && !t->started()) t->kill();
    }
    discardTweens.clear();
}

void BuracoPileGestures::selectCardsDiscard(bool execute) {
    if (!execute) return;
    for (const auto& c : table_.graphicDiscard) c->onSelected();
}

void BuracoPileGestures::desselectDiscardCards() {
    for (const auto& c : table_.graphicDiscard)
        if (c->selected()) c->onSelected();
}

bool BuracoPileGestures::isDiscardSelected() const {
    for (const auto& c : table_.graphicDiscard)
        if (!c->selected()) return false;
    return true;
}

void BuracoPileGestures::hideCardsOnDiscard() {
    if (showingDiscard) return;
    const size_t n = table_.graphicDiscard.size();
    for (size_t i = 0; i < n; ++i) table_.graphicDiscard[i]->setVisible(i + 2 >= n);
}

}  // namespace zt
