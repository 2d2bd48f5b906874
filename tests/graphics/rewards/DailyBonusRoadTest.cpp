// The daily bonus through the app: the server grants it at the first sign-in of a day and calls the
// popup, which shows the server's amount and the run of days; taps close it and the balance follows.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/RewardBtn.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/rewards/DailyBonusPopUp.h"
#include "graphics/rewards/DailyMissionScreen.h"
#include "platform/display/Keyboard.h"
#include "platform/native/AdsKit.h"
#include "platform/native/StageAdPresenter.h"
#include "support/FakeRemoteConfig.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

// Fixture that plays the server's side of the bonus. paidToday and balance are the state that side
// keeps; the handlers serveTheDay installs read and change them while the app calls, so a test
// steers the day by setting them before signInAs. The other helpers look things up by name on the
// live stage, since a new bonus builds a new popup.
class DailyBonusRoadTest : public MenuTest {
  protected:
    // A day of December 2026: the account (made at time 0) is years old.
    // Without a rewarded video unless a test makes one ready.
    DailyBonusRoadTest() {
        ml.clock->setWallStart(1798520000000);
        pf::AdsKit::instance().options.failRewarded = true;
    }
    // The kit is one instance for the whole process, so the options and the presenter a test sets
    // would otherwise reach the tests after it.
    ~DailyBonusRoadTest() override { pf::AdsKit::reset(); }
    /// The server of a day: the first check of the day grants the bonus (and adds it to the
    /// balance), any later one grants nothing.
    void serveTheDay(int bonus, int streak, bool haveNewBonus = false) {
        server.onCall(
            "MobileLoginHandler.checkDailyBonus", [this, bonus, streak, haveNewBonus](const ReceivedCall&) {
                // A test that sets paidToday before the sign-in gets a silent server, and can then
                // open the popup with a call of its own.
                if (!paidToday) {
                    paidToday = true;
                    // Added before the popup is called, so a balance fetched from then on holds
                    // the bonus: 1000 + 350 gives 1350.
                    balance += bonus;
                    server.call("DIVULoginListener.showDailyBonus",
                                {bonus, streak, pf::Value::list({100, 200, 300, 400, 500}), haveNewBonus});
                }
                return std::optional<pf::Value>();
            });
        server.onCall("MobileLoginHandler.getUserCoins",
                      [this](const ReceivedCall&) { return std::optional<pf::Value>(pf::Value(balance)); });
    }
    // Null unless the popup is both registered and on the stage, so a null here also covers one
    // taken off while the static pointer still holds it.
    std::shared_ptr<DailyBonusPopUp> popup() {
        auto p = DailyBonusPopUp::dailyBonusMC;
        return p && p->stage() ? p : nullptr;
    }
    // Cell i of the strip, from 0. It uses popup() unchecked, so a popup must be on the stage; a
    // strip that is absent or no container gives null.
    pf::MovieClipPtr cell(int i) {
        auto days = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(popup()->getChildByName("days"));
        return days ? std::dynamic_pointer_cast<pf::MovieClip>(days->getChildAt(i)) : nullptr;
    }
    // A holder that is null or no container gives null, as does a child of another kind, so calls
    // can nest: clipIn(clipIn(popup(), "btns"), "more") needs no check in between.
    pf::MovieClipPtr clipIn(const pf::DisplayObjectPtr& holder, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder);
        return c ? std::dynamic_pointer_cast<pf::MovieClip>(c->getChildByName(name)) : nullptr;
    }
    /// The day's popup with the video offer, shown in landscape and then in portrait; check gets the
    /// offer shown on the stage.
    void eachOrientationsVideoOffer(
        const std::function<void(bool landscape, const pf::MovieClipPtr& video)>& check) {
        // Landscape goes first because the app starts in it. Nothing turns it back, so after the
        // loop the portrait popup is still open and the callers tap its button.
        for (const bool landscape : {true, false}) {
            SCOPED_TRACE(landscape ? "landscape" : "portrait");
            if (!landscape) {
                orientation(false);
                entry()->changeOri();
                run(300);
            }
            server.call("DIVULoginListener.showDailyBonus",
                        {200, 2, pf::Value::list({100, 200, 300, 400, 500}), true});
            ASSERT_TRUE(runUntil([&] { return popup() != nullptr; }, 3000));
            auto video = clipIn(popup(), "rewardVideo");
            ASSERT_TRUE(shownOnStage(video));
            check(landscape, video);
        }
    }
    /// Signed in on a day already paid, with a rewarded video ready.
    void signInWithAVideoReady() {
        pf::AdsKit::instance().options.failRewarded = false;
        pf::AdsKit::instance().setPresenter(std::make_shared<pf::StageAdPresenter>(host.stagePtr()));
        serveTheDay(200, 2, true);
        // Switches off the grant serveTheDay has set up: the sign-in's check finds the day paid,
        // so 200 and 2 are not sent and the balance stays at 1000.
        paidToday = true;
        signInAs("ana", "segredo", "ana@mail.com");
        // A failed ASSERT leaves only this helper, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(runUntil([&] { return ExtensionManager::getAds().isRewardedVideoReady(); }, 15000));
    }
    bool advertPlays() {
        for (const auto& c : host.stage().children())
            if (c->name() == pf::StageAdPresenter::FULL_SCREEN) return true;
        return false;
    }
    bool paidToday = false;
    int balance = 1000;
};

