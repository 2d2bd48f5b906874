/*
 * Drives pointer, key and wheel input into a small stage and checks which object hears what, and
 * in which order. Pointer input first picks a target, shaped by draw order, masks, hit areas and
 * the mouse flags; events then go to that target and may bubble up to the stage. Event sequences
 * are checked through Recorder, while targeting is checked directly through hitTarget(), which
 * takes stage coordinates.
 */
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/GestureEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

using namespace pf;
using zt::test::DisplayTest;

namespace {

std::shared_ptr<Sprite> button(const std::string& name, double x, double y, double w = 100, double h = 50) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x3366CC);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// Records "<object>:<type>" for the given types, at the target or bubbling.
struct Recorder {
    std::vector<std::string> log;
    // Logs under the name of the object being listened on, not the target, and marks bubbled
    // events with "^". The listeners keep references to the recorder and the object, so both have
    // to outlive any event sent.
    void watch(DisplayObject& o, const std::vector<std::string>& types) {
        for (const auto& t : types)
            o.addEventListener(t, [this, &o](Event& e) {
                log.push_back(o.name() + ":" + e.type() +
                              (e.eventPhase() == Event::BUBBLING_PHASE ? "^" : ""));
            });
    }
};

const std::vector<std::string> kPointer = {
    MouseEvent::MOUSE_DOWN,  MouseEvent::MOUSE_UP,   MouseEvent::CLICK,     MouseEvent::RELEASE_OUTSIDE,
    TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END,  TouchEvent::TOUCH_TAP, MouseEvent::ROLL_OVER,
    MouseEvent::ROLL_OUT,    MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT};

}  // namespace

TEST_F(DisplayTest, TapGivesTouchAndMouseEventsInOrderAndBubbles) {
    auto panel = button("panel", 0, 0, 400, 300);
    auto ok = button("ok", 50, 50);
    panel->addChild(ok);
    stage().addChild(panel);
    // Recorder logs by name, so the stage needs one to be recognisable in the expected list.
    stage().setName("stage");
    Recorder r;
    r.watch(*ok, kPointer);
    r.watch(*panel, {MouseEvent::CLICK, MouseEvent::MOUSE_DOWN});
    r.watch(stage(), {MouseEvent::MOUSE_UP});
    host.tap(100, 75);
    // Hover events come first, then touch before mouse for both press and release, with tap and
    // click at the end. Bubbled entries show up just for the types watched on panel and stage, so
    // panel:mouseUp^ is absent.
    std::vector<std::string> expected = {"ok:mouseOver",   "panel:rollOver" /* outer first */,
                                         "ok:rollOver",    "ok:touchBegin",
                                         "ok:mouseDown",   "panel:mouseDown^",
                                         "ok:touchEnd",    "ok:mouseUp",
                                         "stage:mouseUp^", "ok:touchTap",
                                         "ok:click",       "panel:click^"};
    // panel's rollOver is recorded by the panel listener only if watched; it is not.
    expected.erase(std::remove(expected.begin(), expected.end(), "panel:rollOver"), expected.end());
    EXPECT_EQ(r.log, expected);
}

TEST_F(DisplayTest, StopPropagationKeepsTheStageFromHearing) {
    auto ok = button("ok", 0, 0);
    stage().addChild(ok);
    int stageHeard = 0;
    ok->addEventListener(MouseEvent::CLICK, [](Event& e) { e.stopPropagation(); });
    stage().addEventListener(MouseEvent::CLICK, [&](Event&) { ++stageHeard; });
    host.tap(10, 10);
    EXPECT_EQ(stageHeard, 0);
}

TEST_F(DisplayTest, ReleaseOutsideAndStageLevelRelease) {
    auto a = button("a", 0, 0), b = button("b", 200, 0);
    stage().addChild(a);
    stage().addChild(b);
    stage().setName("stage");
    Recorder r;
    r.watch(*a, kPointer);
    r.watch(*b, {MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::ROLL_OVER});
    r.watch(stage(), {MouseEvent::MOUSE_UP});
    host.pointerDown(10, 10);
    host.pointerMove(220, 10);  // roll-over while pressed
    host.pointerUp(220, 10);
    // a gets no touchEnd or mouseUp since the release lands on b, and b gets no click since the
    // press began on a. a learns of the end through releaseOutside, sent last.
    std::vector<std::string> expected = {"a:mouseOver",    "a:rollOver",      "a:touchBegin", "a:mouseDown",
                                         "a:mouseOut",     "a:rollOut",       "b:rollOver",   "b:mouseUp",
                                         "stage:mouseUp^", "a:releaseOutside"};
    EXPECT_EQ(r.log, expected);

    // Released over nothing at all: the stage itself hears the release.
    r.log.clear();
    host.pointerDown(10, 10);
    host.pointerUp(900, 500);
    EXPECT_EQ(r.log.back(), "a:releaseOutside");
    // No "^" here: with nothing under the pointer, the stage is itself the target.
    EXPECT_NE(std::find(r.log.begin(), r.log.end(), "stage:mouseUp"), r.log.end());
}

