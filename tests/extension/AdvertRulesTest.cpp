/*
 * Checks the rules that decide whether a banner or native advert may be requested, shown or taken
 * away, with a fake adapter that records what would reach the network. Each test sets the screen,
 * the user or the configuration, then calls showAd for the request side or bannerLoadedHandler to
 * play a banner that has just loaded. Results are read from the adapter's lists, the screen hooks
 * and the shared close button. That button, the time of the last banner and the current game are
 * static, so they do not belong to one adapter.
 */
#include "FakeAdapter.h"
#include "ServicesFixture.h"
#include "support/FakeGameServer.h"

namespace zt::test {
namespace {

using Rect = AdvertsExtension::Rect;

/// The banner rules with a connected server.
class AdvertRulesTest : public ServicesTest {
  protected:
    // The controller must exist before the connection is opened, and the connection is up before
    // the adapter starts, so the online rules apply from the first request.
    AdvertRulesTest() {
        DIVUSharedController::initInstance();
        connectAndCheck();
        ads = std::make_unique<FakeAdapter>();
        ads->init();
        advance(200);  // past the 100 ms rule of the first request
    }
    // A separate method because ASSERT macros return from the function they stand in, which a
    // constructor does not allow. A failure here ends only this method; the constructor still goes
    // on.
    void connectAndCheck() {
        DIVUSharedController::getInstance()->connect("127.0.0.1", server.port());
        ASSERT_TRUE(pumpUntil([] { return DIVUSharedController::getInstance()->isConnected(); }));
    }
    // Declared before the adapter and so destroyed after it: the server outlives the adapter.
    FakeGameServer server;
    std::unique_ptr<FakeAdapter> ads;
};

TEST_F(AdvertRulesTest, ABannerIsAskedForOnAnAllowedScreenForANonSubscriber) {
    ads->showAd();
    ASSERT_EQ(ads->bannerRequests.size(), 1u);
    EXPECT_FALSE(ads->bannerRequests[0]);
    EXPECT_EQ(screens.bottomBarAdjusts, std::vector<bool>{true});
}

TEST_F(AdvertRulesTest, ASecondRequestWithinOneHundredMillisecondsDoesNotReachTheNetwork) {
    signIn("42", "ana", true);
    AdvertsExtension::closeButton = std::make_shared<RemoveBannerButton>();
    ads->showAd();
    ads->showAd();
    // The subscriber's calls ask for no banner but still do the rest: the close button is dropped
    // and the bottom bar adjusted both times.
    EXPECT_TRUE(ads->bannerRequests.empty());  // a subscriber
    EXPECT_FALSE(AdvertsExtension::closeButton);
    EXPECT_EQ(screens.bottomBarAdjusts.size(), 2u);
    // Both have to go: the stored pass status alone still counts as a subscription, even with
    // nobody signed in.
    DIVUUser::setInstance(nullptr);
    Register::getInstance().deleteKey("passportUser");
    // The clock has not moved since the subscriber's calls, so this request shows that they did
    // not start the 100 ms hold. The second call here falls inside it.
    ads->showAd();
    ads->showAd();
    EXPECT_EQ(ads->bannerRequests.size(), 1u);
}

// Unlike the subscriber's case, the switch stops the call before the bottom bar is adjusted.
TEST_F(AdvertRulesTest, WithTheGlobalSwitchOffShowAdDoesNothingAtAll) {
    ads->setGlobalBannerEnabled(false);
    ads->showAd();
    EXPECT_TRUE(ads->bannerRequests.empty());
    EXPECT_TRUE(screens.bottomBarAdjusts.empty());
}

// The setter does not simply store what it is given: asking for true leaves the switch off for a
// subscriber.
TEST_F(AdvertRulesTest, ASubscriberCannotSwitchBannersOnAgain) {
    signIn("42", "ana", true);
    ads->setGlobalBannerEnabled(true);
    EXPECT_FALSE(ads->isGlobalBannerEnabled());
}

TEST_F(AdvertRulesTest, TheStoredPassStatusCountsBeforeSignIn) {
    Register::getInstance().setValue("passportUser", true);
    EXPECT_TRUE(AdvertsExtension::isSubscriber());
    EXPECT_FALSE(AdvertsExtension::canShowAdInGame());
    ads->showAd();
    EXPECT_TRUE(ads->bannerRequests.empty());
}

// One row of the table below. table is what the screen hooks report, while current sets
// GameFactory::currentGame; they are separate because a game screen can be active without being
// the current game. name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct ScreenCase {
    std::string name;
    std::string active;
    bool table;
    bool landscape;
    bool current;
    bool allowed;
};
class ScreenRule : public AdvertRulesTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenRule, TheActiveScreenDecides) {
    const auto& c = GetParam();
    screens.active = c.active;
    screens.table = c.table;
    screens.landscape = c.landscape;
    // The game is made only for rows that ask for it; for the others the rule must decide without
    // one.
    if (c.current) GameFactory::currentGame = std::make_shared<TestTable>();
    EXPECT_EQ(AdvertsExtension::canShowAdOnCurrentScreen(), c.allowed);
}

