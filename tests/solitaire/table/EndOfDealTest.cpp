// After a signed-in player's won deal: the end-of-deal dialog's new deal, the rating prompt it may
// bring, and the streak screen the dialog brings. (Leaving for a fresh table: the road tests.)
#include <gtest/gtest.h>

#include <set>

#include "SolitaireTableFixture.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/UserCredit.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "utils/ZTStringUtils.h"

using namespace zt;
using zt::test::SolitaireTableTest;

namespace {

class SolitaireEndOfDealTest : public SolitaireTableTest {
  protected:
    SolitaireEndOfDealTest() {
        user = zt::test::signIn();
        auto hooks = ScreenHooks::hooks();
        hooks.newRatingOverlay = [this]() -> pf::DisplayObjectPtr {
            auto prompt = std::make_shared<pf::Sprite>();
            prompt->setName("ratingPrompt");
            prompts.push_back(prompt);
            return prompt;
        };
        hooks.showStreakScreen = [this](Screen&, const pf::Value& streak) {
            streaks.push_back(streak);
            return true;
        };
        ScreenHooks::set(hooks);
    }
    /// The rating prompt's conditions: `played` games so far, the last one won, the app not rated.
    static void ratingState(int played) {
        auto& store = Register::getInstance();
        store.setValue("rating_playedGames", played);
        store.setValue("i_won_last_match", true);
        store.deleteKey("ratedApp");
    }
    /// A deal won as the engine ends it, then the result panel's ok: the end-of-deal dialog.
    void winAndOpenTheDialog(bool newTable = true) {
        if (newTable) {
            openAndDeal();
            advance(4000);
        }
        table->endGame(
            pf::Map::make({{"moves", 90}, {"timeElapsed", "04:37"}, {"points", 9500}, {"mode", 1}}));
        advance(1500);
        ASSERT_TRUE(table->resultPanel());
        ASSERT_TRUE(host.tapObject(*table->resultPanel()->getChildByName("ok")));
        advance(100);
        ASSERT_TRUE(table->endOfDealDialog());
        // Over everything on the stage, fitted to the screen.
        ASSERT_EQ(table->endOfDealDialog()->parent(), static_cast<pf::DisplayObjectContainer*>(&host.stage()));
    }
    void tapOnTheDialog(const std::string& button) {
        ASSERT_TRUE(host.tapObject(*table->endOfDealDialog()->getChildByName(button)));
        advance(300);
    }
    bool promptOnStage() { return !prompts.empty() && prompts.back()->stage() == &host.stage(); }
    std::shared_ptr<DIVUUser> user;
    std::vector<pf::DisplayObjectPtr> prompts;
    std::vector<pf::Value> streaks;
};

TEST_F(SolitaireEndOfDealTest, AWonDealShowsTheCoinBalanceAsCreditedAtItsEnd) {
    openAndDeal();
    advance(4000);
    auto credits = table->getObjAs<pf::DisplayObjectContainer>("credits");
    ASSERT_TRUE(credits);
    auto text = std::dynamic_pointer_cast<pf::TextField>(credits->getChildByName("txt"));
    ASSERT_TRUE(text);
    // The engine has credited the deal's coins when it ends the deal.
    UserCredit::userCoinsCache = 4321;
    ASSERT_NE(text->text(), ZTStringUtils::formatInt(4321));
    table->endGame(pf::Map::make({{"moves", 90}, {"timeElapsed", "04:37"}, {"points", 9500}, {"mode", 1}}));
    EXPECT_EQ(text->text(), ZTStringUtils::formatInt(4321));
}

TEST_F(SolitaireEndOfDealTest, ANewDealBringsTheRatingPromptOnlyWhenItIsDueAndNeverAClosedOneAgain) {
    // Two games played, the minimum three: no prompt, the next deal comes.
    winAndOpenTheDialog();
    ratingState(2);
    tapOnTheDialog("newgame");
    advance(5000);
    EXPECT_TRUE(prompts.empty());
    EXPECT_FALSE(table->endOfDealDialog());
    EXPECT_EQ(table->deckList.size(), 24u);

    // Due now: the prompt comes over the next deal; the player closes it.
    winAndOpenTheDialog(false);
    ratingState(3);
    tapOnTheDialog("close");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(promptOnStage());
    // It is the screens' current overlay while it stands; closed, the slot is free again.
    ASSERT_TRUE(Screen::co);
    EXPECT_TRUE(Screen::co->contains(prompts.back().get()));
    prompts.back()->parent()->removeChild(prompts.back().get());
    EXPECT_FALSE(Screen::co);
    advance(5000);

    // Rated since: the closed prompt does not come back with the next deal.
    winAndOpenTheDialog(false);
    ratingState(3);
    Register::getInstance().setValue("ratedApp", true);
    tapOnTheDialog("newgame");
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_FALSE(promptOnStage());
}

// What closes the current overlay (here the choice overlay's cancel) takes the prompt off the stage.
TEST_F(SolitaireEndOfDealTest, ClosingTheCurrentOverlayTakesTheRatingPromptAway) {
    winAndOpenTheDialog();
    ratingState(3);
    tapOnTheDialog("newgame");
    ASSERT_TRUE(promptOnStage());
    table->onCancelCo();
    EXPECT_FALSE(promptOnStage());
    EXPECT_FALSE(Screen::co);
}

// After a lost deal the prompt is not due, and the count of played games stays as it was.
TEST_F(SolitaireEndOfDealTest, ANewDealAfterALossKeepsTheCountOfPlayedGames) {
    winAndOpenTheDialog();
    ratingState(12);
    Register::getInstance().setValue("i_won_last_match", false);
    tapOnTheDialog("newgame");
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(Register::getInstance().getNumber("rating_playedGames"), 12);
}

TEST_F(SolitaireEndOfDealTest, TheDialogShowsAPendingStreakATurnOfTheLoopLaterOnce) {
    openAndDeal();
    advance(4000);
    table->endGame(pf::Map::make({{"moves", 70}, {"timeElapsed", "02:50"}, {"points", 9900}, {"mode", 1}}));
    advance(1500);
    // The streak the server reported at the deal's end.
    table->matchEnd().userStreakToShow = pf::Value(4);
    ASSERT_TRUE(host.tapObject(*table->resultPanel()->getChildByName("ok")));
    ASSERT_TRUE(table->endOfDealDialog());
    EXPECT_TRUE(streaks.empty());
    advance(10);
    ASSERT_EQ(streaks.size(), 1u);
    EXPECT_EQ(streaks[0].toInt(), 4);
    EXPECT_TRUE(table->matchEnd().userStreakToShow.isNullish());
    // Leaving for a fresh table shows it no second time.
    tapOnTheDialog("leave");
    EXPECT_EQ(streaks.size(), 1u);
    if (auto* fresh = dynamic_cast<SolitaireGameScreen*>(Screen::activeScreen()))
        table = std::static_pointer_cast<SolitaireGameScreen>(fresh->self());
}

TEST_F(SolitaireEndOfDealTest, TheResultsHeadlineOpensOnceAndTurnsFromFrame52WhileThePanelIsOpen) {
    openAndDeal();
    advance(4000);
    table->endGame(pf::Map::make({{"moves", 70}, {"timeElapsed", "02:50"}, {"points", 9900}, {"mode", 1}}));
    auto panel = table->resultPanel();
    ASSERT_TRUE(panel);
    auto anim = std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("anim"));
    ASSERT_TRUE(anim);
    auto text = std::dynamic_pointer_cast<pf::MovieClip>(anim->getChildByName("text"));
    ASSERT_TRUE(text);
    // The caption of the player's locale, in the player's words.
    EXPECT_EQ(text->currentLabel(), ResourceBundle::getLocaleFrame());
    auto caption =
        std::dynamic_pointer_cast<pf::DisplayObjectContainer>(text->getChildByName(text->currentLabel()));
    ASSERT_TRUE(caption);
    auto words = std::dynamic_pointer_cast<pf::TextField>(caption->getChildByName("caption"));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->text(), GameScreen::getString("youWin"));
    // At 30 frames a second: past frame 2 at once, the opening done within its 79 frames.
    advance(500);
    EXPECT_GT(anim->currentFrame(), 2);
    EXPECT_LT(anim->currentFrame(), 52);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        advance(50);
        if (i > 60) seen.insert(anim->currentFrame());
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_GE(*seen.begin(), 52);
    EXPECT_EQ(*seen.rbegin(), anim->totalFrames());
    EXPECT_GT(seen.size(), 10u);
    // Closed, it turns no more.
    ASSERT_TRUE(host.tapObject(*panel->getChildByName("ok")));
    advance(3000);
    const int at = anim->currentFrame();
    advance(3000);
    EXPECT_EQ(anim->currentFrame(), at);
}

}  // namespace

namespace {

TEST_F(SolitaireEndOfDealTest, ForAGermanPlayerTheDialogsMatchValueTitleIsSetSmaller) {
    const auto titleSize = [&] {
        auto title = std::dynamic_pointer_cast<pf::TextField>(
            table->endOfDealDialog()->getChildByName("matchValueTitle"));
        return title ? title->defaultTextFormat().size.value_or(0) : -1;
    };
    ResourceBundle::userPreferredLocale = "_de_DE";
    winAndOpenTheDialog();
    EXPECT_EQ(titleSize(), 24);
    tapOnTheDialog("newgame");
    advance(5000);
    ResourceBundle::userPreferredLocale = "_en_US";
    winAndOpenTheDialog(false);
    EXPECT_NE(titleSize(), 24);
    ResourceBundle::userPreferredLocale.reset();
}

}  // namespace
