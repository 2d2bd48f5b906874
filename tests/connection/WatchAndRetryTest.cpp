/*
 * Checks how the controller watches a silent connection and what becomes of calls made while there
 * is none. Outside idle mode, silence first raises a checking event with a heart beat, then ends
 * the connection with an error. A call without a connection is skipped with an error line, or
 * queued for retry; in idle mode, queueing also starts a reconnect, and the queue is flushed in
 * timed steps once the version check is answered. The clock moves by advance, while pumping
 * handles traffic without moving it, so the limits can be tested to the millisecond. Idle mode is
 * set through static calls and thus applies to the controller as a whole.
 */
#include "connection/ConnectionFixture.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using pf::Value;
using zt::test::ConnectionTest;
using zt::test::ReceivedCall;

namespace {

// rfind with position 0 can match at the start alone, which makes it a prefix test. An empty
// prefix matches every name and returns the full list in order.
std::vector<std::string> methods(const std::vector<ReceivedCall>& calls, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.method.rfind(prefix, 0) == 0) out.push_back(c.method);
    return out;
}

}  // namespace

TEST_F(ConnectionTest, SilenceIsCheckedThenEndsTheConnection) {
    connectAndCheck();
    const int64_t t0 = c->lastMsgTime();
    // A third of 46 s is about 15.3 s, so 15 s of silence raises nothing yet.
    advance(15000);
    EXPECT_EQ(count(DIVUSharedController::CHECKING_CONNECTION_EVENT), 0);
    advance(1000);  // 16 s of silence: past a third of 46 s
    EXPECT_EQ(count(DIVUSharedController::CHECKING_CONNECTION_EVENT), 1);
    ASSERT_TRUE(pumpUntil([&] { return server.heartBeatsReceived() == 1; }));
    advance(10000);
    EXPECT_EQ(server.heartBeatsReceived(), 1);  // one per silent spell
    // 15 + 1 + 10 s: confirms that pumping did not move the clock, so the next 20 s land exactly
    // on the 46 s limit. The app's own heart beat does not restart the count; what the server
    // sends does.
    EXPECT_EQ(ml.now() - t0, 26000);
    advance(20000);  // 46 s: not yet strictly above
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 0);
    advance(1000);
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 1);
    EXPECT_FALSE(c->isConnected());
    ASSERT_TRUE(pumpUntil([&] { return server.closeBytesReceived() == 1; }));
}

TEST_F(ConnectionTest, AnyByteFromTheServerMakesTheConnectionFine) {
    connectAndCheck();
    advance(16000);
    ASSERT_EQ(count(DIVUSharedController::CHECKING_CONNECTION_EVENT), 1);
    advance(4000);
    server.sendHeartBeat();
    // The clock stands still while pumping, so this difference drops from 20000 to 0 when the
    // heart beat is read.
    ASSERT_TRUE(pumpUntil([&] { return ml.now() - c->lastMsgTime() == 0; }));
    // Reading the byte only renews the time; the fine event comes when the watch next runs, hence
    // one more second.
    advance(1000);
    EXPECT_EQ(count(DIVUSharedController::CONNECTION_FINE_EVENT), 1);
    EXPECT_FALSE(c->checkingConnection());
}

TEST_F(ConnectionTest, IdleModeWatchesNothingAndTellsTheServerFiveMinutes) {
    connectAndCheck();
    DIVUSharedController::setNetworkInIdleMode();
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.setHeartBeatTimeout"));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.setHeartBeatTimeout")[0].args[0].toInt(), 300000);
    // Ten minutes is far beyond the 46 s limit and twice the time told to the server, and still no
    // event is raised.
    advance(600000);
    EXPECT_TRUE(events.size() == 1);  // only the completion of the connect
    EXPECT_TRUE(c->isConnected());

    DIVUSharedController::restoreNetwork();
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.setHeartBeatTimeout", 2));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.setHeartBeatTimeout")[1].args[0].toInt(), 45000);
    DIVUSharedController::restoreDefaultNetworkTimeout();  // already at the default: nothing sent
    // A needless third message would have arrived by the end of this round trip, so the count of
    // two is final.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.setHeartBeatTimeout").size(), 2u);
}

