/*
 * Fills one registration record shared by the three domino variants. The table, the clips and the
 * saved classes are given as lambdas, so calling make() creates and registers none of them; that
 * happens when the holder of the record runs them.
 */
#include "domino/DominoRegistration.h"

#include "domino/DominoClips.h"
#include "domino/DominoGameScreen.h"
#include "domino/system/DominoSystem.h"
#include "game/GameType.h"

namespace zt {

GameRegistration DominoRegistration::make() {
    GameRegistration game;
    game.screen = "DominoGameScreen";
    game.family = "domino";
    game.keys = {GameType::DOMINO, GameType::DOMINODRAW, GameType::DOMINOMANO};
    game.playsOffline = true;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<DominoGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot,
                                                  a.loadOffline);
    };
    game.registerClips = [] { DominoClips::registerAll(); };
    game.registerSavedClasses = [] { DominoSystem::registerSaveClasses(); };
    return game;
}

}  // namespace zt
