/*
 * Picks the one mixer in use on first demand and keeps it until it is replaced or reset.
 * Installing an empty pointer has the effect of a reset.
 */
#include "platform/native/AudioMixer.h"

#include <cstdlib>
#include <cstring>

#include "platform/loop/Trace.h"
#include "platform/native/SdlAudioMixer.h"
#include "platform/native/SilentAudioMixer.h"

namespace pf {

namespace {
std::shared_ptr<AudioMixer>& audioMixerSlot() {
    static std::shared_ptr<AudioMixer> m;
    return m;
}
// Only the exact values "1" and "dummy" ask for silence.
bool silenceAsked() {
    const char* s = std::getenv("ZT_SILENT_AUDIO");
    if (s && std::strcmp(s, "1") == 0) return true;
    const char* d = std::getenv("SDL_AUDIODRIVER");
    return d && std::strcmp(d, "dummy") == 0;
}
}  // namespace

AudioMixer& AudioMixer::current() {
    auto& m = audioMixerSlot();
    if (!m) {
        if (!silenceAsked()) {
            // An empty result from open() leaves the slot empty, and the silent mixer below then
            // fills it, so the dereference at the end is valid.
            auto sdl = SdlAudioMixer::open();
            if (sdl) m = sdl;
        }
        if (!m) {
            trace("audio: no audio device in use, sounds are silent");
            m = std::make_shared<SilentAudioMixer>();
        }
    }
    return *m;
}

void AudioMixer::install(std::shared_ptr<AudioMixer> mixer) {
    audioMixerSlot() = std::move(mixer);
}

void AudioMixer::reset() {
    audioMixerSlot().reset();
}

}  // namespace pf
