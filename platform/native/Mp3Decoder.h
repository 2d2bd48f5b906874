#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace pf {

class Sound;

/// Turns MP3 bytes held in memory into a playable sound (libmpg123),
/// resampled to the mixer's 44.1 kHz stereo.
class Mp3Decoder {
  public:
    /// Throws std::runtime_error when the bytes hold no MP3 audio.
    static std::shared_ptr<Sound> decode(const uint8_t* data, size_t size, const std::string& name = {});
};

}  // namespace pf
