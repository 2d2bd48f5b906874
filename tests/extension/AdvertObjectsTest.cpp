/*
 * Drives the real adverts service against a presenter that holds every shown advert until the test
 * answers it, so rewards, closes and failures come in a chosen order. start() stores the remote
 * values, starts the services and moves the clock until the first adverts have loaded. A test then
 * asks for an advert, advances the clock so that it reaches the presenter, and sends it the user's
 * events. Results are read from the recording button, the screen hooks, the console and the
 * analytics events. The kits, the register and several settings are singletons or static fields,
 * so whatever start-up reads must be set before start().
 */
#include "ServicesFixture.h"

#include "extension/NatixAdvertsExtension.h"
#include "platform/native/AdEvents.h"
#include "platform/native/AdPresenter.h"
#include "platform/native/FullScreenAd.h"
#include "platform/native/NativeAd.h"
#include "support/FakeGameServer.h"
#include "support/HeldPresenter.h"

namespace zt::test {
namespace {

using Rect = AdvertsExtension::Rect;

// The fixture begins offline; tests of online behaviour switch screens.offline off themselves,
// after start() has loaded the first adverts.
class AdvertObjectsTest : public ServicesTest {
  protected:
    // The button is held by the fixture and also handed to the static watchVideo, so a test sets a
    // purpose on the same object that the service reads and credits.
    AdvertObjectsTest() {
        screens.offline = true;
        presenter = std::make_shared<HeldPresenter>();
        pf::AdsKit::instance().setPresenter(presenter);
        button = std::make_shared<TestVideoButton>();
        AdvertsExtension::watchVideo = button;
    }
    // The remote values must be stored before the services start. The cast to a reference throws
    // if another kind of service was made, so a test never goes on with the wrong one. The result
    // belongs to ExtensionManager and must not be used after its reset().
    NatixAdvertsExtension& start(const std::string& remoteValues = "{}") {
        remote(remoteValues);
        startServices();
        auto& a = dynamic_cast<NatixAdvertsExtension&>(ExtensionManager::getAds());
        advance(1200);  // consent, the first banner and the first rewarded video
        return a;
    }
    int analyticsEvents(const std::string& name) {
        return static_cast<int>(pf::AnalyticsKit::instance().events(name).size());
    }
    // Its shown list grows with each advert put on screen: index 0 is the first of the test and
    // back() the latest.
    std::shared_ptr<HeldPresenter> presenter;
    std::shared_ptr<TestVideoButton> button;
};

// ---------------------------------------------------------------- rewarded videos

TEST_F(AdvertObjectsTest, ALoadedVideoIsOfferedThroughTheButton) {
    auto& a = start();
    EXPECT_TRUE(a.rewardedVideoReady);
    EXPECT_EQ(button->playable, 1);
    // The query weighs more than the loaded flag: the daily limit and the play pass can each turn
    // it false, as tests below show.
    EXPECT_TRUE(a.isRewardedVideoReady());
}

// A callback takes the place of the button's credit: the reward runs it once and nothing is added
// to watched.
TEST_F(AdvertObjectsTest, AVideoShownWithACallbackRunsOnlyTheCallback) {
    auto& a = start();
    int granted = 0;
    a.showRewardedVideo("store", [&] { ++granted; });
    // The clock moves before shown is read, so that a show put off to a later turn has been made
    // by then.
    advance(1);
    // This has to be an ASSERT, because shown[0] on an empty list would be undefined behaviour.
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_TRUE(a.rewardedVideoVisible);
    EXPECT_EQ(analyticsEvents("rewarded_ad"), 1);
    presenter->shown[0]->userReward();
    presenter->shown[0]->userClose();
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(button->watched.empty());
    EXPECT_FALSE(a.rewardedVideoVisible);
    // The value of the video is stored even though the callback, not the button, handled the
    // reward.
    EXPECT_EQ(Register::getInstance().getNumber("lastVideoReward"), 35);
}

TEST_F(AdvertObjectsTest, AVideoClosedBeforeItsRewardGrantsNothing) {
    auto& a = start();
    int granted = 0;
    a.showRewardedVideo("", [&] { ++granted; });
    advance(1);
    presenter->shown[0]->userClose();
    EXPECT_EQ(granted, 0);
    // The callback is dropped and not merely left unrun: one that stayed here could fire on the
    // reward of a later video.
    EXPECT_FALSE(a.rewardedVideoCallback);
    EXPECT_TRUE(button->watched.empty());
    EXPECT_EQ(analyticsEvents("rewarded_ad"), 0);  // no location given
}

// An empty callback leaves the credit to the button. In the recorded pair the first value is the
// amount; the second is false for a plain video and true for a rewarded interstitial.
TEST_F(AdvertObjectsTest, WithoutAPurposeTheButtonCreditsTheRewardValue) {
    auto& a = start();
    a.showRewardedVideo("", {});
    advance(1);
    presenter->shown[0]->userReward();
    ASSERT_EQ(button->watched.size(), 1u);
    EXPECT_EQ(button->watched[0], std::make_pair(35.0, false));  // the start-up default of REWARD_BONUS
}

// The reward only notes that the saved game is due, and the close opens it. The second video is
// closed without a reward and must open nothing, which proves that the note was used up by the
// first.
TEST_F(AdvertObjectsTest, ASavedGameVideoStartsTheGameOnceAfterTheClose) {
    auto& a = start();
    button->isLoadGameReward = true;
    a.showRewardedVideo("", {});
    advance(1);
    presenter->shown[0]->userReward();
    // Nothing may open yet: the video still covers the screen.
    EXPECT_EQ(screens.count("playWithBotsLoad"), 0);
    presenter->shown[0]->userClose();
    EXPECT_EQ(screens.count("playWithBotsLoad"), 1);
    advance(11000);
    a.loadRewardedVideo();  // a screen asks again after the 10 s wait
    advance(1000);
    ASSERT_TRUE(a.isRewardedVideoReady());
    a.showRewardedVideo("", {});
    advance(1);
    // back() is the second video here; index 0 still holds the first one.
    presenter->shown.back()->userClose();
    EXPECT_EQ(screens.count("playWithBotsLoad"), 1);
}

// The failure comes in place of both the reward and the close, so it must also lower the visible
// flag. A flag left up would make the service skip an interstitial asked for in the next seconds.
TEST_F(AdvertObjectsTest, ASavedGameVideoThatFailsToShowEndsAsADismissalAndOpensNothing) {
    auto& a = start();
    ASSERT_TRUE(a.showLoadGameVideo(""));
    advance(1);
    ASSERT_EQ(presenter->shown.size(), 1u);
    pf::Event failed(pf::AdEvents::FAILED_TO_SHOW);
    presenter->shown[0]->dispatchEvent(failed);
    EXPECT_FALSE(a.rewardedVideoVisible);
    EXPECT_EQ(screens.count("playWithBotsLoad"), 0);
    EXPECT_TRUE(button->watched.empty());
}

TEST_F(AdvertObjectsTest, AForcedValueClosedEarlyIsClearedAndTheNextVideoCreditsTheNormalValue) {
    auto& a = start();
    // The forced value is a static field, not part of the fixture's button, so a value left behind
    // would reach later videos.
    WatchVideoButton::forceNextRewardValue = 300;
    a.showRewardedVideo("", {});
    advance(1);
    presenter->shown[0]->userClose();
    EXPECT_EQ(WatchVideoButton::forceNextRewardValue, 0);
    advance(11000);
    a.loadRewardedVideo();
    advance(1000);
    a.showRewardedVideo("", {});
    advance(1);
    presenter->shown.back()->userReward();
    ASSERT_EQ(button->watched.size(), 1u);
    // 35 and not 300: the early close had already set the forced value back to 0.
    EXPECT_EQ(button->watched[0].first, 35);
}

TEST_F(AdvertObjectsTest, AForcedValueIsCreditedOnceAndReset) {
    auto& a = start();
    WatchVideoButton::forceNextRewardValue = 300;
    a.showRewardedVideo("", {});
    advance(1);
    presenter->shown[0]->userReward();
    EXPECT_EQ(button->watched.at(0).first, 300);
    // The value is reset by the reward itself; the video has not been closed at this point.
    EXPECT_EQ(WatchVideoButton::forceNextRewardValue, 0);
}

// The work is split between two events: the reward uses up the button's flag and the service
// remembers it in choosePhotoVideoWatched; the close opens the photo source and clears that
// memory.
TEST_F(AdvertObjectsTest, APhotoVideoOpensThePhotoSourceAtTheClose) {
    auto& a = start();
    button->isChoosePhotoVideo = true;
    // The hook names the source to open: "camera" leads to chooseCamera.
    ScreenServices::hooks().videoToUnlockType = [] { return std::string("camera"); };
    a.showRewardedVideo("", {});
    advance(1);
    presenter->shown[0]->userReward();
    EXPECT_FALSE(button->isChoosePhotoVideo);
    EXPECT_EQ(screens.count("chooseCamera"), 0);
    presenter->shown[0]->userClose();
    EXPECT_EQ(screens.count("chooseCamera"), 1);
    EXPECT_FALSE(a.choosePhotoVideoWatched);
}

// Here the purpose is cleared because the reward came first. A close without a reward leaves it
// set, as a later test shows.
TEST_F(AdvertObjectsTest, ASubscriptionVideoOpensTheWaitingRoomAtTheClose) {
    auto& a = start();
    button->isSubscriptionReward = true;
    a.showRewardedVideo("", {});
    advance(1);
    presenter->shown[0]->userReward();
    presenter->shown[0]->userClose();
    EXPECT_EQ(screens.count("subscribeRewarded"), 1);
    EXPECT_FALSE(button->isSubscriptionReward);
}

// The credit goes through the server: the reward sends AD_VIEWED with 35, and only the answer
// makes the service re-read the coins and enter the level. The number asked for becomes the
// suffix, so 2 enters RANKEADAPRO_2.
TEST_F(AdvertObjectsTest, TheStakeTableIsEnteredAfterTheServerCreditedTheVideo) {
    FakeGameServer server;
    // The answer is registered before the client connects, so it is ready for the first call.
    server.answer(NatixAdvertsExtension::AD_VIEWED, 35);
    DIVUSharedController::initInstance();
    DIVUSharedController::getInstance()->connect("127.0.0.1", server.port());
    // The connection is a real local one, so the test pumps until it is up; the ASSERT ends the
    // test if it never comes.
    ASSERT_TRUE(pumpUntil([] { return DIVUSharedController::getInstance()->isConnected(); }));
    auto& a = start();
    button->rankeadaProPlayGame = 2;
    a.showRewardedVideo("", {});
    advance(1);
    presenter->shown[0]->userReward();
    ASSERT_TRUE(pumpUntil([&] { return screens.count("enter RANKEADAPRO_2") == 1; }));
    EXPECT_EQ(server.callsOf(NatixAdvertsExtension::AD_VIEWED).at(0).args.at(0).toInt(), 35);
    EXPECT_EQ(screens.count("coinsForceUpdate"), 1);
    // The level goes back to 0 once entered, so the next video does not enter it again.
    EXPECT_EQ(button->rankeadaProPlayGame, 0);
}

// Off the stake list when the credit comes back: the coins are re-read, no level is entered, and the
// level stays asked for.
TEST_F(AdvertObjectsTest, AStakeLevelCreditedAwayFromTheStakeListIsNotEnteredAndStaysAskedFor) {
    FakeGameServer server;
    server.answer(NatixAdvertsExtension::AD_VIEWED, 35);
    DIVUSharedController::initInstance();
    DIVUSharedController::getInstance()->connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([] { return DIVUSharedController::getInstance()->isConnected(); }));
    auto& a = start();
    // A hook that returns false reports that the level could not be entered. The service must then
    // keep the 1 and not clear it as it does after a successful entry.
    ScreenServices::hooks().enterRankeadaProLevel = [](const std::string&) { return false; };
    button->rankeadaProPlayGame = 1;
    a.showRewardedVideo("", {});
    advance(1);
    presenter->shown[0]->userReward();
    EXPECT_EQ(button->rankeadaProPlayGame, 1) << "spent before the server credited the video";
    // The coin update marks the moment the server's answer has been handled, so the checks after
    // it see the final state.
    ASSERT_TRUE(pumpUntil([&] { return screens.count("coinsForceUpdate") == 1; }));
    EXPECT_EQ(button->rankeadaProPlayGame, 1);
    EXPECT_TRUE(consoleHas("not on the stake list: RANKEADAPRO_1 not entered"));
}

// A close clears only the training prize and the forced value: a purpose whose video was closed
// before its reward is still there for the next video.
TEST_F(AdvertObjectsTest, AVideoClosedBeforeItsRewardLeavesThePurposeForTheNextVideo) {
    auto& a = start();
    button->isSubscriptionReward = true;
    button->isTreinoPremiado = true;
    WatchVideoButton::forceNextRewardValue = 300;
    a.showRewardedVideo("", {});
    advance(1);
    presenter->shown[0]->userClose();
    EXPECT_EQ(screens.count("subscribeRewarded"), 0);
    EXPECT_TRUE(button->isSubscriptionReward);
    EXPECT_FALSE(button->isTreinoPremiado);
    EXPECT_EQ(WatchVideoButton::forceNextRewardValue, 0);
    advance(11000);
    a.loadRewardedVideo();
    advance(1000);
    ASSERT_TRUE(a.isRewardedVideoReady());
    a.showRewardedVideo("", {});
    advance(1);
    presenter->shown.back()->userReward();
    presenter->shown.back()->userClose();
    EXPECT_EQ(screens.count("subscribeRewarded"), 1);
    // The second reward went to the subscription that was still waiting, so the button credited no
    // coins.
    EXPECT_TRUE(button->watched.empty());
}

TEST_F(AdvertObjectsTest, TheDailyLimitIsReachedWhenGainPlusRewardEqualsIt) {
    DIVUSharedController::initInstance();
    // The gain is cached before start(), because the limit is checked during start-up.
    DIVUSharedController::getInstance()->updateResultCache(AdvertsExtension::TODAY_AD_GAIN, nullptr, 9965);
    auto& a = start();
    EXPECT_TRUE(a.rewardedLimited);  // 9965 + 35 = 10000
    EXPECT_FALSE(a.isRewardedVideoReady());
    EXPECT_EQ(button->playable, 0);
    EXPECT_TRUE(consoleHas("rewardedLimited"));
}

// With a limit of 1 and a reward of 35 the sum is 0 + 35 = 35, far over the limit, yet a gain of 0
// is let through. The limit therefore cannot block the first video of the day.
TEST_F(AdvertObjectsTest, AGainOfZeroIsNeverLimited) {
    DIVUSharedController::initInstance();
    DIVUSharedController::getInstance()->updateResultCache(AdvertsExtension::TODAY_AD_GAIN, nullptr, 0);
    auto& a = start(R"({"REWARD_DAILY_LIMIT": 1})");
    EXPECT_FALSE(a.rewardedLimited);
}

// The remote value is the text "false", not a JSON boolean, and must still count as off. The
// switch acts at the show and not at the readiness query, so that query stays true. The location
// "store" would otherwise have sent one event.
TEST_F(AdvertObjectsTest, WithShowRewardedVideoFalseNothingShowsAndNoEventIsSent) {
    auto& a = start(R"({"SHOW_REWARDED_VIDEO": "false"})");
    EXPECT_TRUE(a.isRewardedVideoReady());
    a.showRewardedVideo("store", {});
    advance(1);
    EXPECT_TRUE(presenter->shown.empty());
    EXPECT_EQ(analyticsEvents("rewarded_ad"), 0);
}

TEST_F(AdvertObjectsTest, ThePlayPassInTheStoreAloneHidesVideos) {
    auto& a = start();
    // The pass is stored after start-up with a video already loaded, so the query has to read the
    // register on each call.
    Register::getInstance().setValue("play_pass", true);
    EXPECT_FALSE(a.isRewardedVideoReady());
    EXPECT_TRUE(consoleHas("user has play pass (register)"));
}

// The video is never closed in this test. At 5 s it still blocks the interstitial, whose callback
// runs at once so the caller is not stuck. At 12 s it no longer counts as fresh and the
// interstitial is shown.
TEST_F(AdvertObjectsTest, AnInterstitialWhileAFreshRewardedVideoIsOnScreenIsSkippedAndTheCallerGoesOn) {
    auto& a = start();
    screens.offline = false;
    a.showRewardedVideo("", {});
    advance(5000);
    int continued = 0;
    a.interestialOnCloseCallBack([&] { ++continued; });
    a.showAdInterestitialImpl();
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(consoleHas("showAdInterestialImpl skip due reward visible"));
    advance(7000);  // 12 s after the video started
    ASSERT_TRUE(a.isInterstitialReadyImpl());
    a.interestialOnCloseCallBack([&] { ++continued; });
    EXPECT_TRUE(a.showAdInterestitial());
    advance(1);
    // Still 1: the second callback waits for the close of the interstitial that is now on screen.
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(a.isInterstitialVisible());
}

TEST_F(AdvertObjectsTest, AnInterstitialShowsClosesAndPreloadsTheNext) {
    auto& a = start();
    screens.offline = false;
    ASSERT_TRUE(a.isInterstitialReadyImpl());
    int continued = 0;
    a.interestialOnCloseCallBack([&] { ++continued; });
    ASSERT_TRUE(a.showAdInterestitial());
    advance(1);
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_TRUE(a.isInterstitialVisible());
    presenter->shown[0]->userClose();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(a.isInterstitialVisible());
    // The next load has begun within the close itself, as the clock has not moved since.
    EXPECT_TRUE(a.interstitial->isLoading());
}

TEST_F(AdvertObjectsTest, AnInterstitialErrorIsReportedAndNotReloaded) {
    // The failure is switched on before start(), where the first interstitial is loaded. Exactly
    // one error event after start-up means the failed load was not repeated.
    pf::AdsKit::instance().options.failInterstitial = true;
    auto& a = start();
    EXPECT_EQ(analyticsEvents("InterstitialAdEvent.ERROR"), 1);
    EXPECT_FALSE(a.interstitial->isLoading());
}

// The two results take separate paths: the reward credits the button, and the caller's callback
// runs once for the whole advert, not once for the reward and again for the close.
TEST_F(AdvertObjectsTest, ARewardedInterstitialCreditsThroughTheButtonAndRunsTheCallbackOnce) {
    auto& a = start(R"({"SHOW_REWARDED_INTERSTITIAL_ENABLED_FINAL_SCREEN": true})");
    ASSERT_TRUE(a.rewardedInterstitial);
    ASSERT_TRUE(a.isRewardedInterstitialReadyImpl());
    int continued = 0;
    a.interestialOnCloseCallBack([&] { ++continued; });
    ASSERT_TRUE(a.showRewardedInterstitial());
    advance(1);
    presenter->shown.back()->userReward();
    presenter->shown.back()->userClose();
    EXPECT_EQ(continued, 1);
    ASSERT_EQ(button->watched.size(), 1u);
    EXPECT_TRUE(button->watched[0].second);
}

// ---------------------------------------------------------------- banner views and the native advert

TEST_F(AdvertObjectsTest, ARequestWhileTheViewIsBeingCreatedMakesNoSecondView) {
    // The forced destroy drops the first view, the next request begins a new one, and the last
    // arrives while that is still being made. The count goes from 1 to 2, not 3. The last request
    // is not lost: its rectangle of height 100 is kept.
    auto& a = start();
    EXPECT_EQ(pf::AdsKit::instance().bannerViewsCreated(), 1);  // the first banner of start-up
    a.destroyAd(true);
    a.showAdImpl(std::nullopt);
    a.showAdImpl(Rect{0, 0, 320, 100});
    EXPECT_EQ(pf::AdsKit::instance().bannerViewsCreated(), 2);
    ASSERT_TRUE(a.customBannerSize);
    EXPECT_EQ(a.customBannerSize->height, 100);
    EXPECT_TRUE(consoleHas("ignore createAdView due is already creating adview"));
}

TEST_F(AdvertObjectsTest, ABannerViewThatArrivesAfterTheServiceWasDroppedReachesNothing) {
    // Both cases are needed because the service keeps one view for tables and another for the
    // other screens.
    for (bool table : {false, true}) {
        SCOPED_TRACE(table ? "at a table" : "out of tables");
        auto& a = start();
        screens.table = table;
        a.destroyAd(true);
        a.showAdImpl(std::nullopt);  // the view is made on a later turn
        // The two marks are taken before the service is dropped, so only lines and views that come
        // afterwards are judged.
        const int lines = static_cast<int>(console.size());
        const int handed = pf::AdsKit::instance().bannerViewsHandedOver();
        ExtensionManager::reset();  // as the app's shutdown does, with the view still on its way
        // From here on a must not be used; the checks read only the kit and the console. Three
        // seconds give the pending view time to arrive.
        advance(3000);
        EXPECT_EQ(pf::AdsKit::instance().bannerViewsHandedOver(), handed);
        for (size_t i = lines; i < console.size(); ++i)
            EXPECT_EQ(console[i].find("[advert] banner"), std::string::npos) << console[i];
        screens.table = false;
    }
}

// The remote banner check brings a removed banner back, again and again, and ends with the
// service: in the sanitizer stage a check that held itself would be reported as a leak at exit.
TEST_F(AdvertObjectsTest, TheRepeatingBannerCheckBringsTheBannerBackAndEndsWithTheService) {
    auto& a = start(R"({"CHECK_BANNER_INTERVAL": 5})");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The forced destroy removes the view, so only the repeating check can bring a banner back
        // in this round; the test makes no request.
        a.destroyAd(true);
        advance(1);
        ASSERT_FALSE(a.isBannerVisible());
        // With a check every 5 s, the first one past the 15 s mark comes at 20 s at the latest,
        // which leaves time for the banner to load.
        advance(21000);  // past the 15 s since the last banner, at a check
        EXPECT_TRUE(a.isBannerVisible());
    }
    a.destroyAd(true);
    ExtensionManager::reset();
    // Several intervals pass after the reset; a check that was still running would work on a
    // service that is gone.
    advance(30000);
}

