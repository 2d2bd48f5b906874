/*
 * Exercises the text field, the button, the drag panel, the combo box and the frame player, using
 * simulated pointer input and a clock that moves when a test advances it. Widgets are built
 * directly, given content and then driven by events, and the tests read back positions, frames and
 * callback counts. Timing matters in the drag and player tests: glides and frame steps happen
 * during advance(), so a result is read after enough simulated time has passed. The drag tests
 * share one set of callback counters per test.
 */
#include <cmath>

#include "ScreenFixture.h"
#include "graphics/component/ComboBox.h"
#include "graphics/component/DragableObject.h"
#include "graphics/component/ZTTextField.h"
#include "graphics/component/button/ZTButton.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::ScreenTest;

namespace {

class WidgetsTest : public ScreenTest {
  protected:
    // Dispatches straight to the object without a hit test, so its position and whatever covers it
    // play no part.
    void click(pf::DisplayObject& o) {
        pf::MouseEvent e(pf::MouseEvent::CLICK);
        o.dispatchEvent(e);
    }
};

// ------------------------------------------------------------------ text field and button

TEST_F(WidgetsTest, TextFieldAnnouncesEveryAssignment) {
    ZTTextField field;
    int changes = 0;
    field.addEventListener(pf::Event::CHANGE, [&](pf::Event&) { ++changes; });
    field.setText("a");
    // Assigning the same text again still counts as a change; listeners cannot take CHANGE to mean
    // that the wording differs.
    field.setText("a");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(field.text(), "a");
}

TEST_F(WidgetsTest, ButtonWithAShortLabelIsAtLeast160WideAndCentred) {
    ZTButton b;
    b.setX(300);
    EXPECT_EQ(b.fontSize, 40u);  // built in landscape
    b.text->setText("");
    EXPECT_DOUBLE_EQ(b.bg->width(), 160);
    EXPECT_NEAR(b.text->x() + b.text->width() / 2, -3, 1e-9);
    EXPECT_DOUBLE_EQ(b.x(), 300);
    b.text->setText("OK");
    EXPECT_DOUBLE_EQ(b.bg->width(), 160);
    // The orientation is read when a button is built, so it has to be switched before the second
    // one is made.
    DesignSpace::setLandscape(false);
    ZTButton portrait;
    EXPECT_EQ(portrait.fontSize, 44u);
}

TEST_F(WidgetsTest, ButtonGrowsWithItsLabelAndKeepsItsCentre) {
    ZTButton b;
    b.setX(300);
    b.text->setText("Entrar na mesa");
    const double w = b.text->width();
    ASSERT_GT(w, 160);
    // Between 160 and 250 neither the minimum width nor the font shrinking comes into play, so the
    // checks below see pure growth.
    ASSERT_LE(w, 250);
    EXPECT_DOUBLE_EQ(b.bg->width(), w);
    EXPECT_DOUBLE_EQ(b.text->x(), -78);
    // The button moves left by half of what it grew. With w = 200, x is 300 + (160 - 200) / 2 =
    // 280. The caption starts at -78 within the button, so its middle is at 280 - 78 + 100 = 302,
    // the same spot as with any other width in this range.
    EXPECT_NEAR(b.x(), 300 + (160 - w) / 2, 1e-9);
    // The same caption again changes nothing.
    const double x = b.x();
    // The shift must come from the change in width. Taking it from the full width each time would
    // push the button further left with every repeat.
    b.text->setText("Entrar na mesa");
    EXPECT_DOUBLE_EQ(b.x(), x);
    EXPECT_DOUBLE_EQ(b.bg->width(), w);
}

// The translation walk and other code that sees only a plain text field: the caption still fits the button.
TEST_F(WidgetsTest, ACaptionSetThroughAPlainTextFieldStillFitsTheButton) {
    ZTButton b;
    b.setX(300);
    // The call goes through the base class pointer, so the fitting must not depend on the caller
    // knowing the derived type.
    pf::TextField* plain = b.text.get();
    int changes = 0;
    b.text->addEventListener(pf::Event::CHANGE, [&](pf::Event&) { ++changes; });
    plain->setText("Entrar na mesa");
    // Fitting the button must not announce a second change, or listeners would run twice for one
    // caption.
    EXPECT_EQ(changes, 1);
    const double w = b.text->width();
    ASSERT_GT(w, 160);
    EXPECT_DOUBLE_EQ(b.bg->width(), w);
    EXPECT_NEAR(b.x(), 300 + (160 - w) / 2, 1e-9);
}

TEST_F(WidgetsTest, ButtonShrinksItsFontUntilTheLabelFits) {
    ZTButton b;
    const double y0 = b.text->y();
    b.text->setText("Entrar na mesa de treino agora");
    EXPECT_LT(b.fontSize, 40u);
    EXPECT_LE(b.text->width(), 250);
    // The small tolerance allows for rounding in the width of the scaled background.
    EXPECT_LE(b.bg->width(), 250 + 1e-9);
    EXPECT_GT(b.text->y(), y0);  // each shrink step moves the label down
    EXPECT_EQ(b.text->defaultTextFormat().align.value_or(""), "center");
    // The size never grows back.
    const unsigned size = b.fontSize;
    // This caption would fit at the starting size, so an unchanged size shows that shrinking is
    // one way.
    b.text->setText("OK");
    EXPECT_EQ(b.fontSize, size);
}

TEST_F(WidgetsTest, ButtonStopsShrinkingAtItsSmallestSize) {
    ZTButton b;
    // No allowed size makes this caption fit, so the lower limit on the font size is what ends the
    // shrinking.
    b.text->setText(std::string(200, 'W'));
    EXPECT_EQ(b.fontSize, ZTButton::MIN_FONT_SIZE);
    EXPECT_GT(b.text->width(), 250);  // still too wide, and the fitting ended all the same
}

TEST_F(WidgetsTest, ButtonFramesPickTheBackgroundLook) {
    ZTButton b;
    // The frame is passed on to the background clip, which holds the different looks.
    b.gotoAndStop(3);
    EXPECT_EQ(b.bg->currentFrame(), 3);
    b.data = pf::Value("seat 2");
    EXPECT_EQ(b.data.text(), "seat 2");
}

// ------------------------------------------------------------------ drag panel

class DragTest : public WidgetsTest {
  protected:
    // Makes the sprite whose painted area serves as the window onto the list. The name hides the
    // fixture's own host member, so code in this class and its tests reaches that one as
    // ScreenTest::host or host_.
    std::shared_ptr<pf::Sprite> host(double w, double h) {
        auto s = std::make_shared<pf::Sprite>();
        s->graphics().beginFill(0xFFFFFF);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        this->host_.stage().addChild(s);
        return s;
    }
    // Rows go in after the panel has been built, so the panel has to take its scroll limits from
    // the content later than its constructor.
    void fill(DragableObject& panel, double w, double h) {
        auto rows = std::make_shared<pf::Shape>();
        rows->graphics().beginFill(0x3366CC);
        rows->graphics().drawRect(0, 0, w, h);
        rows->graphics().endFill();
        panel._container->addChild(rows);
    }
    /// Press at (x, y), move by dy over frames of 10 ms, release.
    void flick(double x, double y, double dx, double dy, int steps, int msPerStep = 10) {
        // Speed follows from distance, steps and time: -300 over 4 steps of 10 ms is 75 pixels per
        // step. The positions are interpolated, so the last move already lands on the release
        // point.
        this->ScreenTest::host.pointerDown(x, y);
        for (int i = 1; i <= steps; ++i) {
            advance(msPerStep);
            this->ScreenTest::host.pointerMove(x + dx * i / steps, y + dy * i / steps);
        }
        advance(msPerStep);
        this->ScreenTest::host.pointerUp(x + dx, y + dy);
    }
    pf::HeadlessHost& host_ = ScreenTest::host;
    int enables = 0, disables = 0, nexts = 0, backs = 0;
    // Hides the fixture's make() and wires the four callbacks to the counters. They capture this,
    // so the panel must not outlive the test object. A horizontal panel with bounds is the paged
    // kind.
    std::unique_ptr<DragableObject> make(const std::shared_ptr<pf::Sprite>& h, bool horizontal, bool bounds,
                                         std::optional<pf::Rectangle> r = {}, int64_t color = -1) {
        return std::make_unique<DragableObject>(
            h, [this] { ++nexts; }, [this] { ++backs; }, [this](pf::Event*) { ++enables; },
            [this](pf::Event*) { ++disables; }, horizontal, bounds, r, color);
    }
};

TEST_F(DragTest, AShortListIgnoresPresses) {
    auto h = host(400, 500);
    auto panel = make(h, false, false);
    fill(*panel, 400, 300);
    // 300 units of rows fit in a window 500 high, so there is nothing to scroll and neither
    // callback may run.
    flick(100, 100, 0, -200, 5);
    EXPECT_EQ(enables + disables, 0);
    EXPECT_DOUBLE_EQ(panel->_container->y(), 0);
}

TEST_F(DragTest, ATapEnablesClicksTwiceAndReachesTheRow) {
    auto h = host(400, 500);
    auto panel = make(h, false, false);
    fill(*panel, 400, 2000);
    auto row = std::make_shared<pf::Sprite>();
    row->graphics().beginFill(0xFF0000);
    row->graphics().drawRect(0, 0, 400, 80);
    row->graphics().endFill();
    int clicks = 0;
    row->addEventListener(pf::MouseEvent::CLICK, [&](pf::Event&) { ++clicks; });
    // Added after the fill, the row lies on top of it and takes the tap at y = 40, the middle of
    // its height of 80.
    panel->_container->addChild(row);
    ScreenTest::host.tap(100, 40);
    EXPECT_EQ(enables, 2);
    EXPECT_EQ(disables, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DragTest, ADragSwitchesTheChildrenOffUntilTheRelease) {
    auto h = host(400, 500);
    auto panel = make(h, false, false);
    fill(*panel, 400, 2000);
    ScreenTest::host.pointerDown(100, 300);
    advance(10);
    ScreenTest::host.pointerMove(100, 290);
    // The switch happens during frames after the move, so time has to pass before it can be seen.
    advance(50);
    // With its children switched off, the host keeps a release from clicking the row under the
    // finger. They must come back on release, or the list would stay dead to taps.
    EXPECT_FALSE(h->mouseChildren());
    EXPECT_EQ(disables, 1);
    ScreenTest::host.pointerUp(100, 290);
    EXPECT_TRUE(h->mouseChildren());
}

TEST_F(DragTest, AFastUpwardFlickEndsAtTheBottomLimit) {
    auto h = host(400, 500);
    auto panel = make(h, false, false);
    fill(*panel, 400, 3000);
    // 400 pixels in 20 ms is fast enough for the glide to aim past the end, so the limit decides
    // where it stops.
    flick(100, 450, 0, -400, 4, 5);
    advance(2000);
    // The last position shows the end of the rows at the foot of the window: 3000 - 500 = 2500
    // units up.
    EXPECT_DOUBLE_EQ(panel->_container->y(), -(3000 - 500));
}

TEST_F(DragTest, FlickTargetsOfAVerticalList) {
    auto h = host(400, 500);
    auto panel = make(h, false, false);
    // Content this long keeps the bottom limit, -99500, far from the targets below.
    fill(*panel, 400, 100000);
    bool scrolledAll = false;
    panel->scrolledAllCallback = [&] { scrolledAll = true; };
    panel->_container->setY(-1000);
    // With v = -60 the way is -60 x 60 / 6 = -600, so the list goes from -1000 to -1600.
    panel->scroll(-60);  // travels v x |v| / 6 = 600
    advance(1500);
    EXPECT_DOUBLE_EQ(panel->_container->y(), -1600);
    EXPECT_TRUE(scrolledAll);  // a flick down near the end asks for more rows
    // By the formula alone the target would be 50 - 600 = -550. A list pulled below its top edge
    // returns to 0 instead, whatever the speed.
    panel->_container->setY(50);
    panel->scroll(-60);  // past the top: back to 0
    advance(1000);
    EXPECT_DOUBLE_EQ(panel->_container->y(), 0);
}

TEST_F(DragTest, PagedPanelFlicksToItsPages) {
    auto h = host(1105, 300);
    auto panel = make(h, true, true, pf::Rectangle(0, 0, 1105, 300));
    // The value 1 goes with two pages, 0 and 1, so it acts as the index of the last page and not
    // as their number.
    panel->_panelCount = 1;
    fill(*panel, 2210, 300);
    flick(800, 150, 200, 0, 4);  // to the right on page 0: ignored
    advance(1000);
    EXPECT_EQ(panel->currentPanelIndex(), 0);
    EXPECT_EQ(backs, 0);
    flick(800, 150, -300, 0, 4);
    advance(1000);
    EXPECT_EQ(panel->currentPanelIndex(), 1);
    EXPECT_EQ(nexts, 1);
    // One page is half the window's width: 1105 / 2 = 552.5.
    EXPECT_DOUBLE_EQ(panel->_container->x(), -552.5);
    flick(800, 150, -300, 0, 4);  // the last page ignores a flick to the left
    advance(1000);
    EXPECT_EQ(nexts, 1);
    // Starts further left so that the whole flick to the right, from 300 to 600, stays inside the
    // host.
    flick(300, 150, 300, 0, 4);
    advance(1000);
    EXPECT_EQ(panel->currentPanelIndex(), 0);
    EXPECT_EQ(backs, 1);
    EXPECT_DOUBLE_EQ(panel->_container->x(), 0);
}

// A turn within 20 ms of the last handled one is swallowed: cancelled and kept from the hosts around
// the list; a handled turn goes on to them.
TEST_F(DragTest, WheelEventsAreThrottled) {
    auto hooks = ScreenHooks::hooks();
    hooks.isGooglePlayPC = [] { return true; };
    ScreenHooks::set(hooks);
    auto h = host(400, 500);
    auto panel = make(h, false, false, {}, DragableObject::BACKGROUND_COLOR);
    fill(*panel, 400, 5000);
    // Lets the clock run far beyond the 20 ms limit, so the first turn cannot count as too early.
    advance(1000);
    std::vector<bool> outer;  // whether each turn that reached the stage was cancelled
    host_.stage().addEventListener(pf::MouseEvent::MOUSE_WHEEL,
                                   [&](pf::Event& e) { outer.push_back(e.isDefaultPrevented()); });
    host_.stage().input().wheel(200, 250, -3);
    EXPECT_EQ(disables, 1);
    EXPECT_EQ(outer, std::vector<bool>{false});
    // 10 ms is inside the 20 ms window, so the next turn is swallowed.
    advance(10);
    host_.stage().input().wheel(200, 250, -3);
    EXPECT_EQ(outer.size(), 1u) << "the swallowed turn goes no further";
    // The children come back by themselves some time after the turn, as no release follows a
    // wheel.
    advance(200);
    EXPECT_EQ(enables, 1);
    advance(1000);
    host_.stage().input().wheel(200, 250, -3);
    EXPECT_EQ(outer.size(), 2u);
}

// A list that the screen gives no fill (-1) takes no wheel; one with a fill flicks by 20 times each
// notch's delta, from where the list is at that notch, a glide of an earlier notch under way or not.
TEST_F(DragTest, OnlyAFilledListTakesTheWheelAndEachNotchGlidesFromWhereTheListIs) {
    auto hooks = ScreenHooks::hooks();
    hooks.isGooglePlayPC = [] { return true; };
    ScreenHooks::set(hooks);
    // Sends the event to the given host directly. Both hosts lie at the same place on the stage,
    // so a turn sent by pointer position could not pick the lower one.
    auto notch = [](pf::DisplayObject& at) {
        pf::MouseEvent wheel(pf::MouseEvent::MOUSE_WHEEL, true, true);
        wheel.delta = -3;
        at.dispatchEvent(wheel);
    };
    auto bare = host(400, 500);
    auto unfilled = make(bare, false, false, {}, -1);
    fill(*unfilled, 400, 5000);
    advance(1000);
    notch(*bare);
    advance(2000);
    EXPECT_DOUBLE_EQ(unfilled->_container->y(), 0);
    EXPECT_EQ(disables, 0);

    auto filled = host(400, 500);
    auto panel = make(filled, false, false, {}, DragableObject::BACKGROUND_COLOR);
    fill(*panel, 400, 100000);
    advance(1000);
    notch(*filled);
    advance(200);
    const double between = panel->_container->y();
    ASSERT_LT(between, 0);
    // Checks that the second notch really falls within the first glide, whose full way is 20 x -3
    // = -60, then 60 x 60 / 6 = 600 units up.
    ASSERT_GT(between, -600);  // the first glide is still under way
    notch(*filled);
    advance(3000);
    // The new glide replaces the rest of the old one. Adding both up would end at -1200, whereas
    // this ends 600 above the place where the second notch found the list.
    EXPECT_NEAR(panel->_container->y(), between - 600, 1.0);
}

// ------------------------------------------------------------------ combo box

TEST_F(WidgetsTest, ComboBoxRowShapesAndMarks) {
    auto box = std::make_shared<ComboBox>();
    box->addItem("A", [](pf::Event&) {});
    EXPECT_EQ(box->itens[0]->currentFrame(), 1);
    box->addItem("B", [](pf::Event&) {});
    EXPECT_EQ(box->itens[1]->currentFrame(), 3);
    box->addItem(
        "C", [](pf::Event&) {}, true);
    // The row's shape depends on its place: 1 for a single row, 3 for the last and 2 for one in
    // between. Adding "C" therefore also changes the row before it.
    EXPECT_EQ(box->itens[1]->currentFrame(), 2);
    EXPECT_EQ(box->itens[2]->currentFrame(), 3);
    auto radio = [&](int i) {
        return box->itens[static_cast<size_t>(i)]->getChild<pf::MovieClip>("radio")->currentFrame();
    };
    EXPECT_EQ(radio(2), 2);
    EXPECT_EQ(radio(0), 1);
    auto empty = std::make_shared<ComboBox>();
    empty->addItem("", [](pf::Event&) {});
    EXPECT_EQ(empty->itens[0]->getChild<pf::MovieClip>("radio")->currentFrame(), 2);
}

TEST_F(WidgetsTest, ComboBoxCentresItsRowsInPortrait) {
    useSize(640, 1137, false);
    auto box = std::make_shared<ComboBox>();
    // The usable height is the screen's 1137 less 100.
    EXPECT_EQ(box->backgroundHeight, 1037);
    for (int i = 0; i < 4; ++i) box->addItem("row", [](pf::Event&) {});
    box->centerVertically();
    // 518.5 is half of the background height of 1037; the first row starts 206 above that middle.
    EXPECT_DOUBLE_EQ(box->itens[0]->y(), 518.5 - 206);
    auto tall = std::make_shared<ComboBox>();
    for (int i = 0; i < 12; ++i) tall->addItem("row", [](pf::Event&) {});
    tall->centerVertically();
    // Twelve rows are too many to centre without running off the top, so the first row is held at
    // 60.
    EXPECT_DOUBLE_EQ(tall->itens[0]->y(), 60);
    // Set before it reaches the stage, the rows stay at the top.
    auto kept = std::make_shared<ComboBox>();
    kept->addItem("row", [](pf::Event&) {});
    // Marks the rows as already centred, so reaching the stage does not move them from their
    // starting place.
    kept->centered = true;
    host.stage().addChild(kept);
    EXPECT_DOUBLE_EQ(kept->itens[0]->y(), 160);
}

TEST_F(WidgetsTest, ShortComboBoxesCloseAfterTheChosenRow) {
    // These two sizes lie on either side of the limit: a list of five closes with the choice, one
    // of six stays open.
    for (int rows : {5, 6}) {
        auto box = std::make_shared<ComboBox>();
        std::vector<std::string> order;
        for (int i = 0; i < rows; ++i)
            box->addItem("r" + std::to_string(i), [&order](pf::Event&) { order.push_back("row"); });
        box->addEventListener(pf::Event::CLOSE, [&order](pf::Event&) { order.push_back("close"); });
        host.stage().addChild(box);
        pf::MouseEvent e(pf::MouseEvent::CLICK);
        box->itens[1]->dispatchEvent(e);
        if (rows == 5) {
            // The row's handler runs before the close, so it can still count on an open list.
            EXPECT_EQ(order, (std::vector<std::string>{"row", "close"}));
            EXPECT_EQ(box->parent(), nullptr);
        } else {
            EXPECT_EQ(order, (std::vector<std::string>{"row"}));
            // A long list stays after a choice and is closed by a click on the overlay around it.
            click(*box->overlay);
            EXPECT_EQ(order.back(), "close");
        }
    }
}

// ------------------------------------------------------------------ frame player

class PlayerTest : public WidgetsTest {
  protected:
    // The clip goes on the stage because a player ends when its clip has no parent. The label sits
    // at half the length, so 20 frames put it at frame 10.
    pf::MovieClipPtr clip(int frames) {
        auto mc = std::make_shared<pf::MovieClip>();
        mc->setTotalFrames(frames);
        mc->addLabel("middle", frames / 2);
        host.stage().addChild(mc);
        return mc;
    }
};

TEST_F(PlayerTest, AtFifteenFramesASecondItStepsTwoFramesPerDisplayFrame) {
    host.stage().setFrameRate(15);
    // Gives the new frame rate time to take hold before anything is measured.
    advance(200);
    auto mc = clip(100);
    int steps = 0;
    std::vector<int> seen;
    ml.loop.addFrameListener([&] { seen.push_back(steps); });
    auto p = AnimationPlayer::play(mc);
    p->onFrameCallback = [&] { ++steps; };
    advance(2000);
    int twos = 0, frames = 0;
    // Counting starts with the second interval, which leaves out the start of playback. A display
    // frame lasts 66.7 ms and two steps take about 66, so the small remainders add up until a
    // third step is due.
    for (size_t i = 2; i < seen.size(); ++i, ++frames) twos += seen[i] - seen[i - 1] == 2;
    EXPECT_GE(twos, frames * 9 / 10);  // now and then a third frame makes up for the remainders
    // One step takes about 33 ms, so 2000 ms give 60 steps from frame 1, close to frame 61.
    EXPECT_NEAR(mc->currentFrame(), 1 + 2000 / 33, 2);
}

TEST_F(PlayerTest, AtSixtyFramesASecondItStepsEveryOtherDisplayFrame) {
    host.stage().setFrameRate(60);
    auto mc = clip(100);
    int steps = 0;
    auto p = AnimationPlayer::play(mc);
    p->onFrameCallback = [&] { ++steps; };
    int frames = 0;
    const uint64_t start = ml.loop.frameCount();
    advance(1000);
    frames = static_cast<int>(ml.loop.frameCount() - start);
    EXPECT_NEAR(frames, 60, 1);
    // Display frames come about every 16.7 ms and a step is due about every 33, so half of the 60
    // frames move the clip.
    EXPECT_NEAR(steps, 30, 1);
}

TEST_F(PlayerTest, WithoutCatchingUpALatePlayerFallsBehind) {
    host.stage().setFrameRate(15);
    auto mc = clip(100);
    AnimationPlayer::Options o;
    // Switched off, lost time is not made up: 15 display frames move the clip 15 steps, from 1 to
    // 16, although twice as many were due.
    o.useAdvanceFrames = false;
    AnimationPlayer::play(mc, o);
    advance(1000);
    EXPECT_NEAR(mc->currentFrame(), 16, 1);  // one frame per display frame
}

TEST_F(PlayerTest, LoopsAPausedPassAndTheEnd) {
    host.stage().setFrameRate(30);
    auto mc = clip(10);
    int ended = 0;
    AnimationPlayer::Options o;
    o.playInLoop = true;
    o.loops = 3;
    o.callbackOnEnd = [&] { ++ended; };
    o.gotoFrameOnEnd = 1;
    auto p = AnimationPlayer::play(mc, o);
    // Three passes of ten frames need about a second, so the rest of the time shows that playback
    // does not start again.
    advance(5000);
    EXPECT_FALSE(p->isRunning());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(p->currentLoop(), 3);
    EXPECT_EQ(mc->currentFrame(), 1);
    p->clear();  // a second end runs no callback
    EXPECT_EQ(ended, 1);

    auto paused = clip(10);
    // The options are reused, so looping and the final frame carry over. With -1 the number of
    // passes no longer ends the player.
    o.loops = -1;
    o.timeBetweenLoops = 3000;
    // Cleared so that this player cannot touch the count of the first one.
    o.callbackOnEnd = nullptr;
    auto q = AnimationPlayer::play(paused, o);
    advance(400);  // the first pass runs at once and comes back to the first frame
    EXPECT_EQ(paused->currentFrame(), 1);
    advance(2000);
    EXPECT_EQ(paused->currentFrame(), 1);
    // The first pass took about 330 ms and the pause 3000, so at 3600 ms the second pass is about
    // 270 ms old. A longer wait could find the clip back on frame 1.
    advance(1200);
    EXPECT_GT(paused->currentFrame(), 1);
    // This player would go on looping, so the test ends it by hand.
    q->clear(true, false);
}

TEST_F(PlayerTest, AMissingLabelEndsAtOnceAndReversePlaysBack) {
    auto mc = clip(20);
    int ended = 0;
    // The label is not found, so the last frame becomes 0. The player then ends without moving the
    // clip, yet still runs the end callback, so callers waiting for it are not left hanging.
    auto p = AnimationPlayer::play(mc, 1, "noSuchLabel", 30, false, -1, [&] { ++ended; });
    EXPECT_EQ(p->lastFrameAnimation(), 0);
    advance(100);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(mc->currentFrame(), 1);

    AnimationPlayer::Options o;
    o.initialFrame = 20;
    o.lastFrame = "middle";
    o.reverse = true;
    auto back = AnimationPlayer::play(mc, o);
    advance(1000);
    // Ten steps back from 20 take about 330 ms, and playback stops on the label's frame.
    EXPECT_EQ(mc->currentFrame(), 10);
    EXPECT_FALSE(back->isRunning());
}

TEST_F(PlayerTest, ThePlayerEndsWhenItsClipLosesItsParentOrIsHidden) {
    auto mc = clip(50);
    auto p = AnimationPlayer::play(mc);
    advance(100);
    // The test still holds the clip, so the player must notice the lost parent and not wait for
    // the clip to be destroyed.
    host.stage().removeChild(mc.get());
    advance(100);
    EXPECT_FALSE(p->isRunning());
    auto hidden = clip(50);
    AnimationPlayer::Options o;
    // Ending on a hidden clip has to be asked for with this option.
    o.clearNotVisible = true;
    auto q = AnimationPlayer::play(hidden, o);
    hidden->setVisible(false);
    advance(100);
    EXPECT_FALSE(q->isRunning());
}

TEST_F(PlayerTest, DialogEntranceOnlyWithExtraAnimations) {
    auto dialog = std::make_shared<pf::Sprite>();
    dialog->setY(100.6);
    int done = 0;
    AnimationPlayer::dialogAnimation(*dialog, [&] { ++done; });
    // Without the setting the callback runs inside the call, before any time passes, and the
    // dialog's position is not even rounded.
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(dialog->y(), 100.6);

    Register::getInstance().setValue("extraAnimation", true);
    auto overlay = std::make_shared<pf::Sprite>();
    // The entrance finds the overlay by this name and fades it apart from the dialog's own
    // movement.
    overlay->setName("overlay");
    overlay->setAlpha(0.6);
    dialog->addChild(overlay);
    host.stage().addChild(dialog);
    AnimationPlayer::dialogAnimation(*dialog, [&] { ++done; });
    // The dialog starts 24 above its place: 100.6 - 24 = 76.6.
    EXPECT_NEAR(dialog->y(), 76.6, 1e-9);
    EXPECT_NEAR(overlay->alpha(), 0.2, 1e-9);
    advance(500);
    // It settles on a whole number with the fraction cut off: 100.6 ends at 100, where rounding
    // would give 101.
    EXPECT_DOUBLE_EQ(dialog->y(), 100);
    EXPECT_NEAR(overlay->alpha(), 0.6, 1e-9);
    EXPECT_EQ(done, 2);
}

}  // namespace
