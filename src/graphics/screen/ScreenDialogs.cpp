// Screen: dialogs, toasts, the spinner, translation and press feedback, notices, the loading screen.
#include "graphics/screen/Screen.h"

#include <algorithm>

#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/DialogOpeningClip.h"
#include "graphics/screen/LoadingScreen.h"
#include "graphics/screen/LobbyMusic.h"
#include "graphics/screen/RatingPrompt.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Tween.h"
#include "utils/AppShell.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using detail::screen::hooks;
using detail::screen::missingText;
using detail::screen::removeFromParent;

// ------------------------------------------------------------------ dialogs, toasts, spinner

std::shared_ptr<Dialog> Screen::showOverlay(const std::string& msg, bool forceSmall, bool forceStage,
                                            ClickHandler closeCallback, std::optional<std::string> btnLabel) {
    return DialogKit::showOverlay(msg, forceSmall, forceStage, std::move(closeCallback), std::move(btnLabel));
}
std::shared_ptr<Dialog> Screen::showOverlayInStage(const std::string& msg) {
    return showOverlay(msg, false, true);
}
void Screen::updateOverlayOrientation() {
    DialogKit::updateOverlayOrientation();
}
void Screen::closeOverlay(pf::Event& e) {
    DialogKit::closeOverlay(e);
}
std::shared_ptr<Dialog> Screen::showChoiceOverlay(const std::string& alertMsg,
                                                  std::optional<std::string> option1,
                                                  const std::string& option2, ClickHandler cancel,
                                                  ClickHandler confirm, bool, bool allowBigBt, bool doScale) {
    return DialogKit::showChoiceOverlay(alertMsg, option1, option2, std::move(cancel), std::move(confirm),
                                        allowBigBt, doScale);
}
bool Screen::isChoiceOverlayVisible() {
    return DialogKit::isChoiceOverlayVisible();
}
bool Screen::closeChoiceOverlay(pf::Event*) {
    return DialogKit::closeChoiceOverlay();
}
void Screen::showOptionDialog(const std::string& msg, ClickHandler confirm, ClickHandler cancel,
                              const std::string& opt1Text, const std::string& opt2Text,
                              const std::string& title, bool useStage, bool) {
    DialogKit::showOptionDialog(*this, msg, std::move(confirm), std::move(cancel), opt1Text, opt2Text, title,
                                useStage);
}
void Screen::showSimpleLoading(int timeout) {
    DialogKit::showSimpleLoading(timeout);
}
bool Screen::hasSimpleLoading() {
    return DialogKit::hasSimpleLoading();
}
void Screen::removeSimpleLoading() {
    DialogKit::removeSimpleLoading();
}
void Screen::vibrate(unsigned intensity) {
    DialogKit::vibrate(intensity);
}

// Blinks the clip that lacks coins, then lets the same clip open its dialog. The error sound does
// not wait for the blink.
void Screen::onNotHaveCoins(const pf::DisplayObjectPtr& mc) {
    if (!mc) return;
    tableCoinMc = mc;
    // The tween's callback holds the clip weakly, so a clip that goes away during the blink is not
    // kept alive by it.
    std::weak_ptr<pf::DisplayObject> weak = mc;
    auto openDialog = [weak] {
        auto clip = weak.lock();
        // A cast of null gives null, so a clip that is gone opens nothing, and one that is not a
        // DialogOpeningClip only blinks.
        if (auto* opener = dynamic_cast<DialogOpeningClip*>(clip.get())) opener->openDialog();
    };
    auto timeline = pf::Timeline::create({.owner = owner().ref()});
    timeline->append(pf::Tween::to(*mc, 0.4, {{"alpha", 0.45}}));
    // The dialog opens at the end of this second step, about 0.6 seconds after the start (0.4 to
    // fade, 0.2 to come back).
    timeline->append(pf::Tween::to(*mc, 0.2, {{"alpha", 1}}, {.onComplete = openDialog}));
    hooks().playErrorSound();
}

