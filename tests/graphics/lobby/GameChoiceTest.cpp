// The game choice's own parts: advert tiles, the filter bar's search button and the back key.
#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "game/GameType.h"
#include "graphics/lobby/GameSearchScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/screen/Dialog.h"
#include "utils/RateUtils.h"

namespace {

using zt::GameChoiceScreen;
using zt::GameType;
using zt::ResourceBundle;

class GameChoiceTest : public zt::test::RoomsTest {
  protected:
    /// The game choice drawn again with this game list.
    void drawGames(std::vector<std::string> games) {
        GameType::allGamesList = std::move(games);
        lobby()->updateGameOrder();
    }
    static double faceWidth(const pf::DisplayObjectPtr& tile) { return child(tile, "bg")->width(); }
    static double faceHeight(const pf::DisplayObjectPtr& tile) { return child(tile, "bg")->height(); }
};

TEST_F(GameChoiceTest, AdvertGamesStandInTheirOwnTilesAndATapOpensTheirStorePageNotARoom) {
    ASSERT_TRUE(startSignedIn());
    // The store's PC edition (the desktop's device) shows no adverts; a phone does.
    zt::Entry::googlePlayPC = false;
    drawGames({"truco", "bingo", "buraco", "pokertexas", "tranca", "domino", "cacheta", "sueca"});
    auto bingo = tile("bingo"), poker = tile("pokertexas"), truco = tile("truco");
    ASSERT_TRUE(bingo && poker && truco);
    EXPECT_EQ(GameChoiceScreen::isAdGame("bingo"), 2);
    EXPECT_EQ(textOf(bingo, "bannerTxt"), ResourceBundle::get("gameAdTextBINGO"));
    EXPECT_EQ(textOf(poker, "bannerTxt"), ResourceBundle::get("gameAdTextPOKERTEXAS"));
    EXPECT_FALSE(textOf(bingo, "bannerTxt").empty());
    // Bingo spans two columns of a row, poker two rows of a column.
    EXPECT_GT(faceWidth(bingo), 1.9 * faceWidth(truco));
    EXPECT_NEAR(faceHeight(bingo), faceHeight(truco), 1);
    EXPECT_GT(faceHeight(poker), 1.9 * faceHeight(truco));
    EXPECT_NEAR(faceWidth(poker), faceWidth(truco), 1);
    ASSERT_TRUE(child(bingo, "logo"));

    tap(bingo);
    run(100);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find(zt::RateUtils::storeApplicationId("bingo")), std::string::npos) << opened[0];
    EXPECT_TRUE(lobby());
    EXPECT_FALSE(rooms());
    // A playable tile still opens its game (its play-now screen or its rooms).
    tap(truco);
    run(100);
    EXPECT_FALSE(lobby());
}

TEST_F(GameChoiceTest, TheFilterBarsSearchButtonOpensTheFindAGameScreenAndTheBackKeyReturns) {
    ASSERT_TRUE(startSignedIn());
    auto filter = child(lobby()->continuePlayingCard, "gameFilter");
    ASSERT_TRUE(filter);
    auto search = child(filter, "searchBtn");
    ASSERT_TRUE(search);
    tap(search);
    run(100);
    auto* found = dynamic_cast<zt::GameSearchScreen*>(active());
    ASSERT_TRUE(found);
    found->goBack();
    run(100);
    EXPECT_TRUE(lobby());
}

TEST_F(GameChoiceTest, TheBackKeyClosesThePlayerSearchBeforeAskingToLeaveTheApp) {
    ASSERT_TRUE(startSignedIn());
    auto search = std::make_shared<zt::SearchScreen>();
    host.stage().addChild(search);
    ASSERT_EQ(zt::SearchScreen::currentInstance, search.get());
    lobby()->goBack();
    run(100);
    EXPECT_FALSE(search->parent());
    EXPECT_FALSE(lobby()->optionDialogMc && lobby()->optionDialogMc->parent());
    lobby()->goBack();
    run(100);
    EXPECT_TRUE(lobby()->optionDialogMc && lobby()->optionDialogMc->parent());
}

}  // namespace
