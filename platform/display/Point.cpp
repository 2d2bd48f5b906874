/*
 * Implements the point's length, scaling, text form, distance, interpolation and polar conversion
 * in double precision.
 */
#include "platform/display/Point.h"

#include <cmath>
#include <sstream>

namespace pf {

double Point::length() const {
    return std::hypot(x, y);
}

void Point::normalize(double thickness) {
    double len = length();
    // The zero vector has no direction and stays unchanged, which avoids dividing by zero; (3, 4)
    // normalized to 10 becomes (6, 8).
    if (len == 0) return;
    x = x / len * thickness;
    y = y / len * thickness;
}

std::string Point::toString() const {
    std::ostringstream s;
    s << "(x=" << x << ", y=" << y << ")";
    return s.str();
}

double Point::distance(const Point& a, const Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Point Point::interpolate(const Point& a, const Point& b, double f) {
    return {b.x + (a.x - b.x) * f, b.y + (a.y - b.y) * f};
}

Point Point::polar(double len, double angle) {
    return {len * std::cos(angle), len * std::sin(angle)};
}

}  // namespace pf