// Follows one grant the whole way: sign-in, check, popup, ok, balance. The 350 is given to
// serveTheDay alone, so the popup can have it only from the server's call.
TEST_F(DailyBonusRoadTest, TheFirstSignInOfADayShowsTheServersBonusOnceAndTheBalanceFollows) {
    serveTheDay(350, 4);
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(runUntil([&] { return popup() != nullptr; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.checkDailyBonus").size(), 1u);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.checkDailyBonus")[0].args.at(0).toText(),
              "100,200,300,400,500");
    EXPECT_EQ(textOf(popup(), "bonus"), "350") << "the amount the server granted";
    // The open popup runs the stage at 30 frames a second; its close has to give that rate up
    // again, which is checked below.
    EXPECT_EQ(host.stage().frameRate(), 30);
    EXPECT_EQ(clipIn(popup(), "btns")->currentFrame(), 2) << "nothing more to offer: only ok";
    ASSERT_TRUE(tapAt(clipIn(popup(), "btns")->getChildByName("ok"), 300));
    EXPECT_FALSE(popup());
    // popup() is already null for a clip off the stage, so the static pointer is checked by
    // itself: it must be let go too.
    EXPECT_FALSE(DailyBonusPopUp::dailyBonusMC);
    EXPECT_NE(host.stage().frameRate(), 30);
    // 1000 + 350, put through formatInt because the bar shows its coins in that form.
    ASSERT_TRUE(runUntil([&] { return bar()->coinsText() == ZTStringUtils::formatInt(1350); }, 3000))
        << "the balance is fetched again past its cache";
    // The same day again: the server grants nothing and no popup shows.
    run(2000);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.checkDailyBonus").size(), 1u);
}

// The strip has five cells. A short run starts it at day 1, a longer one at two days before today:
// a run of 4 starts at 2 and one of 7 at 5, which keeps today in the third cell. Days before today
// are ticked, and a day past the fifth is worth what the fifth is, so day 6 shows 500.
TEST_F(DailyBonusRoadTest, TheStripOfDaysFollowsTodaysPlaceInTheRun) {
    serveTheDay(100, 1);
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(runUntil([&] { return popup() != nullptr; }, 3000));
    struct Case {
        int streak;
        std::vector<std::string> days, values;
        std::vector<bool> ticked;
        int today, tomorrow;  // cells (from 0) marked; -1 none
    };
    // A run of 0 has no today: nothing is ticked and day 1 is marked as tomorrow.
    const std::vector<Case> cases = {
        {0, {"1", "2", "3", "4", "5"}, {"100", "200", "300", "400", "500"}, {0, 0, 0, 0, 0}, -1, 0},
        {1, {"1", "2", "3", "4", "5"}, {"100", "200", "300", "400", "500"}, {0, 0, 0, 0, 0}, 0, 1},
        {4, {"2", "3", "4", "5", "6"}, {"200", "300", "400", "500", "500"}, {1, 1, 0, 0, 0}, 2, 3},
        {7, {"5", "6", "7", "8", "9"}, {"500", "500", "500", "500", "500"}, {1, 1, 0, 0, 0}, 2, 3},
    };
    for (const auto& c : cases) {
        // The bonuses run 0, 100, 400, 700 after the sign-in's 100, so each differs from the one
        // shown before it and the wait below cannot be met by the popup still open.
        server.call("DIVULoginListener.showDailyBonus",
                    {100 * c.streak, c.streak, pf::Value::list({100, 200, 300, 400, 500})});
        ASSERT_TRUE(runUntil(
            [&] { return popup() && textOf(popup(), "bonus") == std::to_string(100 * c.streak); }, 3000));
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("streak " + std::to_string(c.streak) + ", cell " + std::to_string(i));
            auto day = cell(i);
            ASSERT_TRUE(day);
            EXPECT_EQ(textOf(day, "lastDay"), c.days[i]);
            EXPECT_EQ(textOf(day, "value"), c.values[i]);
            EXPECT_EQ(day->getChildByName("ok")->visible(), c.ticked[i]);
            EXPECT_EQ(clipIn(day, "coin")->visible(), !c.ticked[i]);
            // The coin art has a frame for each day up to the fifth: day 3 takes frame 3, days 6
            // to 9 stay on frame 5.
            EXPECT_EQ(clipIn(day, "coin")->currentFrame(), std::min(std::stoi(c.days[i]), 5));
            auto mark = clipIn(day, "today");
            const bool marked = i == c.today || i == c.tomorrow;
            EXPECT_EQ(mark->visible(), marked);
            if (marked) {
                EXPECT_EQ(mark->currentFrame(), i == c.today ? 2 : 1);
            }
            EXPECT_EQ(clipIn(day, "bg")->currentFrame(), i == c.today ? 2 : 1);
        }
    }
}

