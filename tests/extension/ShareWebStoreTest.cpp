/*
 * Drives the share wrappers, the web viewer, the store links, the camera and gallery handler and
 * the notification list, with the platform side played by kit singletons that record what reaches
 * them. A case usually sets a state on a kit, calls the code, lets time pass with advance() and
 * then reads the records: opened holds the addresses handed out, screens the overlays, spinners
 * and tickets, and consoleHas searches the log. Many outcomes arrive only when the loop runs, so
 * the place of an expectation before or after advance() is part of what is tested. The last case
 * also needs a FakeGameServer on the local host and waits with pumpUntil, because its answer
 * crosses a socket.
 */
#include "ServicesFixture.h"

#include "extension/NativeServices.h"
#include "extension/NatixShareExtension.h"
#include "extension/ShareExtension.h"
#include "platform/native/Clipboard.h"
#include "support/FakeGameServer.h"
#include "utils/CameraHandler.h"
#include "utils/RateUtils.h"
#include "utils/WebViewerExtension.h"

namespace zt::test {
namespace {

class ShareWebStoreTest : public ServicesTest {
  protected:
    ShareWebStoreTest() {
        // Runs in the constructor so that the native services are in place before a test body
        // builds a wrapper or opens a page. The base fixture is already constructed at this point.
        NativeServices::install();
        // The result is dropped; the call is made only for what it does on the way.
        ResourceBundle::getConfig();
    }
};

// ---------------------------------------------------------------- share

TEST_F(ShareWebStoreTest, AScreenshotShareCopiesAnEmptyTextAndOpensTheShareSheet) {
    NatixShareExtension share;
    // The three bytes are the picture. With neither text nor link to join, the clipboard ends up
    // with an empty string.
    share.shareApp("outros", "", {1, 2, 3}, "");
    EXPECT_EQ(pf::Clipboard::text(), "");
    ASSERT_EQ(pf::ShareKit::instance().shares.size(), 1u);
    // A share is recorded as the path of a file, so the file has to be read back to see the text
    // that was handed over.
    std::ifstream in(pf::ShareKit::instance().shares[0]);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "");
}

TEST_F(ShareWebStoreTest, AWhatsAppInvitationCopiesTextAndLinkAndGoesStraightToTheApp) {
    NatixShareExtension share;
    share.shareApp("whatsapp", "Vem jogar", {}, "https://go.example.com/x");
    EXPECT_EQ(pf::Clipboard::text(), "Vem jogar\nhttps://go.example.com/x");
    std::ifstream in(pf::ShareKit::instance().shares.at(0));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file names the package the share was aimed at. That is what tells a direct share from
    // one through the share sheet, whose file in the test above holds the text alone.
    EXPECT_NE(text.find("(to com.whatsapp)"), std::string::npos);
}

TEST_F(ShareWebStoreTest, InstalledAppChecksPerTarget) {
    pf::ShareKit::instance().installedApps = {"com.whatsapp"};
    NatixShareExtension share;
    EXPECT_TRUE(share.isAppInstalled("whatsapp"));
    EXPECT_FALSE(share.isAppInstalled("instagram"));
    // installedApps lists only com.whatsapp, so this target and the next are reported as installed
    // without being in the list, while instagram and other are refused.
    EXPECT_TRUE(share.isAppInstalled("outros"));
    EXPECT_TRUE(share.isAppInstalled("falatrix"));
    EXPECT_FALSE(share.isAppInstalled("other"));
    EXPECT_FALSE(share.isAppInstalled("twitter"));
    // The answer for twitter depends on socialNetworks: the same question was answered with false
    // just before, and only this list has changed since.
    pf::ShareKit::instance().socialNetworks = {"twitter"};
    EXPECT_TRUE(share.isAppInstalled("twitter"));
}

TEST_F(ShareWebStoreTest, ACompletedNativeShareShowsTheSuccessMessageOnce) {
    NatixShareExtension share;
    share.shareApp("outros", "x", {}, "");
    // Lets the loop deliver the share's outcome before the overlays are counted.
    advance(1);
    ASSERT_EQ(screens.overlays.size(), 1u);
    EXPECT_EQ(screens.overlays[0].text, "Compartilhado com sucesso!");
    // A further outcome, sent by hand after the share has completed, must add no second overlay.
    pf::ShareKit::instance().events().dispatchEvent(pf::ShareKit::CANCELLED);
    EXPECT_EQ(screens.overlays.size(), 1u);
    // Each outcome is written with its activity and error.
    EXPECT_TRUE(consoleHas("NatixShareExtension share event: shareComplete, activity: shareSheet, error: "));
    // The arguments are type, activity and error, and the log line prints them in that order.
    pf::ShareEvent failed(pf::ShareKit::FAILED, "com.whatsapp", "no space left");
    pf::ShareKit::instance().events().dispatchEvent(failed);
    EXPECT_TRUE(
        consoleHas("NatixShareExtension share event: shareFailed, activity: com.whatsapp, error: no space left"));
}

TEST_F(ShareWebStoreTest, TheBaseShowsTheOverlayAndOpensInstagramOnlyWhenDismissed) {
    ShareExtension base;
    base.shareApp("instagram", "t", {}, "https://go.example.com/x");
    // For this target the base copies the link alone; the text "t" is left out, unlike the joined
    // text and link of the WhatsApp invitation above.
    EXPECT_EQ(pf::Clipboard::text(), "https://go.example.com/x");
    ASSERT_EQ(screens.overlays.size(), 1u);
    EXPECT_EQ(screens.overlays[0].text, "Link copiado para área de transferência");
    EXPECT_EQ(screens.overlays[0].buttonLabel, "Abrir Instagram");
    EXPECT_TRUE(opened.empty());
    // Plays the player pressing the button. Only now may the inbox address be opened, and the
    // overlay must be removed exactly once.
    screens.overlays[0].onButton();
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.instagram.com/direct/inbox/"});
    EXPECT_EQ(screens.count("overlayRemoved"), 1);
}

TEST_F(ShareWebStoreTest, TheBaseOpensTheWebPagesWithTheRuntimesEscaping) {
    ShareExtension base;
    base.shareApp("whatsapp", "Olá mesa", {}, "https://go.example.com/?a=1&b=2");
    base.shareApp("facebook", "", {}, "https://go.example.com/x");
    base.shareApp("twitter", "Joga!", {}, "https://go.example.com/x");
    // A target without a web page opens nothing, which is why four shares leave three addresses.
    base.shareApp("other", "", {}, "https://go.example.com/x");
    ASSERT_EQ(opened.size(), 3u);
    // The escaping works on character codes, not on UTF-8 bytes: á is E1 and leaves as %E1, not as
    // %C3%A1. Slashes stay as they are, and the line break between text and link is written %0a.
    EXPECT_EQ(opened[0],
              "https://api.whatsapp.com/send?text=Ol%E1%20mesa%0ahttps%3A//go.example.com/%3Fa%3D1%26b%3D2");
    EXPECT_EQ(opened[1], "https://www.facebook.com/sharer/sharer.php?u=https%3A//go.example.com/x");
    EXPECT_EQ(opened[2], "https://twitter.com/intent/tweet?url=https%3A//go.example.com/x&text=Joga%21");
    // A character above FF takes the long form: the euro sign is U+20AC and becomes %u20AC.
    EXPECT_EQ(ShareExtension::escape("€"), "%u20AC");
}

// ---------------------------------------------------------------- web view

TEST_F(ShareWebStoreTest, APageOpensInTheViewWithTheWebviewParameterAndAdvertsHidden) {
    auto v = WebViewer::open(WebViewer::addAppParam("https://www.example.com/regras"));
    EXPECT_TRUE(WebViewer::isOpen());
    EXPECT_EQ(screens.spinnerShown, 1);
    advance(1);
    auto view = pf::WebViewKit::instance().lastView;
    ASSERT_TRUE(view);
    // addAppParam first made /regras?app=true out of /regras; the viewer found that parameter and
    // appended &webview=true to it.
    EXPECT_EQ(view->url(), "https://www.example.com/regras?app=true&webview=true");
    EXPECT_TRUE(view->debuggingEnabled());  // in production too
    // After one tick the view exists and has its address but stays hidden. It becomes visible, and
    // the spinner goes, in the longer wait that follows.
    EXPECT_FALSE(view->visible());
    advance(100);
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(screens.spinnerRemoved, 1);
    ASSERT_TRUE(v->bar());
    EXPECT_TRUE(v->bar()->onStage);
    // An address loaded in the view is recorded in opened too, so this list alone does not tell
    // the view from the browser.
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.com/regras?app=true&webview=true"});
    v->close();
    EXPECT_FALSE(WebViewer::isOpen());
    EXPECT_TRUE(view->disposed());
}

TEST_F(ShareWebStoreTest, PageDebuggingIsOnInTheOtherEnvironmentsToo) {
    // The page test above runs in the fixture's default environment; this one changes it before
    // opening to show that the flag does not depend on it.
    environment = "homo";
    WebViewer::open("https://homo.example.com/regras");
    advance(1);
    EXPECT_TRUE(pf::WebViewKit::instance().lastView->debuggingEnabled());
}

TEST_F(ShareWebStoreTest, AddressesWithoutTheAppParameterLoadUnchangedAndOpenUrlAddsNothing) {
    EXPECT_EQ(WebViewerExtension::viewAddress("https://x.example.com/a"), "https://x.example.com/a");
    // Here the app parameter sits in a nested address, escaped as %3Fapp%3Dtrue. The addition is
    // escaped the same way, so it belongs to the inner address and not to the outer query.
    EXPECT_EQ(WebViewerExtension::viewAddress("https://x.example.com/?u=https%3A%2F%2Fy%3Fapp%3Dtrue"),
              "https://x.example.com/?u=https%3A%2F%2Fy%3Fapp%3Dtrue%26webview%3Dtrue");
    // Once app=true is found in the address nothing is added, even when it follows an escaped
    // ampersand.
    EXPECT_EQ(WebViewer::addAppParam("https://x.example.com/?next=a%26app=true"),
              "https://x.example.com/?next=a%26app=true");
    EXPECT_EQ(WebViewer::addAppParam("https://x.example.com/?a=1"), "https://x.example.com/?a=1&app=true");
    // The viewer would have added webview=true to this address; openUrl hands it on as it is.
    WebViewer::openUrl("https://x.example.com/?app=true");
    EXPECT_EQ(opened, std::vector<std::string>{"https://x.example.com/?app=true"});
}

TEST_F(ShareWebStoreTest, ASecondPageClosesTheFirstBeforeLoading) {
    WebViewer::open("https://www.example.com/a");
    advance(200);
    auto first = pf::WebViewKit::instance().lastView;
    WebViewer::open("https://www.example.com/b");
    // No advance() comes between the second open and this check, so the first view has to be
    // disposed during the call itself.
    EXPECT_TRUE(first->disposed());
}

TEST_F(ShareWebStoreTest, WithTheWebViewSwitchedOffPagesGoToTheBrowserAndTheViewerStaysOpen) {
    // The switch is set first and the services are started after it, so that they start with the
    // web view off.
    remote(R"({"USE_WEB_VIEW": false})");
    startServices();
    WebViewer::open("https://www.example.com/a");
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.com/a"});
    // isOpen reports on the viewer, not on a native view, so it is true although the page went to
    // the browser. closeWebView is the call that ends this state.
    EXPECT_TRUE(WebViewer::isOpen());
    WebViewer::current()->close();
    EXPECT_TRUE(WebViewer::isOpen());  // no native view: close does nothing
    WebViewer::closeWebView();
    EXPECT_FALSE(WebViewer::isOpen());
}

TEST_F(ShareWebStoreTest, OnlyPagesOfTheOwnSiteFileTickets) {
    WebViewer::open("https://www.example.com/suporte");
    advance(200);
    auto view = pf::WebViewKit::instance().lastView;
    // The second argument is the page the message comes from. Its host is not the site's, so no
    // ticket is filed and a log line is written; the call below leaves the argument out and is
    // accepted.
    view->postMessage(R"({"text": "x", "eventId": "1", "eventStartTime": "2"})",
                      "https://evil.example.net/page");
    EXPECT_TRUE(screens.tickets.empty());
    EXPECT_TRUE(consoleHas("a message from a page outside the site was ignored"));
    view->postMessage(R"({"text": "Meu%20jogo%20travou", "eventId": "ev7", "eventStartTime": "123"})");
    // The text is unescaped, %20 becoming a space, and the second part joins the event id and the
    // start time around an empty middle field: ev7;;123.
    EXPECT_EQ(screens.tickets, std::vector<std::string>{"Meu jogo travou|ev7;;123"});
    ASSERT_FALSE(screens.overlays.empty());
    EXPECT_EQ(screens.overlays.back().text, "Sua mensagem foi enviada ao suporte. Obrigado!");
    EXPECT_FALSE(WebViewer::isOpen());
}

TEST_F(ShareWebStoreTest, TicketsAreGuardedForTwentySecondsAndTheGuardResetsOnOpening) {
    // A ticket that fails leaves the viewer open, where a filed one closes it, so the same view
    // can send a second message.
    screens.ticketFails = true;
    WebViewer::open("https://www.example.com/suporte");
    advance(200);
    auto view = pf::WebViewKit::instance().lastView;
    view->postMessage(R"({"text": "a"})");
    // 5 seconds is within the guard of 20, so "b" files nothing. The failed attempt for "a" counts
    // for the guard as well.
    advance(5000);
    view->postMessage(R"({"text": "b"})");
    EXPECT_EQ(screens.tickets.size(), 1u);
    EXPECT_EQ(screens.overlays.back().text,
              "Não foi possível enviar sua mensagem ao suporte. Tente de novo mais tarde.");
    EXPECT_TRUE(WebViewer::isOpen());
    // Only about 5.2 seconds have passed since "a", yet "c" is filed, because opening the page
    // starts without a guard.
    WebViewer::open("https://www.example.com/suporte");
    advance(200);
    pf::WebViewKit::instance().lastView->postMessage(R"({"text": "c"})");
    EXPECT_EQ(screens.tickets.size(), 2u);
}

TEST_F(ShareWebStoreTest, ATicketMessageThatIsNotJsonGoesToTheUncaughtErrorHandlerAndFilesNothing) {
    std::string seen;
    ml.loop.setUncaughtHandler([&seen](std::exception_ptr e) {
        try {
            // An exception_ptr gives access to its exception only by throwing it again.
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            seen = x.what();
        }
    });
    WebViewer::open("https://www.example.com/suporte");
    advance(200);
    pf::WebViewKit::instance().lastView->postMessage("{text:");
    // The handler holds a reference to seen, a local of this test, so it has to be removed before
    // the test returns. A fatal assertion placed between setting and removing it would skip this
    // step.
    ml.loop.setUncaughtHandler(nullptr);
    EXPECT_TRUE(screens.tickets.empty());
    EXPECT_NE(seen.find("parse error"), std::string::npos) << seen;
}

// ---------------------------------------------------------------- store links

TEST_F(ShareWebStoreTest, TheOwnStorePageIsNamedByTheAppsIdWithoutItsCountryAndSuffix) {
    // The country in front (br, fr) and the suffix (mobile, huawei) make no difference: both ids
    // lead to the same page.
    for (const char* id : {"br.com.zentaro.mobile", "fr.com.zentaro.huawei"}) {
        // The expectation compares the whole list, so the address of the previous round has to go
        // first.
        opened.clear();
        appId = id;
        RateUtils::goToDefaultMarketORStore();
        EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.nordel.zentaro.mobile"}) << id;
    }
}

TEST_F(ShareWebStoreTest, TheItalianAllGamesEditionGoesToTheAllGamesApp) {
    appId = "it.com.ludara.mobile";
    edition = "ludara";
    RateUtils::goToDefaultMarketORStore();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.nordel.zentaro.mobile"});
    // With the scheme listed as installed the same call launches the app instead, and opened keeps
    // just the page of the first call.
    pf::ShareKit::instance().installedApps = {"zentaro://"};
    RateUtils::goToDefaultMarketORStore();
    EXPECT_EQ(pf::ShareKit::instance().launched, std::vector<std::string>{"zentaro://"});
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ShareWebStoreTest, TrucoLaunchesItsAppOrOpensTheTrucoEditionsPage) {
    RateUtils::goToMarketOrStore("truco");
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.nordel.kelvira.mobile"});
    // Here an app is looked up by its link scheme, in the same list that holds package names for
    // the share targets.
    pf::ShareKit::instance().installedApps = {"truco://"};
    RateUtils::goToMarketOrStore("truco");
    EXPECT_EQ(pf::ShareKit::instance().launched, std::vector<std::string>{"truco://"});
}

TEST_F(ShareWebStoreTest, TheOwnEditionNeverTriesALaunch) {
    // Being installed would lead to a launch for another edition, as above; asked for the own one,
    // the code opens the store page all the same.
    pf::ShareKit::instance().installedApps = {"zentaro://"};
    RateUtils::goToMarketOrStore("zentaro");
    EXPECT_TRUE(pf::ShareKit::instance().launched.empty());
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.nordel.zentaro.mobile"});
}

TEST_F(ShareWebStoreTest, TheDeviceSettingsOpenThroughTheirLink) {
    RateUtils::openSettings();
    ASSERT_EQ(opened.size(), 1u);
    // rfind with position 0 can match only at the very start, so this checks the prefix.
    EXPECT_EQ(opened[0].rfind("intent:", 0), 0u);
    EXPECT_NE(opened[0].find("com.android.settings/.Settings"), std::string::npos);
}

// ---------------------------------------------------------------- camera and gallery

TEST_F(ShareWebStoreTest, APictureFromTheGalleryIsLoadedAndAnnounced) {
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the gallery gives out its path.
    std::ofstream(native.file("photo.png"), std::ios::binary) << "PNGDATA";
    pf::CameraKit::instance().galleryImage = native.file("photo.png");
    CameraHandler camera;
    int complete = 0;
    camera.addEventListener(CameraHandler::COMPLETE, [&](pf::Event&) { ++complete; });
    EXPECT_FALSE(camera.launchImageBrowser());  // the permission is asked first
    advance(1000);
    advance(2);
    EXPECT_EQ(complete, 1);
    ASSERT_TRUE(camera.mpLoader);
    // PNGDATA is 7 bytes long, and all of them must come through although they are no valid
    // picture.
    EXPECT_EQ(camera.mpLoader->content->length(), 7u);
}

TEST_F(ShareWebStoreTest, AQuickRefusalShowsTheSettingsVariantAtOnce) {
    pf::CameraKit::instance().cameraPermission = "denyForGood";
    CameraHandler camera;
    camera.launchCameraUI();
    // The refusal arrives within this one tick, and the very first overlay already has the
    // settings button; the slow first refusal in the next test has none.
    advance(1);
    ASSERT_EQ(screens.overlays.size(), 1u);
    EXPECT_EQ(screens.overlays[0].buttonLabel, "Abrir configurações");
    screens.overlays[0].onButton();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("intent:", 0), 0u);
}

