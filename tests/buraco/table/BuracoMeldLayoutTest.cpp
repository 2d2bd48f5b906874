// The meld area's geometry: compact stacks, line breaks, the restarts when
// melds need too many rows (which always end), and the Vexa columns.
#include <gtest/gtest.h>

#include "buraco/BuracoMeldLayout.h"

namespace zt::test {
namespace {

using Ids = std::vector<std::string>;
using L = BuracoMeldLayout;

// Builds consecutive ids of one suit, all from deck a, with the value repeated as the trailing
// digits. Suit c from 3 with a count of 2 gives c03a03 and c04a04.
Ids meldLayoutRun(char suit, int from, int count) {
    Ids ids;
    for (int v = from; v < from + count; ++v) {
        // Single-digit values need the leading zero, since a card id holds its value as two
        // digits.
        const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
        ids.push_back(std::string(1, suit) + d + "a" + d);
    }
    return ids;
}

// Sets only the two anchors. The right limit, the orientation and the ads flag keep the defaults
// of Rows, so a portrait test must overwrite them itself.
L::Rows landscape() {
    L::Rows r;
    r.base = {150, 375};
    r.baseSmall = {140, 370};
    return r;
}

TEST(BuracoMeldLayoutTest, CompactCleanMeldStacksAfterItsSecondCard) {
    L::Flags flags{true, false};
    BuracoMeldPlaces out;
    L::calculateAllXYs(landscape(), {meldLayoutRun('c', 3, 9)}, flags, out);
    const auto& xs = out.meldsXs[0];
    EXPECT_DOUBLE_EQ(xs[0], 150);
    EXPECT_DOUBLE_EQ(xs[1], 200);
    // The third card lies 18.75 past the second, and the six after it share its place, so the meld
    // ends at 218.75 instead of 550.
    for (size_t i = 2; i < 9; ++i) EXPECT_DOUBLE_EQ(xs[i], 218.75);
    // The arrow stands 40 left of the stack it marks: 218.75 - 40. With no second stack, its slot
    // holds -1.
    EXPECT_DOUBLE_EQ(out.meldArrowsXs[0][0], 178.75);
    EXPECT_DOUBLE_EQ(out.meldArrowsXs[0][1], -1);
    EXPECT_DOUBLE_EQ(out.meldArrowsYs[0][0], 360);
}

TEST(BuracoMeldLayoutTest, CompactRunWithItsWildcardInTheMiddle) {
    Ids meld = meldLayoutRun('c', 3, 9);
    // The joker replaces the 7, leaving four cards on each side of it. Each side stacks by itself,
    // while the joker keeps a full step of 50 before and after it.
    meld[4] = "x00a00";
    L::Flags flags{true, false};
    BuracoMeldPlaces out;
    L::calculateAllXYs(landscape(), {meld}, flags, out);
    const auto& xs = out.meldsXs[0];
    const double x0 = 150, d = 50, r = 18.75;
    // In numbers: 150, 200, 200, 218.75, the joker at 268.75, then 318.75 three times and 337.5.
    const std::vector<double> expected = {x0,
                                          x0 + d,
                                          x0 + d,
                                          x0 + d + r,
                                          x0 + 2 * d + r,
                                          x0 + 3 * d + r,
                                          x0 + 3 * d + r,
                                          x0 + 3 * d + r,
                                          x0 + 3 * d + 2 * r};
    for (size_t i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(xs[i], expected[i]) << i;
    EXPECT_DOUBLE_EQ(out.meldArrowsXs[0][0], x0 + d + r - 40);
    EXPECT_DOUBLE_EQ(out.meldArrowsXs[0][1], x0 + 3 * d + 2 * r - 40);
}

TEST(BuracoMeldLayoutTest, MeldsBreakIntoASecondRowAndTheNextMeldFollows) {
    L::Flags flags;
    BuracoMeldPlaces out;
    const std::vector<Ids> melds = {meldLayoutRun('c', 1, 13), meldLayoutRun('e', 3, 6),
                                    meldLayoutRun('o', 3, 4)};
    const int b = L::calculateAllXYs(landscape(), melds, flags, out);
    // The return value is the index of the last row, counted from 0, while lines is the number of
    // rows.
    EXPECT_EQ(b, 1);
    EXPECT_EQ(out.lines, 2);
    EXPECT_DOUBLE_EQ(out.meldsYs[0][0], 375);
    EXPECT_DOUBLE_EQ(out.meldsXs[0][12], 150 + 12 * 50);
    // The second meld (845 to 1095) runs past 1045: it starts the second row at the anchor.
    EXPECT_DOUBLE_EQ(out.meldsXs[1][0], 150);
    EXPECT_DOUBLE_EQ(out.meldsYs[1][0], 485);
    // The third meld follows the second on the same row: its last card is at 400, and a gap of 95
    // puts the next start at 495.
    EXPECT_DOUBLE_EQ(out.meldsXs[2][0], 150 + 5 * 50 + 95);
    EXPECT_DOUBLE_EQ(out.meldsYs[2][0], 485);
    EXPECT_FALSE(flags.compact);
}

TEST(BuracoMeldLayoutTest, LandscapeShrinksTheSpacingThenTurnsCompact) {
    // Twelve long melds never fit in two rows: spacing 50, 45, ..., 20, then compact at 50.
    std::vector<Ids> melds;
    for (int i = 0; i < 12; ++i) melds.push_back(meldLayoutRun("ceop"[i % 4], 3, 8));
    L::Flags flags;
    BuracoMeldPlaces out;
    L::calculateAllXYs(landscape(), melds, flags, out);
    EXPECT_TRUE(flags.compact);
    // The seven spacings from 50 down to 20 take a pass each, so the compact layout comes in the
    // eighth at the earliest.
    EXPECT_GT(out.passes, 7);
}

TEST(BuracoMeldLayoutTest, RestartsEndWhenEvenCompactRowsDoNotFit) {
    // Far more melds than any spacing fits: the layout keeps its last compact rows and ends.
    std::vector<Ids> melds;
    for (int i = 0; i < 40; ++i) melds.push_back(meldLayoutRun("ceop"[i % 4], 3, 11));
    for (bool land : {true, false}) {
        for (bool ads : {true, false}) {
            L::Rows s = landscape();
            s.landscape = land;
            s.hasAds = ads;
            s.meldLimitHorizontal = land ? 1045 : 520;
            L::Flags flags;
            BuracoMeldPlaces out;
            // The last argument is the row limit: 2 in landscape, 3 in portrait with ads and 4
            // without.
            const int b = L::calculateAllXYs(s, melds, flags, out, 50, land ? 2 : ads ? 3 : 4);
            EXPECT_TRUE(flags.compact);
            EXPECT_GT(b, 2);
            // Restarts without end would hang the test instead of failing it; this bound catches a
            // layout that ends only after needless passes.
            EXPECT_LT(out.passes, 40);
            EXPECT_EQ(out.meldsXs.size(), melds.size());
            if (!land) {
                EXPECT_TRUE(flags.reachedMaxLines);
            }
        }
    }
}

// At the full spacing the thirteenth card would stand at 75 + 600 = 675, past the limit of 520,
// and a lone first meld gains nothing from a new row.
TEST(BuracoMeldLayoutTest, PortraitSqueezesAMeldThatCannotBreak) {
    L::Rows s = landscape();
    s.landscape = false;
    s.base = {75, 640};
    s.meldLimitHorizontal = 520;
    L::Flags flags;
    BuracoMeldPlaces out;
    L::calculateAllXYs(s, {meldLayoutRun('c', 1, 13)}, flags, out, 50, 4);
    const auto& xs = out.meldsXs[0];
    EXPECT_DOUBLE_EQ(xs[0], 75);
    // The width of 382 is divided by the 13 cards, not the 12 gaps: a step of about 29.4 puts the
    // last card near 427.6.
    EXPECT_DOUBLE_EQ(xs[12], 75 + 12 * 382.0 / 13);
    EXPECT_DOUBLE_EQ(out.meldsYs[0][0], 640);
}

TEST(BuracoMeldLayoutTest, ColumnsBalanceBetweenTheTeams) {
    int p = 2, o = 3;
    // Both counts are changed in place: 2 and 3 rise to 6 each, and below, 8 and 6 come down to 6
    // each, 12 together.
    L::balanceColumns(p, o, 6, 12);
    EXPECT_EQ(p, 6);
    EXPECT_EQ(o, 6);
    p = 8;
    o = 6;
    L::balanceColumns(p, o, 6, 12);
    EXPECT_EQ(p, 6);
    EXPECT_EQ(o, 6);
    // Eight own melds: 6 and 7 stand under 0 and 1, and those four are compact from 5 cards.
    std::vector<Ids> own(8, meldLayoutRun('c', 3, 5)), other(6, meldLayoutRun('e', 3, 3));
    L::Columns c;
    c.baseY = 120;
    BuracoMeldPlaces out;
    L::calculateAllXYsVertical(c, own, other, true, out);
    EXPECT_DOUBLE_EQ(out.meldsXs[6][0], out.meldsXs[0][0]);
    EXPECT_DOUBLE_EQ(out.meldsYs[6][0], 120 + 232);
    int first = 8, otherFirst = 6;
    // Takes the meld counts and overwrites them with the columns of the first row, which
    // isMeldCompact needs to tell which melds share a column.
    L::firstRowColumns(first, otherFirst);
    for (int i : {0, 1, 6, 7}) EXPECT_TRUE(L::isMeldCompact(i, own, first)) << i;
    // A meld with nothing under it keeps all its cards in view.
    for (int i : {2, 3, 4, 5}) EXPECT_FALSE(L::isMeldCompact(i, own, first)) << i;
    EXPECT_DOUBLE_EQ(out.meldsYs[2][4], 120 + 4 * 36);
    // Six a side fill one row: no meld shares its column.
    std::vector<Ids> six(6, meldLayoutRun('c', 3, 9));
    // The counts are set anew because the earlier call wrote its result over them. Nine cards are
    // well past five, yet length alone does not make a meld compact.
    first = 6;
    otherFirst = 6;
    L::firstRowColumns(first, otherFirst);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(L::isMeldCompact(i, six, first)) << i;
}

TEST(BuracoMeldLayoutTest, ALongColumnShowsItsEndsAndStacksTheMiddle) {
    std::vector<Ids> own = {meldLayoutRun('c', 1, 12)}, other;
    L::Columns c;
    BuracoMeldPlaces out;
    L::calculateAllXYsVertical(c, own, other, true, out, 36);
    const auto& ys = out.meldsYs[0];
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(ys[static_cast<size_t>(i)], i * 36.0);
    // Cards 6 and 7 share one place half a step below card 5, at 198; the last four follow at full
    // steps from 234 to 342, where an unstacked column would reach 396.
    EXPECT_DOUBLE_EQ(ys[6], 5 * 36 + 18);
    EXPECT_DOUBLE_EQ(ys[7], 5 * 36 + 18);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(ys[static_cast<size_t>(8 + k)], (6 + k) * 36 + 18.0);
}

}  // namespace
}  // namespace zt::test
