/*
 * Plays sounds by adding the active voices together in SDL's audio callback. The loop side adds,
 * changes and stops voices under the device lock, which SDL also holds while the callback runs, so
 * the voice list is not changed in the middle of a mix. Callers hold a channel that knows its
 * voice only by id and its mixer only weakly. A voice that runs out is marked done on the audio
 * thread, its channel is told through the loop's poster, and the next start removes it.
 */
#include "platform/native/SdlAudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/Sound.h"
#include "platform/native/SoundChannel.h"

namespace pf {

// The playback state of one sound. It shares ownership of the samples, so they outlive the Sound
// they came from while the voice exists.
struct SdlAudioMixer::Voice {
    uint64_t id = 0;
    std::shared_ptr<const std::vector<int16_t>> pcm;
    size_t pos = 0;  // in samples (both channels counted)
    long long loopsLeft = 0;
    float volume = 1;
    float pan = 0;
    bool done = false;
    std::weak_ptr<SoundChannel> channel;
};

namespace {
class SdlChannel : public SoundChannel {
  public:
    SdlChannel(std::weak_ptr<SdlAudioMixer> mixer, uint64_t id) : mixer_(std::move(mixer)), id_(id) {}
    void setVolume(double v) override {
        SoundChannel::setVolume(v);
        if (auto m = mixer_.lock()) m->setVoice(id_, volume_, pan_);
    }
    void setPan(double p) override {
        SoundChannel::setPan(p);
        if (auto m = mixer_.lock()) m->setVoice(id_, volume_, pan_);
    }
    void stop() override {
        SoundChannel::stop();
        if (auto m = mixer_.lock()) m->stopVoice(id_);
    }

  private:
    // Weak, so a channel kept by a caller does not hold the audio device open; once the mixer is
    // gone, calls change only the channel itself.
    std::weak_ptr<SdlAudioMixer> mixer_;
    uint64_t id_;
};
}  // namespace

std::shared_ptr<SdlAudioMixer> SdlAudioMixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace(std::string("audio: SDL audio is not available: ") + SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<SdlAudioMixer> m(new SdlAudioMixer());
    SDL_AudioSpec want{};
    want.freq = Sound::RATE;
    want.format = AUDIO_S16SYS;
    want.channels = Sound::CHANNELS;
    want.samples = 1024;
    want.callback = &SdlAudioMixer::callback;
    want.userdata = m.get();
    SDL_AudioSpec have{};
    // The final 0 permits no deviation from the wanted format, so SDL converts for the hardware
    // and mix can rely on 16-bit stereo.
    m->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m->device_ == 0) {
        trace(std::string("audio: no audio device opens: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // A device opens paused. The poster is set before playback starts because the audio thread
    // reads it.
    if (auto* loop = EventLoop::currentOrNull()) m->poster_ = loop->poster();
    SDL_PauseAudioDevice(m->device_, 0);
    return m;
}

SdlAudioMixer::~SdlAudioMixer() {
    // When opening the device failed, device_ is 0 and open has already shut the subsystem down,
    // so it must not be done twice.
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::shared_ptr<SoundChannel> SdlAudioMixer::start(const Sound& sound, double startMs, int loops,
                                                   double volume) {
    auto pcm = sound.sharedSamples();
    if (!pcm || pcm->empty()) return nullptr;
    auto v = std::make_shared<Voice>();
    // Milliseconds become frames, then samples: at 44100 Hz, 500 ms is frame 22050 and position
    // 44100 in stereo. A start beyond the end is held at the end.
    size_t frame = static_cast<size_t>(std::max(0.0, startMs) * Sound::RATE / 1000.0);
    v->pos = std::min(frame * Sound::CHANNELS, pcm->size());
    v->pcm = std::move(pcm);
    // Counts the repeats after the first pass, so 2 plays the sound three times and a negative
    // value plays it once.
    v->loopsLeft = std::max(0, loops);
    v->volume = static_cast<float>(std::clamp(volume, 0.0, 1.0));
    SDL_LockAudioDevice(device_);
    // Finished voices are dropped here, before the limit is checked, so they do not take up
    // places; the audio callback only marks them.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const auto& x) { return x->done; }),
                  voices_.end());
    if (voices_.size() >= MAX_VOICES) {
        SDL_UnlockAudioDevice(device_);
        return nullptr;
    }
    v->id = nextId_++;
    voices_.push_back(v);
    SDL_UnlockAudioDevice(device_);
    auto ch = std::make_shared<SdlChannel>(weak_from_this(), v->id);
    ch->setVolume(volume);
    v->channel = ch;
    return ch;
}

void SdlAudioMixer::setVoice(uint64_t id, double volume, double pan) {
    SDL_LockAudioDevice(device_);
    for (auto& v : voices_)
        if (v->id == id) {
            v->volume = static_cast<float>(volume);
            v->pan = static_cast<float>(pan);
        }
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioMixer::stopVoice(uint64_t id) {
    SDL_LockAudioDevice(device_);
    // Only marks the voice, which mix then skips; it stays in the list until the next start.
    for (auto& v : voices_)
        if (v->id == id) v->done = true;
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioMixer::callback(void* self, uint8_t* stream, int len) {
    // The length is in bytes: 4096 bytes are 2048 samples, or 1024 stereo frames.
    static_cast<SdlAudioMixer*>(self)->mix(reinterpret_cast<int16_t*>(stream),
                                           static_cast<size_t>(len) / sizeof(int16_t) / Sound::CHANNELS);
}

void SdlAudioMixer::mix(int16_t* out, size_t frames) {
    // Summing in float leaves room above the 16-bit range until the final clamp: 30000 plus 10000
    // comes out as 32767 instead of wrapping round.
    std::vector<float> acc(frames * Sound::CHANNELS, 0.f);
    for (auto& v : voices_) {
        if (v->done) continue;
        const auto& pcm = *v->pcm;
        // Panning only lowers the far side: at 0 both sides keep the full volume, at 0.5 the left
        // is halved and the right is unchanged.
        const float left = v->volume * std::min(1.f, 1.f - v->pan);
        const float right = v->volume * std::min(1.f, 1.f + v->pan);
        for (size_t i = 0; i < frames && !v->done; ++i) {
            if (v->pos + 1 >= pcm.size()) {
                // After a rewind the code falls through and plays the first frame in this same
                // output frame, so loops join without a gap.
                if (v->loopsLeft > 0) {
                    --v->loopsLeft;
                    v->pos = 0;
                } else {
                    v->done = true;
                    // Reached only when a sound runs out, since a stopped voice is skipped above.
                    // The completion is handed to the loop's thread and does nothing if the
                    // channel has been released by then.
                    if (poster_) {
                        std::weak_ptr<SoundChannel> weak = v->channel;
                        poster_->post([weak] {
                            if (auto c = weak.lock()) c->complete();
                        });
                    }
                    break;
                }
            }
            acc[i * 2] += pcm[v->pos] * left;
            acc[i * 2 + 1] += pcm[v->pos + 1] * right;
            v->pos += 2;
        }
    }
    for (size_t i = 0; i < acc.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768.f, 32767.f));
}

}  // namespace pf
