// Leaving, saving and resuming: the leave dialogs, closing, the tear-down,
// the training game's saves and the resume record.
#include <cctype>

#include "connection/DIVUShared.h"
#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableEndInternal.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/ResumeRecord.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Memory.h"
#include "platform/value/Record.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorker.h"
#include "sound/GameSoundsFiles.h"
#include "utils/AppShell.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using detail::tableEnd::removeFromParent;
using detail::tableEnd::upper;

namespace {

/// Tables left within this time show no interstitial.
constexpr int64_t MIN_OPEN_MS_FOR_AD = 30000;
/// An interstitial that never reports its closing holds the table no longer than this.
constexpr int64_t INTERSTITIAL_WAIT_MS = 30000;

// Both goBack, which picks the dialog, and onExit, which picks the way out, ask this, so the
// question shown and the action taken agree.
bool soloSolitaireEdition(const std::string& gameType) {
    return Screen::isSingle() && GameTraits::of(gameType).leavingQuitsSingleEdition;
}

// Works depth first. The two casts are tested separately, not as either-or, because an object can
// be a clip and a container at once: it is then stopped and its children are walked too. Empty
// child slots are skipped.
void stopAllClips(pf::DisplayObject& o) {
    if (auto* clip = dynamic_cast<pf::MovieClip*>(&o)) clip->stop();
    if (auto* holder = dynamic_cast<pf::DisplayObjectContainer*>(&o))
        for (const auto& child : holder->children())
            if (child) stopAllClips(*child);
}

}  // namespace

void GameScreen::addLeaveMethods(pf::MethodTable& t) {
    t.add("registerGameStart", &GameScreen::registerGameStart, {0})
        .add("forceClose", &GameScreen::forceClose, {false})
        .add("trySave", &GameScreen::trySave)
        .add("close", &GameScreen::close, {true});
}

// Wraps a callback so that a late result is dropped once the table is gone, its owner has ended,
// or it is closed or torn down. The capture is weak, so a pending request does not keep the table
// alive. An empty callback gives an empty one back, which callers can still test.
ResultCallback GameScreen::whileOpen(ResultCallback fn) {
    if (!fn) return {};
    std::weak_ptr<Screen> weak = self();
    const pf::OwnerRef alive = owner().ref();
    return [weak, alive, fn = std::move(fn)](const pf::Value& v) {
        // The locked pointer also holds the table for as long as fn runs, even if fn closes it.
        auto table = std::dynamic_pointer_cast<GameScreen>(weak.lock());
        if (!table || !alive.alive() || table->closed || table->tornDown_) return;
        fn(v);
    };
}

// ================================================================ the back key and the dialogs

void GameScreen::goBack() {
    // One press undoes one layer: the checks run in order and the first that finds something open
    // ends the press. The question about leaving comes up when none of them applies.
    auto& hooks = ScreenHooks::hooks();
    if (hooks.closeBugReportScreenLayer()) return;
    if (menuModern && menuModern->goBack()) return;
    if (menuModern && menuModern->customGame) {
        GameMenuSeams::hooks().closeCustomGameOverlay(menuModern->customGame);
        menuModern->customGame.reset();
        return;
    }
    // This stands before the checks for the away overlay, the dialog and the chat, so at such a
    // table the press ends here with the message and does not reach them.
    if (roomType == "TORNEIO") {
        // A tournament table is never left by the back key.
        errorMessage("cantLeaveTournament");
        return;
    }
    if (turns().isAway()) {
        turns().closeAwayOverlay();
        return;
    }
    // With a dialog already up, the key acts like its cancel button. Pressing back twice therefore
    // opens the leave dialog and takes it away again.
    if (co) {
        removeFromParent(co);
        co.reset();
        return;
    }
    if (GameMenuSeams::hooks().chatOpen(*this)) {
        GameMenuSeams::hooks().closeChat(*this);
        return;
    }
    std::shared_ptr<Dialog> dialog;
    if (soloSolitaireEdition(gameType)) {
        dialog = std::make_shared<Dialog>();
        dialog->gotoAndStop(isLandscape() ? "choice_landscape_notitle" : "choice_portrait_notitle");
        dialog->setText("desc", getString("areYouSureQuit"));
        dialog->setText("labelNo", getString("no"));
        dialog->setText("labelYes", getString("yes"));
        // The listener is tied to owner(), so the cancelAll in forceClose and deInit ends it and
        // the captured this is not used after the table has closed.
        if (auto b = dialog->element("cancel"))
            b->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event& e) { onCancel(&e); }, owner());
        if (auto b = dialog->element("confirm"))
            b->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event& e) { onExit(&e); }, owner());
    } else if (isTreino() && saveAllowedNow()) {
        dialog = saveGameDialog();
    } else {
        dialog = exitDialog();
    }
    showTableDialog(dialog);
}

