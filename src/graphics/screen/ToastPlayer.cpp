/*
 * Runs a toast from slide-in to hiding. The show methods append a slide to a timeline; when it
 * starts, the text is set and the fade-out scheduled, and the end of that fade, or a tap, leads to
 * hideErrorMessage. setClip comes first, because the slides end at the rest position it records.
 * Tweens, timer and listeners are tied to the screen's owner.
 */
#include "graphics/screen/ToastPlayer.h"

#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Ease.h"
#include "utils/Logger.h"

namespace zt {

// The clip is shared and can outlive the player, while the fade and the tap listener call back
// into this object, so both are detached here.
ToastPlayer::~ToastPlayer() {
    if (errorMsgTween) errorMsgTween->kill();
    if (errorMsg && tap_) errorMsg->removeEventListener(tap_);
}

void ToastPlayer::setClip(const pf::MovieClipPtr& clip) {
    errorMsg = clip;
    if (!clip) return;
    oldErrorX = clip->x();
    oldErrorY = clip->y();
    clip->gotoAndStop(1);
    clip->setVisible(false);
}

std::shared_ptr<pf::TextField> ToastPlayer::field() const {
    return errorMsg ? errorMsg->getChild<pf::TextField>("msg") : nullptr;
}

std::string ToastPlayer::text() const {
    auto f = field();
    return f ? f->text() : "";
}

// A given timeline queues the toast behind what it already holds; without one the toast gets its
// own.
pf::TimelinePtr ToastPlayer::timelineFor(const pf::TimelinePtr& given) {
    if (given) return given;
    return pf::Timeline::create({.owner = owner_.ref(), .autoRemoveChildren = true});
}

void ToastPlayer::showMessage(const std::string& msg, pf::TimelinePtr timeline) {
    if (!errorMsg) {
        Logger::getLogger("graphics::Screen").debug("No toast on this screen for: {}", msg);
        return;
    }
    // Repeating the text that is already up neither restarts the slide nor extends its time.
    if (isErrorMessageActive && errorMsg->visible() && text() == msg) return;
    // Counted in UTF-16 units, so a character outside the basic plane, such as many emoji, counts
    // as two. 75 units still make a toast, 76 go to the overlay.
    if (pf::utf16Length(msg) > 75) {
        Screen::showOverlay(msg);
        return;
    }
    isErrorMessageActive = true;
    auto tl = timelineFor(timeline);
    errorMsg->setY(oldErrorY + 80);
    if (!DesignSpace::isLandscape()) errorMsg->setX(oldErrorX);
    errorMsg->setAlpha(0);
    // Seconds until the fade begins, counted from the start of the slide. Ten characters give (10
    // + 50) / 18, about 3.3 s, and the longest toast, 75, gets about 6.9 s.
    const double readFor = (static_cast<double>(pf::utf16Length(msg)) + 50) / charsPerSeconds;
    tl->append(pf::Tween::to(*errorMsg, 0.17, {{"y", oldErrorY}, {"alpha", 1}},
                             {.ease = pf::Ease::cubicInOut,
                              .onStart =
                                  [this, msg, readFor] {
                                      show(msg, 0);
                                      scheduleFade(readFor);
                                  },
                              .owner = owner_.ref()}));
    // An empty call that keeps the timeline busy, so a toast appended after this one waits at
    // least 1.5 s.
    tl->append(pf::Tween::delayedCall(1.5, [] {}, {.owner = owner_.ref()}));
}

// Takes a text of any length and does not check for a repeat.
void ToastPlayer::showMessageWithDuration(const std::string& msg, double duration, pf::TimelinePtr timeline) {
    if (!errorMsg) return;
    auto tl = timelineFor(timeline);
    errorMsg->setY(oldErrorY + 50);
    if (!DesignSpace::isLandscape()) errorMsg->setX(oldErrorX);
    errorMsg->setAlpha(0);
    tl->append(pf::Tween::to(*errorMsg, 0.4, {{"y", oldErrorY}, {"alpha", 1}},
                             {.onStart =
                                  [this, msg, duration] {
                                      show(msg, 0);
                                      scheduleFade(duration);
                                  },
                              .owner = owner_.ref()}));
    tl->append(pf::Tween::delayedCall(1.5, [] {}, {.owner = owner_.ref()}));
}

void ToastPlayer::scheduleFade(double delay) {
    // The fade of an earlier toast would otherwise hide the new one too soon.
    if (errorMsgTween) errorMsgTween->kill();
    errorMsgTween = pf::Tween::to(*errorMsg, 0.4, {{"alpha", 0}},
                                  {.delay = delay,
                                   .onComplete = [this] { hideErrorMessage(); },
                                   .owner = owner_.ref(),
                                   .overwrite = pf::Overwrite::None});
}

void ToastPlayer::show(const std::string& msg, double alpha) {
    errorMsg->setVisible(true);
    errorMsg->setAlpha(alpha);
    errorMsg->gotoAndStop(1);
    if (msg.find("...") != std::string::npos) {
        msgTimer_ = std::make_unique<pf::Timer>(1000, 0, owner_.ref());
        msgTimer_->addEventListener(
            pf::TimerEvent::TIMER, [this](pf::Event&) { tick(); }, owner_.ref());
        msgTimer_->start();
    }
    fitText(Dialog::shownText(msg));
    // Adding the clip again to its own parent brings it to the front.
    if (auto* parent = errorMsg->parent()) parent->addChild(errorMsg);
    if (!tap_)
        tap_ = errorMsg->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { hideErrorMessage(); }, owner_.ref());
}

void ToastPlayer::fitText(const std::string& text) {
    auto f = field();
    if (!f) return;
    f->setText(text);
    // A one-line field does not break its text: one wider than the field takes more than one line.
    const bool moreLines = f->numLines() > 1 || (!f->wordWrap() && f->textWidth() + 4 > f->width());
    if (moreLines && errorMsg->totalFrames() >= 2) {
        // The field is looked up again after the frame change, since the second frame can hold a
        // different one.
        errorMsg->gotoAndStop(2);
        if (auto more = field()) more->setText(text);
    }
}

// With "Wait..." the ticks show "Wait", "Wait.", "Wait.." and "Wait..." again, a cycle of four.
void ToastPlayer::tick() {
    auto f = field();
    if (!f) return;
    std::string t = f->text();
    auto pos = t.find("...");
    if (pos != std::string::npos)
        t.erase(pos, 3);
    else
        t += ".";
    f->setText(t);
}

void ToastPlayer::hideErrorMessage() {
    if (!errorMsg) return;
    errorMsg->setVisible(false);
    errorMsg->setAlpha(1);
    if (errorMsgTween) {
        errorMsgTween->kill();
        errorMsgTween.reset();
    }
    // Clearing the id lets the next show attach the tap again.
    if (tap_) {
        errorMsg->removeEventListener(tap_);
        tap_ = 0;
    }
    isErrorMessageActive = false;
    if (msgTimer_) {
        msgTimer_->stop();
        msgTimer_.reset();
    }
}

}  // namespace zt
