#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/native/AudioMixer.h"

namespace pf {

class LoopPoster;

/// Mixes the playing sounds into one SDL2 audio device (44.1 kHz stereo).
/// SDL's audio thread reads the voices under the device lock; channels that
/// end are reported on the loop's thread.
class SdlAudioMixer : public AudioMixer, public std::enable_shared_from_this<SdlAudioMixer> {
  public:
    static constexpr size_t MAX_VOICES = 32;

    /// None (with a console line) when SDL audio or the device cannot be opened.
    static std::shared_ptr<SdlAudioMixer> open();
    ~SdlAudioMixer() override;

    std::shared_ptr<SoundChannel> start(const Sound& sound, double startMs, int loops,
                                        double volume) override;
    bool silent() const override { return false; }

    struct Voice;
    void setVoice(uint64_t id, double volume, double pan);
    void stopVoice(uint64_t id);

  private:
    SdlAudioMixer() = default;
    static void callback(void* self, uint8_t* stream, int len);
    void mix(int16_t* out, size_t frames);

    uint32_t device_ = 0;
    std::vector<std::shared_ptr<Voice>> voices_;
    uint64_t nextId_ = 1;
    std::shared_ptr<LoopPoster> poster_;
};

}  // namespace pf