// Overwrites co without taking an earlier dialog off the display, so the slot must be empty on
// entry. goBack ensures this by returning early while co is set. onCancel, onExit and
// leaveDialogOpen later find the dialog through this slot.
void GameScreen::showTableDialog(const std::shared_ptr<Dialog>& dialog) {
    co = dialog;
    // Hidden behind its end-of-match screen, the table asks over that screen.
    if (auto end = end_.finalScreen; end && !visible() && end->stage())
        end->addChild(dialog);
    else
        guiLayer->addChild(dialog);
    AnimationPlayer::dialogAnimation(*dialog);
    TableSound::play(GameSoundsFiles::ERROR_SFX);
}

std::shared_ptr<Dialog> GameScreen::exitDialog() {
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(isLandscape() ? "choice_landscape" : "choice_portrait");
    // The warning about the stake needs all three: this room type, a match that has begun and no
    // playerBadCon. Otherwise the plain question is shown with its title hidden.
    if (roomType == "RANKEADAPRO" && gameBegan && !turns().playerBadCon) {
        // Leaving a stake match loses the stake, and the ranking points when the match has some.
        const std::string stake =
            ZTStringUtils::formatInt(stakes().proCashBets->get(getMyPosition(), 0).toNumber());
        dialog->setText("title", getString("areYouSureExit2"));
        // The points shown are the match value / 2.0 * 1.5 with the fraction cut off: 20 shows 15,
        // and 15 gives 11.25 and shows 11. A value of zero or less takes the text that names the
        // stake alone.
        if (rankingMatchValue > 0)
            dialog->setText(
                "desc", getString("areYouSureExitObs",
                                  {stake, std::to_string(static_cast<int>(rankingMatchValue / 2.0 * 1.5))}));
        else
            dialog->setText("desc", getString("areYouSureExitObs2", {stake}));
    } else {
        if (auto title = dialog->element("title")) title->setVisible(false);
        dialog->setText("desc", getString("areYouSureExit"));
    }
    dialog->setText("labelNo", getString("cancel"));
    dialog->setText("labelYes", getString("exit"));
    // Both names lead to onCancel. A frame that lacks one of them is fine, because each element is
    // looked up and tested first.
    for (const char* name : {"cancel", "close"})
        if (auto b = dialog->element(name))
            b->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event& e) { onCancel(&e); }, owner());
    if (auto b = dialog->element("confirm"))
        b->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { onExit(&e); }, owner());
    return dialog;
}

std::shared_ptr<Dialog> GameScreen::saveGameDialog() {
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(isLandscape() ? "savegame_landscape" : "savegame_portrait");
    dialog->setText("title", getString("saveGameSair"));
    dialog->setText("desc", getString("saveGameSairDescricao"));
    dialog->setText("labelNo", getString("continueCaps"));
    dialog->setText("labelYes", getString("exit"));
    // The dialog only informs: leaving saves the game, and there is no way out without saving.
    if (auto b = dialog->element("sairButton"))
        b->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { onExit(&e); }, owner());
    // A click anywhere on the dialog means carrying on with the game. A click on sairButton does
    // not count as that too, because onExit stops the event before it rises to this listener.
    dialog->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event& e) { onCancel(&e); }, owner());
    return dialog;
}

