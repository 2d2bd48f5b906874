/*
 * Checks the states a Card goes through after its code is set: highlights, selection, turning,
 * trick effects, badges and drag data. Setters mostly store a flag and redraw, and the body frame
 * is then chosen from the flags together. Effects that take time run on tweens or clip timelines,
 * so those tests put the card on the stage and move the clock with advance() or frames(). Several
 * effects play once per card, so the order of calls within a test matters. CardServices supplies
 * replaceable hooks for the turning animation and the feedback.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ClipFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardServices.h"
#include "platform/tween/Tween.h"

using zt::Card;
using zt::CardServices;
using zt::test::ClipTest;

namespace {

class CardStatesTest : public ClipTest {
  protected:
    // Sets the code before the card joins the stage and places it at (300, 300), the position the
    // shake test measures against. Animated turns need a card that is on the stage and has a code.
    std::shared_ptr<Card> onStage(const std::string& game, const std::string& code,
                                  const std::string& style = "VEXA") {
        auto c = std::make_shared<Card>(game);
        c->setValue(code, style);
        c->setX(300);
        c->setY(300);
        stage().addChild(c);
        return c;
    }
};

TEST_F(CardStatesTest, BodyFrameForEachCombinationOfFlags) {
    struct Case {
        bool selected, h2, h3, h4, h5, trick;
        int frame;
    };
    // The rows fix an order of precedence. A trick mark forces frame 1 even over highlight 5;
    // highlight 5 gives 271 over the rest; below it, highlight 3 gives 6. Selection alone gives 2,
    // with highlight 2 it gives 5 and with highlight 4 it gives 7.
    const std::vector<Case> cases = {
        {false, false, false, false, false, false, 1}, {true, false, false, false, false, false, 2},
        {true, true, false, false, false, false, 5},   {false, false, true, false, false, false, 6},
        {true, false, false, true, false, false, 7},   {false, false, false, false, true, false, 271},
        {false, false, true, false, true, false, 271}, {true, true, true, true, true, false, 271},
        {false, false, true, false, true, true, 1},    {true, false, false, false, false, true, 1},
    };
    for (const auto& k : cases) {
        Card c("CACHETA");
        c.setValue("c05a04", "VEXA");
        c.setSelected(k.selected);
        c.setHighlight2(k.h2);
        c.setHighlight3(k.h3);
        c.setHighlight4(k.h4);
        c.setHighlight5(k.h5);
        // Set last, so the trick mark has to override a body frame that the other flags have
        // already chosen.
        if (k.trick) c.setHighlightVazaWinnerSimples(true);
        EXPECT_EQ(c.card()->currentFrame(), k.frame) << k.selected << k.h2 << k.h3 << k.h4 << k.h5 << k.trick;
    }
}

TEST_F(CardStatesTest, HighlightOnBothSidesAndClearingTheLevels) {
    Card c("BURACO");
    c.setValue("p09a08", "VEXA");
    c.setHighlight(true);
    EXPECT_TRUE(c.card()->getChildByName("highlight")->visible());
    c.setHighlight3(true);
    c.setHighlight5(true);
    c.setFliped(true);
    EXPECT_EQ(c.card()->currentFrame(), 3);
    EXPECT_TRUE(c.card()->getChildByName("highlight")->visible());
    // Switching the base highlight off also resets the levels 3 and 5. A caller that wants to keep
    // a level has to set it again afterwards.
    c.setHighlight(false);
    EXPECT_FALSE(c.highlight3());
    EXPECT_FALSE(c.highlight5());
    EXPECT_FALSE(c.card()->getChildByName("highlight")->visible());
    // On the back a selected card glows too.
    c.setSelected(true);
    // setSelected does not redraw, so the side is drawn again by hand before the glow is read.
    c.showCard(false);
    EXPECT_TRUE(c.card()->getChildByName("highlight")->visible());
    c.setFliped(false);
    EXPECT_EQ(c.card()->currentFrame(), 2);
    // Face up, selection is shown by body frame 2 and the glow child goes out; on the back, where
    // frame 3 stays, the glow takes that role.
    EXPECT_FALSE(c.card()->getChildByName("highlight")->visible());
}

TEST_F(CardStatesTest, ShadeAndErrorOverlaysOnBothSides) {
    Card c("HEARTS");
    c.setValue("e12a11", "VEXA");
    EXPECT_FALSE(c.shadefx()->visible());
    c.setHighlightShade(true);
    EXPECT_TRUE(c.shadefx()->visible());
    // The shade must be the last child, since later children are drawn above earlier ones and
    // would stay bright.
    EXPECT_EQ(c.getChildIndex(c.shadefx()), c.numChildren() - 1);
    c.setFliped(true);
    EXPECT_TRUE(c.shadefx()->visible());
    c.setHighlightShade(false);
    EXPECT_FALSE(c.shadefx()->visible());
    c.setHighlightError(true);
    EXPECT_TRUE(c.errorHighlight()->visible());
    c.setFliped(false);
    EXPECT_TRUE(c.errorHighlight()->visible());
    c.setHighlightError(false);
    EXPECT_FALSE(c.errorHighlight()->visible());
    // enableShade() shows "disablefx" inside the body, a different part from the shadefx overlay
    // that setHighlightShade() drives.
    c.enableShade();
    EXPECT_TRUE(c.card()->getChildByName("disablefx")->visible());
}

TEST_F(CardStatesTest, SelectionTogglesAndSettingItDoesNotRedraw) {
    Card c("TRUCO");
    c.setValue("c05a04", "VEXA");
    c.setSelected(true);
    // Still frame 1 although the flag is set: the flag alone does not draw. onSelected() toggles
    // and redraws, so the first call clears the selection and the second one shows frame 2.
    EXPECT_EQ(c.card()->currentFrame(), 1);
    c.onSelected();
    EXPECT_FALSE(c.selected());
    EXPECT_EQ(c.card()->currentFrame(), 1);
    c.onSelected();
    EXPECT_TRUE(c.selected());
    EXPECT_EQ(c.card()->currentFrame(), 2);
}

TEST_F(CardStatesTest, AShortCodeIsEnoughFaceDown) {
    Card c("POKER");
    ASSERT_TRUE(c.setValue("o01"));
    c.setFliped(true);
    // "o01" names no deck, and the back falls to deck a. The number keeps its two digits as text,
    // while the missing weight reads as 0.
    EXPECT_EQ(c.card()->currentFrameLabel(), "poker_a");
    EXPECT_FALSE(c.valueTxt()->visible());
    EXPECT_FALSE(c.suit()->visible());
    EXPECT_EQ(c.getNumber(), "01");
    EXPECT_EQ(c.getWeight(), 0);
}

TEST_F(CardStatesTest, WithoutExtraAnimationsTheNewSideIsDrawnAtOnce) {
    // The hook replaces the stored setting, so the test does not depend on what the register
    // holds.
    CardServices::setExtraAnimation([] { return false; });
    auto c = onStage("TRUCO", "c05a04");
    c->setFliped(true);
    EXPECT_EQ(c->card()->currentFrame(), 3);
    EXPECT_TRUE(c->lastFlip());
    c->setFliped(false);
    EXPECT_EQ(c->card()->currentFrame(), 1);
}

TEST_F(CardStatesTest, FlipShrinksTheFaceDrawsTheBackAndGrowsAgain) {
    CardServices::setExtraAnimation([] { return true; });
    auto c = onStage("TRUCO", "c05a04");
    // The turn begins by moving the body and the face parts into a group, which is then scaled.
    // Scaling the card itself would disturb its own scale, which the trick effect uses.
    c->setFliped(true);
    auto group = c->card()->parent();
    ASSERT_NE(group, c.get());
    EXPECT_EQ(group->parent(), c.get());
    EXPECT_EQ(c->suit()->parent(), group);
    EXPECT_EQ(c->card()->currentFrame(), 1);  // not yet
    // The times trace the turn: after 60 the group is narrower than 0.7 and still shows the face,
    // by 120 the back has been drawn, and by 320 the scale is 1 again. Drawing the new side
    // earlier would make the change visible at full width.
    advance(60);
    EXPECT_LT(group->scaleX(), 0.7);
    EXPECT_EQ(c->card()->currentFrame(), 1);
    advance(60);
    EXPECT_EQ(c->card()->currentFrame(), 3);
    advance(200);
    EXPECT_DOUBLE_EQ(group->scaleX(), 1);
    // The group is made once and kept.
    c->setFliped(false);
    advance(300);
    // The same group serves the way back, so the pointer taken above stays valid and parts are not
    // moved a second time.
    EXPECT_EQ(c->card()->parent(), group);
    EXPECT_EQ(c->card()->currentFrame(), 1);
    // Showing the same side again does not turn.
    c->showCard();
    // Without a change of side no tween may start, or each redraw would make the card turn.
    EXPECT_FALSE(pf::Tween::isTweening(*group));
}

TEST_F(CardStatesTest, OffTheStageOrWithoutACodeTheSideIsDrawnAtOnce) {
    CardServices::setExtraAnimation([] { return true; });
    // Never added to the stage, so the back is drawn in the same call even though animations are
    // on.
    Card off("TRUCO");
    off.setValue("c05a04", "VEXA");
    off.setFliped(true);
    EXPECT_EQ(off.card()->currentFrame(), 3);
    // This one is on the stage but has no code; that alone is enough to skip the animation.
    auto empty = std::make_shared<Card>("TRUCO");
    stage().addChild(empty);
    empty->setFliped(true);
    EXPECT_EQ(empty->card()->currentFrame(), 3);
}

TEST_F(CardStatesTest, PulsePlaysOncePerCard) {
    auto c = onStage("SCALA40", "c13a12");
    c->setHighlight5(true);
    auto pulse = c->card()->getChild<pf::MovieClip>("pulse");
    // The pulse clip belongs to the highlight 5 look of the body and starts from frame 1. After
    // 500 it is under way, and by 1100 it has stopped on frame 12.
    ASSERT_TRUE(pulse);
    EXPECT_EQ(pulse->currentFrame(), 1);
    advance(500);
    EXPECT_GT(pulse->currentFrame(), 4);
    EXPECT_LT(pulse->currentFrame(), 12);
    advance(600);
    EXPECT_EQ(pulse->currentFrame(), 12);
    // Off and on again brings body frame 271 back, but the pulse stays on its last frame because
    // its one play has been used.
    c->setHighlight5(false);
    c->setHighlight5(true);
    EXPECT_EQ(c->card()->currentFrame(), 271);
    EXPECT_EQ(pulse->currentFrame(), 12);  // not again
}

TEST_F(CardStatesTest, StarsPlayWithTheCaptureHighlight) {
    auto c = onStage("SCOPA", "o07a07");
    c->setHighlight2(true);
    auto stars = c->card()->getChild<pf::MovieClip>("estrelas");
    ASSERT_TRUE(stars);
    // Highlight 2 starts the clip itself; nothing else in this test calls play.
    EXPECT_TRUE(stars->isPlaying());
}

TEST_F(CardStatesTest, TheMarksOverTheFaceStayAboveItAfterTheFirstFlip) {
    auto c = onStage("CONQUIAN", "e01a01");
    // Turned there and back without waiting, so the second turn begins while the first is still
    // running.
    c->setFliped(true);
    c->setFliped(false);
    advance(300);
    auto group = c->getChildByName("flipGroup");
    ASSERT_TRUE(group);
    c->setForzado(true);
    // The first turn adds the group as a new child. Marks outside it have to be kept at a higher
    // index, or the face would cover them.
    EXPECT_GT(c->getChildIndex(c->forzado().get()), c->getChildIndex(group.get()));
}

TEST_F(CardStatesTest, TheEffectsFollowTheirFlagsWhateverTheBodyShows) {
    // A higher level shows another body frame; the stars still start, and the pulse plays once
    // (used up under a trick mark too).
    auto c = onStage("SCALA40", "c13a12");
    // Level 3 wins the body frame, 6, while level 2 still has to start the stars. The effect hangs
    // on its own flag, not on the frame shown.
    c->setHighlight3(true);
    c->setHighlight2(true);
    EXPECT_EQ(c->card()->currentFrame(), 6);
    EXPECT_EQ(c->card()->estrelas()->currentFrame(), 1);
    EXPECT_TRUE(c->card()->estrelas()->isPlaying());
    // The tied-trick mark pins the body to frame 1, yet switching on level 5 runs the pulse to its
    // end, so it will not play later when the mark is gone.
    c->setHighlightVazaDraw(true);
    c->setHighlight5(true);
    EXPECT_EQ(c->card()->currentFrame(), 1);
    advance(1200);
    EXPECT_EQ(c->card()->pulse()->currentFrame(), 12);
}

TEST_F(CardStatesTest, TrickEffectGrowsTurnsAndSettlesOnce) {
    auto c = onStage("TRUCO", "c05a04");
    c->setHighlightVazaWinnerManilha(true);
    EXPECT_EQ(c->card()->currentFrame(), 1);
    // The three steps add up to 220: by 160 the win clip and the flare have left their first
    // frames, and at 220 the card stands at its largest, 1.1.
    advance(100);
    auto win = c->vazaWinAnimation();
    advance(60);
    EXPECT_GT(win->currentFrame(), 1);
    EXPECT_GT(c->flare()->currentFrame(), 1);
    // The flare has to be drawn over the other children.
    EXPECT_EQ(c->getChildIndex(c->flare()), c->numChildren() - 1);
    advance(60);
    EXPECT_NEAR(c->scaleX(), 1.1, 1e-9);
    // The angle is checked as a range from 7 to 11, since the effect does not promise one exact
    // value. The small margin allows for rounding.
    EXPECT_GE(c->rotation(), 7 - 1e-9);
    EXPECT_LE(c->rotation(), 11 + 1e-9);
    const double turned = c->rotation();
    advance(900);
    EXPECT_NEAR(c->scaleX(), 1, 1e-9);
    EXPECT_DOUBLE_EQ(c->rotation(), turned);  // the turn stays
    // Once per card.
    c->setHighlightVazaWinnerManilha(false);
    // Another kind of winner mark does not start the effect again: the once-only rule is shared
    // between the two marks. A second run would have moved the scale away from 1.
    c->setHighlightVazaWinnerSimples(true);
    advance(300);
    EXPECT_NEAR(c->scaleX(), 1, 1e-9);
}

TEST_F(CardStatesTest, ATiedTrickShakes) {
    auto c = onStage("HEARTS", "c05a04");
    c->setHighlightVazaDraw(true);
    // The shake is sampled three times: left of 300 at 420, right of it at 490, and back on
    // exactly 300 at 590. A leftover offset would move the card out of its place on the table.
    advance(420);
    EXPECT_LT(c->x(), 300);
    advance(70);
    EXPECT_GT(c->x(), 300);
    advance(100);
    EXPECT_DOUBLE_EQ(c->x(), 300);
    EXPECT_GT(c->vazaDrawAnimation()->currentFrame(), 1);
}

TEST_F(CardStatesTest, BelotePointsBadgeAndWinningCrown) {
    Card c("BELOTE");
    c.setValue("c11a10", "VEXA");
    // The second argument is the points, the third chooses a green or gray badge and the fourth
    // turns the winning crown on.
    c.showBelotePts(true, 20, true, false);
    EXPECT_TRUE(c.belotePts()->visible());
    EXPECT_EQ(c.belotePts()->currentFrameLabel(), "green");
    EXPECT_EQ(c.belotePts()->getChild<pf::TextField>("pts")->text(), "20");
    EXPECT_FALSE(c.beloteWinning()->visible());
    c.showBelotePts(true, 10, false, false);
    EXPECT_EQ(c.belotePts()->currentFrameLabel(), "gray");
    // Points of -1 show no badge, but the crown of a winning card.
    c.showBelotePts(true, -1, true, true);
    EXPECT_FALSE(c.belotePts()->visible());
    EXPECT_TRUE(c.beloteWinning()->visible());
    EXPECT_EQ(c.beloteWinning()->currentFrameLabel(), "in");
    EXPECT_EQ(c.beloteWinning()->getChild<pf::MovieClip>("crown")->currentFrameLabel(), "green");
    // Face down shows neither.
    c.setFliped(true);
    // Both are requested while the back is up, and both must stay hidden, since points or a crown
    // would give away a hidden card.
    c.showBelotePts(true, 5, false, true);
    EXPECT_FALSE(c.belotePts()->visible());
    EXPECT_FALSE(c.beloteWinning()->visible());
}

TEST_F(CardStatesTest, TheCrownRestsAtOutAndLeavesFromThere) {
    auto c = onStage("SUECA", "c11a10");
    c->showBelotePts(true, -1, false, true);
    // Twelve frames are enough for the entry to run to the "out" label, where the clip stops and
    // waits.
    frames(12);
    auto mark = c->beloteWinning();
    EXPECT_EQ(mark->currentFrameLabel(), "out");
    EXPECT_FALSE(mark->isPlaying());
    // Winning again while resting does not start the entry again.
    c->showBelotePts(true, -1, false, true);
    EXPECT_EQ(mark->currentFrameLabel(), "out");
    // Losing the lead does not hide the crown at once: the leaving part plays on from "out" to the
    // last frame. Only a further call, with the clip at its end, hides it.
    c->showBelotePts(true, -1, false, false);
    EXPECT_TRUE(mark->visible());
    EXPECT_TRUE(mark->isPlaying());
    frames(12);
    EXPECT_EQ(mark->currentFrame(), mark->totalFrames());
    c->showBelotePts(true, -1, false, false);
    EXPECT_FALSE(mark->visible());
}

TEST_F(CardStatesTest, ForcedMarkOfConquian) {
    Card c("CONQUIAN");
    EXPECT_FALSE(c.forzado()->visible());
    c.setForzado(true);
    EXPECT_TRUE(c.forzado()->visible());
    EXPECT_EQ(c.forzado()->getChild<pf::TextField>("forzarText")->text(), "FORÇADA");
    c.setForzado(false);
    EXPECT_FALSE(c.forzado()->visible());
    c.setForzado(true);
    // Setting the game again, even to the same name, resets the mark. Code that changes the game
    // has to set the forced flag afterwards.
    c.setGameType("CONQUIAN");
    EXPECT_FALSE(c.forzado()->visible());
}

TEST_F(CardStatesTest, HintAndPokerMarksLeaveWithTheBack) {
    Card c("POKER");
    c.setValue("e01", "POKER");
    c.pokerHigh()->setVisible(true);
    c.pokerHigh()->gotoAndStop("win");
    c.setFliped(true);
    // Turning the card clears marks that belong to the side before it: the poker mark goes when
    // the back comes, and the hint goes when the face returns.
    EXPECT_FALSE(c.pokerHigh()->visible());
    c.help()->setVisible(true);
    c.setFliped(false);
    EXPECT_FALSE(c.help()->visible());
}

TEST_F(CardStatesTest, DragBookkeepingAndReadings) {
    auto c = onStage("TRUCO", "e13b12");
    // -1 stands for no drag so far. startDrag() stores the position at that moment, here (120,
    // 80).
    EXPECT_EQ(c->initialDragX(), -1);
    EXPECT_EQ(c->initialDragY(), -1);
    c->setX(120);
    c->setY(80);
    c->startDrag();
    EXPECT_EQ(c->initialDragX(), 120);
    EXPECT_EQ(c->initialDragY(), 80);
    c->stopDrag();
    c->setDragLocked(true);
    EXPECT_TRUE(c->dragLocked());
    EXPECT_EQ(c->getSuit(), "e");
    EXPECT_EQ(c->getNumber(), "13");
    EXPECT_EQ(c->getWeight(), 12);
    // A card with a code prints the code itself; one without falls back to the general object
    // text.
    EXPECT_EQ(c->toString(), "e13b12");
    EXPECT_EQ(Card().toString(), "[object Card]");
    EXPECT_EQ(c->hitArea(), c->hitbox());
}

TEST_F(CardStatesTest, AddFeedbackUsesTheStandardFeedback) {
    Card c("TRUCO");
    c.addFeedback();
    EXPECT_TRUE(c.buttonMode());
    int called = 0;
    // The hook takes the place of the standard feedback from here on. The call above came before
    // it, so the count is 1, not 2.
    CardServices::setFeedback([&](pf::Sprite&) { ++called; });
    c.addFeedback();
    EXPECT_EQ(called, 1);
}

TEST_F(CardStatesTest, ExtraAnimationsFollowTheStoredSetting) {
    // With nothing stored by this test the animations count as on. The register is read at each
    // call, so a changed setting takes effect without a restart.
    EXPECT_TRUE(CardServices::extraAnimation());
    zt::Register::getInstance().setValue("extraAnimation", false);
    EXPECT_FALSE(CardServices::extraAnimation());
    zt::Register::getInstance().setValue("extraAnimation", true);
    EXPECT_TRUE(CardServices::extraAnimation());
}

TEST_F(CardStatesTest, RotationIsSupportedOffAndroid) {
    EXPECT_EQ(Card::supportsRotation(), !zt::DeviceID::isAndroid());
}

}  // namespace
