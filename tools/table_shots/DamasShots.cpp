// The checkers table in its states, driven from a fresh online table through its published methods as
// the server drives it: the start for either colour, a crowded middle game with captured rows, a king,
// a due capture marked and the selected piece's target, and the end screen.
#include "TableShots.h"
#include "chess/ChessClips.h"
#include "damas/DamasClips.h"
#include "damas/DamasGameScreen.h"
#include "graphics/table/BuracoScoreboard.h"

namespace zt::tools {

namespace {

void damasSeat(ShotContext& c, bool white) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.advance(2000);
    c.call("setColor", {white});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.advance(4000);
}

/// Steps as the server tells them, in the user's board numbers (his men start on 0 to 11).
void damasMiddleGame(ShotContext& c) {
    damasSeat(c, true);
    const std::vector<std::tuple<int, int, int>> steps = {
        {13, 9, -1},  {16, 20, -1}, {14, 10, -1}, {17, 21, -1}, {18, 14, -1},
        {10, 17, 13}, {13, 6, 10},  {21, 25, -1}, {9, 5, -1},   {19, 23, -1},
    };
    bool south = true;
    for (const auto& [to, from, taken] : steps) {
        c.call("setCurrentPlayer", {south ? "SOUTH" : "NORTH"});
        if (taken < 0)
            c.call("movePieceTo", {to, from});
        else
            c.call("capturePiece", {to, from, taken});
        c.advance(600);
        south = !south;
    }
    c.call("crownPiece", {13});
    c.call("setCurrentPlayer", {"SOUTH"});
    auto row = pf::List::make();
    for (int i = 0; i < 8; ++i) row->push(i == 2 ? pf::Value(25) : pf::Value());
    auto table = pf::List::make({pf::Value(row)});
    c.call("showCaptureMoves2", {pf::Value(table)});
    c.call("selectPiece", {31 - 18, true});
    c.advance(2000);
}

TableShots damasShots() {
    TableShots s;
    s.table = "damas";
    s.open = [](TableStage& stage) {
        ChessClips::registerAll();
        DamasClips::registerAll();
        return stage.open<DamasGameScreen>("DAMAS", "GALERA");
    };
    s.shots = {
        {"scoreboard", "the scoreboard opened over the table: the game's logo, both players, the match clock",
         [](ShotContext& c) {
             damasSeat(c, true);
             if (c.table.scoreboard) c.table.scoreboard->openScoreBoard();
             c.advance(1500);
         }},
        {"start",
         "the board grown to its place, twelve white men at the bottom, twelve black at the top, both seats",
         [](ShotContext& c) { damasSeat(c, true); }},
        {"startBlack", "the user's black men at the bottom, white at the top",
         [](ShotContext& c) { damasSeat(c, false); }},
        {"middleGame",
         "taken men in the captured rows beside the board, a crowned king, the due capture's pieces marked "
         "yellow and red and the landing square blue",
         [](ShotContext& c) { damasMiddleGame(c); }},
        {"endOfMatch", "the end of a match: the pieces and marks gone from the board, the seats kept",
         [](ShotContext& c) {
             damasMiddleGame(c);
             c.call("endMatch");
             c.call("endGame", {pf::Map::make({{"winner", "ana"}, {"END_TYPE", "MATE"}})});
             c.advance(3000);
         }},
    };
    return s;
}

const TableShotsRegistrar damasPictures(TableShotsRegistrar::GAME,
                                        [] { return std::vector<TableShots>{damasShots()}; });

}  // namespace

}  // namespace zt::tools
