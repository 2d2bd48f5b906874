// Belote's counting of a hand, worked out by hand: the contract targets, the attacking side and the
// detailed score the end-of-hand panel shows.
#include <gtest/gtest.h>

#include "belote/BeloteScore.h"

namespace zt::test {

namespace {

std::vector<std::string> codes(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

// One hand's facts with the score expected from them. Team 1 is South and North, team 2 is West
// and East.
struct ScoreCase {
    const char* what;
    BeloteHandFacts facts;
    int t1Cards, t2Cards, t1Last, t2Last, t1Belote, t2Belote;
    // Text of the form "points/target". The points are cards, last trick and belote together: in
    // the first row 87 + 10 + 0 gives "97/82".
    const char* t1Contract;
    const char* t2Contract;
    // In the rows below this is "t1" when team 1's points reach its own target and "t2" otherwise.
    const char* winner;
    // True in the rows where the taker's side reaches its target. A defending side that reaches 81
    // wins the hand but leaves this false.
    bool contractDone;
    bool capot;
};

// Gathers the inputs of one hand with hearts fixed as trump. An empty last winner means none is
// recorded; with the defaults nobody has announced a belote.
BeloteHandFacts facts(std::vector<std::string> pile1, std::vector<std::string> pile2, std::string taker,
                      std::string last, std::string beloteSeat = "", int belote = 0) {
    BeloteHandFacts f;
    f.pileTeam1 = std::move(pile1);
    f.pileTeam2 = std::move(pile2);
    f.trump = "c";
    f.taker = std::move(taker);
    f.lastWinner = std::move(last);
    f.beloteSeat = std::move(beloteSeat);
    f.belotePts = belote;
    return f;
}

// Hearts ("c") are trump. c11 20, c09 14, c01 11, o01 11, o10 10, e13 4, p12 3, o11 2.
const std::vector<ScoreCase> SCORE_CASES = {
    {"the attack makes its contract with the last trick",
     facts(codes({"c11a20", "c09a14", "c01a00", "o01a00", "o10a00", "e01a00", "e10a00"}), codes({"p12a00"}),
           "SOUTH", "NORTH"),
     87, 3, 10, 0, 0, 0, "97/82", "3/81", "t1", true, false},
    {"belote raises both targets by ten, whoever announced",
     facts(codes({"c11a20", "c09a14", "c01a00", "o01a00"}), codes({"o10a00", "e13a00"}), "EAST", "WEST",
           "WEST", 20),
     56, 14, 0, 10, 0, 20, "56/91", "44/92", "t2", false, false},
    {"a defending North–South at its target wins though below 82",
     facts(codes({"c11a20", "c09a14", "c01a00", "o01a00", "o10a00", "p12a00", "o11a00"}),
           codes({"e10a00", "p01a00", "p10a00"}), "WEST", "SOUTH"),
     71, 31, 10, 0, 0, 0, "81/81", "31/82", "t1", false, false},
    {"no recorded winner of the last trick: it and the cards on the table count for West–East",
     [] {
         // The helper takes no table cards, so this row adds them afterwards. Team 2 then counts
         // 14 + 11 + 4 = 29 for cards and 10 for the last trick, which makes 39.
         auto f = facts(codes({"c11a20"}), codes({"c09a14"}), "SOUTH", "");
         f.table = codes({"o01a00", "e13a00"});
         return f;
     }(),
     20, 29, 0, 10, 0, 0, "20/82", "39/81", "t2", false, false},
    {"a capot: the other side took nothing, the last trick is worth 100",
     facts(codes({"c11a20", "o01a00"}), {}, "NORTH", "SOUTH"), 31, 0, 100, 0, 0, 0, "131/82", "0/81", "t1",
     true, true},
    {"attack and defence both at 81 of 162: the contract is not made, a defending North–South wins",
     facts(codes({"c11a20", "c09a14", "c01a00", "o01a00", "o10a00", "p12a00", "o11a00"}),
           codes({"c10a00", "c13a00", "c12a00", "o13a00", "o12a00", "e01a00", "e10a00", "e13a00", "e12a00",
                  "e11a00", "p01a00", "p10a00", "p13a00", "p11a00"}),
           "WEST", "SOUTH"),
     71, 81, 10, 0, 0, 0, "81/81", "81/82", "t1", false, false},
};

}  // namespace

TEST(BeloteScoreTest, HandCases) {
    for (const auto& c : SCORE_CASES) {
        // The facts alone feed the count, so the rows are independent of each other and of their
        // order.
        const BeloteHandScore s = BeloteScore::detailed(c.facts);
        EXPECT_EQ(s.t1Cards, c.t1Cards) << c.what;
        EXPECT_EQ(s.t2Cards, c.t2Cards) << c.what;
        EXPECT_EQ(s.t1Last, c.t1Last) << c.what;
        EXPECT_EQ(s.t2Last, c.t2Last) << c.what;
        EXPECT_EQ(s.t1Belote, c.t1Belote) << c.what;
        EXPECT_EQ(s.t2Belote, c.t2Belote) << c.what;
        // The text carries the target too, so this line also catches a side that is wrongly taken
        // for attacker or defender.
        EXPECT_EQ(s.t1ContractPts, c.t1Contract) << c.what;
        EXPECT_EQ(s.t2ContractPts, c.t2Contract) << c.what;
        EXPECT_EQ(s.winner, c.winner) << c.what;
        EXPECT_EQ(s.contractDone, c.contractDone) << c.what;
        EXPECT_EQ(s.capot, c.capot) << c.what;
    }
}

TEST(BeloteScoreTest, TargetsAndSides) {
    // Without a belote the attack needs 82 and the defence 81 of the 162 points.
    EXPECT_EQ(BeloteScore::getCurrentContractValue(true, 0), 82);
    EXPECT_EQ(BeloteScore::getCurrentContractValue(false, 0), 81);
    // An announcement of 10 and one of 20 both raise a target by ten: 82 becomes 92 here, and 81
    // becomes 91 below.
    EXPECT_EQ(BeloteScore::getCurrentContractValue(true, 10), 92);
    EXPECT_EQ(BeloteScore::getCurrentContractValue(false, 20), 91);
    // Partners attack together, so North attacks when South is the taker.
    EXPECT_TRUE(BeloteScore::isAttacking("NORTH", "SOUTH"));
    EXPECT_FALSE(BeloteScore::isAttacking("EAST", "SOUTH"));
    EXPECT_TRUE(BeloteScore::isAttacking("WEST", "EAST"));
    // With no taker yet, nobody is attacking.
    EXPECT_FALSE(BeloteScore::isAttacking("SOUTH", ""));
}

}  // namespace zt::test
