#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TableStage.h"
#include "graphics/table/GameScreen.h"

namespace zt::tools {

/// What a state's drive works with: the stage and the table it drives.
struct ShotContext {
    TableStage& stage;
    GameScreen& table;

    /// A published call of the table, as the server makes it.
    bool call(const std::string& method, const pf::List& args = {}) {
        return stage.call(table, method, args);
    }
    void advance(int64_t ms) { stage.advance(ms); }
    /// The first object of that name anywhere on the table (its clip and layers), or null.
    pf::DisplayObjectPtr find(const std::string& name) const;
    /// Taps the object of that name; false (with a line on stderr) when the table has none on the stage.
    bool tap(const std::string& name);
};

/// One picture of a table: a state reached from a fresh table.
struct TableShot {
    std::string state;
    /// What the picture should show when the table is complete.
    std::string shows;
    std::function<void(ShotContext&)> drive;
};

/// The pictures of one kind of table: how it is opened (on the stage, in its orientation) and its states.
struct TableShots {
    std::string table;
    std::function<std::shared_ptr<GameScreen>(TableStage&)> open;
    std::vector<TableShot> shots;
    /// Above 0: the pictures are taken in portrait only, on a phone this tall (640 x portraitLongSide).
    int portraitLongSide = 0;
    /// The user holds the pass while these tables are open (no advert strip on them).
    bool passHolder = false;
};

/// Where a game's pictures join the tool: each game's file of shots makes one of these at namespace scope
/// with the function that lists its tables. The tool takes them by rank, then in the order they came;
/// a game's tables that leave something chosen in the store of the run take LAST.
struct TableShotsRegistrar {
    static constexpr int FRAMEWORK = 0;
    static constexpr int GAME = 10;
    static constexpr int LAST = 1000;
    TableShotsRegistrar(int rank, std::function<std::vector<TableShots>()> tables);
    /// Every registered table, in the tool's order.
    static std::vector<TableShots> all();
};

}  // namespace zt::tools
