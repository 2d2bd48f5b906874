// The notice of coins converted from former holdings: laid out for the orientation, the amount its
// opener writes, and either of its buttons takes it off the stage.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "graphics/menu/TablesToCoinsConversionDialog.h"
#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace zt::test {

namespace {

using CoinsConversionNoticeTest = MenuTest;

TEST_F(CoinsConversionNoticeTest, TheNoticeShowsTheAmountAndEitherButtonTakesItOff) {
    signInAs("ana", "segredo", "ana@mail.com");
    for (const bool landscape : {false, true}) {
        orientation(landscape);
        for (const char* button : {"cool", "close"}) {
            SCOPED_TRACE(std::string(landscape ? "landscape " : "portrait ") + button);
            auto notice = std::make_shared<TablesToCoinsConversionDialog>();
            EXPECT_EQ(notice->currentFrame(), landscape ? 2 : 1);
            auto amount = notice->getChild<pf::TextField>("convertedCoins");
            ASSERT_TRUE(amount);
            EXPECT_EQ(amount->text(), "");
            notice->setConvertedCoins("1.500");
            host.stage().addChild(notice);
            EXPECT_EQ(amount->text(), "1.500");
            // The explanation lets a tap through to the notice under it.
            auto txt = notice->getChildByName("txt");
            ASSERT_TRUE(txt);
            const auto c = pf::HeadlessHost::centerOf(*txt);
            EXPECT_NE(host.stage().input().hitTarget(c.x, c.y), txt.get());
            ASSERT_TRUE(tapAt(notice->getChildByName(button), 200));
            EXPECT_FALSE(notice->stage());
        }
    }
}

}  // namespace

}  // namespace zt::test
