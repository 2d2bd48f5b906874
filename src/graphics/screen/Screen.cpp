// Screen: the shared helpers, the stage and the root, and the stack's life cycle (push, close, switch).
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenClips.h"

#include <algorithm>
#include <cctype>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/LobbyMusic.h"
#include "graphics/screen/PlatformServiceHooks.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/LogPanelView.h"
#include "platform/loop/Trace.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace detail::screen {

// Built on first use, so it does not depend on the order in which statics are initialised. It
// refers to the stage and the root weakly and keeps neither alive.
Layer& layer() {
    static Layer l;
    return l;
}

Logger& screenLog() {
    return Logger::getLogger("graphics::Screen");
}

ScreenHooks::Hooks& hooks() {
    return ScreenHooks::hooks();
}

std::string upper(std::string s) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which bytes above 127 become where char is signed. The conversion goes byte by byte.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool missingText(const std::string& text) {
    return text.empty() || text == ResourceBundle::NO_HAVS;
}

void removeFromParent(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}

void send(const std::string& method, pf::List args) {
    if (auto* c = DIVUSharedController::getInstance()) c->propagateMethod(method, std::move(args));
}

}  // namespace detail::screen

using detail::screen::hooks;
using detail::screen::layer;
using detail::screen::removeFromParent;
using detail::screen::screenLog;

Screen::Screen() : toast_(std::make_unique<ToastPlayer>(owner())) {}

// Closes the endpoint for a screen that is destroyed without having passed through removeScreen().
Screen::~Screen() {
    if (shared) shared->close();
}

// Works only once a shared_ptr owns the screen; in a constructor shared_from_this() would throw.
ScreenPtr Screen::self() {
    return std::static_pointer_cast<Screen>(shared_from_this());
}

// ------------------------------------------------------------------ the stage and the root

pf::Stage* Screen::getStage() {
    // The pointer is borrowed: the temporary lock ends with this statement, so callers should
    // fetch the stage again rather than store it.
    return layer().stage.lock().get();
}

void Screen::setStage(const pf::StagePtr& stage) {
    ScreenClips::ensureRegistered();
    PlatformServiceHooks::install();
    layer().stage = stage;
    if (stage) LogPanelView::attach(stage);
}

Screen* Screen::rootScreen() {
    return layer().root.lock().get();
}

void Screen::setRootScreen(const ScreenPtr& root) {
    layer().root = root;
}

Screen* Screen::activeScreen() {
    Screen* root = rootScreen();
    return root ? root->getActiveScreen() : nullptr;
}

void Screen::resetSharedState() {
    removeLoadingBanner();
    DialogKit::reset();
    DesignSpace::reset();
    TextTranslator::reset();
    LobbyMusic::reset();
    LobbySelection::reset();
    // Clips are taken off their parents before the pointers are dropped, since the display list
    // would otherwise go on holding and showing them.
    removeFromParent(co);
    removeFromParent(gotCoinScreen);
    co.reset();
    gotCoinScreen.reset();
    if (notifyTimeLine) notifyTimeLine->kill();
    notifyTimeLine.reset();
    keyboardActive = false;
    watchVideo.reset();
    topBarStatus.reset();
    isAvatarMakerScreen = false;
    closingApp = false;
    isRestartingGame = false;
    vibrationEnabled = true;
    libVibrateInitialized = false;
    layer().root.reset();
    layer().stage.reset();
    LogPanelView::detach();
}

// ------------------------------------------------------------------ stack and life cycle

