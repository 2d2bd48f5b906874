// The platform services' rules as the running app gives them their answers: every hook here is the
// one the app put together sets, none injected by the test.
#include <algorithm>

#include <gtest/gtest.h>

#include "AppServicesFixture.h"
#include "extension/AttributionExtension.h"
#include "extension/NatixAttrix.h"
#include "game/GameType.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/screen/Dialog.h"
#include "platform/display/Keyboard.h"
#include "platform/native/AppUpdateKit.h"
#include "platform/native/CameraKit.h"
#include "support/NamedInside.h"
#include "utils/CameraHandler.h"
#include "utils/RemoteConfigFirebase.h"

namespace {

using pf::Value;
using zt::AdvertsExtension;
using zt::DIVUUser;
using zt::Entry;
using zt::ExtensionManager;
using zt::Register;

class ServiceSeamsTest : public zt::test::AppServicesTest {};

TEST_F(ServiceSeamsTest, TheSplashKeepsBannersAwayAndOfflineModeAllowsThemWithoutAConnection) {
    server.stop();
    start();
    ASSERT_TRUE(runUntil([&] { return entry() && entry()->splashScreen && entry()->splashScreen->stage(); }));
    EXPECT_TRUE(Entry::splashOnScreen);
    EXPECT_FALSE(AdvertsExtension::canShowAdOnCurrentScreen());
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 40000));
    EXPECT_TRUE(AdvertsExtension::canShowAdOnCurrentScreen());
    auto& ads = ExtensionManager::getAds();
    ads.destroyAd();  // whatever banner the lobby asked for
    EXPECT_FALSE(zt::DIVUSharedController::getInstance()->isConnected());
    EXPECT_TRUE(ads.canShowAd());  // offline, a banner needs no connection
}

// A remote configuration that never answers is taken as ready 16 s after the app started, not 16 s
// after the services that fetch it started.
TEST_F(ServiceSeamsTest, RemoteConfigurationThatNeverAnswersIsReadySixteenSecondsAfterTheStart) {
    writeNative("remoteconfig-service", R"({"neverCompletes": true})");
    const int64_t started = ml.loop.now();
    start();
    ASSERT_TRUE(runUntil([] { return zt::RemoteConfigFirebase::firebaseInitialized; }, 15000));
    ASSERT_TRUE(runUntil([] { return zt::RemoteConfigFirebase::isReady(); }, 20000));
    EXPECT_GE(ml.loop.now() - started, zt::RemoteConfigFirebase::READY_TIMEOUT_MS);
    EXPECT_LE(ml.loop.now() - started, zt::RemoteConfigFirebase::READY_TIMEOUT_MS + 100);
}

TEST_F(ServiceSeamsTest, OfflineTheInterstitialIsShownBeforeTheRulesAreAsked) {
    ASSERT_TRUE(startOffline());
    auto& ads = ExtensionManager::getAds();
    ads.loadInterstititalToUseLater();
    run(2000);
    const size_t before = presenter->shown.size();
    Register::getInstance().setValue("passportUser", true);  // a subscriber: the rules refuse
    // The advert is on the screen all the same, but the answer is the rules': the caller goes on.
    ads.interestialOnCloseCallBack([] {});
    EXPECT_FALSE(ads.showAdInterestitial());
    EXPECT_FALSE(ads.isCloseCallbackPending());
    run(100);
    EXPECT_EQ(presenter->shown.size(), before + 1);
}

TEST_F(ServiceSeamsTest, AfterAFullScreenAdvertTheStageIsFreedOutsideAGameAndKeptInsideOne) {
    ASSERT_TRUE(startOffline());
    auto& ads = ExtensionManager::getAds();
    Entry::lockOrientationChange();
    ads.interestitialClosedHandler();
    run(AdvertsExtension::ORIENTATION_DELAY_MS - 200);
    EXPECT_TRUE(entry()->orientationLockAsked());
    run(400);
    EXPECT_FALSE(entry()->orientationLockAsked());

    auto table = openTable(zt::GameType::TRUCO, "TREINO");
    ASSERT_TRUE(table);
    run(500);
    ads.interestitialClosedHandler();
    run(AdvertsExtension::ORIENTATION_DELAY_MS + 200);
    EXPECT_TRUE(entry()->orientationLockAsked());
}

