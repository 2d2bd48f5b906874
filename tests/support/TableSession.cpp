/*
 * Plays a script of steps against an app connected to a fake game server and turns the first step
 * that fails into a readable report. The builders in `steps` make plain step records, and
 * TableSession::run hands them one at a time to runStep, which sends calls, waits for calls or
 * moves the clock. The steps share a cursor into the server's log of received calls: an expected
 * call is searched from the cursor on and moves it past the match, so the order of a script is
 * also the order its expected calls must arrive in.
 */
#include "support/TableSession.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/value/ByteArray.h"
#include "platform/value/Map.h"
#include "support/FakeGameServer.h"
#include "support/ManualLoop.h"
#include "support/WorkerReplies.h"

namespace zt::test {

namespace {

// A heart beat of the server is answered at once; a round trip longer than this means the app is stuck.
constexpr int kSyncLimitMs = kEventLimitMs;
// The app's silence watch starts asking after a third of its 46 s time-out: a wait keeps the link
// busy well before that.
constexpr int kWaitSliceMs = 5000;
// A report lists at most this many arrivals.
constexpr size_t kReportedCalls = 25;

// A name that already has a dot is taken as complete, so a script can address another class;
// "deal" with class "XController" becomes "XController.deal".
std::string fullName(const std::string& method, const std::string& cls) {
    return method.find('.') == std::string::npos ? cls + "." + method : method;
}

}  // namespace

// ================================================================ addresses and steps

TableAddress TableAddress::ofGame(const std::string& gameName, int32_t instanceId) {
    // The game name "X" gives the alias "XScreenUserInterface" for calls to the table and
    // "XController" for calls from it.
    return {gameName + "ScreenUserInterface", gameName + "Controller", instanceId};
}

// Compared with sameArgs, so the count and the order of the arguments matter.
SessionStep& SessionStep::withArgs(pf::List args) {
    expectedArgs_ = std::move(args);
    return *this;
}

// The description serves the report alone; when it is empty the step reads "where a matcher
// holds". Arguments set with withArgs are still compared, and before the matcher runs.
SessionStep& SessionStep::where(std::string description, ArgsMatcher matcher) {
    matcherText_ = std::move(description);
    matcher_ = std::move(matcher);
    return *this;
}

// Replies add up over repeated calls and go out in that order, after the arguments have matched
// and any answer has been read.
SessionStep& SessionStep::thenSend(std::string method, pf::List args) {
    replies_.push_back({std::move(method), std::move(args)});
    return *this;
}

// Needs an expected call that came with a callback; the step fails on one without.
SessionStep& SessionStep::thenAnswer(pf::Value result) {
    answer_ = std::move(result);
    return *this;
}

// Read by send steps alone: the replies of an expect step go to the instance of the session's
// address.
SessionStep& SessionStep::toInstance(int32_t instanceId) {
    instanceId_ = instanceId;
    return *this;
}

// Replaces the session's default limit for expect and check steps; the other kinds do not read it.
SessionStep& SessionStep::within(int realMs) {
    withinMs_ = realMs;
    return *this;
}

// Names are completed by the same rule as when the step runs, so the report shows the names that
// were really sent or searched for.
std::string SessionStep::describe(const TableAddress& address) const {
    const auto toTable = [&](const std::string& m) { return fullName(m, address.alias); };
    const auto toController = [&](const std::string& m) { return fullName(m, address.controller); };
    std::string out;
    switch (kind_) {
        case Kind::Send:
            out = "send " + TableSession::callText(toTable(name_), args_);
            if (instanceId_) out += " to instance " + std::to_string(*instanceId_);
            break;
        case Kind::Expect:
            out = "expect " + toController(name_);
            // Replaces the bare name set above, so that the arguments appear in the call's own
            // brackets.
            if (expectedArgs_) out = "expect " + TableSession::callText(toController(name_), *expectedArgs_);
            if (matcher_)
                out += " where " + (matcherText_.empty() ? std::string("a matcher holds") : matcherText_);
            if (answer_) out += ", answered with " + TableSession::valueText(*answer_);
            for (const auto& r : replies_)
                out += ", then send " + TableSession::callText(toTable(r.method), r.args);
            break;
        case Kind::ExpectNo:
            out = "expect no " + toController(name_);
            break;
        case Kind::Wait:
            out = "wait " + std::to_string(waitMs_) + " ms";
            break;
        case Kind::Act:
            out = "act: " + name_;
            break;
        case Kind::Check:
            out = "check: " + name_;
            break;
    }
    return out;
}

namespace steps {

SessionStep send(std::string method, pf::List args) {
    SessionStep s(SessionStep::Kind::Send, std::move(method));
    s.args_ = std::move(args);
    return s;
}

SessionStep expect(std::string method) {
    return SessionStep(SessionStep::Kind::Expect, std::move(method));
}

SessionStep expect(std::string method, pf::List args) {
    return expect(std::move(method)).withArgs(std::move(args));
}

// The empty description makes the report fall back to its general wording.
SessionStep expect(std::string method, ArgsMatcher matcher) {
    return expect(std::move(method)).where("", std::move(matcher));
}

SessionStep expect(std::string method, std::string description, ArgsMatcher matcher) {
    return expect(std::move(method)).where(std::move(description), std::move(matcher));
}

SessionStep expectThenSend(std::string expected, std::string method, pf::List args) {
    return expect(std::move(expected)).thenSend(std::move(method), std::move(args));
}

SessionStep expectNo(std::string method) {
    return SessionStep(SessionStep::Kind::ExpectNo, std::move(method));
}

SessionStep wait(int ms) {
    SessionStep s(SessionStep::Kind::Wait, "");
    s.waitMs_ = ms;
    return s;
}

SessionStep act(std::string description, std::function<void()> action) {
    SessionStep s(SessionStep::Kind::Act, std::move(description));
    s.action_ = std::move(action);
    return s;
}

// The condition is asked repeatedly while the loop is pumped, so it should be cheap and free of
// side effects.
SessionStep check(std::string description, std::function<bool()> holds) {
    SessionStep s(SessionStep::Kind::Check, std::move(description));
    s.holds_ = std::move(holds);
    return s;
}

}  // namespace steps

// ================================================================ values in reports and comparisons

std::string TableSession::valueText(const pf::Value& v) {
    // The quotes tell the text "7" from the number 7 in a report.
    if (v.isText()) return "\"" + v.text() + "\"";
    if (v.isList() && v.list()) {
        std::string out = "[";
        for (size_t i = 0; i < v.list()->size(); ++i) out += (i ? ", " : "") + valueText((*v.list())[i]);
        return out + "]";
    }
    if (v.isMap() && v.map()) return v.map()->toJSON();
    // Bytes show as their length alone, so two different arrays of one length read the same in a
    // report.
    if (v.isBytes() && v.bytes()) return "<" + std::to_string(v.bytes()->length()) + " bytes>";
    return v.toText();
}

std::string TableSession::callText(const std::string& method, const pf::List& args) {
    std::string out = method + "(";
    for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + valueText(args[i]);
    return out + ")";
}

// Equality for expected arguments, by content and not by identity. The order of the tests matters:
// numbers and nullish values are settled before the kinds are compared, since values of different
// kinds may be equal there.
bool TableSession::sameValue(const pf::Value& a, const pf::Value& b) {
    if (a.isNumeric() && b.isNumeric()) {
        const double x = a.toNumber(), y = b.toNumber();
        // Numbers compare by value whatever their kind, so 3 equals 3.0. NaN is equal to NaN here,
        // unlike with ==, so a script can expect one.
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    // Any two nullish values are equal, and a nullish value equals nothing else.
    if (a.isNullish() || b.isNullish()) return a.isNullish() && b.isNullish();
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case pf::Value::Kind::Text:
            return a.text() == b.text();
        case pf::Value::Kind::Bool:
            return a.asBool() == b.asBool();
        case pf::Value::Kind::List:
            // When a list pointer is null, the two are equal only if both are null; maps and bytes
            // below follow the same rule.
            return a.list() && b.list() ? sameArgs(*a.list(), *b.list()) : a.list() == b.list();
        case pf::Value::Kind::Map: {
            if (!a.map() || !b.map()) return a.map() == b.map();
            auto ka = a.map()->getKeys(), kb = b.map()->getKeys();
            // Sorted because the order of a map's keys must not decide equality.
            std::sort(ka.begin(), ka.end());
            std::sort(kb.begin(), kb.end());
            // With the key sets equal, looking up the keys of one map covers both.
            if (ka != kb) return false;
            return std::all_of(ka.begin(), ka.end(), [&](const std::string& k) {
                return sameValue(a.map()->get(k), b.map()->get(k));
            });
        }
        case pf::Value::Kind::Bytes:
            return a.bytes() && b.bytes() ? a.bytes()->bytes() == b.bytes()->bytes() : a.bytes() == b.bytes();
        default:
            return a.strictEquals(b);
    }
}

bool TableSession::sameArgs(const pf::List& a, const pf::List& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameValue(a[i], b[i])) return false;
    return true;
}

