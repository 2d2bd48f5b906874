/*
 * Applies blur, glow and drop shadow filters in place to a cairo image surface with 32-bit
 * premultiplied pixels, alpha in the top byte. Glow and shadow share one routine: it copies the
 * alpha into a byte plane, shifted by the offset, blurs that plane, then colours it and combines
 * it with the object. A plain blur sends the four channels through the same plane blur one after
 * another. That blur is a series of box passes along rows and columns, done at half size when both
 * radii are large.
 */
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

// (sum + window / 2) / window, with a multiplication: exact for the sums a window of bytes makes.
struct WindowMean {
    // The inverse is 2^32 / window rounded up. For window 5 it is 858993460, and a sum of 13 gives
    // (13 + 2) * inverse >> 32 = 3; rounded down, the inverse would give 2.
    explicit WindowMean(int window)
        : half(static_cast<uint64_t>(window / 2)), inverse(((uint64_t{1} << 32) + window - 1) / window) {}
    uint8_t operator()(int sum) const {
        return static_cast<uint8_t>(((static_cast<uint64_t>(sum) + half) * inverse) >> 32);
    }
    uint64_t half, inverse;
};

// One box pass over a plane of bytes along its rows.
void rowPass(std::vector<uint8_t>& plane, int w, int h, int radius) {
    const WindowMean mean(2 * radius + 1);
    std::vector<uint8_t> line(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        uint8_t* row = plane.data() + static_cast<size_t>(y) * w;
        // The row is overwritten as the window moves, while old values are still needed for the
        // sum.
        std::copy(row, row + w, line.begin());
        int sum = 0;
        // The window of the first pixel, without the part left of the plane. Missing pixels count
        // as zero but the divisor stays the full window, so edges fade: with radius 1, a row of
        // 255s starts with 510 / 3 = 170.
        for (int i = 0; i <= radius && i < w; ++i) sum += line[static_cast<size_t>(i)];
        for (int i = 0; i < w; ++i) {
            row[i] = mean(sum);
            // One pixel leaves the window and one enters: with radius 2, going from pixel 5 to 6
            // drops 3 and adds 8.
            const int out = i - radius, in = i + radius + 1;
            if (out >= 0) sum -= line[static_cast<size_t>(out)];
            if (in < w) sum += line[static_cast<size_t>(in)];
        }
    }
}

// The same along the columns, a row at a time with a running sum per column, so that the plane is
// read in the order it is stored.
void columnPass(std::vector<uint8_t>& plane, int w, int h, int radius) {
    const WindowMean mean(2 * radius + 1);
    // The whole plane is copied, because rows already written must still be subtracted with their
    // old values.
    const std::vector<uint8_t> source = plane;
    std::vector<int> sums(static_cast<size_t>(w), 0);
    auto row = [&](int y) { return source.data() + static_cast<size_t>(y) * w; };
    // Starts each column's sum with rows 0 to radius, the window of row 0.
    for (int y = 0; y <= radius && y < h; ++y)
        for (int x = 0; x < w; ++x) sums[static_cast<size_t>(x)] += row(y)[x];
    for (int y = 0; y < h; ++y) {
        uint8_t* outRow = plane.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) outRow[x] = mean(sums[static_cast<size_t>(x)]);
        const int out = y - radius, in = y + radius + 1;
        if (out >= 0)
            for (int x = 0; x < w; ++x) sums[static_cast<size_t>(x)] -= row(out)[x];
        if (in < h)
            for (int x = 0; x < w; ++x) sums[static_cast<size_t>(x)] += row(in)[x];
    }
}

void boxPass(std::vector<uint8_t>& plane, int w, int h, int radius, bool horizontal) {
    // A blur of zero on one axis leaves that axis as it is.
    if (radius <= 0) return;
    if (horizontal)
        rowPass(plane, w, h, radius);
    else
        columnPass(plane, w, h, radius);
}

