/*
 * Decodes a whole MP3 from memory into 16-bit stereo samples and wraps them in a Sound. The bytes
 * are fed to libmpg123 in one go, then drained buffer by buffer into one vector. Audio at another
 * rate is resampled at the end. Failures are thrown as std::runtime_error.
 */
#include "platform/native/Mp3Decoder.h"

#include <mpg123.h>

#include <stdexcept>
#include <vector>

#include "platform/native/Sound.h"

namespace pf {

namespace {
// Frees the decoder on every way out of decode(), including the throws.
struct Handle {
    mpg123_handle* h = nullptr;
    ~Handle() {
        if (h) {
            mpg123_close(h);
            mpg123_delete(h);
        }
    }
};
/// Linear resampling of interleaved stereo to the mixer's rate.
std::vector<int16_t> resample(const std::vector<int16_t>& in, long rate) {
    const size_t frames = in.size() / 2;
    const size_t outFrames =
        static_cast<size_t>(static_cast<double>(frames) * Sound::RATE / static_cast<double>(rate));
    std::vector<int16_t> out(outFrames * 2);
    // Input frames to advance per output frame. From 22050 to 44100 Hz the step is 0.5: four
    // frames become eight, and output 3 sits at 1.5, halfway between frames 1 and 2.
    const double step = static_cast<double>(rate) / Sound::RATE;
    for (size_t i = 0; i < outFrames; ++i) {
        double pos = static_cast<double>(i) * step;
        size_t a = static_cast<size_t>(pos);
        // The last frame has no successor, so it is blended with itself rather than read past the
        // end.
        size_t b = a + 1 < frames ? a + 1 : a;
        double f = pos - static_cast<double>(a);
        for (size_t c = 0; c < 2; ++c)
            out[i * 2 + c] = static_cast<int16_t>(in[a * 2 + c] * (1 - f) + in[b * 2 + c] * f);
    }
    return out;
}
}  // namespace

std::shared_ptr<Sound> Mp3Decoder::decode(const uint8_t* data, size_t size, const std::string& name) {
    // Runs once per process; a failed start is remembered too, so later calls throw as well.
    static const bool initialised = mpg123_init() == MPG123_OK;
    if (!initialised) throw std::runtime_error("the MP3 decoder cannot start");
    if (!data || size == 0) throw std::runtime_error("no MP3 data");
    int err = MPG123_OK;
    Handle hd;
    hd.h = mpg123_new(nullptr, &err);
    if (!hd.h) throw std::runtime_error("the MP3 decoder cannot start");
    mpg123_param(hd.h, MPG123_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0);
    // Clears the accepted formats so that just the ones added below, 16-bit stereo at each rate
    // the library knows, can come out.
    mpg123_format_none(hd.h);
    const long* rates = nullptr;
    size_t nrates = 0;
    mpg123_rates(&rates, &nrates);
    for (size_t i = 0; i < nrates; ++i) mpg123_format(hd.h, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(hd.h) != MPG123_OK) throw std::runtime_error("the MP3 decoder cannot start");

    std::vector<int16_t> pcm;
    std::vector<unsigned char> buf(16384);
    size_t done = 0;
    int r = mpg123_decode(hd.h, data, size, buf.data(), buf.size(), &done);
    bool formatSeen = false;
    long rate = 0;
    for (;;) {
        if (r == MPG123_NEW_FORMAT) {
            int channels = 0, enc = 0;
            mpg123_getformat(hd.h, &rate, &channels, &enc);
            if (rate <= 0 || channels != Sound::CHANNELS || enc != MPG123_ENC_SIGNED_16)
                throw std::runtime_error("unsupported MP3 format");
            formatSeen = true;
        }
        // Samples are taken before the status is tested, because the call that reports the end may
        // also have delivered data. done counts bytes, hence the division: 16384 bytes are 8192
        // samples, or 4096 stereo frames.
        if (done > 0) {
            auto* s = reinterpret_cast<const int16_t*>(buf.data());
            pcm.insert(pcm.end(), s, s + done / sizeof(int16_t));
        }
        if (r == MPG123_ERR)
            throw std::runtime_error(std::string("not an MP3 file: ") + mpg123_strerror(hd.h));
        // Needing more input is a normal end here, since all the bytes were fed by the first call.
        if (r == MPG123_NEED_MORE || r == MPG123_DONE) break;
        // Passing no new input makes the library continue with what it has already buffered.
        r = mpg123_decode(hd.h, nullptr, 0, buf.data(), buf.size(), &done);
    }
    if (!formatSeen || pcm.empty()) throw std::runtime_error("not an MP3 file: no audio frames");
    return std::make_shared<Sound>(rate == Sound::RATE ? std::move(pcm) : resample(pcm, rate), name);
}

}  // namespace pf
