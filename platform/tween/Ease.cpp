/*
 * Computes easing curves of three families: plain powers, back curves that overshoot, and elastic
 * ones shaped as a damped sine. The named curves pass fixed parameters to shared helpers, while
 * the With makers return a function holding its own copy of the given ones. Nothing is kept
 * between calls, and only the elastic helpers clamp progress outside 0..1.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pf {

namespace {

constexpr double kBack = 1.70158;
constexpr double kTwoPi = 2 * std::numbers::pi;

double powIn(double p, int n) {
    return std::pow(p, n);
}
double powOut(double p, int n) {
    return 1 - std::pow(1 - p, n);
}
// Two half-size curves meet at 0.5: with n = 2, 0.25 gives 0.125 and 0.75 gives 0.875.
double powInOut(double p, int n) {
    return p < 0.5 ? std::pow(2 * p, n) / 2 : 1 - std::pow(2 * (1 - p), n) / 2;
}

// For a positive s the result is below 0 until p reaches s / (s + 1), about 0.63 for kBack; at p =
// 1 the bracket is exactly 1.
double backInS(double p, double s) {
    return p * p * ((s + 1) * p - s);
}
double backOutS(double p, double s) {
    double q = p - 1;
    return q * q * ((s + 1) * q + s) + 1;
}
double backInOutS(double p, double s) {
    // Each half is drawn at half height, so s is enlarged first: 1.70158 becomes about 2.59.
    s *= 1.525;
    double t = p * 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

// Amplitudes below 1 are raised to 1, as the curves' authors define them.
double phase(double a, double period) {
    // The shift at which amp times the sine is -1 where the wave is largest, so that the curve
    // meets its end there; for a = 1 and period 0.3 it is 0.075.
    return a <= 1 ? period / 4 : period / kTwoPi * std::asin(1 / a);
}

double elasticInA(double p, double a, double period) {
    // The ends are pinned because the wave fades to 2^-10 of its size, not to 0.
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    double amp = std::max(1.0, a), s = phase(a, period), t = p - 1;
    return -(amp * std::pow(2, 10 * t) * std::sin((t - s) * kTwoPi / period));
}
double elasticOutA(double p, double a, double period) {
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    double amp = std::max(1.0, a), s = phase(a, period);
    return amp * std::pow(2, -10 * p) * std::sin((p - s) * kTwoPi / period) + 1;
}
double elasticInOutA(double p, double a, double period) {
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    // Here t runs from -1 to 1, and both branches give 0.5 at t = 0.
    double amp = std::max(1.0, a), s = phase(a, period), t = p * 2 - 1;
    if (t < 0) return -0.5 * (amp * std::pow(2, 10 * t) * std::sin((t - s) * kTwoPi / period));
    return amp * std::pow(2, -10 * t) * std::sin((t - s) * kTwoPi / period) * 0.5 + 1;
}

}  // namespace

double Ease::linear(double p) {
    return p;
}
double Ease::quadIn(double p) {
    return powIn(p, 2);
}
double Ease::quadOut(double p) {
    return powOut(p, 2);
}
double Ease::quadInOut(double p) {
    return powInOut(p, 2);
}
double Ease::cubicIn(double p) {
    return powIn(p, 3);
}
double Ease::cubicOut(double p) {
    return powOut(p, 3);
}
double Ease::cubicInOut(double p) {
    return powInOut(p, 3);
}
double Ease::quartIn(double p) {
    return powIn(p, 4);
}
double Ease::quartOut(double p) {
    return powOut(p, 4);
}
double Ease::quartInOut(double p) {
    return powInOut(p, 4);
}
double Ease::quintIn(double p) {
    return powIn(p, 5);
}
double Ease::quintOut(double p) {
    return powOut(p, 5);
}
double Ease::quintInOut(double p) {
    return powInOut(p, 5);
}
double Ease::backIn(double p) {
    return backInS(p, kBack);
}
double Ease::backOut(double p) {
    return backOutS(p, kBack);
}
double Ease::backInOut(double p) {
    return backInOutS(p, kBack);
}
double Ease::elasticIn(double p) {
    return elasticInA(p, 1, 0.3);
}
double Ease::elasticOut(double p) {
    return elasticOutA(p, 1, 0.3);
}
double Ease::elasticInOut(double p) {
    return elasticInOutA(p, 1, 0.45);
}

EaseFunction Ease::backInWith(double s) {
    return [s](double p) { return backInS(p, s); };
}
EaseFunction Ease::backOutWith(double s) {
    return [s](double p) { return backOutS(p, s); };
}
EaseFunction Ease::backInOutWith(double s) {
    return [s](double p) { return backInOutS(p, s); };
}
EaseFunction Ease::elasticInWith(double a, double period) {
    // Written as a negation so that NaN takes the default too, along with zero and negative
    // periods.
    if (!(period > 0)) period = 0.3;
    return [a, period](double p) { return elasticInA(p, a, period); };
}
EaseFunction Ease::elasticOutWith(double a, double period) {
    if (!(period > 0)) period = 0.3;
    return [a, period](double p) { return elasticOutA(p, a, period); };
}
EaseFunction Ease::elasticInOutWith(double a, double period) {
    if (!(period > 0)) period = 0.45;
    return [a, period](double p) { return elasticInOutA(p, a, period); };
}

}  // namespace pf
