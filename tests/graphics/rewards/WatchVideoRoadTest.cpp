// The floating free-coins button through the app: it offers a video while one is ready and the day's
// limit allows, plays it through the advert stand-in, and shows the coins the server credits; its
// close snoozes it on the wall clock, and no purpose of an earlier request rides on its video.
#include <fstream>

#include <gtest/gtest.h>

#include "../matchend/FindChild.h"
#include "../menu/MenuFixture.h"
#include "extension/RewardDailyLimit.h"
#include "extension/WatchVideoButton.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/rewards/DailyBonusPopUp.h"
#include "graphics/rewards/WatchVideo.h"
#include "graphics/table/GameScreen.h"
#include "graphics/trophies/TrophyScreen.h"
#include "platform/native/AdsKit.h"
#include "platform/native/AnalyticsKit.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/StageAdPresenter.h"
#include "streak/UserStreakScreen.h"
#include "support/FakeRemoteConfig.h"
#include "support/TempDir.h"
#include "support/TrainingSetup.h"

namespace zt::test {

namespace {

// Drives the button on a stage without a window, with a scripted server and clocks the test can
// move. The constructor puts clock, consent, advert presenter and server answer in place before a
// test starts the app or signs in. Tests then wait for a ready video, reach the button's clips
// through part(), and judge the outcome by server calls, Register keys and what is on stage.
class WatchVideoRoadTest : public MenuTest {
  protected:
    // In milliseconds, the unit of the stored snooze end, so tests can add 3600000 for an hour
    // directly.
    static constexpr int64_t WALL_START = 1798520000000;
    WatchVideoRoadTest() {
        ml.clock->setWallStart(WALL_START);
        pf::NativeSettings::setFolder(native.path());
        // The user's consent to adverts, as a device that answered the consent form holds it.
        std::ofstream(pf::NativeSettings::pathOf("preferences"))
            << R"({"IABTCF_PurposeConsents": "11111111111", "IABTCF_gdprApplies": "1"})";
        // The presenter draws adverts on the host's own stage, which is what lets advertPart()
        // find them and tapAt() close them.
        pf::AdsKit::instance().setPresenter(std::make_shared<pf::StageAdPresenter>(host.stagePtr()));
        // The handler reads credited when the call arrives, not here, so a test can still change
        // the amount in its body.
        server.onCall("MobileLoginHandler.onAdViwed",
                      [this](const ReceivedCall&) { return std::optional<pf::Value>(pf::Value(credited)); });
    }
    // The app stops first, while its settings folder and services are still in place. The folder
    // is released here in the body because the member native, which owns it, is destroyed only
    // after the body has run.
    ~WatchVideoRoadTest() override {
        stopApp();
        pf::NativeSettings::setFolder({});
        // Only tests that called remote() have replaced the remote settings, so only they reset
        // them.
        if (remoteValues) RemoteConfigFirebase::reset();
        pf::AdsKit::reset();
        pf::AnalyticsKit::reset();
    }
    /// The remote settings from now on (the app's own service started with the app).
    void remote(std::map<std::string, std::string> values) {
        // Held in the fixture so the values last to the end of the test. A button already on
        // screen takes them up at the next init() of the active screen.
        remoteValues = FakeRemoteConfig::start(std::move(values));
    }
    std::shared_ptr<FakeRemoteConfig> remoteValues;
    /// Signed out, with the free training matches used up: the room list's training opens the set-up
    /// with the login-to-play prompt over it.
    void openLoginGate(std::shared_ptr<Dialog>& gate) {
        // The same 4 comes back later: the test that watches the prompt's video expects
        // notLoggedBotPlayCount to go from 0 to 4.
        remote({{"NEED_LOGIN_TO_PLAY", "4"}});
        // A gain other than zero lets the tests tell a known gain growing by one video from a
        // count that started afresh.
        server.answer("MobileLoginHandler.getTodayAdGain", pf::Value(500));
        Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
        Register::getInstance().setValue("notLoggedBotPlayCount", 0);
        server.answer("MobileLoginHandler.getAvaibleRooms", pf::Value(pf::List::make({pf::Value("TREINO")})));
        start();
        ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 40000));
        // The video must be ready before the prompt opens, since a test goes on to tap the
        // prompt's own video button.
        ASSERT_TRUE(runUntil([&] { return ExtensionManager::getAds().isRewardedVideoReady(); }, 15000));
        // Signed out, the tile opens the play-now screen; its all-rooms button, the room list.
        ASSERT_NO_FATAL_FAILURE(tapGameTile("truco", ScreenKind::PlayNow));
        auto all = findChild(*active(), "otherRoomLandscape");
        ASSERT_TRUE(all && tapWhereHit(all));
        ASSERT_TRUE(runUntil([&] { return active()->is(ScreenKind::RoomChoice); }, 3000));
        auto* rooms = dynamic_cast<RoomChoiceScreen*>(active());
        ASSERT_TRUE(rooms);
        // The screen can be active before its content exists, so the pointer is tested before the
        // child is looked up.
        ASSERT_TRUE(runUntil([&] { return rooms->content && rooms->content->getChildByName("treinoButton"); }, 3000));
        showTrainingSetup("truco");
        auto training = rooms->content->getChildByName("treinoButton");
        // Being on the display list is not enough for a tap: the wait lasts until a touch at the
        // centre really reaches the button.
        ASSERT_TRUE(runUntil([&] { return takesTouchesAtCentre(training); }, 5000));
        ASSERT_TRUE(host.tapObject(*training));
        // The active screen is looked up afresh on each pass because the tap replaces it. The
        // predicate also fills the caller's gate: null while no table or prompt is there, and
        // accepted only once it is on stage.
        ASSERT_TRUE(runUntil(
            [&] {
                auto* table = dynamic_cast<GameScreen*>(active());
                gate = table ? std::dynamic_pointer_cast<Dialog>(table->guiLayer->getChildByName("loginToPlayDialog"))
                             : nullptr;
                return gate && gate->stage();
            },
            10000))
            << "the free matches are used up";
    }
    /// Signed in on the game choice with a video ready.
    void signInWithVideo(int64_t todaysGain = 0) {
        // Set before signing in, so a question about the gain asked on the way in already gets
        // this answer.
        server.answer("MobileLoginHandler.getTodayAdGain", pf::Value(todaysGain));
        signInAs("ana", "segredo", "ana@mail.com");
        ASSERT_TRUE(runUntil([&] { return ExtensionManager::getAds().isRewardedVideoReady(); }, 15000));
        // Leaves the button time to appear, as the tests check buttonShown() straight after this
        // helper.
        run(500);
    }
    // Screen::watchVideo is static, so one button serves whichever screen is active. The result is
    // null while none has been built.
    std::shared_ptr<WatchVideo> button() const {
        return std::dynamic_pointer_cast<WatchVideo>(Screen::watchVideo);
    }
    // Null when the button or its clip does not exist. The names used are those of the clip's
    // children; something deeper, such as the countdown in playBtn, takes a second lookup.
    pf::DisplayObjectPtr part(const std::string& name) const {
        auto b = button();
        return b && b->wbtn ? b->wbtn->getChildByName(name) : nullptr;
    }
    // Judges the clip wbtn, not the WatchVideo object that holds it. A button that was never built
    // also reads as hidden, so a test of hiding should know that button() exists.
    bool buttonShown() const {
        auto b = button();
        return b && shownOnStage(b->wbtn);
    }
    /// Taps the button, confirms the earn-more dialog, watches the whole video and closes it.
    void watchFromTheButton() {
        ASSERT_TRUE(tapAt(part("playBtn"), 300));
        confirmAndWatch();
    }
    // Needs the earn-more dialog on top already. The 6000 ms before the close are long enough to
    // earn the reward; the test that closes after 1000 ms gets none.
    void confirmAndWatch() {
        ASSERT_TRUE(topDialog());
        ASSERT_TRUE(tapAt(topDialog()->element("confirm"), 300));
        ASSERT_TRUE(runUntil([&] { return advertPart(pf::StageAdPresenter::FULL_SCREEN) != nullptr; }, 3000));
        run(6000);
        ASSERT_TRUE(tapAt(advertPart(pf::StageAdPresenter::CLOSE), 300));
    }
    double stored(const std::string& key) { return Register::getInstance().getNumber(key); }
    /// The day's video gain as the daily limit test reads it, once it is known (-1 before).
    double cachedGain() {
        // Zero is a real gain, so -1 stands for no answer yet. If none comes within 3000 ms, the
        // -1 is returned and the caller's comparison fails.
        double gain = -1;
        DIVUSharedController::getInstance()->get(
            AdvertsExtension::TODAY_AD_GAIN, [&](const pf::Value& v) { gain = v.toNumber(); },
            AdvertsExtension::GAIN_CACHE_MS, nullptr, true);
        runUntil([&] { return gain >= 0; }, 3000);
        return gain;
    }
    int credited = 100;
    TempDir native;
};

