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
};

/// The stand-in four-seat table of the table framework.
TableShots standInTableShots();
/// The Truco tables of four and two seats.
std::vector<TableShots> trucoTableShots();
/// The Truco table's calls shown, manilhas, signs and tutorial (four seats, and the Spanish table).
TableShots trucoCallsTableShots();
TableShots trucoSpanishCallsTableShots();
/// Opens an online Truco table of the game type, with the Truco clips and the app's portrait games.
std::function<std::shared_ptr<GameScreen>(TableStage&)> trucoOpener(const std::string& gameType);
/// The Truco tables with their call buttons, the Spanish dialog and the envido results.
std::vector<TableShots> trucoSetUpShots();
/// The server seats the players of an online Truco table and deals a hand at that score (the user's
/// cards where given), then lets `settleMs` pass.
void trucoDeal(ShotContext& c, int ours, int theirs, const std::vector<std::string>& southCards = {},
               int settleMs = 8000);
/// The Truco tables in the middle of a hand: deal, calls, end of hand, hand of eleven, tutorial.
std::vector<TableShots> trucoHandShots();

/// The Buraco family tables of four and two seats.
std::vector<TableShots> buracoTableShots();
/// The Buraco family tables' points dialog and end-of-hand score sheet.
std::vector<TableShots> buracoScoreShots();
/// Every deck the Buraco tables offer, as a user who chose it sees it: the other seats' covered cards
/// in their rows beside the player's sorted hand, and the Vexa table's columns. Listed last: each
/// leaves its deck chosen in the store of the run.
std::vector<TableShots> buracoDeckShots();

}  // namespace zt::tools
