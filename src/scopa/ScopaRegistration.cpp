/*
 * Builds the record through which the app offers both game keys with one shared table class, and
 * marks them as playable offline.
 */
#include "scopa/ScopaRegistration.h"

#include "game/GameType.h"
#include "scopa/ScopaClips.h"
#include "scopa/ScopaGameScreen.h"
#include "scopa/system/ScopaSystem.h"

namespace zt {

GameRegistration ScopaRegistration::make() {
    GameRegistration game;
    game.screen = "ScopaGameScreen";
    game.family = "scopa";
    game.keys = {GameType::SCOPA, GameType::SCOPONE};
    game.playsOffline = true;
    // None of the three callbacks captures anything, so the record stays valid after this function
    // returns; a table is built only when makeTable is called.
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<ScopaGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                 a.loadOffline);
    };
    game.registerClips = [] { ScopaClips::registerAll(); };
    game.registerSavedClasses = [] { ScopaSystem::registerSaveClasses(); };
    return game;
}

}  // namespace zt