TEST_F(AdvertObjectsTest, TheInGameViewIsMadeAgainWhenTheAskedHeightChanges) {
    auto& a = start();
    screens.table = true;
    screens.landscape = false;
    a.showAdImpl(Rect{0, 1500, 1080, 150});
    advance(1);
    ASSERT_TRUE(a.adViewInGame_);
    // This handle keeps the old view reachable, so that destroyed() can be read after the service
    // has replaced it.
    auto first = a.adViewInGame_;
    // The flag is lowered so that the banner does not count as already visible when the same
    // rectangle is asked for again.
    a.bannerVisibleInGame = false;
    a.showAdImpl(Rect{0, 1500, 1080, 150});
    EXPECT_EQ(a.adViewInGame_, first);  // same height: reused
    a.showAdImpl(Rect{0, 1500, 1080, 120});
    advance(1);
    EXPECT_NE(a.adViewInGame_, first);
    EXPECT_TRUE(first->destroyed());
    auto second = a.adViewInGame_;
    // No rectangle means the default size, which also differs from the height of 120 and so makes
    // a third view.
    a.showAdImpl(std::nullopt);
    advance(1);
    EXPECT_NE(a.adViewInGame_, second);
    EXPECT_TRUE(a.adInGameIsDefaultSize);
}

TEST_F(AdvertObjectsTest, TheBannerHeightOutsideTablesNeverExceeds250) {
    // Set before start(), since the first banner view is already made there. With no table open
    // the height of 300 is cut to 250.
    pf::AdsKit::instance().options.bannerHeight = 300;
    auto& a = start();
    auto d = a.getBannerDimension();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->height, 250);
}

