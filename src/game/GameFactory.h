#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "platform/value/Value.h"

namespace zt {

/// Makes the table screen of a game key and keeps the one table on screen.
/// The tables belong to the games' folders: each game hands the factory its
/// registration (keys, table maker and the rest) where the app is put together.
class GameFactory {
  public:
    using Table = GameTable;
    using TableArgs = GameTableArgs;
    using Maker = GameRegistration::Maker;
    using Row = GameRegistration;

    /// Adds a game's table; a registration with the same screen name replaces the earlier one.
    /// A key that another registered table already plays is refused with a log line.
    static void registerGame(GameRegistration game);
    /// The registered tables, in the order they were registered.
    static const std::vector<Row>& tableOfTables();
    /// The row of a key, or none.
    static const Row* rowFor(const std::string& gameType);
    /// Forgets every registration (tests).
    static void clearGames();

    /// Replaces the maker of the registered table of that name (tests swap in their own tables);
    /// none for a name no game registered.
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
