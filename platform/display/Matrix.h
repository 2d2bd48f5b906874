#pragma once

#include <string>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace pf {

/// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
class Matrix {
  public:
    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    void identity() { *this = Matrix(); }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    /// Applies m after this transform (this = m · this).
    void concat(const Matrix& m) { *this = then(m); }
    /// The transform that applies this one, then next.
    Matrix then(const Matrix& next) const;
    /// Inverts in place; a singular matrix becomes a collapse to the origin translation.
    void invert();
    Matrix inverted() const {
        Matrix m = *this;
        m.invert();
        return m;
    }
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy);
    /// Rotates by the angle in radians, after the current transform.
    void rotate(double angle);
    /// Scale, then rotation (radians), then translation.
    void createBox(double scaleX, double scaleY, double rotation = 0, double tx = 0, double ty = 0);
    /// The runtime's gradient box: maps the gradient square of ±819.2 onto the given box.
    void createGradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    /// The axis-aligned bounds of the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;
    Matrix clone() const { return *this; }
    bool equals(const Matrix& m) const;
    std::string toString() const;

    bool operator==(const Matrix&) const = default;

    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;
};

}  // namespace pf
