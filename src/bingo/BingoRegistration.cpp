/*
 * Fills in the record through which the app offers the bingo hall: plain settings, plus three
 * callbacks that are only stored here, so no table, clip or card record is made before the app
 * calls them.
 */
#include "bingo/BingoRegistration.h"

#include "bingo/BingoCard.h"
#include "bingo/BingoClips.h"
#include "bingo/BingoGameScreen.h"

namespace zt {

GameRegistration BingoRegistration::make() {
    GameRegistration game;
    game.screen = "BingoGameScreen";
    game.family = "bingo";
    game.keys = {"BINGO"};
    game.takesAutoBot = true;
    game.takesLoadOffline = false;
    game.playsOffline = false;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<BingoGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot);
    };
    game.registerClips = [] { BingoClips::registerAll(); };
    // Cards arrive from the server as records of their own class.
    game.install = [] { BingoCard::registerRecord(); };
    return game;
}

}  // namespace zt
