/*
 * Describes the game to the app as a record of names, flags and callbacks. The callbacks are only
 * stored by make, so tables, clips, saved classes and worker functions come into being when the
 * app calls them.
 */
#include "scala40/Scala40Registration.h"

#include "cacheta/system/CachetaFacts.h"
#include "game/GameType.h"
#include "scala40/Scala40Clips.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/system/Scala40Facts.h"
#include "scala40/system/Scala40System.h"

namespace zt {

GameRegistration Scala40Registration::make() {
    GameRegistration game;
    game.screen = "Scala40GameScreen";
    game.family = "scala40";
    game.keys = {GameType::SCALA40};
    game.playsOffline = true;
    // The table is built through GameScreen::make, with its arguments passed on in this fixed
    // order.
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<Scala40GameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                   a.loadOffline);
    };
    game.registerClips = [] { Scala40Clips::registerAll(); };
    game.registerSavedClasses = [] { Scala40System::registerSaveClasses(); };
    game.install = [] {
        Scala40Facts::installWorker();
        CachetaFacts::installWorker();
    };
    return game;
}

}  // namespace zt
