/*
 * Keeps the catalogue of registered game tables and opens the one for a game key. Games are
 * registered first; createScreen then finds the row for the key, calls its maker and keeps the
 * result in currentGame. The catalogue and the current table are static state shared by the whole
 * app and have no locking, so calls must not overlap between threads.
 */
#include "game/GameFactory.h"

#include "game/GameType.h"
#include "platform/value/Map.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"

namespace zt {

std::shared_ptr<GameFactory::Table> GameFactory::currentGame;
std::function<void()> GameFactory::closeActiveBingoTable;

namespace {
// Pointers from rowFor point into this vector, so they are good only until the next registration
// or clearGames.
std::vector<GameFactory::Row>& rows() {
    static std::vector<GameFactory::Row> r;
    return r;
}
Logger& factoryLog() {
    return Logger::getLogger("game::GameFactory");
}
}  // namespace

void GameFactory::registerGame(GameRegistration game) {
    auto& all = rows();
    for (auto& row : all) {
        // Checked before the keys, since a game registered again would otherwise clash with its
        // own earlier keys. The new registration keeps the old one's place in the order.
        if (row.screen == game.screen) {
            row = std::move(game);
            return;
        }
    }
    std::vector<std::string> keys;
    for (const auto& key : game.keys) {
        // A refused key does not refuse the game: with keys A and B, and A already taken, the
        // table is added with B alone.
        const Row* other = rowFor(key);
        if (other) {
            factoryLog().error("The game key {} of {} is played by {} already; kept there", key, game.screen,
                               other->screen);
            continue;
        }
        keys.push_back(key);
    }
    game.keys = std::move(keys);
    all.push_back(std::move(game));
}

const std::vector<GameFactory::Row>& GameFactory::tableOfTables() {
    return rows();
}

const GameFactory::Row* GameFactory::rowFor(const std::string& gameType) {
    for (const auto& row : rows())
        if (row.plays(gameType)) return &row;
    return nullptr;
}

void GameFactory::clearGames() {
    rows().clear();
}

void GameFactory::registerMaker(const std::string& screen, Maker maker) {
    for (auto& row : rows())
        if (row.screen == screen) row.makeTable = std::move(maker);
}

bool GameFactory::hasTable(const std::string& gameType) {
    const Row* row = rowFor(gameType);
    return row && row->makeTable;
}

std::shared_ptr<GameFactory::Table> GameFactory::createScreen(const std::string& gameType,
                                                              const std::string& playerId,
                                                              const std::string& roomType,
                                                              const pf::Value& extraArg, bool loadOffline,
                                                              int64_t serverInstanceId) {
    if (!AppShell::isPortraitGameEnabled(gameType)) CoreServices::switchBannersOff();
    const bool autoBot = roomType == "TREINO";
    CoreServices::closeWebViewer();
    // The old table is let go before the new one is looked up, so each throw below leaves no
    // current table.
    currentGame.reset();
    const Row* row = rowFor(gameType);
    if (!row) throw std::runtime_error("GameFactory.createScreen: no table for the game type " + gameType);
    if (gameType == GameType::BINGO && closeActiveBingoTable) closeActiveBingoTable();
    if (!row->makeTable)
        throw std::runtime_error("GameFactory.createScreen: the table " + row->screen + " is not available");
    // A flag the table does not take is passed as false: in a TREINO room autoBot is true only if
    // the row has takesAutoBot.
    TableArgs args{gameType,
                   roomType,
                   playerId,
                   extraArg,
                   row->takesAutoBot && autoBot,
                   row->takesLoadOffline && loadOffline};
    auto table = row->makeTable(args);
    if (!table)
        throw std::runtime_error("GameFactory.createScreen: the table " + row->screen + " was not made");
    currentGame = table;
    if (table->hasEndpoint()) table->setServerInstanceId(serverInstanceId);

    pf::Map params;
    params.put("app_package", AppShell::getAppId());
    params.put("app_version", AppShell::getAppVersion());
    params.put("game_type", gameType);
    params.put("room_type", roomType);
    if (roomType == "RANKEADAPRO") {
        std::string level = CoreServices::lastRankeadaProLevel();
        if (!level.empty()) params.put("table_level", level);
    }
    // Reached only once the table exists, so a failed opening sends no event.
    CoreServices::trackCustomEvent("enter_table", params);
    return currentGame;
}

}  // namespace zt
