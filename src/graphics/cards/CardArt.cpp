/*
 * Draws the basic shapes of card art into a Graphics the caller supplies, and also builds text
 * fields and blends colours. The path functions (card outline, star, polygon, clipped line) only
 * add geometry, so the caller sets the fill or line style around them. The face, overlay and frame
 * functions open and close their own fill. Nothing is kept between calls.
 */
#include "graphics/cards/CardArt.h"

#include <algorithm>
#include <cmath>

#include "platform/display/TextFormat.h"

namespace zt {

// The radius shrinks with the inset to keep the edges parallel: radius 14 with inset 4 gives 10,
// passed as the diameter 20. Past the radius the corners become square.
void CardArt::cardPath(pf::Graphics& g, double inset) {
    const double r = std::max(0.0, RADIUS - inset);
    g.drawRoundRect(LEFT + inset, TOP + inset, W - 2 * inset, H - 2 * inset, 2 * r);
}

void CardArt::face(pf::Graphics& g, uint32_t fill, uint32_t edge, double edgeWidth) {
    g.beginFill(fill);
    cardPath(g);
    g.endFill();
    if (edgeWidth > 0) outline(g, edge, 1, edgeWidth, 0);
}

void CardArt::outline(pf::Graphics& g, uint32_t color, double alpha, double width, double inset) {
    const double r = std::max(0.0, RADIUS - inset);
    frame(g, color, alpha, LEFT + inset, TOP + inset, W - 2 * inset, H - 2 * inset, r, width);
}

void CardArt::overlay(pf::Graphics& g, uint32_t color, double alpha, double inset) {
    g.beginFill(color, alpha);
    cardPath(g, inset);
    g.endFill();
}

// Two nested rounded rectangles in one fill leave only the ring between them. The border therefore
// lies wholly inside the given box, t thick, where a stroked line would straddle its edge.
void CardArt::frame(pf::Graphics& g, uint32_t color, double alpha, double x, double y, double w, double h,
                    double r, double t) {
    g.beginFill(color, alpha);
    g.drawRoundRect(x, y, w, h, 2 * r);
    const double ir = std::max(0.0, r - t);
    g.drawRoundRect(x + t, y + t, w - 2 * t, h - 2 * t, 2 * ir);
    g.endFill();
}

// Vertices alternate between the outer and inner radius, half a point apart: five points make ten
// vertices 36 degrees apart. The closing line recomputes the first angle, so rounding from the
// repeated additions leaves no gap.
void CardArt::star(pf::Graphics& g, double cx, double cy, double outer, double inner, int points,
                   double rotationDeg) {
    const double step = M_PI / points;
    double a = rotationDeg * M_PI / 180;
    g.moveTo(cx + outer * std::cos(a), cy + outer * std::sin(a));
    for (int i = 1; i < 2 * points; ++i) {
        a += step;
        const double r = (i % 2) ? inner : outer;
        g.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    g.lineTo(cx + outer * std::cos(rotationDeg * M_PI / 180),
             cy + outer * std::sin(rotationDeg * M_PI / 180));
}

void CardArt::polygon(pf::Graphics& g, const std::vector<std::pair<double, double>>& points) {
    if (points.empty()) return;
    g.moveTo(points[0].first, points[0].second);
    for (size_t i = 1; i < points.size(); ++i) g.lineTo(points[i].first, points[i].second);
    g.lineTo(points[0].first, points[0].second);
}

// Narrows the visible part of the line, t0 to t1, edge by edge; it draws nothing once the range is
// empty. From x = -10 to 10 with left = 0, t is -10 / -20 = 0.5, so drawing starts at x = 0.
void CardArt::clippedLine(pf::Graphics& g, double x1, double y1, double x2, double y2, double left,
                          double top, double right, double bottom) {
    // Liang-Barsky.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        // The line runs parallel to this edge: it is either outside for its whole length or not
        // limited by it, and dividing by p would fail.
        if (p[i] == 0) {
            if (q[i] < 0) return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return;
    }
    g.moveTo(x1 + t0 * dx, y1 + t0 * dy);
    g.lineTo(x1 + t1 * dx, y1 + t1 * dy);
}

pf::TextFieldPtr CardArt::text(const std::string& name, double size, uint32_t color, bool bold,
                               const std::string& align, double x, double y, double w, double h) {
    auto tf = std::make_shared<pf::TextField>();
    tf->setName(name);
    pf::TextFormat f;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.align = align;
    tf->setDefaultTextFormat(f);
    tf->setSelectable(false);
    tf->setMouseEnabled(false);
    tf->setEmbedFonts(true);
    tf->setX(x);
    tf->setY(y);
    tf->setWidth(w);
    tf->setHeight(h);
    return tf;
}

// Blends each channel separately, from a at t = 0 to b at t = 1: 0x00 and 0xFF at 0.5 give 127.5,
// rounded to 0x80. The top byte of the result is zero, so any alpha in the inputs is lost.
uint32_t CardArt::mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int shift) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) & 0xFF;
    };
    return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

}  // namespace zt
