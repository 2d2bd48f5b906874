#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/value/Object.h"

namespace pf {

class SoundChannel;

/// A playable sound: decoded samples held in memory (interleaved stereo,
/// 16-bit, at RATE). A sound that is still loading its data says so and
/// sends "complete" when it has loaded.
class Sound : public Object, public EventDispatcher {
  public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    explicit Sound(std::vector<int16_t> samples = {}, std::string name = {});

    /// Length in milliseconds.
    double length() const;
    const std::vector<int16_t>& samples() const { return *samples_; }
    /// The samples, shared with the mixer's voices while they play.
    std::shared_ptr<const std::vector<int16_t>> sharedSamples() const { return samples_; }
    const std::string& name() const { return name_; }

    bool isBuffering() const { return buffering_; }
    void setBuffering(bool b) { buffering_ = b; }
    /// The data has arrived: no longer buffering, "complete" is sent.
    void finishLoading(std::vector<int16_t> samples);

    /// Starts the sound on the current mixer at startMs, repeating loops more
    /// times; none when the runtime refuses.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1) const;

    std::string typeName() const override { return "Sound"; }
    std::string toString() const override { return "[object Sound " + name_ + "]"; }

  private:
    std::shared_ptr<const std::vector<int16_t>> samples_;
    std::string name_;
    bool buffering_ = false;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace pf
