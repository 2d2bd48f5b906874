#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenClips.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/screen/BugReportPanel.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/FlagraDialog.h"
#include "graphics/screen/GameLoadingBanner.h"
#include "graphics/screen/LoadingScreen.h"
#include "graphics/screen/LobbyMusic.h"
#include "graphics/screen/PlatformServiceHooks.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenSideMenu.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/AsyncImageEncoder.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/LogPanelView.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/tween/Tween.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/DeviceID.h"
#include "utils/DiagnosticUtils.h"
#include "utils/Future.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

struct Layer {
    std::weak_ptr<pf::Stage> stage;
    std::weak_ptr<Screen> root;
    pf::TweenPtr bannerTimeout;
};

Layer& layer() {
    static Layer l;
    return l;
}

Logger& log() {
    return Logger::getLogger("graphics::Screen");
}

ScreenHooks::Hooks& hooks() {
    return ScreenHooks::hooks();
}

std::string upper(std::string s) {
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

bool isRoot(const Screen* s) {
    return s && (s == Screen::rootScreen() || s->is(ScreenKind::Root));
}

void removeFromParent(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}

void send(const std::string& method, pf::List args = {}) {
    if (auto* c = DIVUSharedController::getInstance()) c->propagateMethod(method, std::move(args));
}

/// The guard of the walks over the stack: a step that does not change the
/// active screen ends the walk instead of repeating for ever.
constexpr int MAX_WALK_STEPS = 256;

}  // namespace

Screen::Screen() : toast_(std::make_unique<ToastPlayer>(owner())) {}

Screen::~Screen() {
    if (shared) shared->close();
}

ScreenPtr Screen::self() {
    return std::static_pointer_cast<Screen>(shared_from_this());
}

// ------------------------------------------------------------------ the stage and the root

