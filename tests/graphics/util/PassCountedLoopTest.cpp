// The decorative loops that rest after a number of passes (the turning coin of the reward art, the
// anniversary balloon).
#include <gtest/gtest.h>

#include "../../platform/display/DisplayFixture.h"
#include "graphics/util/PassCountedLoop.h"
#include "platform/display/Shape.h"

namespace zt::test {
namespace {

std::shared_ptr<PassCountedLoop> loopOf(int frames, int countFrame, int stopAtPass, bool stopWhenHidden) {
    auto clip = std::make_shared<PassCountedLoop>(countFrame, stopAtPass, stopWhenHidden);
    for (int f = 1; f <= frames; ++f) clip->placeChild(std::make_shared<pf::Shape>(), f, f);
    clip->start();
    return clip;
}

class PassCountedLoopTest : public DisplayTest {};

TEST_F(PassCountedLoopTest, ALoopRestsOnItsCountingFrameOnTheGivenPassOrOnceFoundHidden) {
    // The balloon: frame 20 of 24, resting on the thirtieth pass.
    auto balloon = loopOf(24, 20, 30, false);
    stage().addChild(balloon);
    frames(24 * 29 + 18);
    EXPECT_EQ(balloon->passes(), 29);
    EXPECT_TRUE(balloon->isPlaying());
    frames(24);
    EXPECT_EQ(balloon->passes(), 30);
    EXPECT_FALSE(balloon->isPlaying());
    EXPECT_EQ(balloon->currentFrame(), 20);
    // The coin: once hidden it rests at its next pass through frame 17.
    auto coin = loopOf(24, 17, 31, true);
    stage().addChild(coin);
    frames(30);
    ASSERT_TRUE(coin->isPlaying());
    coin->setVisible(false);
    frames(24);
    EXPECT_FALSE(coin->isPlaying());
    EXPECT_EQ(coin->currentFrame(), 17);
    EXPECT_EQ(coin->passes(), 2);
}

}  // namespace
}  // namespace zt::test
