/*
 * Turns the hall's event keys and called numbers into sounds. Effects go by file name to the app's
 * sound catalogue. Spoken calls and phrases become file names built from locale, voice and number
 * or phrase, and go to the voices, which are shared by the app and outlive any hall. The global
 * sound switch is tested in the two entry points playSound and playNumberCalledSound, not in the
 * helpers below them. The three voice options are plain fields, read from and written to the store
 * by configVocSound and saveVocSound.
 */
#include "bingo/BingoSounds.h"

#include <fstream>
#include <iterator>

#include "bingo/BingoGameScreen.h"
#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "platform/display/TextField.h"
#include "platform/native/Mp3Decoder.h"
#include "platform/native/Sound.h"
#include "platform/native/SoundChannel.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& soundsLog() {
    static Logger& l = Logger::getLogger("bingo::BingoSounds");
    return l;
}

// Guards the uses of the sound catalogue here: until the extension manager is initialised, effects
// are skipped and catalogueSound gives null.
bool servicesUp() {
    return ExtensionManager::hasInitialized();
}

std::shared_ptr<pf::Sound> catalogueSound(const std::string& name) {
    return servicesUp() ? AudiosDownloader::getIntance().getSoundByFileName(name) : nullptr;
}

/// A sound of the app's own resources, or none (logged) when its file cannot be read.
std::shared_ptr<pf::Sound> ownSound(const std::string& relative) {
    const std::string path = AppShell::resourcePath(relative);
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened leaves the stream failed, so the bytes come out empty and the
    // decoder is not called. A file that fails to decode logs two lines, the second being the
    // general one below.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::shared_ptr<pf::Sound> sound;
    try {
        if (!bytes.empty()) sound = pf::Mp3Decoder::decode(bytes.data(), bytes.size(), relative);
    } catch (const std::exception& e) {
        soundsLog().warn("The sound {} cannot be decoded: {}", path, e.what());
    }
    if (!sound) soundsLog().warn("The sound {} cannot be read", path);
    return sound;
}

}  // namespace

// Either sound may come out null. The lobby music is then silent, while the time power-up logs an
// error when it is played.
BingoSounds::BingoSounds(BingoGameScreen& hall)
    : puTimeUse(catalogueSound(GameSoundsFiles::BINGO_POWER_UP_TIME_SFX)),
      lobbyBingoSnd(ownSound(LOBBY_MUSIC_FILE)),
      hall_(hall) {}

// The flag turns false before the members go, so a callback that still holds it during the
// tear-down finds the hall gone. After that the weak pointer has expired.
BingoSounds::~BingoSounds() {
    *alive_ = false;
}

void BingoSounds::attachVoices() {
    // Has to be read before voices() is called, since that call brings the shared object into
    // being.
    const bool fresh = !BingoAudiosDownloader::exists();
    auto& v = voices();
    std::weak_ptr<bool> alive = alive_;
    BingoGameScreen* hall = &hall_;
    // The callback stays with the shared voices after this hall is gone, so it holds the flag
    // weakly and tests it before touching the hall pointer.
    v.setProgressField([alive, hall]() -> std::shared_ptr<pf::TextField> {
        auto a = alive.lock();
        // The progress shows only over the hall itself.
        if (!a || !*a || Screen::activeScreen() != hall) return nullptr;
        return hall->hallPart<pf::TextField>("downloadPercent");
    });
    // The language may have changed while no hall was open to hear of it.
    if (!fresh && v.soundList != BingoAudiosDownloader::getSoundListByLanguage(locale()))
        v.reloadSoundResource();
}

// The underscore is added before the German test, so both spellings match: "de_DE" becomes
// "_de_DE" and then "_en_US". An empty locale gives "_pt_BR", and "en_US" gives "_en_US".
std::string BingoSounds::voiceLocale(const std::string& locale) {
    std::string l = locale.empty() ? "_pt_BR" : locale;
    if (l.front() != '_') l = "_" + l;
    return l == "_de_DE" ? "_en_US" : l;
}

