/*
 * Fetches the edition's sounds into a map keyed by file name and plays them from there. The single
 * instance is built by the first init(), and its constructor starts the download when sound is
 * enabled. The map is filled when the batch ends, so until then the play methods find nothing, log
 * it at debug level and return. reloadSoundResource() asks again while the map holds fewer sounds
 * than the list.
 */
#include "sound/AudiosDownloader.h"

#include <memory>

#include "platform/native/Sound.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/AppShell.h"
#include "utils/ExtendedResource.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/SiteDownload.h"

namespace zt {

namespace {
std::unique_ptr<AudiosDownloader>& downloaderSlot() {
    static std::unique_ptr<AudiosDownloader> d;
    return d;
}
Logger& downloaderLog() {
    return Logger::getLogger("sound::AudiosDownloader");
}
}  // namespace

AudiosDownloader& AudiosDownloader::init() {
    if (!downloaderSlot()) downloaderSlot().reset(new AudiosDownloader());
    return *downloaderSlot();
}

// References handed out by init() are no longer valid after this. The next init() builds a new
// instance with an empty map.
void AudiosDownloader::reset() {
    downloaderSlot().reset();
}

std::string AudiosDownloader::basePath() {
    return ResourceBundle::getConf("path_url_sounds_bundle_" + AppShell::getEnviroment());
}

// With sound disabled the list and the path are still set, but there is no playlist and no
// request. That is why reloadSoundResource() and playSoundWithPlaylist() create the playlist
// themselves when it is null.
AudiosDownloader::AudiosDownloader() {
    SoundMananger::installDecoder();
    audiosToDownload = GameSoundsFiles::getAppSounds();
    EXTERNAL_PATH = basePath();
    if (!SoundMananger::enabled) return;
    playList = std::make_unique<Playlist>();
    download();
}

void AudiosDownloader::download() {
    if (audiosToDownload.empty()) return;
    // One console line for the files that failed, once every file has answered.
    struct Tally {
        size_t answered = 0, failed = 0;
    };
    // Shared because the callbacks can run after download() has returned; each holds its own
    // reference to the same counts.
    auto tally = std::make_shared<Tally>();
    const size_t total = audiosToDownload.size();
    auto answered = [tally, total](bool ok) {
        if (!ok) ++tally->failed;
        // Only the last answer can log: with 100 files and 3 failures, one line appears at the
        // 100th answer. This relies on one answer, good or bad, for every file.
        if (++tally->answered == total && tally->failed > 0)
            downloaderLog().at(SiteDownload::failureLevel(), "sounds: {} files not downloaded, will retry",
                               static_cast<int>(tally->failed));
    };
    try {
        ExtendedResource::getInstance(EXTERNAL_PATH)
            .loadResourceListAsAudio(
                audiosToDownload,
                [answered](const std::string&, const pf::Value&, double) { answered(true); },
                [answered](const std::string& name, double) {
                    downloaderLog().debug("sound not downloaded: {}", name);
                    answered(false);
                },
                [this](const pf::Map& sounds, double) {
                    // Only decoded sounds count; a file that is not MP3 has no entry.
                    pf::Map playable;
                    for (const auto& [name, v] : sounds.entries())
                        if (v.isObject() && v.objectAs<pf::Sound>()) playable.put(name, v);
                    // The new map replaces the old one whole; nothing is merged.
                    audioMap = std::move(playable);
                },
                false);
    } catch (const std::exception& e) {
        downloaderLog().exception("the sound download cannot start", e);
    }
}

std::shared_ptr<pf::Sound> AudiosDownloader::getSoundByFileName(const std::string& fileName) const {
    pf::Value v = audioMap.getValue(fileName);
    if (v.isObject()) return v.objectAs<pf::Sound>();
    // The name is retried with its last four characters replaced, so "click.wav" finds
    // "click.mp3". Shorter names must stop here, as the unsigned subtraction would wrap around.
    if (fileName.size() < 4) return nullptr;
    v = audioMap.getValue(fileName.substr(0, fileName.size() - 4) + ".mp3");
    return v.isObject() ? v.objectAs<pf::Sound>() : nullptr;
}

void AudiosDownloader::playSound(const std::string& fileName, double startTimeMs) {
    if (!SoundMananger::enabled) return;
    auto s = getSoundByFileName(fileName);
    if (!s) {
        downloaderLog().debug("sound not available yet: {}", fileName);
        return;
    }
    SoundMananger::playSound(s, 1, startTimeMs);
}

void AudiosDownloader::playLoop(const std::string& fileName) {
    if (!SoundMananger::enabled) return;
    auto s = getSoundByFileName(fileName);
    if (!s) {
        downloaderLog().debug("sound not available yet: {}", fileName);
        return;
    }
    SoundMananger::playLoop(s);
}

void AudiosDownloader::playSoundWithPlaylist(const std::string& fileName) {
    if (!SoundMananger::enabled) return;
    auto s = getSoundByFileName(fileName);
    if (!s) {
        downloaderLog().debug("sound not available yet: {}", fileName);
        return;
    }
    if (!playList) playList = std::make_unique<Playlist>();
    playList->addAndPlay(s);
}

void AudiosDownloader::stopSound() {
    if (playList) playList->stop();
}

void AudiosDownloader::reloadSoundResource() {
    if (!SoundMananger::enabled) return;
    // A shortfall requests the whole list again, not only the missing names, after reading the
    // path anew.
    if (audioMap.length() == audiosToDownload.size()) return;
    EXTERNAL_PATH = basePath();
    if (!playList) playList = std::make_unique<Playlist>();
    download();
}

}  // namespace zt
