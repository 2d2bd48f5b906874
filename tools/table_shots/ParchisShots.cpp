// The Parchís and Ludo board in its states, driven from a fresh table through its published
// methods as the server drives it: the start, a crowded mid-game with the user's piece selected and
// its path, a refused move's message, the roll display, an opponent's capture and the fireworks of a colour's
// last piece home; on both boards.
#include "TableShots.h"
#include "parchis/ParchisClips.h"
#include "parchis/ParchisGameScreen.h"
#include "platform/value/List.h"

namespace zt::tools {

namespace {

// Packs the strings into a new list value in the order given. A full layout has sixteen entries,
// four for each of the seats A, B, C and D in turn, so entry 4 is B's first piece. The same helper
// also wraps the short lists of pieces that reach a tile.
pf::Value board(const std::vector<std::string>& positions) {
    auto l = pf::List::make();
    for (const auto& p : positions) l->push(pf::Value(p));
    return pf::Value(l);
}

// Starts every picture: the four seats must be filled, and the user's colour set to P1, before lay
// sends positions whose first four entries are that colour's pieces. The second at the end lets
// the table settle first.
void seat(ShotContext& c) {
    c.call("enterPlayer", {"A", "ana", "av01"});
    c.call("enterPlayer", {"B", "bot-Laura", "avBot4"});
    c.call("enterPlayer", {"C", "bot-Diego", "avBot7"});
    c.call("enterPlayer", {"D", "bot-Rosa", "avBot5"});
    c.call("setMyPlayerColor", {"P1"});
    c.call("setGameBegan", {true});
    c.call("onCreateDice", {1});
    c.advance(1000);
}

// Puts a whole layout on the board at once, with true as the second argument; the pictures that
// show a move send their later layout with false. The time sent here is -1, and the capture
// picture replaces it with a real one.
void lay(ShotContext& c, const std::vector<std::string>& positions, const std::string& seatToMove) {
    c.call("updateBoard", {board(positions), true});
    c.call("setCurrentPlayer", {seatToMove});
    c.call("showParchisPlayTime", {-1, seatToMove});
    c.advance(1500);
}

/// The seats, the pieces laid out, and the seat's throw shown for `shownMs`.
void throwAt(ShotContext& c, const std::vector<std::string>& positions, const std::string& seatToMove,
             int roll, int shownMs) {
    seat(c);
    lay(c, positions, seatToMove);
    c.call("mustRoll", {seatToMove});
    c.advance(1000);
    // The roll follows mustRoll for the same seat. The caller's shownMs then decides how far its
    // display has run when the step ends.
    c.call("onDiceRoll", {roll, seatToMove});
    c.advance(shownMs);
}

// Builds one set of pictures for either board. The flag picks the table's name, the game opened,
// the position codes and the tile numbers, so a change to a picture's steps reaches both boards.
TableShots boardShots(bool parchis) {
    TableShots s;
    s.table = parchis ? "parchis" : "ludo";
    // The flag is captured by value because this function is stored and runs after boardShots has
    // returned.
    s.open = [parchis](TableStage& stage) {
        ParchisClips::registerAll();
        return stage.open<ParchisGameScreen>(parchis ? "PARCHIS" : "LUDO", "GALERA");
    };
    // In Parchís each seat has one piece on a numbered tile (5, 56, 39 and 22) and three still at
    // home; in Ludo all sixteen are at home.
    const std::vector<std::string> start =
        parchis ? std::vector<std::string>{"5",  "P1", "P1", "P1", "56", "P2", "P2", "P2",
                                           "39", "P3", "P3", "P3", "22", "P4", "P4", "P4"}
                : std::vector<std::string>{"P1", "P1", "P1", "P1", "P2", "P2", "P2", "P2",
                                           "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"};
    // Pairs, a barrier, a final row, a goal and (in Ludo) a crowd of five on one tile.
    const std::vector<std::string> crowded =
        parchis ? std::vector<std::string>{"12", "30", "30", "96", "56", "60", "92", "P2",
                                           "39", "29", "P3", "84", "22", "12", "P4", "76"}
                : std::vector<std::string>{"9", "9",  "20", "73", "9",  "9",  "58", "P2",
                                           "9", "33", "P3", "64", "41", "47", "P4", "70"};
    s.shots = {
        {"start", "four seats round the board, the pieces at home (Parchís: one on each start tile)",
         [start](ShotContext& c) {
             seat(c);
             lay(c, start, "A");
             c.call("mustRoll", {"A"});
             c.advance(1500);
         }},
        {"crowded",
         "pieces paired on safe tiles, a barrier, pieces in the final rows and on goals; the user's piece "
         "selected with its path and destination",
         [crowded](ShotContext& c) { throwAt(c, crowded, "A", 4, 2500); }},
        {"refused", "a move the controller refused: its reason in the user's language on the message strip",
         [start, parchis](ShotContext& c) {
             // The 3 thrown is neither the 5 nor the 6 that the message below names for the two
             // boards.
             throwAt(c, start, "A", 3, 1500);
             c.call("errorMessage", {GameScreen::getString("parchisCantMoveInitial", {parchis ? "5" : "6"})});
             c.advance(300);
         }},
        {"roll", "a bot's roll on its small dice by its avatar, the big dice at its corner",
         [crowded](ShotContext& c) { throwAt(c, crowded, "C", 6, 2500); }},
        {"capture",
         "an opponent takes the user's piece: the capture pop-up over the user's piece thrown aside, the "
         "capturing seat's ring half worn away",
         [parchis](ShotContext& c) {
             seat(c);
             // The two tiles lie exactly one throw of 2 apart: 8 to 10 in Parchís, 5 to 7 in Ludo.
             // Change them together with the roll below.
             const std::string at = parchis ? "10" : "7", from = parchis ? "8" : "5";
             lay(c,
                 {at, "P1", "P1", "P1", from, "P2", "P2", "P2", "P3", "P3", "P3", "P3", "P4", "P4", "P4",
                  "P4"},
                 "B");
             // Replaces the -1 that lay sent. The waits from here on add up to 1000 + 1500 + 1750
             // = 4250 ms of the 8000, which gives the ring worn half away.
             c.call("showParchisPlayTime", {8000, "B"});
             c.call("mustRoll", {"B"});
             c.advance(1000);
             c.call("onDiceRoll", {2, "B"});
             c.advance(1500);
             // The same layout after the move: A's first piece is back at P1 and B's first piece,
             // entry 4, stands on the tile it held.
             c.call("updateBoard", {board({"P1", "P1", "P1", "P1", at, "P2", "P2", "P2", "P3", "P3", "P3",
                                           "P3", "P4", "P4", "P4", "P4"}),
                                    false});
             c.call("updatePiecesInHouse", {board({"P21"}), at});
             // The wait stops while the capture is still being shown; changing it also changes how
             // much of the ring is left.
             c.advance(1750);
         }},
        {"fireworks", "the user's fourth piece reaches its goal: the fireworks in the user's colour over it",
         [parchis](ShotContext& c) {
             seat(c);
             // The last piece waits two tiles before the goal, 98 for 100 or 74 for 76, while the
             // other three are already there.
             const std::string goal = parchis ? "100" : "76", before = parchis ? "98" : "74";
             const std::vector<std::string> rest = {"P2", "P2", "P2", "P2", "P3", "P3",
                                                    "P3", "P3", "P4", "P4", "P4", "P4"};
             std::vector<std::string> start = {before, goal, goal, goal}, home = {goal, goal, goal, goal};
             // Both layouts get the same twelve other pieces, so the user's first piece is the
             // only difference between them and the only one to move.
             start.insert(start.end(), rest.begin(), rest.end());
             home.insert(home.end(), rest.begin(), rest.end());
             lay(c, start, "A");
             c.call("updateBoard", {board(home), false});
             c.call("updatePiecesInHouse", {board({"P12", "P13", "P14", "P11"}), goal});
             c.advance(parchis ? 1500 : 2000);
         }},
    };
    return s;
}

// The constructor of this constant runs at program start, and nothing outside the file can name
// it. The lambda builds the Parchís set first, then Ludo.
const TableShotsRegistrar parchisPictures(TableShotsRegistrar::GAME, [] {
    return std::vector<TableShots>{boardShots(true), boardShots(false)};
});

}  // namespace

}  // namespace zt::tools
