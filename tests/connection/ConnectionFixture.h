/*
 * Drives the controller singleton on a manual clock against a fake server on the local machine,
 * and keeps what comes out in plain vectors. Console lines arrive through the trace sink,
 * controller events through listeners added in SetUp, and server calls through the recorder's
 * method table. Tests pump the loop until a condition holds, then compare the vectors. Time moves
 * when a test advances it, so time limits can be checked to the millisecond.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/DIVUShared.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "platform/loop/Trace.h"
#include "support/FakeGameServer.h"
#include "support/ManualLoop.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"

namespace zt::test {

/// A listener that records what the server calls on it.
class RecordingListener : public SharedListener {
  public:
    explicit RecordingListener(std::string accepts) : accepts_(std::move(accepts)) {}
    // Exact comparison, so a call under a short class name matches only once the controller has
    // translated it.
    bool hasClassAvailableForInvocation(const std::string& c) const override { return c == accepts_; }
    std::string toString() const override { return "Recording(" + accepts_ + ")"; }

    void setUsersRoomList(const pf::Value& list) { calls.push_back("setUsersRoomList " + list.toText()); }
    void setCurrentPlayer(const std::string& seat) { calls.push_back("setCurrentPlayer " + seat); }
    void boom() { throw std::runtime_error("kaput"); }
    // The exception text says at most "user", never the password itself, so a password in the
    // console could not have come from here.
    void onUserRegistered(const pf::Value&, const std::string& password, const std::string&) {
        throw std::runtime_error("cannot register " + std::string(password.empty() ? "" : "user"));
    }

    // A call is matched by the strings given here. A method left out of the table is reported as
    // not found, even if the class has it.
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable t = pf::MethodTable::of<RecordingListener>()
                                             .add("setUsersRoomList", &RecordingListener::setUsersRoomList)
                                             .add("setCurrentPlayer", &RecordingListener::setCurrentPlayer)
                                             .add("boom", &RecordingListener::boom)
                                             .add("onUserRegistered", &RecordingListener::onUserRegistered);
        return t;
    }

    std::vector<std::string> calls;

  private:
    std::string accepts_;
};

/// A manual-clock loop, a fake server, and the controller, with the console
/// and the controller's events captured.
class ConnectionTest : public ManualLoopTest {
  protected:
    void SetUp() override {
        // Set before the controller is created, so that its first lines are captured too.
        oldSink_ = pf::setTraceSink([this](const std::string& l) { console.push_back(l); });
        Logger::fixLevels(Logger::TRACE, Logger::FATAL);
        DIVUSharedController::initInstance();
        c = DIVUSharedController::getInstance();
        for (const char* e :
             {DIVUSharedController::COMPLETE_EVENT, DIVUSharedController::ERROR_EVENT,
              DIVUSharedController::WRONG_VERSION_EVENT, DIVUSharedController::CHECKING_CONNECTION_EVENT,
              DIVUSharedController::CONNECTION_FINE_EVENT})
            c->addEventListener(e, [this, e](pf::Event&) { events.push_back(e); });
    }
    void TearDown() override {
        // The controller goes first and the sink last: the sink captures this fixture, and lines
        // logged during teardown still need it.
        DIVUSharedController::destroyInstance();
        DIVUUser::setInstance(nullptr);
        AppShell::set({});
        Logger::resetLevels();
        pf::setTraceSink(oldSink_);
    }

    /// Connects and waits for the version to be accepted.
    void connectAndCheck() {
        c->connect("127.0.0.1", server.port());
        // A failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(pumpUntil([&] { return c->isConnected(); }));
    }
    /// Collects what escapes to the loop's uncaught-error handler.
    void captureUncaught() {
        ml.loop.setUncaughtHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                uncaught.push_back(ex.what());
            }
        });
    }
    std::vector<std::string> uncaught;

    /// Moves time on while the server shows signs of life every 10 s.
    void advanceAlive(int64_t ms) {
        while (ms > 0) {
            // 25000 ms becomes steps of 10000, 10000 and 5000, each followed by a heart beat.
            int64_t step = std::min<int64_t>(ms, 10000);
            advance(step);
            ms -= step;
            server.sendHeartBeat();
            // Waits until the controller has stamped the heart beat with the current time;
            // otherwise the next step could run with the old stamp.
            ASSERT_TRUE(pumpUntil([&] { return c->lastMsgTime() == ml.now(); }));
        }
    }
    bool waitForCalls(const std::string& method, size_t n = 1) {
        // Counts calls since the last clearCalls, so waiting for a second call of the same method
        // needs n = 2.
        return pumpUntil([&] { return server.callsOf(method).size() >= n; });
    }
    bool consoleHas(const std::string& part) const {
        for (const auto& l : console)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }

    FakeGameServer server;
    // Borrowed from the singleton; not valid after TearDown.
    DIVUSharedController* c = nullptr;
    std::vector<std::string> console;
    std::vector<std::string> events;

  private:
    std::function<void(const std::string&)> oldSink_;
};

}  // namespace zt::test
