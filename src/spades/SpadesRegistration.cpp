#include "spades/SpadesRegistration.h"

#include "game/GameType.h"
#include "spades/SpadesClips.h"
#include "spades/SpadesGameScreen.h"

namespace zt {

GameRegistration SpadesRegistration::make() {
    GameRegistration game;
    game.screen = "SpadesGameScreen";
    game.family = "spades";
    game.keys = {GameType::SPADES};
    game.takesLoadOffline = false;
    game.playsOffline = false;  // the server deals and judges, in the training room too
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<SpadesGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot);
    };
    game.registerClips = [] { SpadesClips::registerAll(); };
    return game;
}

}  // namespace zt
