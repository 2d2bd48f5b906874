#pragma once

#include <string>

#include "utils/AppShell.h"

namespace zt::test {

/// A staging build while it lives (traces written outside production only show there); the app's
/// facts come back as they were when it goes.
struct StagingBuild {
    StagingBuild() {
        AppShell::Facts f = shell;
        f.enviroment = [] { return std::string("staging"); };
        AppShell::set(f);
    }
    ~StagingBuild() { AppShell::set(shell); }
    StagingBuild(const StagingBuild&) = delete;
    StagingBuild& operator=(const StagingBuild&) = delete;
    const AppShell::Facts shell = AppShell::facts();
};

}  // namespace zt::test
