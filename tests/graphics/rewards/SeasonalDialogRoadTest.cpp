// The season's greeting through the app: an account a day old or more meets the event's dialog once
// every 120 days; closing the daily bonus leads to the day's missions without it.
#include <fstream>

#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "graphics/rewards/DailyBonusPopUp.h"
#include "graphics/rewards/DailyMissionScreen.h"
#include "graphics/shell/SeasonalEvent.h"
#include "platform/native/AnalyticsKit.h"
#include "platform/native/NativeSettings.h"
#include "support/FakeRemoteConfig.h"
#include "support/TempDir.h"

namespace zt::test {

namespace {

// Asks for the event's dialog directly, or closes the daily bonus, and checks what reaches the
// stage and when the callback runs. The event's name comes from the remote setting or from
// Entry::FORCE_EVENT. When the dialog shows, its callback waits for the close; otherwise it runs
// at once. The time of showing is kept in the Register under the event's name plus
// "_DIALOG_SHOWTIME", and later requests are measured against it. Tests sign in first and replace
// the remote settings afterwards.
class SeasonalDialogRoadTest : public MenuTest {
  protected:
    // In milliseconds, like the wall clock it is subtracted from. It is a double because 400 days
    // come to 34,560,000,000, more than a 32-bit integer holds.
    static constexpr double DAY = 24.0 * 60 * 60 * 1000;
    SeasonalDialogRoadTest() {
        ml.clock->setWallStart(1798520000000);
        pf::NativeSettings::setFolder(native.path());
    }
    ~SeasonalDialogRoadTest() override {
        // The app stops before its settings folder is taken away. The temporary folder is a
        // member, so it is destroyed only after this body has pointed the settings elsewhere.
        stopApp();
        pf::NativeSettings::setFolder({});
        if (remoteValues) RemoteConfigFirebase::reset();
        pf::AnalyticsKit::reset();
    }
    TempDir native;
    /// The remote settings from now on (the app's own service started with the app).
    void remote(std::map<std::string, std::string> values) {
        remoteValues = FakeRemoteConfig::start(std::move(values));
    }
    std::shared_ptr<FakeRemoteConfig> remoteValues;
    void bonus() {
        server.call("DIVULoginListener.showDailyBonus", {200, 2, pf::Value::list({100, 200, 300, 400, 500})});
        ASSERT_TRUE(runUntil(
            [&] { return DailyBonusPopUp::dailyBonusMC && DailyBonusPopUp::dailyBonusMC->stage(); }, 3000));
        auto btns = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            DailyBonusPopUp::dailyBonusMC->getChildByName("btns"));
        ASSERT_TRUE(tapAt(btns->getChildByName("ok"), 300));
    }
    // The static pointer alone does not prove that a dialog is open, so one that is off the stage
    // counts as none.
    static std::shared_ptr<Dialog> shown() {
        auto d = SeasonalEvent::dialog;
        return d && d->stage() ? d : nullptr;
    }
    // The instance is a weak pointer: this look does not keep the screen alive, and it turns false
    // once nothing else holds it.
    static bool missionsOpen() { return DailyMissionScreen::instance.lock() != nullptr; }
};

TEST_F(SeasonalDialogRoadTest, TheEventsDialogShowsOnceWithItsArtAndItsCallbackRunsAtTheClose) {
    signInAs("ana", "segredo", "ana@mail.com");
    remote({{"EVENT_ENABLED", "christmas"}});
    int calls = 0;
    SeasonalEvent::showEventDialog([&calls] { ++calls; });
    run(300);
    ASSERT_TRUE(shown()) << "the event of the remote setting";
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(shown()->currentLabel(), "christmas_landscape");
    EXPECT_EQ(shown()->textField("msg")->text(), ResourceBundle::get("christmasDialog"));
    EXPECT_EQ(shown()->textField("buttonLabel")->text(), ResourceBundle::get("ok"));
    // The stamp was set when the dialog opened, and 300 ms have been run since, so the tolerance
    // of 400 covers that gap.
    EXPECT_NEAR(Register::getInstance().getNumber("christmas_DIALOG_SHOWTIME"),
                static_cast<double>(ml.loop.wallNow()), 400);
    EXPECT_FALSE(pf::AnalyticsKit::instance().events("christmas_dialog").empty());
    // The animations play one after another once the entrance is over.
    auto anim1 = shown()->element<pf::MovieClip>("anim1");
    ASSERT_TRUE(anim1);
    EXPECT_FALSE(anim1->visible());
    // The animation is still hidden after 300 ms and must be visible by about 1800.
    run(1500);
    EXPECT_TRUE(anim1->visible());
    ASSERT_TRUE(tapAt(shown()->element("okButton"), 300));
    EXPECT_FALSE(shown());
    EXPECT_EQ(calls, 1);
    // Asked again, the greeting was already shown: the callback runs at once.
    SeasonalEvent::showEventDialog([&calls] { ++calls; });
    // The stamp is now only seconds old, far below 120 days, though the remote setting still names
    // the event.
    run(300);
    EXPECT_FALSE(shown());
    EXPECT_EQ(calls, 2);
}

// Closing the daily bonus goes straight on to the day's missions, even with an event's greeting due.
TEST_F(SeasonalDialogRoadTest, ClosingTheBonusOpensTheMissionsWithoutTheEventsDialog) {
    signInAs("ana", "segredo", "ana@mail.com");
    remote({{"EVENT_ENABLED", "christmas"}});
    bonus();
    run(300);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(missionsOpen());
    // No stamp was written, so going past the greeting does not use it up: it stays due for a
    // later request.
    EXPECT_EQ(Register::getInstance().getNumber("christmas_DIALOG_SHOWTIME"), 0);
}

// A rotation removes the event's dialog as it removes every dialog on the stage but the coins dialog.
TEST_F(SeasonalDialogRoadTest, ARotationRemovesTheEventsDialog) {
    signInAs("ana", "segredo", "ana@mail.com");
    remote({{"EVENT_ENABLED", "christmas"}});
    SeasonalEvent::showEventDialog([] {});
    run(300);
    ASSERT_TRUE(shown());
    orientation(false);
    entry()->changeOri();
    run(300);
    EXPECT_FALSE(shown());
}

TEST_F(SeasonalDialogRoadTest, WhoSeesItAndWhenTheCallbackRunsAtOnce) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto user = DIVUUser::getInstance();
    ASSERT_TRUE(user);
    // Read once for all cases while the clock moves on, so real ages are slightly above those in
    // the table. That keeps "a day" and "120 days" on the showing side of their limits, and 23
    // hours and 119 days are too far below to be pushed across.
    const double now = static_cast<double>(ml.loop.wallNow());
    struct Case {
        const char* name;
        std::optional<std::string> forced;
        double accountAge;
        double shownAgo;  // < 0: never
        bool shows;
    };
    // The order counts: "newyear" runs just after easter's dialog was shown and stamped, which
    // proves that each event has its own stamp. In the age of 23 hours, 23.0 keeps the division
    // from being one of integers, which would give 0.
    const std::vector<Case> cases = {
        {"no event", std::nullopt, 400 * DAY, -1, false},
        {"halloween never opens a dialog", "halloween", 400 * DAY, -1, false},
        {"an account of 23 hours", "carnaval", 23.0 / 24 * DAY, -1, false},
        {"an account of a day", "carnaval", DAY, -1, true},
        {"shown 119 days ago", "easter", 400 * DAY, 119 * DAY, false},
        {"shown 120 days ago", "easter", 400 * DAY, 120 * DAY, true},
        {"another event's showing counts not", "newyear", 400 * DAY, -1, true},
        {"an event the art has no frame for", "festaDaUva", 400 * DAY, -1, false},
    };
    Register::getInstance().setValue("carnaval_DIALOG_SHOWTIME", 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Entry::FORCE_EVENT = c.forced;
        user->creationDate = now - c.accountAge;
        if (c.forced) {
            // The stamp is written or deleted for each case because carnaval and easter appear
            // twice, and a showing in one case would otherwise decide the next.
            if (c.shownAgo >= 0)
                Register::getInstance().setValue(*c.forced + "_DIALOG_SHOWTIME", now - c.shownAgo);
            else
                Register::getInstance().deleteKey(*c.forced + "_DIALOG_SHOWTIME");
        }
        int calls = 0;
        SeasonalEvent::showEventDialog([&calls] { ++calls; });
        run(100);
        EXPECT_EQ(shown() != nullptr, c.shows);
        EXPECT_EQ(calls, c.shows ? 0 : 1) << "at once when nothing shows";
        if (shown()) {
            EXPECT_EQ(shown()->currentLabel(), *c.forced + "_landscape");
            // Closes by "close", where the first test used "okButton"; either way the callback
            // must run. It also clears the stage for the next case.
            ASSERT_TRUE(tapAt(shown()->element("close"), 300));
            EXPECT_EQ(calls, 1) << "exactly once, at the close";
        }
    }
    // The forced event is static and would otherwise still apply in tests that run later.
    Entry::FORCE_EVENT.reset();
}

}  // namespace

}  // namespace zt::test
