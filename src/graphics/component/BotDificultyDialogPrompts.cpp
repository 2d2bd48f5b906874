// Around the training set-up: the rewarded-training offer, the connection
// check and its gate on the harder levels, the watch-to-play prompt for
// players who are not signed in and the invitation to ranked play.
#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/WatchVideoButton.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/component/BotDificultyDialogArt.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableWaitingInternal.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/Event.h"
#include "sound/GameSoundsFiles.h"
#include "utils/InternetChecker.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using detail::waiting::upper;

namespace {

Register& botPromptStore() {
    return Register::getInstance();
}

/// The reachability check's verdict on the one server connection, read by the play gate.
void markConnection(bool usable) {
    if (auto* c = DIVUSharedController::getInstance()) c->setConnectedAndVersionChecked(usable);
}

Logger& botDialogLog() {
    return Logger::getLogger("graphics::BotDificultyDialog");
}

// A null button is accepted and skipped, so callers can pass the result of an element lookup
// straight in. The handler stops the event before running the action, which keeps the tap from
// also reaching listeners on the containers around the button.
void promptOnTap(const DisplayObjectPtr& button, Owner& owner, std::function<void()> f) {
    if (!button) return;
    button->addEventListener(
        MouseEvent::CLICK,
        [f = std::move(f)](Event& e) {
            e.stopPropagation();
            f();
        },
        owner);
}

// A missing controller counts as not connected.
bool connected() {
    auto* c = DIVUSharedController::getInstance();
    return c && c->isConnected();
}

}  // namespace

// The offer button is looked up again after each layout. The pointer is null when the layout holds
// no movie clip of that name, and offerRewardedTraining then does nothing.
void BotDificultyDialog::layOut(const std::string& label) {
    BotDificultyDialogArt::layOut(*this, label, lengths_.size(), offered_);
    treinoPremiado = std::dynamic_pointer_cast<MovieClip>(getChildByName("treinoPremiado"));
}

// ================================================================ rewarded training

void BotDificultyDialog::offerRewardedTraining() {
    if (!treinoPremiado) return;
    // The earlier click handler goes first, so repeated calls never stack two handlers, and the
    // watched state below is left without one.
    removeListeners();
    // The flag is stored per game, with the game's name at the end of the key, so a bonus won in
    // one game leaves the offer open in the others.
    if (botPromptStore().getBoolean("treinoPremiado_" + game_)) {
        treinoPremiado->gotoAndStop(2);
        BotDificultyDialogArt::setOfferText(*treinoPremiado, ResourceBundle::get("videoBotDificultWatched"));
        return;
    }
    treinoPremiado->gotoAndStop(1);
    const auto* screen = table();
    // Without a table the message names 100. The cast drops any fraction, so 150.9 would read as
    // 150.
    const int reward = static_cast<int>(screen ? screen->rewardVideoValue() : 100);
    BotDificultyDialogArt::setOfferText(*treinoPremiado,
                                        ResourceBundle::get("watchVideoBotDificult", reward));
    // The returned id is kept because removeListeners needs it to take this handler off again.
    rewardClick_ = treinoPremiado->addEventListener(
        MouseEvent::CLICK,
        [](Event&) {
            // The video pays the bonus of the coming match of this game; the table credits it at the
            // end. The video button's dispatch notes it and turns this control to its won look.
            if (auto button = AdvertsExtension::watchVideo) button->isTreinoPremiado = true;
            ScreenHooks::hooks().showRewardedVideo("reward_training");
        },
        owner());
    Screen::addFeedback(treinoPremiado.get());
}

// An id of 0 means that no handler is registered. Clearing it here makes a second call harmless.
void BotDificultyDialog::removeListeners() {
    if (treinoPremiado && rewardClick_) treinoPremiado->removeEventListener(rewardClick_);
    rewardClick_ = 0;
}

// ================================================================ added to the table

