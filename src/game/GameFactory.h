#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace zt {

/// Makes the table screen of a game key and keeps the one table on screen.
/// The tables themselves belong to the games' folders: each registers the
/// maker of its screen by the screen's name.
class GameFactory {
  public:
    /// What the factory needs of a table screen.
    class Table {
      public:
        virtual ~Table() = default;
        /// The table has an endpoint on the server connection (offline training tables have none).
        virtual bool hasEndpoint() const = 0;
        virtual void setServerInstanceId(int64_t id) = 0;
    };

    /// The constructor arguments: the first four always, then autoBot,
    /// the game system to continue and loadOffline where the table takes them.
    struct TableArgs {
        std::string gameType;
        std::string roomType;
        std::string playerId;
        pf::Value extraArg;
        bool autoBot = false;
        bool loadOffline = false;
    };
    using Maker = std::function<std::shared_ptr<Table>(const TableArgs&)>;

    /// One row of the table of tables.
    struct Row {
        std::vector<std::string> keys;
        std::string screen;
        bool takesAutoBot;
        bool takesSystemToContinue;
        bool takesLoadOffline;
    };
    static const std::vector<Row>& tableOfTables();
    /// The row of a key, or none.
    static const Row* rowFor(const std::string& gameType);

    static void registerMaker(const std::string& screen, Maker maker);
    /// Whether the game's table has been given to the catalogue (a maker is registered for it).
    static bool hasTable(const std::string& gameType);
    /// Closes the bingo table on top of the screen stack, if that is one (set by the screen framework).
    static std::function<void()> closeActiveBingoTable;

    static std::shared_ptr<Table> currentGame;

    /// Throws std::runtime_error for a key without a table, a table not built,
    /// or a table constructor that fails; currentGame is then none.
    static std::shared_ptr<Table> createScreen(const std::string& gameType, const std::string& playerId,
                                               const std::string& roomType, const pf::Value& extraArg,
                                               bool loadOffline = false, int64_t serverInstanceId = 0);
};

}  // namespace zt
