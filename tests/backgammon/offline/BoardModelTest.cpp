/*
 * Checks how the board keeps its pieces: each one is found both in the pieces list, under its id,
 * and in the stack of its index, and the two views must agree after every move. The hit and entry
 * tests play on a clone, so the source board or the other side's piece can be checked afterwards.
 * The bar is index -1 and is shared by both sides, which several tests build on. The rest pin
 * piece states, quadrants, colours and the moves that must be refused with an exception.
 */
#include <gtest/gtest.h>

#include "BackgammonBoards.h"
#include "backgammon/system/BackgammonError.h"
#include "backgammon/system/BackgammonTable.h"

namespace zt::test {

namespace {

struct StackCase {
    int index;
    const char* side;
    size_t count;
};

TEST(BackgammonBoardModel, ANewBoardHasTheOpeningStacksAndNothingElse) {
    const BackgammonTable board(false, true);
    const StackCase opening[] = {{24, "SOUTH", 2}, {13, "SOUTH", 5}, {8, "SOUTH", 3},  {6, "SOUTH", 5},
                                 {1, "NORTH", 2},  {12, "NORTH", 5}, {17, "NORTH", 3}, {19, "NORTH", 5}};
    size_t total = 0;
    for (int index = -1; index <= 25; ++index) {
        const auto& stack = board.stackAt(index);
        total += stack.size();
        // Stays 0 for an index the list lacks, so the bar at -1, the ends 0 and 25 and all other
        // points must be empty.
        size_t expected = 0;
        for (const auto& c : opening)
            if (c.index == index) {
                expected = c.count;
                for (const auto& piece : stack) EXPECT_EQ(piece->position, c.side) << index;
            }
        EXPECT_EQ(stack.size(), expected) << "index " << index;
        // Compares pointers: a stack holds the very object of the pieces list, found there by its
        // id. An equal copy would fail.
        for (const auto& piece : stack) EXPECT_EQ(piece, board.pieces[static_cast<size_t>(piece->id)]);
    }
    EXPECT_EQ(total, 30u);
    EXPECT_EQ(board.getSouthPieces().size(), 15u);
    EXPECT_EQ(board.getNorthPieces().size(), 15u);
    EXPECT_TRUE(board.integrityFault().empty());
}

TEST(BackgammonBoardModel, TheRearmostIndexOfEachSide) {
    auto board = openingBoard();
    EXPECT_EQ(board->getLastIndexColumnOfPieces("NORTH"), 1);
    EXPECT_EQ(board->getLastIndexColumnOfPieces("SOUTH"), 24);
    // makeBoard takes SOUTH's stacks, then NORTH's, as {index, count}. Rearmost is the lowest
    // index for NORTH, so its bar piece at -1 counts, and the highest for SOUTH.
    auto barred = makeBoard({{-1, 1}, {6, 14}}, {{-1, 1}, {19, 14}});
    EXPECT_EQ(barred->getLastIndexColumnOfPieces("NORTH"), -1);
    EXPECT_EQ(barred->getLastIndexColumnOfPieces("SOUTH"), 6);  // the bar never raises it
}

TEST(BackgammonBoardModel, ACopyChangedByAMoveLeavesItsSourceAlone) {
    // A lone SOUTH piece on 5 that NORTH's piece on 1 hits with a 4.
    auto board = makeBoard({{5, 1}, {6, 14}}, {{1, 1}, {19, 14}}, "NORTH");
    auto copy = board->getClone();
    const auto hit = board->getPossibleMoves("NORTH", 4);
    ASSERT_EQ(moveTexts(hit), (std::vector<std::string>{"1>5+", "19>23"}));
    // The move was generated on board but is played on copy, so doMove must shift the copy's own
    // pieces and not the ones the move was built from.
    copy->doMove(hit.front()->getClone());
    EXPECT_EQ(board->stackAt(5).size(), 1u);
    EXPECT_EQ(board->stackAt(5).front()->position, "SOUTH");
    EXPECT_EQ(board->pieces[0]->posIdx, 5);
    ASSERT_EQ(copy->stackAt(5).size(), 1u);
    EXPECT_EQ(copy->stackAt(5).front()->position, "NORTH");
    ASSERT_EQ(copy->stackAt(-1).size(), 1u);
    // The piece that was hit must be the same object in the copy's list and on its bar, with
    // posIdx changed to match; otherwise the two views drift apart.
    EXPECT_EQ(copy->stackAt(-1).front(), copy->pieces[0]);
    EXPECT_EQ(copy->pieces[0]->posIdx, -1);
    EXPECT_TRUE(copy->integrityFault().empty());
    EXPECT_TRUE(board->integrityFault().empty());
}

TEST(BackgammonBoardModel, AnEntryTakesTheMoversOwnPieceOffABarSharedByBothSides) {
    for (bool northFirst : {true, false}) {
        auto board = makeBoard({{-1, 1}, {6, 14}}, {{-1, 1}, {19, 14}}, "NORTH");
        auto& bar = board->table[-1];
        // Puts the bar in the wanted order by hand, so one round has NORTH in front and the other
        // SOUTH. Lifting whichever piece lies at a fixed end of the stack would take SOUTH's in
        // one of the rounds.
        if (northFirst != (bar.front()->position == "NORTH")) std::swap(bar.front(), bar.back());
        auto copy = board->getClone();
        const auto entry = copy->getPossibleMoves("NORTH", 3);
        ASSERT_EQ(moveTexts(entry), std::vector<std::string>{"-1>3"});
        copy->doMove(entry.front());
        ASSERT_EQ(copy->stackAt(-1).size(), 1u);
        EXPECT_EQ(copy->stackAt(-1).front()->position, "SOUTH");
        EXPECT_TRUE(copy->integrityFault().empty());
    }
}

TEST(BackgammonBoardModel, PieceStatesFollowTheIndex) {
    const std::pair<int, const char*> cases[] = {
        {-1, "ON_INITIAL_POS"}, {0, "ON_MONTE"}, {1, "ON_TABLE"}, {24, "ON_TABLE"}, {25, "ON_MONTE"}};
    for (const auto& [index, state] : cases)
        EXPECT_EQ(BackgammonPiece(index, "SOUTH", 0).getPieceState(), state);
    BackgammonPiece forced(3, "NORTH", 20);
    // Built with a valid index and then forced out of range, so the exception comes from
    // getPieceState and not from the constructor.
    forced.posIdx = 26;
    try {
        forced.getPieceState();
        FAIL() << "index 26 has no state";
    } catch (const BackgammonError& e) {
        EXPECT_STREQ(e.what(), "Invalid posIdx: 26");
    }
    EXPECT_THROW(BackgammonPiece(-2, "SOUTH", 0), BackgammonError);
    EXPECT_THROW(BackgammonPiece(3, "EAST", 0), BackgammonError);
    EXPECT_EQ(BackgammonPiece(3, "NORTH", 20).toString(), "[posIdx: 3, position: NORTH]");
}

TEST(BackgammonBoardModel, QuadrantsOfEntriesFromTheBar) {
    BackgammonMove north(std::make_shared<BackgammonPiece>(-1, "NORTH", 15), -1, 3);
    BackgammonMove south(std::make_shared<BackgammonPiece>(-1, "SOUTH", 0), -1, 22);
    // From the bar NORTH gets quadrant 3 but SOUTH gets -1, so the mirroring used below for points
    // on the table does not extend to the bar.
    EXPECT_EQ(north.getQuadrant(), 3);
    EXPECT_EQ(south.getQuadrant(), -1);
    const std::pair<int, int> northQuadrants[] = {{6, 3},  {7, 2},  {12, 2}, {13, 1},
                                                  {18, 1}, {19, 0}, {24, 0}};
    for (const auto& [index, quadrant] : northQuadrants) {
        BackgammonMove m(std::make_shared<BackgammonPiece>(index, "NORTH", 15), index, index + 1);
        EXPECT_EQ(m.getQuadrant(), quadrant) << index;
        // SOUTH's point is 25 minus NORTH's: NORTH on 7 and SOUTH on 18 both stand in quadrant 2.
        BackgammonMove s(std::make_shared<BackgammonPiece>(25 - index, "SOUTH", 0), 25 - index, 24 - index);
        EXPECT_EQ(s.getQuadrant(), quadrant) << 25 - index;
    }
}

TEST(BackgammonBoardModel, AMoveOfAPieceThatIsNotWhereTheMoveSaysChangesNothing) {
    auto board = openingBoard();
    // Point 13 does hold SOUTH pieces, so a check that the source is occupied by the right side
    // would not be enough to refuse this move.
    auto stale = std::make_shared<BackgammonMove>(board->pieces[0]->getClone(), 13, 12);
    const auto before = board->tableToString();
    EXPECT_THROW(board->doMove(stale), BackgammonError);
    EXPECT_EQ(board->tableToString(), before);
    EXPECT_THROW(board->doMove(BackgammonMovePtr()), BackgammonError);
}

TEST(BackgammonBoardModel, ColoursOfTheSides) {
    EXPECT_EQ(BackgammonTable::getColorWithPosition("SOUTH"), "WHITE");
    EXPECT_EQ(BackgammonTable::getColorWithPosition("NORTH"), "BLACK");
    EXPECT_THROW(BackgammonTable::getColorWithPosition("EAST"), BackgammonError);
}

}  // namespace

}  // namespace zt::test
