/*
 * Draws a seasonal look for a bar in vector shapes: a wide band with a gradient and a pattern, and
 * a small ornament for the badge. band() and emblemTouch() look the event's name up in a table,
 * one of themes and one of painter functions, and return null for a name that isn't there. The two
 * tables have the same keys, so a new event needs a row in both. Scattered patterns draw from a
 * seeded sequence that starts afresh on each call. The finished sprites take no mouse input, so
 * they don't catch taps themselves.
 */
#include "graphics/menu/SeasonalBarArt.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"

namespace zt {

using K = ShellClipKit;

namespace {

constexpr double PI = 3.14159265358979323846;

/// A small fixed sequence, so that a pattern looks scattered yet is the same on every build.
class Scatter {
  public:
    explicit Scatter(uint32_t seed) : s_(seed) {}
    double next() {
        // The sequence relies on unsigned arithmetic wrapping at 32 bits. The top 24 bits are
        // divided by 2^24, so the result is at least 0 and below 1: from seed 3 the state becomes
        // 1018897798 and the value about 0.237. The low 8 bits are dropped because in a sequence
        // of this kind they repeat soonest.
        s_ = s_ * 1664525u + 1013904223u;
        return static_cast<double>(s_ >> 8) / static_cast<double>(1u << 24);
    }

