// Scripted table sessions against the stand-in table: the fake server seats
// the players, asks for the begin confirmation and runs a few turns, and a
// failed step says which it was and what came instead.
#include "TableFixture.h"

using namespace zt;
using namespace zt::test::steps;
using zt::test::TableAddress;
using zt::test::TableSession;
using zt::test::TableTest;

namespace {

// Each test builds a list of steps and hands it to run, which works through them in order. send is
// a call from the server to the table, expect waits for one from the table, check reads state and
// act runs local code. The result converts to bool and carries a message when it is false.
class SessionTest : public TableTest {
  protected:
    /// A server-run training table: it has an endpoint and confirms the begin by itself.
    std::shared_ptr<test::StandInTable> openTable() { return open("BELOTE", "TREINO"); }

    // The user takes SOUTH and bots take the other three seats. All four are needed before the
    // table counts as full.
    static std::vector<test::SessionStep> seatFour() {
        return {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                send("enterPlayer", {"WEST", "bot_bia", "av02"}),
                send("enterPlayer", {"NORTH", "bot_caio", "av03"}),
                send("enterPlayer", {"EAST", "bot_duda", "av04"})};
    }
    /// The user's play, as a game table sends it.
    static void play(test::StandInTable& t, const std::string& card) {
        t.propagateMethod("standInPlay", pf::List::make({card}));
    }
};

TEST_F(SessionTest, SeatsBeginConfirmationAndAFewTurns) {
    connect();
    auto t = openTable();
    auto s = session(*t, 7);
    // The address is built from the game's name: Belote plus a fixed ending for each direction of
    // the calls.
    EXPECT_EQ(s.address().alias, "BeloteScreenUserInterface");
    EXPECT_EQ(s.address().controller, "BeloteController");
    // Seating is a run of its own, so a failure there stops the test before the turns. The table
    // keeps its state between the two runs.
    ASSERT_TRUE(s.run(seatFour()));
    ASSERT_TRUE(s.run({
        check("four seats taken", [&] { return t->isBoardFull() && t->getNick("EAST") == "bot_duda"; }),
        send("beginConfirmation"),
        expectThenSend("onBeginConfirmation", "beginDistribution"),
        check("the match began", [&] { return t->hasGameBegan(); }),
        send("setCurrentPlayer", {"SOUTH"}),
        check("the user's turn", [&] { return t->isMyTurn(); }),
        act("the user plays", [&] { play(*t, "c01a13"); }),
        expect("standInPlay", {"c01a13"}).thenSend("setCurrentPlayer", {"WEST"}),
        check("west's turn", [&] { return !t->isMyTurn() && t->getCurrentPlayerPosition() == "WEST"; }),
        send("setCurrentPlayer", {"NORTH"}),
        send("setCurrentPlayer", {"EAST"}),
        send("setCurrentPlayer", {"SOUTH"}),
        act("the user plays again", [&] { play(*t, "o07a04"); }),
        expect("standInPlay", "a diamond",
               [](const pf::List& a) { return a.at(0).toText().rfind('o', 0) == 0; }),
        expectNo("onBeginConfirmation"),
    }));
}

// Three ways of addressing are tried with different numbers, 12, 13 and 14, so the value on the
// table tells which call got through. The first must leave it at 0.
TEST_F(SessionTest, TheInstanceIdAddressesTheTable) {
    connect();
    auto t = openTable();
    auto s = session(*t, 7);
    EXPECT_EQ(s.address().instanceId, 7);
    ASSERT_TRUE(s.run({
        send("setTableNumber", {12}).toInstance(8),
        check("a call for another table is not taken", [&] { return t->getTableNumber() == 0; }),
        send("setTableNumber", {13}),
        check("its own is", [&] { return t->getTableNumber() == 13; }),
        send("BeloteScreenUserInterface.setTableNumber", {14}),
        check("a full name goes as it is", [&] { return t->getTableNumber() == 14; }),
    }));
}

// These runs are meant to fail, so the assertions are on the result being false and on the text of
// its message. The same session is used again after each failure.
TEST_F(SessionTest, AFailedStepSaysWhichItWasAndWhatCameInstead) {
    connect();
    auto t = openTable();
    auto s = session(*t);
    // Nothing of the expected method: the report lists what did come.
    auto missing = s.run({send("beginConfirmation"), expect("onFillWithBots").within(100)});
    ASSERT_FALSE(missing);
    const std::string m1 = missing.message();
    EXPECT_NE(m1.find("failed at step 2 of 2"), std::string::npos) << m1;
    EXPECT_NE(m1.find("expect BeloteController.onFillWithBots"), std::string::npos) << m1;
    EXPECT_NE(m1.find("what arrived instead"), std::string::npos) << m1;
    EXPECT_NE(m1.find("BeloteController.onBeginConfirmation()"), std::string::npos) << m1;
    EXPECT_NE(m1.find(" > FAIL 2."), std::string::npos) << m1;
    // The right method with other arguments.
    auto wrong =
        s.run({act("the user plays", [&] { play(*t, "c01a13"); }), expect("standInPlay", {"c02a13"})});
    ASSERT_FALSE(wrong);
    const std::string m2 = wrong.message();
    EXPECT_NE(m2.find("BeloteController.standInPlay(\"c01a13\"), not with the arguments expected"),
              std::string::npos)
        << m2;
    // A call that should not have come.
    auto extra = s.run({act("the user plays", [&] { play(*t, "e05a02"); }), expectNo("standInPlay")});
    ASSERT_FALSE(extra);
    EXPECT_NE(std::string(extra.message()).find("standInPlay(\"e05a02\")"), std::string::npos)
        << extra.message();
}

TEST_F(SessionTest, AStrictSessionRefusesCallsNoStepExpected) {
    connect();
    auto t = openTable();
    auto s = TableSession::with(server, ml, *t, 0, {.strict = true});
    // Two calls leave the table in one step. Expecting only the pass means the play came first
    // without a step for it, which a strict session reports.
    const auto playThenPass = [&] {
        play(*t, "c01a13");
        t->propagateMethod("standInPass");
    };
    auto r = s.run({act("a play, then a pass", playThenPass), expect("standInPass")});
    ASSERT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("calls no step expected came before it"), std::string::npos)
        << r.message();
    EXPECT_NE(std::string(r.message()).find("BeloteController.standInPlay(\"c01a13\")"), std::string::npos)
        << r.message();
    // Every call of the controller expected, in order, passes; calls to other handlers never count.
    const auto logLine = [&] { controller->propagateMethod("MobileLoginHandler.log", {2, "x", ""}); };
    // Here the play is expected before the pass, in the order they are sent. The log line goes to
    // another handler, so it needs no step of its own.
    EXPECT_TRUE(s.run({act("a log line", logLine), act("a play, then a pass", playThenPass),
                       expect("standInPlay", {"c01a13"}), expect("standInPass")}));
}

