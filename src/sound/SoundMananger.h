#pragma once

#include <cstdint>
#include <memory>

namespace pf {
class Sound;
class SoundChannel;
}  // namespace pf

namespace zt {

class SoundFade;

/// The app's sound player: short effects, several at once up to a limit,
/// and one music loop; a switch for effects and one for music; fades of the
/// loop; and a one-second back-off after the runtime refused an effect.
class SoundMananger {
  public:
    static constexpr bool SOUND_POG_ENABLE = false;
    static constexpr int LOOP_FOREVER = 2147483647;
    static constexpr int64_t BACK_OFF_MS = 1000;
    static constexpr int64_t EFFECT_DELAY_MS = 100;

    static bool enabled;
    static double soundVolumePercentual;
    static bool musicEnabled;
    static int playing;
    static int64_t disabledUntil;
    static int MAX_CHANNELS;
    static std::shared_ptr<pf::SoundChannel> loopChannel;
    static bool faded;
    static double fadeOutTime;
    static std::shared_ptr<SoundFade> tween;

    static bool isEnabled();
    static void playSound(std::shared_ptr<pf::Sound> snd, double volumePercentual = 1,
                          double startTimeMs = 0);
    static void playSoundTimeline(std::shared_ptr<pf::Sound> snd, double volumePercentual = 1,
                                  double startTimeMs = 0);
    static void playLoop(std::shared_ptr<pf::Sound> snd, double volumePercentual = 1);
    static void playFadeLoop(std::shared_ptr<pf::Sound> snd, double volumePercentual = 1, double fadeIn = 2,
                             double fadeOut = 2, double startTime = 0);
    static std::shared_ptr<pf::SoundChannel> playLoopImpl(std::shared_ptr<pf::Sound> snd,
                                                          double volumePercentual = 1, bool fade = false,
                                                          double startTime = 0);
    static void stopLoop(bool forceStop = false);
    static void toggleMusic(bool enable);
    static void setChannelSound(double volumePercentual, bool ajustPogSound = true);
    static bool isPogRunning() { return false; }
    static void close();

    /// Gives the resource downloader the MP3 decoder of the platform.
    static void installDecoder();
    /// Back to the start state (tests).
    static void reset();
};

}  // namespace zt
