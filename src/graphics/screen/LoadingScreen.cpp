/*
 * Puts a background over the stage at 30 frames per second and starts a one-shot timer in init().
 * Expiry closes the screen and sends CANCEL, while close() puts the configured frame rate back and
 * stops the timer.
 */
#include "graphics/screen/LoadingScreen.h"
#include "graphics/screen/ScreenClips.h"

#include "graphics/screen/ScreenHooks.h"
#include "platform/display/ClipLibrary.h"

namespace zt {

LoadingScreen::LoadingScreen(int delay, int frame) : delay(delay), frame(frame) {}

void LoadingScreen::init() {
    Screen::init();
    ScreenClips::ensureRegistered();
    if (auto* stage = getStage()) stage->setFrameRate(30);
    background = pf::ClipLibrary::createAs<pf::MovieClip>("LoadingScreenBase");
    // Centred while still empty: the origin lands in the middle of the design space.
    setCenteredOnParent();
    // Cancels the screen's own centring offset, so the background starts at the parent's origin.
    background->setX(-x());
    background->setY(-y());
    addChild(background);
    timer = std::make_unique<pf::Timer>(delay, 1, owner());
    timer->addEventListener(
        pf::TimerEvent::TIMER_COMPLETE,
        [this](pf::Event&) {
            close();
            dispatchEvent(pf::Event::CANCEL);
        },
        owner());
    timer->start();
    background->gotoAndStop(isLandscape() ? 2 : 1);
    if (auto bg = std::dynamic_pointer_cast<pf::MovieClip>(background->getChildByName("bg")))
        bg->gotoAndStop(isLandscape() ? 2 : 1);
    scaleObj(background);
}

// Before init() there is no background, so only the number is stored.
void LoadingScreen::setFrame(int f) {
    if (f == frame) return;
    frame = f;
    if (background) background->gotoAndStop(f);
}

void LoadingScreen::close(bool showParent) {
    if (auto* stage = getStage()) stage->setFrameRate(ScreenHooks::hooks().fps());
    if (timer) timer->stop();
    Screen::close(showParent);
}

// Only tells the listeners: the screen stays open and the timer keeps running until close() is
// called.
void LoadingScreen::goBack() {
    dispatchEvent(pf::Event::CANCEL);
}

}  // namespace zt
