/*
 * Converts between JPEG bytes and bitmaps on top of libjpeg. Encoding copies the chosen area into
 * packed RGB rows and lets writeJpeg compress them; decoding reads the header first, checks the
 * size, creates the bitmap and then has readPixels fill its cairo memory. Library errors reach
 * onError, which stores the message and jumps back into the running helper; that returns false,
 * and its public caller logs, destroys the library object and returns an empty or null result.
 */
#include "platform/display/JPEGCodec.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/loop/Trace.h"

namespace pf {

namespace {

// pub must stay the first member: the library keeps a pointer to it, and onError casts that
// pointer back to the whole struct.
struct ErrorManager {
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
};

void onError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    // An error_exit handler must not return to the library, so this jumps to the setjmp armed by
    // the helper now running.
    longjmp(err->jump, 1);
}

void onMessage(j_common_ptr) {}

// The library leaves by longjmp on errors: the functions that call it hold
// no C++ objects and keep their state on the heap.
struct DecodeState {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    // Set once the library object exists, so the caller knows whether to destroy it.
    bool created = false;
    int width = 0;
    int height = 0;
};

struct EncodeState {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    // Allocated by the library because it starts null with size 0; encode() copies the bytes and
    // frees it.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    bool created = false;
};

bool readHeader(DecodeState* s, const uint8_t* data, size_t size) {
    s->cinfo.err = jpeg_std_error(&s->err.pub);
    s->err.pub.error_exit = onError;
    s->err.pub.output_message = onMessage;
    if (setjmp(s->err.jump)) return false;
    jpeg_create_decompress(&s->cinfo);
    s->created = true;
    jpeg_mem_src(&s->cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&s->cinfo, TRUE);
    s->width = static_cast<int>(s->cinfo.image_width);
    s->height = static_cast<int>(s->cinfo.image_height);
    return true;
}

bool readPixels(DecodeState* s, unsigned char* base, int stride) {
    // Armed again because the jump buffer set in readHeader became invalid when that function
    // returned.
    if (setjmp(s->err.jump)) return false;
    // Cairo's ARGB32 is B, G, R, A in memory on little-endian machines.
    s->cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&s->cinfo);
    // The caller's bitmap has the header's size, so a larger output would be written past its
    // rows.
    if (static_cast<int>(s->cinfo.output_width) != s->width ||
        static_cast<int>(s->cinfo.output_height) != s->height)
        return false;
    while (s->cinfo.output_scanline < s->cinfo.output_height) {
        // The stride can be larger than width * 4; with a stride of 416, row 3 starts at byte
        // 1248.
        JSAMPROW rows[1] = {base + static_cast<size_t>(s->cinfo.output_scanline) * stride};
        jpeg_read_scanlines(&s->cinfo, rows, 1);
    }
    jpeg_finish_decompress(&s->cinfo);
    return true;
}

bool writeJpeg(EncodeState* s, const uint8_t* rgb, int w, int h, int quality) {
    s->cinfo.err = jpeg_std_error(&s->err.pub);
    s->err.pub.error_exit = onError;
    s->err.pub.output_message = onMessage;
    if (setjmp(s->err.jump)) return false;
    jpeg_create_compress(&s->cinfo);
    s->created = true;
    jpeg_mem_dest(&s->cinfo, &s->out, &s->outSize);
    s->cinfo.image_width = static_cast<JDIMENSION>(w);
    s->cinfo.image_height = static_cast<JDIMENSION>(h);
    s->cinfo.input_components = 3;
    s->cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; quality follows because the
    // defaults would overwrite it.
    jpeg_set_defaults(&s->cinfo);
    jpeg_set_quality(&s->cinfo, quality, TRUE);
    jpeg_start_compress(&s->cinfo, TRUE);
    while (s->cinfo.next_scanline < s->cinfo.image_height) {
        // Source rows are packed without padding: at w = 10, row 2 starts at byte 60.
        JSAMPROW rows[1] = {const_cast<uint8_t*>(rgb) + static_cast<size_t>(s->cinfo.next_scanline) * w * 3};
        jpeg_write_scanlines(&s->cinfo, rows, 1);
    }
    jpeg_finish_compress(&s->cinfo);
    return true;
}

}  // namespace

bool JPEGCodec::isJPEG(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::vector<uint8_t> JPEGCodec::encode(const BitmapData& bitmap, const Rectangle& rect, int quality) {
    Rectangle r = rect.intersection(bitmap.rect());
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    if (w <= 0 || h <= 0 || bitmap.disposed()) {
        trace("JPEG encode: nothing to encode");
        return {};
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    size_t k = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t c = bitmap.getPixel32(x0 + x, y0 + y);
            uint32_t a = c >> 24;
            // Transparent parts are flattened onto white, as a photo viewer shows them.
            auto flat = [a](uint32_t v) {
                // Weights the colour and white by alpha, adding 127 to round: v = 200 at a = 128
                // gives (25600 + 32385 + 127) / 255 = 227, and a = 0 gives 255.
                return static_cast<uint8_t>((v * a + 255 * (255 - a) + 127) / 255);
            };
            rgb[k++] = flat((c >> 16) & 0xFF);
            rgb[k++] = flat((c >> 8) & 0xFF);
            rgb[k++] = flat(c & 0xFF);
        }
    }
    auto state = std::make_unique<EncodeState>();
    std::vector<uint8_t> result;
    if (writeJpeg(state.get(), rgb.data(), w, h, quality < 1 ? 1 : (quality > 100 ? 100 : quality)))
        result.assign(state->out, state->out + state->outSize);
    else
        trace(std::string("JPEG encode failed: ") + state->err.message);
    if (state->created) jpeg_destroy_compress(&state->cinfo);
    std::free(state->out);
    return result;
}

std::shared_ptr<BitmapData> JPEGCodec::decode(const uint8_t* data, size_t size) {
    if (!isJPEG(data, size)) {
        trace("JPEG decode failed: not a JPEG");
        return nullptr;
    }
    auto state = std::make_unique<DecodeState>();
    std::shared_ptr<BitmapData> result;
    if (!readHeader(state.get(), data, size)) {
        trace(std::string("JPEG decode failed: ") + state->err.message);
    } else if (state->width <= 0 || state->height <= 0 || state->width > BitmapData::MAX_SIDE ||
               state->height > BitmapData::MAX_SIDE) {
        trace("JPEG decode failed: picture of " + std::to_string(state->width) + " x " +
              std::to_string(state->height) + " is outside the size limit");
    } else {
        // Created only after the size check, so a header with huge dimensions allocates no bitmap.
        auto bitmap = BitmapData::create(state->width, state->height, false, 0xFF000000);
        // Cairo needs a flush before its pixels are written directly and mark_dirty afterwards, or
        // it may draw from stale data.
        cairo_surface_flush(bitmap->surface());
        if (readPixels(state.get(), cairo_image_surface_get_data(bitmap->surface()),
                       cairo_image_surface_get_stride(bitmap->surface()))) {
            cairo_surface_mark_dirty(bitmap->surface());
            bitmap->touch();
            result = bitmap;
        } else {
            trace(std::string("JPEG decode failed: ") + state->err.message);
        }
    }
    if (state->created) jpeg_destroy_decompress(&state->cinfo);
    return result;
}

}  // namespace pf
