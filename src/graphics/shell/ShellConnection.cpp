/*
 * Moves the shell between connected, dropped and offline as the controller's events arrive. A drop
 * with a known user shows a banner and plans a delayed check, which goes to offline mode if the
 * connection is still down. Offline mode runs a countdown timer that tries again at growing
 * intervals until onCompleted ends it or the tries run out and an overlay asks the user. tryCount
 * counts the attempts of the countdown, reconnectionCounter the drops since the last success.
 * Listeners, timers and tasks are tied to owner_, so they can be cancelled together.
 */
#include "graphics/shell/ShellConnection.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/EntryInternal.h"
#include "graphics/shell/UserCredit.h"
#include "utils/InternetChecker.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

// Static, so the state is shared by all instances and outlives each of them; onCompleted clears
// it.
bool ShellConnection::offlineMode = false;

using detail::entry::entryLogger;

ShellConnection::ShellConnection(Shell& shell) : shell_(shell) {}

// The callbacks capture this, so they are cancelled before any member is destroyed.
ShellConnection::~ShellConnection() {
    owner_.cancelAll();
    // The countdown goes before the owner it was made with.
    if (checkIfOnlineTimer) checkIfOnlineTimer->stop();
    checkIfOnlineTimer.reset();
}

// Callers allow for null and treat it as having no connection.
DIVUSharedController* ShellConnection::controller() const {
    return DIVUSharedController::getInstance();
}

void ShellConnection::attach(DIVUSharedController& c) {
    c.addEventListener(
        DIVUSharedController::COMPLETE_EVENT, [this](pf::Event&) { onCompleted(); }, owner_);
    c.addEventListener(
        DIVUSharedController::ERROR_EVENT, [this](pf::Event&) { onConnectionError(); }, owner_);
    c.addEventListener(
        DIVUSharedController::WRONG_VERSION_EVENT, [this](pf::Event&) { onNeedUpdateEvent(); }, owner_);
    c.addEventListener(
        DIVUSharedController::CHECKING_CONNECTION_EVENT, [this](pf::Event&) { onCheckingConnectionEvent(); },
        owner_);
    c.addEventListener(
        DIVUSharedController::CONNECTION_FINE_EVENT, [this](pf::Event&) { onConnectionChecked(); }, owner_);
}

// The wait is the square of the earlier attempts, held between 1 and MAX_WAIT_S: attempts 1 and 2
// wait 1, attempt 3 waits 4, attempt 4 waits 9. The square is taken in long long because tryCount
// has no limit while a game table is open.
int ShellConnection::waitBeforeAttempt(int n) {
    const long long square = static_cast<long long>(n - 1) * (n - 1);
    return static_cast<int>(std::max<long long>(1, std::min<long long>(square, MAX_WAIT_S)));
}

// The comparison ignores case. The lambda takes unsigned char because toupper is undefined for
// negative char values.
bool ShellConnection::solitaireEdition() {
    std::string key = Entry::getAppGameType();
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return key == "SOLITAIRE";
}

// The checking and the drop banner are one banner: whichever is up counts as shown.
void ShellConnection::onCheckingConnectionEvent() {
    if (shell_.connectionBannerShown()) return;
    shell_.showCheckingBanner(ResourceBundle::get("checkingConn"));
}

// onConnectionError also calls this, so a drop banner comes down here as well as a checking one.
void ShellConnection::onConnectionChecked() {
    if (!shell_.connectionBannerShown()) return;
    shell_.removeCheckingBanner();
}

