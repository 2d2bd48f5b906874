/*
 * Builds the record that ties the Hearts game key to its screen name, a factory passing the table
 * arguments to HeartsGameScreen, and a hook that registers its clips.
 */
#include "hearts/HeartsRegistration.h"

#include "game/GameType.h"
#include "hearts/HeartsClips.h"
#include "hearts/HeartsGameScreen.h"

namespace zt {

GameRegistration HeartsRegistration::make() {
    GameRegistration game;
    game.screen = "HeartsGameScreen";
    game.family = "hearts";
    game.keys = {GameType::HEARTS};
    game.takesLoadOffline = false;
    game.playsOffline = false;  // the server deals and judges, in the training room too
    // Captures nothing, so it stays valid after make returns.
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<HeartsGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg, a.autoBot);
    };
    game.registerClips = [] { HeartsClips::registerAll(); };
    return game;
}

}  // namespace zt
