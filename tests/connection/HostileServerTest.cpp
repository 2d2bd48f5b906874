// A server that misbehaves: it never answers, stops reading, floods, or installs renamings without end.
#include <sys/wait.h>
#include <unistd.h>

#include "connection/CallText.h"
#include "connection/ConnectionFixture.h"

using namespace zt;
using zt::test::ConnectionTest;
using zt::test::FakeGameServer;
using zt::test::RecordingListener;

namespace {

/// The texts of the log lines the server received.
std::vector<std::string> logLines(const FakeGameServer& server) {
    std::vector<std::string> out;
    for (const auto& call : server.callsOf(DIVUSharedController::LOG_METHOD))
        if (call.args.size() >= 2) out.push_back(call.args[1].toText());
    return out;
}

size_t linesWith(const std::vector<std::string>& lines, const std::string& part) {
    size_t n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

}  // namespace

TEST_F(ConnectionTest, AServerThatNeverAnswersIsAnErrorAtTheLimitAndTheShellsNextConnectWorks) {
    server.setAnswering(false);
    c->connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.checkNetworkVersion"));
    advance(DIVUSharedController::VERSION_CHECK_LIMIT_MS);
    EXPECT_EQ(events, std::vector<std::string>{DIVUSharedController::ERROR_EVENT});
    EXPECT_FALSE(c->connectionOpened);
    // The limit only raises the error: the socket is the shell's to close when it reconnects.
    EXPECT_TRUE(c->checkConnection());
    EXPECT_EQ(server.closeBytesReceived(), 0);

    server.setAnswering(true);
    console.clear();
    c->closeConnection();
    ASSERT_TRUE(pumpUntil([&] { return server.closeBytesReceived() == 1; }));
    c->connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([&] { return c->isConnected(); }));
    EXPECT_FALSE(consoleHas("Socked already connected"));
    EXPECT_EQ(server.clientsAccepted(), 2);
}

TEST_F(ConnectionTest, AServerThatStopsReadingCostsTheConnectionNotTheMemory) {
    connectAndCheck();
    // Every heart beat is answered with one, and nobody takes the answers.
    server.setReading(false);
    server.flood({DIVUSharedController::HEART_BEAT});
    ASSERT_TRUE(pumpUntil([&] { return count(DIVUSharedController::ERROR_EVENT) > 0; }, 30000));
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 1);
    EXPECT_FALSE(c->checkConnection());
    EXPECT_FALSE(c->isConnected());
    EXPECT_GT(server.floodBytesSent(), DIVUSharedController::MAX_PENDING_OUTPUT);

    // Lost, not stuck: the next attempt connects.
    server.stopFlood();
    server.setReading(true);
    c->connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([&] { return c->isConnected(); }));
}

TEST_F(ConnectionTest, AFloodOfCallsTheAppCannotTakeIsLoggedLineForLineAndTheConnectionStays) {
    connectAndCheck();
    RecordingListener table("TrucoScreenUserInterface");
    DIVUShared endpoint(*c, &table);
    const int flood = 500;
    for (int i = 0; i < flood; ++i) server.call("TrucoScreenUserInterface.noSuchMethod", {i});
    server.call("TrucoScreenUserInterface.setCurrentPlayer", {"last"});
    ASSERT_TRUE(pumpUntil([&] { return !table.calls.empty(); }));
    // Every line reaches the server's log; no summary stands in for some of them.
    ASSERT_TRUE(pumpUntil([&] { return linesWith(logLines(server), "Method not found") == size_t(flood); }));
    EXPECT_EQ(linesWith(logLines(server), "not forwarded"), 0u);
    EXPECT_TRUE(c->isConnected());
}

TEST_F(ConnectionTest, TheServersRenamingsAreBounded) {
    connectAndCheck();
    RecordingListener table("DIVURoomSystemListener");
    DIVUShared endpoint(*c, &table);
    const size_t classes = DIVUSharedController::MAX_CLASS_RENAMES;
    for (size_t i = 0; i < classes + 50; ++i) {
        server.call("DIVUSharedController.addClientClassesMap",
                    {"k" + std::to_string(i), "DIVURoomSystemListener"});
        if (i % 100 == 0) ml.loop.pumpIo(0);  // the app reads on, so the server's writes never wait
    }
    server.call("k0.setCurrentPlayer", {"first"});
    server.call("k" + std::to_string(classes - 1) + ".setCurrentPlayer", {"last kept"});
    server.call("k" + std::to_string(classes) + ".setCurrentPlayer", {"past the bound"});
    server.call("DIVURoomSystemListener.setCurrentPlayer", {"end"});
    ASSERT_TRUE(pumpUntil([&] { return table.calls.size() >= 3; }));
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(table.calls, (std::vector<std::string>{"setCurrentPlayer first", "setCurrentPlayer last kept",
                                                     "setCurrentPlayer end"}));
    EXPECT_TRUE(consoleHas("The server's class renames reached their bound; further ones are ignored"));

    // Method maps: a bounded number of classes, a bounded number of methods in each.
    auto map = pf::Map::make();
    for (size_t i = 0; i < DIVUSharedController::MAX_METHOD_RENAMES + 10; ++i)
        map->put("m" + std::to_string(i), "setCurrentPlayer");
    server.call("DIVUSharedController.setClientMethodsMap", {"DIVURoomSystemListener", "1", pf::Value(map)});
    for (size_t i = 0; i < DIVUSharedController::MAX_METHOD_MAPS + 10; ++i) {
        server.call("DIVUSharedController.setClientMethodsMap",
                    {"Other" + std::to_string(i), "1", pf::Value(pf::Map::make({{"a", "b"}}))});
        if (i % 100 == 0) ml.loop.pumpIo(0);
    }
    table.calls.clear();
    server.call("DIVURoomSystemListener.m0", {"renamed"});
    server.call("DIVURoomSystemListener.m" + std::to_string(DIVUSharedController::MAX_METHOD_RENAMES + 5),
                {"not renamed"});
    server.call("DIVURoomSystemListener.setCurrentPlayer", {"end"});
    ASSERT_TRUE(pumpUntil([&] { return table.calls.size() >= 2; }));
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(table.calls, (std::vector<std::string>{"setCurrentPlayer renamed", "setCurrentPlayer end"}));
    // The class map and the first MAX_METHOD_MAPS - 1 others were kept, the rest refused.
    EXPECT_EQ(server.callsOf("MobileLoginHandler.notifyClientHasMethodsMap").size(),
              DIVUSharedController::MAX_METHOD_MAPS);
    EXPECT_TRUE(c->isConnected());
}

