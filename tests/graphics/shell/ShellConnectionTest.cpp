#include <gtest/gtest.h>

#include "../ShellFixture.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellConnection.h"
#include "graphics/shell/UserCredit.h"

namespace {

using pf::Value;
using zt::DIVUUser;
using zt::ResourceBundle;
using zt::ShellConnection;

/// Records what the life cycle asks of the root screen.
class FakeShell : public ShellConnection::Shell {
  public:
    explicit FakeShell(zt::test::ManualLoop& ml) : ml_(ml) {}
    std::vector<std::string> log;
    std::vector<int64_t> attempts;  // times of reconnections
    std::string banner, checkingBanner, status;
    bool splashIsUp = false, splashShown = false, tableActive = false, solitaireActive = false,
         configReady = true;
    int lobbies = 0, builds = 0, removeAlls = 0, restores = 0;
    std::vector<std::string> overlays;
    std::function<void()> overlayButton;
    /// What a reconnection does (nothing by default: the attempt is only counted).
    std::function<void()> onReconnect;

    void reconnect() override {
        attempts.push_back(ml_.now());
        if (onReconnect) onReconnect();
    }
    void restoreAspectRatio() override { ++restores; }
    void showCheckingBanner(const std::string& t) override { checkingBanner = t; }
    // One banner on the stage: removing it takes whichever is up.
    void removeCheckingBanner() override {
        checkingBanner.clear();
        banner.clear();
    }
    bool connectionBannerShown() const override { return !checkingBanner.empty() || !banner.empty(); }
    void clearStage() override { log.push_back("clearStage"); }
    void showDropBanner(const std::string& t) override { banner = t; }
    void removeAllScreens() override { ++removeAlls; }
    void showIdleSplash() override { splashShown = splashIsUp = true; }
    bool splashOnStage() const override { return splashIsUp; }
    bool splashUp() const override { return splashIsUp; }
    void takeSplashAway() override { splashIsUp = false; }
    void freezeSplash() override { log.push_back("stopSplash"); }
    void pushOfflineLobby() override { ++lobbies; }
    void buildLobby() override { ++builds; }
    void reloadGameList() override { log.push_back("loadGameList"); }
    void setStatusText(const std::string& t) override { status = t; }
    void removeStatusBar() override { status.clear(); }
    std::function<void()> showOverlay(const std::string& text, const std::string& label,
                                      std::function<void()> onButton) override {
        overlays.push_back(text + "|" + label);
        overlayButton = onButton;
        return [this] { overlays.push_back("closed"); };
    }
    bool gameTableActive() const override { return tableActive; }
    bool solitaireTableActive() const override { return solitaireActive; }
    void reinitSolitaire() override { log.push_back("reinitSolitaire"); }
    void restartSolitaireMatch() override { log.push_back("restartMatch"); }
    void removeSpinner() override {}
    void stopLoopSound() override {}
    void closeWebViewer() override {}
    void destroyAd() override {}
    void signedOutByServer() override { log.push_back("signedOutByServer"); }
    bool remoteConfigReady() const override { return configReady; }
    void track(const std::string& name) override { log.push_back("track " + name); }
    void openStorePage() override { log.push_back("store"); }
    void exitApp() override { log.push_back("exit at " + std::to_string(ml_.now())); }