TEST_F(DailyBonusRoadTest, TheBackKeyAndARotationCloseThePopup) {
    serveTheDay(200, 2);
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(runUntil([&] { return popup() != nullptr; }, 3000));
    host.pressKey(pf::Keyboard::BACK);
    run(300);
    EXPECT_FALSE(popup());
    EXPECT_TRUE(active() && active()->is(ScreenKind::GameChoice)) << "the key closed only the popup";
    // This call goes straight to the app, past the check and its paidToday latch, so the same day
    // can open the popup again.
    server.call("DIVULoginListener.showDailyBonus", {200, 2, pf::Value::list({100, 200, 300, 400, 500})});
    ASSERT_TRUE(runUntil([&] { return popup() != nullptr; }, 3000));
    EXPECT_EQ(popup()->currentFrame(), 2) << "landscape";
    orientation(false);
    entry()->changeOri();
    run(300);
    EXPECT_FALSE(popup());
    server.call("DIVULoginListener.showDailyBonus", {200, 2, pf::Value::list({100, 200, 300, 400, 500})});
    ASSERT_TRUE(runUntil([&] { return popup() != nullptr; }, 3000));
    EXPECT_EQ(popup()->currentFrame(), 1) << "portrait";
}

TEST_F(DailyBonusRoadTest, ASecondBonusTakesThePlaceOfTheOpenPopupWithoutItsClosingSteps) {
    serveTheDay(200, 2);
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(runUntil([&] { return popup() != nullptr; }, 3000));
    // Holding the first popup keeps the object alive after it leaves the stage. It can still be
    // asked for its stage, and its address cannot be taken by the second popup, which the
    // comparison below relies on.
    auto first = popup();
    server.call("DIVULoginListener.showDailyBonus", {300, 3, pf::Value::list({100, 200, 300, 400, 500})});
    ASSERT_TRUE(runUntil([&] { return popup() && popup() != first; }, 3000));
    EXPECT_FALSE(first->stage()) << "one popup at a time";
    EXPECT_EQ(textOf(popup(), "bonus"), "300");
    // The first popup's own close would have changed the rate, as it does after a tap on ok.
    EXPECT_EQ(host.stage().frameRate(), 30);
    // Gives the missions time to open if the replaced popup had led to them, as a close by the
    // user does.
    run(500);
    auto missions = DailyMissionScreen::instance.lock();
    EXPECT_FALSE(missions && missions->stage()) << "the missions wait for the user's close";
}