// For "pt_BR", 15, "masc" and an empty last part the name is "bingo_pt_BR_15_masc.mp3". With
// "_alt" as the last part it equals the name plainCallName gives, which is how the option turns
// jokes off.
std::string BingoSounds::jokeCallName(const std::string& locale, int number, const std::string& voice,
                                      const std::string& funny) {
    return "bingo" + voiceLocale(locale) + "_" + std::to_string(number) + "_" + voice + funny + ".mp3";
}

std::string BingoSounds::plainCallName(const std::string& locale, int number, const std::string& voice) {
    return "bingo" + voiceLocale(locale) + "_" + std::to_string(number) + "_" + voice + "_alt.mp3";
}

std::string BingoSounds::phraseName(const std::string& locale, const std::string& voice,
                                    const std::string& phrase) {
    return "bingo" + voiceLocale(locale) + "_" + voice + "_" + phrase + ".mp3";
}

// Cuts the four characters of ".mp3" and puts "_alt.mp3" in their place: "bingo_pt_BR_15_masc.mp3"
// is tried next as "bingo_pt_BR_15_masc_alt.mp3". The length test keeps the subtraction from
// wrapping below zero.
std::string BingoSounds::withFallback(const std::string& name,
                                      const std::function<bool(const std::string&)>& has) {
    if (has(name)) return name;
    if (name.size() < 4) return "";
    const std::string alt = name.substr(0, name.size() - 4) + "_alt.mp3";
    return has(alt) ? alt : "";
}

// The user's own choice of language wins over the one the app runs in.
std::string BingoSounds::locale() const {
    return ResourceBundle::userPreferredLocale.value_or(ResourceBundle::currentLocale);
}

// The name is noted before playing, so lastPlayed tells what was asked for even when nothing is
// heard. With atOnce the recording does not wait its turn in the playlist.
void BingoSounds::queueVoice(const std::string& name, bool atOnce) {
    lastPlayed = "voice:" + name;
    // A recording not (yet) held is silent, without a message.
    if (atOnce)
        voices().playSoundWithoutPlaylist(name);
    else
        voices().playSound(name);
}

void BingoSounds::catalogue(const char* file) {
    lastPlayed = file;
    if (servicesUp()) AudiosDownloader::getIntance().playSound(file);
}

// Does not look at the sound switch or the voice option; playNumberCalledSound does that for drawn
// numbers. The plain call follows a joke call only when queueing the joke threw.
void BingoSounds::playBallSound(int number, bool joke) {
    const std::string l = locale();
    if (joke) {
        try {
            queueVoice(jokeCallName(l, number, bingoVoiceType, bingoFunny));
            return;
        } catch (const std::exception& e) {
            soundsLog().warn("The joke call of {} could not be queued: {}", number, e.what());
        }
    }
    queueVoice(plainCallName(l, number, bingoVoiceType));
}

void BingoSounds::playLocSound(const std::string& phrase) {
    queueVoice(phraseName(locale(), bingoVoiceType, phrase));
}

void BingoSounds::playNumberCalledSound(int number) {
    if (!SoundMananger::enabled || !bingoVoice) return;
    playBallSound(number, hall_.draw(10) < 4);
}

