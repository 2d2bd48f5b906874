#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/value/ByteArray.h"

namespace pf {

class DisplayObject;

/// A picture in memory: 32-bit ARGB pixels with per-pixel reads and writes,
/// fills, flood fill, drawing of display objects and other bitmaps, and PNG
/// and JPEG encoding. Colours are 0xAARRGGBB, not premultiplied.
///
/// A size outside 1..8192 on either side is logged and clamped; a disposed
/// bitmap is 0 × 0 and ignores every change.
class BitmapData {
  public:
    static constexpr int MAX_SIDE = 8192;

    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;
    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                              uint32_t fillColor = 0xFFFFFFFF) {
        return std::make_shared<BitmapData>(width, height, transparent, fillColor);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

    /// 0xRRGGBB of the pixel; 0 outside the bitmap.
    uint32_t getPixel(int x, int y) const;
    /// 0xAARRGGBB of the pixel; 0 outside the bitmap.
    uint32_t getPixel32(int x, int y) const;
    /// The smallest rectangle of the pixels whose colour, masked, equals color (findColor) or
    /// differs from it (not findColor); empty when there is none.
    Rectangle getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor = true) const;
    /// Sets the colour, keeping the pixel's alpha.
    void setPixel(int x, int y, uint32_t rgb);
    /// Sets colour and alpha (alpha stays 0xFF in an opaque bitmap).
    void setPixel32(int x, int y, uint32_t argb);
    /// The pixels of the rectangle, row by row, as big-endian ARGB.
    ByteArray getPixels(const Rectangle& r) const;
    void fillRect(const Rectangle& r, uint32_t argb);
    /// Fills the 4-connected area of the pixel's colour with the new colour.
    void floodFill(int x, int y, uint32_t argb);
    /// Applies a colour transform to the pixels of the rectangle.
    void colorTransform(const Rectangle& r, const ColorTransform& ct);

    /// Draws the display object (its content and children, without its own
    /// transform) through the matrix. blendMode "erase" clears the alpha where
    /// the source is opaque; clipRect limits the pixels touched.
    void draw(const DisplayObject& source, const Matrix& matrix = Matrix(),
              const ColorTransform* ct = nullptr, const std::string& blendMode = "",
              const Rectangle* clipRect = nullptr, bool smoothing = false);
    void draw(const BitmapData& source, const Matrix& matrix = Matrix(), const ColorTransform* ct = nullptr,
              const std::string& blendMode = "", const Rectangle* clipRect = nullptr, bool smoothing = false);
    /// Copies a rectangle of source pixels to destPoint; with mergeAlpha the
    /// source is drawn over the pixels, else it replaces them.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    std::shared_ptr<BitmapData> clone() const;
    void dispose();
    bool disposed() const { return surface_ == nullptr; }
    void lock() {}
    void unlock() { touch(); }

    /// PNG ("png") or JPEG ("jpeg", quality 1..100) of the rectangle; empty on failure.
    ByteArray encode(const Rectangle& r, const std::string& format, int quality = 80) const;
    /// Reads a PNG or a JPEG (told apart by their signatures). Bad data is
    /// logged and answers null.
    static std::shared_ptr<BitmapData> decode(const uint8_t* data, size_t size);
    static std::shared_ptr<BitmapData> decode(const ByteArray& bytes) {
        return decode(bytes.data(), bytes.length());
    }
    static std::shared_ptr<BitmapData> loadFile(const std::string& path);
    bool savePNG(const std::string& path) const;

    /// The Cairo image surface (premultiplied ARGB32), null once disposed.
    cairo_surface_t* surface() const { return surface_; }
    /// Changes on every change of the pixels.
    uint64_t version() const { return version_; }
    /// Call after writing to the surface directly.
    void touch();

  private:
    uint32_t* row(int y) const;

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    cairo_surface_t* surface_ = nullptr;
    uint64_t version_ = 1;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace pf
