#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/value/List.h"
#include "platform/value/Value.h"
#include "support/ManualLoop.h"

namespace zt::test {

class FakeGameServer;
struct ReceivedCall;

/// How the server reaches a table and where the table's calls go: the class
/// alias the server calls it under, the controller its calls are sent to,
/// and the server instance id the server addresses it with (0: a table that
/// was given no id).
struct TableAddress {
    std::string alias;
    std::string controller;
    int32_t instanceId = 0;

    /// The usual names of a game: "Sueca" gives "SuecaScreenUserInterface" and "SuecaController".
    static TableAddress ofGame(const std::string& gameName, int32_t instanceId = 0);
};

class SessionStep;
/// A test of a call's arguments.
using ArgsMatcher = std::function<bool(const pf::List& args)>;

/// The steps of a session script. A method name without a dot is completed
/// with the session's address: the alias for what the server sends, the
/// controller for what it expects back; a name with a dot is taken whole
/// ("MobileLoginHandler.log").
namespace steps {

/// The server calls the table; the step ends once the app has read and run the call.
SessionStep send(std::string method, pf::List args = {});
/// The next call of that method the server gets (after the one the previous expect took).
SessionStep expect(std::string method);
SessionStep expect(std::string method, pf::List args);
SessionStep expect(std::string method, ArgsMatcher matcher);
SessionStep expect(std::string method, std::string description, ArgsMatcher matcher);
/// Expects the call, then the server sends its own.
SessionStep expectThenSend(std::string expected, std::string method, pf::List args = {});
/// No call of that method came: once a round trip has passed (see FakeGameServer::roundTrip) and the
/// worker's answers are in, whatever the app had to send before is there.
SessionStep expectNo(std::string method);
/// Moves the test's manual clock, running what falls due, with the connection kept alive.
SessionStep wait(int ms);
/// The test's own doing (a tap, a call on the table) at this point of the script.
SessionStep act(std::string description, std::function<void()> action);
/// Something about the table must hold; real I/O runs until it does or the time is up.
SessionStep check(std::string description, std::function<bool()> holds);

}  // namespace steps

/// One step of a scripted table session; made by the functions of namespace
/// steps and refined with the modifiers below.
class SessionStep {
  public:
    enum class Kind { Send, Expect, ExpectNo, Wait, Act, Check };

    SessionStep(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

    /// Expect: the call's arguments must equal these (numbers by value, lists and maps item by item).
    SessionStep& withArgs(pf::List args);
    /// Expect: the call's arguments must satisfy the matcher; the description names it in reports.
    SessionStep& where(std::string description, ArgsMatcher matcher);
    /// Expect: once the call came, the server sends this call (chained ones go in order).
    SessionStep& thenSend(std::string method, pf::List args = {});
    /// Expect: once the call came, its callback is answered with the result.
    SessionStep& thenAnswer(pf::Value result);
    /// Send: addressed to this instance id instead of the session's.
    SessionStep& toInstance(int32_t instanceId);
    /// Expect and Check: how long to wait at most, in real milliseconds, before the step fails.
    SessionStep& within(int realMs);

    Kind kind() const { return kind_; }
    /// The step as a report line, with the names completed from the address.
    std::string describe(const TableAddress& address) const;

  private:
    friend class TableSession;
    friend SessionStep steps::send(std::string, pf::List);
    friend SessionStep steps::wait(int);
    friend SessionStep steps::act(std::string, std::function<void()>);
    friend SessionStep steps::check(std::string, std::function<bool()>);

    struct Reply {
        std::string method;
        pf::List args;
    };

    Kind kind_ = Kind::Wait;
    std::string name_;
    pf::List args_;
    std::optional<pf::List> expectedArgs_;
    std::string matcherText_;
    ArgsMatcher matcher_;
    std::vector<Reply> replies_;
    std::optional<pf::Value> answer_;
    std::optional<int32_t> instanceId_;
    std::optional<int> withinMs_;
    int waitMs_ = 0;
    std::function<void()> action_;
    std::function<bool()> holds_;
};

/// A whole table session scripted as a list: the calls the fake game server
/// sends, in order, the calls it expects back, waits on the test's manual
/// clock and checks. It runs on the test's manual loop over the real
/// loopback connection, and stops at the first step that fails with a
/// report of the script, the failed step and what arrived instead:
///
///     TableSession s(server, ml, TableAddress::ofGame("Sueca", 7));
///     ASSERT_TRUE(s.run({send("enterPlayer", {"SOUTH", "ana", "av01"}),
///                        send("beginConfirmation"),
///                        wait(11000),
///                        expectThenSend("onBeginConfirmation", "beginDistribution")}));
///
/// A session looks at the calls the server gets from its making on (make it
/// before the table to see the table's first calls). The expects follow the
/// calls in order: each takes the first call of its
/// method after the call the previous expect took. Calls the script does not
/// expect are passed over, unless the session is strict, where any call to
/// the controller that an expect passes over fails it. The session needs the
/// fake server to leave the app's heart beats unanswered (its default): a
/// heart-beat round trip is how it knows that the app has read what was sent.
class TableSession {
  public:
    struct Options {
        /// A call to the controller that no expect asked for fails the expect that passes over it.
        bool strict = false;
        /// How long an expect or a check waits at most by default, in real milliseconds.
        int withinMs = kEventLimitMs;
    };

