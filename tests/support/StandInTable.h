#pragma once

#include <memory>
#include <string>

#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableClips.h"

namespace zt::test {

/// A table of a stand-in game on the standard table clip: what every game
/// table has before any game rule. Shared by the table tests, the table
/// pictures (tools/table_shots) and the table benchmarks.
class StandInTable : public GameScreen {
  public:
    using GameScreen::GameScreen;
    std::string typeName() const override { return "StandInTable"; }
    pf::MovieClipPtr getGameScreen() override { return TableClips::standardTable(directions, isLandscape()); }
    using GameScreen::setLocalSystem;
};

/// The stand-in table with the scoreboard that a game table sets up in its
/// own build: the board of the table clip when it has one (the core moved it
/// to the GUI layer), else a board of its own under the message strip.
class StandInScoredTable : public StandInTable {
  public:
    using StandInTable::StandInTable;
    std::string typeName() const override { return "StandInScoredTable"; }

  protected:
    void buildTable() override {
        scoreboard = guiLayer->getChild<BuracoScoreboard>("scoreboard");
        if (!scoreboard) {
            scoreboard = std::make_shared<BuracoScoreboard>();
            guiLayer->addChildAt(scoreboard, 0);
        }
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
    }
};

}  // namespace zt::test
