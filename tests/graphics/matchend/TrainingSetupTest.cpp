#include <gtest/gtest.h>

#include "MatchEndFixture.h"
#include "graphics/table/BotDificultyDialog.h"
#include "utils/InternetChecker.h"

namespace zt::test {
namespace {

class TrainingSetupTest : public MatchEndTest {
  protected:
    ~TrainingSetupTest() override { InternetChecker::reset(); }
    std::shared_ptr<BotDificultyDialog> setup(std::vector<int>& chosen) {
        auto d = std::make_shared<BotDificultyDialog>();
        d->init([&chosen](int level) { chosen.push_back(level); });
        root->addChild(d);
        return d;
    }
};

TEST_F(TrainingSetupTest, ThePrizesFollowTheLevelAndThePass) {
    Register::getInstance().setValue(BotDificultyDialog::STORE_KEY, 2);
    EXPECT_EQ(BotDificultyDialog::getRakeInfo(), (std::pair<int, int>{40, 80}));
    EXPECT_EQ(BotDificultyDialog::getCurrentPrize(), 40);
    signIn(true);
    EXPECT_EQ(BotDificultyDialog::getCurrentPrize(), 80);
    std::vector<int> chosen;
    auto d = setup(chosen);
    EXPECT_NE(textOf(*d, "coins").find("+30"), std::string::npos);
}

TEST_F(TrainingSetupTest, WithoutACheckedConnectionTheHardBotsWaitAndAReachableInternetDoesNotOpenThem) {
    std::vector<int> chosen;
    auto d = setup(chosen);
    d->choose(BotDificultyDialog::HARD);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(d->parent());
    // The internet answers; the connection is still not checked, so the level stays closed.
    InternetChecker::internetOk = true;
    advance(1100);
    EXPECT_FALSE(controller->isConnected());
    EXPECT_TRUE(BotDificultyDialog::needsConnection(BotDificultyDialog::HARD));
    d->choose(BotDificultyDialog::MEDIUM);
    EXPECT_EQ(chosen, std::vector<int>{BotDificultyDialog::MEDIUM});
    // Once the version check passed, the hard bots play.
    connect();
    EXPECT_FALSE(BotDificultyDialog::needsConnection(BotDificultyDialog::HARD));
}

}  // namespace
}  // namespace zt::test
