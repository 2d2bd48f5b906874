/*
 * Fills one record with the keys, flags and callbacks that describe chess. Building it creates no
 * table and registers no clips or saved classes; that work waits until a callback is invoked. The
 * lambdas capture nothing, so the record can safely outlive this call.
 */
#include "chess/ChessRegistration.h"

#include "chess/ChessClips.h"
#include "chess/ChessGameScreen.h"
#include "chess/system/ChessSystem.h"
#include "chess/system/ChessWorkerRunner.h"
#include "game/GameType.h"

namespace zt {

GameRegistration ChessRegistration::make() {
    GameRegistration game;
    game.screen = "ChessGameScreen";
    game.family = "chess";
    game.keys = {GameType::CHESS};
    game.playsOffline = true;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<ChessGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                 a.loadOffline);
    };
    game.registerClips = [] { ChessClips::registerAll(); };
    game.registerSavedClasses = [] { ChessSystem::registerSaveClasses(); };
    game.botsSearchOnWorker = true;
    game.install = [] { ChessWorkerRunner::install(); };
    return game;
}

}  // namespace zt
