#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenClips.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/StageMetrics.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Trace.h"
#include "utils/CoreFixture.h"

namespace zt::test {

/// A screen that records its life-cycle calls, of a kind chosen by the test.
class RecordingScreen : public Screen {
  public:
    RecordingScreen(std::string name, std::vector<std::string>& log, ScreenKind kind = ScreenKind::Other,
                    bool table = false)
        : name_(std::move(name)), log_(log), kind_(kind), table_(table) {}
    std::string typeName() const override { return name_; }
    ScreenKind screenKind() const override { return kind_; }
    bool isGameTable() const override { return table_; }
    void init() override {
        Screen::init();
        log_.push_back(name_ + ".init");
    }
    void reinit() override { log_.push_back(name_ + ".reinit"); }
    void deInit() override { log_.push_back(name_ + ".deInit"); }
    void destroy() override { log_.push_back(name_ + ".destroy"); }
    std::string getRemoteClassName() const override { return remoteClass; }
    // For tests: the protected operations.
    using Screen::createShared;
    using Screen::drawConfirmOverlay;
    using Screen::onKeyboardActivate;
    using Screen::onKeyboardDeactivate;
    using Screen::removeText;
    using Screen::setLocalSystem;

    std::string remoteClass = "TrucoController";

  private:
    std::string name_;
    std::vector<std::string>& log_;
    ScreenKind kind_;
    bool table_;
};

/// A root like the shell's: the bottom of the stack, whose back step does nothing.
class TestRoot : public Screen {
  public:
    std::string typeName() const override { return "Entry"; }
    ScreenKind screenKind() const override { return ScreenKind::Root; }
    void goBack() override {}
};

/// A headless stage of 1137 x 640 with the root on it, fresh bundles and
/// store, and the screen layer's shared state cleared before and after.
class ScreenTest : public CoreTest {
  protected:
    ScreenTest() {
        Screen::resetSharedState();
        ScreenHooks::reset();
        ExternalMovieClipsLoader::reset();
        useSize(1137, 640, true);
        Screen::setStage(host.stagePtr());
        root = std::make_shared<TestRoot>();
        Screen::setRootScreen(root);
        host.stage().addChild(root);
    }
    ~ScreenTest() override {
        Screen::resetSharedState();
        ScreenHooks::reset();
        ExternalMovieClipsLoader::reset();
        GameFactory::currentGame.reset();
        DIVUUser::setInstance(nullptr);
        pf::setTraceSink(nullptr);
    }

    /// Resizes the stage and sets the logical sizes and the orientation flag for it.
    void useSize(int w, int h, bool landscape) {
        host.resize(w, h);
        StageMetrics::initW = std::min(w, h);
        StageMetrics::initH = std::max(w, h);
        StageMetrics::stageWidth = w;
        StageMetrics::stageHeight = h;
        DesignSpace::setLandscape(landscape);
    }

    std::shared_ptr<RecordingScreen> make(const std::string& name, ScreenKind kind = ScreenKind::Other,
                                          bool table = false) {
        return std::make_shared<RecordingScreen>(name, calls, kind, table);
    }
    /// The calls recorded since the last take.
    std::vector<std::string> take() {
        auto c = calls;
        calls.clear();
        return c;
    }
    bool onStage(const pf::DisplayObject& o) { return o.stage() == &host.stage(); }
    /// Captures trace lines (console) for checks.
    void captureConsole() {
        pf::setTraceSink([this](const std::string& l) { console.push_back(l); });
    }
    bool consoleHas(const std::string& part) const {
        for (const auto& l : console)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    pf::HeadlessHost host{1137, 640};
    std::shared_ptr<TestRoot> root;
    std::vector<std::string> calls;
    std::vector<std::string> console;
};

}  // namespace zt::test