    TableSession(FakeGameServer& server, ManualLoop& loop, TableAddress address);
    TableSession(FakeGameServer& server, ManualLoop& loop, TableAddress address, Options options);

    /// A session with a table as the server addresses it: the table's alias (its game name followed by
    /// "ScreenUserInterface"), its controller, and the instance id, which the table takes as the game
    /// catalogue gives it (0 leaves the table without one).
    template <class Table>
    static TableSession with(FakeGameServer& server, ManualLoop& loop, Table& table, int32_t instanceId = 0) {
        return with(server, loop, table, instanceId, Options{});
    }
    template <class Table>
    static TableSession with(FakeGameServer& server, ManualLoop& loop, Table& table, int32_t instanceId,
                             Options options) {
        if (instanceId != 0) table.setServerInstanceId(instanceId);
        return TableSession(
            server, loop,
            {table.getGameName() + "ScreenUserInterface", table.getRemoteClassName(), instanceId}, options);
    }

    /// Runs the steps in order and stops at the first that fails; may be called again to go on.
    ::testing::AssertionResult run(const std::vector<SessionStep>& script);
    /// Waits until the app has read everything the server sent (FakeGameServer::roundTrip); false when
    /// the app is gone.
    bool sync();

    const TableAddress& address() const { return address_; }
    /// The full name a step's method stands for, on the server's side (alias) or the app's (controller).
    std::string toTable(const std::string& method) const;
    std::string toController(const std::string& method) const;
    /// Index of the first received call that later expects look at.
    size_t cursor() const { return cursor_; }

    /// A call as a report shows it: method(arg, ...) with texts quoted.
    static std::string callText(const std::string& method, const pf::List& args);
    static std::string valueText(const pf::Value& v);
    /// Equal as a test means it: numbers by value, texts, lists and maps item by item, bytes by content.
    static bool sameValue(const pf::Value& a, const pf::Value& b);
    static bool sameArgs(const pf::List& a, const pf::List& b);

  private:
    /// Runs one step; the failure text, or nothing when it passed.
    std::optional<std::string> runStep(const SessionStep& step);
    std::optional<std::string> sendCall(const std::string& method, const pf::List& args, int32_t instanceId);
    std::optional<std::string> expectCall(const SessionStep& step);
    std::optional<std::string> expectNoCall(const SessionStep& step);
    std::optional<std::string> advance(int ms);
    std::optional<size_t> findFrom(size_t from, const std::string& method) const;
    /// The calls from index from on, one a line, for reports.
    std::string callsFrom(size_t from) const;
    void resetCursorIfCleared();

    FakeGameServer& server_;
    ManualLoop& loop_;
    TableAddress address_;
    Options options_;
    size_t cursor_ = 0;
};

}  // namespace zt::test
