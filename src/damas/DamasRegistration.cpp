/*
 * Fills one GameRegistration with the checkers table's fixed settings and with callbacks to be run
 * later, so calling make() builds no screen and registers no clips by itself.
 */
#include "damas/DamasRegistration.h"

#include "chess/ChessClips.h"
#include "damas/DamasClips.h"
#include "damas/DamasGameScreen.h"
#include "damas/system/DamasSystem.h"
#include "game/GameType.h"

namespace zt {

GameRegistration DamasRegistration::make() {
    GameRegistration game;
    game.screen = "DamasGameScreen";
    game.family = "damas";
    game.keys = {GameType::DAMAS};
    game.playsOffline = true;
    // The lambdas here capture nothing, so they stay valid after make() returns and in every copy
    // of the registration.
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<DamasGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                 a.loadOffline);
    };
    game.registerClips = [] {
        // The table clip and the square mark are the chess table's.
        ChessClips::registerAll();
        DamasClips::registerAll();
    };
    game.registerSavedClasses = [] { DamasSystem::registerSaveClasses(); };
    game.botsSearchOnWorker = true;
    game.install = [] { DamasFacts::installWorker(); };
    return game;
}

}  // namespace zt
