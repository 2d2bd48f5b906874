/*
 * Describes the Truco family as one GameRegistration value that ties five game types to a single
 * screen name. The table, clips and saved classes go in as callables, so make() builds no table
 * and registers nothing until the holder calls them.
 */
#include "truco/TrucoRegistration.h"

#include "game/GameType.h"
#include "truco/TrucoClips.h"
#include "truco/TrucoGameScreen.h"
#include "truco/offline/TrucoGame.h"

namespace zt {

GameRegistration TrucoRegistration::make() {
    GameRegistration game;
    game.screen = "TrucoGameScreen";
    game.family = "truco";
    game.keys = {GameType::TRUCO, GameType::TRUCOMANO, GameType::TRUCOMINEIRO, GameType::TRUCOMINEIROMANO,
                 GameType::TRUCOESPANHOL};
    game.playsOffline = true;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<TrucoGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                 a.loadOffline);
    };
    game.registerClips = [] { TrucoClips::registerAll(); };
    game.registerSavedClasses = [] { TrucoGame::registerSaveClasses(); };
    return game;
}

}  // namespace zt
