/*
 * Keeps volume and pan in range, and sends "soundComplete" at most once and not after a stop.
 */
#include "platform/native/SoundChannel.h"

#include <algorithm>

namespace pf {

void SoundChannel::setVolume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
}

void SoundChannel::setPan(double p) {
    pan_ = std::clamp(p, -1.0, 1.0);
}

void SoundChannel::complete() {
    if (stopped_ || completed_) return;
    completed_ = true;
    dispatchEvent(SOUND_COMPLETE);
}

}  // namespace pf
