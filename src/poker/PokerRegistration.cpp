/*
 * Fills one registration record in which two game keys share a single screen class; table and clip
 * creation are stored as callbacks, so calling make builds no screen and registers no clips.
 */
#include "poker/PokerRegistration.h"

#include "poker/PokerClips.h"
#include "poker/PokerGameScreen.h"

namespace zt {

GameRegistration PokerRegistration::make() {
    GameRegistration game;
    game.screen = "PokerGameScreen";
    game.family = "poker";
    game.keys = {"POKER", "POKERTEXAS"};
    game.takesAutoBot = true;
    game.takesLoadOffline = false;
    game.playsOffline = false;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<PokerGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot);
    };
    game.registerClips = [] { PokerClips::registerAll(); };
    return game;
}

}  // namespace zt
