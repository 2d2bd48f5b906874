/*
 * Puts the process-wide singletons and service hooks into a known state before a test body runs,
 * and resets them when the test ends. The test moves time itself through frames() and finds logged
 * lines through traced().
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/DIVUUser.h"
#include "graphics/cards/CardServices.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Trace.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfig.h"
#include "utils/ResourceBundle.h"

namespace zt::test {

/// A manual loop at 50 frames per second with a headless host of the design
/// size, a fresh store, the bundles of the base locale, no signed-in user and
/// the console lines it logs.
class ClipTest : public ManualLoopTest {
  protected:
    ClipTest() {
        ml.loop.setFrameRate(50);
        // The sink captures this, so the destructor has to put the previous sink back before
        // traces is destroyed.
        previousSink = pf::setTraceSink([this](const std::string& line) { traces.push_back(line); });
        RemoteConfig::setServiceBase("");
        AppShell::Facts f;
        f.preferredLanguages = [] { return std::vector<std::string>{"pt-BR"}; };
        f.enviroment = [] { return std::string("prod"); };
        f.isONLINE = [] { return true; };
        AppShell::set(f);
        CoreServices::set({});
        ResourceBundle::resetAll();
        ResourceBundle::userPreferredLocale = "_pt_BR";
        Register::resetInstance();
        DeviceID::reset();
        DIVUUser::setInstance(nullptr);
        Logger::setShowLogTime(false);
        Logger::fixLevels(0, 5);
        CardServices::setExtraAnimation({});
        CardServices::setFeedback({});
    }
    ~ClipTest() override {
        CardServices::setExtraAnimation({});
        CardServices::setFeedback({});
        DIVUUser::setInstance(nullptr);
        ResourceBundle::resetAll();
        Register::resetInstance();
        DeviceID::reset();
        AppShell::set({});
        CoreServices::set({});
        Logger::resetLevels();
        pf::setTraceSink(previousSink);
    }

    // At 50 frames per second a frame lasts 20 ms, so frames(3) advances 60 ms; a different frame
    // rate in the constructor needs a different factor here.
    void frames(int n) { advance(20 * n); }
    pf::Stage& stage() { return host.stage(); }
    bool traced(const std::string& part) const {
        for (const auto& t : traces)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    // The bundles are reset before the code changes, so call this ahead of reading the names that
    // should come from the new locale.
    void useLocale(const std::string& code) {
        ResourceBundle::resetAll();
        ResourceBundle::userPreferredLocale = code;
    }

    // Members are built before the constructor body, so this scope already exists when
    // Register::resetInstance() runs.
    StoreFolderScope folder;
    std::vector<std::string> traces;
    std::function<void(const std::string&)> previousSink;
    pf::HeadlessHost host;
};

}  // namespace zt::test
