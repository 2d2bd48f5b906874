// The whole app against a server that never answers, drops every connection, or sends absurd messages.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/screen/Dialog.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Utf8.h"

namespace {

using pf::Value;
using zt::Entry;
using zt::Register;
using zt::test::FakeGameServer;

class HostileServerAppTest : public zt::test::AppTest {
  protected:
    /// Runs the app for ms of its clock, noting when the server took each connection.
    std::vector<int64_t> acceptTimes(int64_t ms) {
        std::vector<int64_t> times;
        int seen = server.clientsAccepted();
        for (int64_t t = 0; t < ms; t += 33) {
            advance(33);
            ml.loop.pumpIo(0);
            for (; seen < server.clientsAccepted(); ++seen) times.push_back(ml.now());
        }
        return times;
    }
    /// A server that resets each connection right after its version check: the app's first writes
    /// on it fail while it takes the connection up and rebuilds the lobby. The countdown goes on.
    void resetDuringRebuild(const std::string& locale) {
        zt::ResourceBundle::userPreferredLocale = locale;
        start();
        ASSERT_TRUE(runUntil([&] { return !Entry::offlineMode && lobbyShown() && c->isConnected(); }, 60000));
        server.setResetAfterVersionCheck(true);
        server.resetClient();
        const auto times = acceptTimes(300000);
        // Waits of 1, 4, 9, 16, 25 and then 30 seconds: never a pause longer than a wait, the
        // version check's limit and the drop banner's wait together, up to the end.
        ASSERT_GE(times.size(), 8u);
        EXPECT_LE(ml.now() - times.back(), 60000);
        for (size_t i = 1; i < times.size(); ++i)
            EXPECT_LE(times[i] - times[i - 1], 60000) << "attempt " << i;
        server.setResetAfterVersionCheck(false);
        ASSERT_TRUE(runUntil([&] { return !Entry::offlineMode && lobbyShown() && c->isConnected(); }, 60000));
    }
    /// A stored account signs in, and the server refuses it with the message.
    void signInAndShow(const Value& message) {
        auto& store = Register::getInstance();
        store.setValue("lastLogin", "ana");
        store.setValue("lastPassword", "segredo");
        store.setValue("nonGuestAlreadyUsed", true);
        server.onCall("MobileLoginHandler.login", [this, message](const zt::test::ReceivedCall&) {
            server.call("DIVULoginListener.onLoginErrorCode", {message, Value("serverSaysNo")});
            return std::optional<Value>();
        });
        start();
        auto login = [] { return zt::LoginScreen::getInstance(false); };
        ASSERT_TRUE(runUntil(
            [&] { return login() && login()->errorOverlay() && login()->errorOverlay()->visible(); }, 40000));
        auto texto = login()->errorOverlay()->getChild<pf::TextField>("texto");
        ASSERT_TRUE(texto);
        EXPECT_LE(pf::Utf8::utf16Length(texto->text()), static_cast<int>(zt::Dialog::MAX_SHOWN_UNITS));
        const std::string ellipsis = pf::Utf8::ELLIPSIS;
        ASSERT_GT(texto->text().size(), ellipsis.size());
        EXPECT_EQ(texto->text().substr(texto->text().size() - ellipsis.size()), ellipsis);
        // The ellipsis is where the text is seen to end: no line lies hidden below the box.
        EXPECT_EQ(texto->bottomScrollV(), texto->numLines());
        // The app goes on, with the message on screen.
        run(330);
        EXPECT_TRUE(login()->errorOverlay()->visible());
    }
};

TEST_F(HostileServerAppTest, AServerThatAcceptsAndNeverAnswersLeadsToOfflineModeAndLaterConnectionsWork) {
    server.setAnswering(false);
    start();
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 60000));
    EXPECT_FALSE(consoleHas("Socked already connected"));
    // The server comes to its senses: the schedule's next attempt gets through.
    server.setAnswering(true);
    ASSERT_TRUE(runUntil([&] { return !Entry::offlineMode && lobbyShown(); }, 120000));
    EXPECT_TRUE(c->isConnected());
    EXPECT_FALSE(consoleHas("Socked already connected"));
}