// The fourth argument is true here, which without a video brings the "more" offer; the ready video
// goes before it, so btns stands on its frame with ok alone.
TEST_F(DailyBonusRoadTest, AReadyVideoIsTheOfferAndItsTapAsksForTheVideo) {
    ASSERT_NO_FATAL_FAILURE(signInWithAVideoReady());
    server.call("DIVULoginListener.showDailyBonus",
                {200, 2, pf::Value::list({100, 200, 300, 400, 500}), true});
    ASSERT_TRUE(runUntil([&] { return popup() != nullptr; }, 3000));
    EXPECT_EQ(popup()->currentFrame(), 6) << "landscape with the video";
    EXPECT_EQ(clipIn(popup(), "btns")->currentFrame(), 2) << "the video is the further reward";
    auto video = clipIn(popup(), "rewardVideo");
    ASSERT_TRUE(shownOnStage(video));
    EXPECT_NE(textOf(video, "viewCoins").find(std::to_string(static_cast<int>(active()->rewardVideoValue()))),
              std::string::npos)
        << "the coins of one video of the screen";
    ASSERT_TRUE(tapAt(video, 300));
    EXPECT_TRUE(advertPlays()) << "the video of the daily bonus plays";
}

TEST_F(DailyBonusRoadTest, WithTheNewArtTheVideoOfferTakesItsFramesAndShowsTheCoinsInItsFourTexts) {
    auto remote = FakeRemoteConfig::start({{"NEW_REWARD_BUTTON", "true"}});
    ASSERT_NO_FATAL_FAILURE(signInWithAVideoReady());
    const std::string coins = "+" + ZTStringUtils::formatInt(active()->rewardVideoValue());
    // The popup asks for the pair 21 (landscape) and 6 (portrait).
    eachOrientationsVideoOffer([&](bool landscape, const pf::MovieClipPtr& video) {
        // newArtFrame turns the pair the popup asks for, 21 and 6, into 25 and 12.
        EXPECT_EQ(video->currentFrame(), landscape ? 25 : 12);
        auto texts = clipIn(video, "viewCoinsMc");
        ASSERT_TRUE(texts && texts->stage());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(textOf(texts, "value" + std::to_string(i)), coins) << i;
    });
    ASSERT_TRUE(tapAt(clipIn(popup(), "rewardVideo"), 300));
    EXPECT_TRUE(advertPlays()) << "the new art plays the video as the old did";
    // The configuration is shared by the process; left on, the flag would give the tests after
    // this one the new art.
    RemoteConfigFirebase::reset();
}

TEST_F(DailyBonusRoadTest,
       WithTheOlderArtTheVideoOfferWritesItsCallItsSmallPrintAndItsCoinsAndTheyTakeNoTaps) {
    ASSERT_NO_FATAL_FAILURE(signInWithAVideoReady());
    const int value = static_cast<int>(active()->rewardVideoValue());
    eachOrientationsVideoOffer([&](bool landscape, const pf::MovieClipPtr& video) {
        EXPECT_EQ(video->currentFrame(), landscape ? 21 : 6) << "the popup's pair of the older art";
        EXPECT_EQ(textOf(video, "viewText1"), "Assista a um vídeo");
        EXPECT_EQ(textOf(video, "viewText2"), "e ganhe fichas grátis");
        EXPECT_EQ(textOf(video, "viewCoins"), "+" + std::to_string(value) + " fichas");
        EXPECT_FALSE(clipIn(video, "viewCoinsMc") && clipIn(video, "viewCoinsMc")->stage())
            << "the newer art's texts stay off";
    });
    // A tap right on the coins' text still reaches the button.
    auto coins = clipIn(popup(), "rewardVideo")->getChildByName("viewCoins");
    ASSERT_TRUE(coins && coins->stage());
    // A text that took taps itself would keep this one from the button it belongs to.
    ASSERT_TRUE(tapAt(coins, 300));
    EXPECT_TRUE(advertPlays());
}

TEST_F(DailyBonusRoadTest, APopupThatCameWithTheRoomListStaysOnTopAndARestartOfTheRoomsClosesIt) {
    ASSERT_NO_FATAL_FAILURE(signInWithAVideoReady());
    // The server sends the day's bonus while the room list is on its way.
    server.onCall("MobileLoginHandler.getAvaibleRooms", [this](const ReceivedCall&) {
        server.call("DIVULoginListener.showDailyBonus", {200, 2, pf::Value::list({100, 200, 300, 400, 500})});
        return std::optional<pf::Value>(pf::Value::list({pf::Value("TREINO"), pf::Value("GALERA")}));
    });
    auto* lobby = dynamic_cast<GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby && lobby->panelContent());
    ASSERT_TRUE(tapAt(lobby->panelContent()->getChildByName("truco"), 300));
    auto* rooms = dynamic_cast<RoomChoiceScreen*>(active());
    ASSERT_TRUE(rooms);
    // Waits for both, since rooms drawn after the popup are what could cover it.
    ASSERT_TRUE(runUntil([&] { return popup() != nullptr && !rooms->drawnRooms.empty(); }, 3000));
    auto& stage = host.stage();
    // On top, under the floating video button only, which stands over everything.
    int topIndex = stage.numChildren() - 1;
    while (topIndex > 0 && stage.getChildAt(topIndex)->name() == "wbtn") --topIndex;
    EXPECT_EQ(stage.getChildAt(topIndex).get(), popup().get()) << "the popup on top";
    // A restart of the room choice closes it, as its own close does (the missions are switched off).
    Register::getInstance().setValue(DailyMissionScreen::DONT_SHOW_KEY, "off");
    rooms->reinit();
    run(300);
    EXPECT_FALSE(popup());
}

