/*
 * Fills in one record that describes the game family to the app. Building it creates no table and
 * registers nothing: that work sits in lambdas that capture nothing and run only when the record's
 * holder calls them.
 */
#include "buraco/BuracoRegistration.h"

#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/bot/BuracoBotSeams.h"
#include "buraco/system/BuracoSystem.h"
#include "game/GameType.h"

namespace zt {

GameRegistration BuracoRegistration::make() {
    GameRegistration game;
    game.screen = "BuracoGameScreen";
    game.family = "buraco";
    game.keys = {GameType::BURACO,
                 GameType::TRANCA,
                 GameType::TRANCAMANO,
                 GameType::BURACOFECHADOSEMTRINCAMANO,
                 GameType::BURACOFECHADOSEMTRINCA,
                 GameType::VEXABURACO,
                 GameType::BURACOJUSTIFICADOMANO,
                 GameType::BURACOMANO,
                 GameType::VEXABURACOMANO,
                 GameType::BURACOFECHADO,
                 GameType::BURACOFECHADOSUJO};
    game.playsOffline = true;
    // One screen class serves all the keys above, and `gameType` is what tells it which variant to
    // play. A key added to the list therefore also needs handling in `BuracoGameScreen`.
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<BuracoGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                  a.loadOffline);
    };
    game.registerClips = [] { BuracoClips::registerAll(); };
    game.registerSavedClasses = [] { BuracoSystem::registerSaveClasses(); };
    game.botsSearchOnWorker = true;
    game.install = [] { BuracoBotSeams::install(); };
    return game;
}

}  // namespace zt
