/*
 * Feeds links, advert revenue and match events to the attribution extension and checks what
 * reaches the screens, the Register and the in-process AttributionKit. A delivered link is handled
 * when the clock moves; it then opens a dialog, the sign-in choice or a table, or stays pending
 * until clearDeepLink(). The order of calls counts: the key file comes first, then attrix()
 * fetches the extension, and the user signs in before the link arrives unless the missing sign-in
 * is the case under test.
 */
#include "ServicesFixture.h"

#include "extension/AttributionExtension.h"
#include "extension/NatixAttrix.h"
#include "game/GameType.h"

namespace zt::test {
namespace {

class AttributionTest : public ServicesTest {
  protected:
    // Written in the constructor so that the key and the secret are there before a test first asks
    // for the extension, which does not start its service without the secret.
    AttributionTest() {
        writeNative("attribution",
                    R"({"appKey": "zentaro_1a2b3c4d", "appSecret": "00112233445566778899aabbccddeeff"})");
    }
    // The cast to a reference throws std::bad_cast when the manager has chosen another extension,
    // so a test stops here instead of checking the wrong one. Tests that ignore the result call it
    // to have the extension in place before the first link.
    NatixAttrix& attrix() {
        auto& a = ExtensionManager::getAttributionExtension();
        return dynamic_cast<NatixAttrix&>(a);
    }
    // Delivers the link and moves the clock by 1 ms, so that its handling has run by the time the
    // test looks at the screens.
    void deliver(const std::string& passthrough, const std::string& link = "https://go.example.com/inv") {
        pf::AttributionKit::instance().deliverLink(link, passthrough);
        advance(1);
    }
    // Joins the JSON from plain text without escaping, so the arguments must not contain quotes or
    // backslashes. An empty user gives an invitation without a sender.
    static std::string invitation(const std::string& user, const std::string& table = "12",
                                  const std::string& game = "TRUCO") {
        return R"({"game_type":")" + game + R"(","table":")" + table +
               R"(","position":"","room_type":"GALERA","user_name":")" + user + R"(","t":1})";
    }
};

TEST_F(AttributionTest, AnInvitationFromAnotherUserShowsTheDialogAndStaysNotPending) {
    auto& a = attrix();
    signIn("42", "ana");
    deliver(invitation("bob"));
    EXPECT_EQ(screens.events, std::vector<std::string>{"invite bob TRUCO GALERA 12"});
    // The dialog has taken care of the invitation, so nothing is left pending for a later screen.
    EXPECT_FALSE(a.getDeepLink());
    deliver(invitation("bob"));  // the same link again in the run
    EXPECT_EQ(screens.events.size(), 1u);
    EXPECT_TRUE(consoleHas("NatixAttrix.linkResolvedHandler ignore deep link: "));
}

TEST_F(AttributionTest, ASecondInvitationWithOtherParametersIsHandled) {
    attrix();
    signIn("42", "ana");
    deliver(invitation("bob", "12"));
    // The address is the same and just the table differs, 13 in place of 12. The parameters
    // therefore count when a link is compared with those already handled.
    deliver(invitation("bob", "13"));
    EXPECT_EQ(screens.events.size(), 2u);
}

TEST_F(AttributionTest, AnInvitationBeforeSignInOpensTheSignInChoiceAndStaysPending) {
    auto& a = attrix();
    deliver(invitation("bob"));
    EXPECT_EQ(screens.events, std::vector<std::string>{"openLoginScreen"});
    ASSERT_TRUE(a.getDeepLink());
    EXPECT_EQ(a.getDeepLinkParams()->getValue("user_name").toText(), "bob");
    // Clearing empties the pending link but does not forget that it was handled, so the same
    // invitation delivered again below is ignored.
    a.clearDeepLink();
    EXPECT_FALSE(a.getDeepLink());
    deliver(invitation("bob"));  // handled already
    EXPECT_FALSE(a.getDeepLink());
}