TEST_F(SessionTest, WaitsMoveTheManualClockAndKeepTheLinkAlive) {
    connect();
    auto t = openTable();
    auto s = session(*t);
    // Scheduled before the run, so the waits add up from the same moment: after 2999 ms the call
    // must not have come, and one more millisecond brings it.
    pf::EventLoop::current().schedule(
        3000, [&] { t->propagateMethod("late"); }, t->owner());
    // Starts without a value and is filled by the callback during the run. The check asks isBool
    // first, so an answer that never came fails the step instead of being read as a bool.
    pf::Value answered;
    ASSERT_TRUE(s.run({
        expectNo("late"),
        wait(2999),
        expectNo("late"),
        wait(1),
        expect("late"),
        // Longer than the connection's silence limit: the session keeps the link alive.
        wait(60000),
        check("still connected", [&] { return controller->isConnected() && server.clientConnected(); }),
        act("a call with a callback",
            [&] {
                t->propagateMethod("canRaiseBet", pf::List::make({200}),
                                   [&](const pf::Value& v) { answered = v; });
            }),
        expect("canRaiseBet", {200}).thenAnswer(true),
        check("the table got the answer", [&] { return answered.isBool() && answered.asBool(); }),
    }));
}

TEST_F(SessionTest, ValuesCompareAsATestMeansThem) {
    auto list = [](std::initializer_list<pf::Value> v) { return pf::Value(pf::List::make(v)); };
    // Numbers are equal by value, so 3 matches 3.0, but not the text "3", and true does not match
    // 1. Null equals an unset value yet not 0. Lists must agree in length, while the order of a
    // map's keys does not matter.
    const struct {
        pf::Value a, b;
        bool same;
    } cases[] = {
        {3, 3.0, true},
        {3, "3", false},
        {"a", "a", true},
        {true, 1, false},
        {pf::Value::null(), pf::Value(), true},
        {pf::Value::null(), 0, false},
        {list({1, "x"}), list({1.0, "x"}), true},
        {list({1, "x"}), list({1}), false},
        {pf::Value(pf::Map::make({{"a", 1}, {"b", list({2})}})),
         pf::Value(pf::Map::make({{"b", list({2})}, {"a", 1}})), true},
        {pf::Value(pf::Map::make({{"a", 1}})), pf::Value(pf::Map::make({{"a", 2}})), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableSession::sameValue(c.a, c.b), c.same)
            << TableSession::valueText(c.a) << " vs " << TableSession::valueText(c.b);
    // Texts are quoted, numbers are bare and a nested list keeps its brackets, so 3 and "3" can be
    // told apart in a failure message.
    EXPECT_EQ(TableSession::callText("X.y", {"SOUTH", 3, list({true})}), "X.y(\"SOUTH\", 3, [true])");
    EXPECT_EQ(TableAddress::ofGame("Truco", 4).alias, "TrucoScreenUserInterface");
    EXPECT_EQ(TableAddress::ofGame("Truco", 4).controller, "TrucoController");
}

}  // namespace