  private:
    zt::test::ManualLoop& ml_;
};

class ShellConnectionTest : public zt::test::ShellTest {
  protected:
    FakeShell shell{ml};
    std::unique_ptr<ShellConnection> sc;
    void SetUp() override {
        zt::Entry::resetFacts();
        ShellConnection::offlineMode = false;
        sc = std::make_unique<ShellConnection>(shell);
        sc->attach(*c);
    }
    void TearDown() override {
        sc.reset();
        ShellConnection::offlineMode = false;
        zt::Entry::resetFacts();
    }
    void signIn() { DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana", "pw")); }
    static std::string msg(const std::string& key) { return ResourceBundle::get(key); }
};

TEST_F(ShellConnectionTest, AFirstDropShowsTheBannerAndGoesOfflineThreeSecondsLaterWithAnAttemptAtOnce) {
    signIn();
    sc->onConnectionError();
    EXPECT_EQ(shell.banner, msg("reconnectingMsg") + " 1");
    EXPECT_TRUE(zt::Register::getInstance().getBoolean("disconected"));
    EXPECT_EQ(shell.removeAlls, 1);
    EXPECT_TRUE(shell.splashShown);
    EXPECT_TRUE(sc->constructedOnce);
    EXPECT_FALSE(ShellConnection::offlineMode);

    advance(2999);
    EXPECT_FALSE(ShellConnection::offlineMode);
    EXPECT_TRUE(shell.attempts.empty());
    advance(1);
    EXPECT_TRUE(ShellConnection::offlineMode);
    EXPECT_EQ(shell.attempts, std::vector<int64_t>{3000});
    EXPECT_EQ(shell.lobbies, 1);
    EXPECT_FALSE(shell.splashIsUp);
    EXPECT_FALSE(DIVUUser::getInstance());  // offline tables run with the placeholder
    EXPECT_EQ(zt::UserCredit::userCoinsCache, 0);
}

TEST_F(ShellConnectionTest, DropsAreNumberedUpToFiveThenTheStatusTextAndTheWaitStays) {
    signIn();
    for (int i = 1; i <= 5; ++i) {
        sc->onConnectionError();
        EXPECT_EQ(shell.banner, msg("reconnectingMsg") + " " + std::to_string(i));
    }
    sc->onConnectionError();
    EXPECT_EQ(shell.banner, msg("noInternet"));
    EXPECT_EQ(sc->reconnectionCounter, 5);
    // Each drop keeps its own check: the first drop's, 3 s on, is not put off by the later ones.
    advance(2999);
    EXPECT_FALSE(ShellConnection::offlineMode);
    advance(1);
    EXPECT_TRUE(ShellConnection::offlineMode);
}

TEST_F(ShellConnectionTest, AConnectionMadeInTheWaitCancelsTheChecksOfEveryDrop) {
    signIn();
    sc->onConnectionError();
    advance(1000);
    sc->onConnectionError();
    sc->onCompleted();
    advance(10000);
    EXPECT_FALSE(ShellConnection::offlineMode);
    EXPECT_EQ(shell.lobbies, 0);
}

TEST_F(ShellConnectionTest, AttemptsWaitLongerAndLongerAndTheUserIsAskedAfterForty) {
    sc->onConnectionError();  // nobody signed in: straight to offline mode
    EXPECT_TRUE(ShellConnection::offlineMode);
    EXPECT_TRUE(shell.banner.empty());
    EXPECT_FALSE(zt::Register::getInstance().getBoolean("disconected"));
    ASSERT_EQ(shell.attempts.size(), 1u);

    std::vector<int> waits;
    for (int n = 1; n <= 8; ++n) waits.push_back(ShellConnection::waitBeforeAttempt(n));
    EXPECT_EQ(waits, (std::vector<int>{1, 1, 4, 9, 16, 25, 30, 30}));

    advance(1075999);
    EXPECT_TRUE(shell.overlays.empty());
    advance(1);
    ASSERT_EQ(shell.overlays.size(), 1u);
    EXPECT_EQ(shell.overlays[0], msg("errorReconnecting") + "|OK");
    // The first attempt, then one at the end of each of the 40 countdowns.
    ASSERT_EQ(shell.attempts.size(), 41u);
    EXPECT_EQ(shell.attempts[1], 1000);
    EXPECT_EQ(shell.attempts[2], 2000);
    EXPECT_EQ(shell.attempts[3], 6000);
    EXPECT_EQ(shell.attempts[4], 15000);
    EXPECT_EQ(sc->tryCount, 40);
    advance(600000);
    EXPECT_EQ(shell.attempts.size(), 41u);  // waiting for the answer

    shell.overlayButton();
    EXPECT_EQ(sc->tryCount, 1);
    EXPECT_EQ(shell.overlays.back(), "closed");
    EXPECT_EQ(shell.attempts.size(), 42u);
}

TEST_F(ShellConnectionTest, AGameTableOnScreenKeepsTheCountdownGoingWithoutAsking) {
    sc->onConnectionError();
    shell.tableActive = true;
    advance(1076000 + 30000 * 10);
    EXPECT_TRUE(shell.overlays.empty());
    EXPECT_EQ(sc->tryCount, 51);
}

TEST_F(ShellConnectionTest, AttemptsDuringAGameAgainstTheBotsCountAndTheQuestionComesWhenTheTableGoes) {
    sc->onConnectionError();
    advance(100000);
    // A long match against the bots: its attempts try nothing, but they are attempts all the same.
    zt::DIVUSharedController::setNetworkInIdleMode();
    shell.tableActive = true;
    const size_t tried = shell.attempts.size();
    advance(1500000);
    EXPECT_TRUE(shell.overlays.empty());
    EXPECT_EQ(shell.attempts.size(), tried);
    EXPECT_GT(sc->tryCount, ShellConnection::MAX_TRIES);
    // Back in the lobby the question comes at the end of the countdown then running.
    shell.tableActive = false;
    zt::DIVUSharedController::restoreNetwork();
    advance(ShellConnection::MAX_WAIT_S * 1000);
    ASSERT_EQ(shell.overlays.size(), 1u);
    EXPECT_EQ(shell.overlays[0], msg("errorReconnecting") + "|OK");
    EXPECT_EQ(shell.attempts.size(), tried + 1);
}

// An attempt that finds an earlier one still opening leaves it alone (closing acts only on an open
// connection): the earlier attempt goes on and the connection comes up.
TEST_F(ShellConnectionTest, AnAttemptWhileTheLastOneIsStillBeingOpenedLetsThatOneFinish) {
    sc->onConnectionError();
    ASSERT_EQ(shell.attempts.size(), 1u);
    c->connect("127.0.0.1", server.port());
    ASSERT_TRUE(c->isOpening());
    advance(1000);
    EXPECT_EQ(shell.attempts.size(), 2u);
    zt::Entry::commandLineServer = std::make_pair(std::string("127.0.0.1"), server.port());
    ASSERT_TRUE(c->isOpening());
    zt::Entry::getConnection();
    EXPECT_TRUE(c->isOpening());
    EXPECT_TRUE(consoleHas("Socked already opening"));
    ASSERT_TRUE(pumpUntil([&] { return c->isConnected(); }));
    zt::Entry::commandLineServer.reset();
}

TEST_F(ShellConnectionTest, DropsAndOfflineModeRestoreTheStoredOrientationOnlyWithNoTableOpen) {
    // No user: the drop goes offline at once, and both restore it.
    sc->onConnectionError();
    ASSERT_TRUE(ShellConnection::offlineMode);
    EXPECT_EQ(shell.restores, 2);
    // An offline table is open: the failed attempts leave the stage in the table's orientation.
    shell.tableActive = true;
    sc->onConnectionError();
    sc->showOfflineMode();
    EXPECT_EQ(shell.restores, 2);
    shell.tableActive = false;
    sc->showOfflineMode();
    EXPECT_EQ(shell.restores, 3);
}

TEST_F(ShellConnectionTest, TheStatusBarCountsDownAndATapTriesAtOnce) {
    sc->onConnectionError();
    advance(2000);  // attempts 2 and 3 are due: attempt 3 waits 4 s
    EXPECT_EQ(sc->tryCount, 3);
    advance(1000);
    EXPECT_EQ(shell.status, ResourceBundle::get("reconectingMsgIn", 3));
    advance(2000);
    EXPECT_EQ(shell.status, ResourceBundle::get("reconectingMsgIn", 1));
    advance(1000);
    EXPECT_EQ(sc->tryCount, 4);
    size_t before = shell.attempts.size();
    sc->onCheckIfOnline();  // the tap on the status bar
    EXPECT_EQ(shell.attempts.size(), before + 1);
    EXPECT_EQ(sc->tryCount, 5);
    EXPECT_EQ(sc->checkIfOnlineTimer->repeatCount(), 16);
}

TEST_F(ShellConnectionTest, TheServerSigningTheAccountOutElsewhereClearsTheStoredLogin) {
    signIn();
    auto& store = zt::Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "pw");
    store.setValue("lastLoginChoice", "ana.br");
    c->setReconnectionAllowed(false, Value("Signed in on another device"));
    sc->onConnectionError();
    EXPECT_EQ(shell.banner, "Signed in on another device");
    EXPECT_FALSE(store.hasKey("lastLogin"));
    EXPECT_FALSE(store.hasKey("lastPassword"));
    EXPECT_FALSE(store.hasKey("lastLoginChoice"));
    EXPECT_FALSE(store.getBoolean("havePassport"));
    EXPECT_FALSE(DIVUUser::getInstance());
    EXPECT_NE(std::find(shell.log.begin(), shell.log.end(), "signedOutByServer"), shell.log.end());

