// SeasonalEvent: the event dialog, its animations and its relayout.
#include <stdexcept>

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "utils/CoreServices.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

int64_t eventWallNow() {
    auto* loop = pf::EventLoop::currentOrNull();
    // Without a loop the time is 0, which makes an account created since 1970 look too young, so
    // no dialog shows.
    return loop ? loop->wallNow() : 0;
}

std::string eventFrame(const std::string& event) {
    return event + (Screen::isLandscape() ? "_landscape" : "_portrait");
}

// Gives the banner back on closing, in landscape only, the orientation in which showEventDialog()
// may have switched it off.
void bannerBack() {
    if (Screen::isLandscape()) ExtensionManager::getAds().setGlobalBannerEnabled(true);
}

}  // namespace

void SeasonalEvent::showEventDialog(std::function<void()> onCloseCallback) {
    const auto byDate = getEventByDate();
    // The remote value wins over the date. If neither names an event the string is empty and the
    // check below ends the call.
    const std::string event = RemoteConfigFirebase::getString("EVENT_ENABLED", byDate.value_or(""));
    auto user = DIVUUser::getInstance();
    const int64_t now = eventWallNow();
    const bool oldEnough = user && now - static_cast<int64_t>(user->creationDate) >= 24LL * 60 * 60 * 1000;
    auto& store = Register::getInstance();
    const std::string shownKey = event + "_DIALOG_SHOWTIME";
    // Each event has its own time, such as "worldcup_DIALOG_SHOWTIME". One never stored reads as 0
    // and so counts as due.
    const bool due = now - static_cast<int64_t>(store.getNumber(shownKey, 0)) >= DIALOG_PAUSE_MS;
    // While a dialog is open, a second caller gets its callback at once and the open dialog keeps
    // the first one.
    if (event.empty() || event == "halloween" || !oldEnough || !due || dialog) {
        if (onCloseCallback) onCloseCallback();
        return;
    }
    closeCallback = std::move(onCloseCallback);
    currentEvent = event;
    try {
        dialog = std::make_shared<Dialog>();
        layOut(false);
        mcToAnimes.clear();
        // Stops at the first missing number, so the play list has no gaps; the next loop goes
        // through all the numbers and hides whatever clips exist.
        for (int i = 1; i <= MAX_DIALOG_ANIMES; ++i) {
            auto anim = dialog->element<pf::MovieClip>("anim" + std::to_string(i));
            if (!anim) break;
            mcToAnimes.push_back(anim);
        }
        for (int i = 1; i <= MAX_DIALOG_ANIMES; ++i)
            if (auto anim = dialog->element<pf::MovieClip>("anim" + std::to_string(i))) {
                anim->gotoAndStop(2);
                anim->setVisible(false);
            }
        if (Screen::isLandscape() && AdvertsExtension::dontHavePassport()) {
            auto& ads = ExtensionManager::getAds();
            ads.setGlobalBannerEnabled(false);
            ads.destroyAd(true);
        }
        // Held weakly, so the opening animation doesn't keep a closed dialog alive and its end
        // does nothing then.
        std::weak_ptr<Dialog> weak = dialog;
        AnimationPlayer::dialogAnimation(*dialog, [weak] {
            auto d = weak.lock();
            if (!d) return;
            d->owner().delayedCall(0.4, [] { playAnimations(0); });
        });
        // Stored only once the dialog stands, so one that could not be built is tried again at the
        // next call.
        store.setValue(shownKey, static_cast<double>(now));
        store.save();
        CoreServices::trackCustomEvent(event + "_dialog", pf::Map());
    } catch (const std::exception& e) {
        pf::trace(std::string("The event dialog could not be built: ") + e.what());
        // Also runs the kept callback, so the caller goes on even when the art fails.
        closeDialog();
    }
}

// Serves the first layout and each later one. It throws when the art lacks the frame, and both
// callers catch that and close the dialog.
void SeasonalEvent::layOut(bool again) {
    if (!dialog) return;
    const std::string frame = eventFrame(currentEvent);
    dialog->gotoAndStop(frame);
    if (dialog->currentLabel() != frame) throw std::runtime_error("the dialog art has no frame " + frame);
    // The art of a new dialog carries its words; laid out again, the message is written anew.
    if (again) dialog->setText("msg", ResourceBundle::get(currentEvent + "Dialog"));
    if (auto label = dialog->element<pf::InteractiveObject>("buttonLabel")) label->setMouseEnabled(false);
    // Comes before the click listeners are added: they are tied to the same owner, so cancelling
    // afterwards would hit them too.
    dialog->owner().cancelAll();
    for (const char* name : {"okButton", "close"})
        if (auto b = dialog->element(name))
            b->addEventListener(
                pf::MouseEvent::CLICK, [](pf::Event&) { closeDialog(); }, dialog->owner());
    Screen::scaleObj(dialog);
    if (auto* stage = Screen::getStage()) stage->addChild(dialog);
}

// Plays the clips one after another: the end of clip `from` calls this again with from + 1, and
// the call with the list's size makes them tappable. A clip that ends after closing finds no
// dialog and stops the chain.
void SeasonalEvent::playAnimations(size_t from) {
    if (!dialog || from > mcToAnimes.size()) return;
    if (from == mcToAnimes.size()) {
        // All have played: each replays on a tap.
        for (const auto& anim : mcToAnimes) {
            // The clip holds this listener, so a strong pointer in it would form a cycle and the
            // clip would never be freed.
            std::weak_ptr<pf::MovieClip> weak = anim;
            anim->addEventListener(
                pf::MouseEvent::CLICK,
                [weak](pf::Event&) {
                    auto a = weak.lock();
                    if (!a) return;
                    a->gotoAndStop(2);
                    AnimationPlayer::play(a, 2, std::max(2, a->totalFrames() - 6), 30, false, -1, [weak] {
                        if (auto b = weak.lock()) b->gotoAndStop(1);
                    });
                },
                dialog->owner());
        }
        return;
    }
    auto anim = mcToAnimes[from];
    anim->setVisible(true);
    anim->gotoAndStop(2);
    // Leaves out the last six frames: a clip of 60 plays 2 to 54, and one of 7 stays on 2.
    AnimationPlayer::play(anim, 2, std::max(2, anim->totalFrames() - 6), 30, false, -1, [anim, from] {
        anim->gotoAndStop(1);
        playAnimations(from + 1);
    });
}

void SeasonalEvent::onResize() {
    if (!dialog || !dialog->parent()) return;
    try {
        layOut(true);
    } catch (const std::exception& e) {
        pf::trace(std::string("The event dialog could not be laid out again: ") + e.what());
        closeDialog();
    }
}

void SeasonalEvent::closeDialog() {
    // The shared state is emptied before the callback runs, so the callback may open the next
    // dialog, and a second call finds nothing to do. `d` keeps the dialog alive until it is off
    // the stage.
    auto d = dialog;
    auto callback = std::move(closeCallback);
    dialog.reset();
    closeCallback = nullptr;
    mcToAnimes.clear();
    if (d && d->parent()) {
        bannerBack();
        d->owner().cancelAll();
        d->parent()->removeChild(d.get());
    }
    if (callback) callback();
}

// Unlike closeDialog(), neither runs the callback nor takes the dialog off the stage.
void SeasonalEvent::resetDialog() {
    dialog.reset();
    closeCallback = nullptr;
    mcToAnimes.clear();
    currentEvent.clear();
}

}  // namespace zt
