#pragma once

#include <string>

namespace pf {

/// A point in a two-dimensional coordinate space.
class Point {
  public:
    Point() = default;
    Point(double x, double y) : x(x), y(y) {}

    double length() const;
    Point add(const Point& o) const { return {x + o.x, y + o.y}; }
    Point subtract(const Point& o) const { return {x - o.x, y - o.y}; }
    void offset(double dx, double dy) {
        x += dx;
        y += dy;
    }
    /// Scales the line from (0, 0) to this point to the given length.
    void normalize(double thickness);
    bool equals(const Point& o) const { return x == o.x && y == o.y; }
    Point clone() const { return *this; }
    std::string toString() const;

    static double distance(const Point& a, const Point& b);
    /// The point at f between b (f = 0) and a (f = 1), as the runtime defines it.
    static Point interpolate(const Point& a, const Point& b, double f);
    /// The point at the given distance and angle (radians) from the origin.
    static Point polar(double len, double angle);

    bool operator==(const Point& o) const { return equals(o); }

    double x = 0;
    double y = 0;
};

}  // namespace pf
