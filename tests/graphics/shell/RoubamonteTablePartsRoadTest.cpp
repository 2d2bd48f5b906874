// A Rouba-Monte training match in the app, lying and upright, as a user plays it by taps: at every turn
// of the user each opponent's pile takes the steal tap over the whole face of its top card (no corner
// button lies over it), the seats' pictures stand apart and the table cards lie inside the table area;
// on the end screen the score strip gives each player's name a box of its own, in the order of the
// player panels above it.
#include <gtest/gtest.h>

#include <map>

#include "../../roubamonte/table/RoubamonteTableParts.h"
#include "../../roubamonte/table/RoubamonteTapPlayer.h"
#include "../AppFixture.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "roubamonte/RoubamonteGameScreen.h"
#include "support/ScoreStrip.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::RoubamonteGameScreen;
using zt::test::RoubamonteTableParts;

class RoubamonteTablePartsRoadTest : public zt::test::AppTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool upright() const { return GetParam(); }

    /// From the game choice to the training table with hard bots, by taps; upright when the test asks.
    void open(RoubamonteGameScreen*& table) {
        auto& config = *zt::ResourceBundle::getConfig();
        // The edition's lists leave Rouba-Monte out of the games online and of those that stand upright.
        pf::Map overrides(
            {{"unlocked_games", "roubamonte," + zt::ResourceBundle::getConf("unlocked_games")}});
        if (upright()) {
            overrides.put("portrait_games", "roubamonte," + zt::ResourceBundle::getConf("portrait_games"));
            zt::Register::getInstance().setValue("preferredOrientation", "portrait");
            zt::Register::getInstance().setValue("preferredOrientationInGame", "portrait");
            host.resize(640, 1137);
        }
        config.mergeOverrides(overrides);
        ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("roubamonte", "hard", table));
        ASSERT_EQ(table->landscape(), !upright());
    }

    /// The parts of the table as the user sees them at the own turn.
    void checkTheParts(RoubamonteGameScreen& table) {
        for (const std::string seat : {"WEST", "NORTH", "EAST"}) {
            if (table.getCaptureList(seat).empty()) continue;
            ++pilesChecked[seat];
            EXPECT_EQ(RoubamonteTableParts::pointsOffThePile(host, table, seat), "")
                << seat << "'s pile of " << table.getCaptureList(seat).size()
                << " does not take the tap there";
        }
        EXPECT_EQ(RoubamonteTableParts::avatarsMeeting(table), "");
        EXPECT_EQ(RoubamonteTableParts::tableCardsOutsideTheArea(table), "");
    }

    std::map<std::string, int> pilesChecked;
};

TEST_P(RoubamonteTablePartsRoadTest, AMatchShowsEveryPartClearOfTheOthersToTheEndScreensScoreStrip) {
    RoubamonteGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(open(table));
    zt::test::RoubamonteTapPlayer user;
    int idle = 0;
    for (int step = 0; step < 40000 && idle < 3000 && !table->matchEnd().finalScreen; ++step) {
        advance(100);
        if (zt::test::RoubamonteTapPlayer::myTurnShown(*table)) checkTheParts(*table);
        if (HasFailure()) break;
        if (user.act(*table, host)) {
            idle = 0;
            advance(300);
        } else {
            ++idle;
        }
    }
    ASSERT_FALSE(HasFailure());
    // Each opponent's pile was there to be tapped at some turn of the user.
    for (const std::string seat : {"WEST", "NORTH", "EAST"}) EXPECT_GT(pilesChecked[seat], 0) << seat;
    auto end = std::dynamic_pointer_cast<zt::GameFinalScreen>(table->matchEnd().finalScreen);
    ASSERT_TRUE(end) << "plays " << user.plays;
    run(3000);
    ASSERT_TRUE(shownOnStage(end->score));
    const auto panels = zt::test::ScoreStrip::panelNames(*end);
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_EQ(zt::test::ScoreStrip::names(*end), panels);
    EXPECT_EQ(zt::test::ScoreStrip::faults(*end), "");
}

INSTANTIATE_TEST_SUITE_P(Orientations, RoubamonteTablePartsRoadTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "Upright" : "Lying";
                         });

}  // namespace