TEST_F(HostileServerAppTest, AServerThatNeverAnswersForMinutesIsStillTriedOnTheSchedule) {
    server.setAnswering(false);
    start();
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 60000));
    // Attempts find a connection open and unanswered, and their limits run out, again and again.
    run(240000);
    EXPECT_TRUE(Entry::offlineMode);
    const int accepted = server.clientsAccepted();
    EXPECT_GE(accepted, 4);
    server.setAnswering(true);
    ASSERT_TRUE(runUntil([&] { return !Entry::offlineMode && lobbyShown() && c->isConnected(); }, 120000));
    EXPECT_GT(server.clientsAccepted(), accepted);
}

// Every drop of a signed-in user's connection, however soon after the one before, shows the first
// drop's banner, goes offline three seconds later and tries again at once there.
TEST_F(HostileServerAppTest, DropsComingSoonAfterEachOtherEachGetTheirImmediateReconnection) {
    storeAccount("ana", "segredo");
    acceptLogin("ana", "segredo");
    start();
    for (int drop = 1; drop <= 3; ++drop) {
        SCOPED_TRACE("drop " + std::to_string(drop));
        ASSERT_TRUE(
            runUntil([&] { return zt::DIVUUser::isLogged() && lobbyShown() && c->isConnected(); }, 60000));
        const int accepted = server.clientsAccepted();
        server.dropClient();
        ASSERT_TRUE(
            runUntil([&] { return stageShows(zt::ResourceBundle::get("reconnectingMsg") + " 1"); }, 2000));
        const int64_t dropped = ml.now();
        ASSERT_TRUE(runUntil([&] { return Entry::offlineMode; }, 5000));
        EXPECT_GE(ml.now() - dropped, 2900);
        const int64_t offline = ml.now();
        ASSERT_TRUE(runUntil([&] { return server.clientsAccepted() > accepted; }, 5000));
        EXPECT_LT(ml.now() - offline, 500) << "the attempt of offline mode's start";
    }
}

// A server that drops every connection it accepts: each drop goes offline and tries again at once, and
// a server that behaves again keeps the connection.
TEST_F(HostileServerAppTest, AServerThatDropsEveryConnectionIsCalledAgainAtEachDropAndKeptOnceItBehaves) {
    server.setDropAfterVersionCheck(true);
    start();
    ASSERT_TRUE(runUntil([&] { return server.clientsAccepted() > 0; }, 40000));
    const auto times = acceptTimes(20000);
    ASSERT_GT(times.size(), 3u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_LT(times[i] - times[i - 1], 1000) << "attempt " << i;
    server.setDropAfterVersionCheck(false);
    ASSERT_TRUE(runUntil([&] { return !Entry::offlineMode && lobbyShown() && c->isConnected(); }, 60000));
}

TEST_F(HostileServerAppTest, ASignInErrorOfAWordOfSeventyThousandLettersIsShownCutAndAtOnce) {
    signInAndShow(FakeGameServer::hugeText(70000));
}

TEST_F(HostileServerAppTest, ASignInErrorOfAHundredThousandElementListIsShownCutAndAtOnce) {
    signInAndShow(FakeGameServer::hugeList(100000));
}

TEST_F(HostileServerAppTest, AServerThatResetsEveryConnectionDuringTheLobbyRebuildIsStillTriedOnTheSchedule) {
    resetDuringRebuild("_pt_BR");
}

// Telling the server the user's language is the app's first write on a new connection.
TEST_F(HostileServerAppTest, AResetMetWhileTellingTheLanguageStillLeavesTheCountdownRunning) {
    resetDuringRebuild("_en_US");
}

}  // namespace
