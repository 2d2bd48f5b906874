#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/loop/Trace.h"
#include "platform/native/AdBannerView.h"
#include "platform/native/AdsKit.h"
#include "platform/native/AttributionKit.h"
#include "platform/native/AudioMixer.h"
#include "platform/native/Clipboard.h"
#include "platform/native/FullScreenAd.h"
#include "platform/native/LaunchLinks.h"
#include "platform/native/Mp3Decoder.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/PushKit.h"
#include "platform/native/RemoteConfigKit.h"
#include "platform/native/ShareKit.h"
#include "platform/native/SilentAudioMixer.h"
#include "platform/native/Sound.h"
#include "platform/native/SoundChannel.h"
#include "platform/native/UrlOpener.h"
#include "support/ManualLoop.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

namespace {

using zt::test::ManualLoopTest;

std::vector<uint8_t> slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NativeKitsTest : public ManualLoopTest {
  protected:
    // The sink writes into this fixture; the previous one is kept in old so that the destructor
    // can put it back.
    NativeKitsTest() {
        pf::NativeSettings::setFolder(dir.path());
        old = pf::setTraceSink([this](const std::string& l) { console.push_back(l); });
    }
    // The trace sink goes first because it captures this and must not be called once the fixture
    // is gone. Resetting the kits makes the next test start with fresh instances that read their
    // own settings.
    ~NativeKitsTest() override {
        pf::setTraceSink(old);
        pf::NativeSettings::setFolder({});
        pf::RemoteConfigKit::reset();
        pf::ShareKit::reset();
        pf::AdsKit::reset();
        pf::UrlOpener::setLauncher({});
    }
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name)) << text;
    }
    bool consoleHas(const std::string& part) const {
        for (const auto& l : console)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    zt::test::TempDir dir;
    std::vector<std::string> console;
    std::function<void(const std::string&)> old;
};

TEST_F(NativeKitsTest, OurOwnSoundsDecodeToStereoAtTheMixerRate) {
    auto bytes = slurp(zt::test::sourcePath("res/sounds/notify_chime.mp3"));
    ASSERT_FALSE(bytes.empty());
    auto s = pf::Mp3Decoder::decode(bytes.data(), bytes.size(), "notify_chime.mp3");
    ASSERT_TRUE(s);
    // The length is in milliseconds: 0.4 s of tone is 400, and the bounds of 380 and 520 leave
    // room for the padding.
    EXPECT_GT(s->length(), 380);  // 0.4 s of tone, plus the encoder's padding
    EXPECT_LT(s->length(), 520);
    // Left and right samples are interleaved, so a whole number of stereo frames gives an even
    // count.
    EXPECT_EQ(s->samples().size() % 2, 0u);
}

