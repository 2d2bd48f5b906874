// The application root's side of the server connection as the user sees it: banners, offline lobby, status.
#include "graphics/shell/Entry.h"

#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "extension/FacebookExtension.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/EntryInternal.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "sound/SoundMananger.h"
#include "utils/CoreServices.h"
#include "utils/RateUtils.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

using namespace detail::entry;

// ================================================================ the connection as the user sees it

void Entry::forceReconnect() {
    // The static entry point needs a live root; before one exists the request is dropped, not
    // remembered for later.
    if (Entry* root = getInstance()) root->connection_->onCheckIfOnline();
}

void Entry::reconnect() {
    getConnection();
}

void Entry::restoreAspectRatio() {
    Screen::restoreAspectRatio();
}

// Scaling comes before centring because the x position depends on the width after scaling. On a
// stage 800 wide, a banner that ends up 600 wide gets x = (800 - 600) / 2 = 100. Without a stage
// just the y position and the scale are applied.
void Entry::fitBanner(pf::DisplayObject& banner, double y) {
    banner.setY(y);
    scaleObj(&banner);
    if (auto* s = getStage()) banner.setX((s->stageWidth() - banner.width()) / 2);
}

// The text is first laid out on frame 1 so that its line count can be measured. Two or more lines
// switch the clip to frame 2, and the text is set again so that the taller layout carries it too.
void Entry::showCheckingBanner(const std::string& message) {
    const std::string text = Dialog::shownText(message);
    auto alert = pf::ClipLibrary::createAs<pf::MovieClip>("AlertMsg");
    alert->gotoAndStop(1);
    if (auto msg = alert->getChild<pf::TextField>("msg")) {
        msg->setText(text);
        if (msg->numLines() > 1) {
            alert->gotoAndStop(2);
            msg->setText(text);
        }
    }
    // This field is shared with showDropBanner(), so removeCheckingBanner() takes down whichever
    // of the two banners was stored last.
    checkingConnectionAlert = alert;
    if (auto* s = getStage()) s->addChild(alert);
    fitBanner(*alert, 0);
}

void Entry::removeCheckingBanner() {
    removeFromParent(checkingConnectionAlert);
    checkingConnectionAlert.reset();
}

// Works on a copy of the child list, because removeChild() changes the stage's own list during the
// loop. Three things survive: this root, a container that holds it, and the splash while
// splashOnScreen is set. Removing the root or its holder would take the whole application off the
// stage.
void Entry::clearStage() {
    auto* s = getStage();
    if (!s) return;
    auto kids = s->children();
    for (const auto& child : kids) {
        auto* holder = dynamic_cast<pf::DisplayObjectContainer*>(child.get());
        if (child.get() == this || (holder && holder->contains(this))) continue;
        if (splashOnScreen && child == splashScreen) continue;
        s->removeChild(child.get());
    }
}

void Entry::showDropBanner(const std::string& message) {
    // The server's own text when it refuses a reconnection: any length.
    const std::string text = Dialog::shownText(message);
    auto alert = pf::ClipLibrary::createAs<pf::MovieClip>("AlertMsg");
    alert->gotoAndStop(1);
    if (auto msg = alert->getChild<pf::TextField>("msg")) {
        msg->setText(text);
        // Text that wraps is lifted by 12 on the same frame, unlike showCheckingBanner(), which
        // changes to frame 2 for it.
        if (msg->numLines() > 1) msg->setY(msg->y() - 12);
    }
    checkingConnectionAlert = alert;
    if (auto* s = getStage()) s->addChild(alert);
    fitBanner(*alert, 2);
}

void Entry::removeAllScreens() {
    removeAll();
}

void Entry::showIdleSplash() {
    drawNewSplash(true);
}

bool Entry::splashOnStage() const {
    return splashScreen && splashScreen->stage();
}

// The hook may return null; then gameChoiceScreen is left empty and the current screen stays as it
// is.
void Entry::pushOfflineLobby() {
    gameChoiceScreen = ScreenHooks::hooks().newGameChoiceScreen();
    if (gameChoiceScreen) addScreen(gameChoiceScreen, true);
}

void Entry::setStatusText(const std::string& text) {
    // The cast gives null both when there is no status bar and when it is not a MovieClip, so
    // either case leaves the text unset.
    auto bar = std::dynamic_pointer_cast<pf::MovieClip>(Screen::topBarStatus);
    if (!bar) return;
    if (auto msg = bar->getChild<pf::TextField>("msg")) msg->setText(text);
}

void Entry::removeStatusBar() {
    removeFromParent(Screen::topBarStatus);
    Screen::topBarStatus.reset();
}

// Returns a function that closes this one dialog. It holds the dialog weakly, so keeping the
// function does not keep the dialog alive, and calling it after the dialog is gone does nothing.
// An empty onButton is accepted; the button then runs no extra action.
std::function<void()> Entry::showOverlay(const std::string& text, const std::string& buttonLabel,
                                         std::function<void()> onButton) {
    auto dialog = Screen::showOverlay(
        text, false, true,
        [onButton](pf::Event&) {
            if (onButton) onButton();
        },
        buttonLabel);
    std::weak_ptr<Dialog> weak = dialog;
    return [weak] {
        if (auto d = weak.lock()) removeFromParent(d);
    };
}

bool Entry::gameTableActive() const {
    // The const_cast is there because getActiveScreen() cannot be called on a const root; the
    // screen is just queried here, not changed.
    Screen* a = const_cast<Entry*>(this)->getActiveScreen();
    return a && a->isGameTable();
}

bool Entry::solitaireTableActive() const {
    Screen* a = const_cast<Entry*>(this)->getActiveScreen();
    return a && a->is(ScreenKind::Solitaire);
}

void Entry::reinitSolitaire() {
    if (Screen* a = getActiveScreen()) a->reinit();
}

void Entry::restartSolitaireMatch() {
    if (Screen* a = getActiveScreen()) ScreenHooks::hooks().restartSolitaireMatch(*a);
}

void Entry::removeSpinner() {
    removeSimpleLoading();
}

void Entry::stopLoopSound() {
    SoundMananger::stopLoop();
}

void Entry::closeWebViewer() {
    // Only the bottom bar's page: one another screen opened stays where it is.
    CoreServices::closeWebViewer();
}

void Entry::destroyAd() {
    ExtensionManager::getAds().destroyAd();
}

// A failing Facebook logout is swallowed on purpose of order: the login hook below must run
// whether or not that session could be closed.
void Entry::signedOutByServer() {
    if (ExtensionManager::isFacebookExtensionLoaded()) {
        try {
            ExtensionManager::getFB().logout();
        } catch (...) {
        }
    }
    ScreenHooks::hooks().loginSignedOut();
}

bool Entry::remoteConfigReady() const {
    return RemoteConfigFirebase::isReady();
}

void Entry::track(const std::string& name) {
    // Events that arrive before the extensions are initialised are dropped, not queued, so early
    // calls leave no trace in analytics.
    if (!ExtensionManager::hasInitialized()) return;
    EventAnalytics e(name);
    ExtensionManager::getAnalytics().trackEventObject(e);
}

void Entry::openStorePage() {
    RateUtils::goToDefaultMarketORStore();
}

void Entry::exitApp() {
    // Without a quit callback this does nothing.
    if (quit) quit();
}

}  // namespace zt