// a * b / 255 for bytes, rounded.
inline uint32_t mul255(uint32_t a, uint32_t b) {
    // Divides by 255 without a division: 200 * 100 gives t = 20128, and (20128 + 78) >> 8 = 78.
    // Multiplying by 255 returns the other factor unchanged, so full opacity loses nothing.
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Blurs wider than this are made on a plane of half the size and brought back: a soft shadow
// looks the same, at a quarter of the cost.
constexpr int kHalveFromRadius = 6;

std::vector<uint8_t> halved(const std::vector<uint8_t>& plane, int w, int h, int hw, int hh) {
    std::vector<uint8_t> half(static_cast<size_t>(hw) * hh);
    for (int y = 0; y < hh; ++y) {
        const uint8_t* r0 = plane.data() + static_cast<size_t>(2 * y) * w;
        // For an odd height the last row is used twice, as is the last column below: with w = 5, x
        // = 2 reads column 4 for both samples.
        const uint8_t* r1 = plane.data() + static_cast<size_t>(std::min(h - 1, 2 * y + 1)) * w;
        uint8_t* out = half.data() + static_cast<size_t>(y) * hw;
        for (int x = 0; x < hw; ++x) {
            const int x0 = 2 * x, x1 = std::min(w - 1, x0 + 1);
            out[x] = static_cast<uint8_t>((r0[x0] + r0[x1] + r1[x0] + r1[x1] + 2) / 4);
        }
    }
    return half;
}

// Back to full size, each pixel between the four nearest half-size ones (weights 9, 3, 3, 1).
void doubled(const std::vector<uint8_t>& half, int hw, int hh, std::vector<uint8_t>& plane, int w, int h) {
    // The near and far half-size column of each full-size column.
    std::vector<int> nearX(static_cast<size_t>(w)), farX(static_cast<size_t>(w));
    // An even column leans on the half-size column to its left, an odd one on that to its right: 4
    // has near 2 and far 1, 5 has near 2 and far 3. At the edges the far column is clamped into
    // the plane.
    for (int x = 0; x < w; ++x) {
        nearX[static_cast<size_t>(x)] = std::min(x / 2, hw - 1);
        farX[static_cast<size_t>(x)] = std::clamp(x % 2 == 0 ? x / 2 - 1 : x / 2 + 1, 0, hw - 1);
    }
    for (int y = 0; y < h; ++y) {
        const int ny = std::min(y / 2, hh - 1),
                  fy = std::clamp(y % 2 == 0 ? y / 2 - 1 : y / 2 + 1, 0, hh - 1);
        const uint8_t* rn = half.data() + static_cast<size_t>(ny) * hw;
        const uint8_t* rf = half.data() + static_cast<size_t>(fy) * hw;
        uint8_t* out = plane.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            const int nx = nearX[static_cast<size_t>(x)], fx = farX[static_cast<size_t>(x)];
            // The weights are 3/4 near and 1/4 far on each axis, multiplied; they add up to 16,
            // and the 8 rounds to nearest.
            out[x] = static_cast<uint8_t>((9 * rn[nx] + 3 * rn[fx] + 3 * rf[nx] + rf[fx] + 8) / 16);
        }
    }
}

void blurPlane(std::vector<uint8_t>& plane, int w, int h, double blurX, double blurY, int quality) {
    // The radius is half the blur, rounded: blur 4 gives radius 2, a window of 5 pixels.
    int rx = static_cast<int>(std::lround(std::max(0.0, blurX) / 2)),
        ry = static_cast<int>(std::lround(std::max(0.0, blurY) / 2));
    // Repeated box passes come close to a Gaussian shape; more than 3 are not made, whatever the
    // quality.
    const int passes = std::clamp(quality, 1, 3);
    // Both axes must be wide, as a narrow blur would show the lost detail. Radius 6 is reached
    // from a blur of 11.
    if (std::min(rx, ry) >= kHalveFromRadius && w >= 4 && h >= 4) {
        const int hw = (w + 1) / 2, hh = (h + 1) / 2;
        auto half = halved(plane, w, h, hw, hh);
        for (int q = 0; q < passes; ++q) {
            // The radii are halved with the plane, rounded up: 6 becomes 3 and 7 becomes 4.
            boxPass(half, hw, hh, (rx + 1) / 2, true);
            boxPass(half, hw, hh, (ry + 1) / 2, false);
        }
        doubled(half, hw, hh, plane, w, h);
        return;
    }
    for (int q = 0; q < passes; ++q) {
        boxPass(plane, w, h, rx, true);
        boxPass(plane, w, h, ry, false);
    }
}

}  // namespace

