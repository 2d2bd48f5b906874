/*
 * Runs preloading as a sequence driven by frames: reaching the stage starts setup() once, which
 * lays out the art and registers onFrame(); that counts up, loads the queued libraries and ends in
 * finish(). The hand-over waits for three things together: the frame counter, the reported load
 * progress and the end of the queue. The worker copy gets no art from the constructor, and the
 * same isPrimordial() test keeps setup() from running there.
 */
#include "graphics/shell/PreloaderMain.h"

#include <cmath>
#include <fstream>

#include "platform/display/ClipLibrary.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "savegame/SimpleWorker.h"
#include "utils/AppShell.h"
#include "utils/ExtensionLoader.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

/// The closest integer, halves going up.
int preloaderNearest(double x) {
    return static_cast<int>(std::floor(x + 0.5));
}

}  // namespace

// A file that can't be opened gives an empty list, as the first getline fails; preloading then has
// nothing to initialise.
std::vector<std::string> PreloaderMain::extensionList() {
    std::vector<std::string> out;
    std::ifstream in(AppShell::resourcePath(EXTENSIONS_FILE));
    std::string line;
    while (std::getline(in, line)) {
        line = ZTStringUtils::trim(line);
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

PreloaderMain::PreloaderMain(OnComplete onComplete, std::vector<std::string> extensions)
    : extensionsQueue(std::move(extensions)), onComplete_(std::move(onComplete)) {
    setName("PreloaderMain");
    stop();
    if (!AppShell::isPrimordial()) {
        // The worker copy: only the worker's side of the bridge.
        SimpleWorker::workerManager();
        return;
    }
    // The art drawn for the preloader: `logo` and `progressBar`.
    auto art = pf::ClipLibrary::createAs<pf::MovieClip>("PreloaderMain");
    // Walks a copy of the list, so handing each child over to this clip can't disturb the
    // iteration.
    auto kids = art->children();
    for (const auto& child : kids) addChild(child);
    progressBar_ = getChild<pf::MovieClip>("progressBar");
}

PreloaderMain::~PreloaderMain() {
    // The loop may already be gone at shutdown, hence currentOrNull(). After finish() the id is 0
    // and nothing is left to remove.
    if (frameListener_)
        if (auto* loop = pf::EventLoop::currentOrNull()) loop->removeFrameListener(frameListener_);
}

void PreloaderMain::setRealProgress(double loaded, double total) {
    // Cut down, not rounded: 999 of 1000 bytes gives 99, so onFrame() keeps waiting until
    // everything is in. An unknown total counts as loaded.
    realProgress = total > 0 ? static_cast<unsigned>(loaded * 100 / total) : 100;
}

void PreloaderMain::onStageChanged(pf::Stage* stage) {
    if (stage && !setUp_ && AppShell::isPrimordial()) setup();
}

void PreloaderMain::setup() {
    setUp_ = true;
    auto* s = stage();
    s->setColor(0x000000);
    const double cx = s->stageWidth() / 2.0, cy = s->stageHeight() / 2.0;
    if (auto logo = getChildByName("logo")) {
        logo->setScale(2.5);
        logo->setX(cx - logo->width() / 2);
        logo->setY(cy - logo->height() / 2 - 40);
        if (progressBar_) {
            progressBar_->setX(cx - progressBar_->width() / 2);
            progressBar_->setY(logo->y() + logo->height() + 40);
        }
    }
    if (progressBar_) {
        progressBar_->gotoAndStop(2);
        if (auto text = progressBar_->getChild<pf::MovieClip>("progressText")) {
            text->gotoAndStop("till1000");
            if (auto d1 = text->getChildByName("digit1")) d1->setVisible(false);
            if (auto d3 = text->getChild<pf::MovieClip>("digit3")) d3->gotoAndStop(12);
        }
    }
    frameListener_ = pf::EventLoop::current().addFrameListener([this] { onFrame(); }, owner());
}

void PreloaderMain::onFrame() {
    if (finished_) return;
    _progress += 2;
    const bool remaining = currentExtensionIndex < static_cast<int>(extensionsQueue.size());
    // With realProgress at 100, the first library loads on the third frame (_progress 6) and the
    // others on every second frame after it, so the bar can move between two loads.
    if (realProgress >= 100 && _progress > 4 && remaining && !lastFrameLoadedAne) {
        // A failure is written by the loader; the next one follows.
        ExtensionLoader::loadExtension(extensionsQueue[currentExtensionIndex++]);
        lastFrameLoadedAne = true;
    } else {
        lastFrameLoadedAne = false;
    }
    // Worked out after the load above, so the frame that loads the last library can also finish.
    // An empty queue finishes on frame 50.
    const bool done = currentExtensionIndex >= static_cast<int>(extensionsQueue.size());
    if (_progress >= 100 && realProgress >= 100 && done) {
        finish();
        return;
    }
    if (_progress > 100) {
        _progress = 100;
        if (!done) {
            pf::trace("extensions load list not ended");
            return;
        }
    }
    showPercentage(std::min(50, preloaderNearest(_progress * 0.5)));
}

void PreloaderMain::showPercentage(unsigned p) {
    progressBarPercentage = p;
    if (!progressBar_) return;
    if (auto text = progressBar_->getChild<pf::MovieClip>("progressText")) {
        if (auto d1 = text->getChild<pf::MovieClip>("digit1")) {
            // Frame 1 of a digit shows 0, hence the + 1: 37 puts digit1 on frame 4 and digit2 on
            // frame 8. The tens stay hidden below 10.
            d1->gotoAndStop(static_cast<int>(p / 10) + 1);
            if (d1->currentFrame() > 1) d1->setVisible(true);
        }
        if (auto d2 = text->getChild<pf::MovieClip>("digit2")) d2->gotoAndStop(static_cast<int>(p % 10) + 1);
    }
    // Spreads 0 to 50 over frames 2 to 15: 25 gives 2 + 6.5 = 8.5, so frame 9.
    progressBar_->gotoAndStop(std::max(2, std::min(15, preloaderNearest(2 + p / 50.0 * 13))));
}

void PreloaderMain::finish() {
    finished_ = true;
    if (frameListener_) pf::EventLoop::current().removeFrameListener(frameListener_);
    frameListener_ = 0;
    // Leaving the parent may drop the last other reference, so this one keeps the object alive
    // until the callback has returned. It needs the object to be owned by a shared_ptr.
    auto keep = shared_from_this();
    if (parent()) parent()->removeChild(this);
    if (onComplete_) onComplete_(MAIN_CLASS);
}

}  // namespace zt