TEST_F(WatchVideoRoadTest, AVideoFromTheButtonIsCreditedByTheServerAndItsAnswerIsShown) {
    // Differs from the fixture's default of 100, so the 130 shown at the end can only come from
    // this test's answer.
    credited = 130;
    signInWithVideo();
    ASSERT_TRUE(buttonShown()) << "signed in, a video ready, nothing earned today";
    ASSERT_TRUE(tapAt(part("playBtn"), 300));
    // The button leaves as soon as its dialog opens, not after the video.
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(topDialog()->textField("desc")->text(),
              ResourceBundle::get("earnMoreCredits", pf::numberToText(active()->rewardVideoValue())));
    ASSERT_NO_FATAL_FAILURE(confirmAndWatch());
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.onAdViwed"));
    // The argument is the amount the app asks for, while the answer is the amount it shows; the
    // two are checked separately.
    const auto call = server.callsOf("MobileLoginHandler.onAdViwed").at(0);
    EXPECT_EQ(call.args.at(0).toNumber(), active()->rewardVideoValue())
        << "the screen's video value is asked";
    // The coin screen is a static pointer that stays null until the first credit, hence the test
    // before stage().
    ASSERT_TRUE(runUntil([&] { return Screen::gotCoinScreen && Screen::gotCoinScreen->stage(); }, 3000));
    EXPECT_EQ(Screen::gotCoinScreen->textField("you_win_text")->text(),
              ResourceBundle::get("youWonCoins", pf::numberToText(130)))
        << "the coins are the server's answer";
    auto rewarded = pf::AnalyticsKit::instance().events("rewarded_ad");
    ASSERT_FALSE(rewarded.empty());
    // The latest event is the one examined, so earlier entries under the same name do not disturb
    // the check.
    EXPECT_EQ(rewarded.back().params.at("location"), "floating_button");
}

