// The Trilha controller through the calls of its protocol, on a manual clock, with tables of hand-made
// cases: lines closed by placements and moves, the removal rules, moves and flying, refusals, the ends
// (a blocked side, two pieces, the move limit), the bot's turn and its fallback, and a saved game.
#include <gtest/gtest.h>

#include "TrilhaTestTable.h"
#include "platform/loop/Memory.h"
#include "savegame/SaveGame.h"
#include "trilha/system/bot/TrilhaPlayTree.h"

namespace zt {
namespace {

using test::TrilhaTable;

// The opening runs in two steps, because the match waits for the level: the protocol call alone
// shows nothing, and the choice then lets the controller seat both players, fill the drawers and
// hand over the first turn.
TEST(TrilhaSystem, AMatchStartsWithBothSeatsTheDrawersAndTheTurn) {
    TrilhaTable t;
    t.send("onBeginConfirmation");
    // The controller shows the level dialog itself: nothing reaches the table before the choice, and
    // the table's bots-button call is no call of this controller.
    EXPECT_TRUE(t.table->calls.empty());
    EXPECT_FALSE(t.system->methodTable().has("onFillWithBots"));
    t.chooseLevel(2);
    EXPECT_EQ(t.system->botLevel, 2);
    // Only the listed names are compared, in the order they were called, so other calls in between
    // do not upset the test. enterPlayer comes twice, once for each seat.
    EXPECT_EQ(t.names({"hideBotsButton", "enterPlayer", "showPiecesOnDrawer", "setCurrentPlayer",
                       "showNewPlayTimeTrilha"}),
              (std::vector<std::string>{"hideBotsButton", "enterPlayer", "enterPlayer", "showPiecesOnDrawer",
                                        "setCurrentPlayer", "showNewPlayTimeTrilha"}));
    // The bot the table drew for "NORTH" sits there.
    EXPECT_EQ(t.table->last("enterPlayer").text(), "enterPlayer(NORTH,bot-8," + TrilhaFacts().botPicture(8) + ")");
    EXPECT_EQ(t.table->last("showNewPlayTimeTrilha").text(), "showNewPlayTimeTrilha(-1,SOUTH)");
    EXPECT_EQ(t.system->currentTrilhaMode, TrilhaGameMode::PLACE_PIECES);
    // The search depths are odd: level 1 looks 1 ply ahead, level 2 looks 3 and level 3 looks 5.
    for (int level : {1, 2, 3}) EXPECT_EQ(TrilhaSystem::depthOfLevel(level), 2 * level - 1);
}

// Placements by the user: the pieces, the point placed and whether it closes a line.
TEST(TrilhaSystem, MillCasesOfPlacements) {
    struct Case {
        const char* name;
        std::vector<int> south, north;
        const char* point;
        bool mill;
    };
    // On the outer ring 1-5-4 is the top line and 1-7-3 the left one. The same spot on the next
    // ring inwards is eight higher, so 7-15-23 is a line across the rings. The last case closes
    // 1-5-4 and 1-7-3 with a single piece.
    const std::vector<Case> cases = {
        {"the top line of the outer ring", {1, 5}, {}, "4", true},
        {"the left line of the outer ring", {1, 7}, {}, "3", true},
        {"a line across the rings", {7, 15}, {}, "23", true},
        {"two of the line and a third elsewhere", {1, 5}, {}, "7", false},
        {"a line with an opponent piece", {1}, {5}, "4", false},
        {"corners of one ring are not a line", {1, 4}, {}, "2", false},
        {"two lines closed at once give one removal", {5, 4, 7, 3}, {}, "1", true},
    };
    for (const Case& c : cases) {
        TrilhaTable t;
        t.start();
        // The placements made equal the pieces given, at most four here, so the position stays
        // well inside the placing phase and play() is taken as a placement.
        t.place(c.south, c.north, int(c.south.size() + c.north.size()), "SOUTH");
        ASSERT_TRUE(t.play(c.point)) << c.name;
        EXPECT_EQ(t.table->count("playerCanRemovePiece"), c.mill ? 1u : 0u) << c.name;
        EXPECT_EQ(t.system->currentTrilhaMode,
                  c.mill ? TrilhaGameMode::REMOVE_PIECES : TrilhaGameMode::PLACE_PIECES)
            << c.name;
        // A closed line keeps the turn with the user until the removal is made; without one the
        // turn passes at once.
        EXPECT_EQ(t.system->currentPlayer, c.mill ? "SOUTH" : "NORTH") << c.name;
    }
}

// Removals by the user after a line: the pieces, the point and the answer (empty for accepted).
TEST(TrilhaSystem, RemovalCases) {
    struct Case {
        const char* name;
        std::vector<int> south, north;
        const char* point;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {"a piece outside lines", {1, 5, 4}, {9, 10}, "9", ""},
        {"a piece in a line while another stands outside",
         {1, 5, 4},
         {17, 21, 20, 9},
         "21",
         "cantRemovePiece"},
        {"a piece in a line when every piece stands in one", {1, 5, 4}, {17, 21, 20}, "21", ""},
        {"the remover's own piece", {1, 5, 4}, {9}, "5", "cantRemovePiece"},
        {"an empty point", {1, 5, 4}, {9}, "24", "emptyPlace"},
    };
    for (const Case& c : cases) {
        TrilhaTable t;
        t.start();
        t.place(c.south, c.north, 10, "SOUTH");
        // The pending removal is set by hand instead of by closing a line. It has to follow
        // place(), which resets both the phase and the removing flag.
        t.system->currentTrilhaMode = TrilhaGameMode::REMOVE_PIECES;
        t.system->removing = true;
        const auto before = t.system->playerPieces;
        const bool made = t.send("onRemoveMobile", {pf::Value(c.point), pf::Value("NORTH")}).toBoolean();
        (void)made;
        if (std::string(c.refusal).empty()) {
            EXPECT_EQ(t.table->last("removePieceFromBoard").text(),
                      std::string("removePieceFromBoard(") + c.point + ")")
                << c.name;
            EXPECT_FALSE(t.system->removing) << c.name;
            // The phase after a removal is the one kept in lastTrilhaMode. Ten placements made
            // place() store PLACE_PIECES there, so placing goes on.
            EXPECT_EQ(t.system->currentTrilhaMode, TrilhaGameMode::PLACE_PIECES) << c.name;
            // A removed piece is listed under the seat that lost it, not under the seat that took
            // it.
            EXPECT_EQ(t.system->playerRemovedPieces["NORTH"], std::vector<int>{std::stoi(c.point)}) << c.name;
        } else {
            EXPECT_EQ(t.table->last("errorMessage").text(), std::string("errorMessage(") + c.refusal + ")")
                << c.name;
            // A refusal must leave the pieces alone and the removal pending, so that the user can
            // choose another piece.
            EXPECT_EQ(t.system->playerPieces, before) << c.name;
            EXPECT_TRUE(t.system->removing) << c.name;
        }
    }
}

// Moves by the user in the move phase: the pieces, the step and the refusal (empty for accepted).
TEST(TrilhaSystem, MoveCases) {
    struct Case {
        const char* name;
        std::vector<int> south, north;
        const char* from;
        const char* to;
        const char* refusal;
    };
    // Four pieces hold the user to neighbouring points, while the cases with three pieces let him
    // fly. That is why 1 to 4 is refused with four pieces and 1 to 20 is accepted with three.
    const std::vector<Case> cases = {
        {"to a neighbour along a line", {1, 9, 17, 3}, {2, 10, 18, 24}, "1", "5", ""},
        {"to a neighbour across the rings", {7, 9, 17, 3}, {2, 10, 18, 24}, "7", "15", ""},
        {"to a point that is not a neighbour", {1, 9, 17, 3}, {2, 10, 18, 24}, "1", "4", "invalidPlay"},
        {"to an occupied neighbour", {1, 5, 17, 3}, {2, 10, 18, 24}, "1", "5", "invalidPlay"},
        {"three pieces fly anywhere", {1, 9, 17}, {2, 10, 18, 24}, "1", "20", ""},
        {"flying never lands on a piece", {1, 9, 17}, {2, 10, 18, 24}, "1", "24", "invalidPlay"},
        {"a piece that is not the user's is not selected",
         {1, 9, 17, 3},
         {2, 10, 18, 24},
         "2",
         "6",
         "noPieceSelected"},
        {"an empty point is not selected", {1, 9, 17, 3}, {2, 10, 18, 24}, "5", "4", "noPieceSelected"},
        {"no point at all", {1, 9, 17, 3}, {2, 10, 18, 24}, "1", "25", "invalidPlay"},
        {"not a number", {1, 9, 17, 3}, {2, 10, 18, 24}, "1", "x", "invalidPlay"},
    };
    for (const Case& c : cases) {
        TrilhaTable t;
        t.start();
        // Eighteen placements, nine for each seat, make place() set the move phase, however few
        // pieces are still on the board.
        t.place(c.south, c.north, 18, "SOUTH");
        const auto before = t.system->boardInfo;
        t.move(c.from, c.to);
        if (std::string(c.refusal).empty()) {
            EXPECT_EQ(t.table->last("movePiece").text(),
                      std::string("movePiece(") + c.from + "," + c.to + ",SOUTH)")
                << c.name;
            EXPECT_EQ(t.system->currentPlayer, "NORTH") << c.name;
        } else {
            EXPECT_EQ(t.table->last("errorMessage").text(), std::string("errorMessage(") + c.refusal + ")")
                << c.name;
            // A refused move changes neither the board nor the turn, whether it was the piece or
            // the target that was refused.
            EXPECT_EQ(t.system->boardInfo, before) << c.name;
            EXPECT_EQ(t.system->currentPlayer, "SOUTH") << c.name;
        }
    }
}

TEST(TrilhaSystem, PlaysOutOfTurnAreRefusedAndOnlyTheUsersRefusalsAreShown) {
    TrilhaTable t;
    t.start();
    t.place({}, {}, 0, "NORTH");
    // Point 1 is free and the phase is placing, so the turn is the only ground for this refusal.
    EXPECT_FALSE(t.play("1"));
    EXPECT_EQ(t.table->count("errorMessage"), 0u);  // the bot's turn: logged only
    t.move("1", "5");
    EXPECT_EQ(t.table->count("errorMessage"), 0u);
    EXPECT_EQ(t.system->numberOfPlays, 0);
}

TEST(TrilhaSystem, TheEighteenthPlacementClosingALineRemovesThenMovesAndEnds) {
    TrilhaTable t;
    t.start();
    // The user's eighteenth placement closes the top line; the bot, with three pieces left, loses one.
    t.place({1, 5, 9, 10, 11, 12, 13, 14}, {2, 3, 16}, 17, "SOUTH");
    // Seventeen placements are behind, so this one is the last of the placing phase and also
    // completes 1-5-4. The change of phase and the removal therefore fall on the same play.
    ASSERT_TRUE(t.play("4"));
    // The phase to come is already stored while the removal waits. If lastTrilhaMode still said
    // PLACE_PIECES, the removal would lead back to placing with no placements left.
    EXPECT_EQ(t.system->lastTrilhaMode, TrilhaGameMode::MOVE_PIECES);
    EXPECT_EQ(t.system->currentTrilhaMode, TrilhaGameMode::REMOVE_PIECES);
    ASSERT_TRUE(t.send("onRemoveMobile", {pf::Value("2"), pf::Value("NORTH")}).toBoolean());
    EXPECT_EQ(t.system->currentTrilhaMode, TrilhaGameMode::MOVE_PIECES);
    // The end test runs after the removal: two pieces left lose at once.
    EXPECT_EQ(t.table->last("endGameTrilha").text(), "endGameTrilha(7,0)");
    EXPECT_EQ(t.table->count("iWon"), 1u);
    EXPECT_TRUE(t.system->ended());
    // place() emptied the record, so this counts only the calls made since the position was set.
    EXPECT_EQ(t.table->count("setCurrentPlayer"), 1u);  // no turn after the end
}

TEST(TrilhaSystem, ABlockedSideLosesButThreePiecesAreNeverBlocked) {
    TrilhaTable t;
    t.start();
    // Before the move the opponent's one way out is from 4 to 8. Once 16 goes to 8 each exit is
    // taken: 1 is shut in by 5 and 7, 5 by 1, 4 and 13, 4 by 5 and 8, and 3 by 6 and 7.
    t.place({7, 13, 6, 16}, {1, 5, 4, 3}, 18, "SOUTH");
    t.move("16", "8");
    EXPECT_EQ(t.table->last("endGameTrilha").text(), "endGameTrilha(5,5)");
    EXPECT_EQ(t.table->count("iWon"), 1u);

    // This is the same trap without the piece on 3. A side with three pieces may fly to any free
    // point, so the match goes on and the turn passes.
    TrilhaTable three;
    three.start();
    three.place({7, 13, 6, 16}, {1, 5, 4}, 18, "SOUTH");
    three.move("16", "8");
    EXPECT_EQ(three.table->count("endGameTrilha"), 0u);
    EXPECT_EQ(three.system->currentPlayer, "NORTH");
}

TEST(TrilhaSystem, TheMoveLimitOfThreeAgainstThreeEndsInADraw) {
    TrilhaTable t;
    t.start();
    t.place({1, 9, 17}, {2, 10, 18}, 18, "SOUTH");
    // place() does not touch the draw counter, so the test sets it. Starting from 9, a single move
    // without a line brings it to 10, where the match ends.
    t.system->enableDrawCounter = true;
    t.system->drawMatchCounter = 9;
    t.move("1", "5");
    EXPECT_EQ(t.system->drawMatchCounter, 10);
    EXPECT_EQ(t.table->last("endGameTrilha").text(), "endGameTrilha(6,6)");
    EXPECT_EQ(t.table->last("iLost").text(), "iLost(false)");
}

TEST(TrilhaSystem, BothSidesAtThreeStartTheMoveLimit) {
    TrilhaTable t;
    t.start();
    t.place({1, 5, 9}, {2, 10, 18, 24}, 18, "SOUTH");
    // Only the phase is set here and the removing flag stays false: the phase alone is enough for
    // the removal to be accepted.
    t.system->currentTrilhaMode = TrilhaGameMode::REMOVE_PIECES;
    t.system->lastTrilhaMode = TrilhaGameMode::MOVE_PIECES;
    EXPECT_FALSE(t.system->enableDrawCounter);
    // Taking 24 brings the opponent from four pieces to three, level with the user's three. That
    // switches the counter on at 0, so the removal itself is not counted as a move.
    ASSERT_TRUE(t.send("onRemoveMobile", {pf::Value("24"), pf::Value("NORTH")}).toBoolean());
    EXPECT_TRUE(t.system->enableDrawCounter);
    EXPECT_EQ(t.system->drawMatchCounter, 0);
}

TEST(TrilhaSystem, TheBotPlaysASecondAfterItsTurn) {
    TrilhaTable t;
    t.start(1);
    ASSERT_TRUE(t.play("1"));
    EXPECT_EQ(t.system->currentPlayer, "NORTH");
    // The first wait ends with only the user's piece on the board. The bot's own piece appears
    // after the second wait, and the turn comes back with it.
    t.timers->advance(TrilhaSystem::BOT_TURN_DELAY_MS);
    EXPECT_EQ(t.table->texts("onPutPieceOnPanel").size(), 1u);
    t.timers->advance(TrilhaSystem::BOT_PLAY_EXTRA_MS);
    EXPECT_EQ(t.table->texts("onPutPieceOnPanel").size(), 2u);
    EXPECT_EQ(t.system->currentPlayer, "SOUTH");
}

TEST(TrilhaSystem, AResumedEarlyRemovalOfTheBotFallsBackToTheFirstRemovablePiece) {
    TrilhaTable t;
    t.start(3);
    // The placing phase, the user down to two pieces: the search has no play and the fallback removes
    // the first removable piece in the bot's scan order (point 7 before 24).
    t.place({7, 24}, {1, 5, 4}, 5, "NORTH");
    // The flag is raised while the phase still says PLACE_PIECES. refresh() must recognise the
    // bot's pending removal from the flag and announce the line again.
    t.system->removing = true;
    ASSERT_TRUE(t.system->refresh());
    EXPECT_EQ(t.table->count("opponentMill"), 1u);
    // The clock stops one millisecond short of the resumed delay to show that nothing is removed
    // early. The next advance supplies that millisecond and the wait before the play.
    t.timers->advance(TrilhaSystem::RESUMED_BOT_DELAY_MS - 1);
    EXPECT_EQ(t.table->count("removePieceFromBoard"), 0u);  // not before the table's redraw
    t.timers->advance(1 + TrilhaSystem::BOT_PLAY_EXTRA_MS);
    EXPECT_EQ(t.table->last("removePieceFromBoard").text(), "removePieceFromBoard(7)");
    EXPECT_EQ(t.system->currentPlayer, "SOUTH");
}

TEST(TrilhaSystem, QuitDropsTheBotsTurn) {
    TrilhaTable t;
    t.start();
    ASSERT_TRUE(t.play("1"));
    t.send("onPropagableAction", {pf::Value("quit"), pf::Value::null()});
    // The count is taken after quitting, so calls made by the quit itself are allowed. The ten
    // seconds that follow must add none.
    const size_t calls = t.table->calls.size();
    t.timers->advance(10000);
    EXPECT_EQ(t.table->calls.size(), calls);
}

TEST(TrilhaSystem, ASavedGameComesBackAndPromptsAPendingRemoval) {
    TrilhaTable t;
    t.start();
    t.place({1, 5}, {9}, 3, "SOUTH");
    ASSERT_TRUE(t.play("4"));  // a line: the removal waits
    TrilhaSystem::registerSaveClasses();
    const std::string saved =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(t.system)));
    TrilhaTable back;
    auto restored = SaveGame::decodeSystem(saved).recordAs<TrilhaSystem>();
    ASSERT_TRUE(restored);
    // The decoded controller is given its table, timers and facts here, before refresh(), which
    // redraws the position through them.
    restored->setGui(back.table);
    restored->setTimers(back.timers);
    restored->setFacts(test::trilhaFacts());
    ASSERT_TRUE(restored->refresh());
    EXPECT_EQ(back.names({"showPiecesOnDrawer", "refreshPiecesOnBoard", "playerCanRemovePiece",
                          "refreshCurrentPlayer"}),
              (std::vector<std::string>{"showPiecesOnDrawer", "refreshPiecesOnBoard", "playerCanRemovePiece",
                                        "refreshCurrentPlayer"}));
    // The user's list keeps the order of placing, with 4 last, so the save holds the piece that
    // closed the line.
    EXPECT_EQ(back.table->last("refreshPiecesOnBoard").text(), "refreshPiecesOnBoard([1,5,4],[9],[],[])");
    // The phases are saved as phase records; the seats' bots are not saved, and the resumed bot shows bot 1.
    const auto& type = t.system->recordType();
    EXPECT_FALSE(type.findField("botsToUse"));
    auto phase = type.findField("currentTrilhaMode")->get(*t.system).record();
    ASSERT_TRUE(phase);
    EXPECT_EQ(phase->recordType().writeName(), "com.nordel.mobile.trilha.system.TrilhaGameMode");
    EXPECT_EQ(restored->currentTrilhaMode, TrilhaGameMode::REMOVE_PIECES);
    EXPECT_EQ(back.table->all("enterPlayer").back().args.at(2).toText(), TrilhaFacts().botPicture(1));
    // send() goes to whatever system points at, so the restored controller takes the place of the
    // one built with this table. The pending removal can then be finished as in the first match.
    back.system = restored;
    EXPECT_TRUE(back.send("onRemoveMobile", {pf::Value("9"), pf::Value("NORTH")}).toBoolean());
    // A damaged save is not played on.
    restored->boardInfo[0] = 7;
    EXPECT_FALSE(restored->refresh());
}