// The cases are tried in a fixed order, and each returns: solitaire edition already set up,
// already offline, open solitaire table, no user, and last a drop with a known user. Moving one
// changes which screens survive the error.
void ShellConnection::onConnectionError() {
    auto* c = controller();
    const bool allowed = !c || c->reconnectionAllowed;
    onServerCallCompleted = true;
    restoreOrientationOffTable();
    onConnectionChecked();
    auto user = DIVUUser::getInstance();
    entryLogger().info("Entry.onError {} {} {}", offlineMode, user ? user->alias : std::string("null"),
                       allowed);
    shell_.track("app_disconnected");

    // This path only sets the flag; it does not go through showOfflineMode, so no countdown starts
    // and the user and screens stay.
    if (solitaireEdition() && constructedOnce) {
        offlineMode = true;
        if (shell_.solitaireTableActive()) shell_.reinitSolitaire();
        if (shell_.splashOnStage()) shell_.takeSplashAway();
        shell_.removeSpinner();
        return;
    }
    if (offlineMode) {
        // The countdown brings the next attempt; one that found a connection still
        // unanswered stopped it, and that connection has failed in turn. Without this the app
        // stops trying after its second attempt and stays offline for good
        // (HostileServerAppTest.AServerThatNeverAnswersForMinutesIsStillTriedOnTheSchedule).
        if (!reconnectOverlayShown() && !(checkIfOnlineTimer && checkIfOnlineTimer->running())) scheduleNextAttempt();
        return;
    }
    shell_.stopLoopSound();
    shell_.closeWebViewer();
    // Must come before clearStage: the match restarts on its table instead of losing it.
    if (solitaireEdition() && shell_.solitaireTableActive()) {
        shell_.restartSolitaireMatch();
        return;
    }
    shell_.clearStage();
    // Without a user there is no session to wait for, so the banner and the delayed check are
    // skipped.
    if (!DIVUUser::getInstance()) {
        showOfflineMode();
        return;
    }
    std::string text;
    // The first five drops are numbered in the text; later ones show what InternetChecker reports.
    // The counter stays at 5, which also caps the wait below.
    if (reconnectionCounter < 5) {
        ++reconnectionCounter;
        text = ResourceBundle::get("reconnectingMsg") + " " + std::to_string(reconnectionCounter);
    } else {
        text = InternetChecker::check();
    }
    // A refused reconnection replaces the text chosen above, with the controller's message if it
    // has one.
    if (!allowed)
        text =
            c && !c->reconnectionMsg.empty() ? c->reconnectionMsg : ResourceBundle::get("logedOtherDevice");

    auto& store = Register::getInstance();
    store.setValue("disconected", true);
    store.save();
    shell_.removeAllScreens();
    // The shell is told first, while the user and the stored login still exist; then both are
    // cleared, and the store is saved again.
    if (!allowed) {
        shell_.signedOutByServer();
        store.setValue("lastLogin", pf::Value::null());
        store.setValue("lastPassword", pf::Value::null());
        store.setValue("lastLoginChoice", pf::Value::null());
        store.setValue("havePassport", false);
        store.save();
        DIVUUser::setInstance(nullptr);
    }
    shell_.showDropBanner(text);
    constructedOnce = true;
    // Each drop keeps its own check: a second drop in the wait does not put off the first one's.
    std::erase_if(pendingChecks_, [](const pf::TaskHandle& t) { return !t.pending(); });
    // The wait grows with the drops: the third waits three times DROP_WAIT_MS. The counter is at
    // least 1 here, so the check never runs without a wait.
    pendingChecks_.push_back(pf::EventLoop::current().schedule(
        static_cast<int64_t>(DROP_WAIT_MS) * reconnectionCounter,
        [this] { checkConnectionAndShowOfflineIfNeeded(); }, owner_));
    shell_.showIdleSplash();
}

// If the connection came back during the wait, nothing happens.
void ShellConnection::checkConnectionAndShowOfflineIfNeeded() {
    auto* c = controller();
    if (!c || !c->isConnected()) showOfflineMode();
}

void ShellConnection::restoreOrientationOffTable() {
    // An open table keeps the orientation it was laid out in: turned under it, by a failed attempt of
    // offline mode, its buttons would stand off the stage, out of the user's reach. Its close returns
    // to the stored one. (SolitaireCancelOrientationTest, UprightOffline: turned, the lobby's
    // buttons stand off the stage.)
    if (!shell_.gameTableActive()) shell_.restoreAspectRatio();
}

void ShellConnection::showOfflineMode() {
    restoreOrientationOffTable();
    // A repeated call must not set tryCount back to 1 and restart the countdown.
    if (offlineMode) {
        entryLogger().info("already in offline mode");
        return;
    }
    // Set before the timer is configured, since that already tries to reconnect: an error from it
    // then takes the offline branch of onConnectionError, not the drop branch.
    offlineMode = true;
    tryCount = 1;
    configureReconnectTimer();
    shell_.removeAllScreens();
    UserCredit::userCoinsCache = 0;
    shell_.destroyAd();
    shell_.reloadGameList();
    if (shell_.splashOnStage()) shell_.takeSplashAway();
    shell_.pushOfflineLobby();
}

void ShellConnection::configureReconnectTimer() {
    // The first round tries at once and also starts the countdown to the next attempt. The user is
    // dropped here, except while a solitaire table is open and may still need it.
    if (tryCount == 1) {
        if (!shell_.solitaireTableActive()) DIVUUser::setInstance(nullptr);
        auto* c = controller();
        if (!c || c->reconnectionAllowed) shell_.reconnect();
    }
    entryLogger().info("Try reconnect {}", tryCount);
    if (checkIfOnlineTimer) checkIfOnlineTimer->stop();
    // The wait becomes the repeat count, so each tick can refresh the status text and the last one
    // leads to the attempt.
    checkIfOnlineTimer = std::make_unique<pf::Timer>(TICK_MS, waitBeforeAttempt(tryCount), owner_);
    checkIfOnlineTimer->addEventListener(
        pf::TimerEvent::TIMER, [this](pf::Event&) { onReconnectStatus(); }, owner_);
    checkIfOnlineTimer->addEventListener(
        pf::TimerEvent::TIMER_COMPLETE, [this](pf::Event&) { onCheckIfOnline(); }, owner_);
    checkIfOnlineTimer->start();
}

