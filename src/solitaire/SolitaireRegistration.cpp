/*
 * Bundles what the app needs to run solitaire into one registration record. Besides the table
 * factory it holds callbacks that let the general screen, menu and service code reach a solitaire
 * table without knowing its class; each one finds out by a cast at the moment it is called.
 */
#include "solitaire/SolitaireRegistration.h"

#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameMenuSeams.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireLockWorker.h"
#include "solitaire/system/SolitaireSystem.h"
#include "utils/ScreenServices.h"

namespace zt {

// Filling the record runs none of the lambdas; clips, saved classes and hooks are set up when the
// holder of the record calls them.
GameRegistration SolitaireRegistration::make() {
    GameRegistration game;
    game.screen = "SolitaireGameScreen";
    game.family = "solitaire";
    game.keys = {GameType::SOLITAIRE};
    game.playsOffline = true;
    game.makeTable = [](const GameTableArgs& a) {
        return GameScreen::make<SolitaireGameScreen>(a.gameType, a.roomType, a.playerId, a.extraArg,
                                                     a.autoBot, a.loadOffline);
    };
    game.registerClips = [] { SolitaireClips::registerAll(); };
    game.registerSavedClasses = [] { SolitaireSystem::registerSaveClasses(); };
    game.install = [] {
        SolitaireLockWorker::install();
        // The hooks are taken as they stand, extended and set again, so entries put there by
        // others survive.
        auto h = ScreenHooks::hooks();
        h.restartSolitaireMatch = [](Screen& screen) {
            // On another kind of screen the cast gives null and the call does nothing.
            if (auto* table = dynamic_cast<SolitaireGameScreen*>(&screen)) table->restartMatch();
        };
        ScreenHooks::set(h);
        // The in-game menu's solitaire entries.
        auto menu = GameMenuSeams::hooks();
        // The yes or no entries answer false for a table of another game.
        menu.isSolitaireDuel = [](GameScreen& t) {
            auto* table = dynamic_cast<SolitaireGameScreen*>(&t);
            return table && table->isDuel;
        };
        menu.solitaireLobbyOpen = [](GameScreen& t) {
            auto* table = dynamic_cast<SolitaireGameScreen*>(&t);
            return table && table->lobby().shown();
        };
        menu.showSolitaireRanking = [](GameScreen& t) {
            if (auto* table = dynamic_cast<SolitaireGameScreen*>(&t)) table->lobby().showRanking();
        };
        menu.restartSolitaireSameSeed = [](GameScreen& t) {
            if (auto* table = dynamic_cast<SolitaireGameScreen*>(&t)) table->restartSameSeed();
        };
        GameMenuSeams::set(menu);
        // Unlike the two hook sets above, this one is held by reference, so the assignments take
        // effect at once and no set call follows.
        auto& services = ScreenServices::hooks();
        services.currentTableIsSolitaire = [] {
            // The current game is looked up on each call, so the answer follows a change of table.
            return std::dynamic_pointer_cast<SolitaireGameScreen>(GameFactory::currentGame) != nullptr;
        };
        services.solitaireLobbyShown = [] {
            auto table = std::dynamic_pointer_cast<SolitaireGameScreen>(GameFactory::currentGame);
            return table && table->lobby().shown();
        };
    };
    return game;
}

}  // namespace zt
