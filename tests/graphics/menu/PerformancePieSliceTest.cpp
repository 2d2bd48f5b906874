// The pie slice: which arc of its rim a start angle and a step show.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/profile/PerformancePieSlice.h"

namespace zt::test {

namespace {

/// Whether the mask shows the rim at the angle (degrees) of a slice 80 across.
bool shows(const PerformancePieSlice& s, double degrees, double radius = 37) {
    const double a = degrees * M_PI / 180;
    return s.maskLayer()->graphics().hitTest(radius * std::cos(a), radius * std::sin(a));
}

TEST(PerformancePieSliceTest, TheArcRunsFromTheStartToTheEndAngleInDots) {
    struct Case {
        double start, step;
        int dots;
        std::vector<double> shown, hidden;
    };
    const Case cases[] = {
        {0, 360, 361, {0, 90, 180, 270}, {}},
        {90, 180, 91, {90, 135, 180}, {45, 200, 300}},
        {45, 45, 1, {45}, {90, 0}},
        {200, 100, 0, {}, {100, 200, 150}},
        // A slice that ends at 119.88 reaches 120; the next, started at 119.88, starts at 119.
        {0, 119.88, 121, {0, 60, 120}, {125}},
        {119.88, 200, 82, {119, 200}, {110}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.step));
        PerformancePieSlice s(0x2E86DE, 80);
        s.setStartAngle(c.start);
        s.setCurPieStep(c.step);
        EXPECT_EQ(s.dots(), c.dots);
        for (double a : c.shown) EXPECT_TRUE(shows(s, a)) << a;
        for (double a : c.hidden) EXPECT_FALSE(shows(s, a)) << a;
    }
    // A forced width draws the ring wider than the disc.
    PerformancePieSlice wide(0x999999, 80);
    wide.forceW = 100;
    wide.setCurPieStep(360);
    EXPECT_TRUE(shows(wide, 0, 47));
    EXPECT_FALSE(shows(wide, 0, 37));
}

}  // namespace

}  // namespace zt::test
