// The chess table in its states, driven from a fresh online table through its published methods as the
// server drives it: the start for either colour, a crowded middle game with captures, hints and the
// last move, the promotion chooser, and the end-of-match panel.
#include "TableShots.h"
#include "chess/ChessClips.h"
#include "chess/ChessGameScreen.h"
#include "graphics/table/BuracoScoreboard.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

// Seats both players, gives the user the chosen colour and waits for the board to grow into place.
// Every chess shot begins here, directly or through middleGame.
void seat(ShotContext& c, bool white) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.advance(2000);
    c.call("setColor", {white});
    c.call("setCurrentPlayer2", {"SOUTH", 600000.0});
    c.advance(8000);
}

/// Moves as the server tells them, in the user's screen squares (white at the bottom).
void middleGame(ShotContext& c) {
    seat(c, true);
    // Squares run from 0 at a1 to 63 at h8, as row * 8 + column counted from zero: 12 is 1 * 8 +
    // 4, e2, and 28 is 3 * 8 + 4, e4. The four captures give each side two taken pieces. Castling
    // takes two entries, the king's 4 to 6 and the rook's 7 to 5.
    const std::vector<std::tuple<int, int, bool, const char*>> moves = {
        {12, 28, false, "e4"},  {51, 35, false, "d5"},  {28, 35, true, "exd5"}, {59, 35, true, "Qxd5"},
        {1, 18, false, "Nc3"},  {35, 32, false, "Qa5"}, {11, 27, false, "d4"},  {62, 45, false, "Nf6"},
        {6, 21, false, "Nf3"},  {58, 30, false, "Bg4"}, {5, 12, false, "Be2"},  {52, 44, false, "e6"},
        {4, 6, false, "o-o"},   {7, 5, false, ""},      {61, 25, false, "Bb4"}, {2, 11, false, "Bd2"},
        {25, 18, true, "Bxc3"}, {11, 18, true, "Bxc3"}, {32, 33, false, "Qb6"},
    };
    for (const auto& [from, to, capture, text] : moves) {
        c.call("movePiece", {from, to, capture});
        // The rook's half of castling has an empty text, so the move list gets one "o-o" and no
        // blank line.
        if (*text) c.call("onMoveNotation", {text});
        c.advance(400);
    }
    // Eighteen half-moves have been played, nine a side, so it is white's turn and the user's.
    c.call("setCurrentPlayer2", {"SOUTH", 600000.0});
    // Square 21 is f3, where the entry {6, 21} left the knight. If the moves change, this square
    // and the target list below need choosing again.
    c.call("selectPiece", {21, true});
    c.call("showValidMoves", {pf::toValue(std::vector<int>{4, 27, 36, 38, 15, 31})});
    c.advance(8000);
}

TableShots chessShots() {
    TableShots s;
    s.table = "chess";
    s.open = [](TableStage& stage) {
        ChessClips::registerAll();
        // Chess turns upright with the stage, as the app lets it.
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",chess";
        return stage.open<ChessGameScreen>("CHESS", "GALERA");
    };
    s.shots = {
        {"scoreboard", "the scoreboard opened over the table: the game's logo, both players, the match clock",
         [](ShotContext& c) {
             seat(c, true);
             // The scoreboard pointer may be null; the shot is then still taken, but of the plain
             // table.
             if (c.table.scoreboard) c.table.scoreboard->openScoreBoard();
             c.advance(1500);
         }},
        {"start", "the board grown to its place, the 32 pieces with white at the bottom, both seats, clocks",
         [](ShotContext& c) { seat(c, true); }},
        {"startBlack",
         "the board seen from black: black pieces at the bottom, king and queen swapped, files h to a",
         [](ShotContext& c) { seat(c, false); }},
        {"middleGame",
         "captured rows beside the board, the last move's blue squares, hint arrows, the move list",
         [](ShotContext& c) { middleGame(c); }},
        {"leaveQuestion", "the back key's question whether to leave, its two buttons in capitals",
         [](ShotContext& c) {
             seat(c, true);
             c.table.goBack();
             c.advance(800);
         }},
        {"promotion", "the promotion chooser over the board with queen, rook, bishop and knight",
         [](ShotContext& c) {
             seat(c, true);
             // Square 60 is 7 * 8 + 4, e8, on white's last row. Only the chooser is asked for; no
             // pawn is moved there first.
             c.call("piecePromotion", {"WHITE", 60});
             c.advance(2500);
         }},
        {"endOfMatch",
         "the end-of-match panel: the mate, both players and their times, Next and its countdown",
         [](ShotContext& c) {
             middleGame(c);
             // The winner is given by the name entered in seat, not by the seat itself.
             c.call("endMatch", {pf::Map::make({{"WINNER", "ana"}, {"END_TYPE", "MATE"}})});
             c.advance(4000);
         }},
        {"endMinimised",
         "the end-of-match panel made small beside the board, the board and the move list readable",
         [](ShotContext& c) {
             middleGame(c);
             c.call("endMatch",
                    {pf::Map::make({{"CAUSE", "abandon"}, {"LOOSER", "caio"}, {"WINNER", "ana"}})});
             // The panel needs time to come up before its minimise button can be tapped; the
             // second wait lets it shrink.
             c.advance(3000);
             c.tap("minimize");
             c.advance(1000);
         }},
    };
    return s;
}

// Registers the chess set during static initialisation; the lambda builds the list when it is
// called.
const TableShotsRegistrar chessPictures(TableShotsRegistrar::GAME,
                                        [] { return std::vector<TableShots>{chessShots()}; });

}  // namespace

}  // namespace zt::tools