TEST_F(DisplayTest, MouseEnabledAndMouseChildrenChooseTheTarget) {
    auto card = button("card", 0, 0, 200, 200);
    auto label = std::make_shared<TextField>();
    label->setName("label");
    label->setWidth(150);
    label->setHeight(40);
    label->setText("Play");
    card->addChild(label);
    auto overlay = button("overlay", 0, 0, 300, 300);
    stage().addChild(card);
    stage().addChild(overlay);

    // The overlay on top takes the touch.
    EXPECT_EQ(stage().input().hitTarget(20, 20), overlay.get());
    // Not mouse-enabled: the overlay lets the touch through to what lies beneath it.
    overlay->setMouseEnabled(false);
    overlay->setMouseChildren(false);
    EXPECT_EQ(stage().input().hitTarget(20, 20), label.get());
    // (250, 250) is inside the overlay but outside the card's 200 by 200, so the touch falls
    // through to the stage.
    EXPECT_EQ(stage().input().hitTarget(250, 250), &stage());
    overlay->setVisible(false);
    EXPECT_EQ(stage().input().hitTarget(20, 20), label.get());
    label->setMouseEnabled(false);
    EXPECT_EQ(stage().input().hitTarget(20, 20), card.get());
    // Switched on again so that the next result comes from the card's mouseChildren flag alone:
    // the card then takes touches aimed at its child.
    label->setMouseEnabled(true);
    card->setMouseChildren(false);
    EXPECT_EQ(stage().input().hitTarget(20, 20), card.get());
    EXPECT_EQ(stage().input().hitTarget(250, 250), &stage());
}

TEST_F(DisplayTest, HitTestsFollowMasksTransformsAndHitAreas) {
    auto big = button("big", 0, 0, 400, 400);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(100, 100, 50);
    big->addChild(mask);
    big->setMask(mask);
    stage().addChild(big);
    EXPECT_EQ(stage().input().hitTarget(100, 100), big.get());
    EXPECT_EQ(stage().input().hitTarget(300, 300), &stage());  // masked away
    EXPECT_EQ(stage().input().hitTarget(145, 145), &stage());  // inside the square, outside the circle

    auto turned = button("turned", 600, 100, 100, 20);
    turned->setRotation(90);  // now covers x 580..600, y 100..200
    stage().addChild(turned);
    EXPECT_EQ(stage().input().hitTarget(590, 150), turned.get());
    // This point would be inside if the rotation were ignored, since the unturned box covers x 600
    // to 700 and y 100 to 120.
    EXPECT_EQ(stage().input().hitTarget(650, 110), &stage());

    auto card = button("card", 800, 0, 100, 150);
    auto hitbox = std::make_shared<Sprite>();
    hitbox->graphics().beginFill(0);
    hitbox->graphics().drawRect(0, 0, 100, 40);
    // Neither flag stops the sprite from serving as a hit area; hits in it are reported as the
    // card.
    hitbox->setVisible(false);
    hitbox->setMouseEnabled(false);
    card->addChild(hitbox);
    card->setHitArea(hitbox);
    stage().addChild(card);
    EXPECT_EQ(stage().input().hitTarget(850, 20), card.get());
    EXPECT_EQ(stage().input().hitTarget(850, 100), &stage());  // drawn, but outside the hit area
}

TEST_F(DisplayTest, ScrollRectClipsInput) {
    auto list = button("list", 100, 100, 100, 1000);
    // Rows 200 to 300 of the list show at y 100 to 200 on the stage, so y = 150 maps to 150 - 100
    // + 200 = 250 in the list. The list has content for y = 250 too, but the window cuts it off.
    list->setScrollRect(Rectangle(0, 200, 100, 100));
    stage().addChild(list);
    EXPECT_EQ(stage().input().hitTarget(150, 150), list.get());
    EXPECT_EQ(stage().input().hitTarget(150, 250), &stage());
    Point local = list->globalToLocal({150, 150});
    EXPECT_DOUBLE_EQ(local.y, 250);
}

