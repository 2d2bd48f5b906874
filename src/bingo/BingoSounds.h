#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bingo/BingoAudiosDownloader.h"

namespace pf {
class Sound;
class SoundChannel;
}  // namespace pf

namespace zt {

class BingoGameScreen;

/// The hall's sounds: the event table (catalogue effects and spoken phrases), the spoken calls of
/// the numbers in the user's language and voice, the voice options and the lobby music. Voices are
/// the recordings of the user's language (voices()), looked up by their file names, with the plain
/// call standing in for a missing joke call.
class BingoSounds {
  public:
    explicit BingoSounds(BingoGameScreen& hall);
    ~BingoSounds();
    BingoSounds(const BingoSounds&) = delete;
    BingoSounds& operator=(const BingoSounds&) = delete;

    /// The sound of one event key; nothing while sound effects are off or for an unknown key.
    void playSound(const std::string& key);
    /// Queues the call of a number: its joke form when joke is true, else the plain form.
    void playBallSound(int number, bool joke = true);
    /// Queues a phrase of the current voice.
    void playLocSound(const std::string& phrase);
    /// The spoken call of a drawn number (four times in ten the joke form), with voice and effects on.
    void playNumberCalledSound(int number);

    /// The three voice options from the store, with their defaults.
    void configVocSound();
    /// Writes the three voice options to the store (without flushing it).
    void saveVocSound();

    /// The lobby music as the music loop, at the volume factor.
    void playLobbyMusic(double volume);
    void stopLobbyMusic();
    /// Stops the voices and the time power-up's channel (the app goes to the background).
    void stopAll();
    /// At the hall's set-up: the app's voices show their progress over this hall, and start loading
    /// if the app has none yet (or holds those of another language); voices already decoded stay.
    void attachVoices();
    /// Loads the recordings of the current language again (a language change, back from the
    /// background).
    void reloadVoices() { voices().reloadSoundResource(); }
    /// The app's voices.
    static BingoAudiosDownloader& voices() { return BingoAudiosDownloader::getIntance(); }

    // ---------------------------------------------------------------- file names
    /// The locale part of the voice names: German speaks with the English recordings.
    static std::string voiceLocale(const std::string& locale);
    static std::string jokeCallName(const std::string& locale, int number, const std::string& voice,
                                    const std::string& funny);
    static std::string plainCallName(const std::string& locale, int number, const std::string& voice);
    static std::string phraseName(const std::string& locale, const std::string& voice,
                                  const std::string& phrase);
    /// The name itself when the catalogue holds it, else its "_alt" form when that exists, else "".
    static std::string withFallback(const std::string& name,
                                    const std::function<bool(const std::string&)>& has);

    bool bingoVoice = true;
    /// "masc" or "fem".
    std::string bingoVoiceType = "masc";
    /// "" allows the joke calls; "_alt" keeps to the plain calls.
    std::string bingoFunny;
    /// The time power-up's sound, as the catalogue held it when the hall was built.
    std::shared_ptr<pf::Sound> puTimeUse;
    /// The lobby music, a sound of the app's own (its file under the resources' sounds), made with
    /// the screen.
    std::shared_ptr<pf::Sound> lobbyBingoSnd;
    static constexpr const char* LOBBY_MUSIC_FILE = "res/sounds/bingo_lobby_music.mp3";
    std::shared_ptr<pf::SoundChannel> soundChanel;
    /// What the last event played (a file name, "phrase:<name>" or ""), for logs and tests.
    std::string lastPlayed;

  private:
    void catalogue(const char* file);
    void queueVoice(const std::string& name, bool atOnce = false);
    std::string locale() const;

    BingoGameScreen& hall_;
    // The progress field handed to the app's voices reaches this hall only while it lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt
