/*
 * Starts effects and one music loop on platform channels and keeps the state both share in
 * statics. An effect goes from playSound through a short delay to playSoundTimeline, which checks
 * the switch and the limit again, counts the effect in `playing` and counts it out when its
 * channel completes. Music goes through playLoopImpl, which first stops the old loop and then
 * returns the new channel, or null on failure. `faded` and `fadeOutTime` describe the loop now
 * playing and decide how stopLoop ends it, so they may change only after the old loop is gone.
 */
#include "sound/SoundMananger.h"

#include "platform/loop/EventLoop.h"
#include "platform/native/Mp3Decoder.h"
#include "platform/native/Sound.h"
#include "platform/native/SoundChannel.h"
#include "sound/SoundFade.h"
#include "utils/CoreServices.h"
#include "utils/ExtendedResource.h"
#include "utils/Logger.h"
#include "utils/ScreenServices.h"

namespace zt {

bool SoundMananger::enabled = true;
double SoundMananger::soundVolumePercentual = 1;
bool SoundMananger::musicEnabled = false;
int SoundMananger::playing = 0;
// Wall-clock milliseconds up to which effects are refused; 0 means no back-off is running.
int64_t SoundMananger::disabledUntil = 0;
int SoundMananger::MAX_CHANNELS = 5;
std::shared_ptr<pf::SoundChannel> SoundMananger::loopChannel;
bool SoundMananger::faded = false;
double SoundMananger::fadeOutTime = 0;
std::shared_ptr<SoundFade> SoundMananger::tween;

namespace {
// The runtime's global sound volume, which nothing in the app changes.
constexpr double BASE_VOLUME = 1;

// One owner for the delayed effects and the channel and sound listeners below, so that reset can
// cancel them together.
pf::Owner& owner() {
    static pf::Owner o;
    return o;
}
int64_t wallNow() {
    auto* l = pf::EventLoop::currentOrNull();
    return l ? l->wallNow() : 0;
}
void backOff() {
    SoundMananger::disabledUntil = wallNow() + SoundMananger::BACK_OFF_MS;
}
void effectEnded() {
    // Effects started before setChannelSound reset the count end later; the count stays at zero then.
    if (SoundMananger::playing > 0) --SoundMananger::playing;
}
}  // namespace

// The comparison is strict: an effect refused at 10000 sets disabledUntil to 11000, and effects
// start again from 11001. Without an event loop the time reads 0, which is not above 0, so effects
// stay off and playSound returns before it asks for the current loop.
bool SoundMananger::isEnabled() {
    return enabled && wallNow() > disabledUntil;
}

void SoundMananger::playSound(std::shared_ptr<pf::Sound> snd, double volumePercentual, double startTimeMs) {
    if (!isEnabled()) return;
    pf::EventLoop::current().schedule(
        EFFECT_DELAY_MS,
        [snd, volumePercentual, startTimeMs] { playSoundTimeline(snd, volumePercentual, startTimeMs); },
        owner());
}

void SoundMananger::playSoundTimeline(std::shared_ptr<pf::Sound> snd, double volumePercentual,
                                      double startTimeMs) {
    // Checked again because the switch, the back-off or the count may have changed during the
    // delay. With MAX_CHANNELS at 5 a sixth simultaneous effect is dropped, not queued.
    if (!isEnabled() || playing >= MAX_CHANNELS) return;
    if (snd && snd->isBuffering()) {
        CoreServices::log("Sound is buffering. Lets wait load " + snd->toString(), Logger::DEBUG);
        // The listener is stored with the sound itself, so it holds the sound weakly; a strong
        // pointer would make the sound keep itself alive.
        std::weak_ptr<pf::Sound> weak = snd;
        // The id is known only after addEventListener returns, while the listener needs it to
        // remove itself, so both share this box.
        auto id = std::make_shared<pf::ListenerId>(0);
        *id = snd->addEventListener(
            pf::Event::COMPLETE,
            [weak, id](pf::Event&) {
                auto s = weak.lock();
                if (!s) return;
                s->removeEventListener(*id);
                if (!isEnabled()) return;
                CoreServices::log("Sound loaded " + s->toString(), Logger::DEBUG);
                if (!s->play()) backOff();
            },
            owner());
        return;
    }
    // Counted before the start; a refused start takes the count back through effectEnded and
    // begins the back-off.
    ++playing;
    std::shared_ptr<pf::SoundChannel> ch = snd ? snd->play(startTimeMs) : nullptr;
    if (!ch) {
        effectEnded();
        backOff();
        return;
    }
    // Lets a channel lower the count once at most, even if its completion event comes again.
    auto counted = std::make_shared<bool>(true);
    ch->addEventListener(
        pf::SoundChannel::SOUND_COMPLETE,
        [counted](pf::Event&) {
            if (!*counted) return;
            *counted = false;
            effectEnded();
        },
        owner());
    if (volumePercentual != 1) ch->setVolume(BASE_VOLUME * soundVolumePercentual * volumePercentual);
}

std::shared_ptr<pf::SoundChannel> SoundMananger::playLoopImpl(std::shared_ptr<pf::Sound> snd,
                                                              double volumePercentual, bool fade,
                                                              double startTime) {
    // Must come before the new start: it ends the old loop by the old loop's own `faded` and
    // `fadeOutTime`.
    stopLoop();
    try {
        if (!snd) throw std::runtime_error("no sound");
        // A loop that will fade in, or that starts while music is off, runs silently from 0, so
        // toggleMusic can later raise it without a restart. With music on, no fade, a sound volume
        // of 1 and a percentage of 0.5 it starts at 0.5.
        double volume = fade || !musicEnabled ? 0 : BASE_VOLUME * soundVolumePercentual * volumePercentual;
        auto ch = snd->play(startTime, LOOP_FOREVER, volume);
        if (!ch) throw std::runtime_error("the runtime refused the loop");
        ch->setVolume(volume);
        return ch;
    } catch (const std::exception& e) {
        CoreServices::log("sound não encontrado " + (snd ? snd->toString() : std::string("null")) + " " +
                              e.what() + "\n" + Logger::stackTrace(),
                          Logger::DEBUG);
        return nullptr;
    }
}

void SoundMananger::playLoop(std::shared_ptr<pf::Sound> snd, double volumePercentual) {
    if (tween) {
        tween->kill();
        tween.reset();
    }
    loopChannel = playLoopImpl(std::move(snd), volumePercentual);
    // Cleared only after playLoopImpl, whose stopLoop still needs the value of the loop before.
    faded = false;
}

void SoundMananger::playFadeLoop(std::shared_ptr<pf::Sound> snd, double volumePercentual, double fadeIn,
                                 double fadeOut, double startTime) {
    loopChannel = playLoopImpl(std::move(snd), volumePercentual, true, startTime);
    if (!loopChannel) return;
    if (tween) tween->kill();
    tween.reset();
    // With music off no fade starts and the loop keeps running at volume 0.
    if (musicEnabled) {
        // The end callback empties `tween`, so a set `tween` means a fade-in still under way.
        tween = SoundFade::start(loopChannel, BASE_VOLUME * soundVolumePercentual * volumePercentual, fadeIn,
                                 [] { tween.reset(); });
    }
    faded = true;
    fadeOutTime = fadeOut;
}

void SoundMananger::stopLoop(bool forceStop) {
    if (!loopChannel) return;
    ScreenServices::run(ScreenServices::hooks().stopedSong);
    auto ch = loopChannel;
    // The channel is detached before its fade-out, so a new loop can take loopChannel while the
    // old one is still fading.
    loopChannel.reset();
    // A fade-in still running would work against the fade-out on the same channel.
    if (tween) {
        tween->kill();
        tween.reset();
    }
    if (faded && !forceStop) {
        // The detached channel fades out and stops itself; the fade holds it until then.
        SoundFade::start(ch, 0, fadeOutTime, [ch] { ch->stop(); });
    } else {
        ch->stop();
    }
    faded = false;
}

void SoundMananger::toggleMusic(bool enable) {
    musicEnabled = enable;
    if (!loopChannel) return;
    if (tween) {
        tween->kill();
        tween.reset();
    }
    // Switching music off only fades the loop to 0; it plays on silently, and switching on fades
    // it up from where it has got to.
    SoundFade::start(loopChannel, enable ? BASE_VOLUME * soundVolumePercentual : 0, 0.5);
}

void SoundMananger::setChannelSound(double volumePercentual, bool) {
    playing = 0;
    try {
        // Only exactly 1 switches effects on; 0 and 0.5 both switch them off. A call that leaves
        // the switch as it was also leaves the stored volume, so 0.5 after 0 changes nothing but
        // the count.
        bool on = volumePercentual == 1;
        if (on == enabled) return;
        enabled = on;
        soundVolumePercentual = volumePercentual;
        if (loopChannel && musicEnabled)
            loopChannel->setVolume(BASE_VOLUME * soundVolumePercentual * volumePercentual);
    } catch (const std::exception& e) {
        enabled = false;
        CoreServices::log(std::string("problema na placa de som ") + e.what() + "\n" + Logger::stackTrace(),
                          Logger::DEBUG);
    }
}

void SoundMananger::close() {
    // Forced, so the loop stops at once even if it was started with a fade.
    stopLoop(true);
}

void SoundMananger::installDecoder() {
    ExtendedResource::setAudioDecoder([](const pf::ByteArray& mp3) -> pf::Value {
        try {
            return pf::Value(
                std::static_pointer_cast<pf::Object>(pf::Mp3Decoder::decode(mp3.data(), mp3.length())));
        } catch (const std::exception& e) {
            Logger::getLogger("sound::SoundMananger")
                .error("a downloaded sound cannot be decoded: {}", std::string(e.what()));
            // A failed decode is logged and answered with undefined, so the standard exception
            // does not reach the downloader.
            return pf::Value::undefined();
        }
    });
}

void SoundMananger::reset() {
    // Cancelled first, so that no delayed effect or listener from before acts on the fresh state.
    // The loop is then stopped directly, without the hook or the fade-out of stopLoop.
    owner().cancelAll();
    if (tween) tween->kill();
    tween.reset();
    if (loopChannel) loopChannel->stop();
    loopChannel.reset();
    enabled = true;
    soundVolumePercentual = 1;
    musicEnabled = false;
    playing = 0;
    disabledUntil = 0;
    MAX_CHANNELS = 5;
    faded = false;
    fadeOutTime = 0;
}

}  // namespace zt
