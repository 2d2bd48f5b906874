/*
 * Runs hand-worked positions on both boards through the referee's move check and its move request.
 * The fixture clears the board and places the pieces, checkMove gives a code, and requestMove then
 * either refuses and leaves the game as it was, or moves and reports to the table. Check and
 * request are compared separately because a code other than OK can still end in a move, and OK can
 * end in a refusal.
 */
#include <gtest/gtest.h>

#include "ParchisRefereeFixture.h"

namespace zt::test {
namespace {

/// One hand-worked position: pieces placed (the rest at home), a player to move a value, the
/// move check of one piece, and what its request for a tile does: a refusal with its message,
/// or the move with the destination's content afterwards and the piece captured (if any).
struct MoveCase {
    const char* name;
    const char* game;
    // Order counts, because put appends to a tile's list. With P23 placed on 5 before P34, P23 is
    // the first foreign piece there, so an exit by P11 captures it and leaves P34, P11.
    std::vector<std::pair<std::string, int>> pieces;
    // Zero-based seat, which must match the first digit of piece less one: P31 goes with 2.
    int player;
    int value;
    std::string piece;
    // What checkMove says about the piece, whatever the request does later. An exit onto a start
    // tile holding P12 and P23 gives OCCUPIED_HOUSE and still goes through by capturing P23; P12
    // going from 30 to 35 gives OK and is refused, because the five has to bring a piece out.
    std::string code;
    // The tile as the request names it, as a number or in letter form. P11 on 66 with a 4 passes
    // 67 and 68, turns into its final row at 93 and ends on 94, written 68b. P21 on 66 with the
    // same 4 stays on the ring: 67, 68, 1, 2.
    std::string tile;
    // Empty means that the move must go through. Otherwise this is the whole message, key and
    // arguments as the fixture joins them: a 3 for a piece at home gives "parchisCantMoveInitial
    // 5", where 5 is the value needed to come out.
    std::string refusal;
    // Board index after the move, read only when refusal is empty, as are the two fields below. It
    // is a number even where tile uses letters: 68c is 95.
    int destination = 0;
    // Content in list order, with the moved piece last. It also shows that nothing was captured:
    // three ids on ludo tile 9 mean that P21 and P31 both stayed when P11 joined them.
    std::vector<std::string> destinationList = {};
    // When empty, no piece is checked for being sent home, so a case without a capture relies on
    // destinationList alone.
    std::string captured = "";
};

/// The refusal of a request that is ignored: no message at all.
const char* const IGNORED = "(ignored, no message)";

// Several neighbouring cases differ in one thing. With P21 and P22 on 33, P11 on 30 can neither
// pass with a 4 nor land with a 3. With P21 and P31 there it passes to 34 but still cannot land,
// since the tile is full. A lone P21 on 33 is captured.
const std::vector<MoveCase>& moveCases() {
    // The ludo cases drop the pair rules: with a 4, P11 on 7 passes P21 and P22 on 9, and it may
    // join two of its own pieces on 11. Both boards ask for the exact value at the goal: on
    // parchís 97 + 3 reaches 100, while 97 + 5 would overshoot and is refused.
    static const std::vector<MoveCase> cases = {
        // Parchís
        {"exit with room", "PARCHIS", {}, 0, 5, "P11", "OK", "5", "", 5, {"P11"}},
        {"a five must bring a piece out",
         "PARCHIS",
         {{"P12", 30}},
         0,
         5,
         "P12",
         "OK",
         "35",
         "parchisMoveInitialHouse"},
        {"own full start: no exit",
         "PARCHIS",
         {{"P12", 5}, {"P13", 5}, {"P14", 30}},
         0,
         5,
         "P11",
         "OCCUPIED_HOUSE",
         "5",
         "parchisAlreadyHave2Pieces"},
        {"own full start: other moves allowed",
         "PARCHIS",
         {{"P12", 5}, {"P13", 5}, {"P14", 30}},
         0,
         5,
         "P14",
         "OK",
         "35",
         "",
         35,
         {"P14"}},
        {"exit captures on a shared start",
         "PARCHIS",
         {{"P12", 5}, {"P23", 5}},
         0,
         5,
         "P11",
         "OCCUPIED_HOUSE",
         "5",
         "",
         5,
         {"P12", "P11"},
         "P23"},
        {"exit captures the first foreign piece",
         "PARCHIS",
         {{"P23", 5}, {"P34", 5}},
         0,
         5,
         "P11",
         "OCCUPIED_HOUSE",
         "5",
         "",
         5,
         {"P34", "P11"},
         "P23"},
        {"another player's exit captures too",
         "PARCHIS",
         {{"P12", 56}, {"P33", 56}},
         1,
         5,
         "P21",
         "OCCUPIED_HOUSE",
         "56",
         "",
         56,
         {"P33", "P21"},
         "P12"},
        {"a six must open the barrier",
         "PARCHIS",
         {{"P11", 30}, {"P12", 30}, {"P13", 40}},
         0,
         6,
         "P13",
         "MUST_BREAK_BARRIER",
         "46",
         "parchisMoveBarrier"},
        {"a six opens the barrier",
         "PARCHIS",
         {{"P11", 30}, {"P12", 30}, {"P13", 40}},
         0,
         6,
         "P11",
         "OK",
         "36",
         "",
         36,
         {"P11"}},
        {"a seven must open the barrier",
         "PARCHIS",
         {{"P11", 30}, {"P12", 30}, {"P13", 40}, {"P14", 50}},
         0,
         7,
         "P14",
         "MUST_BREAK_BARRIER",
         "57",
         "parchisMoveBarrier"},
        {"a pair on the goal is no barrier",
         "PARCHIS",
         {{"P11", 100}, {"P12", 100}, {"P13", 40}},
         0,
         6,
         "P13",
         "OK",
         "46",
         "",
         46,
         {"P13"}},
        {"another player's pair blocks the way",
         "PARCHIS",
         {{"P11", 30}, {"P21", 33}, {"P22", 33}},
         0,
         4,
         "P11",
         "BARRIER_IN_THE_WAY",
         "34",
         "parchisBarrierChooseAnother"},
        {"another player's pair blocks landing",
         "PARCHIS",
         {{"P11", 30}, {"P21", 33}, {"P22", 33}},
         0,
         3,
         "P11",
         "BARRIER_IN_THE_WAY",
         "33",
         "parchisBarrierChooseAnother"},
        {"a mixed pair does not block passing",
         "PARCHIS",
         {{"P11", 30}, {"P21", 33}, {"P31", 33}},
         0,
         4,
         "P11",
         "OK",
         "34",
         "",
         34,
         {"P11"}},
        {"a mixed pair is a full tile",
         "PARCHIS",
         {{"P11", 30}, {"P21", 33}, {"P31", 33}},
         0,
         3,
         "P11",
         "OCCUPIED_HOUSE",
         "33",
         "parchisAlreadyHave2Pieces"},
        {"a lone piece is captured",
         "PARCHIS",
         {{"P11", 30}, {"P21", 33}},
         0,
         3,
         "P11",
         "OK",
         "33",
         "",
         33,
         {"P11"},
         "P21"},
        {"no capture on a safe tile",
         "PARCHIS",
         {{"P11", 30}, {"P21", 34}},
         0,
         4,
         "P11",
         "OK",
         "34",
         "",
         34,
         {"P21", "P11"}},
        {"no capture on a start tile",
         "PARCHIS",
         {{"P11", 20}, {"P41", 22}},
         0,
         2,
         "P11",
         "OK",
         "22",
         "",
         22,
         {"P41", "P11"}},
        {"the goal needs the exact value",
         "PARCHIS",
         {{"P11", 97}},
         0,
         5,
         "P11",
         "MOVEMENT_SIZE_DIFFERS_FROM_ROLL_FINAL_HOUSE",
         "100",
         "parchisCantMoveFinalHouse"},
        {"the exact value reaches the goal",
         "PARCHIS",
         {{"P11", 97}},
         0,
         3,
         "P11",
         "OK",
         "100",
         "",
         100,
         {"P11"}},
        {"a piece on its goal cannot move",
         "PARCHIS",
         {{"P11", 100}},
         0,
         20,
         "P11",
         "MOVEMENT_SIZE_DIFFERS_FROM_ROLL_FINAL_HOUSE",
         "100",
         "parchisCantMoveFinalHouse"},
        {"the final row in letter form", "PARCHIS", {{"P11", 93}}, 0, 2, "P11", "OK", "68c", "", 95, {"P11"}},
        {"the door leads into the final row",
         "PARCHIS",
         {{"P11", 66}},
         0,
         4,
         "P11",
         "OK",
         "68b",
         "",
         94,
         {"P11"}},
        {"another colour's door", "PARCHIS", {{"P21", 50}}, 1, 3, "P21", "OK", "86", "", 86, {"P21"}},
        {"the ring wraps after 68", "PARCHIS", {{"P21", 66}}, 1, 4, "P21", "OK", "2", "", 2, {"P21"}},
        {"home needs the exit number",
         "PARCHIS",
         {{"P12", 30}},
         0,
         3,
         "P11",
         "UNKNOWN_FAILURE",
         "8",
         "parchisCantMoveInitial 5"},
        {"a request for another tile is ignored", "PARCHIS", {{"P11", 30}}, 0, 3, "P11", "OK", "34", IGNORED},
        {"a tile that is no tile is ignored", "PARCHIS", {{"P11", 30}}, 0, 3, "P11", "OK", "zz", IGNORED},
        {"the bonus of twenty", "PARCHIS", {{"P11", 30}}, 0, 20, "P11", "OK", "50", "", 50, {"P11"}},
        {"the bonus of ten captures",
         "PARCHIS",
         {{"P11", 30}, {"P31", 40}},
         0,
         10,
         "P11",
         "OK",
         "40",
         "",
         40,
         {"P11"},
         "P31"},
        // Ludo
        {"ludo exit", "LUDO", {}, 0, 6, "P11", "OK", "2", "", 2, {"P11"}},
        {"ludo home needs a six",
         "LUDO",
         {},
         0,
         5,
         "P11",
         "UNKNOWN_FAILURE",
         "2",
         "parchisCantMoveInitial 6"},
        {"ludo safe tile: joined, not captured",
         "LUDO",
         {{"P11", 7}, {"P21", 10}},
         0,
         3,
         "P11",
         "OK",
         "10",
         "",
         10,
         {"P21", "P11"}},
        {"ludo lone piece captured",
         "LUDO",
         {{"P11", 7}, {"P21", 9}},
         0,
         2,
         "P11",
         "OK",
         "9",
         "",
         9,
         {"P11"},
         "P21"},
        {"ludo two pieces: nothing captured",
         "LUDO",
         {{"P11", 7}, {"P21", 9}, {"P31", 9}},
         0,
         2,
         "P11",
         "OK",
         "9",
         "",
         9,
         {"P21", "P31", "P11"}},
        {"ludo has no barriers",
         "LUDO",
         {{"P11", 7}, {"P21", 9}, {"P22", 9}},
         0,
         4,
         "P11",
         "OK",
         "11",
         "",
         11,
         {"P11"}},
        {"ludo has no full tiles",
         "LUDO",
         {{"P11", 7}, {"P12", 11}, {"P13", 11}},
         0,
         4,
         "P11",
         "OK",
         "11",
         "",
         11,
         {"P12", "P13", "P11"}},
        {"ludo goal needs the exact value",
         "LUDO",
         {{"P11", 73}},
         0,
         4,
         "P11",
         "MOVEMENT_SIZE_DIFFERS_FROM_ROLL_FINAL_HOUSE",
         "76",
         "parchisCantMoveFinalHouse"},
        {"ludo goal reached", "LUDO", {{"P11", 73}}, 0, 3, "P11", "OK", "52f", "", 76, {"P11"}},
        {"ludo door leads into the final row",
         "LUDO",
         {{"P11", 50}},
         0,
         3,
         "P11",
         "OK",
         "52a",
         "",
         71,
         {"P11"}},
        {"ludo another colour's door", "LUDO", {{"P31", 25}}, 2, 4, "P31", "OK", "26c", "", 61, {"P31"}},
        {"ludo the ring wraps after 52", "LUDO", {{"P21", 50}}, 1, 4, "P21", "OK", "2", "", 2, {"P21"}},
    };
    return cases;
}

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class MoveRulesTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveRulesTest, CheckAndRequest) {
    const MoveCase& c = GetParam();
    ParchisRefereeFixture f(c.game);
    f.start();
    f.emptyBoard();
    for (const auto& [id, t] : c.pieces) f.put(id, t);
    f.toMove(c.player, c.value);
    const auto piece = ParchisBoard::parsePiece(c.piece);
    EXPECT_EQ(f.referee->checkMove(piece->second), c.code);

    // Taken after checkMove, so the comparison below covers the effect of the request alone.
    const std::string before = f.state();
    const bool moved = f.referee->requestMove(c.piece, c.tile);
    if (!c.refusal.empty()) {
        EXPECT_FALSE(moved);
        EXPECT_EQ(f.state(), before) << "a refused move changed the game";
        // An ignored request differs from a refused one only in sending no message; the unchanged
        // state, the kept value and the wait for a move are checked for both.
        if (c.refusal == IGNORED) {
            EXPECT_EQ(f.table->count("errorMessage"), 0u);
        } else {
            // Ends the test before the message is read if none came, and rules out a second
            // message for one refusal.
            ASSERT_EQ(f.table->count("errorMessage"), 1u);
            EXPECT_EQ(f.table->last("errorMessage").args.at(0).toText(), c.refusal);
        }
        EXPECT_TRUE(f.referee->waitingForMove());
        EXPECT_EQ(f.referee->currentDiceRoll, c.value) << "a refused move used the value";
        return;
    }
    ASSERT_TRUE(moved);
    EXPECT_EQ(f.table->count("errorMessage"), 0u);
    // The piece's own tile number and the tile's list of ids are separate records in the referee,
    // so both are compared.
    EXPECT_EQ(f.tile(c.piece), c.destination);
    EXPECT_EQ(f.list(c.destination), c.destinationList);
    if (!c.captured.empty()) {
        EXPECT_EQ(f.tile(c.captured), 0) << c.captured << " was not sent home";
    }
    f.expectSixteenPieces();
    // The move tells the table the new board, then the destination's content, then the source's.
    const auto names = f.table->names({"updateBoard", "updatePiecesInHouse"});
    // The three are one updateBoard and two updatePiecesInHouse, for destination and source. It is
    // a lower bound, so further updates do not fail the case.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "updateBoard");
    // Only the first of these is tied to a tile: its second argument is the tile number as text,
    // so the destination has to be reported before any other tile.
    const auto houses = f.table->all("updatePiecesInHouse");
    EXPECT_EQ(houses[0].args.at(1).toText(), std::to_string(c.destination));
}

INSTANTIATE_TEST_SUITE_P(BothBoards, MoveRulesTest, ::testing::ValuesIn(moveCases()),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             std::string n = info.param.name;
                             for (auto& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace zt::test
