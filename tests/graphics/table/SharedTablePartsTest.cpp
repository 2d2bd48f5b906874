// The pieces every game table shares: the lesson overlay and its parts, the table clip
// built on the standard one, and the marks a table's clip lays for its code.
#include <gtest/gtest.h>

#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableMarks.h"
#include "graphics/table/TableTutorial.h"
#include "graphics/table/TableTutorialClips.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

using namespace zt;

namespace {

// The clip library is shared by the whole process, so this name is registered before each test of
// the fixture and removed after it.
constexpr const char* kLessonSymbol = "SharedPartsLesson";

/// A lesson of two steps, each with its own next control and one exit for both.
pf::MovieClipPtr lessonClip() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setTotalFrames(2);
    // Each step has its own control, but both are called next. A lookup by name therefore gives
    // the one of the current frame, and a binding belongs to that step's control.
    for (int f = 1; f <= 2; ++f) {
        auto next = std::make_shared<pf::MovieClip>();
        next->setName("next");
        mc->placeChild(next, f, f);
    }
    mc->placeChild(TableTutorialClips::exitControl("Leave", 180), 1, 2);
    auto msg = std::make_shared<pf::TextField>();
    msg->setName("msg");
    mc->placeChild(msg, 1, 2);
    // Goes to the first step once the parts have been placed, so the clip is handed over resting
    // there.
    mc->gotoAndStop(1);
    return mc;
}

// Sends the click straight to the object, without hit testing, so it reaches controls whatever
// their mouse settings. The ASSERT leaves only this helper, not the calling test.
void tapOn(const pf::DisplayObjectPtr& o) {
    ASSERT_TRUE(o);
    pf::MouseEvent e(pf::MouseEvent::CLICK);
    o->dispatchEvent(e);
}

class SharedTablePartsTest : public ::testing::Test {
  protected:
    SharedTablePartsTest() {
        pf::ClipLibrary::registerSymbol(kLessonSymbol, [] { return lessonClip(); });
    }
    ~SharedTablePartsTest() override { pf::ClipLibrary::unregisterSymbol(kLessonSymbol); }
    pf::Owner owner;
    // Plays the part of the table layer that a lesson is put on and taken off.
    std::shared_ptr<pf::Sprite> layer = std::make_shared<pf::Sprite>();
};

// A successful open does not prove that the symbol exists. Callers learn it from the missing
// controls, for which tap returns false.
TEST_F(SharedTablePartsTest, ALessonWhoseClipIsMissingIsAnEmptyStandIn) {
    TableTutorial lesson;
    EXPECT_FALSE(lesson);
    EXPECT_EQ(lesson.frame(), 0);
    // The library stands in an empty clip for a symbol it does not know: no controls to bind.
    EXPECT_TRUE(lesson.open("NoSuchLesson"));
    EXPECT_FALSE(lesson.child("next"));
    EXPECT_FALSE(lesson.tap("next", owner, [](pf::Event&) {}));
}