TEST_F(ShareWebStoreTest, AFirstSlowRefusalIsPlainAndTheSecondOffersTheSettings) {
    // The count is static and outlives every handler, so a refusal left by an earlier test would
    // make the first one here look like the second.
    CameraHandler::cameraRefusals = 0;
    pf::CameraKit::instance().cameraPermission = "deny";
    CameraHandler camera;
    camera.launchCameraUI();
    advance(1000);
    ASSERT_EQ(screens.overlays.size(), 1u);
    EXPECT_TRUE(screens.overlays[0].buttonLabel.empty());
    camera.launchCameraUI();
    advance(1000);
    ASSERT_EQ(screens.overlays.size(), 2u);
    EXPECT_FALSE(screens.overlays[1].buttonLabel.empty());
    // A grant sets the count of refusals back to 0.
    pf::CameraKit::instance().cameraPermission = "grant";
    camera.launchCameraUI();
    advance(1000);
    EXPECT_EQ(CameraHandler::cameraRefusals, 0);
}

TEST_F(ShareWebStoreTest, WithoutACameraInterfaceTheCallerGetsCancelAndNoPermissionIsAsked) {
    pf::CameraKit::instance().cameraUISupported = false;
    CameraHandler camera;
    int cancelled = 0;
    camera.addEventListener(CameraHandler::CANCEL, [&](pf::Event&) { ++cancelled; });
    camera.launchCameraUI();
    // CANCEL must come during the call, as no advance() stands in between.
    EXPECT_EQ(cancelled, 1);
}

