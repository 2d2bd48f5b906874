// How a performance record is shown: the shares as the screen writes them and the ring's arcs.
#include <gtest/gtest.h>

#include "graphics/performance/PerformanceRecord.h"

namespace zt {

namespace {

// Builds records from plain numbers and checks the share texts, the ring's arcs and the creation
// time read from them. The order of the values is fixed: wins, losses, draws, matches, leaves,
// then four texts.
PerformanceRecord record(double w, double l, double d, double m, double a) {
    PerformanceRecord r;
    for (double v : {w, l, d, m, a}) r.values.emplace_back(v);
    for (const char* t : {"10:00", "3", "120", "2"}) r.values.emplace_back(t);
    return r;
}

TEST(PerformanceRecordTest, SharesAreCutToFiveCharactersAndNoMatchesShowNothing) {
    struct Case {
        double value, matches;
        const char* shown;
    };
    // The number is cut, not rounded: 2 of 3 is 66.666 and shows as 66.66. The point counts as one
    // of the five characters, so 1 of 12 gives 8.333.
    const Case cases[] = {{1, 3, "33.33%"}, {1, 12, "8.333%"}, {2, 3, "66.66%"}, {3, 3, "100%"},
                          {0, 0, "0%"},     {0, 7, "0%"},      {1, 2, "50%"}};
    for (const auto& c : cases)
        EXPECT_EQ(PerformanceRecord::percentText(c.value, c.matches), c.shown) << c.value << "/" << c.matches;
}

TEST(PerformanceRecordTest, TheRingFollowsTheShownShares) {
    auto a = record(3, 0, 3, 9, 3).arcs();
    // The arc follows the cut text: 33.33% of 360 degrees is 119.988, not 120.
    EXPECT_NEAR(a.wins, 119.988, 1e-9);
    EXPECT_EQ(a.losses, 0);
    EXPECT_NEAR(a.draws, 119.988, 1e-9);
    EXPECT_NEAR(a.leaves, 119.988, 1e-9);
    EXPECT_FALSE(a.greyRing);
    auto none = record(0, 0, 0, 0, 0).arcs();
    EXPECT_TRUE(none.greyRing);
    EXPECT_EQ(none.wins + none.losses + none.draws + none.leaves, 0);
    auto draws = record(0, 0, 4, 4, 0).arcs();
    EXPECT_TRUE(draws.greyRing) << "draws alone show with the grey ring";
    EXPECT_EQ(draws.draws, 360);
}

TEST(PerformanceRecordTest, TheCreationTimeIsReadFromTheLastValue) {
    auto r = record(1, 1, 1, 3, 0);
    // Nine values hold no creation entry, so the result is empty.
    EXPECT_FALSE(r.createdAt());
    r.values.emplace_back("creation:1577836800000");
    ASSERT_TRUE(r.createdAt());
    EXPECT_EQ(*r.createdAt(), 1577836800000.0);
}

}  // namespace

}  // namespace zt
