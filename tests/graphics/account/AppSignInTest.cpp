// The sign-in as the app's real start runs it, seen on the wire and on the stage.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/account/LoginScreen.h"

namespace {

using pf::Value;
using zt::DIVUUser;
using zt::Register;

class AppSignInTest : public zt::test::AppTest {
  protected:
    /// The server makes a guest account for each registration it gets.
    void registerGuests() {
        server.onCall("MobileLoginHandler.registerGoogleGamesGuestUser",
                      [this](const zt::test::ReceivedCall&) {
                          ++accountsMade;
                          auto u = record("501", "guest501", "g-secret", "x501@guest.example.com");
                          u->newUser = true;
                          return std::optional<Value>(Value(u));
                      });
        acceptLogin("guest501", "g-secret", "x501@guest.example.com");
    }
    size_t sent(const std::string& method) const {
        return server.callsOf("MobileLoginHandler." + method).size();
    }
    int accountsMade = 0;
};

}  // namespace

TEST_F(AppSignInTest, ANewUsersStartRegistersOnceAndSignsInOnce) {
    registerGuests();
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    run(3000);  // whatever else would follow has had its time
    EXPECT_EQ(sent("registerGoogleGamesGuestUser"), 1u);
    EXPECT_EQ(accountsMade, 1);
    EXPECT_EQ(sent("login"), 1u);
    EXPECT_EQ(sent("getBoughtItems"), 1u);
    EXPECT_EQ(sent("setFalatrixStatus"), 1u);
    EXPECT_EQ(sent("checkDailyBonus"), 1u);
    EXPECT_EQ(DIVUUser::getInstance()->alias, "guest501");
}

TEST_F(AppSignInTest, ASignInAskedWhileOneIsInFlightWaitsForItsAnswer) {
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "segredo");
    store.setValue("nonGuestAlreadyUsed", true);
    // The server takes its time: the answer comes only when the test says so.
    std::vector<zt::test::ReceivedCall> held;
    server.onCall("MobileLoginHandler.login", [&](const zt::test::ReceivedCall& c) {
        held.push_back(c);
        return std::optional<Value>();
    });
    start();
    ASSERT_TRUE(runUntil([&] { return held.size() == 1; }, 40000));
    auto login = zt::LoginScreen::getInstance(false);
    ASSERT_TRUE(login);
    login->onLogin("ana", "segredo");  // a second road asks again before the answer
    run(1000);
    EXPECT_EQ(sent("login"), 1u);
    server.call("DIVULoginListener.onLoginOk", {Value(record("77", "ana", "segredo", "a@b.com"))});
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 10000));
    run(2000);
    EXPECT_EQ(sent("login"), 1u);
    EXPECT_EQ(sent("getBoughtItems"), 1u);
    // Once answered, the next sign-in is sent again.
    DIVUUser::setInstance(nullptr);
    login->onLogin("ana", "segredo");
    ASSERT_TRUE(runUntil([&] { return sent("login") == 2; }, 5000));
}

TEST_F(AppSignInTest, AnAutomaticSignInErrorIsShownAboveEverythingOnTheStage) {
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "wrong");
    store.setValue("nonGuestAlreadyUsed", true);
    acceptLogin("ana", "segredo");
    start();
    auto login = [] { return zt::LoginScreen::getInstance(false); };
    ASSERT_TRUE(runUntil(
        [&] { return login() && login()->errorOverlay() && login()->errorOverlay()->visible(); }, 40000));
    ASSERT_TRUE(runUntil([&] { return !zt::Entry::splashOnScreen; }, 20000));
    run(1000);
    auto* overlay = login()->errorOverlay();
    // The sign-in screen itself is not on the stage: only the lobby is, and the error above it.
    EXPECT_FALSE(login()->stage());
    ASSERT_EQ(overlay->stage(), &host.stage());
    EXPECT_EQ(overlay->parent(), &host.stage());
    EXPECT_EQ(host.stage().children().back().get(), overlay);
    EXPECT_TRUE(stageShows(zt::ResourceBundle::getMessages(true)->getString("loginInvalidText")));
    // What the user taps is the overlay's button: the touch reaches it through everything else.
    auto ok = overlay->getChildByName("okButton");
    ASSERT_TRUE(ok);
    ASSERT_TRUE(host.tapObject(*ok));
    run(100);
    EXPECT_FALSE(overlay->visible());
}