void BotDificultyDialog::onAddedToStage() {
    auto* t = table();
    if (t) table_ = t->self();
    showRakeadaOverlay();
    // The shared pointer handed to the table requires that this dialog is itself owned by a
    // shared_ptr.
    if (t) t->bots().botDificultyDialog = std::static_pointer_cast<DisplayObject>(shared_from_this());
    // The pointer stays set after the check is stopped, so being added to the stage again does not
    // create a second timer.
    if (!connected() && !connectionCheck_) startConnectionCheck();
    // Players who are not signed in watch a video every few training matches.
    const bool pass = botPromptStore().getBoolean("passportUser");
    if (ScreenHooks::hooks().isRewardedVideoReady() && !LoginScreen::loggedIn && !pass &&
        !GameTraits::of(game_).botsWithoutVideo) {
        // The prompt is due when the table asks for it or when the stored count is exactly 0. A
        // count of 2 is not due, and neither is a missing key, which is why its presence is tested
        // before its value.
        const bool due = (t && t->matchEnd().needWatchVideoToPlayWithBot) ||
                         (botPromptStore().hasKey("notLoggedBotPlayCount") &&
                          botPromptStore().getNumber("notLoggedBotPlayCount") == 0);
        if (due) watchVideoToPlay();
    }
}

// ================================================================ the connection check

void BotDificultyDialog::startConnectionCheck() {
    // The repeat count of 0 lets the timer tick once a second without end, so it runs until
    // stopConnectionCheck is called.
    connectionCheck_ = std::make_unique<Timer>(1000, 0, owner());
    connectionCheck_->addEventListener(
        TimerEvent::TIMER, [this](Event&) { onConnectionTick(); }, owner());
    connectionCheck_->start();
}

// The timer is stopped but not destroyed, because onConnectionTick calls this from inside the
// timer's own callback.
void BotDificultyDialog::stopConnectionCheck() {
    if (connectionCheck_) connectionCheck_->stop();
}

void BotDificultyDialog::onConnectionTick() {
    auto* t = table();
    // With the table gone there is nothing left to start, so the ticking ends and the stored
    // callback is let go with whatever it captured.
    if (!t || t->deleted) {
        stopConnectionCheck();
        callback_ = nullptr;
        return;
    }
    // The flag is read right after the check is asked for. A result that arrives later is picked
    // up by the next tick.
    InternetChecker::check();
    if (InternetChecker::internetOk) {
        // The internet is there: the connection counts as usable for the whole run, so this and
        // every later set-up lets the harder levels start.
        markConnection(true);
        ScreenHooks::hooks().showAd();
        // Stopping here also means the ad call above is made once per successful check and not on
        // every following second.
        stopConnectionCheck();
        if (auto bg = std::dynamic_pointer_cast<DisplayObjectContainer>(getChildByName("bg")))
            if (auto offer = bg->getChildByName("treinoPremiado")) offer->setVisible(false);
    } else {
        // The timer keeps running after a failure, so the next tick tries again.
        markConnection(false);
    }
}

// Any earlier prompt is taken down first, so at most one is held in prompt_. The table's GUI layer
// is preferred, and the dialog's own parent serves when there is no table.
void BotDificultyDialog::openPrompt(const std::shared_ptr<Dialog>& prompt) {
    closeOverlay();
    prompt_ = prompt;
    auto* t = table();
    DisplayObjectContainer* layer = t ? t->guiLayer.get() : parent();
    if (!layer) return;
    layer->addChild(prompt);
    AnimationPlayer::dialogAnimation(*prompt);
}

// Works with no prompt open and with one that never got a parent. The ranked invitation is held in
// its own field and is not touched here.
void BotDificultyDialog::closeOverlay() {
    if (prompt_ && prompt_->parent()) prompt_->parent()->removeChild(prompt_.get());
    prompt_.reset();
}