TEST_F(ServiceSeamsTest, OpeningATableClosesTheBottomBarsWebViewerAndSwitchesTheBannersOff) {
    ASSERT_TRUE(startOffline());
    zt::BottomBar::openWebViewer("https://www.example.com/regras");
    run(500);
    ASSERT_TRUE(zt::WebViewer::isOpen());
    ASSERT_TRUE(zt::BottomBar::webViewer);
    auto& ads = ExtensionManager::getAds();
    ASSERT_TRUE(ads.isGlobalBannerEnabled());
    // The desktop plays its tables in landscape: no banner while the table is up.
    ASSERT_FALSE(Entry::isPortraitGameEnabled("truco"));
    auto table = openTable(zt::GameType::TRUCO, "TREINO");
    ASSERT_TRUE(table);
    EXPECT_FALSE(zt::WebViewer::isOpen());
    EXPECT_FALSE(zt::BottomBar::webViewer);
    EXPECT_FALSE(ads.isGlobalBannerEnabled());
}

TEST_F(ServiceSeamsTest, OpeningATableLeavesAPageAnotherScreenOpenedWhereItIs) {
    ASSERT_TRUE(startOffline());
    zt::WebViewer::open("https://www.example.com/noticias?app=true");
    run(500);
    ASSERT_TRUE(zt::WebViewer::isOpen());
    ASSERT_FALSE(zt::BottomBar::webViewer);
    ASSERT_TRUE(openTable(zt::GameType::TRUCO, "TREINO"));
    EXPECT_TRUE(zt::WebViewer::isOpen());
    zt::WebViewer::closeWebView();
}

// A drop closes the bottom bar's page; a page another screen opened stays where it is.
TEST_F(ServiceSeamsTest, ADropClosesTheBottomBarsWebViewerOnly) {
    // The resume flag of a drop, which each lobby build clears.
    auto dropped = [] { return Register::getInstance().getBoolean("disconected"); };
    ASSERT_TRUE(startSignedIn());
    ASSERT_FALSE(dropped());
    zt::WebViewer::open("https://www.example.com/noticias?app=true");
    ASSERT_TRUE(zt::WebViewer::isOpen());
    server.dropClient();
    ASSERT_TRUE(runUntil([&] { return dropped(); }, 2000));
    EXPECT_TRUE(zt::WebViewer::isOpen());
    zt::WebViewer::closeWebView();
    // The app comes back and signs in again: now the bottom bar's page is the one open.
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown() && !Entry::offlineMode; }, 40000));
    zt::BottomBar::openWebViewer("https://www.example.com/regras");
    ASSERT_TRUE(zt::WebViewer::isOpen());
    server.dropClient();
    ASSERT_TRUE(runUntil([&] { return dropped(); }, 2000));
    EXPECT_FALSE(zt::WebViewer::isOpen());
    EXPECT_FALSE(zt::BottomBar::webViewer);
}

TEST_F(ServiceSeamsTest, ThePushPermissionDialogIsHeldByTheRootAndTheBackKeyTakesItAway) {
    Register::getInstance().setValue("firstTimePlayedAGame", false);  // a match was counted on this device
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(runUntil([&] { return entry()->permissionDialog != nullptr; }, 5000));
    auto dialog = entry()->permissionDialog;
    EXPECT_EQ(dialog->stage(), &host.stage());
    EXPECT_EQ(std::dynamic_pointer_cast<zt::Dialog>(dialog)->currentLabel(), "push_landscape");
    host.pressKey(pf::Keyboard::BACK);
    run(100);
    EXPECT_FALSE(dialog->stage());
    EXPECT_FALSE(entry()->permissionDialog);
    EXPECT_TRUE(lobbyShown());  // in place of the screen's own back action
}

TEST_F(ServiceSeamsTest, OutsideProductionAnEmptyPushTokenIsToldInAConfirmingDialog) {
    Register::getInstance().setValue("firstTimePlayedAGame", false);
    Register::getInstance().setValue("pushNotificationAuthorised", true);
    writeNative("push", R"({"authorisation": "authorised", "token": ""})");
    Entry::FORCE_ENV = "dev";
    struct Restore {
        ~Restore() { Entry::FORCE_ENV.reset(); }
    } restore;
    ASSERT_TRUE(startSignedIn());
    auto warning = [&]() -> std::shared_ptr<zt::Dialog> {
        for (const auto& c : host.stage().children())
            if (auto d = std::dynamic_pointer_cast<zt::Dialog>(c);
                d && d->currentLabel() == "confirm_landscape")
                return d;
        return nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return warning() != nullptr; }, 10000));
    auto dialog = warning();
    EXPECT_EQ(dialog->textField("label")->text(), zt::ResourceBundle::get("confirm"));
    EXPECT_NE(dialog->textField("msg")->text().find("PushToken"), std::string::npos);
    ASSERT_TRUE(tapWhereHit(dialog->element("ok")));
    run(500);
    EXPECT_FALSE(dialog->stage());
}