// Requires guiLayer itself to be the parent. A dialog placed over the end-of-match screen gives
// null here, which addBelowLeaveDialog relies on when it asks guiLayer for the child's index.
std::shared_ptr<Dialog> GameScreen::leaveDialogOpen() const {
    return co && co->stage() && guiLayer && co->parent() == guiLayer.get() ? co : nullptr;
}

// Inserting at the leave dialog's own index pushes that dialog up by one: if it sits at 4, the new
// one takes 4 and the leave dialog moves to 5, still on top. A missing layer or dialog makes the
// call do nothing.
void GameScreen::addBelowLeaveDialog(const pf::DisplayObjectPtr& dialog) {
    if (!guiLayer || !dialog) return;
    if (auto over = leaveDialogOpen())
        guiLayer->addChildAt(dialog, guiLayer->getChildIndex(over.get()));
    else
        guiLayer->addChild(dialog);
}

void GameScreen::onExit(pf::Event* e) {
    if (soloSolitaireEdition(gameType)) {
        // This edition leaves the whole app instead of closing the table, so none of the steps in
        // forceClose are run from here, and adverts are turned off first.
        closingApp = true;
        canShowAd = false;
        exit();
        return;
    }
    // forceClose can run the whole tear-down before it returns. This reference keeps the table
    // alive for the members still used below.
    auto keep = self();
    removeFromParent(co);
    co.reset();
    forceClose();
    if (e) e->stopPropagation();
    if (auto screen = end_.finalScreen) {
        // The slot is emptied before the screen is closed, so anything the close sets off finds no
        // final screen there. The local copy keeps the screen alive meanwhile.
        end_.finalScreen.reset();
        screen->close(false);
    }
    if (isTreino() && !GameTraits::of(gameType).keepsTrainingRoomOnLeave)
        LobbySelection::selectedRoomType.reset();
}

void GameScreen::onCancel(pf::Event* e) {
    if (e) e->stopPropagation();
    removeFromParent(co);
    co.reset();
}

// ================================================================ closing

bool GameScreen::interstitialAllowed() const {
    auto user = DIVUUser::getInstance();
    const bool pass = user && user->passportUser();
    // The limit is strict: a table open for exactly 30000 ms is refused, one open for 30001 ms
    // passes.
    const int64_t open = pf::EventLoop::current().now() - startTime;
    // Asked twice on the way out, by forceClose and again by deInit. Clearing canShowAd in between
    // is what keeps the second call from allowing another advert.
    return canShowAd && !pass && !bots_.myPlayerKicked && open > MIN_OPEN_MS_FOR_AD && roomType != "TORNEIO";
}

// Closes the table at most once: closed is set early, so a repeated call returns at the top and
// callbacks made by whileOpen stop at once. After cutting the table's ties it either leaves the
// final close to an interstitial or does it directly.
void GameScreen::forceClose(bool kickedByError) {
    if (closed) return;
    auto keep = self();
    EventAnalytics exitEvent("exit_table");
    ExtensionManager::getAnalytics().trackEventObject(exitEvent);
    if (isTreino()) LobbySelection::selectedRoomType.reset();
    closed = true;
    // A closed table takes no more calls from the server, also while an advert holds it; its
    // endpoint still carries its last calls out until the tear-down closes it.
    if (shared) shared->setListener(nullptr);
    // With canShowAd off, neither the check below nor the one in deInit shows an interstitial for
    // a table closed by an error.
    if (kickedByError) {
        // A table closed by an error keeps the record: the game may be re-entered from it.
        canShowAd = false;
    } else {
        ResumeRecord::remove(Register::getInstance());
    }
    TableInvites::forgetInvitedFriend();
    // Cleared only if it is this table, so another table that has already become the current one
    // stays registered.
    if (GameFactory::currentGame.get() == static_cast<GameFactory::Table*>(this))
        GameFactory::currentGame.reset();
    TableSound::stopLoop();
    if (turns().otherPlayersLightTimer) turns().otherPlayersLightTimer->stop();
    turns().otherPlayersLightTimer.reset();
    // Nothing this table has scheduled or listens to runs past its closing.
    owner().cancelAll();

    // closeOnce can be reached twice, by the advert's closing callback and by the timer below. If
    // the advert closes after 5 seconds, the timer still fires at 30 and then finds the table gone
    // or marked deleted, and does nothing.
    std::weak_ptr<Screen> weak = keep;
    auto closeOnce = [weak] {
        auto table = weak.lock();
        if (table && !table->deleted) table->close();
    };
    auto& hooks = ScreenHooks::hooks();
    if (interstitialAllowed() &&
        !RemoteConfigFirebase::isConfEnabled("SHOW_INTERSTITIAL_BEFORE_FINAL_SCREEN", false)) {
        // The close is registered before the advert is asked for: an advert that is declined
        // inside the call runs it at once.
        hooks.interestialOnCloseCallBack(closeOnce);
        if (hooks.showAdInterestitial(true)) {
            // Marks the advert as used, so deInit later brings the banner back instead of planning
            // a second interstitial.
            canShowAd = false;
            // closeOnce holds the table weakly, so this strong reference is what keeps it alive
            // while the advert is up.
            gameScreenToCloseAfterInterestial = std::static_pointer_cast<GameScreen>(keep);
            // Scheduled on the loop itself and not through owner(), whose work was cancelled above
            // and is cancelled again in deInit.
            pf::EventLoop::current().schedule(INTERSTITIAL_WAIT_MS, closeOnce);
            return;
        }
    }
    close();
}

void GameScreen::close(bool showParent) {
    // Screen::close may let go of the last other reference to the table, and showStreak is still
    // called on it afterwards.
    auto keep = self();
    Screen::close(showParent);
    showStreak();
}

// The order matters here: the timers and the connection end first, then the local system is saved,
// then the display tree is emptied, and the base class tear-down follows. The tornDown_ flag lets
// this run once, and whileOpen reads it too.
void GameScreen::deInit() {
    if (tornDown_) return;
    tornDown_ = true;
    auto keep = self();
    // What was tied to the table after it closed (while an advert held it) ends here too.
    owner().cancelAll();
    notifyServerGameEnded();
    if (animTimeline) animTimeline->kill();
    if (notifyTimeLine) {
        notifyTimeLine->kill();
        notifyTimeLine.reset();
    }
    if (scoreboard) scoreboard->destroy();
    removeFromParent(scoreboard);
    TableSound::stopLoop();
    // The key listeners sit on the stage, not on the table, so emptying the table's layers would
    // not remove them. An id of 0 means that none was added.
    if (auto* stage = getStage()) {
        if (keyDownListener_) stage->removeEventListener(keyDownListener_);
        if (keyUpListener_) stage->removeEventListener(keyUpListener_);
    }
    keyDownListener_ = keyUpListener_ = 0;
    turns().stopTurnTimers();
    releaseSharedDialogs();
    // The list holds the addresses of the slots, so each timer is both stopped and cleared in its
    // own place. Empty slots are allowed.
    for (auto* timer : {&turns().otherPlayersLightTimer, &turns().playTimer, &start().watingTextTimer,
                        &start().t, &turns().badConTimmer}) {
        if (*timer) (*timer)->stop();
        timer->reset();
    }
    if (shared) shared->close();
    shared.reset();
    if (localSystem) {
        if (SaveGame::isSaveGameEnabled(gameType) && canSave) saveLocalSystem();
        if (GameTraits::of(gameType).reportsOfflinePlay)
            if (auto* c = DIVUSharedController::getInstance())
                c->propagateMethod("MobileLoginHandler.unregisterUserPlayingOffline",
                                   {pf::Value(upper(gameType))});
        // The system is let go a moment after the table, so that its last step ends first.
        if (!isRestartingGame) {
            // Held weakly: a table already gone has dropped its system with it.
            std::weak_ptr<Screen> weak = keep;
            // The count is noted now and compared 100 ms later. If it goes from 7 to 8, another
            // table has asked meanwhile, and this one just drops its system. If it is still 7,
            // setLocalSystem(nullptr) runs, or restoreNetwork when the table is already gone.
            const uint64_t idleRequest = DIVUSharedController::idleModeRequests();
            pf::EventLoop::current().schedule(100, [weak, idleRequest] {
                // A table opened meanwhile asked for idle mode again: it keeps it.
                const bool idleAskedSince = DIVUSharedController::idleModeRequests() != idleRequest;
                auto table = std::dynamic_pointer_cast<GameScreen>(weak.lock());
                if (table && idleAskedSince)
                    table->localSystem.reset();
                else if (table)
                    table->setLocalSystem(nullptr);
                else if (!idleAskedSince)
                    DIVUSharedController::restoreNetwork();
            });
        }
    }
    releaseDisplayTree();
    if (auto user = DIVUUser::getInstance(); user && user->isPlaceholder()) DIVUUser::setInstance(nullptr);
    hideLoadingIcon();
    gameScreen.reset();
    // forceClose does the same, but close can also be called by name without it, so the tear-down
    // cannot count on that having happened.
    if (GameFactory::currentGame.get() == static_cast<GameFactory::Table*>(this))
        GameFactory::currentGame.reset();
    SimpleWorker::clearCaches();
    if (watchVideo) watchVideo->checkIfCanShow();
    // These scales belong to the class, so without the reset they would carry over to the next
    // table's menu.
    GameMenu::scaleX = 1;
    GameMenu::scaleY = 1;
    if (!isRestartingGame && !hasLoadingBanner()) restoreAspectRatio();
    Screen::deInit();
    DIVUSharedController::log("gamescreen closed after " +
                              std::to_string(pf::EventLoop::current().now() - startTime) + "ms");
    if (hasAds() && !isLandscape() && getMaxH() > 1137 + 90 && ExtensionManager::hasInitialized() &&
        ExtensionManager::getAds().isNativeAdSupported(true))
        ScreenHooks::hooks().destroyAd(false);
    // canShowAd is already off if forceClose showed an advert or closed on an error, so those
    // cases take the banner branch. Neither lambda captures the table, which may be gone when they
    // run.
    if (interstitialAllowed())
        pf::EventLoop::current().schedule(1100, [] { TableEnd::showInteristialAfterGameExit(); });
    else
        pf::EventLoop::current().schedule(1000, [] { TableEnd::enableBannerAfterExitGame(); });
    CoinsManager::forceUpdate = true;
    // The table is let go once this tear-down has unwound.
    gcAfter({1});
}

void GameScreen::gc() {
    pf::Memory::collectIfDue();
}

void GameScreen::gcAfter(std::initializer_list<int> delaysMs) {
    // Class-wide: the table may be gone when they run.
    for (int ms : delaysMs) pf::EventLoop::current().schedule(ms, [] { gc(); });
}

void GameScreen::releaseSharedDialogs() {
    // The screens' one dialog slot and the app's one vote screen outlive any table: a dialog or a
    // vote of this table left there would stand over the lobby, swallow the next back press and
    // keep the next table from proposing its own vote.
    turns().closeAwayOverlay();
    // Only a dialog that is this table or lies inside it is removed; one that belongs to another
    // screen keeps the slot.
    if (co && (co.get() == static_cast<pf::DisplayObject*>(this) || contains(co.get()))) {
        removeFromParent(co);
        co.reset();
    }
    // Votes are reset if no table is current or this one is. When another table has taken over,
    // its vote is left alone. deInit calls this before it clears currentGame, so the comparison
    // still sees this table.
    const auto& current = GameFactory::currentGame;
    if (!current || current.get() == static_cast<GameFactory::Table*>(this)) GameMenu::resetVotes();
}

// The clips must be stopped first: once the layers have let go of their children, the walk from
// the table no longer reaches them.
void GameScreen::releaseDisplayTree() {
    // Every clip under the table stops and every display object leaves it: the table holds none.
    stopAllClips(*this);
    toRemove.clear();
    for (const auto& layer : {gameLayer, animationLayer, guiLayer})
        if (layer) layer->removeChildren();
    if (gameScreen) gameScreen->removeChildren();
}

// ================================================================ saving

bool GameScreen::saveAllowedNow() const {
    return canSave && SaveGame::isSaveGameEnabled(gameType);
}

