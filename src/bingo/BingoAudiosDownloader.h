#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Map.h"
#include "sound/Playlist.h"

namespace pf {
class Sound;
class TextField;
}  // namespace pf

namespace zt {

/// The hall's recorded voices, one for the whole app: the file list of the user's language, fetched
/// one file at a time through the shared resource loader (cached on the device, so a list already
/// fetched is back within the call), the decoded voices by file name, and their queue. The voices
/// outlive every hall, so a hall opened again plays what an earlier one decoded. The download's
/// progress shows in the open hall's text field while that hall is the active screen.
class BingoAudiosDownloader {
  public:
    /// The progress text field, or null while no hall is the active screen.
    using ProgressField = std::function<std::shared_ptr<pf::TextField>()>;

    /// The app's downloader; the first call makes it and starts loading the user's language.
    static BingoAudiosDownloader& getIntance();
    /// Whether the app has made it yet.
    static bool exists();
    /// Drops it (tests, which start as a fresh process would).
    static void reset();

    ~BingoAudiosDownloader();
    BingoAudiosDownloader(const BingoAudiosDownloader&) = delete;
    BingoAudiosDownloader& operator=(const BingoAudiosDownloader&) = delete;

    /// Chooses the list of the current locale and loads it; the queue goes on undisturbed.
    void reloadSoundResource();
    /// Queues a voice by file name (a missing one falls back to its "_alt" form, else is silent).
    void playSound(const std::string& fileName);
    /// Plays a voice at once, beside the queue, with the same fallback.
    void playSoundWithoutPlaylist(const std::string& fileName);
    /// Stops the queued voice; later calls are heard again.
    void stopSound();
    /// Starts every held voice at once (a check of the mixer by ear); returns how many started.
    int playAllSoundsAtTheSameTimeForTest();
    /// Whether a decoded voice is held under the name.
    bool has(const std::string& fileName) const;
    /// Where the progress shows from now on (the hall being set up gives its own field).
    void setProgressField(ProgressField field) { field_ = std::move(field); }

    /// The recordings of a locale ("_pt_BR", "_en_US" …): the tutorial's six numbers first.
    static std::vector<std::string> getSoundListByLanguage(const std::string& locale);

    pf::Map audioMap;
    Playlist playList;
    /// The list of the last load.
    std::vector<std::string> soundList;

  private:
    BingoAudiosDownloader();
    std::shared_ptr<pf::Sound> soundFor(const std::string& fileName) const;
    void showDownloadPercent(double fraction);
    void hideDownloadPercent(double fraction);

    ProgressField field_;
    // Loader answers that arrive after the downloader has been dropped find this token expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt
