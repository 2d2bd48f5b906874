// Playing a card by drag at every trick table: the press, the per-frame light over the play area, and
// the release that is a tap, a play or a card sent back to the hand.
#include <algorithm>
#include <cmath>

#include "graphics/cards/Card.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "sueca/tricktable/TrickGameScreen.h"

namespace zt {

namespace {

constexpr double DRAG_RETURN_S = 0.2;

}  // namespace

bool TrickGameScreen::mayDragCard(const CardPtr&) const {
    return isMyTurn();
}

CardPtr TrickGameScreen::southCardOf(const pf::DisplayObject* target) const {
    for (const auto& c : southHandList)
        if (c.get() == target) return c;
    return nullptr;
}

void TrickGameScreen::showSelected(const CardPtr& card, bool selected) {
    if (!card) return;
    // `onSelected` flips the flag and redraws: set the other state first so it lands on the one asked.
    card->setSelected(!selected);
    card->onSelected();
}

void TrickGameScreen::toggleMarkedSelection(const CardPtr& card) {
    if (!isCardsSelectable || !southCardOf(card.get())) return;
    playCardSound();
    const bool wasChosen = selectedCard == card;
    for (const auto& c : southHandList)
        if (c->selected()) showSelected(c, false);
    selectedCard = wasChosen ? nullptr : card;
    if (selectedCard) showSelected(selectedCard, true);
}

bool TrickGameScreen::overPlayArea(const Card& card) const {
    auto area = marker("playArea");
    auto box = card.getHitBox();
    if (!area || !gameScreen) return false;
    const pf::Rectangle r = box ? box->getBounds(gameScreen.get()) : card.getBounds(gameScreen.get());
    return r.intersects(area->getBounds(gameScreen.get()));
}

void TrickGameScreen::mouseDownHandler(pf::MouseEvent& e) {
    auto card = southCardOf(dynamic_cast<const pf::DisplayObject*>(e.currentTarget()));
    if (!card) return;
    const bool selectsNow = selectsOnPress() || selectsAtPress();
    if (selectsNow) selectCard(card);
    pressedCard_.reset();
    if (!mayDragCard(card)) {
        if ((!selectsOnPress() && selectsNow) || tapSelectsWithoutDrag()) pressedCard_ = card;
        return;
    }
    stopCardDrag();
    if (auto* s = stage(); s && stageListeners_.empty())
        stageListeners_.push_back(s->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_UP, [this](pf::MouseEvent& up) { mouseUpHandler(up); }, owner()));
    // A raise or a return under way would fight the finger.
    pf::Tween::killTweensOf(*card);
    draggedCard_ = card;
    movedDragToTop_ = false;
    if (!selectsOnPress()) moveToTop(card);
    std::weak_ptr<Card> weak = card;
    dragCheck_ = card->addEventListener(
        pf::Event::ENTER_FRAME,
        [this, weak](pf::Event&) {
            if (auto c = weak.lock()) checkDrag(c);
        },
        owner());
    card->setInitialDragX(card->x());
    card->setInitialDragY(card->y());
    Screen::mouseDownHandler(e);
}

void TrickGameScreen::checkDrag(const CardPtr& card) {
    if (!gameScreen || card != draggedCard()) {
        stopCardDrag();
        return;
    }
    if (selectsOnPress() && !movedDragToTop_ &&
        (card->x() != card->initialDragX() || card->y() != card->initialDragY())) {
        // Lifted at its first move; a card carried off is the chosen one.
        movedDragToTop_ = true;
        moveToTop(card);
        if (selectedCard != card) {
            for (const auto& c : southHandList)
                if (c->selected()) showSelected(c, false);
            selectedCard = card;
            showSelected(card, true);
        }
    }
    const bool lit = isMyTurn() && overPlayArea(*card) && isValidPlay(card);
    if (card->highlight() != lit) card->setHighlight(lit);
}

void TrickGameScreen::stopCardDrag() {
    auto card = draggedCard_.lock();
    draggedCard_.reset();
    if (!card) return;
    if (dragCheck_) card->removeEventListener(dragCheck_);
    dragCheck_ = {};
    card->stopDrag();
}

void TrickGameScreen::mouseUpHandler(pf::MouseEvent& e) {
    auto card = draggedCard();
    if (!card) {
        // A press that started no drag: its release on the card is a tap.
        if (auto pressed = pressedCard_.lock(); pressed && southCardOf(pressed.get())) {
            if (!selectsAtPress()) selectCard(pressed);
            moveCardBySelection(pressed);
        }
        pressedCard_.reset();
        return;  // a release with no card held (the stage hears every release)
    }
    checkDrag(card);  // the light as the card lies at the release
    stopCardDrag();
    dropCard(card, e);
}

void TrickGameScreen::dropCard(const CardPtr& card, pf::MouseEvent& release) {
    if (!southCardOf(card.get())) return;  // played or taken away meanwhile: it stays where it is
    const double dx = std::abs(card->x() - card->initialDragX());
    const double dy = std::abs(card->y() - card->initialDragY());
    if (!selectsOnPress() && dx < TAP_SLOP && dy < TAP_SLOP) {
        // A tap: the card raises or lowers as its selection says.
        if (!tapKeepsReleasePlace()) {
            card->setX(card->initialDragX());
            card->setY(card->initialDragY());
        }
        if (card->highlight()) card->setHighlight(false);
        if (southCardOf(card.get())) enableCardToPlay(card, true);
        if (!selectsAtPress()) selectCard(card);
        moveCardBySelection(card);
        return;
    }
    const bool lit = card->highlight();
    if (lit) card->setHighlight(false);
    // One play at a time where the hand locks while a play waits for the server's answer: a card
    // dropped meanwhile goes back. A hand that keeps its touches sends each play; the server judges.
    if (lit && currentPlayerPosition == myPlayerPos && !(playSent && !keepsHandWhilePlaySent())) {
        sendPlay(card, &release);
        return;
    }
    if (!selectsOnPress()) {
        // The card let go goes back below; the others chosen are let go.
        if (selectedCard == card) selectedCard = nullptr;
        desselectAllSouthHand();
    }
    restoreDraggedCardToInitialPosition(card);
}

void TrickGameScreen::restoreDraggedCardToInitialPosition(const CardPtr& card) {
    if (card == draggedCard()) stopCardDrag();
    const auto at = std::find(southHandList.begin(), southHandList.end(), card);
    if (at == southHandList.end()) return;
    if (overPlayArea(*card)) isValidPlay(card, true);  // says why the card may not go there
    const int index = static_cast<int>(at - southHandList.begin());
    const pf::Point to = handPlace(myPlayerPos, index, false);
    auto line = marker("hand_" + TableText::lowerKey(myPlayerPos));
    const double y = (line ? line->y() : to.y) - returnLift(card);
    std::weak_ptr<Card> weak = card;
    const bool restackAtOnce = restacksAsCardReturns();
    auto move = pf::Tween::to(*card, DRAG_RETURN_S,
                              {{"x", to.x}, {"y", y}, {"rotation", line ? line->rotation() : 0}},
                              {.onComplete =
                                   [this, weak, restackAtOnce] {
                                       auto c = weak.lock();
                                       if (!c) return;
                                       if (!restackAtOnce) updateSouthHandLayers();
                                       cardReturned(c);
                                   },
                               .owner = owner()});
    if (queuesCardReturn()) animTimeline->append(move);
    // The card slides back under its neighbours to the right, not over them.
    if (restackAtOnce) updateSouthHandLayers();
}

}  // namespace zt
