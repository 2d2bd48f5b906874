// The Trilha table in its states, driven from a fresh online table through its published methods as the
// server drives it: the pieces laid out beside the board, a crowded placing phase with a line of the
// user's and the opponent's pieces to take lit, and the move phase with a piece selected.
#include "TableShots.h"
#include "graphics/table/BuracoScoreboard.h"
#include "trilha/TrilhaClips.h"
#include "trilha/TrilhaGameScreen.h"

namespace zt::tools {

namespace {

void trilhaSeat(ShotContext& c) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.advance(1000);
    c.call("showPiecesOnDrawer", {true});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.call("showNewPlayTimeTrilha", {-1, "SOUTH"});
    c.advance(2000);
}

void trilhaPlacing(ShotContext& c) {
    trilhaSeat(c);
    const std::vector<std::pair<const char*, const char*>> plays = {
        {"SOUTH", "1"},  {"NORTH", "9"}, {"SOUTH", "5"},  {"NORTH", "24"}, {"SOUTH", "13"},
        {"NORTH", "17"}, {"SOUTH", "4"}, {"NORTH", "22"}, {"SOUTH", "10"}, {"NORTH", "3"},
    };
    for (const auto& [seat, point] : plays) {
        c.call("onPutPieceOnPanel", {seat, point});
        c.advance(600);
    }
    c.call("playerCanRemovePiece");
    c.call("setCurrentPlayer", {"SOUTH"});
    c.advance(1500);
}

void trilhaMoving(ShotContext& c) {
    trilhaSeat(c);
    const std::vector<int> south = {1, 5, 13, 10, 2, 16, 19, 11, 7},
                           north = {9, 24, 17, 22, 3, 6, 12, 20, 15};
    for (size_t i = 0; i < 9; ++i) {
        c.call("onPutPieceOnPanel", {"SOUTH", std::to_string(south[i])});
        c.call("onPutPieceOnPanel", {"NORTH", std::to_string(north[i])});
    }
    c.advance(12000);
    c.call("setCurrentPlayer", {"SOUTH"});
    c.advance(2000);
}

TableShots trilhaShots() {
    TableShots s;
    s.table = "trilha";
    s.open = [](TableStage& stage) {
        TrilhaClips::registerAll();
        return stage.open<TrilhaGameScreen>("TRILHA", "GALERA");
    };
    s.shots = {
        {"scoreboard", "the scoreboard opened over the table: the game's logo, both players, the match clock",
         [](ShotContext& c) {
             trilhaSeat(c);
             if (c.table.scoreboard) c.table.scoreboard->openScoreBoard();
             c.advance(1500);
         }},
        {"start",
         "the board of 24 points, nine dark pieces beside it for the user and nine light for the opponent",
         [](ShotContext& c) { trilhaSeat(c); }},
        {"placing",
         "ten pieces on the board, the user's top line closed and the opponent's pieces lit to be taken",
         [](ShotContext& c) { trilhaPlacing(c); }},
        {"removed", "after the removal: the taken piece in its row beside the board",
         [](ShotContext& c) {
             trilhaPlacing(c);
             c.call("removePieceFromBoard", {"9"});
             c.call("setCurrentPlayer", {"NORTH"});
             c.advance(1500);
         }},
        {"moving",
         "every piece placed: the drawers closed, the user's piece on 13 selected and its free points lit",
         [](ShotContext& c) {
             trilhaMoving(c);
             c.tap("clique13");  // a press on the piece standing there
             c.advance(500);
         }},
        {"end", "the end of a match: the banner of the win over the board",
         [](ShotContext& c) {
             trilhaMoving(c);
             c.call("endGameTrilha", {2, 0});
             c.advance(1200);
         }},
    };
    return s;
}

/// A pass holder's tall phone: the board, the drawers and the pieces a third of the extra height lower,
/// the scoreboard where it was.
TableShots trilhaTallShots() {
    TableShots s = trilhaShots();
    s.table = "trilha_tall";
    s.portraitLongSide = 1386;
    s.passHolder = true;
    s.shots = {
        {"start", "on a tall phone: the board and both open drawers moved down together, nothing cut off",
         [](ShotContext& c) { trilhaSeat(c); }},
        {"moving",
         "on a tall phone: every piece placed, the drawers closed under the board, a piece selected",
         [](ShotContext& c) {
             trilhaMoving(c);
             c.tap("clique13");
             c.advance(500);
         }},
    };
    return s;
}

const TableShotsRegistrar trilhaPictures(TableShotsRegistrar::GAME, [] {
    return std::vector<TableShots>{trilhaShots(), trilhaTallShots()};
});

}  // namespace

}  // namespace zt::tools
