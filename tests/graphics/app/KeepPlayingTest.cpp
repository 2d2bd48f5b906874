// The game choice's "Keep playing" card as the app draws it from the games played last.
#include <gtest/gtest.h>

#include "AppServicesFixture.h"
#include "graphics/util/LastGamesPlayedManager.h"

namespace {

class KeepPlayingTest : public zt::test::AppServicesTest {};

TEST_F(KeepPlayingTest, TheCardShowsTheGamesPlayedAndEmptyPlacesWithoutPattern) {
    zt::LastGamesPlayedManager::registerLastGamesPlayed("truco");
    ASSERT_TRUE(startOffline());
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby && lobby->continuePlayingCard);
    int games = 0;
    for (const char* slot : {"game1", "game2", "game3"}) {
        auto tile = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            lobby->continuePlayingCard->getChildByName(slot));
        ASSERT_TRUE(tile) << slot;
        ASSERT_TRUE(tile->visible()) << slot;
        auto name = std::dynamic_pointer_cast<pf::TextField>(tile->getChildByName("gameNameTxt"));
        auto pattern = tile->getChildByName("bgGrid");
        ASSERT_TRUE(name && pattern) << slot;
        // A game's tile has its name and pattern; an empty place has neither.
        const bool game = !name->text().empty();
        EXPECT_EQ(pattern->visible(), game) << slot;
        games += game ? 1 : 0;
    }
    EXPECT_EQ(games, 1);
    // The played game's tile opens it.
    auto first = lobby->continuePlayingCard->getChildByName("game1");
    ASSERT_TRUE(host.tapObject(*first));
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::PlayNow); }, 5000));
}

}  // namespace
