/*
 * Pins the easing curves to known values at 0, 0.25, 0.5, 0.75 and 1, then checks that the curves
 * built from parameters agree with the plain ones where they should. The first test walks one
 * table, so a new curve needs only a new row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/Ease.h"

using pf::Ease;
using pf::EaseFunction;

namespace {

struct Row {
    const char* name;
    EaseFunction ease;
    double at25, at50, at75;
};

}  // namespace

TEST(EaseTest, CurvesAtQuarterPoints) {
    // In and Out curves mirror each other: quadIn at 0.25 is 0.0625, and quadOut at 0.75 is 1 -
    // 0.0625 = 0.9375. Back and elastic curves leave the range 0 to 1 on purpose.
    const Row rows[] = {
        {"linear", Ease::linear, 0.25, 0.5, 0.75},
        {"quadIn", Ease::quadIn, 0.0625, 0.25, 0.5625},
        {"quadOut", Ease::quadOut, 0.4375, 0.75, 0.9375},
        {"quadInOut", Ease::quadInOut, 0.125, 0.5, 0.875},
        {"cubicIn", Ease::cubicIn, 0.015625, 0.125, 0.421875},
        {"cubicOut", Ease::cubicOut, 0.578125, 0.875, 0.984375},
        {"cubicInOut", Ease::cubicInOut, 0.0625, 0.5, 0.9375},
        {"quartIn", Ease::quartIn, 0.00390625, 0.0625, 0.31640625},
        {"quartOut", Ease::quartOut, 0.68359375, 0.9375, 0.99609375},
        {"quartInOut", Ease::quartInOut, 0.03125, 0.5, 0.96875},
        {"quintIn", Ease::quintIn, 0.0009765625, 0.03125, 0.2373046875},
        {"quintOut", Ease::quintOut, 0.7626953125, 0.96875, 0.9990234375},
        {"quintInOut", Ease::quintInOut, 0.015625, 0.5, 0.984375},
        {"strongOut", Ease::strongOut, 0.7626953125, 0.96875, 0.9990234375},
        {"backIn", Ease::backIn, -0.0641365625, -0.0876975, 0.1825903125},
        {"backOut", Ease::backOut, 0.8174096875, 1.0876975, 1.0641365625},
        {"backInOut", Ease::backInOut, -0.09968184375, 0.5, 1.09968184375},
        {"elasticIn", Ease::elasticIn, -0.0055242717280199, -0.015625, 0.0883883476483184},
        {"elasticOut", Ease::elasticOut, 0.9116116523516816, 1.015625, 1.0055242717280199},
        {"elasticInOut", Ease::elasticInOut, 0.011969444423734, 0.5, 0.988030555576266},
    };
    for (const auto& r : rows) {
        // The ends get a much tighter tolerance than the middle, because a curve must start at 0
        // and land on 1.
        EXPECT_NEAR(r.ease(0), 0, 1e-12) << r.name;
        EXPECT_NEAR(r.ease(1), 1, 1e-12) << r.name;
        EXPECT_NEAR(r.ease(0.25), r.at25, 1e-6) << r.name;
        EXPECT_NEAR(r.ease(0.5), r.at50, 1e-6) << r.name;
        EXPECT_NEAR(r.ease(0.75), r.at75, 1e-6) << r.name;
    }
}

TEST(EaseTest, ParameterisedCurves) {
    EaseFunction noOvershoot = Ease::backOutWith(0);
    // With no overshoot the back curve shrinks to the cubic one: 1 - 0.5 cubed = 0.875 at the
    // midpoint.
    EXPECT_NEAR(noOvershoot(0.5), Ease::cubicOut(0.5), 1e-12);
    EaseFunction wide = Ease::elasticOutWith(1, 0.6);
    EXPECT_NE(wide(0.3), Ease::elasticOut(0.3));
    EXPECT_NEAR(wide(1), 1, 1e-12);
    // Passing 1 and 0.3 must reproduce the plain curve, which ties its built-in settings to these
    // numbers.
    EXPECT_NEAR(Ease::elasticOutWith(1, 0.3)(0.42), Ease::elasticOut(0.42), 1e-12);
    EXPECT_NEAR(Ease::elasticInWith(2, 0.3)(0), 0, 1e-12);  // a bad period falls back too
    EXPECT_NEAR(Ease::elasticInOutWith(1, -1)(0.5), 0.5, 1e-12);
}
