// The road to a Sueca training table through the whole app, from an app turned upright with the table
// orientation set upright too: the table follows the setting.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/table/GameScreen.h"
#include "support/TrainingSetup.h"
#include "utils/Register.h"

namespace {

class SuecaUprightRoadTest : public zt::test::AppTest {};

TEST_F(SuecaUprightRoadTest, AnUprightAppOpensTheSuecaTableUprightOnItsUprightFrame) {
    zt::Register::getInstance().setValue("preferredOrientation", "portrait");
    zt::Register::getInstance().setValue("preferredOrientationInGame", "portrait");
    host.resize(640, 1137);
    zt::test::markTutorialSeen("sueca");
    zt::GameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("sueca", "easy", table));
    run(2000);
    const auto& stage = host.stage();
    EXPECT_EQ(stage.stageWidth(), 640);
    EXPECT_EQ(stage.stageHeight(), 1137);
    EXPECT_FALSE(zt::Screen::isLandscape());
    ASSERT_TRUE(table->gameScreen && table->table);
    EXPECT_NE(table->gameScreen->currentFrameLabel().find("portrait"), std::string::npos)
        << table->gameScreen->currentFrameLabel();
    const auto felt = table->table->getBounds(&stage);
    EXPECT_GE(felt.x, 0);
    EXPECT_GE(felt.y, 0);
    EXPECT_LE(felt.x + felt.width, stage.stageWidth());
    EXPECT_LE(felt.y + felt.height, stage.stageHeight());
}

}  // namespace