// ================================================================ the session

TableSession::TableSession(FakeGameServer& server, ManualLoop& loop, TableAddress address)
    : TableSession(server, loop, std::move(address), Options{}) {}

// The cursor starts at the end of the log, so calls received before the session was made cannot
// satisfy its first expect step.
TableSession::TableSession(FakeGameServer& server, ManualLoop& loop, TableAddress address, Options options)
    : server_(server),
      loop_(loop),
      address_(std::move(address)),
      options_(options),
      cursor_(server.calls().size()) {}

std::string TableSession::toTable(const std::string& method) const {
    return fullName(method, address_.alias);
}

std::string TableSession::toController(const std::string& method) const {
    return fullName(method, address_.controller);
}

::testing::AssertionResult TableSession::run(const std::vector<SessionStep>& script) {
    // Stops at the first failure, since later steps build on earlier ones. The cursor stays where
    // it is, so another run on the same session continues from there.
    for (size_t i = 0; i < script.size(); ++i) {
        auto failure = runStep(script[i]);
        if (!failure) continue;
        std::ostringstream out;
        out << "table session (" << address_.alias << " -> " << address_.controller << ", instance "
            << address_.instanceId << ") failed at step " << (i + 1) << " of " << script.size() << ":\n  "
            << script[i].describe(address_) << "\n  " << *failure << "\nthe script:\n";
        // With step 3 of 5 failing, steps 1 and 2 are marked ok, 3 FAIL, and 4 and 5 get dashes as
        // not run.
        for (size_t k = 0; k < script.size(); ++k)
            out << (k < i    ? "   ok   "
                    : k == i ? " > FAIL "
                             : "   --   ")
                << (k + 1) << ". " << script[k].describe(address_) << "\n";
        return ::testing::AssertionFailure() << out.str();
    }
    return ::testing::AssertionSuccess();
}

