/*
 * Drives the controller's queries and log lines against a fake server in the same process,
 * checking which calls reach the wire and what comes back. A query is looked up in the result
 * cache, then joined to a pending one for the same method, and otherwise sent; the test answers it
 * by hand with the callback id the server received. Network traffic needs the loop to turn, so an
 * expected arrival is awaited with waitForCalls or pumpUntil, and an expected absence is checked
 * after a roundTrip. Log lines take a second path: held until there is a connection, then cut to
 * length and sent, while the log panel keeps the full text.
 */
#include "connection/ConnectionFixture.h"

using namespace zt;
using pf::Value;
using zt::test::ConnectionTest;
using zt::test::RecordingListener;

namespace {
const char* kAdGain = "MobileLoginHandler.getTodayAdGain";
}

TEST_F(ConnectionTest, QueriesInFlightShareOneAnswerAndTheCacheAnswersLater) {
    connectAndCheck();
    std::vector<int> a, b, cached;
    // The callback counter is shared by the whole process, so ids are checked relative to its
    // value here. The first get takes before + 1 for the pending query and before + 2 for the wire
    // call, which is the id the server must see.
    const uint32_t before = MethodReturn::callbackCount();
    c->get(kAdGain, [&](const Value& v) { a.push_back(v.toInt()); });
    EXPECT_EQ(MethodReturn::callbackCount(), before + 2);  // the pending query and the call on the wire
    c->get(kAdGain, [&](const Value& v) { b.push_back(v.toInt()); });
    ASSERT_TRUE(waitForCalls(kAdGain));
    // The round trip gives a wrongly sent second query time to arrive; without it a count of one
    // could just mean that the count came too early.
    ASSERT_TRUE(server.roundTrip(ml));
    ASSERT_EQ(server.callsOf(kAdGain).size(), 1u);
    EXPECT_EQ(server.callsOf(kAdGain)[0].callbackId, static_cast<int32_t>(before + 2));
    EXPECT_TRUE(consoleHas("waiting return for method: MobileLoginHandler.getTodayAdGain"));
    server.sendResult(kAdGain, 120, server.callsOf(kAdGain)[0].callbackId);
    ASSERT_TRUE(pumpUntil([&] { return !a.empty() && !b.empty(); }));
    EXPECT_EQ(a, std::vector<int>{120});
    EXPECT_EQ(b, std::vector<int>{120});

    // The two waits add up to 70 s, beyond the silence limit that plain advance runs into, and the
    // connection has to be open for the last query to go out.
    advanceAlive(10000);
    c->get(kAdGain, [&](const Value& v) { cached.push_back(v.toInt()); });
    EXPECT_EQ(cached, std::vector<int>{120});  // at once, from the cache

    // The cached figure itself changes: 120 + 50 gives 170, and the next get reads 170 with no
    // call to the server.
    EXPECT_EQ(c->incrementResultCache(kAdGain, 50), 170);
    c->get(kAdGain, [&](const Value& v) { cached.push_back(v.toInt()); });
    EXPECT_EQ(cached.back(), 170);

    advanceAlive(60000);  // the increment renewed the time
    c->get(kAdGain, [&](const Value& v) { cached.push_back(v.toInt()); });
    ASSERT_TRUE(waitForCalls(kAdGain, 2));
}

// A missing entry and a cached 0 are treated alike: the result is 0, not 5, so an increment never
// starts a figure from nothing.
TEST_F(ConnectionTest, IncrementNeedsATrueCachedValue) {
    EXPECT_EQ(c->incrementResultCache("M.none", 5), 0);
    c->updateResultCache("M.zero", nullptr, 0);
    EXPECT_EQ(c->incrementResultCache("M.zero", 5), 0);
}

// The sum is made in floating point, 12.5 + 50 = 62.5, so a fraction survives. No connection is
// made here, as a cached value is handed to the callback inside get itself.
TEST_F(ConnectionTest, IncrementAddsToWhateverFigureIsCached) {
    c->updateResultCache("M.half", nullptr, 12.5);
    EXPECT_DOUBLE_EQ(c->incrementResultCache("M.half", 50), 62.5);
    double got = 0;
    c->get("M.half", [&](const Value& v) { got = v.toNumber(); });
    EXPECT_DOUBLE_EQ(got, 62.5);
}