// Needs no app, as newArtFrame is a plain mapping. Several older frames share a newer one (2 and 5
// give 11, 3 and 6 give 12), so it cannot be turned round, and 1, 7 and 23 pass through unchanged.
TEST(RewardBtnArt, TheNewArtsFramesStandForTheOlderOnes) {
    const std::vector<std::pair<int, int>> cases = {{2, 11},  {3, 12},  {4, 10}, {5, 11}, {6, 12},
                                                    {21, 25}, {22, 24}, {1, 1},  {7, 7},  {23, 23}};
    for (const auto& [older, newer] : cases) EXPECT_EQ(RewardBtn::newArtFrame(older), newer) << older;
}

TEST_F(DailyBonusRoadTest, ANewAccountGetsNoPopupAndAnOfferFollowsTheProfile) {
    serveTheDay(200, 2, true);
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(runUntil([&] { return popup() != nullptr; }, 3000));
    auto more = clipIn(clipIn(popup(), "btns"), "more");
    ASSERT_TRUE(more && more->stage());
    EXPECT_EQ(textOf(more, "moreTxt"), ResourceBundle::get("completeProfile"))
        << "no name, sex or birth date on the record";
    DIVUUser::getInstance()->avatar = "av01";
    server.call("DIVULoginListener.showDailyBonus",
                {200, 2, pf::Value::list({100, 200, 300, 400, 500}), true});
    // A fixed run, because the popup still open would meet a wait for popup() at once.
    run(1500);
    more = clipIn(clipIn(popup(), "btns"), "more");
    EXPECT_EQ(textOf(more, "moreTxt"), ResourceBundle::get("addPhoto")) << "the default avatar comes first";
    // Closed first, so that popup() at the end tells whether the last call opened one.
    ASSERT_TRUE(tapAt(clipIn(popup(), "btns")->getChildByName("ok"), 300));
    // An account made moments ago is greeted by the sign-up, not by the bonus.
    DIVUUser::getInstance()->creationDate = static_cast<double>(ml.loop.wallNow()) - 20000;
    server.call("DIVULoginListener.showDailyBonus", {200, 2, pf::Value::list({100, 200, 300, 400, 500})});
    run(2000);
    EXPECT_FALSE(popup());
}