TEST_F(AttributionTest, OnesOwnInvitationShowsNoDialogAndStaysPending) {
    auto& a = attrix();
    signIn("42", "ana");
    screens.loggedIn = true;
    // The sender's name equals that of the signed-in user, which is how one's own invitation is
    // told from another's.
    deliver(invitation("ana"));
    EXPECT_TRUE(screens.events.empty());
    EXPECT_TRUE(a.getDeepLink());
}

TEST_F(AttributionTest, AnInvitationWithoutANameGoesStraightToTheTable) {
    auto& a = attrix();
    signIn("42", "ana");
    deliver(invitation(""));
    EXPECT_EQ(screens.events, std::vector<std::string>{"goto TRUCO GALERA 12"});
    EXPECT_TRUE(a.getDeepLink());
}

TEST_F(AttributionTest, BothPassthroughFormsGiveTheSameParameters) {
    auto& a = attrix();
    // The first form holds the parameters as a JSON text under _p, the second has them as plain
    // fields of the passthrough.
    deliver(R"({"_p": "{\"family\":\"domino\",\"inlink\":\"premium/avatarmaker\"}"})");
    auto wrapped = a.getDeepLinkParams();
    ASSERT_TRUE(wrapped);
    // Without this, the second reading could return the first link's parameters and the comparison
    // would prove nothing. The pointer in wrapped stays usable after the clear.
    a.clearDeepLink();
    deliver(R"({"family":"domino","inlink":"premium/avatarmaker"})", "https://go.example.com/other");
    auto plain = a.getDeepLinkParams();
    ASSERT_TRUE(plain);
    EXPECT_EQ(wrapped->toJSON(), plain->toJSON());
}

TEST_F(AttributionTest, AFamilyPutsItsGamesFirstAndTheGameChoiceReordersLater) {
    attrix();
    screens.gameChoice = true;
    deliver(R"({"family":"domino"})");
    // The family is known as soon as the link is handled, while the new order waits for a further
    // step of the clock: the count is 0 here and 1 after another 10 ms.
    EXPECT_EQ(CoreServices::deepLinkFamily(), "domino");
    EXPECT_EQ(screens.count("updateGameOrder"), 0);
    advance(10);
    EXPECT_EQ(screens.count("updateGameOrder"), 1);
}

TEST_F(AttributionTest, ALinkWithoutUsableParametersIsLoggedAndIgnored) {
    auto& a = attrix();
    // Four ways to have no parameters: empty text, text that is not JSON, JSON that is not an
    // object, and an object whose _p does not parse.
    for (const char* bad : {"", "not json", "[1,2]", R"({"_p": "{broken"})"}) {
        deliver(bad);
        EXPECT_FALSE(a.getDeepLink()) << bad;
    }
    EXPECT_TRUE(screens.events.empty());
    EXPECT_TRUE(consoleHas("ignore a link without usable parameters"));
}

TEST_F(AttributionTest, AdRevenueAddsUpInTheStoreWhenAboveZero) {
    auto& a = attrix();
    // The amount is given in millionths of the currency, so 250000 is stored and reported as 0.25.
    a.trackAd("com.google.ads.mediation.unity.UnityAdapter", "USD", 250000, "unit",
              {{"mediation_group_name", "g1"}});
    EXPECT_DOUBLE_EQ(Register::getInstance().getNumber("total_ad_revenue"), 0.25);
    // An amount of 0 leaves the total alone but is still reported to the service, which ends up
    // with two revenues.
    a.trackAd("x", "USD", 0, "unit", {});
    EXPECT_DOUBLE_EQ(Register::getInstance().getNumber("total_ad_revenue"), 0.25);
    auto& r = pf::AttributionKit::instance().revenues;
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].platform, "AdMob");
    EXPECT_EQ(r[0].group, "g1");
    EXPECT_EQ(r[0].network, "com.google.ads.mediation.unity.UnityAdapter");
    EXPECT_DOUBLE_EQ(r[0].amount, 0.25);
}

