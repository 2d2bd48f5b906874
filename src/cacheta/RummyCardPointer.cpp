/*
 * Routes a card's press and release to a table's handlers and follows the one pressed card while
 * it is dragged. Binding attaches the listeners; a press handler can then call `press`, whose
 * frame handler may poll `startsMoving`, and a release handler pairs `release` with `stop`. The
 * press position and the drag flag stay as they are until the next press.
 */
#include "cacheta/RummyCardPointer.h"

#include <algorithm>
#include <cmath>

#include "graphics/screen/Screen.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Event.h"

namespace zt {

void RummyCardPointer::bind(const CardPtr& card, CardHandler pressed, CardHandler released,
                            pf::OwnerRef owner) {
    bind(
        card, std::move(pressed), ReleaseHandler([released](const CardPtr& c, pf::MouseEvent&) { released(c); }),
        owner);
}

void RummyCardPointer::bind(const CardPtr& card, CardHandler pressed, ReleaseHandler released,
                            pf::OwnerRef owner) {
    unbind(card);
    // The listeners live on the card itself, so capturing a strong pointer would keep the card
    // alive through its own handlers.
    std::weak_ptr<Card> weak = card;
    card->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [weak, pressed](pf::MouseEvent&) {
            if (auto c = weak.lock()) pressed(c);
        },
        owner);
    for (const char* type : {pf::MouseEvent::MOUSE_UP, pf::MouseEvent::RELEASE_OUTSIDE})
        card->on<pf::MouseEvent>(
            type,
            [weak, released](pf::MouseEvent& e) {
                if (auto c = weak.lock()) released(c, e);
            },
            owner);
}

void RummyCardPointer::unbind(const CardPtr& card) {
    card->removeEventListeners(pf::MouseEvent::MOUSE_DOWN);
    card->removeEventListeners(pf::MouseEvent::MOUSE_UP);
    card->removeEventListeners(pf::MouseEvent::RELEASE_OUTSIDE);
}

void RummyCardPointer::unbindRelease(const CardPtr& card) {
    card->removeEventListeners(pf::MouseEvent::MOUSE_UP);
    card->removeEventListeners(pf::MouseEvent::RELEASE_OUTSIDE);
}

void RummyCardPointer::press(const CardPtr& card, CardHandler frame, pf::OwnerRef owner) {
    pressed_ = card;
    movedDragToTop_ = false;
    card->setInitialDragX(card->x());
    card->setInitialDragY(card->y());
    pressedAt_ = {card->x(), card->y()};
    std::weak_ptr<Card> weak = card;
    // Clears the frame handler of an earlier press, which would otherwise run beside the new one.
    card->removeEventListeners(pf::Event::ENTER_FRAME);
    card->on<pf::Event>(
        pf::Event::ENTER_FRAME,
        [weak, frame](pf::Event&) {
            if (auto c = weak.lock()) frame(c);
        },
        owner);
    // The card may be dragged half a screen beyond every edge of the design space.
    const double w = Screen::isLandscape() ? 1137 : 640, h = Screen::isLandscape() ? 640 : 1137;
    // In landscape x may run from -568.5 to 1705.5, which is 1137 plus half of it.
    card->startDrag(false, pf::Rectangle{-w / 2, -h / 2, w * 2, h * 2});
}

bool RummyCardPointer::startsMoving(const Card& card) {
    if (movedDragToTop_ || moved(card) < DRAG_START_PX) return false;
    movedDragToTop_ = true;
    return true;
}

bool RummyCardPointer::release(const CardPtr& card) {
    // A second release of the same card gives false, as the first one cleared `pressed_`.
    if (!card || card != pressed_) return false;
    pressed_.reset();
    return true;
}

void RummyCardPointer::stop(const CardPtr& card) {
    card->removeEventListeners(pf::Event::ENTER_FRAME);
    card->stopDrag();
}

double RummyCardPointer::moved(const Card& card) const {
    // A move of 4 across and 5 down counts as 5, still short of the 6 that starts a drag.
    return std::max(std::abs(card.x() - pressedAt_.x), std::abs(card.y() - pressedAt_.y));
}

}  // namespace zt
