/*
 * Fills in the registration that lets the app build a drawing table, register its clips and
 * install the paint-event record; the table, the clips and the record do their own work behind the
 * callbacks.
 */
#include "sketch/SketchRegistration.h"

#include "sketch/DIVUPaintEvent.h"
#include "sketch/SketchClips.h"
#include "sketch/SketchGameScreen.h"

namespace zt {

GameRegistration SketchRegistration::make() {
    GameRegistration game;
    game.screen = "SketchGameScreen";
    game.family = "sketch";
    game.keys = {"SKETCH"};
    game.takesAutoBot = false;
    game.takesLoadOffline = false;
    game.playsOffline = false;
    game.makeTable = [](const GameTableArgs& a) {
        // The autoBot argument is left at its default of false, matching takesAutoBot above.
        return GameScreen::make<SketchGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg);
    };
    game.registerClips = [] { SketchClips::registerAll(); };
    // Paint events arrive from the server as records of their own class.
    game.install = [] { DIVUPaintEvent::registerRecord(); };
    return game;
}

}  // namespace zt