TEST_F(ConnectionTest, IdleCallWithTheSocketClosedSignsInAgainAndFlushesInOrder) {
    connectAndCheck();
    // The sign-in sent on reconnecting takes its alias and password from this instance, so it must
    // be set before the call below.
    auto user = std::make_shared<DIVUUser>("42", "ana", "pw");
    DIVUUser::setInstance(user);
    DIVUSharedController::setNetworkInIdleMode();
    c->closeConnection();
    server.clearCalls();
    EXPECT_TRUE(c->propagateMethod("TrucoController.trucoPlay", {"c01a13"}));
    // One call from the test makes two entries: a sign-in is put ahead of trucoPlay so that the
    // server knows the user before the move arrives.
    ASSERT_EQ(c->retryQueue().size(), 2u);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.checkNetworkVersion"));
    ASSERT_TRUE(pumpUntil([&] { return c->isConnected(); }));
    EXPECT_TRUE(events.size() == 1);  // no completion event in idle mode
    // The flush starts 1000 ms after the connection is accepted: nothing at 999, the sign-in at
    // 1000, then the next entry 100 ms later.
    advance(999);
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.login").empty());
    advance(1);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.login"));
    auto login = server.callsOf("MobileLoginHandler.login")[0];
    EXPECT_EQ(login.args[0].text(), "ana");
    EXPECT_EQ(login.args[1].text(), "pw");
    EXPECT_TRUE(server.callsOf("TrucoController.trucoPlay").empty());
    advance(100);
    ASSERT_TRUE(waitForCalls("TrucoController.trucoPlay"));
}

TEST_F(ConnectionTest, FlushKeepsTheFirstSignInAndCoinIncrementOnly) {
    connectAndCheck();
    c->closeConnection();
    server.clearCalls();
    // The final true asks for queueing when there is no connection. Duplicates are all accepted
    // here, giving six entries, and are weeded out during the flush.
    for (const char* m : {"MobileLoginHandler.login", "A.a", "MobileLoginHandler.login", "B.b",
                          "MobileLoginHandler.incrementUserCash", "MobileLoginHandler.incrementUserCash"})
        c->propagateMethodWithErrorCallback(m, {}, {}, pf::List::make(), true);
    EXPECT_EQ(c->retryQueue().size(), 6u);
    connectAndCheck();
    advance(1000);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.login"));
    advance(100);
    ASSERT_TRUE(waitForCalls("A.a"));
    // A second sign-in stood between A.a and B.b, yet B.b follows after 100 ms: a dropped
    // duplicate uses up no step of its own.
    advance(100);
    ASSERT_TRUE(waitForCalls("B.b"));
    advance(100);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.incrementUserCash"));
    advance(5000);
    ASSERT_TRUE(server.roundTrip(ml));
    auto sent = methods(server.calls(), "");
    std::vector<std::string> flushed;
    // The version check and the log lines do not come from the retry queue, so they are left out
    // of the comparison.
    for (const auto& m : sent)
        if (m != "MobileLoginHandler.checkNetworkVersion" && m != "MobileLoginHandler.log")
            flushed.push_back(m);
    EXPECT_EQ(flushed, (std::vector<std::string>{"MobileLoginHandler.login", "A.a", "B.b",
                                                 "MobileLoginHandler.incrementUserCash"}));
    EXPECT_TRUE(consoleHas("skip incrementUserCash to avoid exploit"));
    EXPECT_FALSE(c->hasMethodsWaitingToRetry());
}

TEST_F(ConnectionTest, CallsQueuedInIdleModeExpireAfterTenSeconds) {
    // With the server silent, the test decides when the version check is answered and can let the
    // queued call grow old before the flush.
    server.setVersionAnswer(zt::test::FakeGameServer::VersionAnswer::Silent);
    c->connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.checkNetworkVersion"));
    DIVUSharedController::setNetworkInIdleMode();
    c->closeConnection();
    server.clearCalls();
    // This call starts the reconnect by itself, as idle mode is on; the connect above has already
    // supplied the address.
    c->propagateMethod("A.late");
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.checkNetworkVersion"));
    // The call is now 11 s old, past the 10 s it may wait, so the flush logs it as expired instead
    // of sending it.
    advance(11000);
    auto check = server.callsOf("MobileLoginHandler.checkNetworkVersion").back();
    server.sendResult(check.method, true, check.callbackId);
    ASSERT_TRUE(pumpUntil([&] { return c->isConnected(); }));
    EXPECT_TRUE(consoleHas("call expired A.late "));
    advance(5000);
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(server.callsOf("A.late").empty());
}