TEST_F(WatchVideoRoadTest, NoIsACloseAndTheCountdownFadesTheButtonAfterItsSeconds) {
    signInWithVideo();
    ASSERT_TRUE(buttonShown());
    auto timer = std::dynamic_pointer_cast<pf::MovieClip>(
        std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part("playBtn"))->getChildByName("timer"));
    ASSERT_TRUE(timer);
    // The countdown has already begun during the sign-in helper, so only the difference is
    // compared: 2 s at 5 frames a second make 10 frames, give or take one for where the sample
    // falls.
    const int before = timer->currentFrame();
    run(2000);
    // A 60-frame countdown over 12 s steps at 5 frames a second.
    EXPECT_NEAR(timer->currentFrame() - before, 10, 1);
    // With the 2000 ms above this makes 12500 ms, past the twelve seconds however much had run
    // before.
    run(10500);
    EXPECT_FALSE(buttonShown()) << "faded after twelve seconds";
    // The fade must give the opacity back, or the next offer would be on stage yet invisible.
    EXPECT_EQ(button()->wbtn->alpha(), 1);
    // The next screen start offers it again.
    active()->init();
    run(300);
    ASSERT_TRUE(buttonShown());
    ASSERT_TRUE(tapAt(part("playBtn"), 300));
    ASSERT_TRUE(tapAt(topDialog()->element("cancel"), 300));
    EXPECT_FALSE(topDialog());
    EXPECT_FALSE(buttonShown());
    // The 400 ms of tolerance cover the time that passes between the tap and this reading.
    EXPECT_NEAR(button()->closeTime, static_cast<double>(ml.loop.wallNow()), 400) << "the wall clock";
}