// The two bingo rows differ only in current: the same landscape hall allows banners until it
// becomes the current game. The store row is in portrait, which frees a table but not an excluded
// screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenRule,
    ::testing::Values(ScreenCase{"lobby", "GameChoiceScreen", false, true, false, true},
                      ScreenCase{"landscapeTable", "TrucoGameScreen", true, true, true, false},
                      ScreenCase{"portraitTable", "TrucoGameScreen", true, false, true, true},
                      ScreenCase{"bingoHallNotCurrent", "BingoGameScreen", true, true, false, true},
                      ScreenCase{"bingoHallCurrent", "BingoGameScreen", true, true, true, false},
                      ScreenCase{"login", "LoginScreen", false, true, false, false},
                      ScreenCase{"store", "StoreScreen", false, false, false, false},
                      ScreenCase{"streak", "UserStreakScreen", false, true, false, false},
                      ScreenCase{"messages", "MessageScreen", false, true, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdvertRulesTest, TheSplashAndTheOpenWebViewKeepBannersAway) {
    screens.splash = true;
    EXPECT_FALSE(AdvertsExtension::canShowAdOnCurrentScreen());
    GameFactory::currentGame = std::make_shared<TestTable>();
    screens.landscape = false;
    EXPECT_TRUE(AdvertsExtension::canShowAdOnCurrentScreen());  // the splash counts only without a table
    GameFactory::currentGame = nullptr;
    screens.splash = false;
    // The web view is marked as unsupported before the page is opened, and the page must still
    // count as open until closeWebView().
    pf::WebViewKit::instance().supported = false;
    WebViewer::open("https://www.example.com/regras");
    EXPECT_FALSE(AdvertsExtension::canShowAdOnCurrentScreen());
    WebViewer::closeWebView();
    EXPECT_TRUE(AdvertsExtension::canShowAdOnCurrentScreen());
}

// The rule is applied twice with different results. Offline, the request passes without looking at
// the screen; when the banner loads, the screen is checked and the banner destroyed before it is
// shown or gets a close button.
TEST_F(AdvertRulesTest, OfflineModeAllowsABannerEvenOnAnExcludedScreenAndTheLoadDestroysIt) {
    DIVUSharedController::getInstance()->closeConnection();
    screens.offline = true;
    screens.active = "LoginScreen";
    EXPECT_TRUE(ads->canShowAd());
    ads->showAd();
    EXPECT_EQ(ads->bannerRequests.size(), 1u);
    ads->bannerLoadedHandler();
    EXPECT_EQ(ads->bannersShown, 0);
    EXPECT_EQ(ads->destroys.size(), 1u);
    EXPECT_FALSE(AdvertsExtension::closeButton);
}

TEST_F(AdvertRulesTest, OnlineWithoutTheScreenRuleNoBanner) {
    // Only the connection is closed and the offline flag stays off. A lost connection is thus not
    // the same as offline mode, and no banner is allowed.
    DIVUSharedController::getInstance()->closeConnection();
    EXPECT_FALSE(ads->canShowAd());
}

// Each place has its own flag. Once a table is current, the outside banner no longer blocks a
// request; only bannerVisibleInGame does.
TEST_F(AdvertRulesTest, ABannerAlreadyVisibleOutsideATableIsNotAskedForAgain) {
    ads->bannerVisible = true;
    EXPECT_FALSE(ads->canShowAd());
    GameFactory::currentGame = std::make_shared<TestTable>();
    screens.landscape = false;
    EXPECT_TRUE(ads->canShowAd());
    ads->bannerVisibleInGame = true;
    EXPECT_FALSE(ads->canShowAd());
}

TEST_F(AdvertRulesTest, ALoadedBannerPlacesTheButtonAtTheBottomRight) {
    ScreenServices::hooks().stageWidth = [] { return 1280.0; };
    ScreenServices::hooks().stageHeight = [] { return 720.0; };
    // The close mark depends on this sign-in: the table test below has no user and expects the
    // mark to be hidden.
    signIn();
    ads->bannerLoadedHandler();
    ASSERT_TRUE(AdvertsExtension::closeButton);
    auto& b = *AdvertsExtension::closeButton;
    EXPECT_TRUE(b.visible);
    EXPECT_TRUE(b.onStage);
    EXPECT_TRUE(b.closeMarkVisible);
    EXPECT_EQ(b.frame, "landscape");
    EXPECT_EQ(b.x, 1280);
    EXPECT_EQ(b.y, 720);
    EXPECT_TRUE(ads->isBannerVisible());
    EXPECT_EQ(ads->bannersShown, 1);
}

TEST_F(AdvertRulesTest, AtATableTheButtonIsHiddenWithTheInGameFrameAndTheBannerHeight) {
    screens.active = "DominoGameScreen";
    screens.table = true;
    screens.landscape = false;
    ads->bannerLoadedHandler();
    auto& b = *AdvertsExtension::closeButton;
    EXPECT_EQ(b.frame, "ingame-portrait");
    EXPECT_EQ(b.height, 110);
    EXPECT_FALSE(b.visible);
    EXPECT_FALSE(b.closeMarkVisible);  // nobody signed in
    ASSERT_TRUE(ads->grayline);
    // 90 × 1137 / 640 is about 159.9: the banner's height turned into stage units.
    EXPECT_NEAR(ads->grayline->height, 90 * 1137 / 640.0, 1e-9);
    EXPECT_FALSE(ads->grayline->visible);
}

TEST_F(AdvertRulesTest, OnAPortraitRoomScreenTheButtonIsNeverVisible) {
    screens.active = "MobileRoomScreen";
    screens.landscape = false;
    ads->bannerLoadedHandler();
    ASSERT_TRUE(AdvertsExtension::closeButton);
    EXPECT_FALSE(AdvertsExtension::closeButton->visible);
    EXPECT_FALSE(AdvertsExtension::closeButton->closeMarkVisible);
    // The button is hidden, but the screen is still told the banner's height, once, so that it can
    // make room.
    ASSERT_EQ(screens.sessionHeights.size(), 1u);
    EXPECT_NEAR(screens.sessionHeights[0], 90 * 1137 / 640.0, 1e-9);
}

// The table flag is set, yet the lobby counts as an ordinary screen: the frame is "portrait" and
// not "ingame-portrait", and the button is visible.
TEST_F(AdvertRulesTest, TheSolitaireLobbyOfASignedInUserIsNoTableContext) {
    screens.active = "SolitaireGameScreen";
    screens.table = true;
    screens.landscape = false;
    screens.solitaire = true;
    screens.solitaireLobby = true;
    signIn();
    ads->bannerLoadedHandler();
    EXPECT_EQ(AdvertsExtension::closeButton->frame, "portrait");
    EXPECT_TRUE(AdvertsExtension::closeButton->visible);
}

TEST_F(AdvertRulesTest, TheCloseMarkRemovesTheBannerAtALandscapeTable) {
    ads->bannerLoadedHandler();
    // The local copy keeps the button alive during the tap, which clears the static pointer to it.
    auto button = AdvertsExtension::closeButton;
    screens.table = true;
    button->tapCloseMark();
    EXPECT_EQ(ads->destroys.size(), 1u);
    EXPECT_FALSE(AdvertsExtension::closeButton);
}

// Two separate reasons to refuse a loaded banner: an interstitial on screen, then a height of 0.
// Each adds one entry to destroys, so the total goes from 1 to 2.
TEST_F(AdvertRulesTest, ABannerLoadedWhileAnInterstitialIsOnScreenOrWithoutSizeStaysHidden) {
    ads->interstitialVisible = true;
    ads->bannerLoadedHandler();
    EXPECT_EQ(ads->bannersShown, 0);
    EXPECT_EQ(ads->destroys.size(), 1u);
    EXPECT_FALSE(ads->isBannerVisible());
    ads->interstitialVisible = false;
    ads->dimension = Rect{0, 0, 728, 0};
    ads->bannerLoadedHandler();
    EXPECT_FALSE(ads->isBannerVisible());
    EXPECT_EQ(ads->destroys.size(), 2u);
}

// Heights are compared in stage units: 400 × 1137 / 2400 is about 189, more than the 163 to spare,
// so the table's own layout takes over. 150 gives about 71, which fits, so the counter stays at 1.
TEST_F(AdvertRulesTest, ATooBigBannerOnAnUltraWidePortraitTableGivesWayToTheTablesOwnLayout) {
    screens.active = "DominoGameScreen";
    screens.table = true;
    screens.landscape = false;
    screens.maxH = 1300;    // 163 units to spare
    screens.longer = 2400;  // stage pixels
    GameFactory::currentGame = std::make_shared<TestTable>();
    ads->dimension = Rect{0, 0, 1080, 400};  // 189 units
    ads->bannerLoadedHandler();
    EXPECT_EQ(screens.showBannerAds, 1);
    EXPECT_FALSE(AdvertsExtension::closeButton);
    ads->dimension = Rect{0, 0, 1080, 150};  // fits
    ads->bannerLoadedHandler();
    EXPECT_EQ(screens.showBannerAds, 1);
}

TEST_F(AdvertRulesTest, DestroyAdHidesTheButtonAndResetsTheTimer) {
    ads->bannerLoadedHandler();
    ads->destroyAd(true);
    // The force argument has to reach the network part unchanged.
    EXPECT_EQ(ads->destroys, std::vector<bool>{true});
    EXPECT_FALSE(ads->isBannerVisible());
    EXPECT_EQ(AdvertsExtension::lastTimeAdShown, 0);
    EXPECT_EQ(screens.bottomBarAdjusts.back(), false);
    ads->showAd();
    EXPECT_EQ(ads->bannerRequests.size(), 1u);  // not held back by the 100 ms rule
}

// The unit and the switch are tested apart: outside production no configured unit is needed, in
// production the configured key is, and with that key present the switch alone still stops the
// second request.
TEST_F(AdvertRulesTest, NativeAdvertsNeedTheirUnitAndTheSwitch) {
    environment = "homo";
    EXPECT_TRUE(ads->isNativeAdSupported(true));  // the test unit outside production
    environment = "prod";
    EXPECT_FALSE(ads->isNativeAdSupported(true));
    config({{"admob_zentaro_android_native_banner_ingame", "ca-app-pub-1/2"}});
    EXPECT_TRUE(ads->isNativeAdSupported(true));
    ads->showNativeAd({0, 1800, 1080, 200});
    EXPECT_EQ(ads->nativeRequests.size(), 1u);
    ads->setGlobalBannerEnabled(false);
    ads->showNativeAd({0, 1800, 1080, 200});
    EXPECT_EQ(ads->nativeRequests.size(), 1u);
}

// An empty key counts as not configured, so the banner unit is looked up again under the brand,
// whose name is put in lower case: "BrandX" gives admob_brandx_android. A filled key, as for the
// interstitial, is used as it stands.
TEST_F(AdvertRulesTest, UnitIdsFallBackToTheBrandAndAreTestUnitsOutsideProduction) {
    config({{"admob_zentaro_android", ""},
            {"admob_zentaro_android_banner_game", ""},
            {"admob_brandx_android", "ca-app-pub-9/1"},
            {"admob_zentaro_android_interestial", "ca-app-pub-9/2"},
            {"brand", "BrandX"}});
    FakeAdapter a;
    EXPECT_EQ(a.getAdBannerUnitId(false), "ca-app-pub-9/1");
    EXPECT_EQ(a.getAdBannerUnitId(true), "");  // the first key as read, before its brand fallback
    EXPECT_EQ(a.getAdinterstititalUnitId(), "ca-app-pub-9/2");
    // Changed after the adapter was made, and it still takes effect, so the environment is read on
    // each call and not kept from construction.
    environment = "dev";
    EXPECT_EQ(a.getAdBannerUnitId(false), "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(a.getAdRewardedUnitId(), "ca-app-pub-3940256099942544/5224354917");
}

}  // namespace
}  // namespace zt::test
