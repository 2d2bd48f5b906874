/*
 * Plays nothing and only keeps time: start hands out a channel and schedules its completion on the
 * current loop, and stopping the channel cancels that task.
 */
#include "platform/native/SilentAudioMixer.h"

#include <algorithm>

#include "platform/loop/EventLoop.h"
#include "platform/native/Sound.h"
#include "platform/native/SoundChannel.h"

namespace pf {

namespace {
class SilentChannel : public SoundChannel {
  public:
    void stop() override {
        SoundChannel::stop();
        end.cancel();
    }
    TaskHandle end;
};
}  // namespace

std::shared_ptr<SoundChannel> SilentAudioMixer::start(const Sound& sound, double startMs, int loops,
                                                      double volume) {
    auto ch = std::make_shared<SilentChannel>();
    ch->setVolume(volume);
    // Endless loops (the music) never end by themselves.
    if (loops < 1000) {
        // The rest of the first pass plus the full repeats: a 2000 ms sound from 500 with loops 2
        // takes 1500 + 4000 = 5500 ms.
        double ms = std::max(0.0, sound.length() - startMs) + sound.length() * std::max(0, loops);
        if (auto* loop = EventLoop::currentOrNull()) {
            // Held weakly, so a pending task does not keep a dropped channel alive.
            std::weak_ptr<SilentChannel> weak = ch;
            ch->end = loop->schedule(static_cast<int64_t>(ms), [weak] {
                if (auto c = weak.lock()) c->complete();
            });
        }
    }
    return ch;
}

}  // namespace pf