// With effects off it returns before lastPlayed changes. Errors are logged here and do not reach
// the game code that raised the event.
void BingoSounds::playSound(const std::string& key) {
    if (!SoundMananger::enabled) return;
    try {
        using F = GameSoundsFiles;
        // Phrases obey the voice option. The "bingoCerto" call goes round this helper, so it is
        // spoken even with the voice off, and at once.
        auto phrase = [&](const char* words) {
            if (bingoVoice) playLocSound(words);
        };
        if (key == "compraCartela")
            catalogue(F::POKER_BUTTON_SFX);
        else if (key == "trocaChatHist")
            catalogue(F::BINGO_HISTORY_SFX);
        else if (key == "moverCartelaBaixo")
            catalogue(F::BINGO_CARTELA_ABAIXO_SFX);
        else if (key == "bingoCerto")
            queueVoice(phraseName(locale(), bingoVoiceType, "bingo"), true);
        else if (key == "bingoErrado")
            catalogue(F::BINGO_ERROR_SFX);
        else if (key == "marcaBola")
            catalogue(F::BINGO_BALL_SFX);
        else if (key == "marcaBolaCerta")
            catalogue(F::BINGO_RIGHT_BALL_SFX);
        else if (key == "novoPresente")
            catalogue(F::BINGO_POWER_GIFT_SFX);
        else if (key == "comecouRodada")
            phrase("comecou_rodada");
        else if (key == "novaBola")
            catalogue(F::BINGO_NEW_BALL_SFX);
        else if (key == "numeroNaoMarcado")
            phrase("numero_nao_marcado");
        else if (key == "temosVencedor")
            phrase("temos_um_vencedor");
        else if (key == "maisUmBingo")
            phrase("outro_vencedor");
        else if (key == "fimRodada")
            phrase("fim_rodada_parabens");
        else if (key == "premiosEntregues")
            phrase("premios_entregues");
        else if (key == "5secounds")
            catalogue(F::BINGO_FIVE_SECONDS_SFX);
        else if (key == "useChangePU")
            catalogue(F::BINGO_POWER_UP_CHANGE_SFX);
        else if (key == "useJokerPU")
            catalogue(F::BINGO_POWER_UP_JOKER_SFX);
        else if (key == "usePU")
            catalogue(F::BINGO_USE_POWER_UP_SFX);
        else if (key == "endWinner")
            catalogue(F::BINGO_END_WINNER_SFX);
        else if (key == "endLoser")
            catalogue(F::BINGO_END_LOSER_SFX);
        else if (key == "useTimePU") {
            lastPlayed = F::BINGO_POWER_UP_TIME_SFX;
            // A sound missing when the hall was built stays missing for the hall's life.
            if (!puTimeUse) throw std::runtime_error("the time power-up sound is not loaded");
            // The channel is kept so that stopAll can cut this sound short.
            soundChanel = puTimeUse->play(0, 0, 0.5);
        }
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
    }
}

void BingoSounds::configVocSound() {
    auto& store = Register::getInstance();
    // A missing entry means the voice is on; a stored one counts as on only when its text is
    // "true".
    bingoVoice = !store.hasKey("bingoVoiceStatus") || store.get("bingoVoiceStatus").toText() == "true";
    bingoVoiceType =
        store.hasKey("bingoGenderVoiceStatus") ? store.get("bingoGenderVoiceStatus").toText() : "masc";
    bingoFunny = store.hasKey("bingoJokeStatus") ? store.get("bingoJokeStatus").toText() : "";
    // The voice becomes part of every spoken file name, so a value of neither kind would lead to
    // names with no recording. Only the field is corrected; the store keeps the old value until
    // saveVocSound runs.
    if (bingoVoiceType != "masc" && bingoVoiceType != "fem") {
        soundsLog().warn("A stored voice of no kind ({}): the male voice", bingoVoiceType);
        bingoVoiceType = "masc";
    }
    if (hall_.isLandscape && store.getBoolean("soundDisabled"))
        if (auto config = hall_.hallPart("configLoc")) config->gotoAndStop(2);
}

void BingoSounds::saveVocSound() {
    auto& store = Register::getInstance();
    store.setValue("bingoVoiceStatus", bingoVoice);
    store.setValue("bingoGenderVoiceStatus", bingoVoiceType);
    store.setValue("bingoJokeStatus", bingoFunny);
}

void BingoSounds::playLobbyMusic(double volume) {
    if (!lobbyBingoSnd) return;
    SoundMananger::playLoop(lobbyBingoSnd, volume);
}

void BingoSounds::stopLobbyMusic() {
    SoundMananger::stopLoop();
}

void BingoSounds::stopAll() {
    if (soundChanel) soundChanel->stop();
    // The existence test keeps a mere stop from creating the voices and starting their loading.
    if (BingoAudiosDownloader::exists()) voices().stopSound();
}

}  // namespace zt
