#include "ServicesFixture.h"

#include "extension/NatixPushExtension.h"
#include "support/FakeGameServer.h"

namespace zt::test {
namespace {

class PushTest : public ServicesTest {
  protected:
    PushTest() {
        ResourceBundle::getConfig();
        DIVUSharedController::initInstance();
        DIVUSharedController::getInstance()->connect("127.0.0.1", server.port());
        // Waiting here lets the tests count on an open connection when the wrapper sends its
        // token. EXPECT is used because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(pumpUntil([] { return DIVUSharedController::getInstance()->isConnected(); }));
        Register::getInstance().setValue("firstTimePlayedAGame", false);
        // TestScreens has no hook for this, so it is added here, after the base constructor has
        // installed the others.
        ScreenServices::hooks().setPermissionDialog = [this](bool shown) { permissionDialog = shown; };
    }
    // Makes a wrapper and gives the loop one step, so that work the wrapper put off until after
    // its creation has run before the test looks.
    std::shared_ptr<NatixPushExtension> create() {
        auto p = NatixPushExtension::create();
        advance(1);
        return p;
    }
    std::vector<ReceivedCall> tokens() { return server.callsOf(NatixPushExtension::SET_PUSH_TOKEN); }
    // Waits for at least n calls in total since the test began, so a test interested in a new call
    // must count the earlier ones first.
    bool waitTokens(size_t n) {
        return pumpUntil([&] { return tokens().size() >= n; });
    }
    pf::PushKit& kit() { return pf::PushKit::instance(); }
    FakeGameServer server;
    bool permissionDialog = false;
};

TEST_F(PushTest, TheFirstRunShowsOurPermissionDialogBeforeTheSystemAsks) {
    auto p = create();
    ASSERT_EQ(screens.dialogs.size(), 1u);
    const auto& d = screens.dialogs[0];
    EXPECT_EQ(d.frame, "push_landscape");
    EXPECT_EQ(d.title, "DICA");
    EXPECT_EQ(d.yesLabel, "ATIVAR");
    EXPECT_EQ(d.noLabel, "DEPOIS");
    EXPECT_TRUE(permissionDialog);
    // Our dialog is up but the system has not been asked yet; that waits for the yes button.
    EXPECT_EQ(kit().authorisationRequests, 0);
    ASSERT_TRUE(kit().description);
    EXPECT_EQ(kit().description->channels.size(), 2u);
    EXPECT_EQ(kit().description->channels[1].id, "falatrix");
    EXPECT_FALSE(kit().description->sandbox);
}

// Choosing later stores the current time plus 86400000 as the moment until which the dialog stays
// hidden. A wrapper made at once leaves the dialog count at 1; after advancing 86400001, past the
// limit, the next one raises it to 2.
TEST_F(PushTest, LaterHidesTheDialogForTheWaitAndTheFirstRunAfterItShowsItAgain) {
    auto p = create();
    screens.dialogs[0].onNo();
    EXPECT_EQ(screens.dialogsRemoved, 1);
    EXPECT_FALSE(permissionDialog);
    EXPECT_DOUBLE_EQ(Register::getInstance().getNumber("dontShowPushPermissionDialogUntil"),
                     static_cast<double>(ml.loop.wallNow() + 86400000LL));
    ASSERT_TRUE(waitTokens(1));  // closing tells the server the token it has (none yet)
    EXPECT_TRUE(tokens()[0].args.at(0).isNull());
    // A new kit followed by create() stands for the next run of the app. Register and the recorded
    // screens are kept, so the stored wait still applies and the dialog count carries on.
    pf::PushKit::reset();
    create();
    EXPECT_EQ(screens.dialogs.size(), 1u);
    EXPECT_EQ(kit().authorisationRequests, 0);
    advance(86400001);
    pf::PushKit::reset();
    create();
    EXPECT_EQ(screens.dialogs.size(), 2u);
}

// Unlike the no button, closing leaves no waiting time behind, so the second run shows the dialog
// again without any time passing.
TEST_F(PushTest, TheCloseButtonStoresNothingSoTheNextRunAsksAgain) {
    auto p = create();
    screens.dialogs[0].onClose();
    EXPECT_FALSE(Register::getInstance().hasKey("dontShowPushPermissionDialogUntil"));
    pf::PushKit::reset();
    create();
    EXPECT_EQ(screens.dialogs.size(), 2u);
}

TEST_F(PushTest, ActivatingRegistersAndHandsTheTokenToServerAttributionAndDevice) {
    auto p = create();
    screens.dialogs[0].onYes();
    // The token is not there as soon as yes is pressed: authorisation and then registration have
    // to finish, so the loop is given two further steps.
    advance(1);
    advance(1);
    EXPECT_EQ(p->getPushToken(), "desktop-push-token");
    EXPECT_EQ(DeviceID::pushtokenId, "desktop-push-token");
    EXPECT_TRUE(Register::getInstance().getBoolean("pushNotificationAuthorised"));
    // All token calls are searched, not just the first, because a call without the token may come
    // before the one that carries it.
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& c : tokens())
            if (c.args.at(0).toText() == "desktop-push-token") return true;
        return false;
    }));
    EXPECT_EQ(tokens().back().args.at(1).toText(), appId);
    EXPECT_EQ(kit().tags.at("game"), "zentaro");
    EXPECT_EQ(kit().tags.count("env"), 0u);  // production
    // Both topic names carry prod, the fixture's environment, and pt_BR.
    EXPECT_EQ(kit().topics, (std::set<std::string>{"android-promo-prod_pt_BR", "promo-prod_pt_BR"}));
    EXPECT_FALSE(consoleHas("desktop-push-token"));  // the token itself is never logged
}