// The final true makes the method name alone the cache key. The 900 fetched with {true, 950}
// therefore also answers {false, 950}, and the console line says "no args".
TEST_F(ConnectionTest, ByNameQueriesAnswerDifferentArgumentsFromTheCache) {
    connectAndCheck();
    const char* coins = "MobileLoginHandler.getUserCoins";
    std::vector<int> got;
    c->get(
        coins, [&](const Value& v) { got.push_back(v.toInt()); }, 60000, pf::List::make({true, 950}), true);
    ASSERT_TRUE(waitForCalls(coins));
    server.sendResult(coins, 900, server.callsOf(coins)[0].callbackId);
    ASSERT_TRUE(pumpUntil([&] { return got.size() == 1; }));
    c->get(
        coins, [&](const Value& v) { got.push_back(v.toInt()); }, 60000, pf::List::make({false, 950}), true);
    EXPECT_EQ(got, (std::vector<int>{900, 900}));
    EXPECT_TRUE(consoleHas("get MobileLoginHandler.getUserCoins no args from cache: 900"));
    // The lifetime given by the asking query counts: the 900 was fetched under 60000 ms, yet a
    // query allowing 1 ms goes back to the server once the clock has moved by 1.
    c->get(
        coins, [&](const Value& v) { got.push_back(v.toInt()); }, 1, pf::List::make({true, 950}), true);
    advance(1);
    c->get(
        coins, [&](const Value& v) { got.push_back(v.toInt()); }, 1, pf::List::make({true, 950}), true);
    ASSERT_TRUE(waitForCalls(coins, 2));  // a cache time of 1 ms asks again
}

// cleanCache forgets who was waiting but does not cancel the call on the wire. Its answer, 7, is
// still stored when it comes, so the later get is served at once while the first callback stays
// silent.
TEST_F(ConnectionTest, CleanCacheWhileInFlightDropsTheWaitingCallback) {
    connectAndCheck();
    int calls = 0;
    c->get(kAdGain, [&](const Value&) { ++calls; });
    ASSERT_TRUE(waitForCalls(kAdGain));
    c->cleanCache();
    server.sendResult(kAdGain, 7, server.callsOf(kAdGain)[0].callbackId);
    // The result has been handled once this returns, so zero calls means dropped rather than not
    // yet delivered.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(calls, 0);
    int later = -1;
    c->get(kAdGain, [&](const Value& v) { later = v.toInt(); });
    EXPECT_EQ(later, 7);  // the answer was still cached
}

// The first query is never answered. Were it still listed as waiting after close, the second get
// would join it and send nothing, and its callback would wait on an answer tied to a closed
// endpoint.
TEST_F(ConnectionTest, ClosingAnEndpointLetsItsQuerySendAgainAtOnce) {
    connectAndCheck();
    RecordingListener screen("S");
    auto endpoint = std::make_unique<DIVUShared>(*c, &screen);
    endpoint->get(
        "MobileLoginHandler.getDailyMissionsData", [](const Value&) {}, 3600000);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.getDailyMissionsData"));
    endpoint->close();
    EXPECT_TRUE(c->waitingReturns().empty());
    c->get(
        "MobileLoginHandler.getDailyMissionsData", [](const Value&) {}, 3600000);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.getDailyMissionsData", 2));
}

