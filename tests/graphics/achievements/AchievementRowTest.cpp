// One achievement row: its box frame, gift, share of players and progress bar.
#include <gtest/gtest.h>

#include "graphics/achievements/AchievementRow.h"

namespace zt {

namespace {

// Only the raw fields are set, so each expectation below checks what the row's getters work out
// from strings by position.
AchievementRow row(std::vector<std::string> fields) {
    AchievementRow r;
    r.fields = std::move(fields);
    return r;
}

TEST(AchievementRowTest, FrameGiftAndShareOfPlayers) {
    const std::vector<std::string> seven = {"Primeira", "/a.png", "Ganhe uma", "10", "0.5", "1", "2"};
    EXPECT_EQ(row(seven).frame(), 4);
    auto withGift = seven;
    // Index 7 is the gift and index 8 the share of players as a fraction. The percent is cut, not
    // rounded, to two decimals: 0.123456 gives 12.34, where rounding would give 12.35.
    withGift.insert(withGift.end(), {"5", "0.123456"});
    EXPECT_EQ(row(withGift).frame(), 2);
    EXPECT_EQ(row(withGift).gift(), 5);
    EXPECT_DOUBLE_EQ(row(withGift).rarityPercent(), 12.34);
    auto noGift = seven;
    // A gift of 0 counts as none, and cutting keeps 99.999 from showing as 100.
    noGift.insert(noGift.end(), {"0", "0.99999"});
    EXPECT_EQ(row(noGift).frame(), 3);
    EXPECT_DOUBLE_EQ(row(noGift).rarityPercent(), 99.99);
    auto odd = seven;
    // Words that aren't numbers read as zero, so the row takes the no-gift frame.
    odd.insert(odd.end(), {"muito", "raro"});
    EXPECT_EQ(row(odd).frame(), 3);
    EXPECT_EQ(row(odd).rarityPercent(), 0);
}

TEST(AchievementRowTest, TheBarShowsTheShareOfItsTrack) {
    // The bar slides left by the unfilled part of its track: at 0.5 of 107 it sits at -53.5.
    EXPECT_DOUBLE_EQ(AchievementRow::barX(0, 107), -107);
    EXPECT_DOUBLE_EQ(AchievementRow::barX(1, 107), 0);
    EXPECT_DOUBLE_EQ(AchievementRow::barX(0.5, 107), -53.5);
    EXPECT_EQ(row({"a", "b", "c", "1", "2.5", "1", "1"}).progress(), 1) << "a progress past 1 fills the bar";
}

}  // namespace

}  // namespace zt
