#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FakeMixer.h"
#include "extension/ExtensionManager.h"
#include "platform/native/Sound.h"
#include "sound/AudiosDownloader.h"
#include "sound/SoundMananger.h"

namespace zt::test {

/// The sounds a test hears: a mixer that records every start, sound effects on, and a sound store
/// holding only the files the test gives it (short silences); all of it undone at the end.
class HeardSounds {
  public:
    HeardSounds() : mixer(std::make_shared<FakeMixer>()) {
        pf::AudioMixer::install(mixer);
        SoundMananger::reset();
        SoundMananger::enabled = true;
        ExtensionManager::getInstance();
        AudiosDownloader::reset();
    }
    ~HeardSounds() {
        AudiosDownloader::reset();
        SoundMananger::reset();
        pf::AudioMixer::reset();
    }
    HeardSounds(const HeardSounds&) = delete;
    HeardSounds& operator=(const HeardSounds&) = delete;

    /// The files arrive in the sound store, as a download would bring them.
    void download(const std::vector<std::string>& files) {
        for (const auto& file : files)
            AudiosDownloader::getIntance().audioMap.put(
                file, pf::Value(std::make_shared<pf::Sound>(std::vector<int16_t>(4410, 0), file)));
    }
    /// Every sound started so far plays to its end (the player allows only a few at once).
    void endAll() {
        for (size_t i = 0; i < mixer->starts.size(); ++i)
            if (!mixer->starts[i].channel->completed() && !mixer->starts[i].channel->stopped()) mixer->end(i);
    }
    /// How many times the file started playing.
    int count(const std::string& file) const {
        int n = 0;
        for (const auto& start : mixer->starts) n += start.sound == file;
        return n;
    }
    /// How many times any file whose name begins with the prefix started playing.
    int countPrefix(const std::string& prefix) const {
        int n = 0;
        for (const auto& start : mixer->starts) n += start.sound.rfind(prefix, 0) == 0;
        return n;
    }

    std::shared_ptr<FakeMixer> mixer;
};

}  // namespace zt::test