TEST_F(ServiceSeamsTest, AnInvitationBeforeSignInOpensTheSignInChoiceAndStaysPending) {
    writeNative("attribution",
                R"({"appKey": "zentaro_1a2b3c4d", "appSecret": "0123456789abcdef0123456789abcdef"})");
    // A new device whose guest registration the server leaves unanswered: nobody is signed in.
    start();
    ASSERT_TRUE(runUntil(
        [&] {
            return lobbyShown() && !server.callsOf("MobileLoginHandler.registerGoogleGamesGuestUser").empty();
        },
        40000));
    auto& attribution = dynamic_cast<zt::NatixAttrix&>(ExtensionManager::getAttributionExtension());
    EXPECT_FALSE(DIVUUser::isLogged());
    EXPECT_FALSE(zt::LoginScreen::loggedIn);
    pf::AttributionKit::instance().deliverLink(
        "https://go.example.com/inv",
        R"({"game_type":"TRUCO","table":"12","position":"","room_type":"GALERA","user_name":"bob","t":1})");
    run(500);
    ASSERT_TRUE(active());
    EXPECT_EQ(active()->typeName(), "AskProfileScreen");  // no full account was used on this device
    ASSERT_TRUE(attribution.getDeepLink());
    EXPECT_EQ(attribution.getDeepLinkParams()->getValue("user_name").toText(), "bob");
}

TEST_F(ServiceSeamsTest, AnInvitationWhileASignInIsUnderWayOpensNothing) {
    writeNative("attribution",
                R"({"appKey": "zentaro_1a2b3c4d", "appSecret": "0123456789abcdef0123456789abcdef"})");
    storeAccount("ana", "segredo");
    server.onCall("MobileLoginHandler.login",
                  [](const zt::test::ReceivedCall&) { return std::optional<Value>(); });
    start();
    ASSERT_TRUE(
        runUntil([&] { return lobbyShown() && !server.callsOf("MobileLoginHandler.login").empty(); }, 40000));
    auto& attribution = dynamic_cast<zt::NatixAttrix&>(ExtensionManager::getAttributionExtension());
    EXPECT_TRUE(zt::LoginScreen::loggedIn);  // the automatic sign-in was sent
    pf::AttributionKit::instance().deliverLink(
        "https://go.example.com/inv",
        R"({"game_type":"TRUCO","table":"12","position":"","room_type":"GALERA","user_name":"bob","t":1})");
    run(500);
    EXPECT_TRUE(active()->is(zt::ScreenKind::GameChoice));
    EXPECT_TRUE(attribution.getDeepLink());
}

TEST_F(ServiceSeamsTest, AGameFamilyLinkPutsItsGamesFirstInTheGameChoice) {
    writeNative("attribution",
                R"({"appKey": "zentaro_1a2b3c4d", "appSecret": "0123456789abcdef0123456789abcdef"})");
    ASSERT_TRUE(startSignedIn());
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby);
    ASSERT_FALSE(lobby->shownGames().empty());
    EXPECT_EQ(lobby->shownGames().front(), "truco");
    ExtensionManager::getAttributionExtension();
    pf::AttributionKit::instance().deliverLink("https://go.example.com/domino", R"({"family":"domino"})");
    run(500);
    auto shown = lobby->shownGames();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_TRUE(zt::GameType::isDominoFamily(shown[0])) << shown[0];
    EXPECT_TRUE(zt::GameType::isDominoFamily(shown[1])) << shown[1];
}

TEST_F(ServiceSeamsTest, OnAPhoneBingoAndPokerAreAdvertsOfOtherAppsOnline) {
    // The device facts of a phone, not of the desktop's PC edition.
    auto& core = zt::CoreServices::hooks();
    core.deviceInfoAvailable = [] { return true; };
    core.deviceInfo = [](const std::string& name) -> std::string {
        if (name == "model") return "SM-A515F";
        if (name == "os.api_level") return "33";
        return "";
    };
    ASSERT_TRUE(startSignedIn());
    EXPECT_EQ(zt::GameChoiceScreen::isAdGame("bingo"), 2);
    EXPECT_EQ(zt::GameChoiceScreen::isAdGame("pokertexas"), 1);
    EXPECT_EQ(zt::GameChoiceScreen::isAdGame("truco"), 0);
    EXPECT_FALSE(zt::GameType::isGameAvailable("bingo"));
    EXPECT_FALSE(zt::GameType::isGameAvailable("poker"));
    EXPECT_TRUE(zt::GameType::isGameAvailable("truco"));
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby);
    auto shown = lobby->shownGames();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "bingo"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "truco"), 1);
}

