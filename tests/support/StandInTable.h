#pragma once

#include <memory>
#include <string>

#include "avatar/Avatar.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableClips.h"
#include "platform/display/ClipLibrary.h"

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

/// The stand-in table completed as a game table completes it: the
/// scoreboard set up in its build with the game's logo (the board of the
/// table clip, which the core took, else a board of its own under the
/// message strip), a player's entry that loads the avatar first and writes
/// the nick into the scoreboard's teams, and each turn shown with the seat's
/// timer bar for the default turn time.
class StandInGameTable : public StandInTable {
  public:
    using StandInTable::StandInTable;
    std::string typeName() const override { return "StandInGameTable"; }

    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override {
        auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
        GameScreen::enterPlayer(shown[0], shown[1], shown[2]);
        if (!scoreboard) return;
        if (position == "SOUTH") scoreboard->southPlayer = shown[1];
        if (position == "NORTH") scoreboard->northPlayer = shown[1];
        if (position == "EAST") scoreboard->eastPlayer = shown[1];
        if (position == "WEST") scoreboard->westPlayer = shown[1];
        scoreboard->updateTeamNames();
    }
    void setCurrentPlayer(const std::string& position) override {
        GameScreen::setCurrentPlayer(position);
        showNewPlayTime(getDefaultPlaytime() * 1000, position, getAvatar(getNick(position)));
    }

  protected:
    void buildTable() override {
        if (!scoreboard) {
            scoreboard = pf::ClipLibrary::has(BuracoScoreboard::SYMBOL)
                             ? pf::ClipLibrary::createAs<BuracoScoreboard>(BuracoScoreboard::SYMBOL)
                             : std::make_shared<BuracoScoreboard>(isLandscape());
            scoreboard->setName("scoreboard");
            guiLayer->addChildAt(scoreboard, 0);
        }
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        scoreboard->setGameLogo(getGameLogo(), gameType);
    }
};

}  // namespace zt::test
