// The game choice's "Keep playing" card as the app draws it from the games played last.
#include <gtest/gtest.h>

#include "AppServicesFixture.h"
#include "graphics/util/LastGamesPlayedManager.h"

namespace {

class KeepPlayingTest : public zt::test::AppServicesTest {};

TEST_F(KeepPlayingTest, TheCardShowsTheGamesPlayedAndNoEmptyTiles) {
    zt::LastGamesPlayedManager::registerLastGamesPlayed("truco");
    ASSERT_TRUE(startOffline());
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby && lobby->continuePlayingCard);
    int shown = 0;
    for (const char* slot : {"game1", "game2", "game3"}) {
        auto tile = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            lobby->continuePlayingCard->getChildByName(slot));
        ASSERT_TRUE(tile) << slot;
        if (!tile->visible()) continue;
        ++shown;
        // Every tile that shows is a game: its name is on it.
        auto name = std::dynamic_pointer_cast<pf::TextField>(tile->getChildByName("gameNameTxt"));
        ASSERT_TRUE(name) << slot;
        EXPECT_TRUE(name->visible()) << slot;
        EXPECT_FALSE(name->text().empty()) << slot;
    }
    EXPECT_EQ(shown, 1);
    // The played game's tile opens it.
    auto first = lobby->continuePlayingCard->getChildByName("game1");
    ASSERT_TRUE(host.tapObject(*first));
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::PlayNow); }, 5000));
}

}  // namespace
