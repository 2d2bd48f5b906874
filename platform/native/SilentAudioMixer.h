#pragma once

#include "platform/native/AudioMixer.h"

namespace pf {

/// A mixer without a device: every start gives a channel that ends, on the
/// current loop's clock, when its sound would have ended.
class SilentAudioMixer : public AudioMixer {
  public:
    std::shared_ptr<SoundChannel> start(const Sound& sound, double startMs, int loops,
                                        double volume) override;
    bool silent() const override { return true; }
};

}  // namespace pf
