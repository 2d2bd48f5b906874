/*
 * Implements containment, overlap, union and growth by comparing edges, with rectangles of no
 * positive width or height treated as empty.
 */
#include "platform/display/Rectangle.h"

#include <algorithm>
#include <sstream>

namespace pf {

bool Rectangle::containsRect(const Rectangle& r) const {
    if (r.isEmpty()) return false;
    return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
}

bool Rectangle::intersects(const Rectangle& r) const {
    if (isEmpty() || r.isEmpty()) return false;
    // Strict comparisons mean that rectangles sharing only an edge do not intersect.
    return r.x < right() && r.right() > x && r.y < bottom() && r.bottom() > y;
}

Rectangle Rectangle::intersection(const Rectangle& r) const {
    if (!intersects(r)) return {};
    double l = std::max(x, r.x), t = std::max(y, r.y);
    return {l, t, std::min(right(), r.right()) - l, std::min(bottom(), r.bottom()) - t};
}

Rectangle Rectangle::unionWith(const Rectangle& r) const {
    // Empty operands are skipped, since their position would otherwise stretch the union.
    if (isEmpty()) return r.isEmpty() ? Rectangle() : r;
    if (r.isEmpty()) return *this;
    double l = std::min(x, r.x), t = std::min(y, r.y);
    return {l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t};
}

void Rectangle::inflate(double dx, double dy) {
    x -= dx;
    y -= dy;
    // Each side moves, so the size changes by twice the amount; a dx of -15 turns width 20 into
    // -10, which isEmpty() reports as empty.
    width += 2 * dx;
    height += 2 * dy;
}

std::string Rectangle::toString() const {
    std::ostringstream s;
    s << "(x=" << x << ", y=" << y << ", w=" << width << ", h=" << height << ")";
    return s.str();
}

}  // namespace pf
