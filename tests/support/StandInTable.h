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
/// scoreboard set up in its build (the board of the table clip when it has
/// one, which the core moved to the GUI layer, else one of the scoreboard's
/// symbol under the message strip), a player's entry that loads the avatar
/// first, and each turn shown with the seat's timer bar for the default
/// turn time.
class StandInGameTable : public StandInTable {
  public:
    using StandInTable::StandInTable;
    std::string typeName() const override { return "StandInGameTable"; }

    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override {
        auto shown = handleBotAndAvatarNicks(position, nick, avatar);
        GameScreen::enterPlayer(shown[0], shown[1], shown[2]);
    }
    void setCurrentPlayer(const std::string& position) override {
        GameScreen::setCurrentPlayer(position);
        showNewPlayTime(getDefaultPlaytime() * 1000, position, getAvatar(getNick(position)));
    }

  protected:
    void buildTable() override {
        scoreboard = guiLayer->getChild<BuracoScoreboard>("scoreboard");
        if (!scoreboard) {
            scoreboard = pf::ClipLibrary::has(BuracoScoreboard::SYMBOL)
                             ? pf::ClipLibrary::createAs<BuracoScoreboard>(BuracoScoreboard::SYMBOL)
                             : std::make_shared<BuracoScoreboard>();
            scoreboard->setName("scoreboard");
            guiLayer->addChildAt(scoreboard, 0);
        }
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
    }
};

}  // namespace zt::test
