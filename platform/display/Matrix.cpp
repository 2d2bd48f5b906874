/*
 * Composes, inverts and applies 2D affine transforms. scale and rotate go through concat, and so
 * through then, which puts the new step after the existing ones; createBox instead overwrites all
 * six fields.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pf {

// Order matters: moving by 10 and then scaling by 2 gives tx = 10 * 2 + 0 = 20, while the reverse
// gives 10.
Matrix Matrix::then(const Matrix& m) const {
    return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
            c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
}

void Matrix::invert() {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        *this = Matrix(0, 0, 0, 0, -tx, -ty);
        return;
    }
    double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
    // Undoes the translation through the inverted linear part: scale 2 with tx 10 gives ntx =
    // -(0.5 * 10) = -5.
    double ntx = -(na * tx + nc * ty), nty = -(nb * tx + nd * ty);
    *this = Matrix(na, nb, nc, nd, ntx, nty);
}

void Matrix::scale(double sx, double sy) {
    concat(Matrix(sx, 0, 0, sy, 0, 0));
}

void Matrix::rotate(double angle) {
    double cs = std::cos(angle), sn = std::sin(angle);
    concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

void Matrix::createBox(double sx, double sy, double rotation, double x, double y) {
    double cs = std::cos(rotation), sn = std::sin(rotation);
    a = cs * sx;
    b = sn * sx;
    c = -sn * sy;
    d = cs * sy;
    tx = x;
    ty = y;
}

void Matrix::createGradientBox(double width, double height, double rotation, double x, double y) {
    // Unrotated, width 200 at x = 10 turns ±819.2 into ±100 around tx = 110, so 10..210.
    createBox(width / 1638.4, height / 1638.4, rotation, x + width / 2, y + height / 2);
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                  transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    // Any corner can become an extreme: a quarter turn takes a 10 by 20 box at the origin to x
    // -20..0.
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

bool Matrix::equals(const Matrix& m) const {
    return a == m.a && b == m.b && c == m.c && d == m.d && tx == m.tx && ty == m.ty;
}

std::string Matrix::toString() const {
    std::ostringstream s;
    s << "(a=" << a << ", b=" << b << ", c=" << c << ", d=" << d << ", tx=" << tx << ", ty=" << ty << ")";
    return s.str();
}

}  // namespace pf
