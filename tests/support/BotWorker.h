#pragma once

#include <chrono>
#include <memory>

#include "platform/loop/EventLoop.h"
#include "savegame/SimpleWorker.h"
#include "support/ManualLoop.h"
#include "support/WorkerReplies.h"

namespace zt::test {

/// The app's background worker where no app runs (the self-play command, engine tests): the real
/// worker started on this thread's manual-clock loop (one of its own when the thread has none),
/// running once this is made, and stopped when it goes. The bots' searches sent through the app's
/// hooks then run there; awaitWorker lets their answers in. Header only, like WorkerReplies.h.
class BotWorker {
  public:
    BotWorker() {
        if (!pf::EventLoop::currentOrNull()) own_ = std::make_unique<ManualLoop>();
        pf::EventLoop& loop = pf::EventLoop::current();
        SimpleWorker::workerManager().startWorker();
        // The worker reports that it runs, the ping goes out 1 ms later and comes back.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!SimpleWorker::workerRunning() && std::chrono::steady_clock::now() < end) {
            awaitWorker(loop);
            if (!SimpleWorker::workerRunning()) loop.advance(1);
        }
    }
    ~BotWorker() {
        SimpleWorker::stopWorker();
        SimpleWorker::clearCaches();
    }
    BotWorker(const BotWorker&) = delete;
    BotWorker& operator=(const BotWorker&) = delete;

    bool running() const { return SimpleWorker::workerRunning(); }

  private:
    std::unique_ptr<ManualLoop> own_;
};

}  // namespace zt::test