TEST_F(SharedTablePartsTest, ALessonShowsItsStepOnTheLayerHidesAndLeaves) {
    TableTutorial lesson;
    ASSERT_TRUE(lesson.open(kLessonSymbol));
    // Puts the clip on the layer and goes to the given step in one call.
    lesson.showOn(*layer, 2);
    EXPECT_EQ(lesson.frame(), 2);
    EXPECT_EQ(lesson.clip()->parent(), layer.get());
    EXPECT_TRUE(lesson.visible());
    lesson.setText("msg", "Play a card");
    EXPECT_EQ(lesson.childAs<pf::TextField>("msg")->text(), "Play a card");
    lesson.hide();
    EXPECT_FALSE(lesson.visible());
    // Detaching takes the clip off the layer but keeps it, so putOn can bring it back. Only close
    // gives the clip up and makes the lesson false.
    lesson.detach();
    EXPECT_FALSE(lesson.onTable());
    EXPECT_TRUE(lesson) << "kept with its step";
    lesson.putOn(*layer);
    EXPECT_TRUE(lesson.onTable());
    lesson.close();
    EXPECT_FALSE(lesson);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(SharedTablePartsTest, ATapBindingReplacesTheEarlierOneAndClosingDropsThem) {
    TableTutorial lesson;
    ASSERT_TRUE(lesson.open(kLessonSymbol));
    lesson.showOn(*layer, 1);
    int first = 0, second = 0;
    EXPECT_TRUE(lesson.tap("next", owner, [&](pf::Event&) { ++first; }));
    // A second binding under the same name replaces the first, so one tap must raise second alone.
    // If both stayed, a step opened twice would act twice.
    EXPECT_TRUE(lesson.tap("next", owner, [&](pf::Event&) { ++second; }));
    EXPECT_FALSE(lesson.tap("missing", owner, [](pf::Event&) {}));
    auto next = lesson.child("next");
    tapOn(next);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    lesson.untap("next");
    tapOn(next);
    EXPECT_EQ(second, 1);
    lesson.tap("exit", owner, [&](pf::Event&) { ++first; });
    // Fetched before close, because afterwards the lesson no longer has a clip to look it up in.
    // The counter first is still 0 here, so it can serve again.
    auto exit = lesson.child("exit");
    lesson.close();
    tapOn(exit);
    EXPECT_EQ(first, 0) << "a closed lesson's controls take no taps";
}

TEST_F(SharedTablePartsTest, TheLessonPartsAreNamedAndTakeNoTapsOfTheirOwn) {
    auto exit = TableTutorialClips::exitControl("Leave", 196);
    EXPECT_EQ(exit->name(), "exit");
    // With its children closed to the mouse, a tap on the label counts as a tap on the exit
    // control itself.
    EXPECT_FALSE(exit->mouseChildren());
    auto label = exit->getChild<pf::TextField>("exitText");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Leave");
    auto pointer = TableTutorialClips::pointer("arrow", true);
    EXPECT_EQ(pointer->name(), "arrow");
    EXPECT_EQ(pointer->totalFrames(), TableTutorialClips::POINTER_FRAMES);
    // A pointer is drawn over things the player should tap, so it must let the taps through.
    EXPECT_FALSE(pointer->mouseEnabled());
}

TEST_F(SharedTablePartsTest, AGameTableClipTakesTheStandardTablesFramesAndParts) {
    auto standard = TableClips::standardTable({"SOUTH", "NORTH"}, false);
    pf::MovieClip table;
    table.setName("SomeTable");
    TableClipAssembly::fill(table, {"SOUTH", "NORTH"}, false);
    EXPECT_EQ(table.name(), "SomeTable");
    EXPECT_EQ(table.totalFrames(), TableClipAssembly::FRAMES);
    EXPECT_EQ(table.currentFrameLabel(), "portrait");
    // The number of children is compared before their names, since the loop runs over the standard
    // table's children and would not notice extra ones on this table.
    EXPECT_EQ(table.numChildren(), standard->numChildren());
    for (int i = 0; i < standard->numChildren(); ++i)
        EXPECT_EQ(table.getChildAt(i)->name(), standard->getChildAt(i)->name());
}

TEST_F(SharedTablePartsTest, ACardMarkStandsCentredWhereTheCardGoesAndAZoneFromItsCorner) {
    pf::Sprite table;
    // At half scale a 140 by 200 card becomes 70 by 100. Centred on 300, 200, its left edge is 300
    // - 35 = 265 and its top 200 - 50 = 150.
    auto mark = TableMarks::card("deck", {300, 200}, 0.5, 0, {140, 200, 12, 0.2});
    table.addChild(mark);
    EXPECT_EQ(mark->name(), "deck");
    EXPECT_FALSE(mark->mouseEnabled()) << "a mark must not take the taps meant for the cards on it";
    const auto b = mark->getBounds(&table);
    EXPECT_DOUBLE_EQ(b.x, 265);
    EXPECT_DOUBLE_EQ(b.y, 150);
    EXPECT_DOUBLE_EQ(b.width, 70);
    EXPECT_DOUBLE_EQ(b.height, 100);
    auto turned = TableMarks::card("hand_west", {100, 100}, 1, 90, {120, 180, 10, 0});
    table.addChild(turned);
    EXPECT_DOUBLE_EQ(turned->rotation(), 90);
    // A quarter turn swaps the sides, so the card's height of 180 becomes its width. Rotation is
    // computed in floating point, hence the small tolerance.
    EXPECT_NEAR(turned->getBounds(&table).width, 180, 1e-9);

    // Unlike a card mark, a zone is given by its upper left corner, so 40 and 60 come back
    // unchanged as the bounds' x and y.
    auto zone = TableMarks::zone("playArea", 40, 60, 300, 120, 0, 40);
    table.addChild(zone);
    const auto z = zone->getBounds(&table);
    EXPECT_DOUBLE_EQ(z.x, 40);
    EXPECT_DOUBLE_EQ(z.y, 60);
    EXPECT_DOUBLE_EQ(z.width, 300);
    EXPECT_DOUBLE_EQ(z.height, 120);
}

}  // namespace
