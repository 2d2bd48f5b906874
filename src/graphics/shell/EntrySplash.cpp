// The application root's splash: drawing, progress, the idle loop and its removal.
#include "graphics/shell/Entry.h"

#include <algorithm>
#include <cmath>

#include "extension/AdvertsExtension.h"
#include "graphics/shell/EntryInternal.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "sound/AudiosDownloader.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace detail::entry;

namespace {

/// The closest integer, halves going up.
int splashNearest(double x) {
    // Adding a half before floor gives 22 for 21.5 and -2 for -2.5, while a plain cast would cut
    // towards zero.
    return static_cast<int>(std::floor(x + 0.5));
}

}  // namespace

// ================================================================ the splash

void Entry::drawNewSplash(bool idle) {
    auto& st = store();
    const bool soundOff = st.getBoolean("soundDisabled");
    SoundMananger::setChannelSound(soundOff ? 0 : 1);
    // Music is on unless the store says otherwise, and disabled sound silences it as well.
    SoundMananger::toggleMusic(st.get("musicEnabled", true).toBoolean() && !soundOff);
    appVersion = getAppVersion();
    splashOnScreen = true;
    idleSplash = idle;
    // A splash already on the stage is kept. The sound settings, the version and the idle flag
    // above are still updated, but nothing is drawn or scheduled a second time.
    if (splashScreen && splashScreen->stage()) return;
    // Timers and frame listeners of an earlier splash end here, before its clip is replaced, so
    // they do not act on the new one.
    splashOwner_.cancelAll();
    idleCalls_.clear();
    splashScreen = pf::ClipLibrary::createAs<pf::MovieClip>("NewSplashScreen");
    splashScreen->setName("NewSplashScreen");
    specialSplashPrefix = SeasonalEvent::getEventByDate();
    // Lets onAnimationComplete run the work that follows the splash once for this new clip.
    finishedAnimSplash = false;
    const bool land = isLandscape();
    bool seasonal = false;
    if (specialSplashPrefix) {
        const std::string label = *specialSplashPrefix + (land ? "Landscape" : "Portrait");
        // The label joins event and orientation, such as "worldcupLandscape". Frames count from 1,
        // so 0 or less means the artwork has no such label and the ordinary splash below is used.
        if (splashScreen->frameOfLabel(label) > 0) {
            specialSplash = seasonal = true;
            splashScreen->gotoAndStop(label);
            if (*specialSplashPrefix == "worldcup") {
                if (auto holder = splashScreen->getChild<pf::MovieClip>("splash")) {
                    // Picks a frame by the clock. The remainder runs from 0 to the total minus 1
                    // and the added 1 shifts it to valid frames: with 5 frames, a clock value of
                    // 12 gives 1 + 2 = 3.
                    const int frame =
                        1 + static_cast<int>(pf::EventLoop::current().now() % holder->totalFrames());
                    holder->gotoAndStop(frame);
                    // Once through at its own pace, whatever the stage's frame rate.
                    if (auto anim = holder->getChild<pf::MovieClip>("mobileAnimation"))
                        AnimationPlayer::play(anim, 1, -1, 20);
                }
            }
        }
    }
    if (!seasonal) {
        // Cleared explicitly, since an earlier seasonal splash may have left it true and
        // drawNewSplashIdle depends on it.
        specialSplash = false;
        splashScreen->gotoAndStop(land ? "splashLandscape" : "splashPortrait");
        if (auto holder = splashScreen->getChild<pf::MovieClip>("splash")) {
            holder->stop();
            if (auto anim = holder->getChild<pf::MovieClip>("mobileAnimation")) anim->gotoAndPlay(2);
        }
    }
    if (auto holder = splashScreen->getChild<pf::MovieClip>("splash")) {
        // Logo and name may sit in the holder or one level deeper in its animation, so both are
        // searched; the animation may be missing.
        for (auto* parent : {holder.get(), holder->getChild<pf::MovieClip>("mobileAnimation").get()}) {
            if (!parent) continue;
            for (const char* n : {"brandLogo", "appName"})
                if (auto c = parent->getChild<pf::MovieClip>(n)) {
                    const std::string locale = ResourceBundle::getUserPreferredLocale();
                    // A locale without artwork of its own leaves the clip on the frame it already
                    // shows.
                    if (c->frameOfLabel(locale) > 0) c->gotoAndStop(locale);
                }
        }
    }
    if (auto bar = splashScreen->getChild<pf::MovieClip>("progressBar")) {
        bar->gotoAndStop(16);
        if (auto text = bar->getChild<pf::MovieClip>("progressText")) {
            text->gotoAndStop("till1000");
            // A digit's frame is the digit plus one, so frames 6 and 1 read "50", the value
            // setSplashProgress starts from.
            if (auto d = text->getChild<pf::MovieClip>("digit1")) d->gotoAndStop(6);
            if (auto d = text->getChild<pf::MovieClip>("digit2")) d->gotoAndStop(1);
            if (auto d = text->getChild<pf::MovieClip>("digit3")) d->gotoAndStop(12);
        }
    }
    if (auto* s = getStage()) s->addChild(splashScreen);
    if (idle) {
        drawNewSplashIdle();
    } else {
        splashOwner_.delayedCall(0.5, [] { initializeOSProperties(); });
        if (SoundMananger::isEnabled() && (apiLevel >= 31 || getEnviroment() != "prod")) {
            // Copied into the delayed call, so the sound belongs to the splash drawn now even if
            // the prefix changes before it plays.
            const std::string event = specialSplashPrefix.value_or("");
            splashOwner_.delayedCall(0.2, [event] {
                AudiosDownloader::getIntance().playSound(event == "carnaval"   ? "SplashCarnavalSfx"
                                                         : event == "worldcup" ? "SplashWorldCupScreenSfx"
                                                                               : "SplashNewSfx");
            });
        }
    }
    try {
        // This label marks the lack of a real version, so it is not written on the splash.
        if (appVersion != "NOT IN MOBILE")
            if (auto version = splashScreen->getChild<pf::TextField>("version")) version->setText(appVersion);
    } catch (const std::exception& e) {
        entryLogger().error("err, drawNewSplash: {}\n{}", e.what(), Logger::stackTrace());
    }
    if (!idle)
        if (auto holder = splashScreen->getChild<pf::MovieClip>("splash"))
            splashFrameSource_ = holder->getChild<pf::MovieClip>("mobileAnimation");
    if (splashFrameSource_) {
        splashFrameListener_ = splashFrameSource_->addEventListener(
            pf::Event::ENTER_FRAME, [this](pf::Event&) { onSplashFrame(); }, splashOwner_);
    }
    scaleObj(splashScreen);
}