TEST_F(ConnectionTest, NotConnectedCallsFollowTheirBranch) {
    // Never connected, not idle.
    int offline = 0, called = 0;
    // Three outcomes follow. Without the retry flag the offline callback runs inside the call and
    // false is returned; with it the call is queued and the result is true; a plain callback call
    // is dropped, and its result callback never runs.
    EXPECT_FALSE(c->propagateMethodWithErrorCallback("X.a", {}, {}, pf::List::make(), false, nullptr,
                                                     [&] { ++offline; }));
    EXPECT_EQ(offline, 1);
    EXPECT_TRUE(c->propagateMethodWithErrorCallback("X.b", {}, {}, pf::List::make(), true));
    EXPECT_EQ(c->retryQueue().size(), 1u);
    EXPECT_FALSE(c->propagateMethodCallback("X.c", [&](const Value&) { ++called; }));
    // Told on a later turn, outside the caller.
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 0);
    ml.settle();
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 1);
    EXPECT_TRUE(consoleHas(">> not connected! Skip send X.c()"));
    EXPECT_FALSE(c->propagateMethod("X.d"));
    EXPECT_EQ(called, 0);
}

TEST_F(ConnectionTest, ASkippedCallIsAnErrorLineWhateverTheConnectionsState) {
    EXPECT_FALSE(c->propagateMethodCallback("X.first", [](const Value&) {}));
    // Once the error was told, and in idle mode while an attempt is under way, the line stays an error.
    ml.settle();
    ASSERT_EQ(count(DIVUSharedController::ERROR_EVENT), 1);
    EXPECT_FALSE(c->propagateMethod("X.afterTheError"));
    DIVUSharedController::setNetworkInIdleMode();
    // The attempt has only begun, so X.idle still finds no connection and is skipped, which gives
    // the third state to compare.
    c->connect("127.0.0.1", server.port());
    EXPECT_FALSE(c->propagateMethodCallback("X.idle", [](const Value&) {}));
    for (const char* m : {"X.first", "X.afterTheError", "X.idle"})
        EXPECT_TRUE(consoleHas(std::string("[ERROR] >> not connected! Skip send ") + m + "()")) << m;
    EXPECT_FALSE(consoleHas("[INFO] >> not connected!"));
}

TEST_F(ConnectionTest, ADroppedUserIsSignedOutLocallyInsteadOfReconnecting) {
    connectAndCheck();
    DIVUUser::setInstance(std::make_shared<DIVUUser>("42", "ana", "pw"));
    // In idle mode a call on a closed socket would normally queue and reconnect. With reconnection
    // disallowed it returns false, leaves the queue empty and replaces the user by one with id
    // "-1" and the localized player name.
    c->setReconnectionAllowed(false);
    DIVUSharedController::setNetworkInIdleMode();
    c->closeConnection();
    EXPECT_FALSE(c->propagateMethod("A.x"));
    ASSERT_TRUE(DIVUUser::getInstance());
    EXPECT_EQ(DIVUUser::getInstance()->id, "-1");
    EXPECT_EQ(DIVUUser::getInstance()->alias, ResourceBundle::get("player"));
    // Two empty strings would pass the comparison above, so the name is also required to have
    // text.
    EXPECT_FALSE(DIVUUser::getInstance()->alias.empty());
    EXPECT_TRUE(c->retryQueue().empty());
}

TEST_F(ConnectionTest, ServerCloseInIdleModeKeepsTheFlagsUntilTheWatchEndsIt) {
    connectAndCheck();
    DIVUSharedController::setNetworkInIdleMode();
    // The idle message has to be out before the server drops the client, or it could meet a closed
    // socket.
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.setHeartBeatTimeout"));
    server.dropClient();
    ASSERT_TRUE(pumpUntil([&] { return !c->checkConnection(); }));  // the app saw the close
    // checkConnection follows the socket, while connectionOpened is a separate flag that survives
    // the server's close. Because it is still set, the call below is queued but its reconnect
    // stops at the "already openned" line.
    EXPECT_TRUE(c->connectionOpened);
    EXPECT_TRUE(events.size() == 1);
    console.clear();
    EXPECT_TRUE(c->propagateMethod("A.queued"));
    EXPECT_TRUE(consoleHas("Connection already openned: "));
    DIVUSharedController::restoreNetwork();
    // With the watch running again, 47 s of silence exceeds the limit and raises the error that
    // idle mode had held back.
    advance(47000);
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 1);
    // The shell reconnects on the error; the queued call is older than 10 s.
    connectAndCheck();
    // Two seconds covers the 1000 ms before a flush begins, so the queued call had its chance to
    // be sent.
    advance(2000);
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(server.callsOf("A.queued").empty());
}
