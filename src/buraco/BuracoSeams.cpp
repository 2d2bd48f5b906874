/*
 * Registers the table's clips and a maker that builds the game screen from its table arguments;
 * install() must run before a table is made by name.
 */
#include "buraco/BuracoSeams.h"

#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "game/GameFactory.h"

namespace zt {

void BuracoSeams::install() {
    BuracoClips::registerAll();
    GameFactory::registerMaker("BuracoGameScreen", [](const GameFactory::TableArgs& a) {
        return GameScreen::make<BuracoGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                  a.loadOffline);
    });
}

}  // namespace zt
