/*
 * Checks how a finished game is scored and what follows it: the next deal, or the end of the
 * match. The tests set hands, points and seats directly on the engine, then call endGame for the
 * scoring or send onEndMatch, the table's acknowledgement of the result. Results are read both
 * from the engine's fields and from the calls recorded by the table, which is cleared just before
 * the step under test so that counts cover that step alone.
 */
#include "Scala40Fixture.h"
#include "platform/value/Convert.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;

struct ScoreCase {
    const char* what;
    // Points set before the scoring; seats not named here keep what they have after the start.
    std::map<std::string, int> before;
    std::map<std::string, Ids> hands;  // the seat in turn ("SOUTH") goes out with none
    bool knocking;
    std::map<std::string, int> after;
    Ids positionsAfter;
};

}  // namespace

// Hand-worked ends of a game that "SOUTH" finished by discarding its last card.
TEST_F(Scala40EngineTest, AGameChargesTheCardsLeftAndPutsOutSeatsAt101) {
    const Ids jak{"x00a00", "c01a00", "c13a00"};  // 25 + 11 + 10
    // Points add to those held before, and a seat stays in at 100. Going out in the opening turn
    // doubles each charge: 46 becomes 92, 1 becomes 2 and 9 becomes 18.
    const std::vector<ScoreCase> cases{
        {"joker, ace and king add 46; a lone ace adds 1",
         {},
         {{"WEST", jak}, {"NORTH", {"o01b00"}}, {"EAST", {"p09a00"}}},
         false,
         {{"SOUTH", 0}, {"WEST", 46}, {"NORTH", 1}, {"EAST", 9}},
         {"SOUTH", "WEST", "NORTH", "EAST"}},
        {"opening and going out in one turn doubles",
         {},
         {{"WEST", jak}, {"NORTH", {"o01b00"}}, {"EAST", {"p09a00"}}},
         true,
         {{"SOUTH", 0}, {"WEST", 92}, {"NORTH", 2}, {"EAST", 18}},
         {"SOUTH", "WEST", "NORTH", "EAST"}},
        {"90 and 11 reach 101 and are out; 89 and 11 stay in",
         {{"WEST", 90}, {"NORTH", 89}},
         {{"WEST", {"c01a00", "e13a00"}}, {"NORTH", {"c01b00", "e13b00"}}, {"EAST", {"p02a00"}}},
         false,
         {{"SOUTH", 0}, {"WEST", 111}, {"NORTH", 110}, {"EAST", 2}},
         {"SOUTH", "EAST"}},
        {"90 with 10 stays at 100",
         {{"WEST", 90}},
         {{"WEST", {"e13a00"}}, {"NORTH", {"p03a00"}}, {"EAST", {"p02a00"}}},
         false,
         {{"SOUTH", 0}, {"WEST", 100}, {"NORTH", 3}, {"EAST", 2}},
         {"SOUTH", "WEST", "NORTH", "EAST"}},
    };
    for (const auto& c : cases) {
        start();
        endFirstRound();
        for (const auto& [seat, points] : c.before) engine->playersPoints[seat] = points;
        setHand("SOUTH", {});
        for (const auto& [seat, cards] : c.hands) setHand(seat, cards);
        engine->isOpeningAndKnocking = c.knocking;
        table->clear();
        engine->endGame();
        EXPECT_EQ(engine->playersPoints, c.after) << c.what;
        EXPECT_EQ(engine->positions, c.positionsAfter) << c.what;
        EXPECT_TRUE(engine->matchEnded) << c.what;
        ASSERT_EQ(table->count("endMatch"), 1u) << c.what;
        // The map sent to the table also holds the seats just put out, so their final points can
        // still be shown.
        for (const auto& [seat, points] : c.after)
            EXPECT_EQ(table->last("endMatch").args.at(0).map()->get(seat).toInt(), points) << c.what << seat;
    }
}

TEST_F(Scala40EngineTest, TheMatchEndsWhenTheUserIsOutOrAloneAndANewOneIsOffered) {
    struct End {
        const char* what;
        Ids positions;
        const char* verdict;
    };
    const std::vector<End> ends{{"the user out while bots are in", {"WEST", "NORTH"}, "iLost"},
                                {"the user the last seat", {"SOUTH"}, "iWon"},
                                {"nobody left after a lock", {}, "iLost"}};
    for (const auto& e : ends) {
        start();
        // The seats are set by hand because no scoring runs here; matchEnded is set too, as
        // endGame would have left it.
        engine->positions = e.positions;
        engine->matchEnded = true;
        table->clear();
        call("onEndMatch");
        // The filter includes the deal, so this also proves that no further game is dealt once the
        // match is decided.
        EXPECT_EQ(table->names({"endGameScala40", "iWon", "iLost", "distributeCardsScala40"}),
                  (std::vector<std::string>{"endGameScala40", e.verdict}))
            << e.what;
        EXPECT_TRUE(marks.count("tutorialSCALA40")) << e.what;
    }
    table->clear();
    // Goes on with the engine of the last case: closing the final result offers the bots button
    // and deals nothing until onFillWithBots arrives with a level.
    call("onEndGame");
    EXPECT_EQ(table->names(), (std::vector<std::string>{"drawBotsButton"}));
    call("onFillWithBots", {3});
    EXPECT_EQ(engine->botLevel, 3);
    EXPECT_EQ(table->count("distributeCardsScala40"), 1u);
}

TEST_F(Scala40EngineTest, AnAcknowledgementDealsTheNextGameOnlyOnce) {
    start();
    endFirstRound();
    engine->nextPlayer();  // "WEST" in turn: the next game still starts one seat on from "SOUTH"
    engine->matchEnded = true;
    table->clear();
    call("onEndMatch");
    // A repeated acknowledgement must change nothing. A second deal would raise the count to 2 and
    // could move the starting seat on again.
    call("onEndMatch");
    EXPECT_EQ(table->count("distributeCardsScala40"), 1u);
    EXPECT_EQ(engine->currentPlayer, "WEST");
}

TEST_F(Scala40EngineTest, AStaffRemovedSeatKeepsItsPointsAndIsNeverCharged) {
    make();
    // Has to be filled before startGame for the seat to be out from the first deal. The seat is
    // then reported with 102 points, above the limit of 100 for staying in, and endGame adds
    // nothing to them.
    Scala40System::positionsToRemoveByCheat() = {"NORTH"};
    engine->startGame(Scala40System::EASY);
    endFirstRound();
    setHand("SOUTH", {});
    table->clear();
    engine->endGame();
    EXPECT_EQ(table->last("endMatch").args.at(0).map()->get("NORTH").toInt(), 102);
}

}  // namespace zt::test
