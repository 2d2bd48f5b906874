// The Mau-Mau card view on its codes, its faces and backs, and the table's clips that carry behaviour
// of their own: where the suit chooser, the two buttons and the punishment ball stop and what they
// signal.
#include <gtest/gtest.h>

#include "graphics/cards/CardMauMau.h"
#include "maumau/MauMauClips.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "support/ManualLoop.h"
#include "utils/CoreServices.h"

using zt::CardMauMau;
using zt::MauMauClips;

namespace {

/// Plays the clip frame by frame, as the stage does, at most `frames` times.
void playFrames(pf::MovieClip& mc, int frames) {
    // Tests ask for more frames than the way to the stop needs. A clip that doesn't stop where it
    // should is then found on another frame.
    for (int i = 0; i < frames; ++i) mc.advanceFrame();
}

// Sevens and nines have a centre picture of their own, as do the ace, jack, queen and king; the
// other numbers show their suit there. The small mark shows the suit in every case.
TEST(CardMauMau, ACodeGivesTheValueTextTheCentrePictureAndTheMarks) {
    struct Case {
        const char* code;
        const char* value;
        const char* picture;
        const char* deck;
    } cases[] = {{"c10a", "10", "c", "a"}, {"o07b", "7", "sete", "b"}, {"p01a", "A", "a", "a"},
                 {"e09b", "9", "9", "b"},  {"c11a", "J", "j", "a"},    {"o12b", "Q", "q", "b"},
                 {"p13a", "K", "k", "a"},  {"e02a05", "2", "e", "a"}};
    for (const auto& c : cases) {
        CardMauMau card;
        ASSERT_TRUE(card.setValue(c.code)) << c.code;
        // The value keeps the whole code: "e02a05" still ends in "05" although the deck is read as
        // "a".
        EXPECT_EQ(card.value(), c.code);
        EXPECT_EQ(card.valueTxt->text(), c.value) << c.code;
        EXPECT_EQ(card.bigSuit->currentLabel(), c.picture) << c.code;
        EXPECT_EQ(card.smallSuit->currentLabel(), std::string(c.code).substr(0, 1)) << c.code;
        EXPECT_EQ(card.deckColor(), c.deck) << c.code;
        // Face up, the card clip's label is the suit letter; face down it is the deck letter.
        EXPECT_EQ(card.cardClip->currentLabel(), std::string(c.code).substr(0, 1)) << c.code;
    }
    CardMauMau card;
    for (const char* bad : {"x05a", "c14a", "c00a", "c05z", "c5a", ""})
        EXPECT_FALSE(card.setValue(bad)) << bad;
    // A refused code leaves a new card without a value.
    EXPECT_TRUE(card.value().empty());
}

TEST(CardMauMau, TheBackHidesTheMarksAndShowsTheDecksBackAndTheFaceBringsThemBack) {
    CardMauMau card;
    // No value yet: the face shows without marks.
    EXPECT_FALSE(card.valueTxt->visible());
    EXPECT_FALSE(card.bigSuit->visible());
    // The marks appear with the first valid value, with no call to turn the card.
    ASSERT_TRUE(card.setValue("c05b"));
    EXPECT_TRUE(card.valueTxt->visible());
    card.setFlipped(true);  // off the stage: at once
    EXPECT_FALSE(card.valueTxt->visible());
    EXPECT_FALSE(card.smallSuit->visible());
    EXPECT_EQ(card.cardClip->currentLabel(), "b");
    card.setFlipped(false);
    EXPECT_TRUE(card.bigSuit->visible());
    EXPECT_EQ(card.cardClip->currentLabel(), "c");
    card.highlight(true);
    EXPECT_TRUE(card.cardClip->getChildByName("highlight")->visible());
    card.onSelected();
    EXPECT_TRUE(card.selected());
}

// Puts a card on a real stage with a clock moved by hand, since the way a side change runs depends
// on the stage and on the device's manufacturer text.
class CardMauMauOnStage : public zt::test::ManualLoopTest {
  protected:
    // The hooks are shared by the whole process, so they are emptied here; otherwise later tests
    // would run on this test's device.
    ~CardMauMauOnStage() override { zt::CoreServices::set({}); }
    /// The device the card runs on, by its manufacturer text.
    void onDevice(const std::string& manufacturer) {
        zt::CoreServices::Hooks hooks;
        // Captured by copy because the hook is called after this function has returned.
        hooks.manufacturer = [manufacturer] { return manufacturer; };
        zt::CoreServices::set(hooks);
    }
    pf::HeadlessHost host;
};

// No time passes between the flip and the checks, so the marks must be hidden within the call
// itself. The full width shows that no turn has begun.
TEST_F(CardMauMauOnStage, OnAnAndroidDeviceEveryChangeOfSideIsImmediate) {
    onDevice("Android Linux");
    auto card = std::make_shared<CardMauMau>();
    ASSERT_TRUE(card->setValue("c05a"));
    host.stage().addChild(card);
    card->setFlipped(true);
    EXPECT_FALSE(card->valueTxt->visible());
    EXPECT_DOUBLE_EQ(card->face->scaleX(), 1);
}

TEST_F(CardMauMauOnStage, AChangeOfSideTurnsTheFaceAboutItsAxisAndSwitchesItEdgeOn) {
    onDevice("Desktop PC");
    auto card = std::make_shared<CardMauMau>();
    ASSERT_TRUE(card->setValue("c05a"));
    host.stage().addChild(card);
    card->setFlipped(true);
    // The steps add up: at 100 ms the face is narrowing, at 300 ms the sides have been switched,
    // and by 600 ms the card is back at full width. Switching any earlier would show the back
    // while the face is still turning away.
    advance(100);
    EXPECT_TRUE(card->valueTxt->visible()) << "the face still shows while it turns away";
    EXPECT_LT(card->face->scaleX(), 1);
    advance(200);
    EXPECT_FALSE(card->valueTxt->visible()) << "the back shows once the face stood edge-on";
    advance(300);
    EXPECT_DOUBLE_EQ(card->face->scaleX(), 1);
    EXPECT_EQ(card->cardClip->currentLabel(), "a");
}

// One timeline holds both halves: opening runs from frame 2 to a stop at 22, closing from the
// label "suitChooser" to the end at 44.
TEST(MauMauClips, TheSuitChooserStopsOpenWithItsSignalAndClosesFromItsLabel) {
    auto chooser = MauMauClips::suitChooser();
    EXPECT_EQ(chooser->name(), "animacaoJ_A");
    EXPECT_EQ(chooser->totalFrames(), 44);
    for (const char* b : {"buttonPaus", "buttonCopas", "buttonEspadas", "buttonOuros"})
        EXPECT_TRUE(chooser->getChildByName("buttons")) << b;
    int signals = 0;
    chooser->addEventListener(MauMauClips::MID_ANIM, [&](pf::Event&) { ++signals; });
    chooser->gotoAndPlay(2);
    // Twenty frames reach the stop and the other twenty pass while it rests there, so the signal
    // must come once on arrival and not on every frame.
    playFrames(*chooser, 40);
    EXPECT_EQ(chooser->currentFrame(), 22);
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(chooser->getChildByName("buttons")->visible());
    chooser->gotoAndPlay("suitChooser");
    playFrames(*chooser, 40);
    EXPECT_EQ(chooser->currentFrame(), 44);
    // Closing doesn't signal again; a listener that acts on the signal would otherwise run a
    // second time.
    EXPECT_EQ(signals, 1);
    // The buttons are hidden at the end, so a closed chooser offers nothing to tap.
    EXPECT_FALSE(chooser->getChildByName("buttons")->visible());
}

TEST(MauMauClips, TheButtonsRestOnTheirStatesWithTheirTextsLeavingTheTouchesToThem) {
    struct Case {
        pf::MovieClipPtr button;
        const char* first;
        const char* second;
        int frames;
    } cases[] = {{MauMauClips::maumauButton(), "maumauButtonTxt", "maumauButtonTxt2", 6},
                 {MauMauClips::passButton(), "passButtonTxt", "passButtonTxt2", 3}};
    for (auto& c : cases) {
        auto& b = *c.button;
        EXPECT_EQ(b.totalFrames(), c.frames);
        auto first = std::dynamic_pointer_cast<pf::TextField>(b.getChildByName(c.first));
        auto second = std::dynamic_pointer_cast<pf::TextField>(b.getChildByName(c.second));
        ASSERT_TRUE(first && second) << b.name();
        EXPECT_EQ(b.currentLabel(), "normal");
        // A text that took the mouse would receive the touch in place of the button under it.
        EXPECT_FALSE(first->mouseEnabled());
        EXPECT_FALSE(second->mouseEnabled());
        b.gotoAndStop("inactive");
        // Both buttons have "inactive" on frame 3. The Mau-Mau button's frames 4 to 6 are the
        // French states, which the pass button, with three frames, doesn't have.
        EXPECT_EQ(b.currentFrame(), 3);
        EXPECT_FALSE(second->mouseEnabled());
    }
    auto maumau = MauMauClips::maumauButton();
    maumau->gotoAndStop("inactive_fr");
    EXPECT_EQ(maumau->currentFrame(), 6);
    // Played, not just jumped to: the clip would reach frame 5 or beyond if frame 4 had no stop of
    // its own.
    maumau->gotoAndPlay("normal_fr");
    playFrames(*maumau, 3);
    EXPECT_EQ(maumau->currentFrame(), 4) << "the French resting frame stops";
}

// The seat letter is lower-cased for the name: "C" gives "bola_c".
TEST(MauMauClips, ThePunishmentBallStaysShownAfterItsEntryAndBounceAndHidesAfterItsExit) {
    auto ball = MauMauClips::punishmentBall("C");
    EXPECT_EQ(ball->name(), "bola_c");
    auto inner = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(ball->getChildByName("bola"));
    // The number sits in a clip inside the ball, so the cast comes first and stops the test before
    // a null is used.
    ASSERT_TRUE(inner && inner->getChildByName("numero"));
    // Entry and bounce are separate stretches of the timeline that end on the same resting frame,
    // so the ball can bounce again or leave from there.
    for (const char* label : {"in", "quique"}) {
        ball->setVisible(true);
        ball->gotoAndPlay(label);
        playFrames(*ball, 20);
        EXPECT_EQ(ball->currentFrame(), MauMauClips::BALL_SHOWN) << label;
        EXPECT_TRUE(ball->visible()) << label;
    }
    ball->gotoAndPlay("out");
    playFrames(*ball, 20);
    // The exit hides the ball and returns it to frame 1, so a later entry has to make it visible
    // again, as the loop above does before each label.
    EXPECT_FALSE(ball->visible());
    EXPECT_EQ(ball->currentFrame(), 1);
}

}  // namespace
