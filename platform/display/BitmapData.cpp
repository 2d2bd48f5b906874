/*
 * Implements the in-memory picture on a Cairo image surface. Callers pass and receive plain ARGB,
 * while the surface holds premultiplied pixels, so the per-pixel methods convert on the way in and
 * out. Direct writes follow a fixed order: flush the surface, write through row(), mark it dirty,
 * then touch() so that users such as Bitmap see a new version. A null surface_ means disposed or
 * failed allocation, and the methods test for it before reaching the pixels. Opaque bitmaps have
 * their alpha forced back to 255 after writes that could lower it.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/JPEGCodec.h"
#include "platform/display/PNGCodec.h"
#include "platform/display/Renderer.h"
#include "platform/loop/Trace.h"

namespace pf {

namespace {

// Scales each channel by alpha, rounding to nearest: 0x80FF0000 has alpha 128, and red becomes
// (255 * 128 + 127) / 255 = 128, so 0x80800000 is stored. At alpha 0 the colour is dropped
// altogether.
uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    uint32_t r = (((argb >> 16) & 0xFF) * a + 127) / 255, g = (((argb >> 8) & 0xFF) * a + 127) / 255,
             b = ((argb & 0xFF) * a + 127) / 255;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Reverses premultiply() as far as the stored bits allow: 0x80800000 gives (128 * 255 + 64) / 128
// = 255 for red again. Low alphas lose colour for good: 0x01640000 is stored as 0x01000000 and
// comes back with red 0. The limit of 255 covers channels stored larger than their alpha.
uint32_t unpremultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto un = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
    return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

// Turns 0 into 1 and 9000 into 8192, with a log entry, so the constructor never asks Cairo for a
// size out of range.
int clampSide(int v, const char* what) {
    if (v >= 1 && v <= BitmapData::MAX_SIDE) return v;
    trace(std::string("BitmapData: invalid ") + what + " " + std::to_string(v) + ", using " +
          std::to_string(std::clamp(v, 1, BitmapData::MAX_SIDE)));
    return std::clamp(v, 1, BitmapData::MAX_SIDE);
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(clampSide(width, "width")), height_(clampSide(height, "height")), transparent_(transparent) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    // Cairo reports failure through an error surface rather than null, so the status has to be
    // checked. The object then ends up in the same state as after dispose(): null surface and 0 x
    // 0.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        trace("BitmapData: cannot allocate " + std::to_string(width_) + " x " + std::to_string(height_));
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        width_ = height_ = 0;
        return;
    }
    fillRect(rect(), fillColor);
}

BitmapData::~BitmapData() {
    if (surface_) cairo_surface_destroy(surface_);
}

// The stride is in bytes and may exceed width * 4, so rows must be reached through it and not by
// counting pixels. There are no checks here: the caller ensures that surface_ is set and y is
// within the height.
uint32_t* BitmapData::row(int y) const {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_) +
                                       static_cast<size_t>(y) * cairo_image_surface_get_stride(surface_));
}

void BitmapData::touch() {
    ++version_;
}

uint32_t BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & 0xFFFFFF;
}

// The colour is recomputed from the premultiplied pixel, so at partial alpha it can differ
// slightly from the value that was set.
uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return unpremultiply(row(y)[x]);
}

// Finds the first row with a hit from the top and the last from the bottom, then narrows left and
// right over the rows between, so many pixels inside the area are never read.
Rectangle BitmapData::getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor) const {
    if (!surface_) return {};
    // Alpha alone reads the stored pixels as they are (premultiplying keeps the alpha).
    const bool alphaOnly = (mask & 0x00FFFFFF) == 0;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const size_t stride = static_cast<size_t>(cairo_image_surface_get_stride(surface_));
    auto hit = [&](int x, int y) {
        const uint32_t p = alphaOnly
                               ? reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x]
                               : getPixel32(x, y);
        // With findColor false the test is inverted, and pixels that differ under the mask are the
        // hits.
        return ((p & mask) == (color & mask)) == findColor;
    };
    // left and right start crossed, beyond the opposite edges, so the first row with a hit sets
    // both.
    int top = -1, bottom = -1, left = width_, right = -1;
    for (int y = 0; y < height_ && top < 0; ++y)
        for (int x = 0; x < width_; ++x)
            if (hit(x, y)) {
                top = y;
                break;
            }
    if (top < 0) return {};
    for (int y = height_ - 1; y >= top && bottom < 0; --y)
        for (int x = 0; x < width_; ++x)
            if (hit(x, y)) {
                bottom = y;
                break;
            }
    // Each row is searched only outside the columns already covered: once left is 3 and right is
    // 5, later rows test x below 3 and above 5.
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < left; ++x)
            if (hit(x, y)) {
                left = x;
                break;
            }
        for (int x = width_ - 1; x > right; --x)
            if (hit(x, y)) {
                right = x;
                break;
            }
    }
    // Both edges are inclusive, hence the + 1: left 3 and right 5 make a width of 3.
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
            static_cast<double>(bottom - top + 1)};
}

// A pixel with alpha 0 keeps that alpha, so premultiplying discards the new colour and it still
// reads as 0.
void BitmapData::setPixel(int x, int y, uint32_t rgb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint32_t a = getPixel32(x, y) >> 24;
    setPixel32(x, y, (a << 24) | (rgb & 0xFFFFFF));
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000;
    // Cairo needs the flush before direct access to the pixels and the dirty mark after it;
    // otherwise it may work from stale contents.
    cairo_surface_flush(surface_);
    row(y)[x] = premultiply(argb);
    cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
    touch();
}

ByteArray BitmapData::getPixels(const Rectangle& r) const {
    ByteArray out;
    Rectangle c = r.intersection(rect());
    for (int y = static_cast<int>(c.y); y < static_cast<int>(c.bottom()); ++y)
        for (int x = static_cast<int>(c.x); x < static_cast<int>(c.right()); ++x)
            out.writeUnsignedInt(getPixel32(x, y));
    // Rewinds the array so that the reader starts at the first pixel and not at the end.
    out.setPosition(0);
    return out;
}

// Clips to the bitmap first, which keeps the row pointers in range, then grows fractional edges
// outward: x from 1.2 to 2.5 fills columns 1 and 2.
void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
    if (!surface_) return;
    if (!transparent_) argb |= 0xFF000000;
    Rectangle c = r.intersection(rect());
    if (c.isEmpty()) return;
    int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    int x1 = static_cast<int>(std::ceil(c.right())), y1 = static_cast<int>(std::ceil(c.bottom()));
    uint32_t p = premultiply(argb);
    cairo_surface_flush(surface_);
    for (int y = y0; y < y1; ++y) std::fill(row(y) + x0, row(y) + x1, p);
    cairo_surface_mark_dirty(surface_);
    touch();
}

// Fills by horizontal runs with an explicit stack, so a large area cannot exhaust the call stack.
// Colours are compared in stored, premultiplied form and must match exactly.
void BitmapData::floodFill(int x, int y, uint32_t argb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000;
    cairo_surface_flush(surface_);
    const uint32_t target = row(y)[x], replacement = premultiply(argb);
    // Without this return a filled pixel would still equal the target, and neighbouring rows would
    // push each other onto the stack without end.
    if (target == replacement) return;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        uint32_t* line = row(sy);
        // The same run can be pushed from above and from below; the second time it is already
        // filled and is skipped.
        if (line[sx] != target) continue;
        int l = sx, r = sx;
        while (l > 0 && line[l - 1] == target) --l;
        while (r < width_ - 1 && line[r + 1] == target) ++r;
        for (int i = l; i <= r; ++i) line[i] = replacement;
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height_) continue;
            uint32_t* other = row(ny);
            // Pushes one seed for each matching run in the neighbouring row: for l = 2 and r = 6
            // with matches at 2, 3, 5 and 6, the seeds are 2 and 5. Staying within l..r leaves out
            // diagonal neighbours, which keeps the fill 4-connected.
            for (int i = l; i <= r; ++i)
                if (other[i] == target && (i == l || other[i - 1] != target)) stack.emplace_back(i, ny);
        }
    }
    cairo_surface_mark_dirty(surface_);
    touch();
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
    if (!surface_) return;
    Rectangle c = r.intersection(rect());
    if (c.isEmpty()) return;
    cairo_surface_flush(surface_);
    for (int y = static_cast<int>(c.y); y < static_cast<int>(std::ceil(c.bottom())); ++y) {
        uint32_t* line = row(y);
        for (int x = static_cast<int>(c.x); x < static_cast<int>(std::ceil(c.right())); ++x) {
            // The transform works on plain colour values, so the pixel is unpremultiplied before
            // it and premultiplied again after.
            uint32_t v = ct.apply(unpremultiply(line[x]));
            if (!transparent_) v |= 0xFF000000;
            line[x] = premultiply(v);
        }
    }
    cairo_surface_mark_dirty(surface_);
    touch();
}

namespace {
// Any other name, the empty one included, falls back to normal drawing over the destination.
cairo_operator_t operatorFor(const std::string& blend) {
    if (blend == "add") return CAIRO_OPERATOR_ADD;
    if (blend == "multiply") return CAIRO_OPERATOR_MULTIPLY;
    if (blend == "screen") return CAIRO_OPERATOR_SCREEN;
    if (blend == "erase") return CAIRO_OPERATOR_DEST_OUT;
    return CAIRO_OPERATOR_OVER;
}
}  // namespace

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform* ct,
                      const std::string& blendMode, const Rectangle* clipRect, bool smoothing) {
    if (!surface_) return;
    if (blendMode == "erase" && !transparent_) return;  // an opaque bitmap keeps its alpha
    cairo_t* cr = cairo_create(surface_);
    // The clip is set before the matrix is applied, so clipRect is in this bitmap's pixels and not
    // in the source's coordinates.
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    cairo_operator_t op = operatorFor(blendMode);
    // For the special modes the whole object is first drawn into a group and then combined once.
    // Applying the operator to each part would make overlapping children blend with one another
    // through it.
    if (op != CAIRO_OPERATOR_OVER) cairo_push_group(cr);
    Renderer::drawObject(cr, source, matrix, ct ? *ct : ColorTransform(), nullptr, smoothing);
    if (op != CAIRO_OPERATOR_OVER) {
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, op);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    touch();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform* ct,
                      const std::string& blendMode, const Rectangle* clipRect, bool smoothing) {
    if (!surface_ || !source.surface_) return;
    if (blendMode == "erase" && !transparent_) return;
    cairo_t* cr = cairo_create(surface_);
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    cairo_matrix_t m;
    cairo_matrix_init(&m, matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty);
    cairo_set_matrix(cr, &m);
    // Owns the tinted copy until the end of the call, because src may point to its surface while
    // painting.
    std::shared_ptr<BitmapData> tinted;
    cairo_surface_t* src = source.surface_;
    double alpha = 1;
    // A change of alpha alone goes through the paint call without a copy; other transforms are
    // applied to a clone, so the source stays unchanged.
    if (ct && !ct->isIdentity()) {
        if (ct->isAlphaOnly()) {
            alpha = ct->alphaMultiplier;
        } else {
            tinted = source.clone();
            tinted->colorTransform(tinted->rect(), *ct);
            src = tinted->surface_;
        }
    }
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_set_operator(cr, operatorFor(blendMode));
    // The matrix is already set, so this rectangle is in source coordinates and scales or turns
    // along with the picture.
    cairo_rectangle(cr, 0, 0, source.width_, source.height_);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    touch();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    if (!surface_ || !source.surface_) return;
    Rectangle sr = sourceRect.intersection(source.rect());
    if (sr.isEmpty()) return;
    cairo_t* cr = cairo_create(surface_);
    cairo_rectangle(cr, destPoint.x, destPoint.y, sr.width, sr.height);
    cairo_clip(cr);
    // Places the source origin so that sr.x lands on destPoint.x: with sr.x 10 and destPoint.x 4
    // the origin is at -6, and source column 10 falls on column 4.
    cairo_set_source_surface(cr, source.surface_, destPoint.x - sr.x, destPoint.y - sr.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    // SOURCE also copies transparent pixels over what was there, and the clip above confines it to
    // the target rectangle.
    cairo_set_operator(cr, mergeAlpha ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    if (!transparent_) {
        // An opaque bitmap stays opaque whatever was copied into it.
        Rectangle c = Rectangle(destPoint.x, destPoint.y, sr.width, sr.height).intersection(rect());
        for (int y = static_cast<int>(c.y); y < static_cast<int>(c.bottom()); ++y)
            for (int x = static_cast<int>(c.x); x < static_cast<int>(c.right()); ++x)
                row(y)[x] = premultiply(unpremultiply(row(y)[x]) | 0xFF000000);
        cairo_surface_mark_dirty(surface_);
    }
    touch();
}

// Never returns null: a disposed bitmap gives a transparent 1 x 1 picture, so callers can use the
// result without a check. The copy counts its own versions from then on.
std::shared_ptr<BitmapData> BitmapData::clone() const {
    if (!surface_) {
        trace("BitmapData.clone: the bitmap was disposed");
        return BitmapData::create(1, 1, true, 0);
    }
    auto copy = BitmapData::create(width_, height_, transparent_, 0);
    copy->copyPixels(*this, rect(), {0, 0}, false);
    return copy;
}

// The new version lets a Bitmap showing this data redraw without it. Clearing the pointer makes a
// second call harmless and stops the destructor from releasing the surface again.
void BitmapData::dispose() {
    if (!surface_) return;
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    width_ = height_ = 0;
    touch();
}

// quality matters for JPEG only. An unknown format is logged and gives an empty array, which is
// also how callers recognise failure.
ByteArray BitmapData::encode(const Rectangle& r, const std::string& format, int quality) const {
    std::vector<uint8_t> bytes;
    if (format == "png")
        bytes = PNGCodec::encode(*this, r);
    else if (format == "jpeg" || format == "jpg")
        bytes = JPEGCodec::encode(*this, r, quality);
    else
        trace("BitmapData.encode: unknown format \"" + format + "\"");
    return ByteArray(std::move(bytes));
}

std::shared_ptr<BitmapData> BitmapData::decode(const uint8_t* data, size_t size) {
    if (!data || size == 0) {
        trace("BitmapData.decode: no data");
        return nullptr;
    }
    if (PNGCodec::isPNG(data, size)) return PNGCodec::decode(data, size);
    if (JPEGCodec::isJPEG(data, size)) return JPEGCodec::decode(data, size);
    trace("BitmapData.decode: neither PNG nor JPEG data");
    return nullptr;
}

std::shared_ptr<BitmapData> BitmapData::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        trace("BitmapData.loadFile: cannot open " + path);
        return nullptr;
    }
    // Reads the whole file into memory before decoding; an empty file ends in decode()'s "no data"
    // branch and gives null.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes.data(), bytes.size());
}

bool BitmapData::savePNG(const std::string& path) const {
    // Encoding comes before opening, because opening truncates: if it yields nothing, an existing
    // file at the path is left as it was.
    std::vector<uint8_t> bytes = PNGCodec::encode(*this, rect());
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        trace("BitmapData.savePNG: cannot write " + path);
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace pf
