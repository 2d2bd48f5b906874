/*
 * Describes Sueca to the app as one record whose table, clips and saved classes are created by
 * functions called later, not while the record is built.
 */
#include "sueca/SuecaRegistration.h"

#include "game/GameType.h"
#include "sueca/SuecaClips.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaSystem.h"

namespace zt {

GameRegistration SuecaRegistration::make() {
    GameRegistration game;
    game.screen = "SuecaGameScreen";
    game.family = "sueca";
    game.keys = {GameType::SUECA};
    game.playsOffline = true;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<SuecaGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                 a.loadOffline);
    };
    // Wrapped in a lambda so that building the record registers no clips yet.
    game.registerClips = [] { SuecaClips::registerAll(); };
    game.registerSavedClasses = [] { SuecaSystem::registerSaveClasses(); };
    return game;
}

}  // namespace zt
