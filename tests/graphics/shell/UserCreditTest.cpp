// The coin counter: the cached balance, its counting with the rising and falling sound, the analytics
// of each change, the stored highest balance and the layout of large numbers.
#include <gtest/gtest.h>

#include "../ShellFixture.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/UserCredit.h"
#include "platform/host/HeadlessHost.h"
#include "sound/AudiosDownloader.h"
#include "utils/ExtendedResource.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace {

using pf::Value;
using zt::DIVUUser;
using zt::UserCredit;

class UserCreditTest : public zt::test::ShellTest {
  protected:
    pf::HeadlessHost host;
    std::shared_ptr<pf::Sprite> holder = std::make_shared<pf::Sprite>();
    void SetUp() override {
        zt::ResourceBundle::userPreferredLocale = "_pt_BR";
        UserCredit::userCoinsCache = -1;
        UserCredit::firstLoad = true;
        UserCredit::forceAnim = false;
        DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana", "pw"));
        host.stage().addChild(holder);
    }
    void TearDown() override {
        // The coin sounds made the app's sound downloader; it belongs to this test, not the next app.
        zt::AudiosDownloader::reset();
        zt::ExtendedResource::resetInstance();
        UserCredit::userCoinsCache = -1;
        UserCredit::firstLoad = true;
        UserCredit::forceAnim = false;
        // A counting's sound makes the sound downloader and its content loader on this test's loop and
        // address; they end here as the app ends them, so that a later app starts its own.
        zt::AudiosDownloader::reset();
        zt::ExtendedResource::resetInstance();
    }
    std::shared_ptr<UserCredit> placed() {
        auto w = std::make_shared<UserCredit>();
        holder->addChild(w);
        return w;
    }
    static std::string shown(const UserCredit& w) { return w.valueField()->text(); }
    size_t eventsNamed(const std::string& name) const {
        size_t n = 0;
        for (const auto& t : tracked) n += t.name == name;
        return n;
    }
};

TEST_F(UserCreditTest, TheFirstBalanceCountsBrieflyThenChangesCountForTwoSecondsWithTheirEvents) {
    auto w = placed();
    EXPECT_EQ(shown(*w), "-") << "no balance yet";
    w->onGotUserCoins(Value(5000));
    advance(150);
    EXPECT_NE(shown(*w), "5.000") << "counting";
    advance(200);
    EXPECT_EQ(shown(*w), "5.000");
    EXPECT_TRUE(tracked.empty()) << "a first balance is no change";
    EXPECT_FALSE(UserCredit::firstLoad);

    w->onGotUserCoins(Value(5100));
    advance(1000);
    EXPECT_NE(shown(*w), "5.100");
    advance(1100);
    EXPECT_EQ(shown(*w), "5.100");
    ASSERT_EQ(eventsNamed("earn_virtual_currency"), 1u);
    EXPECT_EQ(tracked.back().params.get("value").toNumber(), 100);
    EXPECT_EQ(tracked.back().params.get("virtual_currency_name").toText(), "credits");

    w->onGotUserCoins(Value(4600));
    advance(2100);
    EXPECT_EQ(shown(*w), "4.600");
    ASSERT_EQ(eventsNamed("spend_virtual_currency"), 1u);
    EXPECT_EQ(tracked.back().params.get("value").toNumber(), 500);
    EXPECT_EQ(zt::Register::getInstance().getNumber("highscore_ana", 0), 5100) << "the highest balance stays";

    // The same balance again: nothing on screen, no event.
    w->onGotUserCoins(Value(4600));
    EXPECT_EQ(tracked.size(), 2u);
    EXPECT_EQ(UserCredit::userCoinsCache, 4600);
}

TEST_F(UserCreditTest, LargeBalancesShrinkAndMoveDownAndSmallOnesGoBackToTheDrawnText) {
    auto w = std::make_shared<UserCredit>();  // in no clip: every balance shows at once
    struct Case {
        double balance;
        std::string text;
        double size, y;
    };
    const double drawn = w->valueField()->defaultTextFormat().size.value_or(0);
    for (const Case& c : std::vector<Case>{{99999, "99.999", drawn, UserCredit::VALUE_Y},
                                           {100000, "100.000", 33, UserCredit::VALUE_Y + 4},
                                           {1000000, "1.000.000", 27, UserCredit::VALUE_Y + 8},
                                           {10000000, "10.000.000", 24, UserCredit::VALUE_Y + 10},
                                           {99999, "99.999", drawn, UserCredit::VALUE_Y}}) {
        SCOPED_TRACE(c.text);
        w->onGotUserCoins(Value(c.balance));
        EXPECT_EQ(shown(*w), c.text);
        EXPECT_EQ(w->valueField()->defaultTextFormat().size.value_or(0), c.size);
        EXPECT_DOUBLE_EQ(w->valueField()->y(), c.y);
    }
    // Counted in characters: the French group separator takes more than one byte.
    zt::ResourceBundle::userPreferredLocale = "_fr_FR";
    w->onGotUserCoins(Value(100000));
    EXPECT_EQ(w->valueField()->defaultTextFormat().size.value_or(0), 33);
    EXPECT_DOUBLE_EQ(w->valueField()->y(), UserCredit::VALUE_Y + 4);
}

TEST_F(UserCreditTest, AHiddenWidgetShowsAtOnceAndALeftCountingIsTakenOverByTheNextWidget) {
    UserCredit::userCoinsCache = 1000;
    UserCredit::firstLoad = false;
    auto hidden = placed();
    EXPECT_EQ(shown(*hidden), "1.000") << "built from the cache";
    hidden->setVisible(false);
    hidden->onGotUserCoins(Value(1200));
    EXPECT_EQ(shown(*hidden), "1.200") << "hidden: at once";

    auto w = placed();
    w->onGotUserCoins(Value(3000));
    advance(500);
    holder->removeChild(w.get());
    advance(100);
    EXPECT_TRUE(UserCredit::forceAnim) << "the counting stopped when its widget left";
    auto next = placed();
    next->score = 1200;
    next->onGotUserCoins(Value(3000));
    advance(100);
    EXPECT_NE(shown(*next), "3.000") << "the same balance, counted again";
    advance(2000);
    EXPECT_EQ(shown(*next), "3.000");
    EXPECT_FALSE(UserCredit::forceAnim);
}

TEST_F(UserCreditTest, WithoutASignedInUserTheCounterShowsADash) {
    auto w = placed();
    DIVUUser::setInstance(nullptr);
    w->onGotUserCoins(Value(800));
    EXPECT_EQ(shown(*w), "-");
    EXPECT_EQ(UserCredit::userCoinsCache, -1);
    w->onGotUserCoins(Value(-1));
    EXPECT_EQ(shown(*w), "-");
    EXPECT_TRUE(tracked.empty());
}

}  // namespace
