/*
 * Runs the sound downloader against a local HTTP server and a recording mixer, and checks which
 * sounds it ends up holding and playing. The fixture replaces process-wide state (game list, app
 * facts, configuration, trace sink, mixer) before a test calls init(), because the download
 * address and the wanted files come from that state. A test then pumps the loop until the
 * downloads have settled and looks sounds up by file name. The destructor puts the shared state
 * back, so that one test's server address or mixer does not reach the next.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FakeMixer.h"
#include "game/GameType.h"
#include "platform/loop/Trace.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "support/HttpServer.h"
#include "support/ManualLoop.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "utils/AppShell.h"
#include "utils/ExtendedResource.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::AudiosDownloader;
using zt::GameSoundsFiles;
using zt::SoundMananger;

// Binary mode keeps the MP3 bytes as they are on disk. A path that cannot be opened gives an empty
// string and no error, so the server would then answer with an empty body.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AudiosDownloaderTest : public zt::test::ManualLoopTest {
  protected:
    AudiosDownloaderTest() {
        // The sink writes into this fixture's console, so the previous one is kept and put back
        // before the fixture's members are gone.
        old = pf::setTraceSink([this](const std::string& l) { console.push_back(l); });
        savedGames = zt::GameType::allGamesList;
        // The edition key and the game list together decide which sound groups are wanted. Both
        // are pinned here because the count of 90 in the first test depends on them.
        zt::GameType::allGamesList = {"sketch"};
        zt::AppShell::Facts f;
        f.appGameType = [] { return std::string("zentaro"); };
        zt::AppShell::set(f);
        zt::ResourceBundle::resetAll();
        zt::Register::resetInstance();
        pf::Map pairs;
        pairs.put("path_url_sounds_bundle_prod", server.base() + "/sounds");
        // The override must be in place before init(); the first test reads it back as
        // EXTERNAL_PATH.
        zt::ResourceBundle::getConfig()->mergeOverrides(pairs);
        zt::ExtendedResource::resetInstance();
        AudiosDownloader::reset();
        SoundMananger::reset();
        mixer = std::make_shared<zt::test::FakeMixer>();
        pf::AudioMixer::install(mixer);
        // Three of the wanted names get an answer, and two of those are real MP3 files, which is
        // why the audio map ends with 2 entries.
        server.serve("/sounds/" + std::string(GameSoundsFiles::CLICK_SFX), 200,
                     slurp(zt::test::sourcePath("res/sounds/scopa_sfx_select.mp3")), "audio/mpeg");
        server.serve("/sounds/" + std::string(GameSoundsFiles::SECOND_SOUND_SFX), 200,
                     slurp(zt::test::sourcePath("res/sounds/notify_chime.mp3")), "audio/mpeg");
        // A server page where a sound should be: not MP3.
        server.serve("/sounds/" + std::string(GameSoundsFiles::ERROR_SFX), 200, "<html>moved</html>",
                     "text/html");
    }
    ~AudiosDownloaderTest() override {
        AudiosDownloader::reset();
        zt::ExtendedResource::resetInstance();
        SoundMananger::reset();
        pf::AudioMixer::reset();
        zt::GameType::allGamesList = savedGames;
        zt::ResourceBundle::resetAll();
        zt::Register::resetInstance();
        zt::AppShell::set({});
        pf::setTraceSink(old);
    }
    // Waits until nothing is being fetched any more, whether the files arrived or failed. Call it
    // after init(): with no resource registered yet, all_of over an empty map is true and the wait
    // would end at once.
    bool downloaded() {
        return pumpUntil(
            [] {
                return zt::ExtendedResource::getInstance().getPercentageLoadedIncludingDownloadedFails() >=
                           1 ||
                       std::all_of(zt::ExtendedResource::getInstance().loadedResourcesMap().entries().begin(),
                                   zt::ExtendedResource::getInstance().loadedResourcesMap().entries().end(),
                                   [](const auto& e) {
                                       // A failed file also counts as settled here, since many of
                                       // the wanted names have no page on the test server.
                                       return e.second.toInt() != zt::ExtendedResource::FILE_IS_DOWNLOADING;
                                   });
            },
            20000);
    }
    bool consoleHas(const std::string& part) const {
        for (const auto& l : console)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    zt::test::StoreFolderScope folder;
    zt::test::HttpServer server;
    std::shared_ptr<zt::test::FakeMixer> mixer;
    std::vector<std::string> savedGames;
    std::vector<std::string> console;
    std::function<void(const std::string&)> old;
};

TEST_F(AudiosDownloaderTest, SoundsArriveOneByOneAndPlayByName) {
    auto& d = AudiosDownloader::init();
    EXPECT_EQ(d.audiosToDownload.size(), 90u);
    EXPECT_EQ(d.EXTERNAL_PATH, server.base() + "/sounds");
    d.playSound(GameSoundsFiles::CLICK_SFX);  // still on the way: dropped, not kept
    ASSERT_TRUE(downloaded());
    // Effects start 100 ms after they are asked for, so 200 ms is long enough for a request that
    // had been kept to show up as a start.
    advance(200);
    EXPECT_TRUE(mixer->starts.empty());
    ASSERT_TRUE(d.getSoundByFileName(GameSoundsFiles::CLICK_SFX));
    EXPECT_TRUE(d.getSoundByFileName("scopa_sfx_select.wav"));  // another three-letter extension
    // This name is shorter than a dot with a three-letter extension, and the lookup answers with
    // no sound.
    EXPECT_FALSE(d.getSoundByFileName("abc"));
    EXPECT_EQ(d.audioMap.length(), 2u);
    // The 40 is the position to start from and comes back as startMs; it is not a delay.
    d.playSound(GameSoundsFiles::CLICK_SFX, 40);
    advance(100);
    ASSERT_EQ(mixer->starts.size(), 1u);
    EXPECT_EQ(mixer->starts[0].startMs, 40);
    // Requests went one at a time, group 1 first, addressed without a locale folder.
    auto reqs = server.requests();
    ASSERT_FALSE(reqs.empty());
    EXPECT_EQ(reqs.front(), "GET /sounds/scopa_sfx_select.mp3");
}

TEST_F(AudiosDownloaderTest, AFileThatIsNotMp3IsLoggedAndHasNoSound) {
    auto& d = AudiosDownloader::init();
    ASSERT_TRUE(downloaded());
    EXPECT_FALSE(d.getSoundByFileName(GameSoundsFiles::ERROR_SFX));
    // One undecodable file does not keep the others from becoming playable.
    EXPECT_TRUE(d.getSoundByFileName(GameSoundsFiles::SECOND_SOUND_SFX));
    EXPECT_TRUE(consoleHas("cannot be decoded"));
}

TEST_F(AudiosDownloaderTest, WithEffectsOffNothingIsFetchedUntilAReload) {
    // The switch is turned off before init(), which then leaves playList unset and requests
    // nothing.
    SoundMananger::enabled = false;
    auto& d = AudiosDownloader::init();
    EXPECT_FALSE(d.playList);
    server.serve("/unused", 200, "");
    advance(10);
    EXPECT_EQ(server.hits("/sounds/scopa_sfx_select.mp3"), 0);
    d.reloadSoundResource();  // still off: nothing
    SoundMananger::enabled = true;
    // The same call that did nothing two lines earlier now starts the downloads, so the reload
    // reads the switch each time it is called.
    d.reloadSoundResource();
    ASSERT_TRUE(downloaded());
    EXPECT_TRUE(d.getSoundByFileName(GameSoundsFiles::CLICK_SFX));
}

TEST_F(AudiosDownloaderTest, AFileKeptOnTheDeviceIsPlayableAtOnceInTheNextRun) {
    AudiosDownloader::init();
    ASSERT_TRUE(downloaded());
    // Only the objects in memory are dropped. The files stored by the first run stay, which makes
    // the second init() behave like a new start of the app.
    AudiosDownloader::reset();
    zt::ExtendedResource::resetInstance();
    int before = server.hits("/sounds/scopa_sfx_select.mp3");
    auto& again = AudiosDownloader::init();
    // Every kept file, the first of the list and one far down it, before any answer of the network.
    EXPECT_TRUE(again.getSoundByFileName(GameSoundsFiles::CLICK_SFX));
    EXPECT_TRUE(again.getSoundByFileName(GameSoundsFiles::SECOND_SOUND_SFX));
    ASSERT_TRUE(downloaded());
    // The count is compared with the one taken before the second init(), so a repeated fetch of a
    // stored file would fail here.
    EXPECT_EQ(server.hits("/sounds/scopa_sfx_select.mp3"), before);
}

}  // namespace
