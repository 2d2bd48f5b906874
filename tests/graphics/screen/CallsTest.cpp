/*
 * Checks where a screen's propagateMethod sends a call and how the answer comes back. With a local
 * system set, the call is run by name on that object after ten simulated milliseconds, and the
 * tests step the clock with advance. Without one it goes through the screen's shared endpoint to a
 * fake server over a real local connection, so those tests pump the loop until a reply or a record
 * shows up. Both fixtures start from a table screen added under the root.
 */
#include "ScreenFixture.h"
#include "connection/DIVUSharedController.h"
#include "graphics/screen/Dialog.h"
#include "support/FakeGameServer.h"
#include "utils/Future.h"

using namespace zt;
using pf::Value;
using zt::test::ScreenTest;

namespace {

/// A local game system that answers the table's calls by name.
class FakeSystem : public pf::Invocable, public pf::Object {
  public:
    std::string typeName() const override { return "FakeSystem"; }
    Value trucoPlay(const std::string& card, int seat) {
        calls.push_back("trucoPlay " + card + " " + std::to_string(seat));
        return answer;
    }
    Value later() {
        calls.push_back("later");
        return Value(future);
    }
    // Throws from inside the dispatched call, so a test can see where an exception raised by a
    // system ends up.
    void boom() { throw std::runtime_error("system failure"); }
    const pf::MethodTable& methodTable() const override {
        // Built once and shared by all instances. A call by name finds only what is added here, so
        // a new method of the fake stays unreachable until it gets its own add line.
        static const pf::MethodTable t = pf::MethodTable::of<FakeSystem>()
                                             .add("trucoPlay", &FakeSystem::trucoPlay)
                                             .add("later", &FakeSystem::later)
                                             .add("boom", &FakeSystem::boom);
        return t;
    }
    // Grows in the order in which the calls run, not the order in which they were asked for, which
    // lets a test check both the delay and the sequence.
    std::vector<std::string> calls;
    // Null counts as no answer, so a test that expects its callback to run must set this first.
    Value answer = Value::null();
    // Handed out by later() and kept here too, so the test can complete it after the call has
    // returned.
    std::shared_ptr<Future> future = std::make_shared<Future>();
};

class LocalCallsTest : public ScreenTest {
  protected:
    LocalCallsTest() {
        table = make("Table", ScreenKind::Other, true);
        root->addScreen(table);
        table->setLocalSystem(system);
    }
    std::shared_ptr<zt::test::RecordingScreen> table;
    std::shared_ptr<FakeSystem> system = std::make_shared<FakeSystem>();
    std::vector<Value> results;
    ResultCallback record = [this](const Value& v) { results.push_back(v); };
};

TEST_F(LocalCallsTest, TheSystemAnswersTenMillisecondsLater) {
    system->answer = Value("ok");
    table->propagateMethod("trucoPlay", pf::List::make({"c01a13", 2}), record);
    EXPECT_TRUE(system->calls.empty());  // never inside the caller's own step
    // Nine and then one millisecond close in on the delay from both sides: nothing may have run at
    // 9, and the call must have run at 10.
    advance(9);
    EXPECT_TRUE(system->calls.empty());
    advance(1);
    ASSERT_EQ(system->calls, std::vector<std::string>{"trucoPlay c01a13 2"});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].text(), "ok");
}

// The filter must test for null and not for truth: false and 0 are real answers, and a plain truth
// test would lose both. The first call leaves answer at its null default, so record stays silent
// although the method ran.
TEST_F(LocalCallsTest, NoneIsNotPassedOnButFalseAndZeroAre) {
    table->propagateMethod("trucoPlay", pf::List::make({"x", 1}), record);
    advance(10);
    EXPECT_TRUE(results.empty());
    for (Value v : {Value(false), Value(0)}) {
        system->answer = v;
        table->propagateMethod("trucoPlay", pf::List::make({"x", 1}), record);
        advance(10);
    }
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].isBool());
    EXPECT_EQ(results[1].toInt(), 0);
}

