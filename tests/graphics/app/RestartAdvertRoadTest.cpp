// "Restart match" from a training table's menu, offline, where the advert stand-in draws its adverts on
// the stage: the advert shown on the way does not hold the new match back; its table opens at once.
#include <gtest/gtest.h>

#include "AdvertRoad.h"

namespace {

using pf::StageAdPresenter;

class RestartAdvertRoadTest : public zt::test::AdvertRoadTest {
  protected:
    /// Closes the advert on screen with its close button.
    void closeAdvert() {
        auto ad =
            std::dynamic_pointer_cast<pf::DisplayObjectContainer>(shownAdvert(StageAdPresenter::FULL_SCREEN));
        ASSERT_TRUE(ad);
        tapOn(ad->getChildByName(StageAdPresenter::CLOSE));
    }
    /// From the game's play-now screen to a training match under way, as a new user comes to it: with
    /// any advert on the road closed, and the easy bots taken where the set-up asks.
    void startTraining(const std::string& game) {
        zt::test::markTutorialSeen(game);
        openPlayNow(game);
        ASSERT_TRUE(playNow());
        tapPlayWithBots();
        ASSERT_NO_FATAL_FAILURE(untilTheMatchBegins());
    }
    /// Closes the adverts and answers the set-up until a match is under way.
    void untilTheMatchBegins() {
        for (int i = 0; i < 400 && !(table() && table()->hasGameBegan()); ++i) {
            if (shownAdvert(StageAdPresenter::FULL_SCREEN)) {
                ASSERT_NO_FATAL_FAILURE(closeAdvert());
            }
            if (table())
                if (auto level = table()->guiLayer->getChildByName("BotDificultyDialog"))
                    zt::test::playTrainingLevel(level, "easy");
            run(100);
        }
        ASSERT_TRUE(table() && table()->hasGameBegan()) << "no match began";
    }
};

TEST_F(RestartAdvertRoadTest, TheNewTableOfARestartOpensAtOnceUnderTheAdvert) {
    // The rules alone refuse adverts for the first hour; offline the service still shows one.
    writeNative("remoteconfig", R"({"INTERSTITIAL_FREQUENCY_CAP_AFTER_APP_OPEN": 3600})");
    ASSERT_TRUE(startOffline());
    for (const char* game : {"buraco", "truco", "scala40"}) {
        SCOPED_TRACE(game);
        ASSERT_NO_FATAL_FAILURE(startTraining(game));
        run(3000);
        const std::weak_ptr<zt::GameFactory::Table> old = zt::GameFactory::currentGame;
        auto fresh = [&]() -> zt::GameScreen* {
            auto now = zt::GameFactory::currentGame;
            return now && now != old.lock() ? dynamic_cast<zt::GameScreen*>(now.get()) : nullptr;
        };
        ASSERT_NO_FATAL_FAILURE(restartFromTheMenu());
        run(100);
        ASSERT_TRUE(shownAdvert(StageAdPresenter::FULL_SCREEN)) << "no advert came with the restart";
        // The new table is there already, the advert over it.
        EXPECT_TRUE(fresh() && fresh() == table());
        ASSERT_NO_FATAL_FAILURE(closeAdvert());
        ASSERT_TRUE(runUntil([&] { return fresh() && fresh() == table(); }, 10000));
        ASSERT_NO_FATAL_FAILURE(untilTheMatchBegins());
        // Back to the game choice for the next game: leave the table, an advert on the way, the rooms.
        fresh()->onExit();
        for (int i = 0; i < 400 && !playNow(); ++i) {
            if (shownAdvert(StageAdPresenter::FULL_SCREEN)) {
                ASSERT_NO_FATAL_FAILURE(closeAdvert());
            }
            run(100);
        }
        ASSERT_TRUE(playNow());
        playNow()->goBack();
        ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 5000));
    }
}

}  // namespace