TEST_F(WatchVideoRoadTest, TheCloseSnoozesTheButtonForAnHourOfWallClockTime) {
    signInWithVideo();
    ASSERT_TRUE(buttonShown());
    ASSERT_TRUE(tapAt(part("close"), 300));
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(topDialog()) << "the close is the whole answer to its tap";
    EXPECT_TRUE(Register::getInstance().getBoolean(WatchVideo::DONT_SHOW));
    const double end = stored(WatchVideo::DONT_SHOW_UNTIL);
    // 60 minutes of 60 seconds are 3600000 ms. The end of the snooze is stored, not its start, so
    // a check needs no knowledge of how long it was.
    EXPECT_NEAR(end, static_cast<double>(ml.loop.wallNow()) + 3600000, 400) << "stored on the wall clock";
    // The running clock stands still (as after a restart) while the wall clock moves on.
    const int64_t wallAtClose = ml.loop.wallNow() - ml.loop.now();
    ml.clock->setWallStart(wallAtClose + 3599000);
    active()->init();
    run(300);
    EXPECT_FALSE(buttonShown()) << "a second short of the hour";
    ml.clock->setWallStart(wallAtClose + 3601000);
    active()->init();
    run(300);
    EXPECT_TRUE(buttonShown()) << "the hour is over";
    // A video from the button ends any snooze.
    watchFromTheButton();
    // Both keys go together: the flag reads false and the end time is removed, not set to zero.
    EXPECT_FALSE(Register::getInstance().getBoolean(WatchVideo::DONT_SHOW));
    EXPECT_TRUE(Register::getInstance().getValue(WatchVideo::DONT_SHOW_UNTIL).isNull());
}

TEST_F(WatchVideoRoadTest, APassHolderSnoozesForADay) {
    signInWithVideo();
    Register::getInstance().setValue("passportUser", true);
    // The pass removes videos altogether unless the service offers one; the snooze is the pass holder's.
    button()->snooze();
    // No time runs between the snooze and this line, so the match is exact: 24 hours of 3600000 ms
    // are 86400000.
    EXPECT_EQ(stored(WatchVideo::DONT_SHOW_UNTIL), static_cast<double>(ml.loop.wallNow()) + 86400000);
}

TEST_F(WatchVideoRoadTest, AtTheDaysLimitTheButtonAndTheRewardButtonsStayHidden) {
    server.answer("MobileLoginHandler.getTodayAdGain", pf::Value(9990));
    signInAs("ana", "segredo", "ana@mail.com");
    // Waits for the question itself, then lets 3000 ms pass, so the hidden button is a result of
    // the answer and not of looking too early.
    ASSERT_TRUE(
        runUntil([&] { return !server.callsOf("MobileLoginHandler.getTodayAdGain").empty(); }, 15000));
    run(3000);
    // A condition of the test: from 9990, a video worth 10 or more reaches 10000. With a smaller
    // value the checks below would prove nothing.
    ASSERT_GE(9990 + active()->rewardVideoValue(), 10000) << "one more video reaches the day's limit";
    EXPECT_FALSE(buttonShown());
    active()->init();
    run(300);
    EXPECT_FALSE(buttonShown());
    // The server opens the daily bonus by itself; its pop-up has a video button of its own, apart
    // from the floating one.
    server.call("DIVULoginListener.showDailyBonus",
                {200, 2, pf::Value::list({100, 200, 300, 400, 500}), true});
    ASSERT_TRUE(runUntil(
        [&] { return DailyBonusPopUp::dailyBonusMC && DailyBonusPopUp::dailyBonusMC->stage(); }, 3000));
    // The clip has to exist and be invisible; the null check keeps a missing clip from passing as
    // a hidden one.
    auto video = DailyBonusPopUp::dailyBonusMC->getChildByName("rewardVideo");
    ASSERT_TRUE(video);
    EXPECT_FALSE(video->visible()) << "the reward button hides at the limit too";
}

