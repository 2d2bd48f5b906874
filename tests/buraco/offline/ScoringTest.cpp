/*
 * Checks how a hand and a game are scored on a real engine whose table and timers belong to the
 * fixture. A test deals, replaces the dealt melds and hands with its own, calls the engine, and
 * then reads what the engine sent to the table. Melds are kept by team, under SOUTH and NORTH,
 * while hands belong to seats, so in a four-seat game the cards left with EAST and WEST count for
 * team NORTH. Melds must be cleared after the deal, because each deal sets the engine up again.
 */
#include "BuracoFixture.h"

namespace zt::test {
namespace {

class BuracoScoring : public BuracoEngineTest {
  protected:
    // The score sheet is the first argument of the latest endMatch call, so this is valid only
    // after the engine has ended a hand.
    pf::MapPtr sheet() { return table->last("endMatch").args[0].map(); }
    // "scores1" is the column of team SOUTH and "scores2" that of team NORTH.
    int part(const char* scores, const char* key) { return sheet()->get(scores).map()->get(key).toInt(); }
    // Empties both teams' melds, so that the counts rest only on what the test adds afterwards.
    void noMelds() {
        engine->melds["SOUTH"].clear();
        engine->melds["NORTH"].clear();
    }
};

TEST_F(BuracoScoring, GoingOutNeedsTheCanastraOfTheVariant) {
    struct Case {
        const char* type;
        const char* meld;  // the team's one meld, or ""
        bool may;
        const char* message;
    };
    // The same dirty run of seven lets a team go out in BURACOFECHADOSUJO and VEXABURACO but not
    // in BURACO. The refusal differs as well: where a dirty canastra is enough the message asks
    // for any canastra, elsewhere for a pure one.
    const Case cases[] = {
        {"BURACO", "c01a c02a c03a c04a c05a c06a c07a c08a c09a c10a c11a c12a c13a c01b", true, ""},
        {"BURACOFECHADO", "c03a c04a c05a c06a c07a c08a c09a", true, ""},
        {"BURACOFECHADOSUJO", "c03a c04a c05a e02a c07a c08a c09a", true, ""},
        {"BURACO", "c03a c04a c05a e02a c07a c08a c09a", false, "mustdopurecanasta"},
        {"VEXABURACO", "c03a c04a c05a e02a c07a c08a c09a", true, ""},
        {"VEXABURACO", "c03a c04a c05a", false, "mustdocanasta"},
        {"TRANCA", "", false, "mustdopurecanasta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + ": " + c.meld);
        deal(c.type);
        turnOf("SOUTH", true);
        noMelds();
        if (*c.meld) addMeld("SOUTH", c.meld);
        // Forgets earlier messages, so that lastError() can only come from the check below and
        // stays empty when going out is allowed.
        table->clear();
        EXPECT_EQ(engine->checkRequerimentsToGoOut(seat("SOUTH")), c.may);
        EXPECT_EQ(lastError(), c.message);
    }
}

TEST_F(BuracoScoring, TeamCounts) {
    deal("BURACO");
    noMelds();
    addMeld("SOUTH", "c03a c04a c05a c06a c07a c08a c09a");
    addMeld("SOUTH", "o01a o02a o03a o04a o05a o06a o07a o08a o09a o10a o11a o12a o13a");
    addMeld("SOUTH", "p01a p02a p03a p04a p05a p06a p07a p08a p09a p10a p11a p12a p13a p01b");
    addMeld("SOUTH", "e04a e05a e06a e07a e08a e09a e02a");
    addMeld("SOUTH", "c03b c04b c05b c06b c07b c08b");
    // The plain count leaves out the runs of 13 and 14 cards; the next call adds them, 1 + 1 + 1 =
    // 3. The run with e02a is the single dirty canastra.
    EXPECT_EQ(engine->getNumCleanCanastras("SOUTH"), 1);
    EXPECT_EQ(engine->getNumCleanCanastrasIncluding500_1000("SOUTH"), 3);
    EXPECT_EQ(engine->getNum500Canastras("SOUTH"), 1);
    EXPECT_EQ(engine->getNum1000Canastras("SOUTH"), 1);
    EXPECT_EQ(engine->getNumDirtyCanastras("SOUTH"), 1);
    EXPECT_EQ(engine->getMaxSameSuitCanastras("SOUTH"), 1);  // the six hearts are no canastra
    EXPECT_EQ(engine->countCleanHeartsCanastras("SOUTH"), 1);
    addMeld("SOUTH", "c03a c03b o03a");  // red threes in an ordinary game
    EXPECT_EQ(engine->getNum3Red("SOUTH"), 0);
    setHand("SOUTH", "c01a c05a");
    setHand("NORTH", "x02a c13a");  // 50 is a joker's worth even where jokers are not dealt
    // The sum covers the whole team and is positive here; the score sheet enters it with a minus
    // sign.
    EXPECT_EQ(engine->getCardsInHandPoints("SOUTH"), 15 + 5 + 50 + 10);
    // The map names cards to leave out for a seat, so NORTH's king is dropped and 80 becomes 70.
    EXPECT_EQ(engine->getCardsInHandPoints("SOUTH", {{"NORTH", cards("c13a")}}), 15 + 5 + 50);
}

TEST_F(BuracoScoring, AHandWorkedSheetOfBuraco) {
    deal("BURACO");
    noMelds();
    // SOUTH has taken a foot and NORTH has not, which decides the FOOT parts below: 0 for the one,
    // -100 for the other.
    engine->numMortoByTeam = {{"SOUTH", 1}, {"NORTH", 0}};
    addMeld("SOUTH", "c03a c04a c05a c06a c07a c08a c09a");  // 25 + 20 points, clean canastra 200
    addMeld("NORTH", "o05a o06a e02a");                      // 10 + 10 points
    // The empty hand is what makes SOUTH the side that went out and earns the bonus of 100.
    setHand("SOUTH", "");
    setHand("NORTH", "p13a");      // -10
    setHand("EAST", "c01b");       // -15
    setHand("WEST", "o04a o04b");  // -10
    engine->endMatch();
    EXPECT_EQ(part("scores1", "MELD"), 45);
    EXPECT_EQ(part("scores1", "PURE_CANASTA"), 200);
    EXPECT_EQ(part("scores1", "WINNER_BONUS"), 100);
    EXPECT_EQ(part("scores1", "FOOT"), 0);
    EXPECT_EQ(part("scores1", "CARDS_IN_HAND"), -10);
    // 45 + 200 + 100 + 0 - 10: NORTH's king counts against its partner's team although SOUTH went
    // out.
    EXPECT_EQ(part("scores1", "TOTAL"), 335);
    EXPECT_EQ(part("scores2", "MELD"), 20);
    EXPECT_EQ(part("scores2", "WINNER_BONUS"), 0);
    EXPECT_EQ(part("scores2", "FOOT"), -100);
    EXPECT_EQ(part("scores2", "CARDS_IN_HAND"), -25);
    // 20 + 0 - 100 - 25, where the 25 are EAST's ace and WEST's two fours.
    EXPECT_EQ(part("scores2", "TOTAL"), -105);
    EXPECT_EQ(sheet()->get("T1").map()->get("TOTAL_POINTS").toInt(), 335);
    EXPECT_TRUE(sheet()->get("canEndGame").toBoolean());
    EXPECT_EQ(sheet()->get("team1").list()->size(), 2u);
    // A hand is counted once.
    engine->endMatch();
    EXPECT_EQ(engine->totalT1PointsByMatch.size(), 1u);
    // Not even a call with true adds the hand a second time.
    engine->endMatch(true);
    EXPECT_EQ(engine->getTotalT1PointsGame(), 335);
}

TEST_F(BuracoScoring, TrancaRedThreesCountAgainstATeamWithoutCanastra) {
    deal("TRANCA");
    noMelds();
    addMeld("NORTH", "c03a o03a c03b");
    engine->endMatch();
    // Each red three is worth 100 and the sign depends on the canastra: three without one give
    // -300, while the two below, next to a run of seven, give +200.
    EXPECT_EQ(part("scores2", "RED_THREE"), -300);
    EXPECT_EQ(part("scores2", "MELD"), 30);
    deal("TRANCA");
    noMelds();
    addMeld("NORTH", "c03a o03a");
    addMeld("NORTH", "p04a p05a p06a p07a p08a p09a p10a");
    engine->endMatch();
    EXPECT_EQ(part("scores2", "RED_THREE"), 200);
}

TEST_F(BuracoScoring, AFootTakenByTheLastDiscardAndNeverPlayedDoesNotCount) {
    deal("BURACOMANO");
    noMelds();
    turnOf("SOUTH", true);
    setHand("SOUTH", "c09a");
    seat("SOUTH").discardHandler(cards("c09a"));
    ASSERT_EQ(hand("SOUTH")->getLenght(), 11);
    // The timers are not advanced after the discard, so the hand ends while the foot lies
    // untouched in SOUTH's hand. It is scored as if it had not been taken: the penalty stays and
    // its eleven cards cost nothing.
    engine->endMatch();
    EXPECT_EQ(part("scores1", "FOOT"), -100);
    EXPECT_EQ(part("scores1", "CARDS_IN_HAND"), 0);
}

TEST_F(BuracoScoring, TheGameEndsWhenATeamReachesTheMode) {
    struct Case {
        int t1, t2;
        bool ended;
        const char* outcome;
    };
    // Reaching 2000 ends the game, and then the higher total wins: with 2100 against 2300 both
    // teams are past the mark and team 1 loses.
    const Case cases[] = {{2100, 2300, true, "lost"},
                          {1900, 1999, false, ""},
                          {2500, 1000, true, "won"},
                          {2200, 2200, true, "lost"}};  // a tie counts as lost
    for (const auto& c : cases) {
        deal("BURACO");
        engine->currentGameMode = 2000;
        // The totals are set directly as the result of one earlier hand, so only the decision at
        // the end of the match is tested.
        engine->totalT1PointsByMatch = {c.t1};
        engine->totalT2PointsByMatch = {c.t2};
        engine->gameEnded = true;
        table->clear();
        engine->onEndMatch();
        EXPECT_EQ(table->count("endGame") == 1, c.ended) << c.t1 << ":" << c.t2;
        if (!c.ended) {
            // Below the mark the next hand is dealt instead, and there is no outcome to compare.
            EXPECT_EQ(table->count("beginDistribution"), 1u);
            continue;
        }
        const std::string outcome = table->count("iWon") ? "won" : table->count("iLost") ? "lost" : "";
        EXPECT_EQ(outcome, c.outcome) << c.t1 << ":" << c.t2;
    }
}

TEST_F(BuracoScoring, TheRunningScoreAddsMeldsAndBonuses) {
    deal("BURACO");
    noMelds();
    addMeld("SOUTH", "c03a c04a c05a c06a c07a c08a c09a");
    addMeld("NORTH", "o05a o06a o07a");
    const auto points = engine->getPoints();
    // 45 for the cards and 200 for the clean canastra. The running score leaves out the hands and
    // the foot, which the final sheet includes.
    EXPECT_EQ(points.at("SOUTH"), 245);
    EXPECT_EQ(points.at("NORTH"), 15);
    engine->refreshPoints();
    // The new score reaches the table through a timer, so time has to pass before the call can be
    // read.
    timers->advance(100);
    EXPECT_EQ(table->last("updateScore").args[0].toInt(), 245);
}

}  // namespace
}  // namespace zt::test