void Screen::showMessage(const std::string& msg, pf::TimelinePtr timeline) {
    toast_->showMessage(msg, std::move(timeline));
}
void Screen::showMessageWithDuration(const std::string& msg, double duration, pf::TimelinePtr timeline) {
    toast_->showMessageWithDuration(msg, duration, std::move(timeline));
}
void Screen::hideErrorMessage() {
    toast_->hideErrorMessage();
}
void Screen::setToastClip(const pf::MovieClipPtr& clip) {
    toast_->setClip(clip);
}
ToastPlayer& Screen::toast() {
    return *toast_;
}
void Screen::setCharsPerSeconds(int cps) {
    // Zero and negative rates become 1, so the toast player is never given a rate below one
    // character per second from here.
    toast_->charsPerSeconds = std::max(1, cps);
}

// ------------------------------------------------------------------ translation, feedback, music

void Screen::translateTexts(pf::DisplayObjectContainer* container, bool addButtonFeedBack) {
    TextTranslator::translateTexts(container, addButtonFeedBack);
}
void Screen::translateTextsToBaseLocale(pf::DisplayObjectContainer* container) {
    TextTranslator::translateTextsToBaseLocale(container);
}
void Screen::addButtonFeedback(pf::DisplayObject* container) {
    TextTranslator::addButtonFeedback(container);
}
void Screen::addFeedback(pf::DisplayObject* clip) {
    TextTranslator::addFeedback(clip);
}
void Screen::playSong() {
    LobbyMusic::playSong();
}
void Screen::stopedSong() {
    LobbyMusic::stopedSong();
}

// ------------------------------------------------------------------ notices and the loading screen

void Screen::drawConfirmOverlay(const std::string& alertMsg, const std::optional<std::string>& leftLabelKey,
                                const std::string& rightLabel, ClickHandler left, ClickHandler right) {
    // co is one dialog shared by all screens, so the earlier one has to leave the display before
    // the pointer is replaced; otherwise it would stay visible with nothing here able to remove
    // it.
    removeFromParent(co);
    co = std::make_shared<Dialog>();
    co->gotoAndStop(isLandscape() ? "choice_landscape" : "choice_portrait");
    if (auto t = co->element("title")) t->setVisible(false);
    co->setText("desc", alertMsg);
    // Without a left label key this is a dialog with one button: the cancel button and its label
    // are hidden, not removed.
    if (leftLabelKey) {
        co->setText("labelNo", ResourceBundle::get(*leftLabelKey));
    } else {
        if (auto c = co->element("cancel")) c->setVisible(false);
        if (auto l = co->element("labelNo")) l->setVisible(false);
    }
    // The right label is tried as a resource key first and shown as it stands when no text is
    // found, so a caller may pass a key or a finished word such as "OK". The left label has no
    // such fallback and must be a key.
    const std::string found = ResourceBundle::get(rightLabel);
    co->setText("labelYes", missingText(found) ? rightLabel : found);
    // An empty handler adds no listener at all. Pressing a button does not close the dialog by
    // itself, so the handler has to do that, as onCancelCo does.
    if (left)
        if (auto c = co->element("cancel")) c->addEventListener(pf::MouseEvent::CLICK, left, co->owner());
    if (right)
        if (auto c = co->element("confirm")) c->addEventListener(pf::MouseEvent::CLICK, right, co->owner());
    // With no stage the dialog is still built and kept in co, but nothing shows it.
    if (auto* stage = getStage()) stage->addChild(co);
    scaleObj(co);
    AnimationPlayer::dialogAnimation(*co);
}

// Takes a null event, so it can also be called from code without a click. Clearing co as well as
// the display lets the dialog be freed.
void Screen::onCancelCo(pf::Event* e) {
    removeFromParent(co);
    co.reset();
    if (e) e->stopPropagation();
}