// Callers rely on a completed round trip to mean that the app has read what was sent before it.
bool TableSession::sync() {
    return server_.roundTrip(loop_, kSyncLimitMs);
}

// An action may clear the server's log between steps. A cursor of 5 over a log of 2 calls then
// points past the end, and the search restarts at 0.
void TableSession::resetCursorIfCleared() {
    if (cursor_ > server_.calls().size()) cursor_ = 0;
}

// Returns nothing when the step passed, else the reason it failed.
std::optional<std::string> TableSession::runStep(const SessionStep& step) {
    resetCursorIfCleared();
    switch (step.kind_) {
        case SessionStep::Kind::Send:
            return sendCall(toTable(step.name_), step.args_, step.instanceId_.value_or(address_.instanceId));
        case SessionStep::Kind::Expect:
            return expectCall(step);
        case SessionStep::Kind::ExpectNo:
            return expectNoCall(step);
        case SessionStep::Kind::Wait:
            return advance(step.waitMs_);
        case SessionStep::Kind::Act:
            if (step.action_) step.action_();
            return std::nullopt;
        case SessionStep::Kind::Check: {
            const int limit = step.withinMs_.value_or(options_.withinMs);
            // A check without a condition passes. The cursor does not move, so calls that arrive
            // while it waits remain for later expect steps.
            if (!step.holds_ || loop_.pumpUntil(step.holds_, limit)) return std::nullopt;
            return "it did not hold within " + std::to_string(limit) + " ms; the server got since the last " +
                   "expected call:\n" + callsFrom(cursor_);
        }
    }
    return std::nullopt;
}

std::optional<std::string> TableSession::sendCall(const std::string& method, const pf::List& args,
                                                  int32_t instanceId) {
    // Tested first so that a missing app is reported at once, not as a failed round trip.
    if (!server_.clientConnected()) return "no app is connected to the fake server";
    server_.call(method, args, instanceId);
    if (!sync())
        return "the app did not read the call: the connection " +
               std::string(server_.clientConnected() ? "is stuck" : "was closed");
    return std::nullopt;
}

std::optional<size_t> TableSession::findFrom(size_t from, const std::string& method) const {
    const auto& calls = server_.calls();
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].method == method) return i;
    return std::nullopt;
}

// The numbers shown are positions in the server's whole log, so they agree between the messages of
// one report.
std::string TableSession::callsFrom(size_t from) const {
    const auto& calls = server_.calls();
    if (from >= calls.size()) return "    (nothing)\n";
    std::string out;
    for (size_t i = from; i < calls.size() && i < from + kReportedCalls; ++i)
        out += "    #" + std::to_string(i) + " " + callText(calls[i].method, calls[i].args) +
               (calls[i].withCallback ? " [callback " + std::to_string(calls[i].callbackId) + "]" : "") +
               "\n";
    // With 30 calls from the cursor on, 25 are listed and the last line says 5 more.
    if (calls.size() > from + kReportedCalls)
        out += "    ... and " + std::to_string(calls.size() - from - kReportedCalls) + " more\n";
    return out;
}