void Screen::addScreen(const ScreenPtr& added, bool keepParent, int index, bool forceKeepOnGameScreen,
                       bool initChild) {
    if (!added) return;
    // Our own hold: the caller's pointer may be a member that what init() does replaces.
    const ScreenPtr child = added;
    // Keeps this screen alive to the end of the call, even if leaving its display parent or the
    // child's init() drops other references to it.
    auto keep = self();
    if (child.get() == this)
        DIVUSharedController::logError(std::runtime_error("invalid addScreen inside itself"));
    children_.push_back(child);
    // A screen pushed onto itself keeps its old parent, as a self-link would make a walk up the
    // parents endless.
    if (child.get() != this) child->parent_ = keep;
    child->setVisible(true);
    if (auto* stage = getStage()) {
        if (index == -1)
            stage->addChild(child);
        else
            stage->addChildAt(child, index);
    }
    // With default arguments an ordinary screen is hidden and a game table stays shown under its
    // child. Passing forceKeepOnGameScreen as true takes that exception away, so the table is
    // hidden too unless keepParent is set.
    const bool keepShown = keepParent || (isGameTable() && !forceKeepOnGameScreen) || child.get() == this;
    if (!keepShown) {
        setVisible(false);
        // Only the display list lets go of this screen; its place in the stack stays, and close()
        // of the child puts it back on the stage and calls reinit(). deInit() is skipped when the
        // screen was not on display.
        if (parent()) {
            deInit();
            parent()->removeChild(this);
        }
    }
    try {
        // A standard exception from init() is logged and the push goes on, so the child stays on
        // the stack even when its start failed partway.
        if (initChild) child->init();
    } catch (const std::exception& e) {
        DIVUSharedController::log(
            "Error on " + child->toString() + ".init: " + e.what() + "\n" + Logger::stackTrace(),
            DIVUSharedController::ERROR);
    }
    child->trackScreenView();
    Screen* active = getActiveScreen();
    if (!active || !active->is(ScreenKind::GameChoice)) {
        translateTexts(child.get(), true);
        // A game table listens for added content only when the language needs translation; other
        // screens listen regardless, because the handler also adds press feedback.
        if (ResourceBundle::needTranslation() || !child->isGameTable()) {
            std::weak_ptr<Screen> weak = child;
            child->addEventListener(
                pf::Event::ADDED,
                [weak](pf::Event& e) {
                    if (auto s = weak.lock()) s->somethingAdded(e);
                },
                child->owner());
        }
    }
    checkMusic();
}

void Screen::somethingAdded(pf::Event& e) {
    translateAddedContent(e);
}

void Screen::translateAddedContent(pf::Event& e) {
    auto* added = dynamic_cast<pf::DisplayObject*>(e.target());
    // Both casts give null for anything else, so an added object that is not a container skips
    // translation and goes straight to the video button step.
    if (auto* container = dynamic_cast<pf::DisplayObjectContainer*>(added)) {
        // A screen translates itself when it is pushed, and the video button stays under it.
        if (dynamic_cast<Screen*>(container)) return;
        translateTexts(container, true);
        addFeedback(container);
    }
    // New content may have covered the shared video button, so it is raised again, except while
    // the splash is showing.
    if (!hooks().splashOnScreen() && watchVideo) watchVideo->moveToTop();
}

void Screen::close(bool showParent) {
    ScreenPtr p = parent_.lock();
    // A repeated close is ignored only once the screen is off the stack. A screen marked deleted
    // that still has a parent goes through the removal again.
    if (deleted && !p) {
        screenLog().debug("close ignored. Already deleted screen: {} / {} showParent: {}", "", toString(),
                          showParent);
        return;
    }
    // removeScreen() erases the parent's reference, which may be the last one, while the code
    // below still uses this screen.
    auto keep = self();
    deleted = true;
    if (p && p->is(ScreenKind::FastGameConfig) &&
        !Register::getInstance().get("first_access_fast_game_config_enable", true).toBoolean()) {
        // Past the first access the carousel gives way to a new home screen,
        // which stands over the hidden carousel instead of this screen.
        if (auto home = hooks().newGameChoiceScreen()) {
            p->removeScreen(this);
            p->addScreen(home);
            screenLog().debug("CLOSE PAR: {} / {} showParent: {}", home->toString(), toString(), showParent);
            home->checkMusic();
            if (showParent) {
                home->reinit();
                translateTexts(home.get());
                home->setVisible(true);
                if (is(ScreenKind::Login)) setVisible(false);
            }
            hooks().removeGameMenuChoice();
            return;
        }
    }
    if (showParent && p) {
        if (auto* stage = getStage()) {
            // The parent goes on top of the stage before this screen is removed. The background
            // bars are then added again, since they would otherwise lie beneath it; bars not
            // directly on the stage are left alone.
            stage->addChild(p);
            for (const auto& bar : {DesignSpace::stageBg(), DesignSpace::stageBg1()})
                if (bar && bar->parent() == stage) stage->addChild(bar);
        }
    }
    screenLog().debug("CLOSE PAR: {} / {} showParent: {}", p ? p->toString() : std::string("null"),
                      toString(), showParent);
    if (p) {
        p->removeScreen(this);
        p->checkMusic();
        if (showParent) {
            // Outside single mode, closing a solitaire table also closes the PlayNow screen below
            // it, so the user lands one level further down instead of on PlayNow.
            if (!isSingle() && is(ScreenKind::Solitaire) && p->is(ScreenKind::PlayNow))
                p->close();
            else
                p->reinit();
            translateTexts(p.get());
            p->setVisible(true);
            if (is(ScreenKind::Login)) setVisible(false);
        }
    } else {
        // A screen without a parent has no removeScreen() to do the cleanup, so it cleans up here,
        // and destroy() is called as well.
        deInit();
        destroy();
    }
    hooks().removeGameMenuChoice();
}

