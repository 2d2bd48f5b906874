// Which of the user's cards answer, and the press, drag and release of a hand card: a tap selects,
// a drop in the hand moves the card there; nothing of a drag goes to the engine.
#include <algorithm>
#include <cmath>

#include "conquian/ConquianGameScreen.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace zt {

double ConquianGameScreen::handLineY() const {
    auto hand = getObj("hand_south");
    return hand ? hand->y() : 0;
}

void ConquianGameScreen::enableCardToPlay(const CardPtr& card) {
    if (!card) return;
    // Enabling leaves the marks as they are: the taken card keeps its own while it is in the hand.
    dropTouchHandlers(card);
    card->setMouseEnabled(true);
    card->setMouseChildren(false);
    std::weak_ptr<Screen> weak = self();
    auto press = [weak](pf::MouseEvent& e) {
        if (auto s = weak.lock()) s->mouseDownHandler(e);
    };
    auto release = [weak](pf::MouseEvent& e) {
        if (auto s = weak.lock()) s->mouseUpHandler(e);
    };
    card->on<pf::MouseEvent>(pf::MouseEvent::MOUSE_DOWN, press, owner());
    card->on<pf::MouseEvent>(pf::MouseEvent::MOUSE_UP, release, owner());
    card->on<pf::MouseEvent>(pf::MouseEvent::RELEASE_OUTSIDE, release, owner());
    playable_.insert(card.get());
}

void ConquianGameScreen::dropTouchHandlers(const CardPtr& card) {
    stopDragCheck(card);
    card->stopDrag();
    for (const char* type :
         {pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP, pf::MouseEvent::RELEASE_OUTSIDE})
        card->removeEventListeners(type);
    playable_.erase(card.get());
}

void ConquianGameScreen::disableCardToPlay(const CardPtr& card) {
    if (!card) return;
    dropTouchHandlers(card);
    // The selection stays: a lesson step freezes the selected meld by disabling its cards.
    card->setHighlight(false);
    card->setForzado(false);
}

void ConquianGameScreen::setCardsSelectable() {
    for (const auto& c : southHandList) enableCardToPlay(c);
}

void ConquianGameScreen::disableAllCardsToPlay() {
    for (const auto& c : southHandList) disableCardToPlay(c);
}

void ConquianGameScreen::stopDragCheck(const CardPtr& card) {
    auto it = dragChecks_.find(card.get());
    if (it == dragChecks_.end()) return;
    card->removeEventListener(it->second);
    dragChecks_.erase(it);
}

CardPtr ConquianGameScreen::southCardOf(const pf::EventDispatcher* target) const {
    for (const auto& c : southHandList)
        if (c.get() == target) return c;
    return nullptr;
}

void ConquianGameScreen::mouseDownHandler(pf::MouseEvent& e) {
    auto card = southCardOf(e.currentTarget());
    if (!card || !cardPlayable(card)) return;
    pf::Tween::killTweensOf(*card);
    movedDragToTop = false;
    stopDragCheck(card);
    std::weak_ptr<Card> weak = card;
    dragChecks_[card.get()] = card->addEventListener(
        pf::Event::ENTER_FRAME,
        [this, weak](pf::Event&) {
            if (auto c = weak.lock()) checkDrag(c);
        },
        owner());
    const double w = width(), h = height();
    card->startDrag(false, pf::Rectangle(-w / 2, -h / 2, 2 * w, 2 * h));
    hideErrorMessage();
}

void ConquianGameScreen::checkDrag(const CardPtr& card) {
    if (!gameScreen) {
        stopDragCheck(card);
        return;
    }
    if (movedDragToTop) return;
    if (std::abs(card->x() - card->initialDragX()) >= DRAG_RAISE ||
        std::abs(card->y() - card->initialDragY()) >= DRAG_RAISE) {
        if (card->parent()) card->parent()->addChild(card);
        movedDragToTop = true;
    }
}

void ConquianGameScreen::mouseUpHandler(pf::MouseEvent& e) {
    auto card = southCardOf(e.currentTarget());
    if (!card || !cardPlayable(card)) return;
    releaseCard(card, e);
}

void ConquianGameScreen::releaseCard(const CardPtr& card, pf::MouseEvent& e) {
    stopDragCheck(card);
    card->stopDrag();
    if (card->parent()) card->parent()->addChild(card);
    if (std::abs(card->x() - card->initialDragX()) < TAP_SLOP &&
        std::abs(card->y() - card->initialDragY()) < TAP_SLOP) {
        onSelectCard(card);
        return;
    }
    // A drop in the hand goes before the first card to its right within the hand's band, or after
    // the last card when it lies right of it; anywhere else the card slides back to its place.
    auto inBand = [&](const CardPtr& c) { return std::abs(c->y() - card->y()) <= DROP_BAND; };
    CardPtr before;
    for (const auto& c : southHandList)
        if (c != card && c->x() > card->x() && inBand(c)) {
            before = c;
            break;
        }
    const CardPtr last = southHandList.back();
    if (before || (last != card && card->x() > last->x() && inBand(last))) {
        southHandList.erase(std::find(southHandList.begin(), southHandList.end(), card));
        southHandList.insert(
            before ? std::find(southHandList.begin(), southHandList.end(), before) : southHandList.end(),
            card);
    }
    GameScreen::mouseUpHandler(e);
    appendOrderCards(false);
}

}  // namespace zt