TEST_F(WatchVideoRoadTest, AGainFetchedLateHidesTheShownButtonWhenItReachesTheLimit) {
    // An empty optional means the server records the question but sends no answer, which leaves
    // the gain unknown until sendResult() below.
    server.onCall("MobileLoginHandler.getTodayAdGain",
                  [](const ReceivedCall&) { return std::optional<pf::Value>(); });
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(runUntil([&] { return ExtensionManager::getAds().isRewardedVideoReady(); }, 15000));
    // The service's own query is still unanswered: the cache has nothing yet.
    ASSERT_TRUE(runUntil([&] { return buttonShown(); }, 3000)) << "shown while the gain is asked";
    const auto asks = server.callsOf("MobileLoginHandler.getTodayAdGain");
    ASSERT_FALSE(asks.empty());
    // The callback id ties the late answer to the latest question. No init() follows, so the
    // answer alone has to hide the button.
    server.sendResult("MobileLoginHandler.getTodayAdGain", pf::Value(9990), asks.back().callbackId);
    ASSERT_TRUE(runUntil([&] { return !buttonShown(); }, 3000));
}

// The day's limit is tested before the button shows: a shown button stays while it may show.
TEST_F(WatchVideoRoadTest, AShownButtonStaysUpWhenALaterCheckWouldFindTheLimit) {
    signInWithVideo();
    ASSERT_TRUE(buttonShown());
    // Takes the day's gain from the 0 of the sign-in to 9990. Unlike the late answer in the test
    // above, a new check on a button already shown does not take it down.
    RewardDailyLimit::addWatched(9990);
    button()->checkIfCanShow();
    run(300);
    EXPECT_TRUE(buttonShown());
}

TEST_F(WatchVideoRoadTest, APressThatMovesFivePixelsIsADragNotATap) {
    signInWithVideo();
    ASSERT_TRUE(buttonShown());
    // The centre is where the pointer presses, while x0 is the clip's own position; only their
    // shifts are compared, so the two need not match.
    const auto c = pf::HeadlessHost::centerOf(*part("playBtn"));
    const double x0 = button()->wbtn->x();
    host.pointerDown(c.x, c.y);
    host.pointerMove(c.x + 5, c.y);
    host.pointerUp(c.x + 5, c.y);
    run(300);
    EXPECT_FALSE(topDialog()) << "a drag opens nothing";
    EXPECT_NEAR(button()->wbtn->x(), x0 + 5, 0.01) << "the button followed the finger";
    // The second press starts where the first left the button and moves from +5 to +9, which is
    // four pixels. Together the presses pin the border between tap and drag.
    host.pointerDown(c.x + 5, c.y);
    host.pointerMove(c.x + 9, c.y);
    host.pointerUp(c.x + 9, c.y);
    run(300);
    EXPECT_TRUE(topDialog()) << "four pixels are still a tap";
}

TEST_F(WatchVideoRoadTest, APurposeLeftByAScreenNeverTakesTheNextVideo) {
    credited = 100;
    signInWithVideo();
    // A tournament asked for its video and the user backed out before it played.
    auto b = button();
    // These marks belong to the one shared button, and the forced value is static, so they would
    // outlive the screen that set them unless something clears them.
    b->isSubscriptionReward = true;
    b->rankeadaProPlayGame = 2;
    b->isChoosePhotoVideo = true;
    // Had this survived, the server would be asked for 250 instead of the screen's own video
    // value.
    WatchVideoButton::forceNextRewardValue = 250;
    ASSERT_TRUE(buttonShown());
    watchFromTheButton();
    ASSERT_TRUE(runUntil([&] { return Screen::gotCoinScreen && Screen::gotCoinScreen->stage(); }, 3000))
        << "the button's video pays coins";
    EXPECT_EQ(server.callsOf("MobileLoginHandler.onAdViwed").at(0).args.at(0).toNumber(),
              active()->rewardVideoValue());
    // The marks must be back at rest after the video as well, so the one after it inherits nothing
    // either.
    EXPECT_FALSE(b->isSubscriptionReward);
    EXPECT_EQ(b->rankeadaProPlayGame, 0);
    EXPECT_FALSE(b->isChoosePhotoVideo);
    EXPECT_EQ(WatchVideoButton::forceNextRewardValue, 0);
}

