/*
 * Describes Mau-Mau to the app's game list as one plain record: the settings are copied in at
 * once, while the two lambdas only run when the record's holder calls them to build a table or
 * register its clips.
 */
#include "maumau/MauMauRegistration.h"

#include "game/GameType.h"
#include "maumau/MauMauGameScreen.h"
#include "maumau/MauMauTableClip.h"

namespace zt {

GameRegistration MauMauRegistration::make() {
    GameRegistration game;
    game.screen = "MauMauGameScreen";
    game.family = "maumau";
    game.keys = {GameType::MAUMAU};
    game.takesAutoBot = true;
    game.takesLoadOffline = false;
    // The server runs every match, the training room's bots included.
    game.playsOffline = false;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<MauMauGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot);
    };
    game.registerClips = [] { MauMauTableClip::registerAll(); };
    return game;
}

}  // namespace zt
