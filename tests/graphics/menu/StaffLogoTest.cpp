// The way into the staff menu: quick presses on the top bar's logo ask for the staff password.
#include <gtest/gtest.h>

#include "MenuFixture.h"

namespace zt::test {

namespace {

using StaffLogoTest = MenuTest;

TEST_F(StaffLogoTest, SixQuickPressesOnTheLogoAskTheStaffPasswordAPauseStartsTheCountAgain) {
    orientation(false);
    signInAs("ana", "segredo", "ana@mail.com");
    auto* stage = Screen::getStage();
    auto dialogs = [stage] {
        int n = 0;
        for (int i = 0; stage && i < stage->numChildren(); ++i)
            if (textOf(stage->getChildAt(i), "title") == "Staff only") ++n;
        return n;
    };
    auto closeDialogs = [stage] {
        for (int i = stage->numChildren() - 1; i >= 0; --i)
            if (auto c = stage->getChildAt(i); textOf(c, "title") == "Staff only")
                stage->removeChild(c.get());
    };
    auto logo = [&] { return bar() ? bar()->top->getChildByName("logo") : nullptr; };
    // Each press comes the given time after the one before.
    auto presses = [&](const std::vector<int64_t>& gaps) {
        for (int64_t gap : gaps) {
            run(gap);
            ASSERT_TRUE(tapAt(logo(), 0));
        }
    };
    presses({0, 900, 900, 900, 900});
    EXPECT_EQ(dialogs(), 0) << "five presses";
    run(1100);
    presses({0, 900, 900, 900, 900, 900});
    EXPECT_EQ(dialogs(), 1) << "six presses under a second apart";
    // The dialog covers the bar; once it is gone, a seventh press of the same run asks again.
    closeDialogs();
    presses({500});
    EXPECT_EQ(dialogs(), 1) << "a seventh press of the same run asks again";
    closeDialogs();
    run(1100);
    presses({0, 300, 300, 300, 300, 1000});
    EXPECT_EQ(dialogs(), 0) << "a pause of a second before the sixth starts the count again";
    closeDialogs();
}

}  // namespace

}  // namespace zt::test
