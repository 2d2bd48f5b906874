// The header's performance panel reached by taps on the user panel's level block: the answer of the
// server drawn in its two layouts, the game and period chosen from list popups, and the back key.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "game/GameType.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/component/ComboBox.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/profile/TopProfileHeaderStats.h"
#include "graphics/util/LobbySelection.h"

namespace zt::test {

namespace {

// Entries 0 to 4 fill the left column. Entries 5 to 8 and entry 12 fill the right one. Entry 9 is
// the level, 10 the progress towards the next as a fraction, and 11 the rank's name.
const std::vector<std::string> FULL = {"5",    "3", "1", "9",   "0",    "2h", "7",
                                       "1500", "4", "8", "0.5", "Ouro", "12", ""};

class ProfileHeaderPerformanceTest : public ProfileHeaderTest {
  protected:
    /// Opens the panel as the user does, by the level block of the user panel.
    bool openPanel(TopProfileHeader& h) {
        // The block is called "bottom" in the user panel. True means that the figures were asked
        // for; callers wait for rightData to know that they are drawn.
        if (!tapAt(in(h.user(), "bottom"), 300)) return false;
        return runUntil([&] { return !server.callsOf(TopProfileHeaderStats::GET_PERFORMANCE).empty(); },
                        3000);
    }
    // The text a chooser at the top of the panel shows: "gameType" for the game, "rankingType" for
    // the period.
    std::string chooser(TopProfileHeader& h, const std::string& name) {
        return textOf(in(in(h.statsPanel().panel(), "top"), name), "text");
    }
    // The game the panel is expected to open on: the current one if there is one, otherwise the
    // first of the app's list, which must not be empty.
    static std::string firstGame() {
        const auto& current = GameType::getCurrentGame();
        return current ? *current : GameType::allGamesList.front();
    }
};

// Bingo has no draws, rounds or abandoned matches on show, so the left column shrinks although the
// server sends the same full answer.
TEST_F(ProfileHeaderPerformanceTest, WhileBingoIsChosenInTheLobbyTheBodyShowsBingosAndMatchesAlone) {
    // Set before the header is opened, so the panel is built with the choice already made.
    LobbySelection::selectedGameType = "bingo";
    server.answer(TopProfileHeaderStats::GET_PERFORMANCE, textList(FULL));
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    auto body = h->statsPanel().body();
    ASSERT_TRUE(runUntil([&] { return textOf(body, "rightData") != ""; }, 3000));
    // Entries 0 and 3 of the answer, each followed by a line break; the full layout puts breaks
    // between its five entries and none after the last.
    EXPECT_EQ(textOf(body, "leftData"), "5\n9\n");
    auto left = in(body, "leftPanel");
    for (const char* name : {"draw", "rounds", "left"}) EXPECT_FALSE(in(left, name)->visible()) << name;
    EXPECT_TRUE(in(left, "victory")->visible());
    // The choice is static and outlives the fixture; left set, it would give later tests the bingo
    // layout.
    LobbySelection::selectedGameType.reset();
}

class ProfileHeaderPerformanceBothTest : public ProfileHeaderPerformanceTest,
                                         public ::testing::WithParamInterface<bool> {};

// Checks the opening request, with its default game and period, and then where each entry of a
// full answer is drawn.
TEST_P(ProfileHeaderPerformanceBothTest, TheLevelBlockOpensTheResultsOfTheGameByLevelInTheFullLayout) {
    const bool landscape = GetParam();
    {
        server.answer(TopProfileHeaderStats::GET_PERFORMANCE, textList(FULL));
        auto h = openHeader(landscape);
        ASSERT_TRUE(h);
        ASSERT_TRUE(openPanel(*h));
        EXPECT_EQ(h->frame(), TopProfileHeaderStats::STATS_FRAME);
        auto asked = server.callsOf(TopProfileHeaderStats::GET_PERFORMANCE);
        // Exactly one request: setting the two choosers to their defaults must not ask again.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].args[0].toText(), firstGame());
        EXPECT_EQ(asked[0].args[1].toText(), "level");
        EXPECT_EQ(chooser(*h, "gameType"), ResourceBundle::get(firstGame()));
        EXPECT_EQ(chooser(*h, "rankingType"), ResourceBundle::get("level"));
        auto body = h->statsPanel().body();
        ASSERT_TRUE(body);
        ASSERT_TRUE(runUntil([&] { return textOf(body, "rightData") != ""; }, 3000));
        EXPECT_TRUE(body->visible());
        EXPECT_EQ(textOf(body, "gameName"), ResourceBundle::get(firstGame()));
        EXPECT_EQ(textOf(body, "leftData"), "5\n3\n1\n9\n0");
        // The order on screen is not that of the answer: the achievements, entry 12, come fourth,
        // before entry 8. The position, entry 6, gets its ordinal sign.
        EXPECT_EQ(textOf(body, "rightData"), "2h\n7º\n1500\n12\n4");
        EXPECT_EQ(textOf(body, "rankLevel"), ResourceBundle::get("levelOnGame") + " 8");
        EXPECT_EQ(textOf(body, "rankName"), "Ouro");
        auto progress = in(body, "progress");
        EXPECT_TRUE(progress->visible());
        // Measured against the track's own width, so the check holds whatever size the layout
        // gives it.
        EXPECT_DOUBLE_EQ(in(progress, "bar")->width(), 0.5 * in(progress, "total")->width());
        // With the level block on show the background is 511 high and the columns start at 300,
        // below the block; without it they move up to 70 and the background shrinks to 240.
        EXPECT_DOUBLE_EQ(in(body, "bg")->height(), 511);
        for (const char* name : {"leftPanel", "rightPanel", "leftData", "rightData"})
            EXPECT_DOUBLE_EQ(in(body, name)->y(), 300) << name;
        EXPECT_TRUE(in(in(body, "rightPanel"), "achievLabel")->visible());
        auto dragged = h->statsPanel().dragObj();
        ASSERT_TRUE(dragged);
        // The scrolling window's height, in landscape about a quarter of that in portrait.
        EXPECT_DOUBLE_EQ(dragged->panelBounds().height, landscape ? 180 : 700);
        // The bar stays in front of the panel.
        EXPECT_TRUE(tapAt(h->userTop()->getChildByName("back")));
        EXPECT_NE(h->frame(), TopProfileHeaderStats::STATS_FRAME);
    }
}

// Goes through three answers on one open panel: a short one, none at all, and a full one. The body
// must lose its level block, hide, and come back.
TEST_F(ProfileHeaderPerformanceTest, AShortAnswerDropsTheLevelBlockAndAChosenPeriodAsksAgain) {
    // Nine entries, up to index 8: no level, progress, rank name or achievements.
    server.answer(TopProfileHeaderStats::GET_PERFORMANCE,
                  textList({"5", "3", "1", "9", "0", "2h", "7", "1500", "4"}));
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    auto body = h->statsPanel().body();
    ASSERT_TRUE(runUntil([&] { return textOf(body, "rightData") != ""; }, 3000));
    // The empty fourth line keeps the last figure on the fifth, level with its label; without it
    // the 4 would move up beside the achievements.
    EXPECT_EQ(textOf(body, "rightData"), "2h\n7º\n1500\n\n4") << "no achievements entry: an empty line";
    for (const char* name : {"rankLevel", "progress", "rankName"})
        EXPECT_FALSE(in(body, name)->visible()) << name;
    EXPECT_FALSE(in(in(body, "rightPanel"), "achievLabel")->visible());
    EXPECT_DOUBLE_EQ(in(body, "bg")->height(), 240);
    EXPECT_DOUBLE_EQ(in(body, "leftData")->y(), 70);
    EXPECT_DOUBLE_EQ(in(body, "performancePlus")->y(), 250);

    // The period popup lists the four periods; a row asks for that period.
    ASSERT_TRUE(tapAt(in(in(h->statsPanel().panel(), "top"), "rankingType")));
    // The level period is the one chosen on opening, yet it comes last in the popup.
    const std::vector<std::string> periods = {ResourceBundle::get("daily"), ResourceBundle::get("weekly"),
                                              ResourceBundle::get("monthly"), ResourceBundle::get("level")};
    EXPECT_EQ(rowTexts(*h), periods);
    // The answer changes and the recorded calls are cleared before the tap, so the first call
    // found afterwards is the one the row made and it gets the null.
    server.answer(TopProfileHeaderStats::GET_PERFORMANCE, pf::Value::null());
    server.clearCalls();
    ASSERT_TRUE(tapRow(*h, ResourceBundle::get("weekly")));
    ASSERT_TRUE(
        runUntil([&] { return !server.callsOf(TopProfileHeaderStats::GET_PERFORMANCE).empty(); }, 3000));
    EXPECT_EQ(server.callsOf(TopProfileHeaderStats::GET_PERFORMANCE)[0].args[1].toText(), "weekly");
    EXPECT_FALSE(h->comboBox->parent()) << "the chosen row closes the popup";
    EXPECT_EQ(chooser(*h, "rankingType"), ResourceBundle::get("weekly"));
    // No data: the body hides, its game name still set.
    ASSERT_TRUE(runUntil([&] { return !body->visible(); }, 3000));
    EXPECT_EQ(textOf(body, "gameName"), ResourceBundle::get(firstGame()));

    // The game popup lists the app's games in order; a row asks for that game.
    ASSERT_TRUE(tapAt(in(in(h->statsPanel().panel(), "top"), "gameType")));
    ASSERT_EQ(rowTexts(*h).size(), GameType::allGamesList.size());
    ASSERT_GT(GameType::allGamesList.size(), 1u);
    const std::string other = GameType::allGamesList[1];
    // A full answer again, which must bring the hidden body back.
    server.answer(TopProfileHeaderStats::GET_PERFORMANCE, textList(FULL));
    server.clearCalls();
    ASSERT_TRUE(tapRow(*h, ResourceBundle::get(other)));
    ASSERT_TRUE(runUntil([&] { return body->visible(); }, 3000));
    auto asked = server.callsOf(TopProfileHeaderStats::GET_PERFORMANCE);
    // One request since the calls were cleared: opening the popup asks for nothing, and the chosen
    // row asks once.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args[0].toText(), other);
    // The period chosen earlier is kept when the game changes.
    EXPECT_EQ(asked[0].args[1].toText(), "weekly");
    EXPECT_EQ(textOf(body, "gameName"), ResourceBundle::get(other));
}

// The same key does different things in the two orientations, so each has its own branch below.
TEST_P(ProfileHeaderPerformanceBothTest,
       BackRemovesAPortraitPopupAloneAndALandscapePopupOutlivesItsPanelHarmlessly) {
    const bool landscape = GetParam();
    {
        server.answer(TopProfileHeaderStats::GET_PERFORMANCE, textList(FULL));
        auto h = openHeader(landscape);
        ASSERT_TRUE(h);
        ASSERT_TRUE(openPanel(*h));
        ASSERT_TRUE(tapAt(in(in(h->statsPanel().panel(), "top"), "rankingType")));
        ASSERT_TRUE(h->comboBox && h->comboBox->parent());
        // Kept apart from the header's own pointer, so the test can see whether this popup is
        // still on show after going back.
        auto popup = h->comboBox;
        h->goBack();
        if (!landscape) {
            EXPECT_FALSE(popup->parent());
            EXPECT_EQ(h->frame(), TopProfileHeaderStats::STATS_FRAME) << "the panel stays";
            // Portrait needs two presses: the first removed the popup, this one closes the panel.
            h->goBack();
            EXPECT_NE(h->frame(), TopProfileHeaderStats::STATS_FRAME);
        } else {
            EXPECT_NE(h->frame(), TopProfileHeaderStats::STATS_FRAME);
            ASSERT_TRUE(popup->parent());
            // From here on a recorded request could come only from the row tapped next, which must
            // not ask on behalf of a closed panel.
            server.clearCalls();
            const int frame = h->frame();
            ASSERT_TRUE(tapRow(*h, ResourceBundle::get("daily")));
            // Gives an unwanted request or change of frame time to happen before the checks.
            run(300);
            EXPECT_TRUE(server.callsOf(TopProfileHeaderStats::GET_PERFORMANCE).empty());
            EXPECT_EQ(h->frame(), frame);
        }
    }
}

// Covers both parameterised tests of this suite; the ones on the plain fixture run once.
INSTANTIATE_TEST_SUITE_P(Orientations, ProfileHeaderPerformanceBothTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace

}  // namespace zt::test
