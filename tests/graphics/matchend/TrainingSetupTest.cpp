#include <gtest/gtest.h>

#include "MatchEndFixture.h"
#include "graphics/table/BotDificultyDialog.h"

namespace zt::test {
namespace {

class TrainingSetupTest : public MatchEndTest {
  protected:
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

}  // namespace
}  // namespace zt::test
