#pragma once

#include <functional>

namespace pf {

/// An easing curve: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
using EaseFunction = std::function<double(double)>;

/// The easing curves of the tweening facility. Strong is the quintic curve.
/// Back overshoots by 1.70158; elastic has amplitude 1 and period 0.3
/// (0.45 for in-out) unless made with other values.
struct Ease {
    static double linear(double p);
    static double quadIn(double p);
    static double quadOut(double p);
    static double quadInOut(double p);
    static double cubicIn(double p);
    static double cubicOut(double p);
    static double cubicInOut(double p);
    static double quartIn(double p);
    static double quartOut(double p);
    static double quartInOut(double p);
    static double quintIn(double p);
    static double quintOut(double p);
    static double quintInOut(double p);
    static double strongIn(double p) { return quintIn(p); }
    static double strongOut(double p) { return quintOut(p); }
    static double strongInOut(double p) { return quintInOut(p); }
    static double backIn(double p);
    static double backOut(double p);
    static double backInOut(double p);
    static double elasticIn(double p);
    static double elasticOut(double p);
    static double elasticInOut(double p);

    static EaseFunction backInWith(double overshoot);
    static EaseFunction backOutWith(double overshoot);
    static EaseFunction backInOutWith(double overshoot);
    static EaseFunction elasticInWith(double amplitude, double period);
    static EaseFunction elasticOutWith(double amplitude, double period);
    static EaseFunction elasticInOutWith(double amplitude, double period);

    /// The facility's default curve (quadratic out).
    static double defaultEase(double p) { return quadOut(p); }
};

}  // namespace pf