// Gives null both for no system and for one that is not a Record. Callers that save in place test
// for this and skip the save.
pf::Value GameScreen::savableSystem() const {
    if (auto record = std::dynamic_pointer_cast<pf::Record>(localSystem)) return pf::Value(record);
    return pf::Value::null();
}

void GameScreen::saveLocalSystem() {
    if (!localSystem) return;
    // The worker is given just the class name and the game type, not the system held here. If any
    // of the four conditions fails, the save is made in place.
    if (usingWorker && !workerSystemClass.empty() && SimpleWorker::workerRunning() &&
        isWorkerGameType(gameType)) {
        SimpleWorker::callSave(workerSystemClass, gameType);
        return;
    }
    const pf::Value system = savableSystem();
    if (system.isNullish()) return;
    SaveGame::saveSystem(system, gameType);
}

// Any miss, be it the trait, a null system or a record without the field, falls through to the
// scoreboard's time, so a null value may be passed in.
double GameScreen::matchTimeOf(const pf::Value& system) const {
    if (GameTraits::of(gameType).matchTimeInSystem)
        if (auto record = system.record())
            if (const auto* f = record->recordType().findField("timeElapsed"))
                return f->get(*record).toNumber();
    return end_.scoreboardMatchTime();
}

void GameScreen::trySave() {
    if (isTreino() && saveAllowedNow()) saveLocalSystem();
}

void GameScreen::autoSaveStep() {
    if (!isTreino() || !localSystem || !GameTraits::of(gameType).autoSavesTraining || !saveAllowedNow())
        return;
    const pf::Value system = savableSystem();
    // Read before the routes split because both pass it on. The worker route goes ahead even when
    // the system here cannot be saved, and the time then comes from the scoreboard.
    const double elapsed = matchTimeOf(system);
    if (usingWorker && !workerSystemClass.empty() && SimpleWorker::workerRunning() &&
        isWorkerGameType(gameType)) {
        SimpleWorker::callAutoSave(workerSystemClass, gameType, elapsed);
        return;
    }
    if (!system.isNullish()) SaveGame::autoSaveSystem(system, gameType, elapsed);
}

// Returns false and leaves the table untouched if there is no save or it is not an Invocable.
// Otherwise the saved system is installed and the table is marked as begun and savable, so later
// saves work.
bool GameScreen::resumeSavedSystem() {
    const pf::Value saved = SaveGame::getSaveSystem(gameType);
    auto system = std::dynamic_pointer_cast<pf::Invocable>(saved.record());
    if (!system) return false;
    setLocalSystem(system);
    gameBegan = true;
    canSave = true;
    // The match clock goes on from the time the save kept.
    if (scoreboard)
        if (const auto* f = saved.record()->recordType().findField("elapsedTime"))
            scoreboard->start =
                pf::EventLoop::current().now() - static_cast<int64_t>(f->get(*saved.record()).toNumber());
    return true;
}

// ================================================================ pause and the resume record

void GameScreen::pauseUnpause() {
    if (paused)
        unpauseGame();
    else
        pauseGame();
}

// Writes the record that forceClose removes on an ordinary leave and keeps after an error. A
// missing user is stored as an empty alias and a missing tournament as null, so neither stops the
// write.
void GameScreen::registerGameStart(const std::string& gameSeed, const std::string& myPlayerId, int pos,
                                   int number, const std::string& room, const std::string& game,
                                   int matchTimer) {
    auto user = DIVUUser::getInstance();
    const auto tournament = BuracoScoreboard::tournamentRound().selectedTournamentType();
    ResumeRecord::write(Register::getInstance(),
                        ResumeRecord::make(gameSeed, myPlayerId, pos, number, room, game,
                                           static_cast<double>(pf::EventLoop::current().wallNow()),
                                           user ? user->alias : std::string(),
                                           tournament ? pf::Value(*tournament) : pf::Value::null()));
    // A matchTimer of zero or less leaves the scoreboard's timer as it was.
    if (matchTimer > 0 && scoreboard) scoreboard->refreshMatchTimer(matchTimer);
}

}  // namespace zt
