/*
 * Describes Belote to the app as a plain value, whose two callbacks put off building the table and
 * registering the clips until they are called.
 */
#include "belote/BeloteRegistration.h"

#include "belote/BeloteClips.h"
#include "belote/BeloteGameScreen.h"
#include "game/GameType.h"

namespace zt {

GameRegistration BeloteRegistration::make() {
    GameRegistration game;
    game.screen = "BeloteGameScreen";
    game.family = "belote";
    game.keys = {GameType::BELOTE};
    game.takesLoadOffline = false;
    game.playsOffline = false;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<BeloteGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot);
    };
    game.registerClips = [] { BeloteClips::registerAll(); };
    return game;
}

}  // namespace zt