// The filter's dynamic type picks the effect; a type not listed here leaves the surface unchanged.
// A glow is a shadow with no offset.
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
    // Makes cairo finish pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
    // Pixels that the shifted shape does not reach keep this value. For an inner glow they count
    // as outside the shape, which is where that glow comes from, hence 255.
    std::vector<uint8_t> plane(static_cast<size_t>(w) * h, inner ? 255 : 0);
    // The bounds keep the source inside the surface for offsets of either sign. With h = 10, oy =
    // 3 fills rows 3 to 9 from 0 to 6, and oy = -3 fills 0 to 6 from 3 to 9.
    for (int y = std::max(0, oy); y < std::min(h, h + oy); ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y - oy) * stride);
        uint8_t* out = plane.data() + static_cast<size_t>(y) * w;
        for (int x = std::max(0, ox); x < std::min(w, w + ox); ++x) {
            const auto a = static_cast<uint8_t>(src[x - ox] >> 24);
            // An inner glow spreads inwards from the edge, so it blurs the inverse of the shape.
            out[x] = inner ? static_cast<uint8_t>(255 - a) : a;
        }
    }
    blurPlane(plane, w, h, blurX, blurY, quality);
    // Bytes throughout (premultiplied, as the surface holds them): the glow's strength and opacity
    // for each blurred coverage value come from a table.
    const uint32_t cr = (color >> 16) & 0xFF, cg = (color >> 8) & 0xFF, cb = color & 0xFF;
    const double k = std::clamp(alpha, 0.0, 1.0);
    uint32_t glowOf[256];
    // With strength 2 and alpha 0.5, coverage 64 gives 64, while 200 is capped at full coverage
    // and gives 128.
    for (int v = 0; v < 256; ++v)
        glowOf[v] = static_cast<uint32_t>(std::lround(std::min(1.0, v / 255.0 * strength) * k * 255));
    for (int y = 0; y < h; ++y) {
        const uint8_t* coverage = plane.data() + static_cast<size_t>(y) * w;
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t s = row[x];
            const uint32_t g0 = glowOf[coverage[x]];
            // Most of a large object is opaque or far from any glow: nothing to add there.
            if (!knockout && !hideObject && (inner ? g0 == 0 : (g0 == 0 || s >> 24 == 255))) continue;
            const uint32_t sa = s >> 24, sr = (s >> 16) & 0xFF, sg = (s >> 8) & 0xFF, sb = s & 0xFF;
            const uint32_t ga = inner ? mul255(g0, sa) : g0;  // an inner glow stays inside the shape
            uint32_t r, g, b, a;
            if (knockout || hideObject) {
                // The object's own colour is dropped here and only the glow is written. An outer
                // knockout also cuts the shape out of the glow; an inner glow or a hidden object
                // keeps all of it.
                const uint32_t shown = mul255(ga, (inner || hideObject) ? 255 : 255 - sa);
                r = mul255(cr, shown);
                g = mul255(cg, shown);
                b = mul255(cb, shown);
                a = shown;
            } else if (inner) {
                // Glow on top of the object, within it ("atop").
                r = mul255(cr, ga) + mul255(sr, 255 - g0);
                g = mul255(cg, ga) + mul255(sg, 255 - g0);
                b = mul255(cb, ga) + mul255(sb, 255 - g0);
                // The outline must not change, so alpha stays the object's own; ga was already
                // scaled by it.
                a = sa;
            } else {
                // The object over its glow.
                const uint32_t under = mul255(ga, 255 - sa);
                // The object's colour is premultiplied, so it is added as it stands, and the glow
                // fills what the object lets through: sa = 128 and ga = 200 give under = 100 and
                // alpha 228.
                r = sr + mul255(cr, under);
                g = sg + mul255(cg, under);
                b = sb + mul255(cb, under);
                a = sa + under;
            }
            // The caps keep a sum above 255 from spilling into the neighbouring channel.
            row[x] = (std::min(a, 255u) << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) |
                     std::min(b, 255u);
        }
    }
    // Tells cairo that the pixels were changed behind its back, so it does not go on using cached
    // contents.
    cairo_surface_mark_dirty(surface);
}

void FilterEffects::blur(cairo_surface_t* surface, double blurX, double blurY, int quality) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Alpha is blurred like the colours. As these are premultiplied, transparent pixels add no
    // colour of their own to their neighbours.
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
                // Replaces one byte of the pixel; channels whose turn is still to come keep their
                // unblurred values.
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
