// The clips that the statistics screens take from the profile panels' family, made by their symbols in
// the running app: the empty-list animations write their texts on their own frames, and a rankings filter
// button takes touches on its whole hit box.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/InputManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

// Makes clips by symbol name, puts them on the stage of the signed-in app and checks what they
// show or how they react. The empty-list clips are first seen resting on frame 1, then played from
// frame 2 to their last frame, and only there are their texts and buttons looked up. The filter
// button is not played; it is tapped inside and outside its hit box.
class PanelFamilyClipsTest : public MenuTest {
  protected:
    /// The clip made by its symbol and put on the stage.
    pf::MovieClipPtr onStage(const std::string& symbol) {
        auto clip = pf::ClipLibrary::createAs<pf::MovieClip>(symbol);
        // A null clip stays off the stage and is still returned, so the caller's ASSERT_TRUE
        // reports the unknown symbol.
        if (clip) host.stage().addChild(clip);
        return clip;
    }
    /// Plays the clip from frame 2 as the screens do, to where it stops.
    bool playToTheEnd(pf::MovieClip& clip) {
        // Frame 1 is where the clip rests, so playing starts past it. Stopping is not enough: a
        // clip that halts early, or still plays when the 3000 limit runs out, gives false.
        clip.gotoAndPlay(2);
        return runUntil([&] { return !clip.isPlaying(); }, 3000) && clip.currentFrame() == clip.totalFrames();
    }
    static std::string labelOf(const pf::DisplayObjectPtr& button, const std::string& name) {
        return textOf(button, name);
    }
    // The selection is static and outlives the fixture; left set, "buraco" would reach the tests
    // that follow.
    void TearDown() override { LobbySelection::selectedGameType.reset(); }
};

TEST_F(PanelFamilyClipsTest, TheEmptyTrophiesAnimationInvitesToATournamentOrLeadsBackWithoutAGame) {
    signInAs("ana", "segredo", "ana@mail.com");
    for (const char* symbol : {"EmptyTrophyAnimation", "EmptyTrophyAnimationHoriz"})
        for (bool chosen : {false, true}) {
            SCOPED_TRACE(std::string(symbol) + (chosen ? " with a game" : " without a game"));
            if (chosen)
                LobbySelection::selectedGameType = "buraco";
            else
                LobbySelection::selectedGameType.reset();
            // Made after the selection is set, so the button reads "tournamentsUpper" with
            // "buraco" chosen and "back" with none.
            auto clip = onStage(symbol);
            ASSERT_TRUE(clip);
            run(300);
            EXPECT_EQ(clip->currentFrame(), 1) << "it rests on frame 1";
            EXPECT_FALSE(clip->isPlaying());
            ASSERT_TRUE(playToTheEnd(*clip));
            EXPECT_EQ(textOf(clip, "noTrophyDesc"), ResourceBundle::get("toWinATrophy"));
            EXPECT_EQ(labelOf(clip->getChildByName("tournamentButton"), "texto"),
                      ResourceBundle::get(chosen ? "tournamentsUpper" : "back"));
            // Each of the four passes takes its clip away, so the next one is alone on the stage.
            clip->parent()->removeChild(clip.get());
        }
}

TEST_F(PanelFamilyClipsTest, TheEmptyAchievementsAnimationAsksToCollectAndLabelsItsButtonInCapitals) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto clip = onStage("EmptyAchievementsAnimation");
    ASSERT_TRUE(clip);
    run(300);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->getChildByName("description")) << "nothing but the rest frame before it plays";
    ASSERT_TRUE(playToTheEnd(*clip));
    EXPECT_EQ(textOf(clip, "description"), ResourceBundle::get("collectAchiev"));
    EXPECT_EQ(labelOf(clip->getChildByName("acceptButton"), "texto"),
              ZTStringUtils::toUpperCase(ResourceBundle::get("achievements")));
    EXPECT_TRUE(clip->getChildByName("tournamentButton"));
}

TEST_F(PanelFamilyClipsTest, ARankingFilterButtonTakesATouchAnywhereOnItsHitBox) {
    signInAs("ana", "segredo", "ana@mail.com");
    for (const char* symbol : {"RankingFilterButton", "RankingFilterButtonHoriz"}) {
        SCOPED_TRACE(symbol);
        auto button = onStage(symbol);
        ASSERT_TRUE(button);
        button->setX(300);
        button->setY(300);
        run(100);
        EXPECT_EQ(button->currentFrame(), 1);
        // Compares two truths: the plain symbol must have a "bg" child, and the Horiz one must
        // have none.
        EXPECT_EQ(std::string(symbol) == "RankingFilterButton", button->getChildByName("bg") != nullptr);
        auto box = std::dynamic_pointer_cast<pf::Sprite>(button->getChildByName("hitbox"));
        ASSERT_TRUE(box);
        EXPECT_EQ(std::dynamic_pointer_cast<pf::Sprite>(button)->hitArea(), box);
        int taps = 0;
        button->addEventListener(pf::MouseEvent::CLICK, [&](pf::Event&) { ++taps; });
        // Just outside the drawn face, inside the hit box.
        const pf::Rectangle b = box->getBounds(box->root());
        // The bounds are in the root's coordinates. With a corner at 250, this tap lands at 252
        // and counts, while the later one at 230 must leave taps at 1.
        host.tap(b.x + 2, b.y + 2);
        run(50);
        EXPECT_EQ(taps, 1);
        host.tap(b.x - 20, b.y - 20);
        run(50);
        EXPECT_EQ(taps, 1) << "outside the hit box";
        button->parent()->removeChild(button.get());
    }
}

}  // namespace

}  // namespace zt::test
