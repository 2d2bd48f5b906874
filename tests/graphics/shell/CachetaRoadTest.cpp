// Whole rummy training games in the app, as a user plays them: the game choice, the game's tile, its
// training room, the bots' level, then every draw and discard by taps at screen positions (the stock's
// top card, a card of the hand, the discard pile), each chosen from what the table shows, to the
// end-of-game screen: Cacheta with four seats, Pife with two, and Chinchón and Gin Rummy from their own
// tiles (Chinchón with the Spanish deck).
#include <gtest/gtest.h>

#include "../../cacheta/table/CachetaTapPlayer.h"
#include "RummyRoadTest.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/system/CachetaSystem.h"
#include "graphics/cards/CardStyle.h"

namespace {

using zt::CachetaGameScreen;

class CachetaRoadTest : public zt::test::RummyRoadTest {
  protected:
    static constexpr int MAX_STEPS = 60000;
};

TEST_F(CachetaRoadTest, ATrainingGameIsPlayedByTapsFromTheGameChoiceToTheEndScreen) {
    CachetaGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("cacheta", "hard", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->botLevel, 3);  // the chosen level is the level played
    zt::test::CachetaTapPlayer user;
    ASSERT_TRUE(playToTheEndScreen(*table, user, MAX_STEPS))
        << "draws " << user.draws << " discards " << user.discards << " engine turn " << engine->currentPlayer
        << " shown " << table->currentPlayerPosition << " hand " << table->southHandList.size()
        << " engine hand " << engine->handIds("SOUTH").size();
    EXPECT_TRUE(engine->gameEnded);
    EXPECT_GE(user.draws, 3);
    EXPECT_GE(user.discards, 3);
    // Every seat's cards went back to the pool with the end of the game.
    EXPECT_TRUE(table->southHandList.empty());
    EXPECT_TRUE(table->cards.empty());
}

TEST_F(CachetaRoadTest, APifeTrainingGameIsPlayedByTapsFromItsTileToTheEndScreen) {
    CachetaGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("pifpaf", "easy", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(table->getDirections().size(), 2u);
    zt::test::CachetaTapPlayer user;
    ASSERT_TRUE(playToTheEndScreen(*table, user, MAX_STEPS))
        << "draws " << user.draws << " discards " << user.discards;
    EXPECT_TRUE(engine->gameEnded);
    EXPECT_GE(user.discards, 3);
}

struct TwoSeatRummy {
    const char* tile;
    bool spanishFaces;
};

class TwoSeatRummyRoadTest : public CachetaRoadTest, public ::testing::WithParamInterface<TwoSeatRummy> {};

TEST_P(TwoSeatRummyRoadTest, AGameIsPlayedByTapsFromItsTileToTheEndScreenWithTheGamesDeck) {
    const auto game = GetParam();
    CachetaGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable(game.tile, "easy", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(table->getDirections().size(), 2u);
    ASSERT_TRUE(runUntil([&] { return table->isCardsSelectable; }, 15000));
    ASSERT_FALSE(table->southHandList.empty());
    for (const auto& card : table->southHandList)
        EXPECT_EQ(zt::CardStyle::isSpanish(card->cardTypeRegister()), game.spanishFaces) << card->value();
    zt::test::CachetaTapPlayer user;
    ASSERT_TRUE(playToTheEndScreen(*table, user, MAX_STEPS))
        << "draws " << user.draws << " discards " << user.discards << " knocks " << user.knocks;
    EXPECT_TRUE(engine->gameEnded);
    EXPECT_GE(user.discards, 3);
}

INSTANTIATE_TEST_SUITE_P(FromTheirTiles, TwoSeatRummyRoadTest,
                         ::testing::Values(TwoSeatRummy{"chinchon", true}, TwoSeatRummy{"ginrummy", false}),
                         [](const auto& info) { return std::string(info.param.tile); });

}  // namespace
