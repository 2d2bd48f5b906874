#include <gtest/gtest.h>

#include <algorithm>

#include "../AppFixture.h"
#include "app/AppGames.h"
#include "app/AppStart.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "utils/ResourceBundle.h"

namespace zt::test {
namespace {

class AppGamesTest : public AppTest {};

// The factory's table of tables is the app's registrations: every catalogue key of a built game is played
// by exactly one table, and the family a game declares is the catalogue's family of its keys.
TEST_F(AppGamesTest, EveryRegisteredKeyHasOneTableOfItsFamily) {
    AppStart::installSeams();
    for (const auto& k : GameType::ALL()) {
        int count = 0;
        for (const auto& r : GameFactory::tableOfTables())
            count += static_cast<int>(std::count(r.keys.begin(), r.keys.end(), k));
        EXPECT_LE(count, 1) << k;
        if (GameType::isTrucoFamily(k) || GameType::isBuracoFamily(k)) {
            EXPECT_EQ(count, 1) << k;
        }
    }
    ASSERT_TRUE(GameFactory::rowFor("TRUCOESPANHOL"));
    EXPECT_EQ(GameFactory::rowFor("TRUCOESPANHOL")->screen, "TrucoGameScreen");
    ASSERT_TRUE(GameFactory::rowFor("VEXABURACOMANO"));
    EXPECT_EQ(GameFactory::rowFor("VEXABURACOMANO")->screen, "BuracoGameScreen");
    EXPECT_FALSE(GameFactory::rowFor("truco"));
    for (const auto& game : AppGames::all()) {
        EXPECT_TRUE(game.makeTable && game.registerClips) << game.screen;
        for (const auto& k : game.keys) {
            // A game the configuration offers offline has a local engine; a server-run one need not.
            std::string lower = k;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            const std::string offline = "," + ResourceBundle::getConf("offline_games") + ",";
            if (offline.find("," + lower + ",") != std::string::npos) {
                EXPECT_TRUE(game.playsOffline) << k;
            }
            EXPECT_TRUE(std::count(GameType::ALL().begin(), GameType::ALL().end(), k)) << k;
            if (game.family == "truco") {
                EXPECT_TRUE(GameType::isTrucoFamily(k)) << k;
            }
            if (game.family == "buraco") {
                EXPECT_TRUE(GameType::isBuracoFamily(k)) << k;
            }
        }
        EXPECT_TRUE(GameFactory::hasTable(game.keys.front())) << game.screen;
    }
}

}  // namespace
}  // namespace zt::test
