/*
 * Checks the Parchís and Ludo referee from the outside, through the calls it makes on a recording
 * table and the state it leaves behind. A typical test starts a game, clears the board, places a
 * few pieces, sets whose turn it is and then rolls or moves; the recorded calls are compared as
 * texts. Where a certain roll is needed, the fixture is made with staff commands on and the value
 * is sent as a user message before the roll. The last three tests pass the referee through its
 * save format and look at what the restored one does.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ParchisRefereeFixture.h"
#include "savegame/SaveGame.h"

namespace zt::test {
namespace {

// The calls that open a game, in order, up to the first drawing of the board. The Parchís start
// goes on with the pieces already out and the first turn.
std::vector<std::string> startCalls() {
    return {"enterPlayer",  "enterPlayer",  "enterPlayer", "enterPlayer", "setMyPlayerColor",
            "setGameBegan", "onCreateDice", "setSeedText", "updateBoard"};
}

TEST(ParchisRefereeTest, AParchisGameStartsWithEachFirstPieceOnItsStartTile) {
    ParchisRefereeFixture f("PARCHIS");
    f.referee->onFillWithBots(2);
    auto names = f.table->names();
    names.erase(names.begin());  // the table's draw of the bots
    std::vector<std::string> expected = startCalls();
    for (int i = 0; i < 4; ++i) expected.push_back("updatePiecesInHouse");
    for (const char* n : {"setCurrentPlayer", "showParchisPlayTime", "mustRoll"}) expected.push_back(n);
    // Calls after the first mustRoll are cut off. Taking the smaller size keeps a short list
    // short, so it fails the comparison and is not padded with empty names.
    names.resize(std::min(names.size(), expected.size()));
    EXPECT_EQ(names, expected);
    // The start tiles lie 17 apart: 5, 22, 39 and 56. Going forward from 5, the next start is 22,
    // which belongs to the fourth player, and the turn in Parchís passes the same way, from A to
    // D.
    EXPECT_EQ(f.table->texts("updatePiecesInHouse"),
              (std::vector<std::string>{"updatePiecesInHouse([P11],5)", "updatePiecesInHouse([P21],56)",
                                        "updatePiecesInHouse([P31],39)", "updatePiecesInHouse([P41],22)"}));
    // One entry for each piece in the order P11 to P44: a tile number when it is out, or its
    // player's name when it is at home.
    EXPECT_EQ(f.table->last("updateBoard").text(),
              "updateBoard([5,P1,P1,P1,56,P2,P2,P2,39,P3,P3,P3,22,P4,P4,P4],false)");
    EXPECT_EQ(f.table->last("setMyPlayerColor").text(), "setMyPlayerColor(P1)");
    EXPECT_EQ(f.table->all("enterPlayer")[0].args.at(1).toText(), "me");
    // Outside production the seed is below 1000.
    EXPECT_EQ(f.table->last("setSeedText").text(), "setSeedText(123)");
    EXPECT_TRUE(f.referee->mustRoll);
    EXPECT_EQ(f.referee->botLevel, 2);
    f.expectSixteenPieces();
}

// The table reaches the referee by name only with the protocol's calls: the level chosen in the
// dialog is no call of the table's.
TEST(ParchisRefereeTest, TheTableCallsTheRefereeByTheProtocolsNamesOnly) {
    ParchisRefereeFixture f("PARCHIS");
    auto names = f.referee->methodTable().names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"diceClicked", "onBeginConfirmation", "onEndGame", "onPlayMobile",
                                        "onPropagableAction", "onReadyToPlay", "onUserMessage"}));
}

TEST(ParchisRefereeTest, ALudoGameStartsWithEveryPieceAtHome) {
    ParchisRefereeFixture f("LUDO");
    f.referee->onFillWithBots(1);
    EXPECT_EQ(f.table->count("updatePiecesInHouse"), 0u);
    EXPECT_EQ(f.table->last("updateBoard").text(),
              "updateBoard([P1,P1,P1,P1,P2,P2,P2,P2,P3,P3,P3,P3,P4,P4,P4,P4],false)");
    f.expectSixteenPieces();
}

// A move of 3 on an empty board earns no extra turn, so the turn passes: in Parchís to D, in Ludo
// to B.
TEST(ParchisRefereeTest, TheNextPlayerFollowsTheStartsAlongTheRing) {
    for (const char* game : {"PARCHIS", "LUDO"}) {
        ParchisRefereeFixture f(game);
        f.start();
        f.emptyBoard();
        f.put("P11", 30);
        f.toMove(0, 3);
        ASSERT_TRUE(f.referee->requestMove("P11", "33"));
        EXPECT_EQ(f.table->last("setCurrentPlayer").text(),
                  std::string("setCurrentPlayer(") + (std::string(game) == "PARCHIS" ? "D" : "B") + ")");
    }
}

TEST(ParchisRefereeTest, AnExitMoveReportsTheStartTileThenHome) {
    ParchisRefereeFixture f("LUDO");
    f.start();
    f.toMove(0, 6);
    ASSERT_TRUE(f.referee->requestMove("P11", "2"));
    // The second call is for home, which keeps no list of its pieces, so it reads as empty even
    // though P12, P13 and P14 are still there.
    EXPECT_EQ(f.table->texts("updatePiecesInHouse"),
              (std::vector<std::string>{"updatePiecesInHouse([P11],2)", "updatePiecesInHouse([],0)"}));
    // The six gives the same seat another roll.
    EXPECT_EQ(f.table->last("mustRoll").text(), "mustRoll(A)");
}

/// The stuck-turn help: a player with every piece at home gets ever wider dice.
TEST(ParchisRefereeTest, APlayerStuckAtHomeGetsWiderDiceAndAtLastTheExitNumber) {
    struct Board {
        const char* game;
        int exit;
    };
    for (const Board& b : {Board{"PARCHIS", 5}, Board{"LUDO", 6}}) {
        // k is the number of turns already spent stuck. At 5 the exit number must come for every
        // one of the 40 seeds; below that a miss has to raise the count by one, and the exit
        // number has to reset it.
        for (int k = 0; k <= 5; ++k) {
            for (int seed = 1; seed <= 40; ++seed) {
                ParchisRefereeFixture f(b.game, seed / 1000.0);
                f.start();
                f.emptyBoard();
                f.toRoll(0);
                f.referee->turnsStuck[0] = k;
                f.send("diceClicked");
                // The first roll is read and not the last, since other seats may roll once the
                // turn has passed.
                const int v = f.table->all("onDiceRoll").front().args.at(0).toInt();
                SCOPED_TRACE(std::string(b.game) + " k=" + std::to_string(k) +
                             " seed=" + std::to_string(seed));
                if (k == 5) {
                    EXPECT_EQ(v, b.exit);
                }
                if (v == b.exit) {
                    EXPECT_EQ(f.referee->turnsStuck[0], 0);
                } else {
                    EXPECT_GE(v, 1);
                    EXPECT_LE(v, 6);
                    EXPECT_EQ(f.referee->turnsStuck[0], k + 1);
                }
            }
        }
    }
}

TEST(ParchisRefereeTest, AParchisSixWithNoPieceAtHomeIsASeven) {
    ParchisRefereeFixture f("PARCHIS", 0.123, true);
    f.start();
    f.emptyBoard();
    // The digit in the id sets the tile: P11 on 13, P12 on 16, P13 on 19, P14 on 22. With a seven
    // P11 goes from 13 to 20, past single pieces that do not block it.
    for (const char* id : {"P11", "P12", "P13", "P14"}) f.put(id, 10 + (id[2] - '0') * 3);
    f.toRoll(0);
    f.send("onUserMessage", {"66"});
    f.send("diceClicked");
    EXPECT_EQ(f.table->last("onDiceRoll").text(), "onDiceRoll(7,A)");
    EXPECT_EQ(f.referee->currentDiceRoll, 7);
    ASSERT_TRUE(f.referee->requestMove("P11", "20"));
    // A seven is a six: the same seat rolls again, and its next six is still a seven.
    EXPECT_EQ(f.table->last("mustRoll").text(), "mustRoll(A)");
    EXPECT_EQ(f.referee->dice6count, 1);
}

TEST(ParchisRefereeTest, AThirdParchisSixSendsTheLastMovedPieceHome) {
    struct Case {
        int lastTile;
        int tileAfter;
    };
    // Tile 30 is on the ring, so the piece goes home. Tile 95 is in the player's final row, five
    // short of the goal at 100, and a piece there keeps its place.
    for (const Case& c : {Case{30, 0}, Case{95, 95}}) {
        ParchisRefereeFixture f("PARCHIS", 0.123, true);
        f.start();
        f.emptyBoard();
        f.put("P11", c.lastTile);
        f.put("P12", 40);
        // put records no move, so the last moved piece and the two earlier sixes are set by hand.
        f.referee->lastMovedPieces[0] = "P11";
        f.referee->dice6count = 2;
        f.toRoll(0);
        f.send("onUserMessage", {"6"});
        f.table->clear();
        f.send("diceClicked");
        SCOPED_TRACE(c.lastTile);
        EXPECT_EQ(f.table->count("onNoMoves"), 0u) << "a third six is no no-move";
        EXPECT_EQ(f.tile("P11"), c.tileAfter);
        EXPECT_EQ(f.referee->dice6count, 0);
        EXPECT_EQ(f.table->last("setCurrentPlayer").text(), "setCurrentPlayer(D)");
        f.expectSixteenPieces();
    }
}

TEST(ParchisRefereeTest, AThirdLudoSixTellsOnlyTheUser) {
    // Player 0 is the user and gets the message; player 2 is a bot and gets none. In both cases
    // the extra turns are used up, 2 of 2, so the turn goes to the next seat.
    for (int player : {0, 2}) {
        ParchisRefereeFixture f("LUDO", 0.123, true);
        f.start();
        f.emptyBoard();
        f.put(ParchisBoard::pieceId(player, 0), ParchisBoard::ludo().startTile(player));
        f.referee->dice6count = 2;
        f.referee->extraPlays = 2;
        f.referee->turnsPlayed = 2;
        f.toRoll(player);
        f.send("onUserMessage", {"6"});
        f.table->clear();
        // roll is called directly because diceClicked is honoured only for the user's seat.
        f.referee->roll();
        EXPECT_EQ(f.table->count("onExtraPlay"), 0u);
        EXPECT_EQ(f.table->count("errorMessage"), player == 0 ? 1u : 0u);
        if (player == 0) {
            EXPECT_EQ(f.table->last("errorMessage").text(), "errorMessage(parchisThreeSixes)");
        }
        EXPECT_EQ(f.table->last("setCurrentPlayer").text(),
                  "setCurrentPlayer(" + ParchisBoard::seat(player + 1) + ")");
    }
    // With an extra turn still to play, the third six moves nothing and the same player goes on.
    ParchisRefereeFixture f("LUDO", 0.123, true);
    f.start();
    f.emptyBoard();
    f.put("P11", 2);
    f.referee->dice6count = 2;
    // Three extra turns with two played leave one, which the referee uses: turnsPlayed goes to 3
    // and A stays on.
    f.referee->extraPlays = 3;
    f.referee->turnsPlayed = 2;
    f.toRoll(0);
    f.send("onUserMessage", {"6"});
    f.table->clear();
    f.referee->roll();
    EXPECT_EQ(f.table->count("errorMessage"), 0u);
    EXPECT_EQ(f.table->last("setCurrentPlayer").text(), "setCurrentPlayer(A)");
    EXPECT_EQ(f.referee->turnsPlayed, 3);
}

TEST(ParchisRefereeTest, ALudoSixThatCapturesGivesTwoExtraTurns) {
    ParchisRefereeFixture f("LUDO", 0.123, true);
    f.start();
    f.emptyBoard();
    f.put("P11", 7);
    // 7 plus 6 is 13, where P21 stands alone, so one move earns an extra turn for the six and
    // another for the capture; the last argument of onExtraPlay is the running count.
    f.put("P21", 13);
    f.toRoll(0);
    f.send("onUserMessage", {"6"});
    f.send("diceClicked");
    ASSERT_TRUE(f.referee->requestMove("P11", "13"));
    EXPECT_EQ(f.table->texts("onExtraPlay"),
              (std::vector<std::string>{"onExtraPlay(DICE_6,A,1)", "onExtraPlay(CAPTURE,A,2)"}));
    // Two more rolls for A without sixes, then the turn passes.
    f.send("onUserMessage", {"21"});
    for (int roll = 0; roll < 2; ++roll) {
        EXPECT_EQ(f.table->last("mustRoll").text(), "mustRoll(A)") << roll;
        f.send("diceClicked");
        const int v = f.referee->currentDiceRoll;
        // The target is worked out from the value really rolled, so the move fits whichever order
        // the queued values come in.
        ASSERT_TRUE(f.referee->requestMove("P11", std::to_string(f.tile("P11") + v)));
    }
    EXPECT_EQ(f.table->last("mustRoll").text(), "mustRoll(B)");
}

TEST(ParchisRefereeTest, AParchisCaptureIsFollowedByTheBonusOfTwentyThenTheTurnPasses) {
    ParchisRefereeFixture f("PARCHIS");
    f.start();
    f.emptyBoard();
    // A 3 takes P11 from 30 to 33 and captures P21; the bonus of 20 then takes it from 33 to 53.
    f.put("P11", 30);
    f.put("P21", 33);
    f.toMove(0, 3);
    f.table->clear();
    ASSERT_TRUE(f.referee->requestMove("P11", "33"));
    EXPECT_EQ(f.referee->currentDiceRoll, 20);
    EXPECT_FALSE(f.referee->mustRoll);
    EXPECT_EQ(f.table->count("onDiceRoll"), 0u) << "the bonus of 20 is not rolled";
    // No mustRoll appears: the second play time asks A to move the bonus and not to roll.
    EXPECT_EQ(f.table->names({"setCurrentPlayer", "showParchisPlayTime", "mustRoll"}),
              (std::vector<std::string>{"setCurrentPlayer", "showParchisPlayTime", "showParchisPlayTime"}));
    ASSERT_TRUE(f.referee->requestMove("P11", "53"));
    EXPECT_EQ(f.table->last("mustRoll").text(), "mustRoll(D)");
}

TEST(ParchisRefereeTest, AParchisPieceOnItsGoalIsFollowedByTheBonusOfTen) {
    ParchisRefereeFixture f("PARCHIS");
    f.start();
    f.emptyBoard();
    // 97 plus 3 is 100, the goal, whose letter form is 68h. P11 has no way on from there, so P12
    // is on the board to take the bonus of 10, from 30 to 40. Unlike the bonus of 20, this one is
    // announced with onDiceRoll.
    f.put("P11", 97);
    f.put("P12", 30);
    f.toMove(0, 3);
    ASSERT_TRUE(f.referee->requestMove("P11", "68h"));
    EXPECT_EQ(f.table->last("onDiceRoll").text(), "onDiceRoll(10,A)");
    EXPECT_EQ(f.referee->currentDiceRoll, 10);
    ASSERT_TRUE(f.referee->requestMove("P12", "40"));
}

TEST(ParchisRefereeTest, TheFinisherScoresEveryPieceOnItsGoal) {
    struct Case {
        const char* game;
        int finisher;
    };
    for (const Case& c : {Case{"PARCHIS", 1200}, Case{"LUDO", 1000}}) {
        ParchisRefereeFixture f(c.game);
        f.start();
        f.emptyBoard();
        const ParchisBoard& b = f.referee->board();
        for (int i = 0; i < 3; ++i) f.put(ParchisBoard::pieceId(0, i), b.goalTile(0));
        f.put("P14", b.path(0)[b.path(0).size() - 3]);
        f.put("P21", b.startTile(1));
        // Index 9 of the path scores 10 points and the start tile scores 1, which gives B 1, C 10
        // and D, with every piece at home, 0. The finisher has four pieces on the goal, at 300
        // points apiece in Parchís and 250 in Ludo.
        f.put("P31", b.path(2)[9]);
        f.toMove(0, 2);
        ASSERT_TRUE(f.referee->requestMove("P14", std::to_string(b.goalTile(0))));
        EXPECT_TRUE(f.referee->over());
        EXPECT_EQ(f.table->last("endGameParchis").text(),
                  "endGameParchis(" + std::to_string(c.finisher) + ",1,10,0)");
        EXPECT_EQ(f.table->names().back(), "iWon");
        // Over: nothing more happens until onEndGame, which asks for the level again.
        f.table->clear();
        f.send("diceClicked");
        f.send("onPlayMobile", {"P11", "5"});
        EXPECT_TRUE(f.table->calls.empty());
        // Of the three calls sent after the end, this is the one that is still heard.
        f.send("onEndGame");
        EXPECT_EQ(f.table->names(), std::vector<std::string>{"drawBotsButton"});
    }
}

TEST(ParchisRefereeTest, TheUserIsToldWhyNoPieceCanMove) {
    struct Case {
        const char* game;
        std::vector<std::pair<std::string, int>> pieces;
        int value;
        std::string reason;
    };
    // From 97 a 4 would overshoot the goal at 100. Going from 30 to 34, P11 would have to pass the
    // two pieces on 32. With a 3 it would land on 33, which already holds two pieces. With every
    // piece at home and no exit number there is no closer reason to give.
    for (const Case& c :
         {Case{"PARCHIS", {{"P11", 97}}, 4, "MOVEMENT_SIZE_DIFFERS_FROM_ROLL_FINAL_HOUSE"},
          Case{"PARCHIS", {{"P11", 30}, {"P21", 32}, {"P22", 32}}, 4, "BARRIER_IN_THE_WAY"},
          Case{"PARCHIS", {{"P11", 30}, {"P21", 33}, {"P31", 33}}, 3, "OCCUPIED_HOUSE"},
          // The only way out would capture on the full start tile: the check counts it occupied.
          Case{"PARCHIS", {{"P23", 5}, {"P34", 5}}, 5, "OCCUPIED_HOUSE"},
          Case{"PARCHIS", {}, 4, "UNKNOWN_FAILURE"}, Case{"LUDO", {}, 3, "UNKNOWN_FAILURE"}}) {
        ParchisRefereeFixture f(c.game, 0.123, true);
        f.start();
        f.emptyBoard();
        for (const auto& [id, t] : c.pieces) f.put(id, t);
        f.toRoll(0);
        // The stuck count is set to 0 so that the help for stuck players has no part in the roll.
        f.referee->turnsStuck[0] = 0;
        f.send("onUserMessage", {std::to_string(c.value)});
        f.table->clear();
        f.send("diceClicked");
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(f.table->last("onNoMoves").text(), "onNoMoves([" + c.reason + "])");
        EXPECT_NE(f.table->last("setCurrentPlayer").text(), "setCurrentPlayer(A)");
    }
}

TEST(ParchisRefereeTest, ADiceClickIsHonouredOnlyWhileTheUserMustRoll) {
    ParchisRefereeFixture f("PARCHIS");
    f.start();
    for (auto setUp : std::vector<std::function<void()>>{[&] { f.toRoll(2); }, [&] { f.toMove(0, 3); },
                                                         [&] { f.referee->gameOver = true; }}) {
        // One fixture serves all three cases, so the turn and the end flag are put back before the
        // next one is set up.
        f.toRoll(0);
        f.referee->gameOver = false;
        setUp();
        const std::string before = f.state();
        f.table->clear();
        f.send("diceClicked");
        EXPECT_EQ(f.table->count("onDiceRoll"), 0u);
        EXPECT_EQ(f.state(), before);
    }
}

TEST(ParchisRefereeTest, TheCountOfSixesCarriesOverABonusMoveToTheNextPlayer) {
    ParchisRefereeFixture f("PARCHIS", 0.123, true);
    f.start();
    f.emptyBoard();
    f.put("P11", 30);
    f.put("P21", 33);
    f.put("P41", 40);
    // A six that captures: the bonus of 20, then the turn passes to D with the six still counted.
    f.toRoll(0);
    f.send("onUserMessage", {"3"});
    f.referee->dice6count = 1;
    f.send("diceClicked");
    // Set once more after the roll, since the value rolled is a 3 and the test is about a six that
    // was counted.
    f.referee->dice6count = 1;
    ASSERT_TRUE(f.referee->requestMove("P11", "33"));
    ASSERT_TRUE(f.referee->requestMove("P11", "53"));
    EXPECT_EQ(f.referee->currentPlayerIndex, 3);
    EXPECT_EQ(f.referee->dice6count, 1);
}

TEST(ParchisRefereeTest, ARefusedMoveChangesNothingAndTheTableCallsAreChecked) {
    ParchisRefereeFixture f("PARCHIS");
    f.start();
    f.emptyBoard();
    f.put("P11", 30);
    f.put("P21", 40);
    f.toMove(0, 3);
    const std::string before = f.state();
    f.table->clear();
    f.send("onPlayMobile", {"P21", "43"});  // not the user's piece
    f.send("onPlayMobile", {"P99", "43"});
    f.send("onPlayMobile", {"P11", pf::Value::null()});  // no tile: ignored without a message
    EXPECT_EQ(f.table->count("errorMessage"), 2u);
    EXPECT_EQ(f.state(), before);
    // P21 is player 1's own piece and the move would fit the roll, but the table speaks for the
    // user's seat, so the call is dropped without a message.
    f.toMove(1, 3);
    f.table->clear();
    f.send("onPlayMobile", {"P21", "43"});  // out of the user's turn
    EXPECT_TRUE(f.table->calls.empty());
    f.toMove(0, 3);
    f.send("onPlayMobile", {"P11", 33});  // a number is a tile too
    EXPECT_EQ(f.tile("P11"), 33);
}

TEST(ParchisRefereeTest, StaffCommandsOnlyBehindTheStaffCheck) {
    for (bool staff : {false, true}) {
        ParchisRefereeFixture f("PARCHIS", 0.123, staff);
        f.start();
        f.toRoll(0);
        f.table->clear();
        // The first line queues its two numbers as dice. In the second, x skips P12. In the third,
        // the 0 names home as the place to leave, and since P21 already stands on its start tile,
        // P22 is the one moved to 12.
        for (const char* line : {"hello 3 4", "P1:10,x,20", "P2:0>12", "RobotTurnsNow"})
            f.send("onUserMessage", {line});
        EXPECT_EQ(f.table->count("userMessage"), 4u);
        EXPECT_EQ(f.table->all("userMessage")[0].text(), "userMessage(me,hello 3 4,A)");
        SCOPED_TRACE(staff);
        if (!staff) {
            EXPECT_TRUE(f.referee->cheatDices.empty());
            EXPECT_EQ(f.tile("P11"), 5);
            EXPECT_EQ(f.table->count("updateBoardOnStartTurn"), 0u);
            EXPECT_FALSE(f.referee->autoUserSeat);
            continue;
        }
        EXPECT_EQ(f.referee->cheatDices, (std::vector<int>{3, 4}));
        EXPECT_EQ(f.tile("P11"), 10);
        EXPECT_EQ(f.tile("P13"), 20);
        EXPECT_EQ(f.tile("P22"), 12);
        EXPECT_TRUE(f.referee->autoUserSeat);
        f.send("onUserMessage", {"0"});
        EXPECT_TRUE(f.referee->cheatDices.empty());
        // A place off the piece's own path, or off the board, is none; a word is home.
        for (const char* off : {"P1:85", "P1:500", "P1:-2", "P1:123456"}) {
            f.send("onUserMessage", {off});
            EXPECT_EQ(f.tile("P11"), 10) << off;
        }
        f.send("onUserMessage", {"P1:home"});
        EXPECT_EQ(f.tile("P11"), 0);
        f.expectSixteenPieces();
    }
}

TEST(ParchisRefereeTest, AfterQuitNothingReachesTheTable) {
    ParchisRefereeFixture f("PARCHIS");
    f.start();
    f.toRoll(1);
    // The bot has rolled when the table quits, so whatever it left on the clock runs with the
    // table gone.
    f.referee->roll();
    f.send("onPropagableAction", {"quit"});
    f.table->clear();
    f.runAll();
    f.send("onUserMessage", {"hi"});
    EXPECT_TRUE(f.table->calls.empty());
    // A call of the table that was on its way when the table went changes nothing either.
    f.toRoll(0);
    const std::string before = f.state();
    for (const char* call : {"diceClicked", "onEndGame", "onBeginConfirmation"}) f.send(call);
    f.runAll();
    EXPECT_EQ(f.state(), before);
    EXPECT_TRUE(f.table->calls.empty());
}

TEST(ParchisRefereeTest, ARestoredGameIsAnnouncedAgainWithTheTurnsItHad) {
    ParchisRefereeFixture f("LUDO");
    f.start();
    f.emptyBoard();
    f.put("P11", 20);
    f.toRoll(0);
    f.referee->extraPlays = 2;
    f.referee->turnsPlayed = 1;
    f.referee->extraPlaysIds = {"DICE_6", "CAPTURE"};
    ParchisSystem::registerSaveClasses();
    const std::string bytes =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(f.referee)));
    auto restored = SaveGame::decodeSystem(bytes).recordAs<ParchisSystem>();
    ASSERT_TRUE(restored);
    auto table = std::make_shared<RecordingTable>();
    restored->setGui(table);
    ASSERT_TRUE(restored->refresh());
    auto names = table->names();
    names.erase(names.begin() + 1);  // the table's draw of the bots
    EXPECT_EQ(names,
              (std::vector<std::string>{"setGameBegan", "enterPlayer", "enterPlayer", "enterPlayer",
                                        "enterPlayer", "setMyPlayerColor", "onCreateDice", "updateBoard",
                                        "mustRollRefresh", "refreshCurrentPlayer", "setCurrentPlayer",
                                        "showParchisPlayTime", "updateExtraDice"}));
    EXPECT_EQ(table->last("updateBoard").args.at(1).toBoolean(), true);
    EXPECT_EQ(table->last("updateExtraDice").text(), "updateExtraDice([DICE_6,CAPTURE],1)");
    // Back on the user's turn, two of the extra turns the user had earned count as used.
    EXPECT_EQ(restored->turnsPlayed, 3);
    EXPECT_EQ(restored->extraPlays, 2);
    EXPECT_EQ(restored->tileOf(0, 0), 20);
    // The save holds no generator: the first draw makes a new one and shows its seed.
    EXPECT_FALSE(restored->generatorState());
    // An empty queue of ordered dice makes the click draw from the generator, which is what has to
    // create it.
    restored->cheatDices.clear();
    restored->diceClicked();
    ASSERT_EQ(table->count("setSeedText"), 1u);
    EXPECT_EQ(table->last("setSeedText").args.at(0).toText(), std::to_string(restored->seed));
    EXPECT_EQ(table->count("onDiceRoll"), 1u);
}

TEST(ParchisRefereeTest, TheSaveHoldsTheGameButNotItsGeneratorSeedOrEnd) {
    ParchisRefereeFixture f("PARCHIS");
    f.start();
    f.emptyBoard();
    f.referee->lastMovedPieces = {"P12", "", "", ""};
    ParchisSystem::registerSaveClasses();
    const auto& type = ParchisSystem::type();
    for (const char* name : {"parchisRandom", "seed", "gameOver", "gui"})
        EXPECT_EQ(type.findField(name), nullptr) << name << " is saved";
    // A player who has not moved is written as -1, while the referee holds an empty text; reading
    // also takes the empty text, as the next check shows.
    EXPECT_EQ(type.findField("lastMovedPieces")->get(*f.referee).toText(), "P12,-1,-1,-1");
    // A save that wrote "" for a player that had not moved still reads.
    auto old = std::make_shared<ParchisSystem>();
    type.findField("lastMovedPieces")->set(*old, pf::Value::list({"", "P23", "", ""}));
    EXPECT_EQ(old->lastMovedPieces, (std::vector<std::string>{"", "P23", "", ""}));

    // A game saved after its end is known by its board: the restore asks for a new game's level.
    for (int i = 1; i <= 4; ++i) f.put("P1" + std::to_string(i), f.referee->board().goalTile(0));
    f.toRoll(0);
    auto ended = SaveGame::decodeSystem(
                     SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(f.referee))))
                     .recordAs<ParchisSystem>();
    ASSERT_TRUE(ended);
    auto table = std::make_shared<RecordingTable>();
    ended->setGui(table);
    ASSERT_TRUE(ended->refresh());
    EXPECT_TRUE(ended->over());
    EXPECT_EQ(table->names(), std::vector<std::string>{"drawBotsButton"});
}

TEST(ParchisRefereeTest, ADamagedSaveIsNotPlayedOn) {
    ParchisRefereeFixture f("PARCHIS");
    f.start();
    // Besides the mismatches between pieces and tile lists, the cases are a piece list of one
    // entry where four are needed, a seat outside 0 to 3, an unknown game and a board cut to three
    // tiles.
    for (auto damage : std::vector<std::function<void(ParchisSystem&)>>{
             [](ParchisSystem& r) { r.p1PieceTiles[0] = 40; },            // not listed on 40
             [](ParchisSystem& r) { r.boardTiles[7].push_back("P22"); },  // listed twice
             [](ParchisSystem& r) { r.p2PieceTiles = {1}; },
             [](ParchisSystem& r) { r.currentPlayerIndex = 7; },
             [](ParchisSystem& r) { r.gameType = "CHESS"; },
             [](ParchisSystem& r) { r.boardTiles.resize(3); }}) {
        ParchisSystem::registerSaveClasses();
        auto copy = SaveGame::decodeSystem(
                        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(f.referee))))
                        .recordAs<ParchisSystem>();
        // The copy can be restored before the damage, so the refusal that follows comes from the
        // one change made to it.
        ASSERT_TRUE(copy && copy->restorable());
        damage(*copy);
        auto table = std::make_shared<RecordingTable>();
        copy->setGui(table);
        EXPECT_FALSE(copy->refresh());
        // The state is checked before the first table call, so a refused game leaves the table
        // untouched.
        EXPECT_TRUE(table->calls.empty());
    }
}

}  // namespace
}  // namespace zt::test
