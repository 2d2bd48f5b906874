// The play-now screen's game-mode switch and special-tournament alert.
#include <fstream>

#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "graphics/util/LobbySelection.h"
#include "platform/native/AnalyticsKit.h"

namespace {

using zt::PlayNowOverlay;

class PlayNowTest : public zt::test::RoomsTest {
  protected:
    /// The remote configuration as the service sends it.
    void remote(const std::string& json) { std::ofstream(native.file("remoteconfig.json")) << json; }
    PlayNowOverlay* playNow() const { return dynamic_cast<PlayNowOverlay*>(active()); }
    /// Opens the game from the game choice and waits for its play-now screen.
    bool openPlayNow(const std::string& game) {
        auto t = tile(game);
        if (!t) return false;
        tap(t);
        return runUntil([&] { return playNow() != nullptr; }, 3000);
    }
};

TEST_F(PlayNowTest, TheGameModeSwitchOpensTheOtherModeInTheScreensPlace) {
    // The layout with the switch, not the cosmetics one that card games get by default.
    remote(R"({"SHOW_NEW_PLAYNOW_SCREEN_WITHOUT_RULES_AND_WITH_GAMEMODE": "true",
               "SHOW_CUSTOM_ITEMS_SELECTION": "false"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("buraco"));
    ASSERT_TRUE(playNow()->isGameWithAlternativeMode);
    auto mode = child<pf::MovieClip>(playNow()->clip, "gameModeOption");
    ASSERT_TRUE(mode) << playNow()->layoutLabel();
    EXPECT_EQ(playNow()->layoutLabel().rfind("landscape_sem_regras", 0), 0u);
    EXPECT_TRUE(mode->visible());
    EXPECT_EQ(mode->currentFrame(), 1);  // Buraco is played by four
    tap(mode);
    run(100);
    auto* other = playNow();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->gameKey, "buracomano");
    EXPECT_EQ(zt::LobbySelection::selectedGameType.value_or(""), "buracomano");
    // In the first one's place: the game choice is right below.
    ASSERT_TRUE(other->parentScreen());
    EXPECT_TRUE(other->parentScreen()->is(zt::ScreenKind::GameChoice));
    auto sent = pf::AnalyticsKit::instance().events("click_change_game_mode");
    ASSERT_EQ(sent.size(), 1u);
    // Back in pairs: the two-player mode shows the switch's other frame.
    EXPECT_EQ(child<pf::MovieClip>(other->clip, "gameModeOption")->currentFrame(), 2);
}

TEST_F(PlayNowTest, ASpecialTournamentShowsItsAlertWhichLeadsToAllRooms) {
    remote(R"({"GAMES_WITH_SPECIAL_TOURNAMENT": "BURACO,TRUCO"})");
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("buraco"));
    auto alert = child<pf::MovieClip>(playNow()->clip, "anniversaryTournamentAlert");
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->visible());
    EXPECT_EQ(child<pf::MovieClip>(alert, "title")->currentFrameLabel(), "pt_BR");
    tap(alert);
    run(100);
    EXPECT_TRUE(rooms());
}

TEST_F(PlayNowTest, WithoutASpecialTournamentTheAlertIsHidden) {
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openPlayNow("buraco"));
    auto alert = child<pf::MovieClip>(playNow()->clip, "anniversaryTournamentAlert");
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->visible());
}

}  // namespace