// The first error drops the rectangle and, a second later, retries with its height of 100. The
// second drops it again and retries at the default size. The third finds no rectangle and is only
// reported, so there are 3 events but an errorCount of 2.
TEST_F(AdvertObjectsTest, OnlyTheFirstBannerErrorRetriesWithItsRectangle) {
    auto& a = start();
    a.customBannerSize = Rect{0, 0, 320, 100};
    a.bannerErrorHandler(3);
    EXPECT_EQ(analyticsEvents("AdViewEvent_ERROR"), 1);
    EXPECT_FALSE(a.customBannerSize);
    advance(1000);
    ASSERT_TRUE(a.customBannerSize);
    EXPECT_EQ(a.customBannerSize->height, 100);
    a.bannerErrorHandler(3);
    advance(2000);
    EXPECT_FALSE(a.customBannerSize);  // the retry goes at the default size
    a.bannerErrorHandler(3);           // no rectangle in force: only reported
    EXPECT_EQ(analyticsEvents("AdViewEvent_ERROR"), 3);
    EXPECT_EQ(a.errorCount, 2);
}

// The switch goes off while the advert is still loading, so the load itself has to look at it
// again. The local handle outlives the service's own and shows that the advert was destroyed, not
// just forgotten.
TEST_F(AdvertObjectsTest, ANativeAdvertThatLoadsWhileBannersAreOffIsDestroyed) {
    auto& a = start();
    a.showNativeAdImpl(Rect{0, 1500, 1080, 200});
    auto native = a.nativeAd;
    a.globalBannerEnabled = false;
    advance(1000);
    EXPECT_FALSE(a.nativeAd);
    EXPECT_TRUE(native->destroyed());
}