TEST_F(PushTest, AFailedRegistrationNeverSendsANullTokenOverAGoodOne) {
    // With authorisation already given, the wrapper registers without a press on the dialog.
    kit().authorisation = pf::PushKit::Authorisation::AUTHORISED;
    auto p = create();
    advance(1);
    ASSERT_EQ(p->getPushToken(), "desktop-push-token");
    ASSERT_TRUE(waitTokens(1));
    // The count is taken before the failure event, and waiting for one more makes sure that the
    // call examined below was caused by that event and not by the successful registration.
    size_t before = tokens().size();
    pf::PushEvent failed(pf::PushKit::REGISTER_FAILED, "SERVICE_NOT_AVAILABLE");
    kit().events().dispatchEvent(failed);
    ASSERT_TRUE(waitTokens(before + 1));
    EXPECT_EQ(tokens().back().args.at(0).toText(), "desktop-push-token");
    EXPECT_TRUE(consoleHas(
        "NatixPushExtension: registerFailedHandler: Registration failed, event: SERVICE_NOT_AVAILABLE"));
}

TEST_F(PushTest, ActionsAndGroupSelectionsOnNotificationsReachTheServerLog) {
    kit().authorisation = pf::PushKit::Authorisation::AUTHORISED;
    auto p = create();
    advance(1);
    pf::PushEvent action(pf::PushKit::ACTION, "reply");
    kit().events().dispatchEvent(action);
    pf::PushEvent group(pf::PushKit::GROUP_SELECTED, "promo-group");
    kit().events().dispatchEvent(group);
    // The text is looked for in every log call, since other lines may reach the server before or
    // between these two.
    auto logged = [&](const std::string& text) {
        for (const auto& c : server.callsOf("MobileLoginHandler.log"))
            if (c.args.at(1).toText().find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(pumpUntil([&] {
        return logged("NatixPushExtension actionHandler reply") &&
               logged("NatixPushExtension groupSelectedHandler promo-group");
    }));
    // Both log lines have arrived by now, so the handlers have run and the empty lists mean that
    // they opened nothing.
    EXPECT_TRUE(screens.events.empty());  // only logged: nothing opens
    EXPECT_TRUE(opened.empty());
}

TEST_F(PushTest, AFailedFirstRegistrationSendsNoToken) {
    kit().authorisation = pf::PushKit::Authorisation::AUTHORISED;
    kit().registerFails = true;
    auto p = create();
    advance(1);
    // A missing call cannot be waited for. After a full round trip, a token call sent earlier
    // would already have reached the server, so the empty list below is meaningful.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(tokens().empty());
    EXPECT_FALSE(p->getPushToken());
}

// The edition is set before create(). The system request goes out at once, one request with no
// dialog of ours in front of it.
TEST_F(PushTest, InTheSolitaireEditionPushIsActivatedWithoutOurDialog) {
    edition = "solitaire";
    auto p = create();
    EXPECT_TRUE(screens.dialogs.empty());
    EXPECT_EQ(kit().authorisationRequests, 1);
    EXPECT_TRUE(Register::getInstance().getBoolean("pushNotificationAuthorised"));
}

// The stored grant says yes while the kit now says DENIED. The wrapper neither asks again nor
// registers with the kit.
TEST_F(PushTest, AuthorisationWithdrawnAfterAnEarlierGrantShowsNothingAndRegistersNothing) {
    Register::getInstance().setValue("pushNotificationAuthorised", true);
    kit().authorisation = pf::PushKit::Authorisation::DENIED;
    auto p = create();
    EXPECT_TRUE(screens.dialogs.empty());
    EXPECT_EQ(kit().registrations, 0);
}

// At the top level of the payload internalUrl wins and url is ignored; inside data, as in the next
// test, both are followed.
TEST_F(PushTest, ATopLevelInternalLinkOpensOnlyTheInternalDestination) {
    auto p = create();
    p->notificationHandler(
        R"({"internalUrl": "premium/avatarmaker", "url": "https://www.example.com/promo"})");
    EXPECT_EQ(screens.events, std::vector<std::string>{"internal premium/avatarmaker"});
    EXPECT_TRUE(opened.empty());
}

TEST_F(PushTest, BothLinksInsideDataAreFollowedInternalFirst) {
    auto p = create();
    p->notificationHandler(
        R"({"data": {"internalUrl": "premium/recap", "url": "https://www.example.com/news"}})");
    EXPECT_EQ(screens.events, std::vector<std::string>{"internal premium/recap"});
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.com/news"});
}

TEST_F(PushTest, APayloadThatIsNotJsonChangesNothingAndIsLoggedAsAnError) {
    auto p = create();
    // The first text is no JSON at all and the second breaks off early. The third parses, but as
    // an array it has no fields to hold a link.
    for (const char* bad : {"not json", "{\"url\": ", "[]"}) p->notificationHandler(bad);
    EXPECT_TRUE(screens.events.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(consoleHas("NatixPushExtension.notificationHandler error"));
    EXPECT_TRUE(consoleHas("Uncaught Error: ErrorID: 0"));
}

TEST_F(PushTest, TheNotificationThatStartedTheAppIsHandledOnceTheAppListens) {
    kit().authorisation = pf::PushKit::Authorisation::AUTHORISED;
    // The notification is stored in the kit before the wrapper exists, as when a tap on it starts
    // the app; it is delivered once the wrapper listens.
    kit().setLaunchNotification(R"({"url": "https://www.example.com/promo"})");
    auto p = create();
    advance(1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.com/promo"});
}

TEST_F(PushTest, WithoutPushTheWrapperIsInert) {
    // Support has to be switched off before create(). The wrapper is still made, but has no token,
    // shows no dialog and only notes the lack of support on the console.
    kit().supported = false;
    auto p = create();
    EXPECT_FALSE(p->getPushToken());
    EXPECT_TRUE(screens.dialogs.empty());
    EXPECT_TRUE(consoleHas("NatixPushExtension: NAO E SUPORTADO"));
}

}  // namespace
}  // namespace zt::test