// ---------------------------------------------------------------- notifications feed

TEST_F(ShareWebStoreTest, NotificationsOpenedInTheLast30DaysAreHidden) {
    FakeGameServer server;
    server.answer(NotificationManager::METHOD,
                  pf::Value(pf::List::make({"a;red;;bob;social", "b;red;;bob;social", "c;red;;bob;social"})));
    DIVUSharedController::initInstance();
    DIVUSharedController::getInstance()->connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([] { return DIVUSharedController::getInstance()->isConnected(); }));
    const double now = static_cast<double>(ml.loop.wallNow());
    // 86400000 is a day in milliseconds. "a" was opened 29 days ago and stays hidden, "b" 31 days
    // ago and shows again, "c" has no entry and shows. The 29.0 keeps the product a double: 29
    // days are 2505600000, more than a 32-bit int can hold.
    Register::getInstance().setValue("viewed_a;red;;bob;social", now - 29.0 * 86400000);
    Register::getInstance().setValue("viewed_b;red;;bob;social", now - 31.0 * 86400000);
    std::vector<std::string> got;
    NotificationManager::getNotifications([&](const pf::Value& list) {
        for (const auto& v : *list.list()) got.push_back(v.toText());
    });
    // The callback adds the whole list in one go, so once got has anything in it, it is complete.
    ASSERT_TRUE(pumpUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got, (std::vector<std::string>{"b;red;;bob;social", "c;red;;bob;social"}));
    EXPECT_EQ(server.callsOf(NotificationManager::METHOD).at(0).args.size(), 2u);
    got.clear();
    // Joined into one string, each answer adds one element, so the size of got counts answers and
    // not notifications.
    NotificationManager::getNotifications(
        [&](const pf::Value& list) { got.push_back(list.list()->join("|")); });
    EXPECT_EQ(got.size(), 1u);  // from the cache, at once
    EXPECT_EQ(server.callsOf(NotificationManager::METHOD).size(), 1u);
}

}  // namespace
}  // namespace zt::test
