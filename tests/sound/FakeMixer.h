#pragma once

#include <memory>
#include <vector>

#include "platform/native/AudioMixer.h"
#include "platform/native/Sound.h"
#include "platform/native/SoundChannel.h"

namespace zt::test {

/// A mixer the test drives: it records every start, can refuse starts and
/// ends channels when told.
class FakeMixer : public pf::AudioMixer {
  public:
    struct Start {
        std::string sound;
        double startMs;
        int loops;
        double volume;
        std::shared_ptr<pf::SoundChannel> channel;
    };
    std::shared_ptr<pf::SoundChannel> start(const pf::Sound& s, double startMs, int loops,
                                            double volume) override {
        if (refuse) return nullptr;
        auto ch = std::make_shared<pf::SoundChannel>();
        ch->setVolume(volume);
        starts.push_back({s.name(), startMs, loops, volume, ch});
        return ch;
    }
    bool silent() const override { return true; }
    /// The sound of start i plays to its end.
    void end(size_t i) {
        auto ch = starts.at(i).channel;
        ch->complete();
    }
    int playingChannels() const {
        int n = 0;
        for (const auto& s : starts) n += !s.channel->completed() && !s.channel->stopped();
        return n;
    }
    bool refuse = false;
    std::vector<Start> starts;
};

}  // namespace zt::test
