/*
 * Checks the reports that DominoAchievements builds from table events, with no table running. Its
 * functions return a method name with arguments, and the helpers turn these into one line of text,
 * so a test compares name, argument order and list format at once. Seat ids and turn times are
 * tested first, because the reports carry such ids.
 */
#include <gtest/gtest.h>

#include "domino/DominoAchievements.h"
#include "support/RecordingTable.h"

using namespace zt;

namespace {

/// A report as the recording table writes a call.
std::string text(const DominoAchievements::Report& r) {
    return zt::test::RecordingTable::Call{r.method, r.args}.text();
}

// Keeps order and count, so an extra, missing or swapped report fails the comparison.
std::vector<std::string> texts(const std::vector<DominoAchievements::Report>& reports) {
    std::vector<std::string> out;
    for (const auto& r : reports) out.push_back(text(r));
    return out;
}

}  // namespace

TEST(DominoAchievementsTest, SeatIdsAndTurnSeconds) {
    struct Case {
        std::string seat, id, previous;
    };
    // The previous id is the next number up, wrapping from P4 to P1; a name that is no seat gives
    // empty ids.
    for (const Case& c : {Case{"SOUTH", "P1", "P2"}, Case{"WEST", "P2", "P3"}, Case{"NORTH", "P3", "P4"},
                          Case{"EAST", "P4", "P1"}, Case{"TRASH", "", ""}}) {
        EXPECT_EQ(DominoAchievements::playerIdOnTreino(c.seat), c.id);
        EXPECT_EQ(DominoAchievements::previousPlayerIdOnTreino(c.seat), c.previous);
    }
    struct Time {
        int64_t ms;
        int seconds;
    };
    // Two seconds come off before the division truncates toward zero: 800 ms gives -1200 / 1000 =
    // -1, not -2.
    for (const Time& t : {Time{2500, 0}, Time{800, -1}, Time{3000, 1}, Time{0, -2}, Time{12999, 10}})
        EXPECT_EQ(DominoAchievements::turnSeconds(1000, 1000 + t.ms), t.seconds) << t.ms;
}

TEST(DominoAchievementsTest, PlaysPassesLocksAndEnds) {
    // A line holding a single tile reports its ends as [-1,-1].
    EXPECT_EQ(
        texts(DominoAchievements::piecePlayed("SOUTH", "66", 0, {"12", "34"}, {"66"}, 3)),
        std::vector<std::string>{"DominoAchievementsProcessor.piecePlayedMobile(66,0,[12,34],[-1,-1],3)"});
    // The line's outer numbers, 1 and 5, are its ends; the emptied hand adds the second report.
    EXPECT_EQ(texts(DominoAchievements::piecePlayed("SOUTH", "35", 1, {}, {"13", "35"}, 0)),
              (std::vector<std::string>{"DominoAchievementsProcessor.piecePlayedMobile(35,1,[],[1,5],0)",
                                        "DominoAchievementsProcessor.batida(P1)"}));
    EXPECT_EQ(texts(DominoAchievements::piecePlayed("EAST", "35", 1, {"00"}, {"13", "35"}, 0)),
              std::vector<std::string>{"DominoAchievementsProcessor.piecePlayedOtherPlayer(P4)"});
    EXPECT_EQ(text(DominoAchievements::trancada("NORTH")), "DominoAchievementsProcessor.trancada(P4)");
    EXPECT_EQ(text(DominoAchievements::onPass("WEST", 4, -1)),
              "DominoAchievementsProcessor.onPass(P2,P1,4,-1)");
    // The third argument picks which score survives: 0 zeroes the second, 1 the first, 2 neither.
    EXPECT_EQ(text(DominoAchievements::onMatchEnded(10, 12, 0, 30, 12, false, false, {"12"})),
              "DominoAchievementsProcessor.onMatchEndedMobile(10,0,30,12,[12])");
    EXPECT_EQ(text(DominoAchievements::onMatchEnded(10, 12, 1, 30, 12, true, true, {"12"})),
              "DominoAchievementsProcessor.onMatchEndedMobile(0,12,30,12,[])");
    EXPECT_EQ(text(DominoAchievements::onMatchEnded(10, 12, 2, 30, 12, true, false, {"12"})),
              "DominoAchievementsProcessor.onMatchEndedMobile(10,12,30,12,[12])");
    EXPECT_EQ(text(DominoAchievements::onGameEnded(50, 12, 2)),
              "DominoAchievementsProcessor.onGameEndedMobile(50,12,2)");
}
