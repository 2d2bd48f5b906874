/*
 * Holds the bingo hall's recorded voices for the whole app: it builds the list of file names a
 * locale has, hands that list to the shared resource loader and plays the decoded sounds by name.
 * Loading starts when getIntance first makes the object and again on each reloadSoundResource.
 * Progress, failure and completion come back through three callbacks, which act only while the
 * alive_ token is set. The completion callback replaces audioMap and the play methods read it, so
 * a voice asked for before then is silent or comes from the previous load.
 */
#include "bingo/BingoAudiosDownloader.h"

#include <algorithm>
#include <cmath>

#include "bingo/BingoSounds.h"
#include "platform/display/TextField.h"
#include "platform/native/Sound.h"
#include "sound/SoundMananger.h"
#include "utils/ExtendedResource.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& voicesLog() {
    static Logger& l = Logger::getLogger("bingo::BingoAudiosDownloader");
    return l;
}

// A function-local static exists from its first use and starts empty; that empty state is what
// exists() reports as not made yet.
std::unique_ptr<BingoAudiosDownloader>& voicesSlot() {
    static std::unique_ptr<BingoAudiosDownloader> d;
    return d;
}

// The six numbers the tutorial calls lead every list, so that they arrive first.
constexpr int TUTORIAL_NUMBERS[] = {15, 66, 25, 43, 32, 56};

/// What one language recorded.
struct Recorded {
    // No branch of recordedFor changes this, so each number has its plain call in both voices. The
    // two joke flags stay off unless a locale turns them on.
    bool plainBoth = true;
    bool jokeMasc = false;
    bool jokeFem = false;
    /// Numbers whose male joke call was never recorded.
    std::vector<int> noMascJoke;
    /// Phrases in both voices, then those of one voice only.
    std::vector<std::string> phrasesBoth, phrasesMasc, phrasesFem;
};

const std::vector<std::string>& playedPhrases() {
    static const std::vector<std::string> p = {
        "bingo",          "comecou_rodada",      "numero_nao_marcado", "temos_um_vencedor",
        "outro_vencedor", "fim_rodada_parabens", "premios_entregues"};
    return p;
}

// The last branch serves every locale not named before it, which is why getSoundListByLanguage can
// pass "_pt_BR" without a branch of that name here.
Recorded recordedFor(const std::string& locale) {
    Recorded r;
    if (locale == "_en_US") {
        r.jokeFem = true;
        r.phrasesBoth = {"bingo", "comecou_rodada", "fim_rodada_parabens", "premios_entregues",
                         "temos_um_vencedor"};
        r.phrasesMasc = {"numero_nao_marcado", "mais_bingo_menos_premio"};
        r.phrasesFem = {"outro_vencedor", "marque_seus_numeros"};
    } else if (locale == "_es_ES") {
        r.phrasesBoth = {"bingo",
                         "comecou_rodada",
                         "fim_rodada_parabens",
                         "numero_nao_marcado",
                         "premios_entregues",
                         "temos_um_vencedor",
                         "marque_seus_numeros"};
    } else if (locale == "_it_IT" || locale == "_fr_FR") {
        r.phrasesBoth = playedPhrases();
    } else {
        r.jokeMasc = r.jokeFem = true;
        r.noMascJoke = {29, 41};
        r.phrasesBoth = playedPhrases();
    }
    return r;
}

// Appends up to four names for a number, in the order male joke, male plain, female joke, female
// plain. Under the last branch of recordedFor, 30 gives all four, while 29 gives three because it
// is in noMascJoke.
void addNumber(std::vector<std::string>& out, const std::string& locale, const Recorded& r, int n) {
    for (const char* voice : {"masc", "fem"}) {
        const bool masc = std::string(voice) == "masc";
        const bool noJoke =
            masc && std::find(r.noMascJoke.begin(), r.noMascJoke.end(), n) != r.noMascJoke.end();
        if ((masc ? r.jokeMasc : r.jokeFem) && !noJoke)
            out.push_back(BingoSounds::jokeCallName(locale, n, voice, ""));
        if (r.plainBoth) out.push_back(BingoSounds::plainCallName(locale, n, voice));
    }
}

}  // namespace

BingoAudiosDownloader& BingoAudiosDownloader::getIntance() {
    auto& slot = voicesSlot();
    if (!slot) {
        // The object goes into the slot before its load starts. Cached files can answer within the
        // call, and code that came back to getIntance from there would otherwise find the slot
        // empty and make a second downloader.
        slot.reset(new BingoAudiosDownloader());
        slot->reloadSoundResource();
    }
    return *slot;
}

bool BingoAudiosDownloader::exists() {
    return voicesSlot() != nullptr;
}

void BingoAudiosDownloader::reset() {
    voicesSlot().reset();
}

BingoAudiosDownloader::BingoAudiosDownloader() {
    SoundMananger::installDecoder();
}

// The token is cleared before the queue stops, so a loader answer arriving from here on no longer
// touches the members.
BingoAudiosDownloader::~BingoAudiosDownloader() {
    *alive_ = false;
    playList.stop();
}

