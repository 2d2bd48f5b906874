#include "game/GameFactory.h"

#include <map>

#include "game/GameType.h"
#include "platform/value/Map.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"

namespace zt {

std::shared_ptr<GameFactory::Table> GameFactory::currentGame;
std::function<void()> GameFactory::closeActiveBingoTable;

namespace {
std::map<std::string, GameFactory::Maker>& makers() {
    static std::map<std::string, GameFactory::Maker> m;
    return m;
}
}  // namespace

const std::vector<GameFactory::Row>& GameFactory::tableOfTables() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r = {
            {{GameType::BACKGAMMON}, "BackgammonGameScreen", true, false, true},
            {{GameType::BELOTE}, "BeloteGameScreen", true, false, false},
            {{GameType::BINGO}, "BingoGameScreen", true, false, false},
            {{}, "BuracoGameScreen", true, false, true},
            {{GameType::CACHETA, GameType::PIFPAF, GameType::CHINCHON, GameType::GINRUMMY},
             "CachetaGameScreen",
             true,
             true,
             true},
            {{GameType::CHESS}, "ChessGameScreen", true, false, true},
            {{GameType::DAMAS}, "DamasGameScreen", true, false, true},
            {{GameType::DOMINO, GameType::DOMINOMANO, GameType::DOMINODRAW},
             "DominoGameScreen",
             true,
             false,
             true},
            {{GameType::HEARTS}, "HeartsGameScreen", true, false, false},
            {{GameType::MAUMAU}, "MauMauGameScreen", true, false, false},
            {{GameType::PARCHIS, GameType::LUDO}, "ParchisGameScreen", true, false, true},
            {{GameType::POKER, GameType::POKERTEXAS}, "PokerGameScreen", true, false, false},
            {{GameType::ROUBAMONTE}, "RoubamonteGameScreen", true, false, true},
            {{GameType::SCALA40}, "Scala40GameScreen", true, false, true},
            {{GameType::SCOPA, GameType::SCOPONE}, "ScopaGameScreen", true, false, true},
            {{GameType::SKETCH}, "SketchGameScreen", false, false, false},
            {{GameType::SPADES}, "SpadesGameScreen", true, false, false},
            {{GameType::SUECA}, "SuecaGameScreen", true, false, true},
            {{GameType::TRILHA}, "TrilhaGameScreen", true, false, true},
            {{}, "TrucoGameScreen", true, false, true},
            {{GameType::CONQUIAN}, "ConquianGameScreen", true, false, true},
            {{GameType::SOLITAIRE}, "SolitaireGameScreen", true, false, true},
        };
        for (const auto& key : GameType::ALL()) {
            if (GameType::isBuracoFamily(key)) r[3].keys.push_back(key);
            if (GameType::isTrucoFamily(key)) r[19].keys.push_back(key);
        }
        return r;
    }();
    return rows;
}

const GameFactory::Row* GameFactory::rowFor(const std::string& gameType) {
    for (const auto& row : tableOfTables())
        for (const auto& k : row.keys)
            if (k == gameType) return &row;
    return nullptr;
}

void GameFactory::registerMaker(const std::string& screen, Maker maker) {
    makers()[screen] = std::move(maker);
}

bool GameFactory::hasTable(const std::string& gameType) {
    const Row* row = rowFor(gameType);
    if (!row) return false;
    auto it = makers().find(row->screen);
    return it != makers().end() && it->second;
}

std::shared_ptr<GameFactory::Table> GameFactory::createScreen(const std::string& gameType,
                                                              const std::string& playerId,
                                                              const std::string& roomType,
                                                              const pf::Value& extraArg, bool loadOffline,
                                                              int64_t serverInstanceId) {
    if (!AppShell::isPortraitGameEnabled(gameType)) CoreServices::switchBannersOff();
    const bool autoBot = roomType == "TREINO";
    CoreServices::closeWebViewer();
    currentGame.reset();
    const Row* row = rowFor(gameType);
    if (!row) throw std::runtime_error("GameFactory.createScreen: no table for the game type " + gameType);
    if (gameType == GameType::BINGO && closeActiveBingoTable) closeActiveBingoTable();
    auto it = makers().find(row->screen);
    if (it == makers().end() || !it->second)
        throw std::runtime_error("GameFactory.createScreen: the table " + row->screen + " is not available");
    TableArgs args{gameType,
                   roomType,
                   playerId,
                   extraArg,
                   row->takesAutoBot && autoBot,
                   row->takesLoadOffline && loadOffline};
    auto table = it->second(args);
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
    CoreServices::trackCustomEvent("enter_table", params);
    return currentGame;
}

}  // namespace zt
