#include "platform/native/Mp3Decoder.h"

#include <mpg123.h>

#include <stdexcept>
#include <vector>

#include "platform/native/Sound.h"

namespace pf {

namespace {
struct Handle {
    mpg123_handle* h = nullptr;
    ~Handle() {
        if (h) {
            mpg123_close(h);
            mpg123_delete(h);
        }
    }
};
}  // namespace

std::shared_ptr<Sound> Mp3Decoder::decode(const uint8_t* data, size_t size, const std::string& name) {
    static const bool initialised = mpg123_init() == MPG123_OK;
    if (!initialised) throw std::runtime_error("the MP3 decoder cannot start");
    if (!data || size == 0) throw std::runtime_error("no MP3 data");
    int err = MPG123_OK;
    Handle hd;
    hd.h = mpg123_new(nullptr, &err);
    if (!hd.h) throw std::runtime_error("the MP3 decoder cannot start");
    mpg123_param(hd.h, MPG123_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0);
    mpg123_format_none(hd.h);
    mpg123_format(hd.h, Sound::RATE, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(hd.h) != MPG123_OK) throw std::runtime_error("the MP3 decoder cannot start");

    std::vector<int16_t> pcm;
    std::vector<unsigned char> buf(16384);
    size_t done = 0;
    int r = mpg123_decode(hd.h, data, size, buf.data(), buf.size(), &done);
    bool formatSeen = false;
    for (;;) {
        if (r == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, enc = 0;
            mpg123_getformat(hd.h, &rate, &channels, &enc);
            if (rate != Sound::RATE || channels != Sound::CHANNELS || enc != MPG123_ENC_SIGNED_16)
                throw std::runtime_error("unsupported MP3 format");
            formatSeen = true;
        }
        if (done > 0) {
            auto* s = reinterpret_cast<const int16_t*>(buf.data());
            pcm.insert(pcm.end(), s, s + done / sizeof(int16_t));
        }
        if (r == MPG123_ERR) throw std::runtime_error(std::string("not an MP3 file: ") + mpg123_strerror(hd.h));
        if (r == MPG123_NEED_MORE || r == MPG123_DONE) break;
        r = mpg123_decode(hd.h, nullptr, 0, buf.data(), buf.size(), &done);
    }
    if (!formatSeen || pcm.empty()) throw std::runtime_error("not an MP3 file: no audio frames");
    return std::make_shared<Sound>(std::move(pcm), name);
}

}  // namespace pf