TEST_F(WatchVideoRoadTest, AVideoClosedBeforeItsRewardCreditsNothingAndLeavesNoPurpose) {
    signInWithVideo();
    auto b = button();
    ASSERT_TRUE(tapAt(part("playBtn"), 300));
    // Set once the dialog is open, so whatever the tap on the button clears cannot account for the
    // marks being gone at the end.
    b->isSubscriptionReward = true;
    b->rankeadaProPlayGame = 1;
    ASSERT_TRUE(tapAt(topDialog()->element("confirm"), 300));
    ASSERT_TRUE(runUntil([&] { return advertPart(pf::StageAdPresenter::FULL_SCREEN) != nullptr; }, 3000));
    // One second is short of the reward, where confirmAndWatch() waits six.
    run(1000);
    ASSERT_TRUE(tapAt(advertPart(pf::StageAdPresenter::CLOSE), 300));
    // Gives a wrongly sent credit time to reach the server before the list of calls is found
    // empty.
    run(1000);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.onAdViwed").empty());
    EXPECT_FALSE(b->isSubscriptionReward);
    EXPECT_EQ(b->rankeadaProPlayGame, 0);
}

TEST_F(WatchVideoRoadTest, TheOldDesignRestsAMinuteAfterNoAndYesSwitchesItOff) {
    signInWithVideo();
    remote({{"enable_new_reward_button2", "false"}});
    // The next screen start takes the remote design.
    active()->init();
    run(300);
    // Frame 2 of the clip is the old design, the one that carries the child "old".
    ASSERT_EQ(button()->wbtn->currentFrame(), 2);
    ASSERT_TRUE(buttonShown());
    EXPECT_TRUE(part("old")->visible());
    // Here the close asks a question first; in the new design it snoozes at once with no dialog.
    ASSERT_TRUE(tapAt(part("close"), 300));
    EXPECT_EQ(topDialog()->textField("desc")->text(), ResourceBundle::get("whatWouldYouLikeToDo"));
    ASSERT_TRUE(tapAt(topDialog()->element("cancel"), 300));
    EXPECT_FALSE(buttonShown());
    // Timed around the minute: with some 300 ms for the tap, the first init() comes about 59300 ms
    // after the no, and the second, 300 and 1500 ms later, at about 61100.
    run(59000);
    active()->init();
    run(300);
    EXPECT_FALSE(buttonShown()) << "within the minute";
    run(1500);
    active()->init();
    run(300);
    ASSERT_TRUE(buttonShown()) << "a minute later";
    ASSERT_TRUE(tapAt(part("close"), 300));
    ASSERT_TRUE(tapAt(topDialog()->element("confirm"), 300));
    EXPECT_TRUE(Register::getInstance().getBoolean(WatchVideo::DONT_SHOW));
    // Twice the minute, so the rest that follows a no cannot be what keeps the button hidden.
    run(120000);
    active()->init();
    run(300);
    EXPECT_FALSE(buttonShown()) << "switched off until a video clears it";
}

TEST_F(WatchVideoRoadTest, TheButtonOffersItsVideoWhereverAdvertsMayShow) {
    signInWithVideo();
    ASSERT_TRUE(buttonShown());
    active()->addScreen(std::make_shared<TrophyScreen>());
    run(500);
    // Confirms which screen is on top, so the next check speaks about that screen and not the
    // lobby beneath it.
    ASSERT_TRUE(dynamic_cast<TrophyScreen*>(active()));
    EXPECT_TRUE(buttonShown()) << "a screen opened from the lobby where adverts may show";
    active()->addScreen(std::make_shared<UserStreakScreen>(std::make_shared<UserStreak>(), false));
    run(500);
    ASSERT_TRUE(dynamic_cast<UserStreakScreen*>(active()));
    EXPECT_FALSE(buttonShown()) << "no advert shows over the streak";
}

// The button stays while a side menu of the top bar is open.
TEST_F(WatchVideoRoadTest, AnOpenSideMenuLeavesTheButtonShown) {
    signInWithVideo();
    ASSERT_TRUE(buttonShown());
    ASSERT_TRUE(tapAt(bar()->top->getChildByName("perfil"), 800));
    ASSERT_TRUE(bar()->menuIsOpen());
    // Time for the button to go, if the open menu were to take it down.
    run(500);
    EXPECT_TRUE(buttonShown());
}