TEST_F(AdvertObjectsTest, ANativeAdvertInALandscapeTableWithoutAWaitingOverlayStaysHidden) {
    auto& a = start();
    screens.table = true;
    a.showNativeAdImpl(Rect{800, 100, 300, 250});
    advance(1000);
    ASSERT_TRUE(a.nativeAd);
    EXPECT_FALSE(a.nativeAd->isVisible());
    EXPECT_TRUE(consoleHas("skip banner inside landscape game"));
    // Only this hook changes between the two requests; the rectangle and the table stay the same,
    // so the waiting overlay alone makes the advert visible.
    ScreenServices::hooks().matchmakingShown = [] { return true; };
    a.showNativeAdImpl(Rect{800, 100, 300, 250});
    advance(1000);
    EXPECT_TRUE(a.nativeAd->isVisible());
    EXPECT_EQ(a.nativeAd->shownTemplate(), "MEDIUM");
}

TEST_F(AdvertObjectsTest, TheStripBelowAPortraitTableGetsTheSmallTemplate) {
    auto& a = start();
    screens.landscape = false;
    a.showNativeAdImpl(Rect{0, 1700, 1080, 200});
    // The clock passes the load before the template and the visible flag are read.
    advance(1000);
    EXPECT_EQ(a.nativeAd->shownTemplate(), "SMALL");
    EXPECT_TRUE(a.isNativeBannerVisible());
}

