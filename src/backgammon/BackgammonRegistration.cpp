/*
 * Builds the record that describes backgammon to the rest of the program: its names and key, its
 * offline play, and the callbacks that create a table, register clips and saved classes, and
 * install the worker.
 */
#include "backgammon/BackgammonRegistration.h"

#include "backgammon/BackgammonClips.h"
#include "backgammon/BackgammonGameScreen.h"
#include "backgammon/BackgammonWorker.h"
#include "backgammon/system/BackgammonSystem.h"
#include "game/GameType.h"

namespace zt {

GameRegistration BackgammonRegistration::make() {
    GameRegistration game;
    game.screen = "BackgammonGameScreen";
    game.family = "backgammon";
    game.keys = {GameType::BACKGAMMON};
    game.playsOffline = true;
    // The callbacks are only stored here; none of them runs until the record's holder calls it.
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<BackgammonGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg,
                                                      a.autoBot, a.loadOffline);
    };
    game.registerClips = [] { BackgammonClips::registerAll(); };
    game.registerSavedClasses = [] { BackgammonSystem::registerSaveClasses(); };
    game.install = [] { BackgammonWorker::install(); };
    return game;
}

}  // namespace zt