// A returned Future is not itself the result. The callback waits for the value and then runs
// inside setResult, which is why no advance is needed between setting 7 and finding it in results.
TEST_F(LocalCallsTest, AFutureDeliversWhenItsResultIsSet) {
    table->propagateMethod("later", nullptr, record);
    advance(10);
    EXPECT_TRUE(results.empty());
    system->future->setResult(Value(7));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].toInt(), 7);

    // A fresh object is needed because the first future already holds 7. later() reads the member
    // when it runs, so replacing it before the call is enough.
    system->future = std::make_shared<Future>(Value(9));  // already set: delivered at once
    table->propagateMethod("later", nullptr, record);
    advance(10);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].toInt(), 9);
}

// The system is taken away at 5 ms, halfway through the delay, and the next 20 ms go well past the
// moment the call was due. The system must therefore still be in place when the delay ends, not
// just when the call is made.
TEST_F(LocalCallsTest, ASystemClearedWithinTheDelayReceivesNothing) {
    table->propagateMethod("trucoPlay", pf::List::make({"x", 1}), record);
    advance(5);
    table->setLocalSystem(nullptr);
    advance(20);
    EXPECT_TRUE(system->calls.empty());
    // Two calls in a row run in their order.
    table->setLocalSystem(system);
    // These calls pass no callback, which is allowed: the method runs and its answer goes nowhere.
    table->propagateMethod("trucoPlay", pf::List::make({"a", 1}));
    table->propagateMethod("trucoPlay", pf::List::make({"b", 2}));
    advance(10);
    EXPECT_EQ(system->calls, (std::vector<std::string>{"trucoPlay a 1", "trucoPlay b 2"}));
}

// Covers two kinds of failure, a method that throws and a name the method table lacks. Each gives
// one uncaught entry, and the first does not keep the second call from running. The caller learns
// nothing through its callback, so code waiting for a result must not count on being told of a
// failure.
TEST_F(LocalCallsTest, AFailingSystemReachesTheUncaughtHandlerWithoutTheCallback) {
    std::vector<std::string> uncaught;
    // Installed before the clock moves, since the failures arise only when the delayed calls run.
    ml.collectUncaught(uncaught);
    table->propagateMethod("boom", nullptr, record);
    table->propagateMethod("noSuchMethod", nullptr, record);
    advance(10);
    EXPECT_EQ(uncaught.size(), 2u);
    EXPECT_TRUE(results.empty());
}

TEST_F(LocalCallsTest, ACallWithoutSystemOrEndpointIsDropped) {
    // This screen has no local system and never calls createShared, so the call has nowhere to go.
    // The long advance shows that it is not merely delayed.
    auto lone = make("Lone");
    root->addScreen(lone);
    lone->propagateMethod("anything", nullptr, record);
    advance(100);
    EXPECT_TRUE(results.empty());
}

class ServerCallsTest : public ScreenTest {
  protected:
    void SetUp() override {
        // The order matters: the instance must exist before it can be fetched, and the connection
        // must be up before the table creates its shared endpoint. The server is a member and so
        // already exists when SetUp asks for its port.
        DIVUSharedController::initInstance();
        controller = DIVUSharedController::getInstance();
        controller->connect("127.0.0.1", server.port());
        ASSERT_TRUE(pumpUntil([&] { return controller->isConnected(); }));
        table = make("Table", ScreenKind::Other, true);
        root->addScreen(table);
        table->createShared();
    }
    void TearDown() override { DIVUSharedController::destroyInstance(); }

    // Being a member, it lives until after TearDown, so the controller is destroyed while its
    // server still exists.
    zt::test::FakeGameServer server;
    // Not owned here. It points to the singleton and must not be used once TearDown has destroyed
    // the instance.
    DIVUSharedController* controller = nullptr;
    std::shared_ptr<zt::test::RecordingScreen> table;
};

TEST_F(ServerCallsTest, ACallGoesToTheRemoteClassWithACallbackId) {
    // The reply has to be registered before the call is made. The key joins the remote class name
    // and the method name with a dot.
    server.answer("TrucoController.trucoPlay", Value("played"));
    std::vector<Value> got;
    table->propagateMethod("trucoPlay", pf::List::make({"c01a13"}),
                           [&](const Value& v) { got.push_back(v); });
    // The callback fills got by reference, so the test waits here for the answer before looking at
    // what the server recorded.
    ASSERT_TRUE(pumpUntil([&] { return !got.empty(); }));
    auto calls = server.callsOf("TrucoController.trucoPlay");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].withCallback);
    EXPECT_GT(calls[0].callbackId, 0);
    ASSERT_EQ(calls[0].args.size(), 1u);
    EXPECT_EQ(calls[0].args[0].text(), "c01a13");
    EXPECT_EQ(got[0].text(), "played");

    // Without a callback the call is plain.
    table->propagateMethod("trucoTruco");
    // A plain call brings no reply to wait for, so the wait is on the server's own record of it.
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("TrucoController.trucoTruco").empty(); }));
    EXPECT_FALSE(server.callsOf("TrucoController.trucoTruco")[0].withCallback);
}