pf::Stage* Screen::getStage() {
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

void Screen::addScreen(const ScreenPtr& child, bool keepParent, int index, bool forceKeepOnGameScreen) {
    if (!child) return;
    auto keep = self();
    if (child.get() == this)
        DIVUSharedController::logError(std::runtime_error("invalid addScreen inside itself"));
    children_.push_back(child);
    if (child.get() != this) child->parent_ = keep;
    child->setVisible(true);
    if (auto* stage = getStage()) {
        if (index == -1)
            stage->addChild(child);
        else
            stage->addChildAt(child, index);
    }
    const bool keepShown = keepParent || (isGameTable() && !forceKeepOnGameScreen) || child.get() == this;
    if (!keepShown) {
        setVisible(false);
        if (parent()) {
            deInit();
            parent()->removeChild(this);
        }
    }
    try {
        child->init();
    } catch (const std::exception& e) {
        DIVUSharedController::log(
            "Error on " + child->toString() + ".init: " + e.what() + "\n" + Logger::stackTrace(),
            DIVUSharedController::ERROR);
    }
    child->trackScreenView();
    Screen* active = getActiveScreen();
    if (!active || !active->is(ScreenKind::GameChoice)) {
        translateTexts(child.get(), true);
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
    if (auto* container = dynamic_cast<pf::DisplayObjectContainer*>(added)) {
        if (!dynamic_cast<Screen*>(container)) {
            translateTexts(container, true);
            addFeedback(container);
        }
    }
    if (!hooks().splashOnScreen() && watchVideo) watchVideo->moveToTop();
}

void Screen::close(bool showParent) {
    ScreenPtr p = parent_.lock();
    if (deleted && !p) {
        log().debug("close ignored. Already deleted screen: {} / {} showParent: {}", "", toString(),
                    showParent);
        return;
    }
    auto keep = self();
    deleted = true;
    if (p && p->is(ScreenKind::FastGameConfig) &&
        !Register::getInstance().get("first_access_fast_game_config_enable", true).toBoolean()) {
        // Past the first access the carousel gives way to a new home screen,
        // which stands over the hidden carousel instead of this screen.
        if (auto home = hooks().newGameChoiceScreen()) {
            p->removeScreen(this);
            p->addScreen(home);
            log().debug("CLOSE PAR: {} / {} showParent: {}", home->toString(), toString(), showParent);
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
            stage->addChild(p);
            for (const auto& bar : {DesignSpace::stageBg(), DesignSpace::stageBg1()})
                if (bar && bar->parent() == stage) stage->addChild(bar);
        }
    }
    log().debug("CLOSE PAR: {} / {} showParent: {}", p ? p->toString() : std::string("null"), toString(),
                showParent);
    if (p) {
        p->removeScreen(this);
        p->checkMusic();
        if (showParent) {
            if (!isSingle() && is(ScreenKind::Solitaire) && p->is(ScreenKind::PlayNow))
                p->close();
            else
                p->reinit();
            translateTexts(p.get());
            p->setVisible(true);
            if (is(ScreenKind::Login)) setVisible(false);
        }
    } else {
        deInit();
        destroy();
    }
    hooks().removeGameMenuChoice();
}

void Screen::removeScreen(Screen* child) {
    if (!child) return;
    auto keep = child->self();
    try {
        child->deInit();
    } catch (const std::exception& e) {
        pf::trace(std::string("deInit failed: ") + e.what());
    }
    child->parent_.reset();
    auto login = hooks().loginScreen(false);
    if (!(login && login.get() == child) && child->shared) child->shared->close();
    if (child->parent()) child->parent()->removeChild(child);
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) children_.erase(it);
    // What the screen scheduled or listened to ends with its stay on the stack.
    child->owner().cancelAll();
}

Screen* Screen::getActiveScreen() {
    Screen* s = this;
    for (int i = 0; i < MAX_WALK_STEPS * 4; ++i) {
        if (s->children_.empty()) return s;
        Screen* last = s->children_.back().get();
        if (last == s) return s;
        s = last;
    }
    return s;
}

void Screen::switchTo(const ScreenPtr& screen) {
    ScreenPtr p = parent_.lock();
    if (!p) {
        log().error("switchTo without a parent: {}", toString());
        return;
    }
    auto keep = self();
    close(false);
    p->addScreen(screen);
}

void Screen::goBack() {
    auto keep = self();
    auto* stage = getStage();
    if (keyboardActive) {
        if (stage) {
            auto* focus = stage->focus();
            stage->setFocus(nullptr);
            stage->setFocus(focus);
        }
        keyboardActive = false;
        return;
    }
    if (hasLoadingBanner()) {
        // A banner that no table took away gives the back key back.
        log().warn("Loading banner on Screen! It goes, and the back key works again.");
        removeLoadingBanner();
        return;
    }
    hooks().closeGameMenuPhotoPreview();
    if (hooks().closeGameMenuChoice()) return;
    if (hooks().closeBugReportScreenLayer()) return;
    if (auto top = getTopMenu()) {
        if (!sideMenuHome) sideMenuHome = top->sideMenuHome();
        if (!sideMenuProfile) sideMenuProfile = top->sideMenuProfile();
        if (!sideMenuCredits) sideMenuCredits = top->sideMenuCredits();
    }
    if (sideMenuHome && sideMenuHome->closeGameRulesScreen()) return;
    if (sideMenuHome && sideMenuHome->closeSearchScreen()) return;
    for (auto* menu : {&sideMenuProfile, &sideMenuCredits, &sideMenuHome}) {
        if (!*menu) continue;
        auto m = *menu;
        m->openMenu();
        menu->reset();
        return;
    }
    Screen* active = activeScreen() ? activeScreen() : getActiveScreen();
    if (active && (active->is(ScreenKind::TournamentPre) || active->is(ScreenKind::TournamentRound))) {
        Register::getInstance().setValue("tournamentResumeData", pf::Value::null());
        Register::getInstance().save();
    }
    if (active && active->is(ScreenKind::AvatarMaker)) {
        active->close();
        Screen* now = activeScreen() ? activeScreen() : getActiveScreen();
        auto user = DIVUUser::getInstance();
        if (now && now->getTopMenu() && user && user->id != "-1" && !now->is(ScreenKind::Store))
            now->getTopMenu()->openMenuPerfil(false);
        now = activeScreen() ? activeScreen() : getActiveScreen();
        if (now && now->is(ScreenKind::Loading)) {
            now->close();
            Screen* after = activeScreen() ? activeScreen() : getActiveScreen();
            if (after && after->getTopMenu()) after->getTopMenu()->openMenuPerfil(false);
        }
    }
    onGoback();
}

void Screen::onGoback() {
    close();
}

void Screen::forceGoBack() {
    auto keep = self();
    goBack();
    if (!deleted) close();
}

void Screen::onBackClicked(pf::Event*) {
    goBack();
}

void Screen::goBackToScreen(ScreenKind target, bool forceQuitGame) {
    auto keep = self();
    for (int step = 0; step < MAX_WALK_STEPS; ++step) {
        Screen* a = getActiveScreen();
        if (a->is(target)) return;
        try {
            if (LobbySelection::selectedGameType && target == ScreenKind::RoomChoice &&
                !checkIfScreenExists(ScreenKind::RoomChoice)) {
                if (auto rooms = hooks().newRoomChoiceScreen(*LobbySelection::selectedGameType)) {
                    a->addScreen(rooms);
                    return;
                }
            }
        } catch (const std::exception& e) {
            pf::trace(std::string("goBackToScreen: ") + e.what());
        }
        if (a->isGameTable()) {
            if (!forceQuitGame) return;
            a->close();
            removeAll();
            return;
        }
        if (isRoot(a)) return;
        if (a->is(ScreenKind::Loading)) {
            a->close();
            return;
        }
        auto held = a->self();
        if (a->is(ScreenKind::GameChoice) || a->is(ScreenKind::RankeadaPro))
            a->close();
        else
            a->forceGoBack();
        if (getActiveScreen() == a && !a->deleted) {
            log().warn("goBackToScreen: {} did not leave", a->toString());
            return;
        }
    }
}

bool Screen::checkIfScreenExists(ScreenKind target) {
    Screen* s = getActiveScreen();
    while (s) {
        if (isRoot(s)) return false;
        if (s->is(target)) return true;
        s = s->parentScreen();
    }
    return false;
}

void Screen::removeAll(bool cheat) {
    auto keep = self();
    for (int step = 0; step < MAX_WALK_STEPS; ++step) {
        Screen* a = getActiveScreen();
        if (a->deleted) {
            hooks().clearLoginScreen();
            return;
        }
        log().debug("removeAll::::: activeScreen:::{}", a->toString());
        auto held = a->self();
        if (a->isGameTable()) {
            hooks().setCanShowAd(*a, false);
            a->close();
            if (a->is(ScreenKind::Solitaire) && !cheat) {
                Screen* now = getActiveScreen();
                if (now->is(ScreenKind::Solitaire)) hooks().restartSolitaireMatch(*now);
                return;
            }
            cheat = false;
            continue;
        }
        if (a->is(ScreenKind::Login) || isRoot(a)) {
            hooks().clearLoginScreen();
            return;
        }
        if (a->is(ScreenKind::Loading)) {
            a->close();
            return;
        }
        if (a->is(ScreenKind::GameChoice))
            a->close();
        else if (isSingle() && (a->is(ScreenKind::RoomChoice) || a->is(ScreenKind::PlayNow)))
            a->close(false);
        else
            a->forceGoBack();
        if (getActiveScreen() == a && !a->deleted) {
            log().warn("removeAll: {} did not leave", a->toString());
            return;
        }
    }
}

void Screen::setCenteredOnParent() {
    setX(1137.0 / 2 - width() / 2);
    setY(640.0 / 2 - height() / 2);
}

void Screen::checkMusic() {
    Screen* a = getActiveScreen();
    const bool lobby =
        a->is(ScreenKind::GameChoice) || a->is(ScreenKind::RoomChoice) || a->is(ScreenKind::RankeadaPro);
    if (!lobby || LobbyMusic::songPlaying || GameFactory::currentGame) return;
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
    if (text.rfind(prefix, 0) == 0) text = text.substr(prefix.size());
    if (!text.empty() && text.back() == ']') text.pop_back();
    return text;
}

void Screen::languageChanged() {
    translateTexts(this);
    Screen* a = activeScreen() ? activeScreen() : getActiveScreen();
    if (a && !a->isGameTable()) a->reinit();
}

void Screen::init() {
    if (watchVideo) watchVideo->checkIfCanShow();
    lastOri = isLandscape();
    hooks().setDailyMissionConfig();
    Screen* a = activeScreen() ? activeScreen() : getActiveScreen();
    auto user = DIVUUser::getInstance();
    if (a && a->is(ScreenKind::GameChoice) && user && user->alias == "newuser") {
        ratingOverlay = hooks().newRatingOverlay();
        if (ratingOverlay) {
            addChild(ratingOverlay);
            if (auto* stage = getStage()) stage->addChild(ratingOverlay);
        }
    }
}

// ------------------------------------------------------------------ server calls

bool Screen::hasClassAvailableForInvocation(const std::string& className) const {
    return !curClassName.empty() && className == curClassName;
}

const pf::MethodTable& Screen::baseMethodTable() {
    static const pf::MethodTable table =
        pf::MethodTable::of<Screen>()
            .add("showGameUserInterface", &Screen::showGameUserInterface, {false, false, 0})
            .add("showGlobalMessage", &Screen::showGlobalMessage, {false, false})
            .add("showTournamentGlobalMessage", &Screen::showTournamentGlobalMessage, {false, false})
            .add("showGoToStoreDialog", &Screen::showGoToStoreDialog)
            .add("onMyPlayerRemovedDueError", &Screen::onMyPlayerRemovedDueError)
            .add("showDailyBonus", &Screen::showDailyBonus, {false})
            .add("showAncorageBonus", &Screen::showAncorageBonus)
            .add("showGameOrientationBanner", &Screen::showGameOrientationBanner)
            .add("onRoomBlock", &Screen::onRoomBlock)
            .add("updateCoins", &Screen::updateCoins)
            .add("forceUpdateCoins", &Screen::forceUpdateCoins);
    return table;
}

void Screen::createShared() {
    auto* controller = DIVUSharedController::getInstance();
    if (!controller) {
        log().warn("No connection for the endpoint of {}", toString());
        return;
    }
    if (shared) shared->close();
    shared = std::make_unique<DIVUShared>(*controller, this);
}

void Screen::propagateMethod(const std::string& method, pf::ListPtr param, ResultCallback callback,
                             ResultCallback errorCallBack) {
    if (localSystem) {
        // The system answers a moment later, never inside the caller's own step.
        owner().delayedCall(
            0.01, [this, method, param, callback] { dispatchToLocalSystem(method, param, callback); });
        return;
    }
    if (!shared) {
        log().debug("ignore propagateMethod due shared is null {}", method);
        return;
    }
    const std::string full = getRemoteClassName() + "." + method;
    try {
        auto* controller = DIVUSharedController::getInstance();
        if (!controller) throw std::runtime_error("no connection");
        auto args = param ? param : pf::List::make();
        if (errorCallBack)
            controller->propagateMethodWithErrorCallback(full, std::move(callback), std::move(errorCallBack),
                                                         args);
        else
            controller->propagateMethodCallbackArgs(full, std::move(callback), args);
    } catch (const std::exception& e) {
        DIVUSharedController::log(
            getRemoteClassName() + ".propagateMethod() " + e.what() + " " + Logger::stackTrace(),
            DIVUSharedController::ERROR);
    }
}

void Screen::dispatchToLocalSystem(const std::string& method, const pf::ListPtr& param,
                                   const ResultCallback& callback) {
    if (!localSystem) return;
    auto sys = localSystem;
    const pf::List args = param ? *param : pf::List{};
    // An error of the system is not caught here: it reaches the app's handler of uncaught errors.
    pf::Value result = sys->methodTable().invoke(*sys, method, args);
    auto* named = dynamic_cast<pf::Object*>(sys.get());
    std::string line = "callLocalSystem: " + (named ? named->toString() : std::string("localSystem")) + "." +
                       method + "(" + args.join(",") + ")";
    if (!result.isNullish() && callback) {
        line += " return " + result.toText();
        if (auto future = result.objectAs<Future>())
            future->setOnResultCallback(callback);
        else
            callback(result);
    }
    log().debug("{}", line);
}

void Screen::setLocalSystem(std::shared_ptr<pf::Invocable> sys) {
    if (shared) shared->close();
    localSystem = std::move(sys);
    if (localSystem)
        DIVUSharedController::setNetworkInIdleMode();
    else
        DIVUSharedController::restoreNetwork();
}

void Screen::initBackground() {
    addButtonFeedback(background.get());
    scaleObj(background);
    backgroundBuilt_ = true;
}

void Screen::scale() {
    if (background) scaleObj(background);
    if (topMenu_) {
        auto* top = topMenu_->display();
        if (top && top->parent() != background.get()) scaleObj(top);
    }
}

void Screen::removeText(pf::TextField& field) {
    const std::string name = field.parent() ? field.parent()->name() : "";
    if (map && map->hasValue(name) && field.text() != map->get(name).toText()) return;
    field.setText("");
    if (auto* stage = getStage()) stage->setFocus(&field);
}

void Screen::removeTextPass(pf::TextField& field) {
    const std::string name = field.parent() ? field.parent()->name() : "";
    if (map && map->hasValue(name) && field.text() != map->get(name).toText()) return;
    field.setText("");
}

void Screen::logout(bool force) {
    auto keep = self();
    if (watchVideo) watchVideo->setVisible(false);
    if (hooks().offlineMode() || !DIVUUser::getInstance()) {
        hooks().showAd();
        exit();
        return;
    }
    if (!force && DIVUUser::isLoggedAsGuestUser()) {
        std::weak_ptr<Screen> weak = keep;
        showChoiceOverlay(
            ResourceBundle::get("toYourSafenessInputPassword"), std::string("sideMenuDisconnect"),
            "createPass",
            [weak](pf::Event&) {
                closeChoiceOverlay();
                if (auto s = weak.lock()) s->logout(true);
            },
            [](pf::Event&) {
                auto profile = ScreenHooks::hooks().newProfileDataScreen();
                if (Screen* a = activeScreen(); a && profile) a->addScreen(profile);
                closeChoiceOverlay();
            },
            true, true);
        return;
    }
    if (loading) {
        auto l = loading;
        loading.reset();
        l->close(false);
    }
    showLoading();
    send("MobileLoginHandler.logout");
    if (watchVideo) watchVideo->closeWatch();
    hooks().showAd();
    onLogout();
    LobbySelection::selectedRoomType.reset();
}

void Screen::onLogout() {
    auto keep = self();
    auto& h = hooks();
    removeLoading();
    h.signInLogout();
    if (watchVideo) watchVideo->setVisible(false);
    if (!isSingle()) LobbySelection::selectedGameType.reset();
    LobbySelection::selectedRoomType.reset();
    const bool soloSolitaire = isSingle() && upper(AppShell::getAppGameType()) == "SOLITAIRE";
    Screen* root = rootScreen();
    if (!soloSolitaire && root) root->removeAll();
    ScreenPtr lobby = (isSingle() && !soloSolitaire) ? h.createRoomChoiceOrPlayNow(AppShell::getAppGameType())
                                                     : h.newGameChoiceScreen();
    Screen* host = root ? root->getActiveScreen() : nullptr;
    if (lobby && host) host->addScreen(lobby, true);
    if (auto login = h.loginScreen(true))
        if (Screen* a = activeScreen()) a->addScreen(login);
    if (Screen* a = activeScreen(); a && a->parentScreen()) a->parentScreen()->updateCoins();
    h.loginSignedOut();
    auto login = h.loginScreen(false);
    if (!(login && login.get() == this) && shared) shared->close();
    h.setUserCoinsCache(0);
    auto& reg = Register::getInstance();
    reg.setValue("lastLogin", pf::Value::null());
    reg.setValue("lastPassword", pf::Value::null());
    reg.setValue("havePassport", false);
    reg.save();
    h.unsetAttributionUserId();
    DIVUUser::setInstance(nullptr);
    if (soloSolitaire && root) root->removeAll();
    h.showAd();
    if (watchVideo) watchVideo->setVisible(false);
}

// ------------------------------------------------------------------ starting games

void Screen::playWithBots(bool loadGame, bool restarting, bool noLoading) {
    auto keep = self();
    auto& h = hooks();
    if (restarting) isRestartingGame = true;
    withoutLoading = noLoading;
    gameType = LobbySelection::selectedGameType.value_or("buraco");
    loadSavedGame = loadGame;
    if (watchVideo && watchVideo->isLoadGameReward()) {
        startPlayWithBots(withoutLoading);
        watchVideo->setLoadGameReward(false);
        watchVideo->setVisible(false);
    } else if (!withoutLoading && ResourceBundle::isConfEnabled("SHOW_INTERSTITIAL_BEFORE_ENTER_TABLE") &&
               upper(gameType) != "SOLITAIRE") {
        if (h.isCloseCallbackPending()) {
            // The game of the earlier interstitial starts; no second one.
            h.onCloseInterestial();
            return;
        }
        const bool shown = h.showAdInterestitial(false);
        if (shown && !restarting) {
            std::weak_ptr<Screen> weak = keep;
            h.interestialOnCloseCallBack([weak] {
                if (auto s = weak.lock()) s->startPlayWithBotsAfterAd();
            });
        } else {
            startPlayWithBots(withoutLoading);
        }
    } else {
        startPlayWithBots(withoutLoading);
    }
    isRestartingGame = false;
}

void Screen::startPlayWithBotsAfterAd() {
    startPlayWithBots(withoutLoading);
}

void Screen::startPlayWithBots(bool noLoading) {
    auto keep = self();
    auto& h = hooks();
    LobbySelection::selectedRoomType = "TREINO";
    const std::string game = upper(gameType);
    if (h.offlineMode()) {
        if (!DIVUUser::getInstance()) createFakeUser();
        if (h.hasOfflineMode(gameType))
            showGameUserInterface(game, DIVUUser::getInstance()->alias, pf::Value::null(), loadSavedGame,
                                  noLoading);
        return;
    }
    if (h.hasOfflineMode(gameType)) {
        if (!DIVUUser::getInstance()) createFakeUser();
        showGameUserInterface(game, DIVUUser::getInstance()->alias, pf::Value::null(), loadSavedGame,
                              noLoading);
        if (game != "SOLITAIRE") send("MobileLoginHandler.registerUserPlayingOffline", {game});
        return;
    }
    curClassName = "DIVURoomSystemListener";
    showSimpleLoading();
    if (!DIVUUser::getInstance()) createFakeUser();
    auto user = DIVUUser::getInstance();
    send("MobileLoginHandler.initRoom", {user->alias, user->avatar, game, "TREINO"});
}

void Screen::showGameUserInterface(const std::string& gt, const std::string& pid, const pf::Value& extra,
                                   bool loadOffline, bool noLoading, int serverIntanceId) {
    auto keep = self();
    auto& h = hooks();
    gameType = gt;
    playerId = pid;
    extraArg = extra;
    removeSimpleLoading();
    removeFromParent(co);
    h.removeMenuTopConfigScreen();
    if (gt == "BINGO") h.startBingoAudios();
    if (LobbySelection::selectedRoomType.value_or("") == "TREINO") h.loadRewardedVideo();
    h.stopLoop(false);
    auto* stage = getStage();
    const bool wasLand = isLandscape();
    bool changed = false;
    if (h.isPortraitGameEnabled(gt)) {
        changed = wasLand;
        DesignSpace::setLandscape(false);
        if (stage) stage->setAspectRatio("portrait");
    } else {
        changed = !wasLand;
        DesignSpace::setLandscape(true);
        if (stage) stage->setAspectRatio("landscape");
        setOrientationGameScreen();
    }
    auto user = DIVUUser::getInstance();
    if (changed && (!user || !user->passportUser())) h.recreateInterstitial();
    const std::string roomType = LobbySelection::selectedRoomType.value_or("");
    try {
        auto table = GameFactory::createScreen(gt, pid, roomType, extra, loadOffline, serverIntanceId);
        gs = std::dynamic_pointer_cast<Screen>(table);
        if (!gs) throw std::runtime_error("the table of " + gt + " is not a screen");
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
        send("MobileLoginHandler.closeCurrentGame", {true});
        restoreAspectRatio();
        // No table follows: the banner that waited for it goes too.
        removeLoadingBanner();
        gs.reset();
        return;
    }
    if (isWorkerGameType(gt))
        if (auto* loop = pf::EventLoop::currentOrNull())
            loop->schedule(1, [] { ScreenHooks::hooks().startWorker(); });
    Screen* active = activeScreen() ? activeScreen() : getActiveScreen();
    if (noLoading || gt == "SOLITAIRE") {
        if (gt == "SOLITAIRE") setOrientationGameScreen();
        if (active) active->addScreen(gs);
        if (auto* splash = h.splashClip(); splash && splash->parent())
            splash->parent()->addChild(splash->shared_from_this());
        return;
    }
    const bool closed = h.isTableClosed(*gs);
    if (!closed) {
        setOrientationGameScreen();
        if (active && active->is(ScreenKind::GameChoice)) {
            const std::string game = lower(gt);
            LobbySelection::selectedGameType = game;
            if (auto rooms = h.newRoomChoiceScreen(game)) {
                active->addScreen(rooms);
                h.setSelectedRoom(*rooms, roomType);
                rooms->addScreen(gs);
            } else {
                active->addScreen(gs);
            }
        } else if (active) {
            if (active->is(ScreenKind::RoomChoice)) h.setSelectedRoom(*active, roomType);
            active->addScreen(gs);
        }
    } else {
        restoreAspectRatio();
    }
    removeSimpleLoading();
    removeLoadingBanner();
    gs.reset();
}

void Screen::setOrientationGameScreen() {
    const int s = DesignSpace::stageShortSide(), l = DesignSpace::stageLongSide();
    StageMetrics::initW = s;
    StageMetrics::initH = l;
    StageMetrics::absolutH = s;
    if (isLandscape() || !hooks().isPortraitGameEnabled(gameType)) {
        StageMetrics::stageWidth = l;
        StageMetrics::stageHeight = s;
    } else {
        StageMetrics::stageWidth = s;
        StageMetrics::stageHeight = l;
    }
}

std::shared_ptr<DIVUUser> Screen::createFakeUser() {
    DIVUUser::setInstance(std::make_shared<DIVUUser>("-1", ResourceBundle::get("player")));
    if (Register::getInstance().get("localNotLoggedUser").isNullish()) {
        try {
            hooks().createRandomNotLoggedAvatar();
        } catch (const std::exception& e) {
            DIVUSharedController::logError(e);
        }
    }
    return DIVUUser::getInstance();
}

void Screen::restartGame() {
    auto keep = self();
    auto& h = hooks();
    isRestartingGame = true;
    Screen* active = activeScreen() ? activeScreen() : getActiveScreen();
    if (active && active->is(ScreenKind::UserInteraction)) h.closePlayerCard(*active);
    const std::string game = upper(GameType::getCurrentGame().value_or(gameType));
    if (auto table = std::dynamic_pointer_cast<Screen>(GameFactory::currentGame)) {
        h.setCanShowAd(*table, false);
        table->close(!table->localSystem);
    }
    if (h.isCloseCallbackPending()) h.onCloseInterestial();
    active = activeScreen() ? activeScreen() : getActiveScreen();
    if (game == "BINGO") {
        if (active && active->is(ScreenKind::RoomChoice)) h.playBingo(*active);
        // Nothing else lowers the flag on this road.
        isRestartingGame = false;
    } else if (active) {
        active->playWithBots(false, true);
    }
}

// ------------------------------------------------------------------ design space

void Screen::scaleObj(pf::DisplayObject* mc) {
    DesignSpace::scaleObj(mc);
}
bool Screen::isLandscape() {
    return DesignSpace::isLandscape();
}
bool Screen::isLandscapeAndNotInGame() {
    Screen* a = activeScreen();
    return isLandscape() && !(a && a->isGameTable());
}
int Screen::getBaseW() {
    return DesignSpace::getBaseW();
}
int Screen::getBaseH() {
    return DesignSpace::getBaseH();
}
double Screen::getAppScale() {
    return DesignSpace::getAppScale();
}
int Screen::getMaxH(int stageHeight) {
    return DesignSpace::getMaxH(stageHeight);
}
bool Screen::isUltraWide() {
    return DesignSpace::isUltraWide();
}
bool Screen::isPortraitUltraWide() {
    return DesignSpace::isPortraitUltraWide();
}
int Screen::getPortraitBlackbarH() {
    return DesignSpace::getPortraitBlackbarH();
}
double Screen::getDeviceWidth() {
    return DesignSpace::getDeviceWidth();
}
double Screen::getDeviceHeigth() {
    return DesignSpace::getDeviceHeigth();
}
void Screen::adjustLogo(pf::DisplayObject& logo, double maxWidth, double maxHeight,
                        const pf::DisplayObject* reference, std::optional<double> centerX,
                        std::optional<double> centerY) {
    DesignSpace::adjustLogo(logo, maxWidth, maxHeight, reference, centerX, centerY);
}

pf::DisplayObjectPtr Screen::getGameLogoMovieClip(const std::string& game) {
    ScreenClips::ensureRegistered();
    const std::string key = "logo_" + lower(game);
    auto image = [&]() -> pf::DisplayObjectPtr {
        std::string base = ResourceBundle::getConfig()->getString("imgs_url");
        while (!base.empty() && base.back() == '/') base.pop_back();
        return std::make_shared<AsyncImage>(base + "/images/premium/game-logo/" + lower(game) + "-m" +
                                                ResourceBundle::getUserPreferredLocale() + ".png",
                                            0.9, true);
    };
    try {
        for (const auto& suffix : {ResourceBundle::getLocaleFrame(), ResourceBundle::currentLocale}) {
            if (pf::ClipLibrary::has(key + suffix)) return pf::ClipLibrary::create(key + suffix);
        }
        if (ResourceBundle::currentLocale == "_pt_BR") return image();
        if (pf::ClipLibrary::has(key + "_pt_BR")) return pf::ClipLibrary::create(key + "_pt_BR");
    } catch (const std::exception& e) {
        log().warn("Game logo of {}: {}", game, e.what());
    }
    return image();
}

bool Screen::isSingle() {
    if (AppShell::getAppId() == "NOT IN MOBILE") return false;
    static const char* allGames[] = {"zentaro", "sorvane", "tormelin", "pavlue", "ludara"};
    const std::string edition = AppShell::getAppGameType();
    for (const char* k : allGames)
        if (edition == k) return false;
    return !isSinglePRO();
}

bool Screen::isSinglePRO() {
    const std::string edition = AppShell::getAppGameType();
    for (const auto& k : ResourceBundle::getConfList("pro_games"))
        if (k == edition) return true;
    return false;
}

std::vector<std::string> Screen::getWorkerGameTypes() {
    std::string list = CoreServices::remoteString(
        "GAME_TYPES_WITH_WORKER", "SCALA40,SOLITAIRE,CACHETA,PIFPAF,CHINCHON,BACKGAMMON,GINRUMMY");
    std::vector<std::string> games;
    if (list.empty()) return games;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        games.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return games;
}

bool Screen::isWorkerGameType(const std::string& game) {
    const auto games = getWorkerGameTypes();
    return std::find(games.begin(), games.end(), game) != games.end();
}

Screen* Screen::getRoomChoiceScreen() {
    Screen* a = activeScreen();
    if (!a) return nullptr;
    if (a->is(ScreenKind::RoomChoice)) return a;
    if (a->is(ScreenKind::PlayNow)) return hooks().roomChoiceOfPlayNow(*a);
    return nullptr;
}

double Screen::rewardVideoValue() const {
    const std::string v = CoreServices::remoteString("REWARD_BONUS", "100");
    try {
        return std::stod(v);
    } catch (...) {
        return 100;
    }
}

void Screen::restoreAspectRatio() {
    const bool wasLand = isLandscape();
    const std::string preferred = Register::getInstance().getString("preferredOrientation", "");
    if (preferred == "landscape")
        DesignSpace::setLandscape(true);
    else if (preferred == "portrait" || preferred.empty())
        DesignSpace::setLandscape(false);
    StageMetrics::initW = DesignSpace::stageShortSide();
    StageMetrics::initH = DesignSpace::stageLongSide();
    auto* stage = getStage();
    Screen* root = rootScreen();
    const bool shellOnStage = root && root->stage();
    if (isLandscape()) {
        if (shellOnStage && stage) stage->setAspectRatio("landscape");
        StageMetrics::stageWidth = StageMetrics::initH;
        StageMetrics::stageHeight = StageMetrics::initW;
    } else {
        if (shellOnStage && stage) stage->setAspectRatio("portrait");
        StageMetrics::stageWidth = StageMetrics::initW;
        StageMetrics::stageHeight = StageMetrics::initH;
    }
    if (auto login = hooks().loginScreen(true)) login->reinit();
    if (wasLand != isLandscape()) {
        auto user = DIVUUser::getInstance();
        if (!user || !user->passportUser()) {
            hooks().destroyAd(false);
            hooks().recreateInterstitial();
        }
        updateOverlayOrientation();
    }
    pf::Tween::delayedCall(0.7, [] {
        const int s = DesignSpace::stageShortSide(), l = DesignSpace::stageLongSide();
        if (s == StageMetrics::initW && l == StageMetrics::initH) return;
        StageMetrics::initW = s;
        StageMetrics::initH = l;
        StageMetrics::stageWidth = isLandscape() ? l : s;
        StageMetrics::stageHeight = isLandscape() ? s : l;
        if (Screen* a = activeScreen()) a->scale();
    });
}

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

void Screen::onNotHaveCoins(const pf::DisplayObjectPtr& mc, std::function<void()> openDialog) {
    if (!mc) return;
    auto timeline = pf::Timeline::create({.owner = owner().ref()});
    timeline->append(pf::Tween::to(*mc, 0.4, {{"alpha", 0.45}}));
    timeline->append(pf::Tween::to(*mc, 0.2, {{"alpha", 1}}, {.onComplete = std::move(openDialog)}));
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

// ------------------------------------------------------------------ coins, top menu, rewards

void Screen::forceUpdateCoins() {
    hooks().forceCoinsUpdate();
    updateCoins();
}

void Screen::updateCoins() {
    if (topMenu_) topMenu_->updateCoins();
}

void Screen::setTopMenu(const std::shared_ptr<ScreenTopMenu>& top) {
    if (!topMenu_) topMenu_ = top;
}

void Screen::onGotCoins(double c, std::function<void()> func) {
    if (c <= 0) return;
    if (gotCoinScreen && gotCoinScreen->stage()) {
        gotCoinScreen->owner().cancelAll();
        removeFromParent(gotCoinScreen);
    }
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(isLandscape() ? "got_coin_landscape" : "got_coin_portrait");
    dialog->setText("you_win_text", ResourceBundle::get("youWonCoins", pf::numberToText(c)));
    dialog->setText("congrats", ResourceBundle::get("congratulations") + "!");
    if (auto yes = dialog->element<pf::InteractiveObject>("labelYes")) yes->setMouseEnabled(false);
    dialog->coins = c;
    dialog->func = std::move(func);
    std::weak_ptr<Screen> opener = self();
    dialog->addEventListener(
        pf::MouseEvent::CLICK,
        [opener](pf::Event&) {
            if (auto s = opener.lock())
                s->closeAwardCoinScreen();
            else if (auto* a = activeScreen())
                a->closeAwardCoinScreen();
            else
                removeFromParent(gotCoinScreen), gotCoinScreen.reset();
        },
        dialog->owner());
    if (auto* stage = getStage()) stage->addChild(dialog);
    scaleObj(dialog);
    AnimationPlayer::dialogAnimation(*dialog);
    gotCoinScreen = dialog;
    addButtonFeedback(dialog->element("close").get());
    addButtonFeedback(dialog->element("ok").get());
    hooks().forceCoinsUpdate();
}

void Screen::closeAwardCoinScreen() {
    auto dialog = gotCoinScreen;
    if (!dialog) return;
    dialog->owner().cancelAll();
    removeFromParent(dialog);
    hooks().forceCoinsUpdate();
    gotCoinScreen.reset();
    if (dialog->func) dialog->func();
    if (background && topMenu_) topMenu_->updateCoins();
    if (Screen* a = activeScreen(); a && a->is(ScreenKind::Store)) a->forceUpdateCoins();
}

void Screen::updateGotCoinsDialog() {
    if (gotCoinScreen && gotCoinScreen->stage()) onGotCoins(gotCoinScreen->coins, gotCoinScreen->func);
}

void Screen::addNotification(const pf::DisplayObjectPtr& container) {
    if (!container) return;
    notificationContainer = container;
    addChild(container);
    scaleObj(container);
}

void Screen::removeNotification() {
    if (!notificationContainer) return;
    removeFromParent(notificationContainer);
    notificationContainer.reset();
}

void Screen::onVideoRewardClicked(const std::string& buttonLocation) {
    if (hooks().isRewardedVideoReady())
        hooks().showRewardedVideo(buttonLocation);
    else
        showOverlay(ResourceBundle::get("yourAdFailed"), false, true);
}

void Screen::onAchievementComplete(const std::string& name, const std::string& desc, const pf::ByteArrayPtr&,
                                   const std::string& url, int achievValueAmount) {
    const std::string type = achievValueAmount > 0 ? "achiev_coin" : "achiev";
    auto step = hooks().achievementPopup(name, desc, type, url, achievValueAmount, achievValueAmount > 0);
    if (!notifyTimeLine) notifyTimeLine = pf::Timeline::create({.autoRemoveChildren = true});
    if (step) notifyTimeLine->append(step);
}

void Screen::closeAllMenus() {
    for (auto* menu : {&sideMenuHome, &sideMenuProfile, &sideMenuCredits}) {
        if (*menu && (*menu)->onDisplay() && (*menu)->isOpen()) {
            auto m = *menu;
            m->openMenu();
        }
    }
    sideMenuHome.reset();
    sideMenuProfile.reset();
    sideMenuCredits.reset();
}

void Screen::changedScreenLanguage() {
    const auto& labels = ResourceBundle::availableLangsLabel();
    currentIndexLanguage = (currentIndexLanguage + 1) % static_cast<int>(labels.size());
    ResourceBundle::setUserPreferredLocale(labels[static_cast<size_t>(currentIndexLanguage)]);
    languageChanged();
}

// ------------------------------------------------------------------ tickets and abuse reports

void Screen::fastScreenshot(pf::DisplayObject* overlay, std::function<void(pf::ByteArrayPtr)> onComplete) {
    ticketCallback_ = std::move(onComplete);
    std::weak_ptr<Screen> weak = self();
    auto deliver = [weak](pf::ByteArrayPtr bytes) {
        if (auto s = weak.lock(); s && s->ticketCallback_) s->ticketCallback_(std::move(bytes));
    };
    auto* stage = getStage();
    if (!stage) {
        deliver(std::make_shared<pf::ByteArray>());
        return;
    }
    auto& h = hooks();
    const bool overlayShown = overlay && overlay->visible();
    if (overlay) overlay->setVisible(false);
    const bool webView = h.webViewOpen();
    if (webView) h.setWebViewVisible(false);
    pf::DisplayObject* homeMenu = nullptr;
    if (Screen* a = activeScreen(); a && a->getTopMenu())
        if (auto menu = a->getTopMenu()->sideMenuHome(); menu && menu->onDisplay() && menu->display())
            homeMenu = menu->display();
    if (homeMenu) homeMenu->setVisible(false);

    const int w = std::max(1, stage->stageWidth() / 2), hgt = std::max(1, stage->stageHeight() / 2);
    auto bitmap = pf::BitmapData::create(w, hgt, false, 0xFF000000);
    bitmap->draw(*stage, pf::Matrix(0.5, 0, 0, 0.5, 0, 0));

    if (overlay) overlay->setVisible(overlayShown);
    if (homeMenu) homeMenu->setVisible(true);
    if (webView) h.setWebViewVisible(true);

    const double quality = std::max(stage->stageWidth(), stage->stageHeight()) >= 1280 ? 0.6 : 0.8;
    auto fallback = [bitmap, quality] {
        log().info("Fallback to JPEGEncoder for screenshot encoding");
        auto bytes = std::make_shared<pf::ByteArray>(
            bitmap->encode(bitmap->rect(), "jpeg", static_cast<int>(std::lround(quality * 100))));
        bytes->setPosition(0);
        return bytes;
    };
    auto encoder = h.imageEncoder();
    const bool started = encoder && encoder->encodeJPEG(
                                        bitmap, quality,
                                        [deliver, fallback](pf::ByteArrayPtr data) {
                                            // An encoding without data is made again by the plain encoder.
                                            if (data && data->length() > 0)
                                                deliver(std::move(data));
                                            else
                                                deliver(fallback());
                                        },
                                        [deliver](const std::string& error) {
                                            log().error("Screenshot encoding error: {}", error);
                                            deliver(std::make_shared<pf::ByteArray>());
                                        });
    if (!started) deliver(fallback());
}

void Screen::sendTicket(const std::string& text, const std::optional<std::string>& eventData,
                        TicketCallback onSendTicketOk, TicketCallback onSendTickedError,
                        pf::DisplayObject* overlay) {
    auto onScreenshotReady = [text, eventData, ok = std::move(onSendTicketOk),
                              err = std::move(onSendTickedError)](pf::ByteArrayPtr bytes) {
        auto info = DiagnosticUtils::getDiagnosticInfo();
        auto opt = [](const std::optional<std::string>& v) { return v ? pf::Value(*v) : pf::Value::null(); };
        pf::Value game = LobbySelection::selectedGameType ? pf::Value(*LobbySelection::selectedGameType)
                                                          : pf::Value::null();
        auto args =
            pf::List::make({text, game, LobbySelection::selectedRoomType.value_or("APP"),
                            DeviceID::getDeviceName(), ScreenHooks::hooks().appAndVersion(),
                            pf::Value(bytes ? bytes : std::make_shared<pf::ByteArray>()), opt(info.osVersion),
                            info.remoteConfigs.value_or(""), opt(info.deviceModel), opt(eventData)});
        if (auto* c = DIVUSharedController::getInstance())
            c->propagateMethodWithErrorCallback("MobileLoginHandler.sendTicket", ok, err, args);
    };
    try {
        fastScreenshot(overlay, onScreenshotReady);
    } catch (const std::exception& e) {
        log().error("Error taking screenshot for ticket: {}", e.what());
        onScreenshotReady(std::make_shared<pf::ByteArray>());
    }
}

void Screen::openFlagra(const std::vector<std::string>& userList, const std::vector<std::string>& chatText,
                        bool selected) {
    flagra_ = std::make_shared<FlagraDialog>();
    flagra_->open(userList, chatText, selected);
}

void Screen::onRoomBlock() {
    send("MobileLoginHandler.setRoomChatBloqued", {true});
}

// ------------------------------------------------------------------ notices and openers

void Screen::drawConfirmOverlay(const std::string& alertMsg, const std::optional<std::string>& leftLabelKey,
                                const std::string& rightLabel, ClickHandler left, ClickHandler right) {
    removeFromParent(co);
    co = std::make_shared<Dialog>();
    co->gotoAndStop(isLandscape() ? "choice_landscape" : "choice_portrait");
    if (auto t = co->element("title")) t->setVisible(false);
    co->setText("desc", alertMsg);
    if (leftLabelKey) {
        co->setText("labelNo", ResourceBundle::get(*leftLabelKey));
    } else {
        if (auto c = co->element("cancel")) c->setVisible(false);
        if (auto l = co->element("labelNo")) l->setVisible(false);
    }
    const std::string found = ResourceBundle::get(rightLabel);
    co->setText("labelYes", missingText(found) ? rightLabel : found);
    if (left)
        if (auto c = co->element("cancel")) c->addEventListener(pf::MouseEvent::CLICK, left, co->owner());
    if (right)
        if (auto c = co->element("confirm")) c->addEventListener(pf::MouseEvent::CLICK, right, co->owner());
    if (auto* stage = getStage()) stage->addChild(co);
    scaleObj(co);
    AnimationPlayer::dialogAnimation(*co);
}

void Screen::onCancelCo(pf::Event* e) {
    removeFromParent(co);
    co.reset();
    if (e) e->stopPropagation();
}

void Screen::onMyPlayerRemovedDueError(const std::string& msg, const std::string& userAlias, int table,
                                       int pos, const std::string& gameSeed, const std::string& pid) {
    drawConfirmOverlay(msg, std::nullopt, "OK", {}, {});
    auto dialog = co;
    auto confirm = dialog->element("confirm");
    if (!confirm) return;
    const double dx = 330 - confirm->x();
    confirm->setX(330);
    if (auto label = dialog->element("labelYes")) label->setX(label->x() + dx);
    auto id = std::make_shared<pf::ListenerId>(0);
    std::weak_ptr<pf::DisplayObject> weakButton = confirm;
    *id = confirm->addEventListener(
        pf::MouseEvent::CLICK,
        [id, weakButton, userAlias, table, pos, gameSeed, pid](pf::Event& e) {
            if (auto b = weakButton.lock()) b->removeEventListener(*id);
            removeFromParent(co);
            co.reset();
            e.stopPropagation();
            ScreenHooks::hooks().callServerReenterTable("MobileLoginHandler", userAlias, table, pos, gameSeed,
                                                        pid);
        },
        dialog->owner());
}

void Screen::showGlobalMessage(const std::string& msg, bool forceSmall, bool forceStage) {
    Screen* a = activeScreen();
    if (a && a->isGameTable() && hooks().tableVoteRunning())
        pf::Tween::delayedCall(8,
                               [msg, forceSmall, forceStage] { showOverlay(msg, forceSmall, forceStage); });
    else
        showOverlay(msg, forceSmall, forceStage);
}

void Screen::showTournamentGlobalMessage(const pf::Value&, const std::string& msg, const std::string& game,
                                         const pf::Value&, bool, bool) {
    auto dialog = hooks().tournamentMessageDialog(game, msg, "OK");
    if (!dialog) return;
    scaleObj(dialog);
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

void Screen::showDailyBonus(int value, int streak, const pf::Value& next, bool haveNewBonus) {
    auto user = DIVUUser::getInstance();
    auto* loop = pf::EventLoop::currentOrNull();
    const double now = loop ? static_cast<double>(loop->wallNow()) : 0;
    if (user && now - user->creationDate < 30000) return;
    pf::Tween::delayedCall(1, [value, streak, next, haveNewBonus] {
        auto& h = ScreenHooks::hooks();
        if (h.soundEnabled() && CoreServices::remoteString("ENABLE_DIALOG_SFX", "true") == "true")
            h.playErrorSound();
        auto popup = h.newDailyBonusPopUp(value, streak, next, haveNewBonus);
        if (auto* stage = getStage(); stage && popup) {
            if (h.splashOnScreen())
                stage->addChildAt(popup, std::max(0, stage->numChildren() - (isSingle() ? 1 : 2)));
            else
                stage->addChild(popup);
        }
        h.moveNewsOverlayToTop();
        h.forceCoinsUpdate();
    });
}

void Screen::showAncorageBonus(const std::string& game, double bonus, const pf::Value& tableType) {
    if (Register::getInstance().getBoolean("playedHighTable")) return;
    if (missingText(ResourceBundle::get("ancorageBonusDesc"))) return;
    auto panel = hooks().newAncorageBonus(game, bonus, tableType);
    if (!panel) return;
    if (auto* stage = getStage()) stage->addChild(panel);
    scaleObj(panel);
}

pf::DisplayObjectPtr Screen::showRatingOverlay() {
    auto& reg = Register::getInstance();
    const std::string edition = AppShell::getAppGameType();
    const bool longGames = edition == "parchis" || edition == "scala40";
    const double played = reg.get("rating_playedGames", 0).toNumber();
    const bool rated = reg.getBoolean("ratedApp");
    const bool won = reg.getBoolean("i_won_last_match");
    const double minimum =
        reg.get("minimun_playedGames_to_show_rating_overlay", longGames ? 2 : 3).toNumber();
    const bool offline = hooks().offlineMode(), reconnecting = hooks().inReconnection();
    if (!offline && !reconnecting && played >= minimum && !rated && won) {
        ratingOverlay = hooks().newRatingOverlay();
        if (ratingOverlay) addChild(ratingOverlay);
    }
    if (!offline && DIVUUser::getInstance() && !reconnecting && played >= 10) {
        reg.setValue("rating_playedGames", 0);
        reg.save();
    }
    return ratingOverlay;
}

void Screen::showLoading() {
    if (loading) return;
    loading = std::make_shared<LoadingScreen>();
    Screen* a = activeScreen() ? activeScreen() : getActiveScreen();
    a->addScreen(loading, true);
}

void Screen::removeLoading() {
    if (!loading) return;
    auto l = loading;
    loading.reset();
    if (l->parent()) l->parent()->removeChild(l.get());
    l->close(false);
}

bool Screen::canOpenChat() const {
    return !(bugReport && bugReport->open());
}

void Screen::openChat() {
    if (canOpenChat()) hooks().openChat(*this);
}

void Screen::openBugReport() {
    bugReport = hooks().newBugReport(*this);
    if (!bugReport) return;
    if (auto* stage = getStage())
        if (auto d = bugReport->display()) stage->addChild(d);
    bugReport->openReport();
}

void Screen::onHandleDeactivate(pf::Event*) {
    if (topMenu_ && topMenu_->menuIsOpen()) topMenu_->closeAllMenus();
}

void Screen::initDragger(pf::DisplayObject& mc) {
    std::weak_ptr<Screen> weak = self();
    mc.on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [weak](pf::MouseEvent& e) {
            if (auto s = weak.lock()) s->mouseDownHandler(e);
        },
        owner());
    mc.on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_UP,
        [weak](pf::MouseEvent& e) {
            if (auto s = weak.lock()) s->mouseUpHandler(e);
        },
        owner());
}

void Screen::deinitDragger(pf::DisplayObject& mc) {
    mc.removeEventListeners(pf::MouseEvent::MOUSE_DOWN);
    mc.removeEventListeners(pf::MouseEvent::MOUSE_UP);
}

void Screen::mouseDownHandler(pf::MouseEvent& e) {
    if (auto* sprite = dynamic_cast<pf::Sprite*>(e.currentTarget())) {
        const double w = width(), h = height();
        sprite->startDrag(false, pf::Rectangle(-w / 2, -h / 2, 2 * w, 2 * h));
    }
    hideErrorMessage();
}

void Screen::mouseUpHandler(pf::MouseEvent& e) {
    if (dynamic_cast<pf::Stage*>(e.target())) return;
    if (auto* sprite = dynamic_cast<pf::Sprite*>(e.currentTarget())) sprite->stopDrag();
}

// ------------------------------------------------------------------ banner, orientation, keyboard, exit

bool Screen::hasLoadingBanner() {
    return loadingBanner && loadingBanner->stage();
}

void Screen::removeLoadingBanner() {
    if (layer().bannerTimeout) {
        layer().bannerTimeout->kill();
        layer().bannerTimeout.reset();
    }
    removeFromParent(loadingBanner);
    loadingBanner.reset();
}

void Screen::placeGameBanner(const pf::DisplayObjectPtr& banner, bool portrait) {
    removeLoadingBanner();
    if (auto* stage = getStage()) stage->addChild(banner);
    scaleObj(banner);
    loadingBanner = banner;
    // When no table takes the banner away, it goes by itself.
    layer().bannerTimeout = pf::Tween::delayedCall(45, [] { removeLoadingBanner(); });
    if (portrait) {
        setOrientationGameScreen();
        scaleObj(banner);
        return;
    }
    std::weak_ptr<Screen> weak = self();
    std::weak_ptr<pf::DisplayObject> weakBanner = banner;
    pf::Tween::delayedCall(1.9, [weak, weakBanner] {
        if (!GameFactory::currentGame) return;
        if (auto s = weak.lock()) s->setOrientationGameScreen();
        if (auto b = weakBanner.lock()) scaleObj(b);
    });
}

void Screen::showGameOrientationBanner() {
    const std::string game = LobbySelection::selectedGameType.value_or("");
    if (hooks().isPortraitGameEnabled(game)) {
        showLoadingGamePortrait(game);
        return;
    }
    placeGameBanner(GameLoadingBanner::build(game, false), false);
}

void Screen::showLoadingGamePortrait(const std::string& game) {
    placeGameBanner(GameLoadingBanner::build(game, true), true);
}

void Screen::changeGameOrientation(pf::Event*) {
    auto& reg = Register::getInstance();
    const std::string stored = reg.getString("preferredOrientationInGame", "");
    std::string next;
    if (stored.empty())
        next = hooks().isPortraitGameEnabled("") ? "landscape" : "portrait";
    else
        next = stored == "landscape" ? "portrait" : "landscape";
    reg.setValue("preferredOrientationInGame", next);
    if (upper(AppShell::getAppGameType()) == "SOLITAIRE") {
        reg.setValue("changeOri", true);
        reg.setValue("preferredOrientation", next);
    }
    reg.save();
    if (isGameTable()) showOverlay(ResourceBundle::get("configApplyLater", ResourceBundle::get(next)));
}

void Screen::onKeyboardActivate(pf::Event*) {
    if (background) background->setY(isLandscape() ? -200 : -250);
    keyboardActive = true;
}

void Screen::onKeyboardDeactivate(pf::Event*) {
    if (background) background->setY(getPortraitBlackbarH());
    pf::Tween::delayedCall(0.1, [] { keyboardActive = false; });
}

void Screen::goToNextFieldOnPressEnter(pf::KeyboardEvent& e) {
    if (e.keyCode != 13) return;
    if (auto* stage = getStage()) stage->setFocus(nullptr);
    onKeyboardDeactivate();
}

void Screen::exit(pf::Event*) {
    auto& h = hooks();
    try {
        if (auto* c = DIVUSharedController::getInstance()) c->closeConnection();
    } catch (const std::exception& e) {
        log().error("exit: closing the connection failed: {} {}", e.what(), Logger::stackTrace());
    }
    try {
        DIVUUser::setInstance(nullptr);
    } catch (const std::exception& e) {
        log().error("exit: {} {}", e.what(), Logger::stackTrace());
    }
    try {
        h.closeSound();
    } catch (const std::exception& e) {
        log().error("exit: stopping the sound failed: {} {}", e.what(), Logger::stackTrace());
    }
    h.quitApp();
}

}  // namespace zt