void ShellConnection::onReconnectStatus() {
    if (!checkIfOnlineTimer) return;
    const int left = checkIfOnlineTimer->repeatCount() - checkIfOnlineTimer->currentCount();
    // With 9 repeats and 2 ticks done the text says 7; at 0 it changes to the message without a
    // number.
    shell_.setStatusText(left > 0 ? ResourceBundle::get("reconectingMsgIn", left)
                                  : ResourceBundle::get("reconectingMsg"));
}

void ShellConnection::onCheckIfOnline() {
    auto* c = controller();
    // While the controller ignores connection errors no attempt is made, but the next one is still
    // planned.
    if (!c || !c->ignoreConnectionErrors) {
        // An open connection stops the countdown. If that connection fails later,
        // onConnectionError starts the schedule again.
        if (c && c->connectionOpened) {
            entryLogger().info("onCheckIfOnline: Already connected");
            if (checkIfOnlineTimer) checkIfOnlineTimer->stop();
            return;
        }
        shell_.reconnect();
    }
    // Planned without waiting for the outcome of reconnect; a success stops the timer in
    // onCompleted.
    scheduleNextAttempt();
}

void ShellConnection::scheduleNextAttempt() {
    // With a game table open the tries go on past MAX_TRIES, so the overlay does not interrupt the
    // game.
    if (tryCount < MAX_TRIES || shell_.gameTableActive()) {
        ++tryCount;
        configureReconnectTimer();
    } else {
        showWannaTryReconnect();
    }
}

void ShellConnection::showWannaTryReconnect() {
    // The member holds the function that closes the overlay; an older overlay is closed before a
    // new one replaces it.
    if (reconectionOverlay) reconectionOverlay();
    reconectionOverlay =
        shell_.showOverlay(ResourceBundle::get("errorReconnecting"), "OK", [this] { tryToReconect(); });
}

void ShellConnection::tryToReconect() {
    tryCount = 1;
    configureReconnectTimer();
    // The closer is taken out and the member emptied before the call, so code run by closing finds
    // no overlay. The explicit nullptr is needed because a moved-from function need not be empty.
    if (auto close = std::move(reconectionOverlay)) {
        reconectionOverlay = nullptr;
        close();
    }
}

void ShellConnection::onNeedUpdateEvent() {
    // The flag lets a repeated wrong-version event pass without stacking a second overlay.
    if (errorOverlayNoInternet) return;
    errorOverlayNoInternet = true;
    shell_.freezeSplash();
    shell_.showOverlay(ResourceBundle::get("mandatoryUpdate"), "OK", [this] { tryToUpdateApp(); });
}

void ShellConnection::tryToUpdateApp() {
    // The exit waits EXIT_DELAY_MS after the store page is asked for, and is dropped if owner_ is
    // cancelled first.
    shell_.openStorePage();
    pf::EventLoop::current().schedule(
        EXIT_DELAY_MS, [this] { shell_.exitApp(); }, owner_);
}

void ShellConnection::onCompleted() {
    auto* c = controller();
    if (ResourceBundle::needTranslation() && c)
        c->propagateMethod("MobileLoginHandler.setDeviceLocale", {ResourceBundle::getUserPreferredLocale()});
    // Checks left from earlier drops would otherwise run after this success and could switch to
    // offline mode on a later, separate drop.
    for (auto& check : pendingChecks_) check.cancel();
    pendingChecks_.clear();
    onServerCallCompleted = true;
    // Read before the flag is cleared, because the solitaire branch below depends on it.
    const bool wasOffline = offlineMode;
    offlineMode = false;
    reconnectionCounter = 0;
    ++successConnectionCount;
    // Coming back online leaves the solitaire edition's screens in place; a table is set up again
    // only for a logged-in user.
    if (solitaireEdition() && wasOffline) {
        if (shell_.solitaireTableActive() && DIVUUser::isLogged()) shell_.reinitSolitaire();
        if (shell_.splashOnStage()) shell_.takeSplashAway();
        return;
    }
    // The timer object exists, even when stopped, once a countdown was started. It therefore marks
    // that the offline screens and status bar must go, and is reset so that the next success skips
    // this.
    if (checkIfOnlineTimer) {
        shell_.removeAllScreens();
        checkIfOnlineTimer->stop();
        checkIfOnlineTimer.reset();
        shell_.removeStatusBar();
    }
    // While the splash is up and the remote configuration is not ready, only the flag is set and
    // the lobby is not built here.
    if (shell_.splashUp() && !shell_.remoteConfigReady())
        waitingFirebaseToCreateGameChoice = true;
    else
        shell_.buildLobby();
    shell_.track("app_connected");
}

}  // namespace zt