TEST_F(DisplayTest, LongPressNeedsAStillPress) {
    auto card = button("card", 0, 0);
    stage().addChild(card);
    int longPresses = 0;
    card->addEventListener(GestureEvent::GESTURE_LONG_PRESS, [&](Event&) { ++longPresses; });
    host.pointerDown(10, 10);
    // The press has to last 800 ms: 799 is not enough and one more completes it.
    advance(799);
    EXPECT_EQ(longPresses, 0);
    advance(1);
    EXPECT_EQ(longPresses, 1);
    host.pointerUp(10, 10);

    host.pointerDown(10, 10);
    advance(300);
    host.pointerMove(40, 10);  // moved away: not a long press
    // 300 + 600 ms is past the 800 needed, so it is the move of 30 that rules out the long press.
    advance(600);
    host.pointerUp(40, 10);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(DisplayTest, DragStaysWithinBounds) {
    auto parent = std::make_shared<Sprite>();
    parent->setX(100);
    stage().addChild(parent);
    auto piece = button("piece", 10, 10, 20, 20);
    parent->addChild(piece);
    // The drag starts inside the press listener, which fixes the grip at 5, 5 from the piece's
    // corner. The rectangle limits x and y in the parent's space.
    piece->addEventListener(MouseEvent::MOUSE_DOWN,
                            [&](Event&) { piece->startDrag(false, Rectangle(0, 0, 200, 50)); });
    stage().addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { piece->stopDrag(); });
    host.pointerDown(115, 15);  // 5, 5 inside the piece
    // Less the parent's offset of 100 the pointer is at (65, 25), and less the grip of 5 the piece
    // goes to (60, 20).
    host.pointerMove(165, 25);
    EXPECT_DOUBLE_EQ(piece->x(), 60);
    EXPECT_DOUBLE_EQ(piece->y(), 20);
    host.pointerMove(1000, 500);
    EXPECT_DOUBLE_EQ(piece->x(), 200);
    EXPECT_DOUBLE_EQ(piece->y(), 50);
    auto target = button("target", 0, 300, 1137, 300);
    stage().addChildAt(target, 0);
    host.pointerMove(400, 400);
    host.pointerUp(400, 400);
    EXPECT_EQ(stage().input().dragged(), nullptr);
    // The piece itself is still held at (200, 50), so the drop target comes from the pointer's
    // position, not from the piece's.
    EXPECT_EQ(piece->dropTarget(), target.get());
    host.pointerMove(0, 0);
    EXPECT_DOUBLE_EQ(piece->x(), 200);  // no longer follows

    // Locked to the centre: the registration point jumps under the pointer.
    host.pointerMove(150, 30);
    piece->startDrag(true);
    // 150 less the parent's 100 gives 50; the jump happens in startDrag(), without waiting for a
    // move.
    EXPECT_DOUBLE_EQ(piece->x(), 50);
    EXPECT_DOUBLE_EQ(piece->y(), 30);
    piece->stopDrag();
}

TEST_F(DisplayTest, KeysGoToTheFocusAndBubble) {
    auto field = std::make_shared<TextField>();
    field->setType("input");
    field->setName("field");
    stage().addChild(field);
    std::vector<std::string> log;
    field->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { log.push_back("field"); });
    stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        log.push_back("stage");
        if (static_cast<KeyboardEvent&>(e).keyCode == Keyboard::BACK) e.preventDefault();
    });
    host.pressKey(Keyboard::A, 'a');
    // With no focus set, the stage itself receives the key.
    EXPECT_EQ(log, std::vector<std::string>{"stage"});
    stage().setFocus(field.get());
    host.pressKey(Keyboard::A, 'a');
    EXPECT_EQ(log, (std::vector<std::string>{"stage", "field", "stage"}));
    // The back key's default can be cancelled by a listener.
    EXPECT_FALSE(host.pressKey(Keyboard::BACK));
    // pressKey() returns true when the default was not cancelled, and the stage listener cancels
    // it for BACK alone.
    EXPECT_TRUE(host.pressKey(Keyboard::ENTER));
}

TEST_F(DisplayTest, WheelEventsAreCancellable) {
    auto list = button("list", 0, 0, 300, 300);
    stage().addChild(list);
    int delta = 0;
    bool prevented = false;
    list->addEventListener(MouseEvent::MOUSE_WHEEL, [&](Event& e) {
        delta = static_cast<MouseEvent&>(e).delta;
        e.preventDefault();
        prevented = e.isDefaultPrevented();
    });
    stage().input().wheel(10, 10, -3);
    EXPECT_EQ(delta, -3);
    EXPECT_TRUE(prevented);
}

TEST_F(DisplayTest, RemovedTargetDuringDispatchIsSafe) {
    auto ok = button("ok", 0, 0);
    stage().addChild(ok);
    DisplayObject* raw = ok.get();
    // A raw pointer is captured because a shared_ptr held by the object's own listener would keep
    // it alive.
    ok->addEventListener(MouseEvent::MOUSE_DOWN, [&, raw](Event&) { stage().removeChild(raw); });
    std::weak_ptr<Sprite> weak = ok;
    // The stage is now the sole owner, so the removal inside the listener lets the object go. It
    // has to be gone once pointerDown() returns, which means input handling must not go on owning
    // the pressed object.
    ok.reset();
    host.pointerDown(10, 10);
    EXPECT_TRUE(weak.expired());
    host.pointerUp(10, 10);  // the pressed object is gone: nothing to click
    SUCCEED();
}