TEST_F(ServerCallsTest, ErrorRepliesReachTheErrorCallbackOrTheResultCallbackWithNone) {
    server.onCall("TrucoController.trucoPlay", [&](const zt::test::ReceivedCall& c) -> std::optional<Value> {
        server.sendException(c.method, Value("not_your_turn"), c.callbackId);
        // An empty optional means the handler gives no ordinary answer, which leaves the exception
        // as the only reply to this callback id.
        return std::nullopt;
    });
    std::vector<std::string> seen;
    // With both callbacks given, an error reply goes to the second alone. The prefixes show which
    // one ran, and comparing the whole list shows that the other did not.
    table->propagateMethod(
        "trucoPlay", pf::List::make({"x"}), [&](const Value& v) { seen.push_back("result " + v.toText()); },
        [&](const Value& v) { seen.push_back("error " + v.toText()); });
    ASSERT_TRUE(pumpUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, std::vector<std::string>{"error not_your_turn"});
    // Emptied so that the next wait ends on the second reply and not on the entry left by the
    // first.
    seen.clear();
    // Without an error callback the same exception arrives at the result callback as null, and its
    // text is lost. A caller that passes only a result callback must therefore be ready for null.
    table->propagateMethod("trucoPlay", pf::List::make({"x"}), [&](const Value& v) {
        seen.push_back(v.isNullish() ? "result none" : "result " + v.toText());
    });
    ASSERT_TRUE(pumpUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, std::vector<std::string>{"result none"});
}

// Setting a local system makes the controller ignore connection errors, and clearing it undoes
// that. The table's endpoint is closed by then, yet the next call still gets its answer from the
// server, so a closed endpoint must not stop later calls.
TEST_F(ServerCallsTest, AfterTheLocalSystemGoesCallsReachTheServerAgain) {
    auto system = std::make_shared<FakeSystem>();
    table->setLocalSystem(system);
    EXPECT_TRUE(controller->ignoreConnectionErrors);  // idle mode
    table->setLocalSystem(nullptr);
    EXPECT_FALSE(controller->ignoreConnectionErrors);
    EXPECT_TRUE(table->shared->isClosed());
    server.answer("TrucoController.trucoPlay", Value(1));
    int got = 0;
    table->propagateMethod("trucoPlay", pf::List::make({"y"}), [&](const Value&) { ++got; });
    ASSERT_TRUE(pumpUntil([&] { return got == 1; }));
}

TEST_F(ServerCallsTest, TheServerReachesOnlyPublishedMethods) {
    // The class name under which the server's calls below address this table.
    table->curClassName = "DIVURoomSystemListener";
    std::vector<std::string> lines;
    pf::setTraceSink([&](const std::string& l) { lines.push_back(l); });
    // The refused call is sent first. Once the message dialog from the second call is up, the
    // refusal should already be among the traced lines, so waiting for the dialog covers both.
    server.call("DIVURoomSystemListener.deleteEverything", {});
    server.call("DIVURoomSystemListener.showGlobalMessage", {"Olá"});
    ASSERT_TRUE(pumpUntil([&] { return Screen::co != nullptr; }));
    bool notFound = false;
    // One matching line is enough, and other trace output may stand around it.
    for (const auto& l : lines) notFound |= l.find("Method not found") != std::string::npos;
    EXPECT_TRUE(notFound);
    EXPECT_EQ(Screen::co->textField("msg")->text(), "Olá");
}

TEST_F(ServerCallsTest, ARemovedScreenClosesItsEndpoint) {
    // Compared with the count just before closing, so the test does not depend on how many other
    // endpoints the connection holds.
    const size_t before = controller->getSharedCount();
    table->close();
    EXPECT_EQ(controller->getSharedCount(), before - 1);
}

}  // namespace
