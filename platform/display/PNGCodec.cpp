/*
 * Converts between bitmaps and PNG bytes in memory with libpng's simplified API. Encoding clips
 * the requested rectangle to the bitmap and packs its pixels into a byte buffer for libpng;
 * decoding has libpng fill such a buffer, then writes it into a Cairo surface as premultiplied
 * pixels. Failures are traced and give an empty vector or null.
 */
#include "platform/display/PNGCodec.h"

#include <png.h>

#include <cstring>

#include "platform/display/BitmapData.h"
#include "platform/loop/Trace.h"

namespace pf {

bool PNGCodec::isPNG(const uint8_t* data, size_t size) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The length test comes first, so a buffer under 8 bytes is never compared.
    return size >= 8 && std::memcmp(data, sig, 8) == 0;
}

std::vector<uint8_t> PNGCodec::encode(const BitmapData& bitmap, const Rectangle& rect) {
    Rectangle r = rect.intersection(bitmap.rect());
    int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    // Fractions are cut off, so a rectangle 0.5 wide gives w = 0 and nothing is encoded.
    int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    if (w <= 0 || h <= 0 || bitmap.disposed()) {
        trace("PNG encode: nothing to encode");
        return {};
    }
    const bool alpha = bitmap.transparent();
    const int channels = alpha ? 4 : 3;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * channels);
    size_t k = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t c = bitmap.getPixel32(x0 + x, y0 + y);
            // The pixel is 0xAARRGGBB, while libpng wants the bytes in the order R, G, B, A:
            // 0x80112233 becomes 11 22 33 80.
            pixels[k++] = static_cast<uint8_t>(c >> 16);
            pixels[k++] = static_cast<uint8_t>(c >> 8);
            pixels[k++] = static_cast<uint8_t>(c);
            if (alpha) pixels[k++] = static_cast<uint8_t>(c >> 24);
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call writes the data and
    // sets size to the bytes used.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
        trace(std::string("PNG encode failed: ") + image.message);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) {
        trace(std::string("PNG encode failed: ") + image.message);
        return {};
    }
    out.resize(size);
    return out;
}

std::shared_ptr<BitmapData> PNGCodec::decode(const uint8_t* data, size_t size) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        trace(std::string("PNG decode failed: ") + image.message);
        png_image_free(&image);
        return nullptr;
    }
    // Only the header has been read here, so an oversized picture is refused before its pixels are
    // allocated.
    if (image.width == 0 || image.height == 0 || image.width > BitmapData::MAX_SIDE ||
        image.height > BitmapData::MAX_SIDE) {
        trace("PNG decode failed: picture of " + std::to_string(image.width) + " x " +
              std::to_string(image.height) + " is outside the size limit");
        png_image_free(&image);
        return nullptr;
    }
    // Must be set before PNG_IMAGE_SIZE and the final read, which both depend on the format.
    image.format = PNG_FORMAT_RGBA;
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        trace(std::string("PNG decode failed: ") + image.message);
        png_image_free(&image);
        return nullptr;
    }
    auto bmp = BitmapData::create(w, h, true, 0);
    unsigned char* base = cairo_image_surface_get_data(bmp->surface());
    int stride = cairo_image_surface_get_stride(bmp->surface());
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may exceed w * 4, so each row is found from the base.
        auto* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * stride);
        const uint8_t* src = pixels.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x, src += 4) {
            uint32_t a = src[3];
            // Cairo's ARGB32 holds premultiplied colour; adding 127 rounds to nearest: 201 at
            // alpha 128 gives 25855 / 255 = 101, not 100.
            uint32_t r = (src[0] * a + 127) / 255, g = (src[1] * a + 127) / 255, b = (src[2] * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(bmp->surface());
    bmp->touch();
    return bmp;
}

}  // namespace pf
