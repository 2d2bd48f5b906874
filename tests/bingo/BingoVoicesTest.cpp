// The hall's recorded voices: each language's list, their download through the shared loader with
// its progress over the hall, the calls that queue behind each other, the plain call standing in
// for a joke call never recorded, and a load again once the app is back in the foreground.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "../sound/FakeMixer.h"
#include "BingoHallFixture.h"
#include "bingo/BingoAudiosDownloader.h"
#include "platform/native/AudioMixer.h"
#include "platform/native/Sound.h"
#include "sound/SoundMananger.h"
#include "support/SourceTree.h"

namespace {

using namespace zt::test::steps;
using zt::BingoAudiosDownloader;
using zt::BingoGameScreen;
using zt::test::TableSession;

/// The number a call names after the prefix, or -1 for a phrase.
int callNumber(const std::string& name, const std::string& prefix) {
    const std::string rest = name.substr(prefix.size());
    return std::isdigit(static_cast<unsigned char>(rest.front())) ? std::stoi(rest) : -1;
}

TEST(BingoVoicesTest, EachLanguageListsItsOwnRecordingsWithTheTutorialsNumbersFirst) {
    struct Case {
        std::string locale;
        size_t files;
        std::string prefix;
        size_t callsOfANumber;
        std::vector<std::string> held, missing;
    };
    const std::vector<Case> cases = {
        {"_en_US",
         239,
         "bingo_en_US_",
         3,
         {"bingo_en_US_15_fem.mp3", "bingo_en_US_masc_numero_nao_marcado.mp3",
          "bingo_en_US_fem_outro_vencedor.mp3"},
         {"bingo_en_US_15_masc.mp3", "bingo_en_US_fem_numero_nao_marcado.mp3",
          "bingo_en_US_masc_outro_vencedor.mp3"}},
        // German speaks with the English recordings, by their English names.
        {"_de_DE", 239, "bingo_en_US_", 3, {"bingo_en_US_7_masc_alt.mp3"}, {}},
        {"_it_IT",
         164,
         "bingo_it_IT_",
         2,
         {"bingo_it_IT_masc_outro_vencedor.mp3"},
         {"bingo_it_IT_15_fem.mp3"}},
        {"_es_ES",
         164,
         "bingo_es_ES_",
         2,
         {"bingo_es_ES_fem_marque_seus_numeros.mp3"},
         {"bingo_es_ES_masc_outro_vencedor.mp3", "bingo_es_ES_fem_outro_vencedor.mp3"}},
        {"_fr_FR",
         164,
         "bingo_fr_FR_",
         2,
         {"bingo_fr_FR_fem_premios_entregues.mp3"},
         {"bingo_fr_FR_1_masc.mp3"}},
        {"_pt_BR",
         312,
         "bingo_pt_BR_",
         4,
         {"bingo_pt_BR_29_fem.mp3", "bingo_pt_BR_29_masc_alt.mp3"},
         {"bingo_pt_BR_29_masc.mp3", "bingo_pt_BR_41_masc.mp3"}},
        // Any other language hears the Brazilian voices.
        {"ja_JP", 312, "bingo_pt_BR_", 4, {"bingo_pt_BR_fem_bingo.mp3"}, {}},
    };
    for (const auto& c : cases) {
        const auto list = BingoAudiosDownloader::getSoundListByLanguage(c.locale);
        EXPECT_EQ(list.size(), c.files) << c.locale;
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size())
            << c.locale << ": repeats";
        for (const auto& name : list) ASSERT_EQ(name.rfind(c.prefix, 0), 0u) << c.locale << ": " << name;
        // The tutorial's numbers lead, each with all its recordings.
        const std::vector<int> tutorial = {15, 66, 25, 43, 32, 56};
        for (size_t i = 0; i < tutorial.size() * c.callsOfANumber; ++i)
            EXPECT_EQ(callNumber(list.at(i), c.prefix), tutorial[i / c.callsOfANumber])
                << c.locale << " at " << i;
        const std::set<std::string> names(list.begin(), list.end());
        for (const auto& n : c.held) EXPECT_TRUE(names.count(n)) << c.locale << " lacks " << n;
        for (const auto& n : c.missing) EXPECT_FALSE(names.count(n)) << c.locale << " names " << n;
    }
}

