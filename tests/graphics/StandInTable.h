#pragma once

#include <string>

#include "graphics/table/GameScreen.h"
#include "graphics/table/TableClips.h"

namespace zt::test {

/// A table of a stand-in game on the standard table clip: what every game
/// table has before any game rule.
class StandInTable : public GameScreen {
  public:
    using GameScreen::GameScreen;
    std::string typeName() const override { return "StandInTable"; }
    pf::MovieClipPtr getGameScreen() override { return TableClips::standardTable(directions, isLandscape()); }
    using GameScreen::setLocalSystem;
};

}  // namespace zt::test