TEST_F(ServiceSeamsTest, OnTheDesktopEveryGameOfTheEditionIsPlayable) {
    ASSERT_TRUE(startSignedIn());
    EXPECT_TRUE(Entry::isGooglePlayPC());
    EXPECT_EQ(zt::GameChoiceScreen::isAdGame("bingo"), 0);
    EXPECT_TRUE(zt::GameType::isGameAvailable("bingo"));
}

TEST_F(ServiceSeamsTest, TheSplashGoesAsSoonAsRemoteConfigurationArrivesAfterTheFirstAnswer) {
    // The remote values arrive when the test says: the moment the service reports its fetch.
    writeNative("remoteconfig-service", R"({"neverCompletes": true})");
    start();
    ASSERT_TRUE(runUntil([&] { return entry() && entry()->connection().onServerCallCompleted; }, 40000));
    run(500);
    EXPECT_TRUE(Entry::splashOnScreen);  // waiting for remote configuration
    ASSERT_FALSE(zt::RemoteConfigFirebase::isReady());
    zt::RemoteConfigFirebase::setFirebaseUpdated();
    EXPECT_FALSE(Entry::splashOnScreen);  // at once, not at the splash's next turn
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 5000));
}

TEST_F(ServiceSeamsTest, ACameraRefusedForGoodOffersTheSettingsOnlyThroughItsButton) {
    ASSERT_TRUE(startOffline());
    pf::CameraKit::instance().cameraPermission = "denyForGood";
    zt::CameraHandler camera;
    auto overlay = [&]() -> pf::DisplayObjectPtr {
        auto ok = zt::test::namedInside(host.stage(), "ok");
        return ok && ok->parent() ? ok->parent()->shared_from_this() : nullptr;
    };
    auto settingsOpened = [&] {
        return std::count_if(opened.begin(), opened.end(), [](const std::string& l) {
            return l.find("com.android.settings") != std::string::npos;
        });
    };
    for (const char* control : {"close", "ok"}) {
        SCOPED_TRACE(control);
        camera.launchCameraUI();
        run(1000);
        auto dialog = overlay();
        ASSERT_TRUE(dialog);
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog)->getChildByName(control);
        ASSERT_TRUE(c);
        ASSERT_TRUE(tapWhereHit(c));
        run(500);
        EXPECT_FALSE(dialog->parent());
    }
    // The close control only closed its overlay; the button opened the device settings.
    EXPECT_EQ(settingsOpened(), 1);
}

TEST_F(ServiceSeamsTest, ABannerRefusedUnderTheSplashWaitsForTheNextRequest) {
    // The remote settings come late: the splash stays up a while with the services started.
    writeNative("remoteconfig-service", R"({"neverCompletes": true})");
    start();
    ASSERT_TRUE(runUntil([&] { return ExtensionManager::hasInitialized(); }, 40000));
    ASSERT_TRUE(Entry::splashOnScreen);
    auto& ads = ExtensionManager::getAds();
    ads.showAd();
    run(1200);
    EXPECT_FALSE(ads.isBannerVisible());  // refused under the splash
    ASSERT_TRUE(runUntil([&] { return !Entry::splashOnScreen; }, 30000));
    // Nothing asks again as the splash goes: a banner asked for then would be up within a second.
    run(1200);
    EXPECT_FALSE(ads.isBannerVisible());
    // The next request brings the banner.
    ads.showAd();
    EXPECT_TRUE(runUntil([&] { return ads.isBannerVisible(); }, 5000));
}

}  // namespace