TEST_F(WatchVideoRoadTest, APrizedTrainingVideoTurnsTheOpenSetUpToItsWonLookAndCountsForTheDay) {
    // Set before entering the rooms, so the set-up is built with its prized button switched on.
    remote({{"REWARD_TRAINING_BTN", "true"}});
    // Something earned today already: the day's gain is kept and grows with each video.
    server.answer("MobileLoginHandler.getTodayAdGain", pf::Value(500));
    RoomChoiceScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoRooms("truco", rooms));
    ASSERT_TRUE(runUntil([&] { return ExtensionManager::getAds().isRewardedVideoReady(); }, 15000));
    showTrainingSetup("truco");
    ASSERT_TRUE(host.tapObject(*rooms->content->getChildByName("treinoButton")));
    std::shared_ptr<BotDificultyDialog> setup;
    // The table is looked up on each pass, as the tap has yet to bring it up. The set-up counts as
    // ready only when its prize clip is really in view, not merely created.
    ASSERT_TRUE(runUntil(
        [&] {
            auto* table = dynamic_cast<GameScreen*>(active());
            setup = table ? std::dynamic_pointer_cast<BotDificultyDialog>(
                                table->guiLayer->getChildByName("BotDificultyDialog"))
                          : nullptr;
            return setup && setup->treinoPremiado && shownOnStage(setup->treinoPremiado);
        },
        10000));
    // Frame 1 is the offer and frame 2 the won look that the same clip must reach after the video.
    ASSERT_EQ(setup->treinoPremiado->currentFrame(), 1);
    // Makes the day's gain known before the video starts, the base on which the later total of 500
    // plus one video rests.
    ASSERT_EQ(cachedGain(), 500);
    ASSERT_TRUE(runUntil([&] { return takesTouchesAtCentre(setup->treinoPremiado); }, 5000));
    ASSERT_TRUE(host.tapObject(*setup->treinoPremiado));
    // No dialog comes between here: the tap on the prize leads straight to the advert, unlike the
    // floating button.
    ASSERT_TRUE(runUntil([&] { return advertPart(pf::StageAdPresenter::FULL_SCREEN) != nullptr; }, 3000));
    run(6000);
    ASSERT_TRUE(tapAt(advertPart(pf::StageAdPresenter::CLOSE), 300));
    // The key ends in the game's name, so the bonus is recorded for this game.
    EXPECT_TRUE(Register::getInstance().getBoolean("treinoPremiado_truco"));
    EXPECT_EQ(setup->treinoPremiado->currentFrame(), 2) << "the open set-up shows the bonus won";
    EXPECT_EQ(textOf(setup->treinoPremiado, "msg"), ResourceBundle::get("videoBotDificultWatched"));
    EXPECT_FALSE(button()->isTreinoPremiado);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.onAdViwed").empty()) << "no coins now";
    // The video joins the day's videos, without asking the server again.
    const size_t asked = server.callsOf("MobileLoginHandler.getTodayAdGain").size();
    EXPECT_EQ(cachedGain(), 500 + active()->rewardVideoValue());
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getTodayAdGain").size(), asked);
    // The won control asks for no second video.
    const size_t videos = pf::AnalyticsKit::instance().events("rewarded_ad").size();
    ASSERT_TRUE(host.tapObject(*setup->treinoPremiado));
    run(500);
    EXPECT_EQ(pf::AnalyticsKit::instance().events("rewarded_ad").size(), videos);
    EXPECT_EQ(advertPart(pf::StageAdPresenter::FULL_SCREEN), nullptr);
}