TEST(TrilhaSystem, APhaseSavedAsTextStillLoads) {
    TrilhaSystem::registerSaveClasses();
    // The test goes through the field's own setter, the way into the phase for a saved value,
    // instead of assigning the member.
    const auto* field = TrilhaSystem::type().findField("lastTrilhaMode");
    TrilhaSystem s;
    field->set(s, pf::Value("MOVE_PIECES"));
    EXPECT_EQ(s.lastTrilhaMode, TrilhaGameMode::MOVE_PIECES);
    // Here the value is the phase record read from a new controller, which starts in PLACE_PIECES.
    // The same setter must therefore accept both text and record.
    field->set(s, field->get(TrilhaSystem()));
    EXPECT_EQ(s.lastTrilhaMode, TrilhaGameMode::PLACE_PIECES);
}

TEST(TrilhaSystem, TheNodeBudgetIsSevenTenthsOfTheFreeMemoryOverAHundredAndTwoBytesANode) {
    struct Case {
        size_t freeBytes;
        int nodes;
    };
    // Fractions are dropped and the result is held between 20 and 2000000. For 10345 bytes, seven
    // tenths are 7241.5, and over 102 that is 70.99, so 70 nodes. For 2913 bytes it is 19.99,
    // which the lower bound lifts to 20.
    for (const Case& c : {Case{0, 20}, Case{2913, 20}, Case{3000, 20}, Case{10200, 70}, Case{10345, 70},
                          Case{1000000, 6862}, Case{100u << 20, 719610}, Case{size_t(1) << 40, 2000000}})
        EXPECT_EQ(TrilhaPlayTree::nodeBudget(c.freeBytes), c.nodes) << c.freeBytes;
    // The bot's budget is the one for what the allocator holds free.
    const int budget = TrilhaPlayTree::getMaxNodes(17);
    EXPECT_GE(budget, TrilhaPlayTree::MIN_NODES);
    EXPECT_LE(budget, TrilhaPlayTree::MAX_NODES);
    // Free memory can change between the two readings, so the budgets need only be close. The 2000
    // nodes allowed correspond to about 290 kilobytes.
    EXPECT_NEAR(budget, TrilhaPlayTree::nodeBudget(pf::Memory::heldFreeBytes()), 2000);
}

}  // namespace
}  // namespace zt