void Entry::drawNewSplashIdle() {
    if (!splashScreen) return;
    auto holder = splashScreen->getChild<pf::MovieClip>("splash");
    // A seasonal picture is left as it is. Otherwise landscape parks the holder on one frame and
    // replays its inner animation, while portrait replays the holder itself.
    if (!specialSplash && holder) {
        if (isLandscape()) {
            holder->gotoAndStop(104);
            if (auto anim = holder->getChild<pf::MovieClip>("splashAnim")) anim->gotoAndPlay(72);
        } else {
            holder->gotoAndPlay(72);
        }
    }
    if (!holder) return;
    // The old listener goes before the new one is added; with both in place, onSplashFrame would
    // run twice for a frame.
    if (splashFrameSource_ && splashFrameListener_)
        splashFrameSource_->removeEventListener(splashFrameListener_);
    splashFrameSource_ = holder;
    splashFrameListener_ = holder->addEventListener(
        pf::Event::ENTER_FRAME, [this](pf::Event&) { onSplashFrame(); }, splashOwner_);
}

void Entry::setSplashProgress() {
    // Once the end value is reached, later frames leave the bar alone.
    if (!splashScreen || finishedLoading) return;
    const double now = static_cast<double>(pf::EventLoop::current().now());
    // A negative start time means the count has not begun, so the first frame that gets here sets
    // the zero point. Only elapsed time moves the bar; no loading step reports to it.
    if (startTime < 0) startTime = now;
    const double q = std::min(1.0, (now - startTime) / SPLASH_PROGRESS_MS);
    auto bar = splashScreen->getChild<pf::MovieClip>("progressBar");
    if (!bar) return;
    // Maps 0..1 to frames 15..29: halfway gives 15 + 7 = 22.
    bar->gotoAndStop(std::max(15, std::min(29, splashNearest(15 + q * 14))));
    // The number runs from 50 and stops at 99, the most two digits can show. Halfway it is 50 + 25
    // = 75, which puts the digits on frames 8 and 6.
    const int p = std::min(99, 50 + static_cast<int>(q * 50));
    if (auto text = bar->getChild<pf::MovieClip>("progressText")) {
        if (auto d = text->getChild<pf::MovieClip>("digit1")) d->gotoAndStop(p / 10 + 1);
        if (auto d = text->getChild<pf::MovieClip>("digit2")) d->gotoAndStop(p % 10 + 1);
    }
    // Reached at a share of about 0.98, when the bar already rounds to its last frame, 29.
    if (p >= 99) finishedLoading = true;
}

void Entry::onSplashFrame() {
    setSplashProgress();
    // A splash taken off the display still counts its progress above, but schedules nothing more.
    if (!splashScreen || !splashScreen->parent()) return;
    auto holder = splashScreen->getChild<pf::MovieClip>("splash");
    auto anim = holder ? holder->getChild<pf::MovieClip>("mobileAnimation") : nullptr;
    if (anim && anim->currentFrame() == anim->totalFrames()) {
        anim->stop();
        // The handle is kept so that stopSplashScreen can cancel the pending step.
        idleCalls_.push_back(
            splashOwner_.delayedCall(AFTER_SPLASH_MS / 1000.0, [this] { onAnimationComplete(); }));
    }
}

