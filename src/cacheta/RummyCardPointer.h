#pragma once

#include <functional>

#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Point.h"
#include "platform/loop/Owner.h"

namespace zt {

/// The pointer on a rummy table's cards, as the family's table and Scala 40's handle it alike: a card's
/// press and release handlers, and the one card pressed, followed frame by frame while it is dragged
/// within the stage's reach. Where the card may go and what its drop sends stays with each table.
class RummyCardPointer {
  public:
    using CardHandler = std::function<void(const CardPtr&)>;
    /// How far a pressed card moves before it counts as dragged and comes to the front.
    static constexpr double DRAG_START_PX = 6;

    /// The card's press and release (a release outside too) go to the handlers, replacing earlier ones.
    static void bind(const CardPtr& card, CardHandler pressed, CardHandler released, pf::OwnerRef owner);
    /// As above, the release handler also told the pointer's event (where the finger left the card).
    using ReleaseHandler = std::function<void(const CardPtr&, pf::MouseEvent&)>;
    static void bind(const CardPtr& card, CardHandler pressed, ReleaseHandler released, pf::OwnerRef owner);
    /// The card takes no press or release any more.
    static void unbind(const CardPtr& card);
    /// The card's release is no longer followed: it waits for the next bind to be dragged again.
    static void unbindRelease(const CardPtr& card);

    /// The card is pressed: it is remembered with the place it was pressed at (also as its drag start),
    /// `frame` runs on each frame while it is held, and it follows the pointer.
    void press(const CardPtr& card, CardHandler frame, pf::OwnerRef owner);
    /// True once, on the first check after the pressed card moved DRAG_START_PX from where it was pressed.
    bool startsMoving(const Card& card);
    /// The card is let go: true when it is the one pressed, which is forgotten then.
    bool release(const CardPtr& card);
    /// The card no longer follows the pointer nor runs its frame check.
    static void stop(const CardPtr& card);

    const pf::Point& pressedAt() const { return pressedAt_; }
    /// How far the card is from where it was pressed, the larger of the two axes.
    double moved(const Card& card) const;
    const CardPtr& pressed() const { return pressed_; }
    bool movedDragToTop() const { return movedDragToTop_; }

  private:
    CardPtr pressed_;
    pf::Point pressedAt_;
    bool movedDragToTop_ = false;
};

}  // namespace zt