// Undoes a push. deInit() runs while the parent link and the endpoint still exist, and a standard
// exception from it is only traced, so the remaining steps are carried out regardless.
void Screen::removeScreen(Screen* child) {
    if (!child) return;
    auto keep = child->self();
    try {
        child->deInit();
    } catch (const std::exception& e) {
        pf::trace(std::string("deInit failed: ") + e.what());
    }
    child->parent_.reset();
    // The login screen keeps its endpoint open when it leaves the stack; other screens have theirs
    // closed.
    auto login = hooks().loginScreen(false);
    if (!(login && login.get() == child) && child->shared) child->shared->close();
    if (child->parent()) child->parent()->removeChild(child);
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) children_.erase(it);
    // What the screen scheduled or listened to ends with its stay on the stack.
    child->owner().cancelAll();
}

// Replaces this screen with another under the same parent: with B on top of A, B.switchTo(C)
// leaves C on top of A. The parent is read first because close() clears the link, and close(false)
// avoids bringing the parent back just to cover it again.
void Screen::switchTo(const ScreenPtr& screen) {
    ScreenPtr p = parent_.lock();
    if (!p) {
        screenLog().error("switchTo without a parent: {}", toString());
        return;
    }
    auto keep = self();
    close(false);
    p->addScreen(screen);
}

void Screen::setCenteredOnParent() {
    // Centres within a fixed area of 1137 by 640, whatever the real parent's size: a screen of 337
    // by 240 is put at x 400, y 200.
    setX(1137.0 / 2 - width() / 2);
    setY(640.0 / 2 - height() / 2);
}

void Screen::checkMusic() {
    Screen* a = getActiveScreen();
    // Music starts only from these three lobby screens, and only if no song is playing and no game
    // is current. This method never stops a song.
    const bool lobby =
        a->is(ScreenKind::GameChoice) || a->is(ScreenKind::RoomChoice) || a->is(ScreenKind::RankeadaPro);
    if (!lobby || LobbyMusic::songPlaying || GameFactory::currentGame) return;
    // While the splash shows, the start is put off by a delayed call that captures nothing, so it
    // does not matter if this screen is gone by then.
    if (hooks().splashOnScreen())
        pf::Tween::delayedCall(2, [] { LobbyMusic::playSong(); });
    else
        LobbyMusic::playSong();
}

void Screen::trackScreenView() {
    hooks().trackScreenView(getAnalitycsScreenName());
}

std::string Screen::getAnalitycsScreenName() const {
    std::string text = toString();
    const std::string prefix = "[object ";
    // Strips the wrapper that toString() adds, so "[object Screen]" becomes "Screen". A name
    // without the prefix or the closing bracket passes through unchanged.
    if (text.rfind(prefix, 0) == 0) text = text.substr(prefix.size());
    if (!text.empty() && text.back() == ']') text.pop_back();
    return text;
}

void Screen::languageChanged() {
    translateTexts(this);
    // Without a root there is no shared active screen, so this screen's own stack is asked. An
    // active game table is not reinitialised, which would disturb a running match.
    Screen* a = activeScreen() ? activeScreen() : getActiveScreen();
    if (a && !a->isGameTable()) a->reinit();
}

void Screen::init() {
    if (watchVideo) watchVideo->checkIfCanShow();
    lastOri = isLandscape();
    hooks().setDailyMissionConfig();
    Screen* a = activeScreen() ? activeScreen() : getActiveScreen();
    auto user = DIVUUser::getInstance();
    // The overlay is made only when the game choice screen is active and the user still has the
    // alias "newuser"; the hook may return null.
    if (a && a->is(ScreenKind::GameChoice) && user && user->alias == "newuser") {
        ratingOverlay = hooks().newRatingOverlay();
        if (ratingOverlay) {
            addChild(ratingOverlay);
            // Adding it to the stage moves it out of this screen and above the other content;
            // without a stage it remains a child of the screen.
            if (auto* stage = getStage()) stage->addChild(ratingOverlay);
        }
    }
}

}  // namespace zt