TEST_F(NativeKitsTest, BytesThatAreNotMp3AreRefused) {
    std::string text = "<html>not found</html>";
    EXPECT_THROW(pf::Mp3Decoder::decode(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                 std::runtime_error);
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    EXPECT_THROW(pf::Mp3Decoder::decode(png.data(), png.size()), std::runtime_error);
    EXPECT_THROW(pf::Mp3Decoder::decode(nullptr, 0), std::runtime_error);
}

TEST_F(NativeKitsTest, SilentChannelsEndAfterTheirLengthOnTheLoopClock) {
    pf::SilentAudioMixer mixer;
    // 44100 frames of two samples each, 88200 in all.
    pf::Sound s(std::vector<int16_t>(44100 * 2, 0));  // one second
    auto ch = mixer.start(s, 250, 0, 1);
    int ended = 0;
    ch->addEventListener(pf::SoundChannel::SOUND_COMPLETE, [&](pf::Event&) { ++ended; });
    // Playback starts 250 ms into a sound of 1000 ms, so 750 ms remain: nothing has ended at 749,
    // and one more millisecond ends it.
    advance(749);
    EXPECT_EQ(ended, 0);
    advance(1);
    EXPECT_EQ(ended, 1);
    // The repeat count is the largest 32-bit integer. An hour on the clock is about 3600 plays of
    // this sound, far from the end, so no completion may be sent.
    auto loop = mixer.start(s, 0, 2147483647, 1);
    int loopEnded = 0;
    loop->addEventListener(pf::SoundChannel::SOUND_COMPLETE, [&](pf::Event&) { ++loopEnded; });
    advance(3600000);
    EXPECT_EQ(loopEnded, 0);
}

TEST_F(NativeKitsTest, LinksOpenWithAnArgumentVectorAndOnlyKnownSchemes) {
    std::vector<std::vector<std::string>> launched;
    // Records the argument vector in place of starting a program, so nothing is opened on the
    // machine running the tests.
    pf::UrlOpener::setLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    EXPECT_TRUE(pf::UrlOpener::open("https://www.example.com/page?a=1&b=$(reboot)"));
    ASSERT_EQ(launched.size(), 1u);
    // The whole address arrives as one argument with its & and $( ) unchanged, as no shell takes
    // part in the launch.
    EXPECT_EQ(launched[0],
              (std::vector<std::string>{"xdg-open", "https://www.example.com/page?a=1&b=$(reboot)"}));
    for (const char* bad :
         {"file:///etc/passwd", "-e https://x", "javascript:alert(1)", "https://x\n--help", "", "noscheme"})
        EXPECT_FALSE(pf::UrlOpener::open(bad)) << bad;
    // The count is still that of the first link: a refused address never gets as far as the
    // launcher.
    EXPECT_EQ(launched.size(), 1u);
    // Asks about the scheme without opening anything.
    EXPECT_TRUE(pf::UrlOpener::acceptable("market://details?id=com.nordel.zentaro.mobile"));
}

TEST_F(NativeKitsTest, ASettingsFileThatIsNotJsonIsLoggedAndReadsEmpty) {
    // Cut off after the colon, so the parser fails in the middle of a value.
    writeFile("ads.json", "{ \"loadDelayMs\": ");
    auto j = pf::NativeSettings::read("ads");
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(consoleHas("is not valid JSON"));
    // With nothing readable in the file, the delay keeps its default of 1000 ms.
    EXPECT_EQ(pf::AdsKit::instance().options.loadDelayMs, 1000);
    writeFile("ads.json", R"({"loadDelayMs": 20})");
    // The instance made above has already taken its options. Dropping it lets the next instance()
    // call read the rewritten file.
    pf::AdsKit::reset();
    EXPECT_EQ(pf::AdsKit::instance().options.loadDelayMs, 20);
}

TEST_F(NativeKitsTest, RemoteValuesComeFromTheFileAndADamagedFileActivatesNothing) {
    writeFile("remoteconfig.json", R"({"REWARD_BONUS": 50, "FLAG": true, "TEXT": "x"})");
    auto& kit = pf::RemoteConfigKit::instance();
    kit.setDefaults({{"REWARD_BONUS", "35"}});
    int done = 0;
    kit.addFetchListener([&](bool) { ++done; });
    // The file already says 50, but nothing has been fetched, so the default of 35 is still what
    // callers get.
    EXPECT_EQ(kit.getInt("REWARD_BONUS"), 35);
    kit.fetchAndActivate();
    advance(500);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(kit.getInt("REWARD_BONUS"), 50);
    // A JSON boolean is read back as its text.
    EXPECT_EQ(kit.getString("FLAG"), "true");
    writeFile("remoteconfig.json", R"({"REWARD_BONUS": )");
    kit.fetchAndActivate();
    advance(500);
    // The listener is told about the failed fetch too, so a caller waiting for an answer is not
    // left hanging.
    EXPECT_EQ(done, 2);
    // The damaged file replaces nothing: the 50 activated earlier stays, and the value does not
    // fall back to the default of 35.
    EXPECT_EQ(kit.getInt("REWARD_BONUS"), 50);
    EXPECT_TRUE(consoleHas("is not valid JSON"));
}

TEST_F(NativeKitsTest, AShareWritesItsTextToAFileAndTheClipboard) {
    // Returns the path of the text file it wrote. The text and the link are joined by a line
    // break, and the same string goes to the clipboard.
    auto path = pf::ShareKit::instance().share("Come and play", {1, 2, 3}, "https://link.example.com/x");
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "Come and play\nhttps://link.example.com/x");
    EXPECT_TRUE(std::filesystem::exists(dir.file("shared/share-1.png")));
    EXPECT_EQ(pf::Clipboard::text(), "Come and play\nhttps://link.example.com/x");
}

TEST_F(NativeKitsTest, AFullScreenAdvertLoadsAfterTheDelayAndGrantsItsReward) {
    // No ads.json is written here, so the default load delay of 1000 ms applies: not loaded at
    // 999, loaded one millisecond later.
    auto ad = pf::AdsKit::instance().createRewarded("unit");
    std::vector<std::string> events;
    for (const char* t : {pf::AdEvents::LOADED, pf::AdEvents::SHOWN, pf::AdEvents::REWARD,
                          pf::AdEvents::DISMISSED, pf::AdEvents::PAID})
        ad->addEventListener(t, [&events, t](pf::Event&) { events.push_back(t); });
    ad->load({});
    advance(999);
    EXPECT_FALSE(ad->isLoaded());
    advance(1);
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_TRUE(ad->show());
    advance(5000);
    // The order matters to listeners: the payment is reported before the reward, and the dismissal
    // comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "shown", "paid", "reward", "dismissed"}));
}