  private:
    uint32_t s_;
};

/// Paints the pattern from x0 (the logo's corner stays plain) to w.
using Motif = std::function<void(pf::Graphics&, double x0, double w, double h)>;

struct Theme {
    // band() passes three alphas and three stops, so a theme needs exactly three colours.
    std::vector<uint32_t> colors;  // the band's gradient, left to right
    uint32_t edge;                 // the line along the band's foot
    Motif motif;                   // the pattern over the band
};

void star(pf::Graphics& g, double cx, double cy, double r, uint32_t color, double alpha) {
    // A four-pointed sparkle.
    g.beginFill(color, alpha);
    g.moveTo(cx, cy - r);
    // The control points lie only 0.18 r from the centre on both axes, which pulls the sides
    // inwards and leaves four thin tips.
    g.curveTo(cx + r * 0.18, cy - r * 0.18, cx + r, cy);
    g.curveTo(cx + r * 0.18, cy + r * 0.18, cx, cy + r);
    g.curveTo(cx - r * 0.18, cy + r * 0.18, cx - r, cy);
    g.curveTo(cx - r * 0.18, cy - r * 0.18, cx, cy - r);
    g.endFill();
}

void confetti(pf::Graphics& g, double x0, double w, double h, uint32_t seed,
              const std::vector<uint32_t>& colors) {
    Scatter r(seed);
    for (double x = x0; x < w; x += 20 + r.next() * 18) {
        const double y = 6 + r.next() * (h - 14);
        // next() stays below 1, so the product is below the list's size: with five colours, 0.5
        // gives index 2. The list must not be empty, as the remainder would then divide by zero.
        const uint32_t c = colors[static_cast<size_t>(r.next() * colors.size()) % colors.size()];
        g.beginFill(c, 0.55);
        if (r.next() < 0.5)
            g.drawCircle(x, y, 2 + r.next() * 1.6);
        else
            g.drawRoundRect(x, y, 7, 3.5, 2, 2);
        g.endFill();
    }
}

void eggs(pf::Graphics& g, double x0, double w, double h) {
    Scatter r(7);
    const std::vector<uint32_t> pastel = {0xFFD6E8, 0xFFF3B0, 0xC9F2D9, 0xCDE3FF};
    for (double x = x0 + 10; x < w; x += 70 + r.next() * 40) {
        // Keeps the egg inside the band: at h 60 its top lies between 6 and 38, and its foot at 54
        // at the lowest.
        const double ew = 12, eh = 16, y = 6 + r.next() * (h - eh - 12);
        const uint32_t c = pastel[static_cast<size_t>(r.next() * pastel.size()) % pastel.size()];
        g.beginFill(c, 0.45);
        g.drawEllipse(x, y, ew, eh);
        g.endFill();
        g.beginFill(0xFFFFFF, 0.45);
        g.drawRect(x + 1.5, y + eh * 0.45, ew - 3, 2.5);
        g.endFill();
    }
}

// s is the wingspan. The outline runs along the right wing to the tail and back along the left
// with mirrored x offsets, so a change on one side needs its twin on the other.
void bat(pf::Graphics& g, double cx, double cy, double s, double alpha) {
    g.beginFill(0x14061F, alpha);
    g.moveTo(cx, cy - s * 0.15);
    g.curveTo(cx + s * 0.25, cy - s * 0.45, cx + s * 0.5, cy - s * 0.3);
    g.curveTo(cx + s * 0.38, cy - s * 0.05, cx + s * 0.42, cy + s * 0.1);
    g.curveTo(cx + s * 0.25, cy - s * 0.02, cx + s * 0.16, cy + s * 0.12);
    g.curveTo(cx + s * 0.08, cy + s * 0.02, cx, cy + s * 0.2);
    g.curveTo(cx - s * 0.08, cy + s * 0.02, cx - s * 0.16, cy + s * 0.12);
    g.curveTo(cx - s * 0.25, cy - s * 0.02, cx - s * 0.42, cy + s * 0.1);
    g.curveTo(cx - s * 0.38, cy - s * 0.05, cx - s * 0.5, cy - s * 0.3);
    g.curveTo(cx - s * 0.25, cy - s * 0.45, cx, cy - s * 0.15);
    g.endFill();
}

void bats(pf::Graphics& g, double x0, double w, double h) {
    // A pale moon just past the logo where the band is long enough, and bats flying off to the right.
    if (w > h * 12) {
        // At h 80 the band has to be wider than 960. The moon is then centred 56 past x0 with a
        // faint halo of radius 28.8, and the first bat comes at x0 + 120, clear of both.
        g.beginFill(0xF6E7B4, 0.85);
        g.drawCircle(x0 + h * 0.7, h * 0.42, h * 0.26);
        g.endFill();
        g.beginFill(0xFFF1C4, 0.14);
        g.drawCircle(x0 + h * 0.7, h * 0.42, h * 0.36);
        g.endFill();
    }
    Scatter r(11);
    for (double x = x0 + h * 1.5; x < w; x += 90 + r.next() * 60)
        bat(g, x, 10 + r.next() * (h - 24), 26, 0.45);
}

void stripes(pf::Graphics& g, double, double w, double h) {
    // A stripe leans right by the band's full height, so the row starts at -h: the first stripe's
    // top edge then begins at x 0 and the upper left corner is covered. The start offset is
    // ignored, so this pattern also runs behind the logo's corner.
    for (double x = -h; x < w; x += 34) {
        g.beginFill(K::GOLD, 0.09);
        g.moveTo(x, h);
        g.lineTo(x + 12, h);
        g.lineTo(x + 12 + h, 0);
        g.lineTo(x + h, 0);
        g.lineTo(x, h);
        g.endFill();
    }
}

void snowflake(pf::Graphics& g, double cx, double cy, double r, double alpha) {
    g.lineStyle(1.6, 0xFFFFFF, alpha);
    // Three lines through the centre, 60 degrees apart, make six arms.
    for (int i = 0; i < 3; ++i) {
        const double a = PI / 3 * i + PI / 2;
        const double dx = std::cos(a) * r, dy = std::sin(a) * r;
        g.moveTo(cx - dx, cy - dy);
        g.lineTo(cx + dx, cy + dy);
    }
    g.lineStyle();
    g.beginFill(0xFFFFFF, alpha);
    g.drawCircle(cx, cy, r * 0.18);
    g.endFill();
}

void snow(pf::Graphics& g, double x0, double w, double h) {
    Scatter r(5);
    for (double x = x0; x < w; x += 46 + r.next() * 40) {
        const double size = 4 + r.next() * 5;
        // The range for the centre shrinks as the flake grows. With h above 26 its tips stay at
        // least 3 from the top and 5 from the foot, clear of the 3-unit edge line. sparkles() uses
        // the same sum.
        snowflake(g, x, size + 3 + r.next() * (h - 2 * size - 8), size, 0.22 + r.next() * 0.18);
    }
}

void sparkles(pf::Graphics& g, double x0, double w, double h) {
    Scatter r(3);
    for (double x = x0; x < w; x += 30 + r.next() * 36) {
        const double size = 2.5 + r.next() * 4.5;
        star(g, x, size + 3 + r.next() * (h - 2 * size - 8), size, r.next() < 0.6 ? K::GOLD : 0xFFFFFF,
             0.35 + r.next() * 0.3);
    }
}

void pitch(pf::Graphics& g, double, double w, double h) {
    // Mown grass and the halfway line with its circle.
    for (double x = 0; x < w; x += 80) {
        g.beginFill(0x000000, 0.07);
        g.drawRect(x, 0, 40, h);
        g.endFill();
    }
    // No fill is open at this point, so the circle comes out as an outline over the grass.
    g.lineStyle(2, 0xFFFFFF, 0.22);
    g.moveTo(w / 2, 0);
    g.lineTo(w / 2, h);
    g.drawCircle(w / 2, h / 2, h * 0.36);
    g.lineStyle();
}

const std::map<std::string, Theme>& themes() {
    // Built on first use and kept. The lambdas give confetti() its seed and colours, which the
    // Motif signature has no place for.
    static const std::map<std::string, Theme> t = {
        {"carnaval",
         {{0x4A148C, 0x9C27B0, 0xE85D9A},
          0xFFC83D,
          [](pf::Graphics& g, double x0, double w, double h) {
              confetti(g, x0, w, h, 17, {0xFFD23F, 0x3BCEAC, 0x0EAD69, 0xFF7F50, 0xFFFFFF});
          }}},
        {"easter", {{0x6A4FB3, 0x8E72D6, 0x6FB7E0}, 0xFFE3F1, eggs}},
        {"anniversary",
         {{0x0D3B8C, 0x1F6FD1, 0x20A4C8},
          K::GOLD,
          [](pf::Graphics& g, double x0, double w, double h) {
              confetti(g, x0, w, h, 29, {K::GOLD, 0xFFFFFF, 0xFF8FB1});
          }}},
        {"halloween", {{0x1E0B33, 0x4A1C6B, 0xD35F1C}, 0xFF8C1A, bats}},
        {"blackfriday", {{0x050505, 0x1A1A1A, 0x2B2B2B}, K::GOLD, stripes}},
        {"christmas", {{0x7A0F1C, 0xB71C2B, 0xD8433E}, 0x2E9E5B, snow}},
        {"newyear", {{0x070F2B, 0x16246A, 0x3B2A7E}, K::GOLD, sparkles}},
        {"worldcup", {{0x0A5C31, 0x12853F, 0x1CA64F}, 0xFFD43B, pitch}},
    };
    return t;
}

pf::SpritePtr touch() {
    auto s = std::make_shared<pf::Sprite>();
    s->setName("seasonalTouch");
    s->setMouseEnabled(false);
    s->setMouseChildren(false);
    return s;
}

// The parent's child list keeps the new shape alive. Callers rely on this: they keep a reference
// to its graphics() after the returned pointer has gone at the end of the statement.
pf::ShapePtr shape(pf::Sprite& parent) {
    auto sh = std::make_shared<pf::Shape>();
    parent.addChild(sh);
    return sh;
}

/// Santa's cap over the badge's top left, its tip falling to the right.
void santaHat(pf::Sprite& s, double e) {
    // Positions are fractions of e from the badge's top left corner, so negative values and those
    // above e reach outside the badge. The other ornaments are measured the same way.
    auto& g = shape(s)->graphics();
    g.beginFill(0xD62839);
    g.moveTo(e * 0.02, e * 0.12);
    g.curveTo(e * 0.12, e * -0.34, e * 0.52, e * -0.3);
    g.curveTo(e * 0.86, e * -0.26, e * 0.98, e * 0.02);
    g.lineTo(e * 0.86, e * 0.06);
    g.curveTo(e * 0.78, e * -0.1, e * 0.64, e * -0.1);
    g.lineTo(e * 0.66, e * 0.12);
    g.lineTo(e * 0.02, e * 0.12);
    g.endFill();
    // Drawn after the red cone so that the white brim covers its lower edge.
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(e * -0.06, e * 0.04, e * 0.8, e * 0.17, e * 0.17, e * 0.17);
    g.drawCircle(e * 0.95, e * 0.06, e * 0.1);
    g.endFill();
    s.setRotation(-8);
}

/// A jack-o'-lantern at the badge's foot on the right.
void pumpkin(pf::Sprite& s, double e) {
    auto& g = shape(s)->graphics();
    const double cx = e * 0.88, cy = e * 0.84, w = e * 0.58, h = e * 0.46;
    g.beginFill(0x3C7A2B);
    g.drawRoundRect(cx - e * 0.03, cy - h * 0.5 - e * 0.1, e * 0.07, e * 0.14, e * 0.04, e * 0.04);
    g.endFill();
    g.beginFill(0xE8711C);
    // The side lobes overlap by 0.2 w around cx. The lighter middle lobe, 0.44 w wide, is drawn
    // afterwards and covers the overlap.
    g.drawEllipse(cx - w / 2, cy - h / 2, w * 0.6, h);
    g.drawEllipse(cx - w * 0.1, cy - h / 2, w * 0.6, h);
    g.endFill();
    g.beginFill(0xF58A2C);
    g.drawEllipse(cx - w * 0.22, cy - h / 2, w * 0.44, h);
    g.endFill();
    g.beginFill(0x3A1600);
    for (const double side : {-1.0, 1.0}) {
        const double ex = cx + side * w * 0.16;
        g.moveTo(ex - w * 0.07, cy - h * 0.02);
        g.lineTo(ex + w * 0.07, cy - h * 0.02);
        g.lineTo(ex, cy - h * 0.22);
        g.lineTo(ex - w * 0.07, cy - h * 0.02);
    }
    g.moveTo(cx - w * 0.22, cy + h * 0.1);
    // The first curve dips deeper than the second, which leaves a crescent between them for the
    // grin.
    g.curveTo(cx, cy + h * 0.36, cx + w * 0.22, cy + h * 0.1);
    g.curveTo(cx, cy + h * 0.2, cx - w * 0.22, cy + h * 0.1);
    g.endFill();
}

/// Bunny ears behind the badge's top.
void bunnyEars(pf::Sprite& s, double e) {
    for (const double side : {-1.0, 1.0}) {
        auto ear = std::make_shared<pf::Sprite>();
        auto& g = shape(*ear)->graphics();
        const double w = e * 0.22, h = e * 0.5;
        g.beginFill(0xFFFFFF);
        // The ear is drawn around its own foot near (0, 0), so the rotation below tilts it there.
        // At e 100 the feet stand at x 33 and 67, and the ears lean 14 degrees outwards.
        g.drawEllipse(-w / 2, -h, w, h + e * 0.08);
        g.endFill();
        g.beginFill(0xFFB3CF);
        g.drawEllipse(-w * 0.26, -h * 0.86, w * 0.52, h * 0.78);
        g.endFill();
        ear->setX(e * 0.5 + side * e * 0.17);
        ear->setY(e * 0.1);
        ear->setRotation(side * 14);
        s.addChild(ear);
    }
}

/// A carnival mask with a feather, at the badge's foot on the right.
void mask(pf::Sprite& s, double e) {
    auto& g = shape(s)->graphics();
    const double cx = e * 0.8, cy = e * 0.86, w = e * 0.7, h = e * 0.32;
    // The feather goes first, so the mask covers its foot.
    g.beginFill(0x3BCEAC);
    g.moveTo(cx + w * 0.34, cy - h * 0.3);
    g.curveTo(cx + w * 0.5, cy - h * 1.6, cx + w * 0.2, cy - h * 2.3);
    g.curveTo(cx + w * 0.62, cy - h * 1.5, cx + w * 0.44, cy - h * 0.3);
    g.endFill();
    g.beginFill(0x8E24AA);
    g.lineStyle(1.4, K::GOLD);
    g.moveTo(cx - w / 2, cy - h * 0.45);
    g.curveTo(cx - w * 0.25, cy - h * 0.75, cx, cy - h * 0.35);
    g.curveTo(cx + w * 0.25, cy - h * 0.75, cx + w / 2, cy - h * 0.45);
    g.curveTo(cx + w * 0.48, cy + h * 0.55, cx + w * 0.12, cy + h * 0.5);
    g.curveTo(cx, cy + h * 0.1, cx - w * 0.12, cy + h * 0.5);
    g.curveTo(cx - w * 0.48, cy + h * 0.55, cx - w / 2, cy - h * 0.45);
    g.endFill();
    g.lineStyle();
    g.beginFill(0x1A0630);
    g.drawEllipse(cx - w * 0.34, cy - h * 0.28, w * 0.24, h * 0.46);
    g.drawEllipse(cx + w * 0.1, cy - h * 0.28, w * 0.24, h * 0.46);
    g.endFill();
    g.beginFill(0xFFD23F);
    g.drawCircle(e * 0.02, e * 0.04, e * 0.05);
    g.endFill();
    g.beginFill(0xFF7F50);
    g.drawRoundRect(e * 0.9, e * 0.02, e * 0.12, e * 0.06, e * 0.03, e * 0.03);
    g.endFill();
}

/// A striped party hat over the badge's top right.
void partyHat(pf::Sprite& s, double e) {
    auto& g = shape(s)->graphics();
    const double bx = e * 0.52, by = e * 0.12, bw = e * 0.42, tipY = e * -0.4;
    g.beginFill(0xFF5C8A);
    g.moveTo(bx, by);
    g.lineTo(bx + bw, by);
    g.lineTo(bx + bw / 2, tipY);
    g.lineTo(bx, by);
    g.endFill();
    // Two gold bands across the cone.
    for (const double t : {0.3, 0.66}) {
        // t is the share of the way from base to tip, and the cone's half width shrinks with it,
        // so the band's ends lie on the cone's sides. At e 100 and t 0.3 the band runs from y -3.6
        // with half width 14.7 to y -10.88 with 11.76.
        const double y0 = by + (tipY - by) * t, y1 = by + (tipY - by) * (t + 0.14);
        const double half0 = bw / 2 * (1 - t), half1 = bw / 2 * (1 - t - 0.14);
        g.beginFill(K::GOLD);
        g.moveTo(bx + bw / 2 - half0, y0);
        g.lineTo(bx + bw / 2 + half0, y0);
        g.lineTo(bx + bw / 2 + half1, y1);
        g.lineTo(bx + bw / 2 - half1, y1);
        g.lineTo(bx + bw / 2 - half0, y0);
        g.endFill();
    }
    g.beginFill(0xFFFFFF);
    g.drawCircle(bx + bw / 2, tipY, e * 0.07);
    g.endFill();
    s.setRotation(10);
}

/// A black-friday price tag hanging at the badge's foot on the right.
void priceTag(pf::Sprite& s, double e) {
    // The tag has a sprite of its own, so that its shape and its percent sign turn together.
    auto tag = std::make_shared<pf::Sprite>();
    auto& g = shape(*tag)->graphics();
    const double w = e * 0.62, h = e * 0.38;
    g.beginFill(0x111111);
    g.lineStyle(1.4, K::GOLD);
    g.moveTo(0, h / 2);
    g.lineTo(h * 0.45, 0);
    g.lineTo(w, 0);
    g.lineTo(w, h);
    g.lineTo(h * 0.45, h);
    g.lineTo(0, h / 2);
    g.endFill();
    g.lineStyle();
    g.beginFill(K::GOLD);
    g.drawCircle(h * 0.42, h / 2, h * 0.09);
    g.endFill();
    // The text box starts at 0.55 h, just past the hole, which ends at 0.42 h + 0.09 h = 0.51 h.
    auto pct = K::text("percent", "%", e * 0.3, K::GOLD, true, "center", w - h * 0.55);
    pct->setX(h * 0.55);
    pct->setY((h - pct->height()) / 2);
    pct->setMouseEnabled(false);
    tag->addChild(pct);
    tag->setX(e * 0.5);
    tag->setY(e * 0.78);
    tag->setRotation(-16);
    s.addChild(tag);
}

/// Fireworks bursting over the badge's top right.
void fireworks(pf::Sprite& s, double e) {
    auto& g = shape(s)->graphics();
    struct Burst {
        double x, y, r;
        uint32_t color;
    };
    for (const Burst& b :
         {Burst{e * 0.92, e * 0.04, e * 0.2, K::GOLD}, Burst{e * 0.08, e * -0.02, e * 0.13, 0xFF7EB6}}) {
        g.lineStyle(e * 0.045, b.color);
        for (int i = 0; i < 8; ++i) {
            const double a = PI / 4 * i;
            // Rays start at 0.4 of the radius, leaving room for the white core, and eight steps of
            // 45 degrees complete the circle.
            g.moveTo(b.x + std::cos(a) * b.r * 0.4, b.y + std::sin(a) * b.r * 0.4);
            g.lineTo(b.x + std::cos(a) * b.r, b.y + std::sin(a) * b.r);
        }
        g.lineStyle();
        g.beginFill(0xFFFFFF);
        g.drawCircle(b.x, b.y, e * 0.035);
        g.endFill();
    }
    star(g, e * 0.98, e * 0.9, e * 0.1, 0xFFFFFF, 0.95);
}

/// A football at the badge's foot on the right.
void football(pf::Sprite& s, double e) {
    auto& g = shape(s)->graphics();
    const double cx = e * 0.84, cy = e * 0.82, r = e * 0.26;
    g.beginFill(0xFFFFFF);
    g.lineStyle(1.2, 0x1B1B1B);
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.lineStyle();
    auto pentagon = [&](double px, double py, double pr, double turn) {
        g.beginFill(0x1B1B1B);
        // Six steps for five corners: the last returns to the first and closes the outline. With
        // turn 0, the -PI / 2 puts a corner at the top.
        for (int i = 0; i <= 5; ++i) {
            const double a = turn + 2 * PI / 5 * i - PI / 2;
            const double x = px + std::cos(a) * pr, y = py + std::sin(a) * pr;
            if (i == 0)
                g.moveTo(x, y);
            else
                g.lineTo(x, y);
        }
        g.endFill();
    };
    pentagon(cx, cy, r * 0.36, 0);
    // The neighbouring patches, cut by the ball's edge.
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * PI / 5 * i - PI / 2;
        // Turned by 36 degrees, a patch points one corner at the ball's centre. Its outer side
        // reaches about 1.02 r, just past the rim.
        pentagon(cx + std::cos(a) * r * 0.86, cy + std::sin(a) * r * 0.86, r * 0.2, PI / 5);
    }
    // The outline is drawn again because the patches have covered parts of the first one.
    g.lineStyle(1.2, 0x1B1B1B);
    g.drawCircle(cx, cy, r);
    g.lineStyle();
}

}  // namespace