std::vector<std::string> BingoAudiosDownloader::getSoundListByLanguage(const std::string& locale) {
    // German has no recordings of its own: it takes the English ones, by their English names.
    std::string l = BingoSounds::voiceLocale(locale);
    if (l != "_en_US" && l != "_it_IT" && l != "_es_ES" && l != "_fr_FR") l = "_pt_BR";
    const Recorded r = recordedFor(l);
    std::vector<std::string> out;
    for (int n : TUTORIAL_NUMBERS) addNumber(out, l, r, n);
    // The tutorial's numbers are skipped here because they already stand at the head, so no number
    // is listed twice. For "_pt_BR" the whole list has 312 names: 75 × 4 − 2 calls, then 7 phrases
    // in two voices.
    for (int n = 1; n <= 75; ++n)
        if (std::find(std::begin(TUTORIAL_NUMBERS), std::end(TUTORIAL_NUMBERS), n) ==
            std::end(TUTORIAL_NUMBERS))
            addNumber(out, l, r, n);
    for (const char* voice : {"masc", "fem"})
        for (const auto& p : r.phrasesBoth) out.push_back(BingoSounds::phraseName(l, voice, p));
    for (const auto& p : r.phrasesMasc) out.push_back(BingoSounds::phraseName(l, "masc", p));
    for (const auto& p : r.phrasesFem) out.push_back(BingoSounds::phraseName(l, "fem", p));
    return out;
}

void BingoAudiosDownloader::reloadSoundResource() {
    soundList =
        getSoundListByLanguage(ResourceBundle::userPreferredLocale.value_or(ResourceBundle::currentLocale));
    std::weak_ptr<bool> alive = alive_;
    // The callbacks capture a bare this, so each must ask live() first: the loader may answer
    // after reset() has destroyed the object. Holding the token weakly keeps the loader from
    // prolonging its life.
    auto live = [alive] {
        auto a = alive.lock();
        return a && *a;
    };
    try {
        // Voices sit at the loader's base address itself, in no locale folder.
        ExtendedResource::getInstance().loadResourceListAsAudio(
            soundList,
            [this, live](const std::string&, const pf::Value&, double fraction) {
                if (live()) showDownloadPercent(fraction);
            },
            [this, live](const std::string&, double fraction) {
                if (!live()) return;
                // A failed file always takes the text away, even while the load goes on.
                if (auto text = field_ ? field_() : nullptr) text->setVisible(false);
                (void)fraction;
            },
            [this, live](const pf::Map& sounds, double fraction) {
                if (!live()) return;
                // Only decoded voices count: a file that is not MP3 has no entry.
                pf::Map playable;
                for (const auto& [name, v] : sounds.entries())
                    if (v.isObject() && v.objectAs<pf::Sound>()) playable.put(name, v);
                // The map is swapped whole, not merged: the voices of the former language stay
                // playable until the new list is in, and are gone afterwards.
                audioMap = std::move(playable);
                hideDownloadPercent(fraction);
            },
            false);
    } catch (const std::exception& e) {
        voicesLog().exception("the voices cannot be loaded", e);
    }
}

void BingoAudiosDownloader::showDownloadPercent(double fraction) {
    auto text = field_ ? field_() : nullptr;
    if (!text) return;
    // Rounded down, so 0.427 shows 42%. The closing call to hideDownloadPercent takes the text
    // away again once this figure reaches 99.
    const int percent = static_cast<int>(std::floor(fraction * 100));
    text->setVisible(true);
    text->setText(ResourceBundle::get("bingoDownloadInProgess") + ": " + std::to_string(percent) + "%");
    hideDownloadPercent(fraction);
}

void BingoAudiosDownloader::hideDownloadPercent(double fraction) {
    auto text = field_ ? field_() : nullptr;
    if (text && static_cast<int>(std::floor(fraction * 100)) >= 99) text->setVisible(false);
}

// Resolves the name first, then fetches: withFallback tries names through the predicate and gives
// the one that is held, or an empty string. The null returned for an empty result is what both
// play methods treat as silence.
std::shared_ptr<pf::Sound> BingoAudiosDownloader::soundFor(const std::string& fileName) const {
    auto lookUp = [this](const std::string& n) -> std::shared_ptr<pf::Sound> {
        pf::Value v = audioMap.getValue(n);
        return v.isObject() ? v.objectAs<pf::Sound>() : nullptr;
    };
    const std::string found =
        BingoSounds::withFallback(fileName, [&](const std::string& n) { return lookUp(n) != nullptr; });
    return found.empty() ? nullptr : lookUp(found);
}

// Asks for the exact name, without the fallback of soundFor, so it can be false for a name that
// playSound would still make heard.
bool BingoAudiosDownloader::has(const std::string& fileName) const {
    pf::Value v = audioMap.getValue(fileName);
    return v.isObject() && v.objectAs<pf::Sound>();
}

void BingoAudiosDownloader::playSound(const std::string& fileName) {
    if (auto s = soundFor(fileName)) playList.addAndPlay(s);
}

void BingoAudiosDownloader::playSoundWithoutPlaylist(const std::string& fileName) {
    // The sound never enters playList, so stopSound does not reach it.
    if (auto s = soundFor(fileName)) s->play(0, 0);
}

int BingoAudiosDownloader::playAllSoundsAtTheSameTimeForTest() {
    int started = 0;
    for (const auto& [name, v] : audioMap.entries()) {
        auto sound = v.isObject() ? v.objectAs<pf::Sound>() : nullptr;
        if (!sound) continue;
        sound->play(0, 0);
        // Counts the calls to play; what play itself reports is not looked at.
        ++started;
    }
    return started;
}

void BingoAudiosDownloader::stopSound() {
    playList.stop();
}

}  // namespace zt