    c->setReconnectionAllowed(false);
    sc->reconnectionCounter = 0;
    signIn();
    sc->onConnectionError();
    EXPECT_EQ(shell.banner, msg("logedOtherDevice"));
    advance(3000);
    EXPECT_TRUE(ShellConnection::offlineMode);
    EXPECT_TRUE(shell.attempts.empty());  // the first immediate reconnection is skipped
    advance(1000);
    EXPECT_EQ(shell.attempts.size(), 1u);  // the countdown's attempts still run
}

TEST_F(ShellConnectionTest, AConnectionThatComesBackRebuildsTheLobby) {
    sc->onConnectionError();
    ASSERT_TRUE(sc->checkIfOnlineTimer);
    sc->onCompleted();
    EXPECT_FALSE(ShellConnection::offlineMode);
    EXPECT_FALSE(sc->checkIfOnlineTimer);
    EXPECT_EQ(shell.builds, 1);
    EXPECT_EQ(sc->successConnectionCount, 1);
    EXPECT_EQ(shell.removeAlls, 2);
    EXPECT_NE(std::find(shell.log.begin(), shell.log.end(), "track app_connected"), shell.log.end());

    // While the splash waits for remote configuration the build is only marked.
    shell.splashIsUp = true;
    shell.configReady = false;
    sc->onCompleted();
    EXPECT_EQ(shell.builds, 1);
    EXPECT_TRUE(sc->waitingFirebaseToCreateGameChoice);
}

TEST_F(ShellConnectionTest, AnAttemptThatFindsTheConnectionOpenStopsTheCountdown) {
    connectAndCheck();
    EXPECT_EQ(shell.builds, 1);
    sc->onConnectionError();
    EXPECT_TRUE(ShellConnection::offlineMode);
    advance(1000);
    EXPECT_FALSE(sc->checkIfOnlineTimer->running());
    EXPECT_EQ(shell.builds, 1);
    EXPECT_TRUE(ShellConnection::offlineMode);
    // That connection drops in turn: offline, the drop turns the stage back, takes the banner away and
    // is told; and with no countdown left running, the next attempt's countdown starts, so that the app
    // does not sit offline for good under a status bar that says it is reconnecting.
    const size_t attempts = shell.attempts.size();
    const int restores = shell.restores, tries = sc->tryCount;
    shell.showCheckingBanner("checking");
    shell.log.clear();
    server.dropClient();
    ASSERT_TRUE(pumpUntil([&] { return !shell.log.empty(); }));
    EXPECT_FALSE(c->isConnected());
    EXPECT_EQ(shell.restores, restores + 1);
    EXPECT_FALSE(shell.connectionBannerShown());
    EXPECT_EQ(shell.log, std::vector<std::string>{"track app_disconnected"});
    EXPECT_EQ(shell.attempts.size(), attempts);
    EXPECT_TRUE(sc->checkIfOnlineTimer->running());
    EXPECT_EQ(sc->tryCount, tries + 1);
}

TEST_F(ShellConnectionTest, CheckingBanner) {
    sc->onCheckingConnectionEvent();
    EXPECT_EQ(shell.checkingBanner, msg("checkingConn"));
    sc->onConnectionChecked();
    EXPECT_TRUE(shell.checkingBanner.empty());
}

// The drop banner is the connection banner too: a checking event does not lay a second one over it,
// and the fine event takes it away.
TEST_F(ShellConnectionTest, TheDropBannerCountsAsTheConnectionBanner) {
    shell.showDropBanner("dropped");
    sc->onCheckingConnectionEvent();
    EXPECT_TRUE(shell.checkingBanner.empty());
    sc->onConnectionChecked();
    EXPECT_TRUE(shell.banner.empty());
}

TEST_F(ShellConnectionTest, AWrongVersionEndsInTheStorePage) {
    sc->onNeedUpdateEvent();
    sc->onNeedUpdateEvent();
    ASSERT_EQ(shell.overlays, std::vector<std::string>{msg("mandatoryUpdate") + "|OK"});
    shell.overlayButton();
    advance(1000);
    EXPECT_EQ(shell.log, (std::vector<std::string>{"stopSplash", "store", "exit at 1000"}));
}

TEST_F(ShellConnectionTest, TheSolitaireEditionKeepsItsTableThroughDrops) {
    zt::Entry::Descriptor d;
    d.id = "br.com.solitaire.mobile";
    zt::Entry::setDescriptor(d);
    signIn();
    shell.solitaireActive = true;
    sc->onConnectionError();
    EXPECT_EQ(shell.log.back(), "restartMatch");
    EXPECT_TRUE(shell.banner.empty());

    shell.solitaireActive = false;
    sc->onConnectionError();
    EXPECT_EQ(shell.banner, msg("reconnectingMsg") + " 1");
    shell.solitaireActive = true;
    sc->onConnectionError();  // after a drop with the banner: offline, the table stays
    EXPECT_TRUE(ShellConnection::offlineMode);
    EXPECT_EQ(shell.log.back(), "reinitSolitaire");
}

TEST_F(ShellConnectionTest, ADroppedConnectionReconnectsToTheRealServer) {
    shell.onReconnect = [this] {
        c->closeConnection();
        c->connect("127.0.0.1", server.port());
    };
    connectAndCheck();
    ASSERT_EQ(shell.builds, 1);
    signIn();
    server.dropClient();
    ASSERT_TRUE(pumpUntil([&] { return !shell.banner.empty(); }));
    EXPECT_EQ(shell.banner, msg("reconnectingMsg") + " 1");
    advance(3000);
    EXPECT_TRUE(ShellConnection::offlineMode);
    ASSERT_TRUE(pumpUntil([&] { return shell.builds == 2; }));
    EXPECT_FALSE(ShellConnection::offlineMode);
    EXPECT_EQ(server.clientsAccepted(), 2);
}

TEST_F(ShellConnectionTest, OfflineModeFollowsWhenTheServerStaysAway) {
    shell.onReconnect = [this] {
        c->closeConnection();
        c->connect("127.0.0.1", server.port());
    };
    connectAndCheck();
    signIn();
    server.stop();
    ASSERT_TRUE(pumpUntil([&] { return !shell.banner.empty(); }));
    advance(3000);
    EXPECT_TRUE(ShellConnection::offlineMode);
    ASSERT_TRUE(pumpUntil([&] { return c->hasConnectionFailed() || !c->connectionOpened; }));
    ml.settle();
    advance(1000);
    ml.settle();
    EXPECT_TRUE(ShellConnection::offlineMode);
    EXPECT_EQ(shell.lobbies, 1);
    EXPECT_EQ(shell.builds, 1);  // the first connection's only
    EXPECT_GE(shell.attempts.size(), 2u);
}

}  // namespace
