#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/value/Map.h"
#include "sound/Playlist.h"

namespace pf {
class Sound;
}

namespace zt {

/// Fetches the edition's sound files one after another, decodes each as it
/// arrives and plays catalogue sounds by file name.
class AudiosDownloader {
  public:
    static AudiosDownloader& init();
    static AudiosDownloader& getIntance() { return init(); }
    /// Drops the instance (tests).
    static void reset();

    void playSound(const std::string& fileName, double startTimeMs = 0);
    void playLoop(const std::string& fileName);
    void playSoundWithPlaylist(const std::string& fileName);
    void stopSound();
    void reloadSoundResource();
    std::shared_ptr<pf::Sound> getSoundByFileName(const std::string& fileName) const;

    std::vector<std::string> audiosToDownload;
    std::string EXTERNAL_PATH;
    pf::Map audioMap;
    std::unique_ptr<Playlist> playList;

  private:
    AudiosDownloader();
    void download();
    static std::string basePath();
};

}  // namespace zt
