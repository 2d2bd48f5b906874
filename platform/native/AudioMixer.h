#pragma once

#include <memory>

namespace pf {

class Sound;
class SoundChannel;

/// The runtime's sound output. The first use opens the audio device (SDL2
/// audio only, no window); when none opens, or when silence is asked for
/// (ZT_SILENT_AUDIO=1 or SDL_AUDIODRIVER=dummy), a silent mixer stands in,
/// whose channels end on the loop's clock after their length.
class AudioMixer {
  public:
    virtual ~AudioMixer() = default;
    /// Starts a sound; none when the runtime refuses (no data, no free voice).
    virtual std::shared_ptr<SoundChannel> start(const Sound& sound, double startMs, int loops,
                                                double volume) = 0;
    virtual bool silent() const = 0;

    static AudioMixer& current();
    /// Replaces the mixer (tests install a fake one).
    static void install(std::shared_ptr<AudioMixer> mixer);
    /// Closes the mixer; the next use opens one again.
    static void reset();
};

}  // namespace pf
