/*
 * Holds decoded samples behind a shared pointer, tells their length and leaves playing to the
 * current mixer.
 */
#include "platform/native/Sound.h"

#include "platform/native/AudioMixer.h"

namespace pf {

Sound::Sound(std::vector<int16_t> samples, std::string name)
    : samples_(std::make_shared<const std::vector<int16_t>>(std::move(samples))), name_(std::move(name)) {}

double Sound::length() const {
    // 88200 samples are 44100 stereo frames, which is 1000 ms.
    return static_cast<double>(samples_->size() / CHANNELS) * 1000.0 / RATE;
}

void Sound::finishLoading(std::vector<int16_t> samples) {
    // A new buffer replaces the old one, so holders of sharedSamples() keep what they had.
    samples_ = std::make_shared<const std::vector<int16_t>>(std::move(samples));
    buffering_ = false;
    dispatchEvent(Event::COMPLETE);
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume) const {
    return AudioMixer::current().start(*this, startMs, loops, volume);
}

}  // namespace pf