// Offline the rules let the request through on a screen without banners: the reused view is shown at
// once, and its load takes it away.
TEST_F(AdvertObjectsTest, OfflineAReusedViewOnAnExcludedScreenIsShownUntilItsLoadTakesItAway) {
    auto& a = start();
    ASSERT_TRUE(a.adView_);
    // Without the force argument the view is hidden but kept, which makes the next request a
    // reuse.
    a.destroyAd();
    ASSERT_FALSE(a.adView_->isVisible());
    screens.active = "StoreScreen";
    // Counted after the view is hidden, so the increase of 1 below is the load of this request
    // alone.
    const int loads = a.adView_->loads();
    a.showAd();
    EXPECT_TRUE(a.adView_->isVisible());
    EXPECT_EQ(a.adView_->loads(), loads + 1);
    advance(1500);  // its load answers: the screen rule refuses it there
    EXPECT_FALSE(a.adView_->isVisible());
    EXPECT_FALSE(a.isBannerVisible());
}

// showAdImpl is called directly, past the checks of showAd, which online would refuse the store
// screen and a landscape table. The reuse is tried first with the outside view and then with the
// one for tables.
TEST_F(AdvertObjectsTest, OnlineAReusedViewIsLoadedAndShownAtOnce) {
    auto& a = start();
    screens.offline = false;
    ASSERT_TRUE(a.adView_);
    a.destroyAd();
    screens.active = "StoreScreen";
    int loads = a.adView_->loads();
    a.showAdImpl(std::nullopt);
    EXPECT_TRUE(a.adView_->isVisible());
    EXPECT_EQ(a.adView_->loads(), loads + 1);

    screens.table = true;  // a landscape table: no banner there by the screen rule
    screens.active = "TrucoGameScreen";
    a.showAdImpl(std::nullopt);
    advance(1500);  // made and loaded
    ASSERT_TRUE(a.adViewInGame_);
    a.destroyAd();
    ASSERT_FALSE(a.adViewInGame_->isVisible());
    loads = a.adViewInGame_->loads();
    a.showAdImpl(std::nullopt);
    EXPECT_TRUE(a.adViewInGame_->isVisible());
    EXPECT_EQ(a.adViewInGame_->loads(), loads + 1);
    // Showing the table's view must leave the outside one hidden, or two banners would be on
    // screen.
    EXPECT_FALSE(a.adView_->isVisible());
}

