#include "parchis/ParchisRegistration.h"

#include "parchis/ParchisClips.h"
#include "parchis/ParchisGameScreen.h"
#include "parchis/system/ParchisSystem.h"

namespace zt {

GameRegistration ParchisRegistration::make() {
    GameRegistration game;
    game.screen = "ParchisGameScreen";
    game.family = "ludo";
    game.keys = {"PARCHIS", "LUDO"};
    game.playsOffline = true;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<ParchisGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                   a.loadOffline);
    };
    game.registerClips = [] { ParchisClips::registerAll(); };
    game.registerSavedClasses = [] { ParchisSystem::registerSaveClasses(); };
    return game;
}

}  // namespace zt