class BingoVoicesHallTest : public zt::test::BingoHallTest {
  protected:
    BingoVoicesHallTest() { pf::AudioMixer::install(mixer); }
    ~BingoVoicesHallTest() override {
        site.release();
        stopApp();
        pf::AudioMixer::reset();
    }
    static std::string mp3() {
        std::ifstream in(zt::test::sourcePath("res/sounds/scopa_sfx_select.mp3"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string voiceAsks() const {
        std::string out;
        for (const auto& r : site.requests())
            if (r.find("/voices/") != std::string::npos) out += r + " ";
        return out;
    }
    int voiceAskCount() const {
        int n = 0;
        for (const auto& r : site.requests()) n += r.find("/voices/") != std::string::npos;
        return n;
    }
    std::shared_ptr<zt::test::FakeMixer> mixer = std::make_shared<zt::test::FakeMixer>();
};

TEST_F(BingoVoicesHallTest, TheVoicesDownloadOverTheHallAndACallNeverRecordedPlaysThePlainOne) {
    const auto list = BingoAudiosDownloader::getSoundListByLanguage("_pt_BR");
    ASSERT_EQ(list.at(1), "bingo_pt_BR_15_masc_alt.mp3");
    ASSERT_EQ(list.at(5), "bingo_pt_BR_66_masc_alt.mp3");
    // Only the plain male calls of 15 and 66 are on the site; the file after them waits.
    site.serve("/voices/" + list[1], 200, mp3(), "audio/mpeg");
    site.serve("/voices/" + list[5], 200, mp3(), "audio/mpeg");
    site.serveHeld("/voices/" + list[6], mp3());
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    auto& voices = hall->sounds().voices();
    auto percent = hall->hallPart<pf::TextField>("downloadPercent");
    ASSERT_TRUE(percent);
    ASSERT_TRUE(runUntil([&] { return voices.has(list[5]); }, 60000))
        << voiceAsks() << "; the loader at " << zt::ExtendedResource::getInstance().baseAddress();
    // One file at a time, in the list's order, at the loader's own address.
    std::vector<std::string> asked;
    for (const auto& r : site.requests())
        if (r.rfind("GET /voices/bingo_pt_BR_", 0) == 0) asked.push_back(r);
    ASSERT_GE(asked.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(asked[i], "GET /voices/" + list[i]);
    EXPECT_TRUE(voices.has(list[1]));
    EXPECT_FALSE(voices.has(list[0]));
    EXPECT_TRUE(percent->visible());
    EXPECT_EQ(percent->text(), zt::ResourceBundle::get("bingoDownloadInProgess") + ": 0%");

    // Two balls called in the lobby: male voice, jokes allowed; the joke calls were never fetched,
    // so each plays the plain call; the second waits for the first to end. Only the calls are counted:
    // the lobby's music loop is stopped first.
    zt::SoundMananger::stopLoop();
    mixer->starts.clear();
    zt::SoundMananger::enabled = true;
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(-4000)),
        send("numberCalled", ints({15})),
        send("numberCalled", ints({66})),
        send("numberCalled", ints({30})),
        wait(300),
    }));
    ASSERT_EQ(mixer->starts.size(), 1u) << "the second call waits, the third was never fetched";
    mixer->end(0);
    ASSERT_EQ(mixer->starts.size(), 2u);
    mixer->end(1);
    EXPECT_EQ(mixer->starts.size(), 2u);

    // Back from the background the list is loaded again: the failed files are asked again, the
    // ones on the device are not.
    site.release();
    ASSERT_TRUE(runUntil([&] { return voices.has(list[6]); }, 60000));
    const int firstAsks = site.hits("/voices/" + list[0]);
    host.stage().setActive(false);
    host.stage().setActive(true);
    ASSERT_TRUE(runUntil([&] { return site.hits("/voices/" + list[0]) > firstAsks; }, 60000));
    EXPECT_EQ(site.hits("/voices/" + list[1]), 1);
    EXPECT_TRUE(voices.has(list[1]) && voices.has(list[5]));
}

