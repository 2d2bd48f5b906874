#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/account/SavedAccounts.h"
#include "graphics/shell/MainApp.h"

namespace {

using pf::Value;
using zt::DIVUUser;
using zt::Entry;
using zt::Register;

class AppRoadTest : public zt::test::AppTest {};

TEST_F(AppRoadTest, ANewUserReachesTheGameChoiceAsAGuest) {
    server.onCall("MobileLoginHandler.registerGoogleGamesGuestUser", [](const zt::test::ReceivedCall&) {
        auto u = record("501", "guest501", "g-secret", "x501@guest.example.com");
        u->newUser = true;
        return std::optional<Value>(Value(u));
    });
    acceptLogin("guest501", "g-secret", "x501@guest.example.com");
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged(); }, 40000));
    EXPECT_TRUE(DIVUUser::isLoggedAsGuestUser());
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }));
    // The platform sign-in stand-in signs in twice (its sign-in and token events); one registration serves both.
    EXPECT_GE(server.callsOf("MobileLoginHandler.registerGoogleGamesGuestUser").size(), 1u);
    auto logins = server.callsOf("MobileLoginHandler.login");
    ASSERT_GE(logins.size(), 1u);
    EXPECT_EQ(logins[0].args[0].text(), "guest501");
    EXPECT_EQ(Register::getInstance().getString("lastLogin"), "guest501");
    EXPECT_EQ(zt::SavedAccounts::slot(1)->alias, "guest501");
    EXPECT_TRUE(zt::SavedAccounts::slot(1)->guest);
    EXPECT_FALSE(Register::getInstance().hasKey("nonGuestAlreadyUsed"));
    EXPECT_FALSE(Entry::offlineMode);
    EXPECT_TRUE(stageShows("guest501"));
}

TEST_F(AppRoadTest, AStoredAccountSignsInAutomatically) {
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "segredo");
    store.setValue("nonGuestAlreadyUsed", true);
    acceptLogin("ana", "segredo");
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged(); }, 40000));
    EXPECT_EQ(DIVUUser::getInstance()->alias, "ana");
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.registerGoogleGamesGuestUser").empty());
    EXPECT_TRUE(stageShows("ana"));
    EXPECT_TRUE(zt::LoginScreen::loggedIn);
}

TEST_F(AppRoadTest, AWrongPasswordShowsTheInvalidLoginError) {
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "wrong");
    store.setValue("nonGuestAlreadyUsed", true);
    acceptLogin("ana", "segredo");
    start();
    auto login = [] { return zt::LoginScreen::getInstance(false); };
    ASSERT_TRUE(runUntil(
        [&] { return login() && login()->errorOverlay() && login()->errorOverlay()->visible(); }, 40000));
    EXPECT_EQ(login()->errorOverlay()->currentFrameLabel(), "invalidLogin_landscape");
    EXPECT_FALSE(store.hasKey("lastLogin"));
    EXPECT_FALSE(store.hasKey("lastPassword"));
    EXPECT_FALSE(zt::LoginScreen::loggedIn);
    EXPECT_FALSE(DIVUUser::isLogged());
}

TEST_F(AppRoadTest, AWrongProtocolVersionShowsMandatoryUpdate) {
    server.setVersionAnswer(zt::test::FakeGameServer::VersionAnswer::Refuse);
    start();
    const std::string text = zt::ResourceBundle::get("mandatoryUpdate");
    ASSERT_TRUE(runUntil([&] { return stageShows(text); }, 40000));
    EXPECT_TRUE(Entry::splashOnScreen);  // frozen under the notice
    EXPECT_FALSE(Entry::offlineMode);
}

TEST_F(AppRoadTest, WithNoServerTheAppEndsInOfflineMode) {
    server.stop();
    start();
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 40000));
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby);
    for (const auto& g : lobby->shownGames()) EXPECT_TRUE(Entry::hasOfflineMode(g)) << g;
    EXPECT_FALSE(lobby->shownGames().empty());
    ASSERT_TRUE(zt::Screen::topBarStatus);
    EXPECT_TRUE(zt::Screen::topBarStatus->stage());
}

TEST_F(AppRoadTest, ADroppedConnectionComesBackAndTheLobbyIsBuiltAgain) {
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "segredo");
    store.setValue("nonGuestAlreadyUsed", true);
    acceptLogin("ana", "segredo");
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    const std::string banner = zt::ResourceBundle::get("reconnectingMsg") + " 1";
    server.dropClient();
    ASSERT_TRUE(runUntil([&] { return stageShows(banner); }, 5000));
    EXPECT_TRUE(store.getBoolean("disconected"));
    // Offline three seconds after the drop, with a reconnection at once; the sign-in follows.
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode; }, 4000));
    ASSERT_TRUE(runUntil([&] { return !Entry::offlineMode && DIVUUser::isLogged() && lobbyShown(); }, 20000));
    EXPECT_EQ(server.clientsAccepted(), 2);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.login").size(), 2u);
}

}  // namespace
