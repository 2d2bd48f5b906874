// The stacking offsets of deck and pile clips, by hand-worked cases.

#include <gtest/gtest.h>

#include "scopa/CaptureTableParts.h"

namespace zt::test {
namespace {

TEST(CapturePileEffect, CutsTheAnchorThenTheResultToWholeNumbers) {
    struct Case {
        double at;
        int index;
        double per;
        int expected;
    };
    const std::vector<Case> cases = {
        {500, 51, 0.25, 487},   // a deck clip: 500 − 12.75
        {300, 51, 0.25, 287},
        {500.7, 1, 0.25, 499},  // the anchor cut first, then 499.75 cut
        {300, 3, 0.5, 298},     // a pile card: 300 − 1.5
        {120, 0, 0.5, 120},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptureTableParts::pileEffect(c.at, c.index, c.per), c.expected) << c.at << " " << c.index;
}

}  // namespace
}  // namespace zt::test
