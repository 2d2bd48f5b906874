/*
 * Checks the rules AdvertsExtension applies to interstitials, rewarded interstitials and rewarded
 * videos, with FakeAdapter as the network and a simulated clock for the caps. A test calls start()
 * with its remote values, registers a continuation and asks for an advert, usually through ask(),
 * and then reports the opening and closing itself through the handlers. The continuation sits in a
 * single slot, and many tests turn on whether an answer runs it, keeps it or clears it.
 */
#include "FakeAdapter.h"
#include "ServicesFixture.h"
#include "platform/native/Sound.h"
#include "platform/native/SoundChannel.h"

namespace zt::test {
namespace {

class FullScreenRulesTest : public ServicesTest {
  protected:
    // The remote values have to be written before the services start, and the adapter is made and
    // initialised after that, so its rules find the values already loaded.
    void start(const std::string& remoteValues = "{}") {
        remote(remoteValues);
        startServices();
        ads = std::make_unique<FakeAdapter>();
        ads->init();
    }
    /// Registers a continuation and asks for an interstitial.
    bool ask(bool inGame = false) {
        // Has to come before the request, because a refusal may clear the slot and the tests look
        // at it afterwards. The member continued counts how often the continuation ran.
        ads->interestialOnCloseCallBack([this] { ++continued; });
        return ads->showAdInterestitial(inGame);
    }
    std::unique_ptr<FakeAdapter> ads;
    int continued = 0;
};

TEST_F(FullScreenRulesTest, TheAfterOpenCapAndTheCapKeepTheFirstNinetySecondsFree) {
    // The cap after opening and the general cap add up: 30 s + 60 s = 90 s. The request at 89 s is
    // therefore refused and the one at 90 s is let through.
    start(R"({"INTERSTITIAL_FREQUENCY_CAP_AFTER_APP_OPEN": 30})");
    advance(89000);
    EXPECT_FALSE(ask());
    EXPECT_FALSE(ads->isCloseCallbackPending());
    EXPECT_TRUE(consoleHas("Skip show instestitial due INTERSTITIAL_FREQUENCY_CAP: "));
    advance(1000);
    EXPECT_TRUE(ask());
    EXPECT_EQ(ads->interstitialShows, 1);
}

TEST_F(FullScreenRulesTest, WithoutTheAfterOpenCapTheFirstComesAtOnceAndTheNextAfterTheCap) {
    start();
    EXPECT_TRUE(ask());
    ads->interestitialOpenedHandler();
    advance(20000);
    // The cap counts from the close and not from the show. Closed at 20 s, the next one is refused
    // at 70 s and allowed at 80 s, 60 s after the close.
    ads->interestitialClosedHandler();  // closed 20 s after it was shown
    EXPECT_EQ(continued, 1);
    advance(50000);
    EXPECT_FALSE(ask());  // 70 s after the show, 50 s after the close
    advance(10000);
    EXPECT_TRUE(ask());
}

TEST_F(FullScreenRulesTest, ASubscriberGetsNoInterstitialButARewardedOneIsNotTestedForIt) {
    start();
    signIn("42", "ana", true);
    EXPECT_FALSE(ask());
    EXPECT_FALSE(ads->isCloseCallbackPending());
    // The refusal above emptied the slot, so a new continuation is registered for the rewarded
    // one.
    ads->interestialOnCloseCallBack([] {});
    EXPECT_TRUE(ads->showRewardedInterstitial());
    EXPECT_EQ(ads->rewardedInterstitialShows, 1);
}

// One combination of remote flags and request. The name becomes part of the test's name, so it has
// to be made of letters and digits; shown is the answer expected from ask().
struct FlagCase {
    std::string name;
    std::string remoteValues;
    bool inGame;
    bool landscape;
    bool shown;
};
class InterstitialFlags : public FullScreenRulesTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(InterstitialFlags, TheRemoteFlagsAreComparedExactly) {
    const auto& c = GetParam();
    start(c.remoteValues);
    screens.landscape = c.landscape;
    EXPECT_EQ(ask(c.inGame), c.shown);
    // A refusal by the flags also empties the slot: the caller goes on by itself and must not be
    // continued a second time by a later close.
    if (!c.shown) {
        EXPECT_FALSE(ads->isCloseCallbackPending());
    }
}

// The in-game switch closes at "false" but not at "FALSE", and does not matter outside a game. The
// portrait switch refuses "TRUE" in capitals, allows the show when it is not set, and is not
// looked at in landscape, where even "no" lets the advert through.
INSTANTIATE_TEST_SUITE_P(
    Flags, InterstitialFlags,
    ::testing::Values(
        FlagCase{"masterOff", R"({"SHOW_INTERSTITIAL": false})", false, true, false},
        FlagCase{"inGameFalse", R"({"SHOW_INTERSTITIAL_INSIDE_GAME": "false"})", true, true, false},
        FlagCase{"inGameFalseOutside", R"({"SHOW_INTERSTITIAL_INSIDE_GAME": "false"})", false, true, true},
        FlagCase{"inGameOtherText", R"({"SHOW_INTERSTITIAL_INSIDE_GAME": "FALSE"})", true, true, true},
        FlagCase{"portraitUpperCase", R"({"SHOW_INTERSTITIAL_INSIDE_GAME_PORTRAIT": "TRUE"})", true, false,
                 false},
        FlagCase{"portraitDefault", "{}", true, false, true},
        FlagCase{"portraitOffInLandscape", R"({"SHOW_INTERSTITIAL_INSIDE_GAME_PORTRAIT": "no"})", true, true,
                 true}),
    [](const auto& info) { return info.param.name; });

TEST_F(FullScreenRulesTest, AServiceWithoutInterstitialsKeepsTheContinuation) {
    start();
    // Two refusals that end differently: without support the slot stays filled and
    // onCloseInterestial() can still run it, but a supported network with nothing ready empties
    // it.
    ads->interstitialSupported = false;
    EXPECT_FALSE(ask());
    EXPECT_TRUE(ads->isCloseCallbackPending());
    ads->onCloseInterestial();
    EXPECT_EQ(continued, 1);
    ads->interstitialSupported = true;
    ads->interstitialReady = false;
    EXPECT_FALSE(ask());
    EXPECT_FALSE(ads->isCloseCallbackPending());
}

TEST_F(FullScreenRulesTest, AnErrorWhileShowingAnswersFalseAndKeepsTheContinuation) {
    start();
    // The exception is caught and logged. Unlike a refusal by the rules, it leaves the
    // continuation registered.
    ads->throwOnShow = true;
    EXPECT_FALSE(ask());
    EXPECT_TRUE(ads->isCloseCallbackPending());
    EXPECT_TRUE(consoleHas("destroy / show Interest: network failure"));
}

TEST_F(FullScreenRulesTest, OfflineTheAdapterIsAskedFirstEvenForASubscriberInsideTheCap) {
    // Online, the cap and the subscription would each refuse without a show. Offline the adapter
    // is asked before them, so the count is 1 although the answer is false.
    start(R"({"INTERSTITIAL_FREQUENCY_CAP_AFTER_APP_OPEN": 30})");
    screens.offline = true;
    signIn("42", "ana", true);
    EXPECT_FALSE(ask());
    EXPECT_EQ(ads->interstitialShows, 1);
}

TEST_F(FullScreenRulesTest, OfflineTheRulesStillAnswerAfterTheAdapterPutAnAdvertOnTheScreen) {
    // Inside the cap after the app's start: the advert is on the screen, yet the answer is false,
    // the continuation is cleared and the caller goes on at once; the close runs nothing.
    start(R"({"INTERSTITIAL_FREQUENCY_CAP_AFTER_APP_OPEN": 30})");
    screens.offline = true;
    ads->putsOnScreen = true;
    EXPECT_FALSE(ask(true));
    EXPECT_EQ(ads->interstitialShows, 1);
    EXPECT_FALSE(ads->isCloseCallbackPending());
    ads->interestitialOpenedHandler();
    // FakeAdapter puts the advert on the screen but does not take it off, so the test does that
    // before it reports the close.
    ads->onScreen = false;
    ads->interestitialClosedHandler();
    EXPECT_EQ(continued, 0);
}

TEST_F(FullScreenRulesTest, OfflineWhereTheRulesAllowItTheAdapterIsAskedAgainByTheRulesOwnShow) {
    start();
    screens.offline = true;
    EXPECT_TRUE(ask());
    // The first show is the offline attempt, which puts nothing on the screen here; the second
    // comes from the rules themselves.
    EXPECT_EQ(ads->interstitialShows, 2);
    EXPECT_TRUE(ads->isCloseCallbackPending());
}

TEST_F(FullScreenRulesTest, AShownInterstitialStopsTheMusicLoopAndHidesTheBanner) {
    start();
    SoundMananger::musicEnabled = true;
    SoundMananger::playLoop(std::make_shared<pf::Sound>(std::vector<int16_t>(100, 0), "music"));
    // Copied before the show, so the channel can still be asked whether it stopped once
    // loopChannel has been cleared.
    auto loop = SoundMananger::loopChannel;
    ASSERT_TRUE(loop);
    EXPECT_TRUE(ask());
    EXPECT_FALSE(SoundMananger::loopChannel);
    EXPECT_TRUE(loop->stopped());
    // Hiding the banner reaches the network as one call to destroyAdImpl().
    EXPECT_EQ(ads->destroys.size(), 1u);
}

TEST_F(FullScreenRulesTest, ClosingPreloadsRunsTheContinuationAndFixesTheOrientationLater) {
    start();
    EXPECT_TRUE(ask());
    ads->interestitialOpenedHandler();
    EXPECT_TRUE(ads->isInterstitialVisible());
    // The advert just shown is used up, so the network has nothing ready when the close asks for
    // the next one.
    ads->interstitialReady = false;
    ads->interestitialClosedHandler();
    EXPECT_FALSE(ads->isInterstitialVisible());
    EXPECT_EQ(ads->interstitialLoads, 1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(screens.count("unlock"), 0);
    // The orientation follows within 3.3 s of the close, not at once. Away from a table it is
    // unlocked; the second close, at a table, locks it.
    advance(3300);
    EXPECT_EQ(screens.count("unlock"), 1);
    screens.table = true;
    ads->interestitialClosedHandler();
    advance(3300);
    EXPECT_EQ(screens.count("lock"), 1);
}

// The slot is cleared once the continuation has run: a registration it made while it ran goes too,
// and the next close (of an advert it asked for) runs nothing.
TEST_F(FullScreenRulesTest, AContinuationRegisteredByTheContinuationItselfIsLost) {
    // With a cap of 0 the second show may follow at once. Under the usual cap the request inside
    // the continuation would be refused.
    start(R"({"INTERSTITIAL_FREQUENCY_CAP": 0})");
    int first = 0;
    ads->interestialOnCloseCallBack([&] {
        ++first;
        EXPECT_TRUE(ask());
    });
    ASSERT_TRUE(ads->showAdInterestitial(false));
    ads->interestitialOpenedHandler();
    ads->interestitialClosedHandler();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(ads->interstitialShows, 2);
    EXPECT_FALSE(ads->isCloseCallbackPending());
    ads->interestitialOpenedHandler();
    ads->interestitialClosedHandler();
    EXPECT_EQ(first, 1);
    // This counter belongs to the registration made by ask() inside the continuation. It is still
    // 0 after the second close.
    EXPECT_EQ(continued, 0);
}

TEST_F(FullScreenRulesTest, AContinuationThatThrowsIsCaught) {
    start();
    ads->interestialOnCloseCallBack([] { throw std::runtime_error("boom"); });
    EXPECT_NO_THROW(ads->onCloseInterestial());
    // The slot is emptied even though the continuation threw, so a later close does not run it
    // again.
    EXPECT_FALSE(ads->isCloseCallbackPending());
}

TEST_F(FullScreenRulesTest, RewardedVideosLoadAtMostOnceInTenSecondsUnlessForced) {
    start();
    // The unit id comes from the configuration, so it is set before the first load; it arrives at
    // the network as the first argument.
    config({{"admob_zentaro_android_rewarded_video", "ca-app-pub-1/rv"}});
    advance(1);
    ads->loadRewardedVideo();
    advance(5000);
    ads->loadRewardedVideo();
    EXPECT_EQ(ads->videoLoads.size(), 1u);
    EXPECT_TRUE(consoleHas("loadRewardedVideo already called"));
    ads->loadRewardedVideo(true);
    EXPECT_EQ(ads->videoLoads.size(), 2u);
    EXPECT_EQ(ads->videoLoads[0].first, "ca-app-pub-1/rv");
    // Now 10 s after the forced load and 15 s after the first, so a plain call is let through
    // whichever of them the interval is measured from.
    advance(10000);
    ads->loadRewardedVideo();
    EXPECT_EQ(ads->videoLoads.size(), 3u);
}

TEST_F(FullScreenRulesTest, TheDailyLimitCountsOnlyOnceTheGainIsCached) {
    start(R"({"SHOW_REWARDED_INTERSTITIAL_ENABLED_FINAL_SCREEN": true})");
    signIn();
    ScreenServices::hooks().rewardVideoValue = [] { return 50; };
    EXPECT_TRUE(ads->canShowRewardedInterstitial());  // no controller, no cached gain: the limit is open
    DIVUSharedController::initInstance();
    // The gain of the day and the next reward are added: 9950 + 50 reaches 10000 and closes the
    // offer, while 9949 + 50 = 9999 stays below and keeps it open.
    DIVUSharedController::getInstance()->updateResultCache(AdvertsExtension::TODAY_AD_GAIN, nullptr, 9950);
    EXPECT_FALSE(ads->canShowRewardedInterstitial());
    DIVUSharedController::getInstance()->updateResultCache(AdvertsExtension::TODAY_AD_GAIN, nullptr, 9949);
    EXPECT_TRUE(ads->canShowRewardedInterstitial());
    DIVUSharedController::getInstance()->updateResultCache(AdvertsExtension::TODAY_AD_GAIN, nullptr, 0);
    ScreenServices::hooks().rewardVideoValue = [] { return 20000; };
    EXPECT_TRUE(ads->canShowRewardedInterstitial());  // a gain of 0 is never limited
}

TEST_F(FullScreenRulesTest, TheEndScreenOffersARewardedInterstitialOnlyWhenEverythingHolds) {
    // The user is signed in and the adapter has a rewarded interstitial ready, so the remote
    // switch is what is left to refuse.
    start();
    signIn();
    EXPECT_FALSE(ads->canShowRewardedInterstitial());  // the remote switch is off by default
}

}  // namespace
}  // namespace zt::test
