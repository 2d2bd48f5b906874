/*
 * Builds the record through which the app gets to know the rummy family. The lambdas only run when
 * the app calls them, so make() itself creates no table and registers no clips.
 */
#include "cacheta/CachetaRegistration.h"

#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/system/CachetaFacts.h"
#include "cacheta/system/CachetaSystem.h"
#include "game/GameType.h"

namespace zt {

GameRegistration CachetaRegistration::make() {
    GameRegistration game;
    game.screen = "CachetaGameScreen";
    game.family = "cacheta";
    game.keys = {GameType::CACHETA, GameType::PIFPAF, GameType::CHINCHON, GameType::GINRUMMY};
    game.playsOffline = true;
    game.makeTable = [](const GameTableArgs& a) {
        // No running engine is passed here, unlike in reinitGameScreen, which adds one as a last
        // argument.
        return GameScreen::make<CachetaGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                   a.loadOffline);
    };
    game.registerClips = [] { CachetaClips::registerAll(); };
    game.registerSavedClasses = [] { CachetaSystem::registerSaveClasses(); };
    game.install = [] { CachetaFacts::installWorker(); };
    return game;
}

}  // namespace zt