// Shows the reason for the removal in a dialog with one button, and asks the server to let the
// player back to the same table when that button is pressed.
void Screen::onMyPlayerRemovedDueError(const std::string& msg, const std::string& userAlias, int table,
                                       int pos, const std::string& gameSeed, const std::string& pid) {
    // Both handlers are left empty because the confirm listener is added further down, where it
    // can carry the table data and remove itself.
    drawConfirmOverlay(msg, std::nullopt, "OK", {}, {});
    auto dialog = co;
    auto confirm = dialog->element("confirm");
    if (!confirm) return;
    // The label moves by the same distance as the button, which keeps their offset. A button at
    // 480 and a label at 500 give dx = -150, so they end at 330 and 350.
    const double dx = 330 - confirm->x();
    confirm->setX(330);
    if (auto label = dialog->element("labelYes")) label->setX(label->x() + dx);
    // The listener needs its own id to remove itself, but the id exists only once addEventListener
    // has returned. The shared cell is captured first and filled by the assignment below.
    auto id = std::make_shared<pf::ListenerId>(0);
    // The button holds the listener, so a strong pointer to the button inside it would form a
    // cycle and neither would be freed.
    std::weak_ptr<pf::DisplayObject> weakButton = confirm;
    *id = confirm->addEventListener(
        pf::MouseEvent::CLICK,
        [id, weakButton, userAlias, table, pos, gameSeed, pid](pf::Event& e) {
            // Taken off first, so a second press cannot ask for the table again.
            if (auto b = weakButton.lock()) b->removeEventListener(*id);
            removeFromParent(co);
            co.reset();
            e.stopPropagation();
            // The values were captured by copy, since the click comes long after the references
            // passed to this method have ended.
            ScreenHooks::hooks().callServerReenterTable("MobileLoginHandler", userAlias, table, pos, gameSeed,
                                                        pid);
        },
        dialog->owner());
}

void Screen::showGlobalMessage(const std::string& msg, bool forceSmall, bool forceStage) {
    Screen* a = activeScreen();
    // While a vote runs at the table, the message waits 8 seconds so as not to cover it. The vote
    // is not checked again after that: the message then appears whatever its state.
    if (a && a->isGameTable() && hooks().tableVoteRunning())
        pf::Tween::delayedCall(8,
                               [msg, forceSmall, forceStage] { showOverlay(msg, forceSmall, forceStage); });
    else
        showOverlay(msg, forceSmall, forceStage);
}

void Screen::showTournamentGlobalMessage(const pf::Value&, const std::string& msg, const std::string& game,
                                         const pf::Value&, bool, bool) {
    // The hook may give no dialog, and then nothing is shown.
    auto dialog = hooks().tournamentMessageDialog(game, msg, "OK");
    if (!dialog) return;
    scaleObj(dialog);
    // The active screen is the first choice as parent, and the stage serves only when there is
    // none.
    if (Screen* a = activeScreen())
        a->addChild(dialog);
    else if (auto* stage = getStage())
        stage->addChild(dialog);
    addButtonFeedback(dialog.get());
}

void Screen::showGoToStoreDialog() {
    showOptionDialog(ResourceBundle::get("mandatoryUpdate"),
                     [](pf::Event&) { ScreenHooks::hooks().goToStore(); });
}

// Returns the overlay held in the field, which is the earlier one, or null, when no prompt is due
// now.
pf::DisplayObjectPtr Screen::showRatingOverlay() {
    auto& reg = Register::getInstance();
    // Read before the prompt is handled, so the test below works on the count as it was on entry.
    const double played = reg.get("rating_playedGames", 0).toNumber();
    const bool offline = hooks().offlineMode(), reconnecting = hooks().inReconnection();
    if (RatingPrompt::due()) {
        ratingOverlay = hooks().newRatingOverlay();
        if (ratingOverlay) addChild(ratingOverlay);
    }
    // The count starts again from 0 once it has reached 10, whether or not an overlay was made: 9
    // stays 9, and 10 becomes 0. Offline, without a user or during a reconnection it is left to
    // grow.
    if (!offline && DIVUUser::getInstance() && !reconnecting && played >= 10) {
        reg.setValue("rating_playedGames", 0);
        reg.save();
    }
    return ratingOverlay;
}

void Screen::showLoading() {
    // A second call while one loading screen is up adds nothing, so one removeLoading is enough to
    // end it.
    if (loading) return;
    loading = std::make_shared<LoadingScreen>();
    Screen* a = activeScreen() ? activeScreen() : getActiveScreen();
    a->addScreen(loading, true);
}

void Screen::removeLoading() {
    if (!loading) return;
    // The local pointer keeps the screen alive until close has run. The field is cleared before
    // that, so a call back into removeLoading finds nothing to do and returns.
    auto l = loading;
    loading.reset();
    if (l->parent()) l->parent()->removeChild(l.get());
    l->close(false);
}

}  // namespace zt