TEST_F(BingoVoicesHallTest, AHallOpenedAgainPlaysTheVoicesTheFirstOneDecoded) {
    const auto list = BingoAudiosDownloader::getSoundListByLanguage("_pt_BR");
    site.serve("/voices/" + list[1], 200, mp3(), "audio/mpeg");
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* first = enterHall(s);
    ASSERT_TRUE(first);
    // The server closes this hall. Held weakly, its storage stays: the hall opened again cannot be
    // made at its address and pass for it.
    const std::weak_ptr<zt::Screen> firstHeld = first->self();
    auto& voices = BingoAudiosDownloader::getIntance();
    // The whole list answered once: the one file served is decoded, the others failed.
    ASSERT_TRUE(runUntil([&] { return site.hits("/voices/" + list.back()) == 1; }, 120000));
    ASSERT_TRUE(voices.has(list[1]));
    const auto decoded = voices.audioMap.getValue(list[1]).objectAs<pf::Sound>();
    const int asked = voiceAskCount();

    // The server closes the hall; the user taps the level again and the server opens a new hall.
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(30000)),
        send("bingoServerOffline"),
        check("the hall closed",
              [&] {
                  auto held = firstHeld.lock();
                  return (!held || held->deleted) && dynamic_cast<BingoGameScreen*>(active()) == nullptr;
              }),
    }));
    // The user opens the bingo levels again and taps the first.
    ASSERT_TRUE(runUntil([&] { return active() && !active()->isGameTable(); }, 10000));
    auto rooms = std::make_shared<zt::RoomChoiceScreen>("bingo");
    active()->addScreen(rooms);
    ASSERT_TRUE(runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000));
    auto level = roomButton("treinoButton");
    ASSERT_TRUE(level && host.tapObject(*level));
    BingoGameScreen* second = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            second = dynamic_cast<BingoGameScreen*>(active());
            return second && second != firstHeld.lock().get();
        },
        10000));
    run(2000);

    // The new hall holds the very voice the first one decoded, and asked the site for nothing.
    EXPECT_EQ(&second->sounds().voices(), &voices);
    EXPECT_EQ(voices.audioMap.getValue(list[1]).objectAs<pf::Sound>(), decoded);
    EXPECT_EQ(voiceAskCount(), asked) << voiceAsks();
    // Its first call is heard at once from what is held (the lobby's music loop left out of the count).
    zt::SoundMananger::stopLoop();
    mixer->starts.clear();
    zt::SoundMananger::enabled = true;
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(30000)),
        send("numberCalled", ints({15})),
        wait(300),
    }));
    EXPECT_EQ(mixer->starts.size(), 1u);
}

TEST_F(BingoVoicesHallTest, TheProgressNeverShowsOverAnotherScreen) {
    const auto list = BingoAudiosDownloader::getSoundListByLanguage("_pt_BR");
    site.serveHeld("/voices/" + list[0], mp3());
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    // A screen over the hall while the first file arrives.
    auto over = std::make_shared<zt::Screen>();
    hall->addScreen(over, true);
    ASSERT_NE(active(), hall);
    site.release();
    ASSERT_TRUE(runUntil([&] { return hall->sounds().voices().has(list[0]); }, 60000));
    auto percent = hall->hallPart<pf::TextField>("downloadPercent");
    ASSERT_TRUE(percent);
    EXPECT_FALSE(percent->visible());
}

TEST_F(BingoVoicesHallTest, TheMixerCheckStartsEveryHeldVoiceAtOnceAndSkipsWhatIsNoSound) {
    const auto list = BingoAudiosDownloader::getSoundListByLanguage("_pt_BR");
    site.serve("/voices/" + list[1], 200, mp3(), "audio/mpeg");
    site.serve("/voices/" + list[5], 200, mp3(), "audio/mpeg");
    TableSession s(server, ml, hallAddress());
    ASSERT_TRUE(enterHall(s));
    auto& voices = BingoAudiosDownloader::getIntance();
    ASSERT_TRUE(runUntil([&] { return site.hits("/voices/" + list.back()) == 1; }, 120000));
    ASSERT_TRUE(voices.has(list[1]) && voices.has(list[5]));
    voices.audioMap.put("not_a_voice.mp3", pf::Value("text"));
    const size_t before = mixer->starts.size();
    EXPECT_EQ(voices.playAllSoundsAtTheSameTimeForTest(), 2);
    EXPECT_EQ(mixer->starts.size(), before + 2);
    EXPECT_EQ(mixer->playingChannels(), 2);
}

}  // namespace