TEST_F(AttributionTest, MatchEventsCarryTheirAttributes) {
    auto& a = attrix();
    a.setRegisterStartMatch("TRUCO", "TREINO", true, "easy_bot");
    a.setRegisterWinMatch("BURACO", "GALERA");
    // The number becomes part of the event's name: 3 gives atx_played_3_matches.
    a.setPlayedMatches(3);
    auto& sent = pf::AttributionKit::instance().sentEvents;
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].first, "atx_start_match");
    EXPECT_EQ(sent[0].second.at("atx_attr_bot_level"), "easy_bot");
    EXPECT_EQ(sent[1].second.count("atx_attr_bot_level"), 0u);
    EXPECT_EQ(sent[2].first, "atx_played_3_matches");
    // From here on sending fails; the failure has to end in a log line that names the event.
    pf::AttributionKit::instance().failEvents = true;
    a.setRegisterLostMatch("TRUCO", "GALERA");
    EXPECT_TRUE(consoleHas("NatixAttrix.setSendEvent falhou ao enviar o evento: atx_lost_match"));
}

TEST_F(AttributionTest, WithoutTheSecretTheServiceDoesNotStart) {
    // Replaces the file from the constructor, which works because attrix() has not been called
    // yet.
    writeNative("attribution", R"({"appKey": "zentaro_1a2b3c4d"})");
    attrix();
    EXPECT_TRUE(consoleHas("NatixAttrix.init falhou durante a inicialização"));
    EXPECT_FALSE(pf::AttributionKit::instance().initialised());
}

TEST_F(AttributionTest, InvitationLinksComeFromTheServiceWithTheParametersInP) {
    // The configured address has blanks at both ends, yet the finished link starts with the
    // address itself, so they are trimmed.
    config({{"atx_deeplink_zentaro", " https://go.example.com/zentaro "}});
    auto& a = attrix();
    std::string link;
    a.createDynamicLink("TRUCO", 12, "NORTH", "GALERA", "42", "ana", [&](const std::string& l) { link = l; });
    advance(1);
    // rfind() with position 0 tests for a prefix. The user's name and id come first, and the
    // invitation's parameters follow in _p.
    EXPECT_EQ(link.rfind("https://go.example.com/zentaro?referrer_name=ana&referrer_id=42&_p=", 0), 0u)
        << link;
    // Decoded, this is "table":"12": the number passed to createDynamicLink() travels as text.
    EXPECT_NE(link.find("%22table%22%3A%2212%22"), std::string::npos) << link;
}

TEST_F(AttributionTest, WithTheFlagOffEverythingGoesToTheBase) {
    environment = "homo";
    config({{"atx_deeplink_zentaro", "https://go.example.com/zentaro?x=1"}});
    auto& a = ExtensionManager::getAttributionExtension();
    // The pointer form of the cast gives null for another type instead of throwing, which shows
    // that the manager chose the base extension.
    EXPECT_FALSE(dynamic_cast<NatixAttrix*>(&a));
    a.trackAd("x", "USD", 250000, "unit", {});
    // The fallback of -1 tells a total that was never stored from a stored 0.
    EXPECT_EQ(Register::getInstance().getNumber("total_ad_revenue", -1), -1);
    std::string link;
    a.createDynamicLink("TRUCO", 12, "", "GALERA", "42", "ana", [&](const std::string& l) { link = l; });
    // The configured address already has a query, so _p is joined with & and not with a second
    // question mark. %7B is the opening brace of the parameters.
    EXPECT_EQ(link.rfind("https://go.example.com/zentaro?x=1&_p=%7B", 0), 0u) << link;
    pf::AttributionKit::instance().deliverLink("https://go.example.com/inv", invitation("bob"));
    advance(1);
    EXPECT_FALSE(a.getDeepLink());
}

}  // namespace
}  // namespace zt::test
