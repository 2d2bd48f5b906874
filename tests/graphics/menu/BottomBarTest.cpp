// The web-page opener of the lobby through the app: addresses, the cached page queries, the https
// rule for signed-in pages of the site.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/menu/BottomBar.h"
#include "utils/WebViewer.h"

namespace zt::test {

namespace {

class BottomBarTest : public MenuTest {
  protected:
    std::string shownUrl() {
        auto v = BottomBar::getCurrentWebViewer();
        return v ? v->url() : std::string();
    }
};

TEST_F(BottomBarTest, TheViewerAddsTheAppMarkOnceAndSiteSessionsGoOverHttps) {
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"site_url_prod", "https://site.example.com/"}}));
    signInAs("ana", "segredo", "ana@mail.com");
    struct Case {
        const char *given, *shown;
    };
    const Case cases[] = {
        {"https://site.example.com/extrato", "https://site.example.com/extrato?app=true"},
        {"https://site.example.com/extrato?m=1", "https://site.example.com/extrato?m=1&app=true"},
        {"https://site.example.com/extrato?app=true", "https://site.example.com/extrato?app=true"},
        // The site offers https: its signed-in page never goes in the clear.
        {"http://site.example.com/extrato?s=abc", "https://site.example.com/extrato?s=abc&app=true"},
        {"http://m.site.example.com/x", "https://m.site.example.com/x?app=true"},
        // Another host keeps its own address.
        {"http://other.example.org/x", "http://other.example.org/x?app=true"},
    };
    for (const auto& c : cases) {
        BottomBar::openWebViewer(c.given);
        EXPECT_EQ(shownUrl(), c.shown) << c.given;
    }
    BottomBar::closeWebViewer();
    EXPECT_FALSE(BottomBar::getCurrentWebViewer());
    // No web address: nothing opens.
    BottomBar::openWebViewer("javascript:alert(1)");
    EXPECT_FALSE(BottomBar::getCurrentWebViewer());
}

TEST_F(BottomBarTest, AMatchReportIsAskedOncePerGameAndHourAndAVisitorGetsTheSignIn) {
    server.onCall("MobileLoginHandler.getGameScoreReportLink", [this](const ReceivedCall& c) {
        return std::optional<pf::Value>(pf::Value(site.base() + "/report?game=" + c.args[0].toText()));
    });
    signInAs("ana", "segredo", "ana@mail.com");
    LobbySelection::selectedGameType = "truco";
    BottomBar::openMatchReport();
    ASSERT_TRUE(runUntil([&] { return !shownUrl().empty(); }, 3000));
    EXPECT_EQ(shownUrl(), site.base() + "/report?game=truco&app=true");
    BottomBar::closeWebViewer();
    BottomBar::openMatchReport();
    run(200);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getGameScoreReportLink").size(), 1u);
    EXPECT_FALSE(shownUrl().empty());
    LobbySelection::selectedGameType = "buraco";
    BottomBar::openMatchReport();
    ASSERT_TRUE(runUntil([&] { return shownUrl().find("game=buraco") != std::string::npos; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getGameScoreReportLink").size(), 2u);

    // The rules page: the selected game, in the user's rules locale; without a selection the edition's.
    BottomBar::openRules();
    EXPECT_EQ(shownUrl(), BottomBar::rulesAddress("buraco"));
    EXPECT_NE(shownUrl().find("game/minimalGameRules.jsp?game=buraco&hl=pt_BR"), std::string::npos);
    LobbySelection::selectedGameType.reset();
    BottomBar::openRules();
    EXPECT_EQ(shownUrl(), BottomBar::rulesAddress(Entry::getAppGameType()));

    // Without a user record the report asks for a sign-in and sends nothing.
    auto keep = DIVUUser::getInstance();
    DIVUUser::setInstance(nullptr);
    BottomBar::openMatchReport();
    run(200);
    EXPECT_TRUE(active() && active()->is(ScreenKind::Login));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getGameScoreReportLink").size(), 2u);
    DIVUUser::setInstance(keep);
}

}  // namespace

}  // namespace zt::test
