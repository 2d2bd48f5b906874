/*
 * Connects the screen framework to the table through callbacks that take a plain screen and cast
 * it to a table themselves. A screen of another kind passes through harmlessly: the actions do
 * nothing and the room type comes back empty.
 */
#include "graphics/table/TableEndSeams.h"

#include "graphics/component/BotDificultyDialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameScreen.h"
#include "savegame/SaveGame.h"
#include "utils/ScreenServices.h"

namespace zt {

void TableEndSeams::install() {
    // Changes a copy and hands it back through set below, so entries not assigned here keep their
    // present values.
    auto h = ScreenHooks::hooks();
    h.setCanShowAd = [](Screen& screen, bool can) {
        if (auto* table = dynamic_cast<GameScreen*>(&screen)) table->canShowAd = can;
    };
    h.isTableClosed = [](Screen& screen) {
        auto* table = dynamic_cast<GameScreen*>(&screen);
        // Any deleted screen counts as closed; one still alive counts only if it is a table that
        // says so itself.
        return screen.deleted || (table && table->isClosed());
    };
    h.scaleGameScreen = [](Screen& screen) {
        if (auto* table = dynamic_cast<GameScreen*>(&screen)) table->scaleGameScreen();
    };
    h.tableRoomType = [](Screen& screen) {
        auto* table = dynamic_cast<GameScreen*>(&screen);
        return table ? table->getRoomType() : std::string();
    };
    h.signedInOverTable = [](Screen& screen, const std::string& nick, const std::string& avatar) {
        auto* table = dynamic_cast<GameScreen*>(&screen);
        if (!table) return;
        SaveGame::deleteAllSavesFromGametypeNotLoggedUser(table->gameType);
        table->enterPlayer("SOUTH", nick, avatar);
    };
    h.deviceTurnedAtTable = [](Screen& screen) {
        auto* table = dynamic_cast<GameScreen*>(&screen);
        if (!table) return;
        const auto& question = table->bots().botDificultyDialog;
        // While the bot level question is on stage, turning the device brings up no icon.
        if (question && question->stage()) return;
        table->showOrientationChangeIcon();
    };
    h.tableVoteRunning = [] { return GameMenu::votationRunning; };
    ScreenHooks::set(h);
    // The platform services (analytics, the table's tickets) name the chosen bot level as the
    // training set-up keeps it.
    ScreenServices::hooks().currentDificultyName = [] { return BotDificultyDialog::currentDificultyName(); };
}

}  // namespace zt