TEST_F(NativeKitsTest, ABannerViewAskedForByACallerThatWentIsNeverHandedOver) {
    int handed = 0;
    // The request is tied to the life of this owner, which is held by pointer so that the test can
    // end it early.
    auto caller = std::make_unique<pf::Owner>();
    pf::AdsKit::instance().createBannerView(*caller,
                                            [&handed](std::shared_ptr<pf::AdBannerView>) { ++handed; });
    pf::Owner stays;
    // Adds 10 where the first callback adds 1, so the total tells which of them ran: 10 means the
    // second alone, 11 would mean both.
    pf::AdsKit::instance().createBannerView(stays, [&handed](std::shared_ptr<pf::AdBannerView> v) {
        if (v) handed += 10;
    });
    // Must come before advance(), since the views are handed over on a later turn and the owner
    // has to be gone by then.
    caller.reset();  // the service that asked is freed before the view is made
    advance(1);
    EXPECT_EQ(handed, 10);
}

}  // namespace

namespace {

TEST_F(NativeKitsTest, CommandLineLinksReachTheAttributionAndPushStandIns) {
    // Takes out the options it knows, together with their values, and returns the rest in their
    // order, here the server option and its address.
    auto rest = pf::LaunchLinks::take({"--server", "h:1", "--deep-link", "https://go.example.com/inv",
                                       "--link-params", R"({"family":"domino"})", "--push-payload",
                                       R"({"url":"https://x"})"});
    EXPECT_EQ(rest, (std::vector<std::string>{"--server", "h:1"}));
    auto& attribution = pf::AttributionKit::instance();
    std::vector<std::string> links;
    attribution.events().on<pf::LinkResolvedEvent>(
        pf::LinkResolvedEvent::RESOLVED,
        [&](pf::LinkResolvedEvent& e) { links.push_back(e.deepLink + " " + e.passthrough); });
    advance(1);
    EXPECT_TRUE(links.empty());  // held until the service starts
    // Starting the service releases the held link. It still arrives on a later turn, hence the
    // advance before the check.
    attribution.initialise("key", "secret");
    advance(1);
    EXPECT_EQ(links, std::vector<std::string>{R"(https://go.example.com/inv {"family":"domino"})"});
    std::vector<std::string> payloads;
    pf::PushKit::instance().events().on<pf::PushEvent>(pf::PushKit::NOTIFICATION_SELECTED,
                                                       [&](pf::PushEvent& e) { payloads.push_back(e.data); });
    // The payload waits in the same way until the app says that it is listening.
    pf::PushKit::instance().listening();
    advance(1);
    EXPECT_EQ(payloads, std::vector<std::string>{R"({"url":"https://x"})"});
    // The fixture's destructor does not reset these three, so the test does it; otherwise a held
    // link or payload could reach the next test.
    pf::AttributionKit::reset();
    pf::PushKit::reset();
    pf::LaunchLinks::reset();
}

// The links that opened the app are its launch events too, held for the app's first listener and told
// on a later turn; later ones reach the listener as they come.
TEST_F(NativeKitsTest, LinksThatOpenTheAppAreLaunchEventsHeldForTheFirstListener) {
    pf::LaunchLinks::take({"--open-url", "https://apps.social.example/?request_ids=7", "--deep-link",
                           "https://go.example.com/inv", "--push-payload", R"({"url":"ztq://easypush"})"});
    std::vector<std::string> told;
    pf::Owner owner;
    // A turn passes with no listener, which shows that the events are kept and not dropped.
    advance(1);
    pf::LaunchLinks::instance().listen(
        [&](const pf::InvokeEvent& e) {
            // Joins the reason and the first argument, and copes with an event that has no
            // arguments.
            told.push_back(e.reason + " " + (e.arguments.empty() ? std::string() : e.arguments[0]));
        },
        owner);
    EXPECT_TRUE(told.empty());  // on a later turn
    advance(1);
    // All three come in the order they were given on the command line. The push payload is told
    // with the reason "notification" and the address taken out of its JSON.
    EXPECT_EQ(told, (std::vector<std::string>{"openUrl https://apps.social.example/?request_ids=7",
                                              "openUrl https://go.example.com/inv",
                                              "notification ztq://easypush"}));
    // The listener is in place now, so this event needs no holding, just a turn of the loop.
    pf::LaunchLinks::instance().invoke("openUrl", {"https://later.example/"});
    advance(1);
    EXPECT_EQ(told.back(), "openUrl https://later.example/");
    pf::AttributionKit::reset();
    pf::PushKit::reset();
    pf::LaunchLinks::reset();
}

}  // namespace
