/*
 * Fills one record for Conquián: plain values are set at once, while table creation, clip
 * registration and saved-class registration are stored as callbacks and do not run here.
 */
#include "conquian/ConquianRegistration.h"

#include "conquian/ConquianClips.h"
#include "conquian/ConquianGameScreen.h"
#include "conquian/system/ConquianSystem.h"
#include "game/GameType.h"

namespace zt {

GameRegistration ConquianRegistration::make() {
    GameRegistration game;
    game.screen = "ConquianGameScreen";
    game.family = "conquian";
    game.keys = {GameType::CONQUIAN};
    game.playsOffline = true;
    // Captures nothing, so it stays valid after make() returns; everything the table needs arrives
    // in the args.
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<ConquianGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                    a.loadOffline);
    };
    game.registerClips = [] { ConquianClips::registerAll(); };
    game.registerSavedClasses = [] { ConquianSystem::registerSaveClasses(); };
    return game;
}

}  // namespace zt