// Waits for the call, takes it, then tests it in a fixed order: strictness, arguments, matcher.
// Only a call that passes all of them is answered and followed by the replies.
std::optional<std::string> TableSession::expectCall(const SessionStep& step) {
    const std::string method = toController(step.name_);
    const int limit = step.withinMs_.value_or(options_.withinMs);
    loop_.pumpUntil([&] { return findFrom(cursor_, method).has_value(); }, limit);
    // Searched again because the pump yields no position; this also decides between arrival and
    // time-out.
    const auto at = findFrom(cursor_, method);
    if (!at) {
        std::string why = "nothing of it arrived within " + std::to_string(limit) + " ms";
        // Tells a call that never came from one the cursor has already passed, which usually
        // points to steps in the wrong order.
        if (auto earlier = findFrom(0, method); earlier && *earlier < cursor_)
            why += " (one came before, as #" + std::to_string(*earlier) +
                   ", which an earlier step took or went past)";
        return why + "; what arrived instead, since the last expected call:\n" + callsFrom(cursor_);
    }
    // The step takes the call it found, even when it fails on it: a later run goes on after it.
    const size_t from = cursor_;
    // Calls between the old cursor and the match are passed over for good: from 4 with a match at
    // 7 the cursor becomes 8, and 4 to 6 can no longer be expected.
    cursor_ = *at + 1;
    // A copy, because the round trips below may add calls to the log and move its entries.
    const ReceivedCall call = server_.calls()[*at];
    if (options_.strict) {
        std::string passed;
        for (size_t i = from; i < *at; ++i) {
            const auto& c = server_.calls()[i];
            // A prefix test: the dot keeps a class whose name merely starts like the controller's
            // from counting. Calls to other classes do not trouble a strict session.
            if (c.method.rfind(address_.controller + ".", 0) == 0)
                passed += "    #" + std::to_string(i) + " " + callText(c.method, c.args) + "\n";
        }
        if (!passed.empty()) return "calls no step expected came before it:\n" + passed;
    }
    if (step.expectedArgs_ && !sameArgs(call.args, *step.expectedArgs_))
        return "it arrived as #" + std::to_string(*at) + " " + callText(call.method, call.args) +
               ", not with the arguments expected";
    if (step.matcher_ && !step.matcher_(call.args))
        return "it arrived as #" + std::to_string(*at) + " " + callText(call.method, call.args) +
               ", which does not match";
    // The answer goes out before the replies, under the callback id the app sent, and is read
    // before the first reply leaves.
    if (step.answer_) {
        if (!call.withCallback) return "it arrived without a callback to answer";
        server_.sendResult(call.method, *step.answer_, call.callbackId);
        if (!sync()) return "the app did not read the answer";
    }
    for (const auto& reply : step.replies_)
        if (auto failure = sendCall(toTable(reply.method), reply.args, address_.instanceId))
            return "then sending " + callText(toTable(reply.method), reply.args) + ": " + *failure;
    return std::nullopt;
}

// Looks at what came since the last expected call, including calls that arrived before this step
// began. The cursor stays, so those calls can still be expected later.
std::optional<std::string> TableSession::expectNoCall(const SessionStep& step) {
    const std::string method = toController(step.name_);
    // What the worker answers may make the app send more: the trip is made again after it.
    if (server_.clientConnected()) {
        if (!sync()) return "the app did not answer the round trip";
        if (!awaitWorker(loop_.loop)) return "the background worker did not answer";
        // The link may have closed while the worker was awaited; then there is nothing left to
        // wait for and the log is searched as it stands.
        if (server_.clientConnected() && !sync()) return "the app did not answer the round trip";
    }
    if (auto at = findFrom(cursor_, method)) {
        const auto& c = server_.calls()[*at];
        return "it arrived as #" + std::to_string(*at) + " " + callText(c.method, c.args);
    }
    return std::nullopt;
}

std::optional<std::string> TableSession::advance(int ms) {
    // What was sent is read before the clock moves, and a long wait keeps the link busy. Without an app
    // on the line (a script that dropped it) the clock simply moves.
    const auto syncIfConnected = [&] {
        // A failed round trip counts as a failure only while the app is still connected: one that
        // closes its connection during the trip has left, not got stuck.
        return !server_.clientConnected() || sync() || !server_.clientConnected();
    };
    if (!syncIfConnected()) return "the app did not read what was sent before the wait";
    // A wait of 12000 ms moves the clock by 5000, 5000 and 2000, with a round trip after each; a
    // wait of 0 makes just the trip above.
    for (int left = ms; left > 0; left -= kWaitSliceMs) {
        loop_.advance(std::min(left, kWaitSliceMs));
        if (!syncIfConnected()) return "the app stopped answering during the wait";
    }
    return std::nullopt;
}

}  // namespace zt::test
