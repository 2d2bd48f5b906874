/*
 * Gives core tests a known starting state by resetting the static services and singletons around
 * each test, while the facts about language and environment come from members a test can change.
 */
#pragma once

#include <string>
#include <vector>

#include "support/ManualLoop.h"
#include "support/TempDir.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/DeviceID.h"
#include "utils/Register.h"
#include "utils/RemoteConfig.h"
#include "utils/ResourceBundle.h"

namespace zt::test {

/// A fresh store folder, no override service, the shell's defaults and fresh bundles.
class CoreTest : public ManualLoopTest {
  protected:
    StoreFolderScope folder;
    std::vector<std::string> languages{"pt-BR"};
    std::string environment = "prod";
    bool forcedTestEnvironment = false;

    CoreTest() {
        RemoteConfig::setServiceBase("");
        AppShell::Facts f;
        // The lambdas read the members at each call, so a test may change them after construction.
        f.preferredLanguages = [this] { return languages; };
        f.enviroment = [this] { return environment; };
        f.isONLINE = [this] { return !forcedTestEnvironment; };
        AppShell::set(f);
        CoreServices::set({});
        ResourceBundle::resetAll();
        Register::resetInstance();
        DeviceID::reset();
    }
    ~CoreTest() override {
        ResourceBundle::resetAll();
        Register::resetInstance();
        DeviceID::reset();
        // Drops the lambdas that hold this before the members go; the store folder outlives the
        // whole destructor body.
        AppShell::set({});
        CoreServices::set({});
        RemoteConfig::setServiceBase("");
    }
    void useLocale(const std::string& code) {
        // The reset comes first so that it cannot undo the chosen locale.
        ResourceBundle::resetAll();
        ResourceBundle::userPreferredLocale = code;
    }
};

}  // namespace zt::test