void Entry::onAnimationComplete() {
    // Later rounds of the idle loop come through here too, and the flag keeps them from repeating
    // the work after the splash.
    if (!finishedAnimSplash) {
        initAfterSplash();
        finishedAnimSplash = true;
    }
    // The splash may leave only when the server has answered and the remote configuration is
    // ready.
    if (connection_->onServerCallCompleted && RemoteConfigFirebase::isReady()) {
        if (splashScreen && splashScreen->stage()) {
            // An idle splash merely loses its flag in this pass; a pass that finds the flag false
            // removes the clip.
            if (!idleSplash)
                removeSplashScreen();
            else
                idleSplash = false;
        }
        return;
    }
    // Something is still outstanding, so the idle animation starts again in a second.
    idleCalls_.push_back(splashOwner_.delayedCall(1, [this] { drawNewSplashIdle(); }));
}

void Entry::removeSplash() {
    // For callers that hold no root; without one nothing happens.
    if (Entry* root = getInstance()) root->removeSplashScreen();
}

void Entry::removeSplashScreen() {
    if (connection_->waitingFirebaseToCreateGameChoice) {
        // Cleared before the build, so a removal requested from inside it does not build the game
        // choice a second time. This block comes ahead of the test for a splash and therefore runs
        // even when none is left.
        connection_->waitingFirebaseToCreateGameChoice = false;
        // The splash goes now: the game choice behind it is drawn whole at once.
        splashLeaving_ = true;
        buildGameChoiceScreen();
        splashLeaving_ = false;
    }
    if (!splashOnScreen || !splashScreen) return;
    if (auto bar = splashScreen->getChild<pf::MovieClip>("progressBar")) {
        if (auto text = bar->getChild<pf::MovieClip>("progressText")) {
            text->gotoAndStop("till10000");
            // Frames 2, 1 and 1 read "100", which takes one digit more than the running number;
            // hence the other layout and the shift to the left.
            if (auto d = text->getChild<pf::MovieClip>("digit1")) d->gotoAndStop(2);
            if (auto d = text->getChild<pf::MovieClip>("digit2")) d->gotoAndStop(1);
            if (auto d = text->getChild<pf::MovieClip>("digit3")) d->gotoAndStop(1);
            if (auto d = text->getChild<pf::MovieClip>("digit4")) d->gotoAndStop(12);
            text->setX(text->x() - 20);
        }
        // One frame past the 29 at which setSplashProgress stops, so the bar moves to this frame
        // only here.
        bar->gotoAndStop(30);
    }
    // Pending steps and the frame listener end before the clip is let go, so none of them runs
    // against a splash that no longer exists.
    splashOwner_.cancelAll();
    splashFrameListener_ = 0;
    splashFrameSource_.reset();
    splashScreen->stop();
    if (auto holder = splashScreen->getChild<pf::MovieClip>("splash")) {
        holder->stop();
        if (auto anim = holder->getChild<pf::MovieClip>("splashAnim")) anim->stop();
    }
    removeFromParent(splashScreen);
    // The clips are stopped while the pointer still holds them; after the reset below they could
    // not be reached from here.
    stopAllClips(splashScreen.get());
    splashScreen.reset();
    splashOnScreen = false;
    if (auto* s = getStage()) s->setFrameRate(getFps());
    // Stores a default on devices that run at 40 frames or more, and only when no value exists, so
    // an earlier choice is kept.
    if (getFps() >= 40 && !store().hasKey("extraAnimation")) store().setValue("extraAnimation", true);
    pf::Event gone(SPLASH_GONE);
    // Sent last: listeners find splashOnScreen false, the clip gone and the frame rate already
    // set.
    dispatchEvent(gone);
}

void Entry::stopSplashScreen() {
    // Ends the idle loop, since its next round exists only as one of these delayed calls.
    for (auto& h : idleCalls_) h.cancel();
    idleCalls_.clear();
    if (splashFrameSource_ && splashFrameListener_)
        splashFrameSource_->removeEventListener(splashFrameListener_);
    splashFrameListener_ = 0;
    // Scheduled on lifeOwner_ and not on splashOwner_, so cancelling the splash's own calls in the
    // meantime does not drop it. The clip may be gone by then, which the first test inside covers.
    lifeOwner_.delayedCall(0.1, [this] {
        if (!splashScreen) return;
        splashScreen->stop();
        if (auto holder = splashScreen->getChild<pf::MovieClip>("splash")) {
            holder->stop();
            if (auto anim = holder->getChild<pf::MovieClip>("splashAnim")) anim->stop();
            if (auto anim = holder->getChild<pf::MovieClip>("mobileAnimation")) anim->stop();
        }
    });
}

}  // namespace zt