void BotDificultyDialog::openNeedWifi() {
    auto d = std::make_shared<Dialog>();
    d->setName("needWifiDialog");
    d->gotoAndStop(Screen::isLandscape() ? "need_wifi_landscape" : "need_wifi_portrait");
    if (auto level = d->element<MovieClip>("wifiDificult")) {
        // The lowest level that needs the connection. Our art's frames carry the level's word in
        // English; it is written over in the user's language, as the drawn frames read elsewhere.
        const std::string lowest =
            RemoteConfigFirebase::isConfEnabled("NEED_WIFI_DIFICULT_MEDIUM", false) ? "medium" : "hard";
        // The frame is chosen before the loop, so that the loop writes to the text fields
        // belonging to that frame. With the config flag off, its default, the frame and the
        // resource key are both "hard".
        level->gotoAndStop(lowest);
        for (const auto& child : level->children())
            if (auto tf = std::dynamic_pointer_cast<TextField>(child))
                tf->setText(TableText::upperLabel(ResourceBundle::get(lowest)));
    }
    d->setText("title", ResourceBundle::get("needWifiTitle"));
    d->setText("desc", ResourceBundle::get("needWifiDesc"));
    for (const char* b : {"close", "ok"}) promptOnTap(d->element(b), owner(), [this] { closeOverlay(); });
    openPrompt(d);
}

void BotDificultyDialog::watchVideoToPlay() {
    auto d = std::make_shared<Dialog>();
    d->setName("loginToPlayDialog");
    d->gotoAndStop(Screen::isLandscape() ? "login_to_play_landscape" : "login_to_play_portrait");
    d->setText("title", ResourceBundle::get("needLoginToPlayTitle"));
    d->setText("desc", ResourceBundle::get("needLoginToPlayDesc"));
    // Close asks the table whether to leave; the prompt stays over the set-up, so staying at the
    // table leaves the gate where it was.
    promptOnTap(d->element("close"), owner(), [this] { goBackFromTable(); });
    if (auto video = d->element<MovieClip>("rewardVideo")) {
        video->gotoAndStop(14);
        auto labels = std::dynamic_pointer_cast<DisplayObjectContainer>(video->getChildByName("watchText"));
        // Counts the labels that were really written. A missing watchText container leaves it at 0
        // as well, and the error is logged, but the prompt still opens.
        int found = 0;
        for (const char* name : {"txt1", "txt2", "txt3", "txt4"})
            if (labels)
                if (auto tf = std::dynamic_pointer_cast<TextField>(labels->getChildByName(name))) {
                    tf->setText(ResourceBundle::get("watch"));
                    ++found;
                }
        if (!found) botDialogLog().error("watchVideoToPlay: the video button has no watchText labels");
        promptOnTap(video, owner(), [] {
            // The video button's dispatch grants the matches and closes this prompt.
            if (auto button = AdvertsExtension::watchVideo) button->isNeedLoginToPlay = true;
            ScreenHooks::hooks().showRewardedVideo("");
        });
    }
    openPrompt(d);
}

// ================================================================ the ranked invitation