TEST_F(ConnectionTest, EndpointCallsAreDroppedWhenItClosesButScreenCallsStay) {
    connectAndCheck();
    RecordingListener screen("S");
    DIVUShared endpoint(*c, &screen);
    int viaEndpoint = 0, viaController = 0;
    endpoint.propagateMethodCallback("S.a", [&](const Value&) { ++viaEndpoint; });
    c->propagateMethodCallback("S.b", [&](const Value&) { ++viaController; });
    // S.a was sent first on the same connection, so once S.b has arrived both can be indexed
    // below.
    ASSERT_TRUE(waitForCalls("S.b"));
    endpoint.close();
    EXPECT_TRUE(endpoint.isClosed());
    EXPECT_EQ(c->getSharedCount(), 0u);
    // The endpoint's result goes out before the controller's. When viaController reaches 1, the
    // answer to S.a has already been passed over, which gives the zero for viaEndpoint its
    // meaning.
    server.sendResult("S.a", 1, server.callsOf("S.a")[0].callbackId);
    server.sendResult("S.b", 1, server.callsOf("S.b")[0].callbackId);
    ASSERT_TRUE(pumpUntil([&] { return viaController == 1; }));
    EXPECT_EQ(viaEndpoint, 0);
    server.call("S.setCurrentPlayer", {"x"});  // a closed endpoint gets no calls
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(ConnectionTest, ASharedListenerWarnsOncePerOtherEndpoint) {
    RecordingListener l("X");
    DIVUShared a(*c, &l), b(*c, &l), third(*c);
    // Clearing here leaves out lines logged while the endpoints were built, so the count covers
    // setListener alone: one warning for a and one for b.
    console.clear();
    third.setListener(&l);
    int warnings = 0;
    for (const auto& line : console)
        warnings +=
            line.find("WARNING!!!! Shared listener already in use by another shared Recording(X)") == 0;
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(third.listener(), &l);
    // An endpoint without a listener offers no class, even though others in the same controller
    // serve "X".
    DIVUShared self(*c);
    EXPECT_FALSE(self.hasClassAvailableForInvocation("X"));
}

TEST_F(ConnectionTest, LinesWaitForTheConnectionAndLongOnesAreCut) {
    for (int i = 1; i <= 25; ++i)
        DIVUSharedController::log("line " + std::to_string(i), DIVUSharedController::WARN);
    ASSERT_EQ(DIVUSharedController::pendingMsg().size(), 21u);
    EXPECT_EQ(DIVUSharedController::pendingMsg().front(), "line 5");
    connectAndCheck();
    auto logs = server.callsOf("MobileLoginHandler.log");
    ASSERT_EQ(logs.size(), 21u);
    for (size_t i = 0; i < logs.size(); ++i) {
        EXPECT_EQ(logs[i].args[0].toInt(), 1);
        EXPECT_EQ(logs[i].args[1].text(), "line " + std::to_string(i + 5));
        EXPECT_EQ(logs[i].args[2].text(), "");
        EXPECT_FALSE(logs[i].withCallback);
    }
    // They went out before the version check was answered... and after it was asked.
    EXPECT_EQ(server.calls()[0].method, "MobileLoginHandler.checkNetworkVersion");

    DIVUSharedController::enableLogPanel(true);
    std::string longLine(1500, 'x');
    DIVUSharedController::log(longLine, DIVUSharedController::ERROR);
    // The 21 held lines plus this one make 22.
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.log", 22));
    auto sent = server.callsOf("MobileLoginHandler.log").back();
    EXPECT_EQ(sent.args[0].toInt(), 4);
    EXPECT_EQ(sent.args[1].text(), std::string(1000, 'x') + "...(truncated)");
    // The cut applies to the server's copy; the panel shows all 1500 characters.
    EXPECT_NE(DIVUSharedController::logPanel().text().find(longLine), std::string::npos);
    DIVUSharedController::enableLogPanel(false);

    // The server gets the line as it is: a control character stays one, a byte that starts no
    // character comes as U+FFFD (the codec could not send it), and the cut counts characters.
    DIVUSharedController::log("bell\x07 esc\x1b[31m bad\xFF tab\t", DIVUSharedController::INFO);
    // Each of the 1200 characters takes two bytes, so a cut after 1000 characters keeps 2000
    // bytes. A cut counted in bytes would keep just 500 of them.
    std::string accents;
    for (int i = 0; i < 1200; ++i) accents += "\xC3\xA9";
    DIVUSharedController::log(accents, DIVUSharedController::INFO);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.log", 24));
    auto logs2 = server.callsOf("MobileLoginHandler.log");
    EXPECT_EQ(logs2[22].args[1].text(), "bell\x07 esc\x1b[31m bad\xEF\xBF\xBD tab\t");
    EXPECT_EQ(logs2[23].args[1].text(), accents.substr(0, 2000) + "...(truncated)");
}

TEST_F(ConnectionTest, LoggerLinesAboveTheServerLevelReachTheServer) {
    connectAndCheck();
    // The second level is the server's threshold and is exclusive: an info line at INFO stays
    // local, a warn line passes.
    Logger::fixLevels(Logger::DEBUG, Logger::INFO);
    Logger::getLogger("game::Table").info("panel only");
    Logger::getLogger("game::Table").warn("to the server");
    // The info line was logged first, so it would have arrived before the warn line awaited here;
    // the loop below can then rely on its absence.
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& l : server.callsOf("MobileLoginHandler.log"))
            if (l.args[1].text().find("to the server") != std::string::npos) return true;
        return false;
    }));
    for (const auto& l : server.callsOf("MobileLoginHandler.log"))
        EXPECT_EQ(l.args[1].text().find("panel only"), std::string::npos);
}

TEST(LogPanel, KeepsTheLastThirtyLines) {
    LogPanel panel;
    for (int i = 1; i <= 40; ++i) panel.append("l" + std::to_string(i));
    const std::string& t = panel.text();
    EXPECT_EQ(t.substr(0, 4), "l11\n");
    EXPECT_EQ(t.substr(t.size() - 3), "l40");
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 29);
    panel.append("a\r\nb\rc");
    EXPECT_EQ(panel.text().substr(panel.text().size() - 5), "a\nb\nc");
}
