/*
 * Builds a plain value of settings and capture-free callbacks; make() registers nothing by itself,
 * as the table, clips, saved classes and worker search are set up only when those callbacks run.
 */
#include "trilha/TrilhaRegistration.h"

#include "game/GameType.h"
#include "trilha/TrilhaClips.h"
#include "trilha/TrilhaGameScreen.h"
#include "trilha/system/TrilhaSystem.h"

namespace zt {

GameRegistration TrilhaRegistration::make() {
    GameRegistration game;
    game.screen = "TrilhaGameScreen";
    game.family = "trilha";
    game.keys = {GameType::TRILHA};
    game.playsOffline = true;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<TrilhaGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                  a.loadOffline);
    };
    game.registerClips = [] { TrilhaClips::registerAll(); };
    game.registerSavedClasses = [] { TrilhaSystem::registerSaveClasses(); };
    game.botsSearchOnWorker = true;
    // installWorker publishes the search once behind a static, so the later call from appSearch
    // does not publish it again.
    game.install = [] { TrilhaFacts::installWorker(); };
    return game;
}

}  // namespace zt
