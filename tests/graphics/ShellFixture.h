#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../utils/CoreFixture.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/shell/CoinsManager.h"
#include "platform/loop/Trace.h"
#include "platform/native/UrlOpener.h"
#include "support/FakeGameServer.h"
#include "utils/Logger.h"

namespace zt::test {

/// The core's test set-up with a fake game server, the connection
/// controller and the analytics events the app reports.
class ShellTest : public CoreTest {
  protected:
    struct Tracked {
        std::string name;
        pf::Map params;
    };

    ShellTest() {
        // The list is only ever touched on this test's thread: a line logged on another (the
        // background worker's, an I/O helper's) comes in through this thread's loop, in its order.
        oldSink_ = pf::setTraceSink([this, here = std::this_thread::get_id(), poster = ml.loop.poster(),
                                     alive = std::weak_ptr<int>(alive_)](const std::string& l) {
            if (std::this_thread::get_id() == here) {
                console.push_back(l);
                return;
            }
            poster->post([this, alive, l] {
                if (alive.lock()) console.push_back(l);
            });
        });
        Logger::fixLevels(Logger::TRACE, Logger::FATAL);
        DIVUUser::registerRecord();
        DIVUUser::resetAll();
        // Each test is a run of the app: the training level starts at easy.
        BotDificultyDialog::resetRunLevel();
        // and no coin increment was asked for yet (the exploit guard's clock starts unset).
        CoinsManager::reset();
        // A link the app opens is not handed to the desktop's browser; a test that checks links sets its own.
        pf::UrlOpener::setLauncher([](const std::vector<std::string>&) { return true; });
        CoreServices::hooks().trackCustomEvent = [this](const std::string& n, const pf::Map& p) {
            tracked.push_back({n, p});
        };
        DIVUSharedController::initInstance();
        c = DIVUSharedController::getInstance();
    }
    ~ShellTest() override {
        DIVUSharedController::destroyInstance();
        DIVUUser::resetAll();
        pf::UrlOpener::setLauncher({});
        Logger::resetLevels();
        pf::setTraceSink(oldSink_);
    }

    void connectAndCheck() {
        c->connect("127.0.0.1", server.port());
        ASSERT_TRUE(pumpUntil([&] { return c->isConnected(); }));
    }
    bool waitForCalls(const std::string& method, size_t n = 1) {
        return pumpUntil([&] { return server.callsOf(method).size() >= n; });
    }
    bool consoleHas(const std::string& part) const { return consoleCount(part) > 0; }
    /// How many lines logged so far hold the text.
    int consoleCount(const std::string& part) const {
        int n = 0;
        for (const auto& l : console) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<Tracked> trackedNamed(const std::string& name) const {
        std::vector<Tracked> out;
        for (const auto& t : tracked)
            if (t.name == name) out.push_back(t);
        return out;
    }

    FakeGameServer server;
    DIVUSharedController* c = nullptr;
    std::vector<std::string> console;
    std::vector<Tracked> tracked;

  private:
    std::function<void(const std::string&)> oldSink_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace zt::test