void BotDificultyDialog::showRakeadaOverlay() {
    // The stored key blocks the invitation by its mere presence, whatever its value. rankedShown_
    // is set only once every condition has passed, so an early return leaves a later attempt
    // possible.
    if (rankedShown_ || botPromptStore().hasKey("notShowAgain")) return;
    auto* t = table();
    const std::string game = t ? t->getGameType() : upper(game_);
    if (!GameType::hasRankeadaPro(upper(game))) return;
    if (!botPromptStore().hasKey("timePlayWithBot")) return;
    const int wins = static_cast<int>(botPromptStore().getNumber("timePlayWithBot"));
    // With no threshold stored yet, or after a match that was not won, the threshold goes back to
    // 3 and nothing is shown this time. A threshold that had grown to 5 therefore drops to 3
    // again, while the match count stays as it was.
    if (!botPromptStore().hasKey("timeToShowOverlay") || !botPromptStore().getBoolean("i_won_last_match")) {
        botPromptStore().setValue("timeToShowOverlay", 3);
        botPromptStore().save();
        return;
    }
    const int threshold = static_cast<int>(botPromptStore().getNumber("timeToShowOverlay"));
    // With a threshold of 3, a count of 2 returns here and a count of 3 goes on to the invitation.
    if (wins < threshold || ScreenHooks::hooks().offlineMode()) return;

    rankedShown_ = true;
    auto d = std::make_shared<Dialog>();
    d->setName("rankedInvitation");
    d->gotoAndStop(Screen::isLandscape() ? "choice_checkbox_landscape" : "choice_checkbox_portrait");
    d->setText("title", ResourceBundle::get("treinoWinOverlayTitle"));
    d->setText("desc", ResourceBundle::get("treinoWinOverlayDesc"));
    d->setText("labelNo", ResourceBundle::get("treinoWinOverlayAfter"));
    d->setText("labelYes", ResourceBundle::get("playCaps"));
    d->setText("checkText", ResourceBundle::get("treinoWinOverlayDontShowAgain"));
    auto box = d->element<MovieClip>("check");
    // Frame 2 is the ticked look, and any other frame toggles to it. The handler for "no" reads
    // this same frame, so the clip itself holds the choice.
    const auto toggle = [box] {
        if (box) box->gotoAndStop(box->currentFrame() == 2 ? 1 : 2);
    };
    promptOnTap(box, owner(), toggle);
    promptOnTap(d->element("checkText"), owner(), toggle);
    // Shared by both answers. The threshold grows by one and the count restarts, so after an
    // invitation shown at 3 the next one needs a count of 4. The threshold is captured by value,
    // as read when the invitation opened.
    const auto answered = [this, threshold] {
        botPromptStore().setValue("timeToShowOverlay", threshold + 1);
        botPromptStore().setValue("timePlayWithBot", 0);
        botPromptStore().save();
        if (rankedInvitation_ && rankedInvitation_->parent())
            rankedInvitation_->parent()->removeChild(rankedInvitation_.get());
    };
    // The tick box matters only on this path; accepting the invitation ignores it.
    const auto no = [this, answered, box] {
        if (box && box->currentFrame() == 2) {
            botPromptStore().setValue("notShowAgain", 1);
            botPromptStore().save();
        }
        answered();
        rankedInvitation_.reset();
    };
    promptOnTap(d->element("cancel"), owner(), no);
    promptOnTap(d->element("close"), owner(), no);
    promptOnTap(d->element("confirm"), owner(), [this, answered] {
        answered();
        rankedInvitation_.reset();
        // The check and the callback are dropped before the table closes, so neither can act for a
        // set-up that is going away.
        stopConnectionCheck();
        callback_ = nullptr;
        // The table closes; ranked play starts on the rooms under it.
        auto keep = std::static_pointer_cast<DisplayObject>(shared_from_this());
        // The dialog and the screen are both held by local pointers, because closing the screen
        // may release the other references to them while this handler is still running.
        if (Screen* active = Screen::activeScreen()) {
            auto hold = active->self();
            active->close();
        }
        // The active screen is read again, since the close has changed it. Ranked play starts only
        // if this ends at a room choice, either directly or through the play-now screen; otherwise
        // nothing more happens.
        Screen* now = Screen::activeScreen();
        if (now && now->is(ScreenKind::PlayNow)) now = ScreenHooks::hooks().roomChoiceOfPlayNow(*now);
        if (now && now->is(ScreenKind::RoomChoice)) ScreenHooks::hooks().startRankedPlay(*now);
    });
    rankedInvitation_ = d;
    // The order is the reverse of openPrompt: the dialog's own parent comes first and the table's
    // GUI layer is the fallback.
    DisplayObjectContainer* layer = parent();
    if (!layer && t) layer = t->guiLayer.get();
    if (!layer) return;
    layer->addChild(d);
    AnimationPlayer::dialogAnimation(*d);
    if (ScreenHooks::hooks().soundEnabled()) TableSound::play(GameSoundsFiles::ERROR_SFX);
}

}  // namespace zt
