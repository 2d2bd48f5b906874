// The score panel's live count, card by card, by hand-worked cases.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scopa/ScopaRunningScore.h"

namespace zt::test {
namespace {

// One captured card: the seat that took it and the card's code.
struct Capture {
    std::string seat;
    std::string code;
};

struct ScoreCase {
    const char* name;
    bool fourSeats;
    std::vector<Capture> captures;
    // Sweeps are handed over as finished numbers and are not worked out from the captures.
    int scopasOurs;
    int scopasTheirs;
    // settebello, primiera, scopa, cards, diamonds, total
    std::vector<int> ours;
    std::vector<int> theirs;
};

// Puts the figures in the order the cases list them, so that one comparison covers a whole side.
std::vector<int> row(const ScopaRunningScore::Points& s) {
    return {s.settebello, s.primiera, s.scopa, s.cards, s.diamonds, s.total};
}

// The total gives one point for each row a side leads, plus its sweeps. In the third case ours is
// 21 + 16 = 37 against 21 + 10 = 31, which is a point for the primiera. The cards are level at two
// each, and the one diamond gives the other side its point.
TEST(ScopaRunningScore, CountsEachCapturedCardOntoItsSide) {
    const std::vector<ScoreCase> cases = {
        {"the settebello lights four rows at once",
         false,
         {{"SOUTH", "o07a07"}},
         0,
         0,
         {1, 21, 0, 1, 1, 4},
         {0, 0, 0, 0, 0, 0}},
        {"a better card of a suit replaces the suit's best",
         false,
         {{"SOUTH", "e02a02"}, {"SOUTH", "e06a06"}, {"SOUTH", "e01a01"}},
         0,
         0,
         {0, 18, 0, 3, 0, 2},
         {0, 0, 0, 0, 0, 0}},
        {"the primiera sums the suits' bests",
         false,
         {{"SOUTH", "e07a07"}, {"SOUTH", "c01a01"}, {"NORTH", "p07a07"}, {"NORTH", "o13a10"}},
         0,
         0,
         {0, 37, 0, 2, 0, 1},
         {0, 31, 0, 2, 1, 1}},
        {"north is ours with four seats",
         true,
         {{"NORTH", "c05a05"}},
         0,
         0,
         {0, 15, 0, 1, 0, 2},
         {0, 0, 0, 0, 0, 0}},
        {"equal figures give no point",
         false,
         {{"SOUTH", "c05a05"}, {"EAST", "p05a05"}},
         0,
         0,
         {0, 15, 0, 1, 0, 0},
         {0, 15, 0, 1, 0, 0}},
        {"sweeps count as they are",
         false,
         {{"SOUTH", "c05a05"}},
         2,
         1,
         {0, 15, 2, 1, 0, 4},
         {0, 0, 1, 0, 0, 1}},
        {"a code that is no card counts nothing",
         false,
         {{"SOUTH", "zz"}},
         0,
         0,
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopaRunningScore score;
        // The layout decides whose side NORTH is on: theirs in the third case, ours in the fourth.
        score.setFourSeats(c.fourSeats);
        for (const auto& cap : c.captures) score.computeCardScore(cap.seat, cap.code);
        score.setScopas(c.scopasOurs, c.scopasTheirs);
        EXPECT_EQ(row(score.ourPoints()), c.ours);
        EXPECT_EQ(row(score.theirPoints()), c.theirs);
    }
}

TEST(ScopaRunningScore, SaysWhichRowsChanged) {
    ScopaRunningScore score;
    const auto sette = score.computeCardScore("SOUTH", "o07a07");
    EXPECT_TRUE(sette.primiera && sette.settebello && sette.diamonds && sette.cards);
    EXPECT_FALSE(sette.scopa);
    // The second diamond is lower than the seven already counted, so the suit's best stays and the
    // primiera row does not change. The counts of cards and diamonds still go up from 1 to 2.
    const auto low = score.computeCardScore("SOUTH", "o02a02");
    EXPECT_FALSE(low.primiera || low.settebello);
    EXPECT_TRUE(low.diamonds && low.cards);
    // Starting again clears the figures of both captures.
    score.start();
    EXPECT_EQ(row(score.ourPoints()), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace zt::test