TEST_F(WatchVideoRoadTest, AVideoGrantsTrainingMatchesToSomeoneNotSignedIn) {
    std::shared_ptr<Dialog> gate;
    ASSERT_NO_FATAL_FAILURE(openLoginGate(gate));
    auto video = gate->element("rewardVideo");
    // As in the training test, the gain is known before the video, so the sum at the end has a
    // fixed base.
    ASSERT_EQ(cachedGain(), 500);
    ASSERT_TRUE(runUntil([&] { return takesTouchesAtCentre(video); }, 5000));
    ASSERT_TRUE(host.tapObject(*video));
    ASSERT_TRUE(runUntil([&] { return advertPart(pf::StageAdPresenter::FULL_SCREEN) != nullptr; }, 3000));
    run(6000);
    ASSERT_TRUE(tapAt(advertPart(pf::StageAdPresenter::CLOSE), 300));
    EXPECT_FALSE(gate->stage()) << "the prompt gives way to the set-up";
    // The grant goes into the local count of free matches, which openLoginGate() had set to 0.
    EXPECT_EQ(Register::getInstance().getNumber("notLoggedBotPlayCount"), 4);
    EXPECT_FALSE(button()->isNeedLoginToPlay);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.onAdViwed").empty()) << "matches, not coins";
    EXPECT_EQ(cachedGain(), 500 + active()->rewardVideoValue()) << "one more video of the day";
}

TEST_F(WatchVideoRoadTest, ClosingTheLoginPromptAsksToLeaveAndStayingKeepsTheGate) {
    std::shared_ptr<Dialog> gate;
    ASSERT_NO_FATAL_FAILURE(openLoginGate(gate));
    auto* table = dynamic_cast<GameScreen*>(active());
    ASSERT_TRUE(table);
    auto close = gate->element("close");
    ASSERT_TRUE(runUntil([&] { return takesTouchesAtCentre(close); }, 5000));
    // Each close runs the table's back chain, which first closes what the table has open.
    std::shared_ptr<Dialog> leave;
    // The number of taps depends on what the table has open, so up to three are tried, each with a
    // second to bring the question. The assignment inside the predicate keeps the dialog for the
    // checks after the loop.
    for (int taps = 0; taps < 3 && !leave; ++taps) {
        ASSERT_TRUE(gate->stage()) << "the prompt stays while the table's back chain runs";
        ASSERT_TRUE(host.tapObject(*close));
        runUntil([&] { return (leave = table->leaveDialogOpen()) != nullptr; }, 1000);
    }
    ASSERT_TRUE(leave) << "close asks whether to leave the table";
    // The prompt must not close with its own close button, or the table could be played without
    // signing in.
    EXPECT_TRUE(gate->stage()) << "the prompt waits under the question";
    auto stay = leave->element("cancel");
    ASSERT_TRUE(runUntil([&] { return takesTouchesAtCentre(stay); }, 5000));
    ASSERT_TRUE(host.tapObject(*stay));
    // Waits until the table no longer reports the question, so what follows judges the state after
    // staying.
    ASSERT_TRUE(runUntil([&] { return !table->leaveDialogOpen(); }, 3000));
    run(300);
    // Staying at the table keeps the gate: the set-up's play button is still out of reach.
    EXPECT_EQ(active(), table);
    EXPECT_TRUE(gate->stage());
    auto setup = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->bots().botDificultyDialog);
    ASSERT_TRUE(setup && setup->stage());
    auto play = setup->getChildByName("playButton");
    ASSERT_TRUE(play);
    // The play button exists and is on stage, yet a touch at its centre does not reach it; the
    // prompt is what keeps the match from starting.
    EXPECT_FALSE(takesTouchesAtCentre(play));
    EXPECT_FALSE(table->gameBegan);
}

TEST_F(WatchVideoRoadTest, NotAtATableNorForSomeoneSignedOut) {
    // A gain of zero and a ready video rule out the other reasons for hiding, leaving only the
    // missing sign-in.
    server.answer("MobileLoginHandler.getTodayAdGain", pf::Value(0));
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 40000));
    ASSERT_TRUE(runUntil([&] { return ExtensionManager::getAds().isRewardedVideoReady(); }, 15000));
    run(500);
    // Without this check a button that was never built would pass as a hidden one.
    ASSERT_TRUE(button()) << "the shell built it at start";
    EXPECT_FALSE(buttonShown()) << "nobody is signed in";
    // The console line ties the hiding to the sign-in test and not to another condition.
    EXPECT_TRUE(consoleHas("USER NOT LOGGED CANT SEE REWARDED VIDEO!"));
}

}  // namespace

}  // namespace zt::test
