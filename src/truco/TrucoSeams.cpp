/*
 * Registers the clips at once and gives the factory a maker under "TrucoGameScreen"; a table is
 * built only when that maker runs.
 */
#include "truco/TrucoSeams.h"

#include "game/GameFactory.h"
#include "truco/TrucoClips.h"
#include "truco/TrucoGameScreen.h"

namespace zt {

void TrucoSeams::install() {
    TrucoClips::registerAll();
    GameFactory::registerMaker("TrucoGameScreen", [](const GameFactory::TableArgs& a) {
        return GameScreen::make<TrucoGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                 a.loadOffline);
    });
}

}  // namespace zt
