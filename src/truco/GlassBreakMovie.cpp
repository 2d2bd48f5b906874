#include "truco/GlassBreakMovie.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/loop/Event.h"
#include "truco/TrucoClipArt.h"

namespace zt {

using namespace pf;
using namespace detail::trucoclips;

namespace {

constexpr double CX = LAND_W / 2, CY = LAND_H / 2;
constexpr int RAYS = 14;
constexpr double REACH = 700;  // beyond every corner

/// The same scatter on every break.
struct Scatter {
    uint32_t seed = 0x5EED;
    double next() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
    }
};

struct Crack {
    std::vector<Point> ray;  // from the middle outwards
};

/// The rays of the crack, each a jagged line out to beyond the edges.
std::vector<Crack> cracks() {
    Scatter rnd;
    std::vector<Crack> out;
    for (int i = 0; i < RAYS; ++i) {
        Crack c;
        double a = 2 * std::numbers::pi * i / RAYS + (rnd.next() - 0.5) * 0.3;
        double d = 0;
        c.ray.push_back({CX, CY});
        while (d < REACH) {
            d += 36 + rnd.next() * 60;
            a += (rnd.next() - 0.5) * 0.22;
            c.ray.push_back({CX + std::cos(a) * d, CY + std::sin(a) * d * 0.8});
        }
        out.push_back(std::move(c));
    }
    return out;
}

/// The point of a ray at a distance from the middle.
Point along(const Crack& c, double dist) {
    double walked = 0;
    for (size_t i = 1; i < c.ray.size(); ++i) {
        const Point a = c.ray[i - 1], b = c.ray[i];
        const double seg = std::hypot(b.x - a.x, b.y - a.y);
        if (walked + seg >= dist) {
            const double t = (dist - walked) / seg;
            return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
        walked += seg;
    }
    return c.ray.back();
}

/// Cracks light over a dark line, so that they read on any felt.
void crackLine(Graphics& g, const std::vector<Point>& pts, double width) {
    stroke(g, width + 2.5, 0x0B1220, pts, 0.45);
    stroke(g, width, 0xE8F4FF, pts, 0.95);
}

/// Everything the glass shows at a stage: 0 the first blow, 1 the full break.
ShapePtr breakArt(const std::vector<Crack>& all, double reach, int rings, double flash, double dropShards) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    if (flash > 0) {
        g.beginFill(WHITE, flash);
        g.drawRect(0, 0, LAND_W, LAND_H);
        g.endFill();
    }
    // Shards: the panes between two rays and two rings, a few of them lit or darkened.
    Scatter rnd;
    const double ringAt[4] = {60, 150, 270, 420};
    for (int i = 0; i < RAYS && rings > 0; ++i) {
        const Crack& a = all[i];
        const Crack& b = all[(i + 1) % RAYS];
        for (int r = 0; r < std::min(rings, 3); ++r) {
            const double lit = rnd.next();
            if (lit > 0.45) continue;
            const double d0 = ringAt[r], d1 = ringAt[r + 1];
            if (d1 > reach) continue;
            const double fall = dropShards > 0 && lit < 0.25 ? dropShards * (120 + lit * 600) : 0;
            const Point p[4] = {along(a, d0), along(a, d1), along(b, d1), along(b, d0)};
            g.beginFill(lit < 0.2 ? WHITE : 0x0B1220, lit < 0.2 ? 0.16 : 0.12);
            g.moveTo(p[0].x, p[0].y + fall);
            for (int k = 1; k < 4; ++k) g.lineTo(p[k].x, p[k].y + fall);
            g.lineTo(p[0].x, p[0].y + fall);
            g.endFill();
        }
    }
    for (const auto& c : all) {
        std::vector<Point> pts;
        double walked = 0;
        pts.push_back(c.ray[0]);
        for (size_t i = 1; i < c.ray.size() && walked < reach; ++i) {
            const double seg = std::hypot(c.ray[i].x - c.ray[i - 1].x, c.ray[i].y - c.ray[i - 1].y);
            pts.push_back(walked + seg <= reach ? c.ray[i] : along(c, reach));
            walked += seg;
        }
        crackLine(g, pts, 2.2);
    }
    // Rings: the cracks that join neighbouring rays.
    for (int r = 0; r < rings; ++r) {
        const double d = ringAt[r];
        if (d > reach) break;
        for (int i = 0; i < RAYS; ++i) {
            if ((i + r) % 3 == 2) continue;  // the rings are broken here and there
            const Point a = along(all[i], d),
                        b = along(all[(i + 1) % RAYS], d * (0.92 + 0.16 * ((i * 7 + r) % 3) / 2));
            crackLine(g, {a, {(a.x + b.x) / 2 + (i % 2 ? 5 : -5), (a.y + b.y) / 2}, b}, 1.6);
        }
    }
    // The blow itself.
    g.beginFill(WHITE, 0.9);
    g.drawCircle(CX, CY, 7);
    g.endFill();
    return s;
}

}  // namespace

GlassBreakMovie::GlassBreakMovie() {
    setName(SYMBOL);
    setTotalFrames(FRAMES);
    const auto all = cracks();
    // Frames 1 to 5: the blow, then the cracks running out and the rings joining them.
    placeChild(breakArt(all, 70, 0, 0.55, 0), 1, 1);
    placeChild(breakArt(all, 200, 1, 0.25, 0), 2, 2);
    placeChild(breakArt(all, 380, 2, 0.1, 0), 3, 3);
    placeChild(breakArt(all, 560, 3, 0, 0), 4, 4);
    placeChild(breakArt(all, REACH, 4, 0, 0), 5, 5);
    // Frames 6 to 8: the loose shards fall.
    for (int f = 6; f <= FRAMES; ++f) placeChild(breakArt(all, REACH, 4, 0, (f - 5) / 3.0), f, f);
    addFrameScript(STOP_FRAME, [this] {
        stop();
        Event e(STOP);
        dispatchEvent(e);
    });
    setMouseEnabled(false);
    setMouseChildren(false);
    gotoAndStop(1);
}

}  // namespace zt