// With a current game, even a forced destroy only hides the outside view, so it is there to reuse
// after the table. Once the game is cleared, the same call drops it.
TEST_F(AdvertObjectsTest, AForcedDestroyKeepsTheOutsideViewWhileATableIsOpen) {
    auto& a = start();
    ASSERT_TRUE(a.adView_);
    GameFactory::currentGame = std::make_shared<TestTable>();
    a.destroyAdImpl(true);
    EXPECT_TRUE(a.adView_);
    EXPECT_FALSE(a.adView_->isVisible());
    GameFactory::currentGame = nullptr;
    a.destroyAdImpl(true);
    EXPECT_FALSE(a.adView_);
}

TEST_F(AdvertObjectsTest, AShownBannerRefreshesAfterItsTime) {
    auto& a = start(R"({"REFRESH_TIME_BANNER_AD": 15})");
    ASSERT_TRUE(a.adView_);
    int loads = a.adView_->loads();
    // The remote value counts seconds: 15 becomes 15000 ms. The banner was shown during start-up,
    // so one refresh falls inside this span and a second does not.
    advance(15000);
    EXPECT_EQ(a.adView_->loads(), loads + 1);
    EXPECT_TRUE(consoleHas("NatixAdvertsExtension - force refresh banner"));
}

TEST_F(AdvertObjectsTest, TheAdvertVolumeAndTheInspector) {
    auto& a = start();
    a.setAppMuted(true);
    // Muting lowers the adverts to a tenth of their volume and not to silence.
    EXPECT_DOUBLE_EQ(pf::AdsKit::instance().appVolume(), 0.1);
    a.setAppMuted(false);
    EXPECT_DOUBLE_EQ(pf::AdsKit::instance().appVolume(), 1);
    a.showAdInspector();
    EXPECT_EQ(pf::AdsKit::instance().inspectorOpened(), 1);
}

}  // namespace
}  // namespace zt::test