TEST_F(ConnectionTest, TheControllerEndsWithUnsentOutputAndNoLoopLeft) {
    connectAndCheck();
    server.setReading(false);
    // Fills the kernel's buffers, then leaves output waiting in the socket.
    const std::string block(256 * 1024, 'x');
    for (int i = 0; i < 30 && c->checkConnection(); ++i)
        c->propagateMethod("MobileLoginHandler.big", {block});
    ASSERT_TRUE(c->checkConnection());
    ASSERT_GT(c->outputPending(), 0u);
    {
        // The thread's loop goes first, as when a process ends.
        pf::EventLoop last(std::make_shared<pf::ManualClock>());
        last.makeCurrent();
    }
    ASSERT_EQ(pf::EventLoop::currentOrNull(), nullptr);
    EXPECT_NO_THROW(DIVUSharedController::destroyInstance());
    ml.loop.makeCurrent();
}

TEST(CallTextAtExit, SecretsAreStillMaskedWhileTheProcessEnds) {
    pid_t pid = fork();
    if (pid == 0) {
        // Made before the tables are first used, so destroyed after anything of theirs would be.
        static struct LateLine {
            ~LateLine() {
                const bool masked = CallText::isSecret("MobileLoginHandler.login", 1) &&
                                    CallText::isSecret("X.onUserRegistered", 1) &&
                                    !CallText::isSecret("MobileLoginHandler.login", 0);
                _exit(masked ? 0 : 3);
            }
        } late;
        (void)CallText::isSecret("MobileLoginHandler.changePass", 0);
        std::exit(4);  // the static destructors run; the line's own ends the child
    }
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ConnectionTest, ACallThatFindsNoConnectionYetRaisesTheAttemptsOneConnectionError) {
    server.setAnswering(false);
    c->connect("127.0.0.1", server.port());
    // Before the socket is up: the call is dropped and the connection error raised, on a later
    // turn, so that the caller is not torn down under its own call.
    c->propagateMethodCallback("MobileLoginHandler.getUserCoins", [](const pf::Value&) {});
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 0);
    ASSERT_TRUE(pumpUntil([&] { return count(DIVUSharedController::ERROR_EVENT) == 1; }));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.checkNetworkVersion"));
    // The attempt has had its error event: its version check running out tells no second one.
    advance(DIVUSharedController::VERSION_CHECK_LIMIT_MS);
    EXPECT_FALSE(c->checkConnection() && c->connectionOpened);
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 1);
    // A new attempt has an error event of its own.
    c->closeConnection();
    c->connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.checkNetworkVersion", 2));
    advance(DIVUSharedController::VERSION_CHECK_LIMIT_MS);
    ASSERT_TRUE(pumpUntil([&] { return count(DIVUSharedController::ERROR_EVENT) == 2; }));
}

TEST_F(ConnectionTest, ASendThatFindsTheConnectionResetIsToldAfterTheSenderReturnsAndOnce) {
    connectAndCheck();
    server.resetClient();
    // Whether the reset is met by this write or by the next read, it is told outside the call.
    bool inCall = true;
    int toldInCall = 0;
    c->addEventListener(DIVUSharedController::ERROR_EVENT, [&](pf::Event&) { toldInCall += inCall; });
    for (int i = 0; i < 3; ++i)
        c->propagateMethodCallback("MobileLoginHandler.getUserCoins", [](const pf::Value&) {});
    c->propagateMethod("MobileLoginHandler.setDeviceLocale", {pf::Value("_en_US")});
    inCall = false;
    EXPECT_EQ(toldInCall, 0);
    ASSERT_TRUE(pumpUntil([&] { return count(DIVUSharedController::ERROR_EVENT) >= 1; }));
    ml.settle();
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 1);
    EXPECT_FALSE(c->checkConnection());
    // A connection made meanwhile is not blamed for an older send's failure.
    c->propagateMethodCallback("MobileLoginHandler.getUserCoins", [](const pf::Value&) {});
    c->connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([&] { return c->isConnected(); }));
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 1);
    EXPECT_TRUE(c->isConnected());
}