pf::SpritePtr SeasonalBarArt::band(const std::string& event, double w, double h, bool vip) {
    auto it = themes().find(event);
    if (it == themes().end()) return nullptr;
    const Theme& t = it->second;
    auto s = std::make_shared<pf::Sprite>();
    s->setName("band_" + event + (vip ? "Vip" : ""));
    auto& g = shape(*s)->graphics();
    pf::Matrix m;
    // A box of the band's size without rotation runs the colours from left to right. The middle
    // colour stands at 140 of 255, about 55 percent of the width.
    m.createGradientBox(w, h, 0, 0, 0);
    std::vector<uint32_t> colors;
    // The VIP look is the same art, deeper, with a gold edge.
    for (auto c : t.colors) colors.push_back(vip ? K::shade(c, 0.55) : c);
    g.beginGradientFill("linear", colors, {1, 1, 1}, {0, 140, 255}, m);
    g.drawRect(0, 0, w, h);
    g.endFill();
    // Past the logo and its word mark, wherever the bar places them.
    t.motif(g, 260, w, h);
    // Added after the pattern's shape, so the line lies over the foot of the pattern.
    auto edge = K::rect(w, 3, vip ? K::GOLD : t.edge, vip ? 1 : 0.85);
    edge->setY(h - 3);
    s->addChild(edge);
    s->setMouseEnabled(false);
    s->setMouseChildren(false);
    return s;
}

pf::SpritePtr SeasonalBarArt::emblemTouch(const std::string& event, double e) {
    static const std::map<std::string, void (*)(pf::Sprite&, double)> touches = {
        {"carnaval", mask},     {"easter", bunnyEars},     {"anniversary", partyHat},
        {"halloween", pumpkin}, {"blackfriday", priceTag}, {"christmas", santaHat},
        {"newyear", fireworks}, {"worldcup", football}};
    auto it = touches.find(event);
    if (it == touches.end()) return nullptr;
    auto s = touch();
    it->second(*s, e);
    return s;
}

}  // namespace zt