namespace {

pf::DisplayObjectPtr onStage(pf::Stage& stage, const std::string& name) {
    for (const auto& c : stage.children())
        if (c->name() == name) return c;
    return nullptr;
}

TEST_F(ServiceSeamsTest, TheRemoveBannerButtonIsDrawnAtTheStagesBottomRightCorner) {
    ASSERT_TRUE(startSignedIn());
    auto& ads = ExtensionManager::getAds();
    ads.destroyAd();
    ads.showAd();
    ASSERT_TRUE(runUntil([&] { return AdvertsExtension::closeButton != nullptr; }, 5000));
    run(100);
    auto clip = std::dynamic_pointer_cast<pf::MovieClip>(onStage(host.stage(), "removeBannerButton"));
    ASSERT_TRUE(clip);
    // Above everything but the floating video button, which stands over every screen.
    const auto& kids = host.stage().children();
    auto top = std::find_if(kids.rbegin(), kids.rend(), [](const auto& c) { return c->name() != "wbtn"; });
    ASSERT_NE(top, kids.rend());
    EXPECT_EQ(*top, clip);
    EXPECT_EQ(clip->currentLabel(), "landscape");
    EXPECT_TRUE(clip->visible());
    const auto box = clip->getBounds(&host.stage());
    EXPECT_GT(box.width, 0);
    EXPECT_LE(box.x + box.width, host.stage().stageWidth() + 1);
    EXPECT_LE(box.y + box.height, host.stage().stageHeight() + 1);
    EXPECT_GT(box.x, host.stage().stageWidth() / 2);
    auto mark = clip->getChildByName("fechar");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->visible());  // a signed-in user may take the banner away
    ads.destroyAd();
    run(100);
    EXPECT_FALSE(onStage(host.stage(), "removeBannerButton"));
}

TEST_F(ServiceSeamsTest, TheWebViewersBarWithItsBackButtonIsDrawnAndTheButtonClosesIt) {
    ASSERT_TRUE(startSignedIn());
    zt::WebViewer::open("https://www.example.com/regras?app=true");
    ASSERT_TRUE(runUntil([&] { return onStage(host.stage(), "webViewBar") != nullptr; }, 5000));
    auto bar = std::dynamic_pointer_cast<pf::Sprite>(onStage(host.stage(), "webViewBar"));
    ASSERT_TRUE(bar);
    // Above everything but the floating video button, which stands over every screen.
    const auto& kids = host.stage().children();
    auto top = std::find_if(kids.rbegin(), kids.rend(), [](const auto& c) { return c->name() != "wbtn"; });
    ASSERT_NE(top, kids.rend());
    EXPECT_EQ(*top, bar);
    auto back = bar->getChildByName("backButton");
    ASSERT_TRUE(back);
    const auto box = back->getBounds(&host.stage());
    EXPECT_LT(box.y, 80);  // along the top
    ASSERT_TRUE(host.tapObject(*back));
    run(100);
    EXPECT_FALSE(zt::WebViewer::isOpen());
    EXPECT_FALSE(onStage(host.stage(), "webViewBar"));
}

}  // namespace

namespace {

// The update offer of a refused app version: its confirm button asks the store's in-app update service.
// This desktop's store cannot tell of updates, so it answers "up to date": the offer goes and nothing
// else opens. The store's page opens only when the service cannot even be asked.
TEST_F(ServiceSeamsTest, TheUpdateOfferAsksTheStoresInAppUpdateAndOpensTheStorePageOnlyWhenItCannot) {
    server.answer("MobileLoginHandler.checkAppVersion", Value(false));
    start();
    auto offerUp = [&] { return entry() && entry()->optionDialogMc && entry()->optionDialogMc->stage(); };
    ASSERT_TRUE(runUntil([&] { return lobbyShown() && offerUp(); }, 40000));
    struct Case {
        const char* what;
        bool updateAvailable, unavailable;
        int checks, started;
        bool storePage;
    };
    for (const Case& c : {Case{"the desktop's store", false, false, 1, 0, false},
                          Case{"a store with an update", true, false, 1, 1, false},
                          Case{"no update service", false, true, 0, 0, true}}) {
        auto& kit = ExtensionManager::getAppUpdate();
        kit.supported = c.updateAvailable;
        kit.updateAvailable = c.updateAvailable;
        kit.unavailable = c.unavailable;
        kit.checks = kit.updatesStarted = 0;
        opened.clear();
        if (!offerUp()) entry()->appVersionOk(false);
        ASSERT_TRUE(runUntil(offerUp, 2000)) << c.what;
        run(1000);  // the offer's opening animation
        ASSERT_TRUE(tapWhereHit(entry()->optionDialogMc->element("confirm"))) << c.what;
        run(100);
        EXPECT_FALSE(offerUp()) << c.what;
        EXPECT_EQ(kit.checks, c.checks) << c.what;
        EXPECT_EQ(kit.updatesStarted, c.started) << c.what;
        const bool storePage = std::any_of(opened.begin(), opened.end(), [](const std::string& u) {
            return u.find("details?id=") != std::string::npos;
        });
        EXPECT_EQ(storePage, c.storePage) << c.what;
    }
}

}  // namespace