// The refused calls run first, while no popup is open, so that popup() staying null proves
// something. The accepted ones then replace one another.
TEST_F(DailyBonusRoadTest, OddValuesShowAsTheyCameAndOnlyArgumentsOfAnotherKindOpenNoPopup) {
    serveTheDay(200, 2);
    paidToday = true;
    signInAs("ana", "segredo", "ana@mail.com");
    run(2000);
    ASSERT_FALSE(popup());
    const auto logged = [&](const std::string& part) {
        return std::any_of(console.begin(), console.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    const pf::Value odd = pf::Value::list({"A", -1, pf::Value::null(), "q"});
    const auto days = [](pf::Value d1, pf::Value d2, pf::Value d3, pf::Value d4, pf::Value d5) {
        return pf::Value::list({d1, d2, d3, d4, d5});
    };
    const pf::Value good = days(100, 200, 300, 400, 500);
    // Arguments the call cannot take as its kinds are refused before anything shows.
    struct Refused {
        pf::List args;
        const char* line;
    };
    // 3e9 is past the largest int, 2147483647, and 1.5 is no whole number. In the first call the
    // log names argument 1, though the second is a list as well.
    const std::vector<Refused> refused = {
        {{odd, odd, odd}, "Argument 1 of showDailyBonus refused: Array A,-1,,q"},
        {{3e9, 1, good}, "Argument 1 of showDailyBonus refused: Number 3000000000"},
        {{100, 1.5, good}, "Argument 2 of showDailyBonus refused: Number 1.5"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.line);
        console.clear();
        server.call("DIVULoginListener.showDailyBonus", c.args);
        run(2000);
        EXPECT_FALSE(popup());
        EXPECT_TRUE(logged(c.line));
    }
    // Any other call opens the popup with the values as they came, and the odd ones are logged.
    struct Shown {
        pf::List args;
        std::string bonus, firstDay;
        std::vector<std::string> values;
        const char* line;
    };
    // The list is held to looser rules than the first two arguments: 3e9 is refused as a bonus but
    // shown as the coins of day 5. A null shows as empty text, and so does a place the list does
    // not reach, such as the fifth cell of the list of four. A run of -1 starts the strip at day
    // 1, one of 40000 at 39998.
    const std::vector<Shown> shown = {
        {{100, 1, odd}, "100", "1", {"A", "-1", "", "q", ""}, "the coins of days 1 to 5 are not all given"},
        {{100, 1, days(100, 200, 300, 2.5, 500)},
         "100",
         "1",
         {"100", "200", "300", "2.5", "500"},
         "Number 2.5 for the coins of day 4"},
        {{100, 1, days(100, 200, 300, 400, 3e9)},
         "100",
         "1",
         {"100", "200", "300", "400", "3000000000"},
         "Number 3000000000 for the coins of day 5"},
        {{100, 1, days(100, 200, pf::Value::null(), 400, "500")},
         "100",
         "1",
         {"100", "200", "", "400", "500"},
         "null for the coins of day 3"},
        {{-1, 1, good}, "-1", "1", {"100", "200", "300", "400", "500"}, "a bonus of -1 coins"},
        {{100, -1, good}, "100", "1", {"100", "200", "300", "400", "500"}, "day -1 of a run"},
        {{100, 40000, good}, "100", "39998", {"500", "500", "500", "500", "500"}, nullptr},
    };
    for (size_t k = 0; k < shown.size(); ++k) {
        const auto& c = shown[k];
        SCOPED_TRACE("call " + std::to_string(k));
        console.clear();
        server.call("DIVULoginListener.showDailyBonus", c.args);
        // A fixed run, because several cases show the same bonus of 100 and the text could not
        // tell the new popup from the last.
        run(2000);
        ASSERT_TRUE(popup());
        EXPECT_EQ(textOf(popup(), "bonus"), c.bonus);
        EXPECT_EQ(textOf(cell(0), "lastDay"), c.firstDay);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(textOf(cell(i), "value"), c.values[static_cast<size_t>(i)]) << i;
        if (c.line) {
            EXPECT_TRUE(logged(c.line));
        }
    }
    // The last place in a run an int holds still marks today, with tomorrow after it.
    server.call("DIVULoginListener.showDailyBonus", {100, 2147483647, good});
    run(2000);
    ASSERT_TRUE(popup());
    EXPECT_EQ(textOf(cell(2), "lastDay"), "2147483647");
    // One past the largest int, so the strip's days must be reckoned in something wider.
    EXPECT_EQ(textOf(cell(3), "lastDay"), "2147483648");
    EXPECT_EQ(clipIn(cell(3), "today")->currentFrame(), 1);
    // The largest numbers it takes show every digit in their places.
    server.call("DIVULoginListener.showDailyBonus",
                {2147483647, 7, days(1000000, 2000000, 3000000, 4000000, 2147483647)});
    ASSERT_TRUE(runUntil([&] { return popup() && textOf(popup(), "bonus") == "2147483647"; }, 3000));
    // True when the text takes one line and leaves at least 4 of the field's width free; a missing
    // field gives false.
    const auto whole = [](const pf::DisplayObjectPtr& holder, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder);
        auto t = c ? std::dynamic_pointer_cast<pf::TextField>(c->getChildByName(name)) : nullptr;
        return t && t->textWidth() <= t->width() - 4 && t->numLines() == 1;
    };
    EXPECT_EQ(textOf(popup(), "bonus"), "2147483647");
    EXPECT_TRUE(whole(popup(), "bonus"));
    for (int i = 0; i < 5; ++i) {
        // A run of 7 shows days 5 to 9, each worth the fifth amount, so the four smaller ones do
        // not appear.
        EXPECT_EQ(textOf(cell(i), "value"), "2147483647") << i;
        EXPECT_TRUE(whole(cell(i), "value")) << i;
    }
}

}  // namespace

}  // namespace zt::test
