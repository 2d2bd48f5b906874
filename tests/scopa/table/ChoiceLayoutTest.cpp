// The capture choice panels: one for every option, sorted and laid out in rows, by hand-worked cases.

#include <gtest/gtest.h>

#include "scopa/ScopaChoiceLayout.h"

namespace zt::test {
namespace {

using L = ScopaChoiceLayout;

TEST(ScopaChoiceLayout, SortsTheLargestFirstAndEqualSizesInReverse) {
    const std::vector<std::pair<std::vector<int>, std::vector<size_t>>> cases = {
        {{2, 2, 2}, {2, 1, 0}},
        {{1, 3, 2}, {1, 2, 0}},
        {{2, 3, 2, 3}, {3, 1, 2, 0}},
        {{}, {}},
    };
    for (const auto& [sizes, order] : cases) EXPECT_EQ(L::sortArrayByLength(sizes), order);
}

TEST(ScopaChoiceLayout, GivesEveryOptionAPanelWhateverTheirNumber) {
    const L::Bounds b{100, 700, 300, 400, 500};
    for (size_t n : {1u, 4u, 5u, 7u}) {
        const auto panels = L::place(std::vector<int>(n, 2), b, "portrait");
        EXPECT_EQ(panels.size(), n);
    }
    EXPECT_EQ(L::frameWidth(5), 295);
    EXPECT_EQ(L::frameWidth(6), 349);  // a sixth card still has a panel
}

TEST(ScopaChoiceLayout, FillsUpToThreeRowsInPortraitAndOneInLandscape) {
    // 600 units wide: three two-card panels (134 each, 15 apart) share a row; a third four-card panel
    // (242) does not fit after two; five-card panels (295) take a row each, and the third row takes
    // whatever is left over.
    const L::Bounds b{100, 700, 300, 400, 500};
    struct RowCase {
        std::vector<int> sizes;
        std::string orientation;
        std::vector<int> rows;  // in panel order
    };
    const std::vector<RowCase> cases = {
        {{2, 2, 2}, "portrait", {0, 0, 0}},
        {{4, 4, 4}, "portrait", {0, 0, 1}},
        {{5, 5, 5, 5, 5}, "portrait", {0, 1, 2, 2, 2}},
        {{5, 5, 5, 5, 5}, "landscape", {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<int> rows;
        for (const auto& p : L::place(c.sizes, b, c.orientation)) rows.push_back(p.row);
        EXPECT_EQ(rows, c.rows) << c.orientation << " " << c.sizes.size();
    }
}

TEST(ScopaChoiceLayout, CentresEachRowAndPlacesTheRowsBetweenTheLines) {
    const L::Bounds b{100, 700, 300, 400, 500};
    // One row of two panels of two cards: centred on 400 by its first panel's width.
    auto one = L::place({2, 2}, b, "portrait");
    EXPECT_DOUBLE_EQ(one[0].x, 400 - 134);
    EXPECT_DOUBLE_EQ(one[1].x, 400 - 134 + 134 + 15);
    EXPECT_DOUBLE_EQ(one[0].y, 300);
    // Only row 0 in "portrait_ads": halfway between lines 0 and 1.
    EXPECT_DOUBLE_EQ(L::place({2}, b, "portrait_ads")[0].y, 350);
    // Rows 0 and 1 only: row 0 halfway between lines 0 and 2, row 1 between lines 1 and 0.
    auto two = L::place({4, 4, 4}, b, "portrait");
    EXPECT_DOUBLE_EQ(two[0].y, 400);
    EXPECT_DOUBLE_EQ(two[2].y, 350);
    // The small cards of a panel.
    EXPECT_DOUBLE_EQ(L::smallCardX(one[0], 1), one[0].x + 38 + 56.95);
    EXPECT_DOUBLE_EQ(L::smallCardX(L::place({1}, b, "portrait")[0], 0), 400 - 81.0 / 2 + 41);
    EXPECT_DOUBLE_EQ(L::smallCardY(one[0]), 353);
}

}  // namespace
}  // namespace zt::test
