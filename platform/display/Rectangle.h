#pragma once

#include <string>

#include "platform/display/Point.h"

namespace pf {

/// An axis-aligned rectangle given by its top-left corner, width and height.
class Rectangle {
  public:
    Rectangle() = default;
    Rectangle(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }
    Point size() const { return {width, height}; }

    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    void setEmpty() { x = y = width = height = 0; }
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool containsRect(const Rectangle& r) const;
    bool intersects(const Rectangle& r) const;
    /// The overlap; an empty rectangle (all zero) when there is none.
    Rectangle intersection(const Rectangle& r) const;
    /// The smallest rectangle holding both; an empty one counts as nothing.
    Rectangle unionWith(const Rectangle& r) const;
    void inflate(double dx, double dy);
    void offset(double dx, double dy) {
        x += dx;
        y += dy;
    }
    bool equals(const Rectangle& r) const {
        return x == r.x && y == r.y && width == r.width && height == r.height;
    }
    Rectangle clone() const { return *this; }
    std::string toString() const;

    bool operator==(const Rectangle& r) const { return equals(r); }

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

}  // namespace pf
