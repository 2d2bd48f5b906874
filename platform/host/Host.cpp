#include "platform/host/Host.h"

#include "platform/loop/EventLoop.h"
#include "platform/loop/Memory.h"
#include "platform/loop/Trace.h"
#include "platform/tween/TweenEngine.h"

namespace pf {

Host::Host(int width, int height) : stage_(std::make_shared<Stage>(width, height)) {
    if (EventLoop* loop = EventLoop::currentOrNull())
        loop->addFrameListener([this] { runFrame(); }, owner_);
    else
        trace("Host: no event loop on this thread; frames run only when asked");
}

Host::~Host() {
    owner_.cancelAll();
}

void Host::runFrame() {
    ++frames_;
    stage_->enterFrame();
    TweenEngine::current().tick();
    afterFrame();
    // What screens let go (a table left, a screen rebuilt) would otherwise stay with the process.
    if (EventLoop* loop = EventLoop::currentOrNull();
        loop && loop->now() - collectCheckedAt_ >= COLLECT_CHECK_MS) {
        collectCheckedAt_ = loop->now();
        Memory::collectIfDue();
    }
}

}  // namespace pf
