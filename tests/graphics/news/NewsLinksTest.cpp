// News links: into the app ("premium..."), to a web page the server signs in, and from push and deep links.
#include <gtest/gtest.h>

#include "NewsFixture.h"
#include "connection/DIVUSharedController.h"
#include "extension/AttributionExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/NatixPushExtension.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/lobby/MobileRoomScreen.h"
#include "platform/native/AttributionKit.h"
#include "utils/ScreenServices.h"
#include "utils/SystemLinks.h"
#include "utils/WebViewer.h"

namespace zt::test {

namespace {

// Follows news links from the places they come from, a direct call, a push message and a deep
// link, and checks where they end. Links starting with "premium" are handled inside the app and
// judged by the screen that is active afterwards. Other links go to the server's getLogedLink
// call, and its answer goes to the device's browser, which a recorder replaces here. The last test
// uses the plain NewsTest, because it must hold the sign-in open while the link arrives.
class NewsLinksTest : public NewsTest {
  protected:
    void SetUp() override {
        site.serve("//news.xml", 404, "none");
        // The answers are set before the start, so that a link can open the room choice at once.
        // The server's "GALERA" is the room that a link names as "galera".
        answerRooms({pf::Value("TREINO"), pf::Value("GALERA")});
        server.answer("MobileLoginHandler.getPriceForMatchGalera", pf::Value(0));
        Register::getInstance().setValue("oldUser", true);
        ASSERT_TRUE(startSignedIn());
        // Records the address instead of opening a browser, and returns true to report it as
        // opened.
        SystemLinks::setOpener([this](const std::string& url) {
            browsed.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture, so it is taken out before the fixture is
        // gone.
        SystemLinks::setOpener({});
        NewsTest::TearDown();
    }
    /// The last page handed to the device's browser; a news page never opens inside the app.
    std::string webPage() const {
        // Each look at the browsed page also checks that no page is open inside the app. The
        // message asks for the current viewer only when the check fails.
        EXPECT_FALSE(WebViewer::isOpen()) << WebViewer::current()->url();
        return browsed.empty() ? std::string() : browsed.back();
    }
    // Addresses in the order they were opened; it stays empty as long as none was let through.
    std::vector<std::string> browsed;
};

TEST_F(NewsLinksTest, AGameLinkSelectsTheGameOnTheGameChoiceOnly) {
    // The result tells whether the link was taken as internal. A web address is not, even with
    // "premium" in its path, because only the start of the link counts.
    EXPECT_FALSE(NewsLoader::handleInternalUrl("https://www.example.com/premium"));
    EXPECT_TRUE(NewsLoader::handleInternalUrl("premium/games/truco"));
    ASSERT_TRUE(runUntil([&] { return rooms() != nullptr; }, 3000));
    EXPECT_EQ(rooms()->gameType, "truco");
    Screen* roomChoice = active();
    // On any other screen the link is taken and does nothing.
    EXPECT_TRUE(NewsLoader::handleInternalUrl("premium/games/buraco"));
    // Leaves time for an unwanted change of screen before it is checked that none happened.
    run(300);
    EXPECT_EQ(active(), roomChoice);
    EXPECT_EQ(rooms()->gameType, "truco");
}

TEST_F(NewsLinksTest, AGameLinkWithARoomOpensTheRoom) {
    // The lower-case room name is the form in which the room choice knows the room; the next test
    // writes it in capitals.
    EXPECT_TRUE(NewsLoader::handleInternalUrl("premium/games/truco/galera"));
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<MobileRoomScreen*>(active()) != nullptr; }, 3000))
        << active()->typeName();
}

TEST_F(NewsLinksTest, ARoomNameWrittenOtherwiseThanTheRoomChoiceKnowsItOpensNothing) {
    EXPECT_TRUE(NewsLoader::handleInternalUrl("premium/games/truco/GALERA"));
    // The game part of the link still works: the room choice for truco opens, and only the room is
    // not entered.
    ASSERT_TRUE(runUntil([&] { return rooms() != nullptr; }, 3000));
    EXPECT_EQ(rooms()->gameType, "truco");
    run(500);
    EXPECT_EQ(dynamic_cast<MobileRoomScreen*>(active()), nullptr) << active()->typeName();
}

TEST_F(NewsLinksTest, LinksToGamesTheAppLacksAndScreensItLacksAreTakenAndLogged) {
    // The year recap, the store and the avatar editor have their screens (see their road tests).
    for (const char* link : {"premium/games/nosuchgame", "premium/whatever", "premium"}) {
        // True even though nothing opens, so that a caller does not go on to treat the link as a
        // web address.
        EXPECT_TRUE(NewsLoader::handleInternalUrl(link)) << link;
        run(100);
        EXPECT_TRUE(lobby()) << link;
    }
    EXPECT_TRUE(consoleHas("leads to a screen this app does not have"));
}

TEST_F(NewsLinksTest, APremiumLinkWithoutAUserLeadsToSignIn) {
    // Removes the user while the app is running, so the link is met by the sign-in instead of its
    // target.
    DIVUUser::setInstance(nullptr);
    EXPECT_TRUE(NewsLoader::handleInternalUrl("premium/games/truco"));
    run(200);
    ASSERT_TRUE(active());
    EXPECT_TRUE(active()->is(ScreenKind::Login)) << active()->typeName();
    // Closes the sign-in, so that the second link starts from the screen below it.
    active()->close();
    // A device never used with a registered account gets the first-login choice.
    Register::getInstance().deleteKey("nonGuestAlreadyUsed");
    // Another target, the same condition: which sign-in screen appears depends on the stored key,
    // not on the link.
    EXPECT_TRUE(NewsLoader::handleInternalUrl("premium/avatarmaker"));
    run(200);
    EXPECT_EQ(active()->typeName(), "AskProfileScreen");
}

TEST_F(NewsLinksTest, AWebLinkGoesThroughTheSignedLinkOfTheServer) {
    server.answer("MobileLoginHandler.getLogedLink", pf::Value(site.base() + "/signed?t=1"));
    NewsLoader::openLink(site.base() + "/news?app={package_name}&os={operation_system}&v={app_version}");
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.getLogedLink"));
    const auto call = server.callsOf("MobileLoginHandler.getLogedLink").at(0);
    ASSERT_EQ(call.args.size(), 1u);
    // The placeholders are filled in before the server is asked, so it signs the finished address.
    EXPECT_EQ(call.args[0].toText(), site.base() + "/news?app=" + Entry::getAppId() +
                                         "&os=" + DeviceID::getDeviceName() + "&v=" + Entry::getAppVersion());
    ASSERT_TRUE(runUntil([&] { return !webPage().empty(); }, 3000));
    // `rfind` with position 0 looks only at the start, so this tests for a prefix and allows text
    // after it.
    EXPECT_EQ(webPage().rfind(site.base() + "/signed?t=1", 0), 0u) << webPage();
}

TEST_F(NewsLinksTest, OnlyWebAddressesOpenInTheBrowser) {
    server.answer("MobileLoginHandler.getLogedLink", pf::Value("javascript:alert(1)"));
    // The link itself is a good web address; only the server's answer can be the reason for the
    // refusal.
    NewsLoader::openLink(site.base() + "/other");
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.getLogedLink"));
    run(500);
    EXPECT_EQ(webPage(), "") << "the server's answer is what opens, and it is no web page";
    EXPECT_TRUE(consoleHas("no web address is not opened"));
    // Without the server the link itself opens, under the same check.
    DIVUSharedController::getInstance()->closeConnection();
    run(100);
    NewsLoader::openLink("file:///etc/passwd");
    run(100);
    EXPECT_EQ(webPage(), "");
    NewsLoader::openLink("https://www.example.com/news");
    run(100);
    EXPECT_EQ(webPage(), "https://www.example.com/news");
}

TEST_F(NewsLinksTest, EveryLinkIsSignedByTheServerWhoseAnswerOpens) {
    const std::string links[] = {"https://www.example.com/news", "https://other.test/promo?x=1"};
    for (size_t i = 0; i < std::size(links); ++i) {
        SCOPED_TRACE(links[i]);
        // A different answer in each round, so that a page from the round before cannot pass for
        // the new one.
        const std::string signedPage = "https://signed.test/page?t=" + std::to_string(i);
        server.answer("MobileLoginHandler.getLogedLink", pf::Value(signedPage));
        // `webPage` returns the last entry, so without clearing the second round's wait would end
        // at once on the first round's page.
        browsed.clear();
        NewsLoader::openLink(links[i]);
        ASSERT_TRUE(runUntil([&] { return !webPage().empty(); }, 3000));
        EXPECT_EQ(webPage(), signedPage);
        const auto calls = server.callsOf("MobileLoginHandler.getLogedLink");
        // The calls add up over the rounds: one after the first link, two after the second, which
        // means exactly one request for each link.
        ASSERT_EQ(calls.size(), i + 1);
        EXPECT_EQ(calls.back().args.at(0).toText(), links[i]);
    }
}

TEST_F(NewsLinksTest, AnEmptyLinkLeadsNowhereAndAsksNothing) {
    NewsLoader::openLink("");
    // Time for a request to go out, so that the empty list of calls means something.
    run(500);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.getLogedLink").empty());
    EXPECT_EQ(webPage(), "");
    EXPECT_TRUE(consoleHas("a news link without an address is not followed"));
}

TEST_F(NewsLinksTest, APushWithAnInternalLinkFollowsIt) {
    // The hook must be set before a push can lead anywhere, so its absence fails here and not
    // later as a timeout.
    ASSERT_TRUE(ScreenServices::hooks().handleInternalUrl);
    auto push = NatixPushExtension::create();
    ASSERT_TRUE(push);
    // Hands the message text directly to the handler, as JSON, without a delivery by the device.
    push->notificationHandler(R"({"internalUrl": "premium/games/truco"})");
    ASSERT_TRUE(runUntil([&] { return rooms() != nullptr; }, 3000));
    EXPECT_EQ(rooms()->gameType, "truco");
}

TEST_F(NewsTest, ADeepLinksInternalLinkIsFollowedAfterTheSignIn) {
    writeNative("attribution",
                R"({"appKey": "zentaro_1a2b3c4d", "appSecret": "0123456789abcdef0123456789abcdef"})");
    site.serve("//news.xml", 404, "none");
    answerRooms({pf::Value("TREINO"), pf::Value("GALERA")});
    Register::getInstance().setValue("oldUser", true);
    // With a stored account the app signs in by itself after the start, which produces the login
    // call waited for below.
    storeAccount("ana", "segredo");
    // The sign-in waits for the server while the link arrives.
    server.onCall("MobileLoginHandler.login", [](const ReceivedCall&) { return std::optional<pf::Value>(); });
    start();
    // Both conditions matter: the lobby is up and the login request is out but unanswered, which
    // is the state the link must arrive in.
    ASSERT_TRUE(
        runUntil([&] { return lobbyShown() && !server.callsOf("MobileLoginHandler.login").empty(); }, 40000));
    pf::AttributionKit::instance().deliverLink("https://go.example.com/news",
                                               R"({"inlink":"premium/games/truco"})");
    // The link has reached the app and is held there; the next check sees that the lobby has not
    // moved.
    ASSERT_TRUE(
        runUntil([] { return ExtensionManager::getAttributionExtension().getDeepLink().has_value(); }, 3000));
    EXPECT_TRUE(lobby());
    // Ends the sign-in by hand with a record of the stored account. Only after this may the held
    // link open the room choice.
    server.call("DIVULoginListener.onLoginOk", {pf::Value(record("77", "ana", "segredo", "a@b.com"))});
    ASSERT_TRUE(runUntil([&] { return rooms() != nullptr; }, 5000));
    EXPECT_EQ(rooms()->gameType, "truco");
}

}  // namespace

}  // namespace zt::test
