/*
 * Opens, fits and closes the message, choice and option dialogs and the loading spinner. Each
 * dialog opener creates a Dialog, sends it to a label for the orientation, fills its texts,
 * attaches click handlers, puts it on a screen or the stage and starts its animation. The latest
 * message dialog, the choice dialog and the spinner with its timer live in static members, while
 * an option dialog is remembered by the screen passed in. The label must be chosen before any
 * element is looked up.
 */
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/ScreenClips.h"

#include "connection/DIVUSharedController.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "utils/ResourceBundle.h"

namespace zt {

using detail::screen::removeFromParent;

namespace {

// A key without a translation can come back as the NO_HAVS marker, so that counts as no text, just
// like an empty string.
bool missing(const std::string& text) {
    return text.empty() || text == ResourceBundle::NO_HAVS;
}

// Prefers the active screen and falls back to the stage, which may be null, so the caller tests
// the result.
pf::DisplayObjectContainer* dialogHost() {
    if (auto* active = Screen::activeScreen()) return active;
    return Screen::getStage();
}

std::string orientation() {
    return DesignSpace::isLandscape() ? "landscape" : "portrait";
}

}  // namespace

void DialogKit::reset() {
    removeFromParent(msgOverlay);
    removeFromParent(choiceOverlay);
    removeFromParent(simpleLoading);
    // The timer is stopped before its handle is dropped; a call still pending could otherwise
    // remove a spinner shown after the reset.
    if (simpleLoadingTimeout) simpleLoadingTimeout->kill();
    msgOverlay.reset();
    choiceOverlay.reset();
    simpleLoading.reset();
    simpleLoadingTimeout.reset();
}

void DialogKit::liftTallText(Dialog& dialog, const std::string& field, double limit) {
    auto tf = dialog.textField(field);
    if (!tf) return;
    // With a limit of 53, a text 73 high moves up by 20, and one of 53 or less stays. The move is
    // relative to the current y, so calling this twice on the same text lifts it twice.
    const double excess = tf->textHeight() - limit;
    if (excess > 0) tf->setY(tf->y() - excess);
}

std::shared_ptr<Dialog> DialogKit::showOverlay(const std::string& msg, bool forceSmall, bool forceStage,
                                               ClickHandler closeCallback,
                                               std::optional<std::string> btnLabel) {
    if (!btnLabel) btnLabel = ResourceBundle::get("close");
    // Such a message is the wording of a Java number parsing error. It is dropped before anything
    // changes: the spinner stays and closeCallback does not run.
    if (msg.find("For input string") != std::string::npos) return nullptr;
    removeSimpleLoading();
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop("confirm_" + orientation());
    auto ok = dialog->element("ok");
    if (!ok) {
        // Without an ok button the user could never answer, so the callback gets a made-up click
        // at once and the caller's flow goes on.
        if (closeCallback) {
            pf::MouseEvent e(pf::MouseEvent::CLICK);
            closeCallback(e);
        }
        return nullptr;
    }
    // A given callback replaces closeOverlay on both buttons, so the callback itself has to take
    // the dialog off the display.
    ClickHandler handler = closeCallback ? closeCallback : ClickHandler(&DialogKit::closeOverlay);
    for (const char* name : {"ok", "close"}) {
        if (auto b = dialog->element(name)) {
            b->addEventListener(pf::MouseEvent::CLICK, handler, dialog->owner());
            TextTranslator::addFeedback(b.get());
        }
    }
    Screen* active = Screen::activeScreen();
    if (auto* host = dialogHost()) host->addChild(dialog);
    dialog->setVisible(true);
    if (auto text = dialog->textField("msg")) {
        text->setText(Dialog::shownText(msg));
        text->setMouseEnabled(false);
        // Centres the text in a height of 130, measured after the text is set: a height of 50
        // moves it down by 40, a height of 170 up by 20.
        text->setY(text->y() + (130 - text->textHeight()) / 2);
    }
    if (auto label = dialog->textField("label")) {
        label->setText(*btnLabel);
        label->setMouseEnabled(false);
    }
    // Children take on their parent's scale, so under a screen whose scaleY is not 1 the dialog is
    // not fitted a second time here.
    if (!active || active->scaleY() == 1) DesignSpace::scaleObj(dialog.get());
    // On a game table the dialog stays where it was first added, even with forceStage. On other
    // screens forceStage moves it to the stage, out of the screen's scale, and it is fitted there
    // unless forceSmall is set.
    if (active && !active->isGameTable()) {
        if (forceStage) {
            if (auto* stage = Screen::getStage()) stage->addChild(dialog);
            if (!forceSmall) DesignSpace::scaleObj(dialog.get());
        } else {
            active->addChild(dialog);
        }
    }
    TextTranslator::addButtonFeedback(dialog.get());
    ScreenHooks::hooks().playErrorSound();
    AnimationPlayer::dialogAnimation(*dialog);
    Screen::co = dialog;
    // Only the latest message dialog is remembered; earlier ones may still be on display and are
    // not turned by updateOverlayOrientation.
    msgOverlay = dialog;
    return dialog;
}

void DialogKit::updateOverlayOrientation() {
    if (!msgOverlay || !msgOverlay->parent()) return;
    // The parent and the texts are read before the removal, since the replacement is built from
    // them. The label is passed on as shown, and showOverlay does not look it up again.
    const bool onStage = msgOverlay->parent() == Screen::getStage();
    std::string text, label;
    if (auto t = msgOverlay->textField("msg")) text = t->text();
    if (auto l = msgOverlay->textField("label")) label = l->text();
    removeFromParent(msgOverlay);
    showOverlay(text, false, onStage, {}, label);
}

void DialogKit::closeOverlay(pf::Event& e) {
    // currentTarget is the button that carries the listener, and its parent is the dialog. The
    // shared pointer taken from that parent keeps the dialog alive while it is forgotten, told
    // CLOSE and removed.
    auto* button = dynamic_cast<pf::DisplayObject*>(e.currentTarget());
    if (!button || !button->parent()) return;
    auto dialog = std::static_pointer_cast<pf::DisplayObject>(button->parent()->shared_from_this());
    if (Screen::co && Screen::co.get() == dialog.get()) Screen::co.reset();
    dialog->dispatchEvent(pf::Event::CLOSE);
    removeFromParent(dialog);
}

std::shared_ptr<Dialog> DialogKit::showChoiceOverlay(const std::string& alertMsg,
                                                     const std::optional<std::string>& option1,
                                                     const std::string& option2, ClickHandler cancel,
                                                     ClickHandler confirm, bool allowBigBt, bool doScale) {
    auto* stage = Screen::getStage();
    // Only one choice dialog is up at a time. One already on display is turned to the current
    // orientation and raised; the new texts and handlers are not used, and null tells the caller
    // so.
    if (choiceOverlay && choiceOverlay->stage()) {
        choiceOverlay->gotoAndStop("choice_" + orientation());
        if (stage) stage->addChild(choiceOverlay);
        return nullptr;
    }
    auto dialog = std::make_shared<Dialog>();
    std::string label = "choice_" + orientation();
    // The length is taken from the strings as passed, before any lookup: 8 UTF-16 units select the
    // large buttons, 7 do not.
    if (allowBigBt && ((option1 && pf::utf16Length(*option1) > 7) || pf::utf16Length(option2) > 7))
        label += "_largebt";
    dialog->gotoAndStop(label);
    // The labels built here never include _notitle, so the title has to be hidden by hand.
    if (auto title = dialog->element("title")) title->setVisible(false);
    if (auto desc = dialog->textField("desc")) {
        desc->setText(Dialog::shownText(alertMsg));
        desc->setMouseEnabled(false);
        liftTallText(*dialog, "desc", DesignSpace::isLandscape() ? 53 : 68);
    }
    if (option1) {
        dialog->setText("labelNo", ResourceBundle::get(*option1));
    } else if (auto c = dialog->element("cancel")) {
        // Without a first option the cancel button goes together with its label, while the close
        // button stays and still runs the cancel handler.
        c->setVisible(false);
        if (auto l = dialog->element("labelNo")) l->setVisible(false);
    }
    std::string yes = ResourceBundle::get(option2);
    // option2 may be a key or a finished text; when the lookup finds nothing, it is shown as
    // given.
    dialog->setText("labelYes", missing(yes) ? option2 : yes);
    // There is no default handler here, unlike in the other dialogs: without cancel or confirm the
    // matching buttons get no click listener, and a given handler must close the dialog itself.
    if (cancel) {
        for (const char* name : {"cancel", "close"})
            if (auto b = dialog->element(name))
                b->addEventListener(pf::MouseEvent::CLICK, cancel, dialog->owner());
    }
    if (confirm) {
        if (auto b = dialog->element("confirm"))
            b->addEventListener(pf::MouseEvent::CLICK, confirm, dialog->owner());
    }
    if (stage) stage->addChild(dialog);
    if (doScale) DesignSpace::scaleObj(dialog.get());
    AnimationPlayer::dialogAnimation(*dialog);
    ScreenHooks::hooks().playErrorSound();
    choiceOverlay = dialog;
    return dialog;
}

bool DialogKit::isChoiceOverlayVisible() {
    return choiceOverlay && choiceOverlay->parent() && choiceOverlay->visible();
}

bool DialogKit::closeChoiceOverlay() {
    // Tells whether a dialog was really taken down. Neither the cancel handler nor a CLOSE event
    // is run.
    if (choiceOverlay && choiceOverlay->parent()) {
        removeFromParent(choiceOverlay);
        choiceOverlay.reset();
        return true;
    }
    return false;
}

std::string DialogKit::optionDialogLabel(bool landscape, const std::string& title,
                                         const std::string& opt1Text, const std::string& opt2Text) {
    std::string label = std::string("choice") + (landscape ? "_landscape" : "_portrait");
    if (title.empty()) label += "_notitle";
    // An empty title with a button text of 8 units in portrait gives
    // choice_portrait_notitle_largebt. An empty button text counts as 0 here, although a default
    // word is shown for it later.
    if (pf::utf16Length(opt1Text) > 5 || pf::utf16Length(opt2Text) > 5) label += "_largebt";
    return label;
}

std::shared_ptr<Dialog> DialogKit::showOptionDialog(Screen& screen, const std::string& msg,
                                                    ClickHandler confirm, ClickHandler cancel,
                                                    const std::string& opt1Text, const std::string& opt2Text,
                                                    const std::string& title, bool useStage) {
    // A removed dialog is still held by the screen, so being on the stage, not the pointer,
    // decides whether another may open.
    if (screen.optionDialogMc && screen.optionDialogMc->stage()) return nullptr;
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(optionDialogLabel(DesignSpace::isLandscape(), title, opt1Text, opt2Text));
    if (!title.empty()) {
        if (auto t = dialog->textField("title")) {
            t->setText(title);
            t->setMouseEnabled(false);
        }
    }
    if (auto d = dialog->textField("desc")) {
        d->setText(Dialog::shownText(msg));
        d->setMouseEnabled(false);
    }
    dialog->setText("labelYes", opt1Text.empty() ? ResourceBundle::get("yes") : opt1Text);
    dialog->setText("labelNo", opt2Text.empty() ? ResourceBundle::get("no") : opt2Text);
    // The handler is stored on the dialog's own buttons; a strong pointer in it would keep the
    // dialog alive through itself.
    std::weak_ptr<Dialog> weak = dialog;
    ClickHandler closeIt = [weak](pf::Event& e) {
        e.stopPropagation();
        if (auto d = weak.lock()) removeFromParent(d);
    };
    // The close button always just removes the dialog and does not run cancel. On the other two
    // buttons a given handler replaces closeIt and so takes over the removal.
    if (auto c = dialog->element("close"))
        c->addEventListener(pf::MouseEvent::CLICK, closeIt, dialog->owner());
    if (auto c = dialog->element("cancel"))
        c->addEventListener(pf::MouseEvent::CLICK, cancel ? cancel : closeIt, dialog->owner());
    if (auto c = dialog->element("confirm"))
        c->addEventListener(pf::MouseEvent::CLICK, confirm ? confirm : closeIt, dialog->owner());
    Screen* active = Screen::activeScreen();
    auto* stage = Screen::getStage();
    // The dialog goes on the active screen, which need not be the screen that remembers it. Under
    // a background it takes on that parent's scale and is not fitted here.
    if (useStage || !active || !active->background) {
        DesignSpace::scaleObj(dialog.get());
        if (stage) stage->addChild(dialog);
    } else {
        active->background->addChild(dialog);
    }
    AnimationPlayer::dialogAnimation(*dialog);
    ScreenHooks::hooks().playErrorSound();
    screen.optionDialogMc = dialog;
    return dialog;
}

void DialogKit::showSimpleLoading(int timeout) {
    ScreenClips::ensureRegistered();
    auto* stage = Screen::getStage();
    if (!simpleLoading) {
        // Frame 2 is the landscape layout. Turning to portrait replaces the clip with a new one,
        // while turning to landscape reuses it.
        simpleLoading = pf::ClipLibrary::createAs<pf::MovieClip>("LoadingScreenBase");
    } else if (!DesignSpace::isLandscape() && simpleLoading->currentFrame() == 2) {
        removeFromParent(simpleLoading);
        simpleLoading = pf::ClipLibrary::createAs<pf::MovieClip>("LoadingScreenBase");
    }
    auto& spinner = *simpleLoading;
    spinner.gotoAndStop(1);
    spinner.setX(0);
    spinner.setY(0);
    // The position was just set back to 0, so the offsets recorded by the last fitting no longer
    // hold; kept, they would make the next fitting move the clip by the wrong amount. The scaled
    // flag stays, as the clip's scale was not reset either.
    auto& rec = DesignSpace::record(spinner);
    rec.adjustX = 0;
    rec.scaled2 = false;
    rec.adjustY = 0;
    if (stage) stage->addChild(simpleLoading);
    auto bg = std::dynamic_pointer_cast<pf::MovieClip>(spinner.getChildByName("bg"));
    if (DesignSpace::isLandscape()) {
        spinner.gotoAndStop(2);
        // The frame has changed, so bg is looked up again.
        bg = std::dynamic_pointer_cast<pf::MovieClip>(spinner.getChildByName("bg"));
        if (bg) bg->gotoAndStop(2);
    } else if (bg) {
        bg->gotoAndStop(1);
    }
    DesignSpace::scaleObj(simpleLoading.get());
    // Showing the spinner again restarts its time; the earlier timer would otherwise cut the new
    // one short.
    if (simpleLoadingTimeout) simpleLoadingTimeout->kill();
    simpleLoadingTimeout = pf::Tween::delayedCall(timeout, [] { removeSimpleLoading(); });
}

bool DialogKit::hasSimpleLoading() {
    auto* stage = Screen::getStage();
    // The clip is kept for reuse after removal, so only its parent tells whether it is showing.
    return simpleLoading && stage && simpleLoading->parent() == stage;
}

void DialogKit::removeSimpleLoading() {
    if (simpleLoadingTimeout) {
        simpleLoadingTimeout->kill();
        simpleLoadingTimeout.reset();
    }
    auto* stage = Screen::getStage();
    if (simpleLoading && stage && simpleLoading->parent() == stage) stage->removeChild(simpleLoading.get());
}

void DialogKit::vibrate(unsigned intensity) {
    // A std::exception from the device hooks is logged and goes no further, so a failed vibration
    // cannot interrupt the caller.
    try {
        Screen::libVibrateInitialized = true;
        auto& hooks = ScreenHooks::hooks();
        if (Screen::vibrationEnabled && hooks.deviceCanVibrate()) hooks.vibrate(intensity);
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
    }
}

}  // namespace zt
