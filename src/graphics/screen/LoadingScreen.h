#pragma once

#include <memory>

#include "graphics/screen/Screen.h"
#include "platform/loop/Timer.h"

namespace zt {

/// A screen that covers the stack while something loads and closes itself
/// after a time limit, sending a cancel event then (and on the back key,
/// which it consumes).
class LoadingScreen : public Screen {
  public:
    explicit LoadingScreen(int delay = 45000, int frame = 1);
    std::string typeName() const override { return "LoadingScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::Loading; }

    void init() override;
    void setFrame(int frame);
    void close(bool showParent = true) override;
    void goBack() override;

    int delay;
    int frame;
    std::unique_ptr<pf::Timer> timer;
};

}  // namespace zt
