/*
 * Gives a game engine access to its table: a handle, timers, the bot level choice and the saved
 * record. The callbacks handed out hold the table weakly and look it up again at each call, so
 * they neither keep it alive nor touch it once it is gone. A refused save is put aside and may
 * lead to a notice to the player, while one that never began is deleted.
 */
#include "graphics/table/TableEngineLink.h"

#include "game/OfflineGameFacts.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableBots.h"
#include "graphics/table/TableTimers.h"
#include "savegame/SaveGame.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

std::weak_ptr<SystemTable> TableEngineLink::tableOf(GameScreen& table) {
    // The result is empty when the table is not a SystemTable, so lock it and check before use.
    return std::dynamic_pointer_cast<SystemTable>(table.self());
}

std::shared_ptr<SystemTimers> TableEngineLink::timersOf(GameScreen& table) {
    std::weak_ptr<Screen> weak = table.self();
    // The timeline is fetched on each request rather than stored; after the table is gone the
    // answer is null.
    return std::make_shared<TableTimers>(table.owner(), [weak]() -> pf::TimelinePtr {
        auto t = std::dynamic_pointer_cast<GameScreen>(weak.lock());
        return t ? t->getAnimTimeline() : nullptr;
    });
}

void TableEngineLink::setTrainingChoice(GameScreen& table, OfflineGameFacts& facts) {
    std::weak_ptr<Screen> weak = table.self();
    facts.chooseBotLevel = [weak](std::function<void(int)> done) {
        // With the table gone no dialog opens, and done is not called from here.
        if (auto t = std::dynamic_pointer_cast<GameScreen>(weak.lock())) t->bots().openBotLevelDialog(std::move(done));
    };
    facts.trainingLevel = [] { return BotDificultyDialog::currentDificulty(); };
}

pf::RecordPtr TableEngineLink::savedRecord(GameScreen& table) {
    return SaveGame::getSaveSystem(table.getGameType()).record();
}

void TableEngineLink::install(GameScreen& table, std::shared_ptr<pf::Invocable> engine) {
    table.setTableSystem(std::move(engine));
}

void TableEngineLink::putAside(GameScreen& table, const std::string& reason) {
    SaveGame::setAside(table.getGameType(), reason);
}

void TableEngineLink::refused(GameScreen& table, const std::string& reason) {
    putAside(table, reason);
    tellIfDamaged(table);
}

void TableEngineLink::dropUnbegun(GameScreen& table) {
    static Logger& log = Logger::getLogger("graphics::TableEngineLink");
    log.info("The saved game of {} was taken before it began: a new one starts", table.getGameType());
    SaveGame::deleteSaveGame(table.getGameType());
}

void TableEngineLink::logRefusal(const std::string& what) {
    static Logger& log = Logger::getLogger("graphics::TableEngineLink");
    log.warn("A restored game threw while it was redrawn: {}", what);
}

void TableEngineLink::tellIfDamaged(GameScreen& table) {
    if (!SaveGame::takeDamagedNotice(table.getGameType())) return;
    auto show = [] { Screen::showOverlay(ResourceBundle::get("savedGameDamaged"), false, true); };
    if (table.stage()) {
        show();
        return;
    }
    // A table still being built joins the stage later, above all that is there: the notice waits
    // for it, or the table would hide it.
    auto shown = std::make_shared<bool>(false);
    // The flag is shared so that it outlasts each call: a table added, removed and added again
    // shows the notice the first time only.
    table.addEventListener(
        pf::Event::ADDED_TO_STAGE,
        [&table, shown, show](pf::Event& e) {
            // Reacts to the table's own arrival, not to an event whose target is another object.
            if (*shown || e.target() != &table) return;
            *shown = true;
            show();
        },
        table.owner());
}

}  // namespace zt
