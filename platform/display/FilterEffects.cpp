#include "platform/display/FilterEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/display/BlurFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"

namespace pf {

namespace {

// One box pass over a plane of bytes, along rows (step 1) or columns.
void boxPass(std::vector<uint8_t>& plane, int w, int h, int radius, bool horizontal) {
    if (radius <= 0) return;
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    const int window = 2 * radius + 1;
    std::vector<uint8_t> line(static_cast<size_t>(n));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> uint8_t& {
            return horizontal ? plane[static_cast<size_t>(l) * w + i] : plane[static_cast<size_t>(i) * w + l];
        };
        for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = at(i);
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < n) sum += line[static_cast<size_t>(i)];
        for (int i = 0; i < n; ++i) {
            at(i) = static_cast<uint8_t>((sum + window / 2) / window);
            int out = i - radius, in = i + radius + 1;
            if (out >= 0) sum -= line[static_cast<size_t>(out)];
            if (in < n) sum += line[static_cast<size_t>(in)];
        }
    }
}

void blurPlane(std::vector<uint8_t>& plane, int w, int h, double blurX, double blurY, int quality) {
    int rx = static_cast<int>(std::lround(std::max(0.0, blurX) / 2)),
        ry = static_cast<int>(std::lround(std::max(0.0, blurY) / 2));
    for (int q = 0; q < std::clamp(quality, 1, 3); ++q) {
        boxPass(plane, w, h, rx, true);
        boxPass(plane, w, h, ry, false);
    }
}

}  // namespace

void FilterEffects::apply(cairo_surface_t* surface, const BitmapFilter& filter) {
    if (auto* g = dynamic_cast<const GlowFilter*>(&filter)) {
        glow(surface, g->color, g->alpha, g->blurX, g->blurY, g->strength, g->quality, g->inner, g->knockout,
             0, 0, false);
    } else if (auto* d = dynamic_cast<const DropShadowFilter*>(&filter)) {
        glow(surface, d->color, d->alpha, d->blurX, d->blurY, d->strength, d->quality, d->inner, d->knockout,
             d->offsetX(), d->offsetY(), d->hideObject);
    } else if (auto* b = dynamic_cast<const BlurFilter*>(&filter)) {
        blur(surface, b->blurX, b->blurY, b->quality);
    }
}

void FilterEffects::glow(cairo_surface_t* surface, uint32_t color, double alpha, double blurX, double blurY,
                         double strength, int quality, bool inner, bool knockout, double dx, double dy,
                         bool hideObject) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    auto px = [&](int x, int y) -> uint32_t& {
        return reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
    };
    const int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
    std::vector<uint8_t> plane(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x - ox, sy = y - oy;
            uint8_t a = (sx >= 0 && sy >= 0 && sx < w && sy < h) ? static_cast<uint8_t>(px(sx, sy) >> 24) : 0;
            plane[static_cast<size_t>(y) * w + x] = inner ? static_cast<uint8_t>(255 - a) : a;
        }
    blurPlane(plane, w, h, blurX, blurY, quality);
    const double cr = ((color >> 16) & 0xFF) / 255.0, cg = ((color >> 8) & 0xFF) / 255.0,
                 cb = (color & 0xFF) / 255.0;
    const double k = std::clamp(alpha, 0.0, 1.0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t s = px(x, y);
            double sa = (s >> 24) / 255.0;
            const double g0 = std::min(1.0, plane[static_cast<size_t>(y) * w + x] / 255.0 * strength) * k;
            const double ga = inner ? g0 * sa : g0;  // an inner glow stays inside the shape
            double sr = ((s >> 16) & 0xFF) / 255.0, sg = ((s >> 8) & 0xFF) / 255.0, sb = (s & 0xFF) / 255.0;
            double r, g, b, a;
            if (knockout || hideObject) {
                double keep = (inner || hideObject) ? 1.0 : (1 - sa);
                r = cr * ga * keep;
                g = cg * ga * keep;
                b = cb * ga * keep;
                a = ga * keep;
            } else if (inner) {
                // Glow on top of the object, within it ("atop").
                r = cr * ga + sr * (1 - g0);
                g = cg * ga + sg * (1 - g0);
                b = cb * ga + sb * (1 - g0);
                a = sa;
            } else {
                // The object over its glow.
                r = sr + cr * ga * (1 - sa);
                g = sg + cg * ga * (1 - sa);
                b = sb + cb * ga * (1 - sa);
                a = sa + ga * (1 - sa);
            }
            auto byte = [](double v) {
                return static_cast<uint32_t>(std::clamp(std::lround(v * 255), 0L, 255L));
            };
            px(x, y) = (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

void FilterEffects::blur(cairo_surface_t* surface, double blurX, double blurY, int quality) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int shift : {0, 8, 16, 24}) {
        std::vector<uint8_t> plane(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                plane[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(
                    reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride)[x] >> shift);
        blurPlane(plane, w, h, blurX, blurY, quality);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint32_t& p = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
                p = (p & ~(0xFFu << shift)) |
                    (static_cast<uint32_t>(plane[static_cast<size_t>(y) * w + x]) << shift);
            }
    }
    // Keep the premultiplied invariant: no channel above alpha.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t& p = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
            uint32_t a = p >> 24;
            uint32_t r = std::min((p >> 16) & 0xFF, a), g = std::min((p >> 8) & 0xFF, a),
                     b = std::min(p & 0xFF, a);
            p = (a << 24) | (r << 16) | (g << 8) | b;
        }
    cairo_surface_mark_dirty(surface);
}

}  // namespace pf
