/*
 * Fills in the registration of this game: plain values first, then callbacks that make the table,
 * register the clips and register the saved classes. Creating the registration does none of that
 * work; it happens when a holder of the registration runs the callbacks.
 */
#include "roubamonte/RoubamonteRegistration.h"

#include "game/GameType.h"
#include "roubamonte/RoubamonteClips.h"
#include "roubamonte/RoubamonteGameScreen.h"
#include "roubamonte/system/RoubamonteSystem.h"

namespace zt {

GameRegistration RoubamonteRegistration::make() {
    GameRegistration game;
    game.screen = "RoubamonteGameScreen";
    game.family = "roubamonte";
    game.keys = {GameType::ROUBAMONTE};
    game.playsOffline = true;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<RoubamonteGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg,
                                                      a.autoBot, a.loadOffline);
    };
    game.registerClips = [] { RoubamonteClips::registerAll(); };
    game.registerSavedClasses = [] { RoubamonteSystem::registerSaveClasses(); };
    return game;
}

}  // namespace zt
