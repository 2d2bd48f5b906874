#include "graphics/shell/Entry.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "extension/FacebookExtension.h"
#include "extension/GoogleSignInExtension.h"
#include "extension/NatixAnalyticsExtension.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/component/ComboBox.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/GameFinalScreen.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/shell/ShellLinks.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/StageOrientationEvent.h"
#include "platform/display/TextField.h"
#include "platform/native/DeviceKit.h"
#include "platform/tween/Tween.h"
#include "platform/worker/Worker.h"
#include "savegame/SimpleWorker.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "system/SysContainer2.h"
#include "utils/AppShell.h"
#include "utils/CollectionUtils.h"
#include "utils/CoreServices.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/RateUtils.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

bool Entry::appInitialized = false;
bool& Entry::offlineMode = ShellConnection::offlineMode;
bool Entry::solitaireAutoLogin = false;
bool Entry::splashOnScreen = true;
std::function<void()> Entry::quit;

std::optional<std::string> Entry::FORCE_ENV;
std::optional<std::string> Entry::FORCE_SERVER_IP;
std::optional<std::string> Entry::FORCE_EVENT;
bool Entry::FORCE_NEW_SITE = false;
std::optional<std::pair<std::string, int>> Entry::commandLineServer;
std::optional<std::string> Entry::appGameTypeCache;
std::string Entry::osVersion;
int Entry::apiLevel = 0;
std::optional<bool> Entry::googlePlayPC;
bool Entry::badDevice = false;
std::optional<bool> Entry::cacheAsBitmapCache;
std::string Entry::invokeUrl;
std::string Entry::URL;

namespace {

Entry* instance = nullptr;

Logger& logger() {
    return Logger::getLogger("graphics::Entry");
}

Register& store() {
    return Register::getInstance();
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) out.push_back(item);
    return out;
}

bool inList(const std::string& list, const std::string& game) {
    auto items = commaList(list);
    return std::find(items.begin(), items.end(), lower(game)) != items.end();
}

void replaceFirst(std::string& s, const std::string& what) {
    if (what.empty()) return;
    auto p = s.find(what);
    if (p != std::string::npos) s.erase(p, what.size());
}

std::string deviceFact(const std::string& name) {
    return CoreServices::deviceInfo(name);
}

Entry::Descriptor& heldDescriptor() {
    static Entry::Descriptor d;
    return d;
}

void removeFromParent(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}

/// The closest integer, halves going up.
int nearest(double x) {
    return static_cast<int>(std::floor(x + 0.5));
}

void recordError(const std::string& text) {
    try {
        ExtensionManager::getAnalytics().recordError(text);
    } catch (...) {
    }
}

}  // namespace

// ================================================================ the road

Entry* Entry::getInstance() {
    return instance;
}

Entry::Entry() {
    setName("Entry");
    stop();
    SimpleWorker::workerManager();
    if (!SimpleWorker::isPrimordial()) return;
    instance = this;
    ResourceBundle::currentLocale = "_pt_BR";
    pf::DeviceKit::setKeepAwake(true);
    connection_ = std::make_unique<ShellConnection>(*this);
    installSeams();
    auto& st = store();
    if (!FORCE_ENV && st.hasKey("ENV")) FORCE_ENV = st.getString("ENV");
    if (st.hasKey("ENV") && st.getString("ENV") == "prod" && st.hasKey("IP"))
        FORCE_SERVER_IP = st.getString("IP");
    if (st.hasKey("EVENT")) FORCE_EVENT = st.getString("EVENT");
    if (getEnviroment() != "prod") {
        Logger::setShowLogTime(true);
        logger().debug("App Version: {}", getAppVersion());
    }
    pf::EventLoop::current().schedule(
        10000,
        [this] {
            checkStageSize();
            stageCheck_ = std::make_unique<pf::Timer>(3000, 0, lifeOwner_);
            stageCheck_->addEventListener(
                pf::TimerEvent::TIMER, [this](pf::Event&) { checkStageSize(); }, lifeOwner_);
            stageCheck_->start();
        },
        lifeOwner_);
}

Entry::~Entry() {
    lifeOwner_.cancelAll();
    splashOwner_.cancelAll();
    if (instance == this) instance = nullptr;
}

void Entry::onStageChanged(pf::Stage* s) {
    Screen::onStageChanged(s);
    if (s && !added_ && SimpleWorker::isPrimordial()) add();
}

void Entry::add() {
    added_ = true;
    auto* s = stage();
    Screen::setStage(std::static_pointer_cast<pf::Stage>(s->shared_from_this()));
    Screen::setRootScreen(self());
    s->align = "TL";
    s->scaleMode = "noScale";
    const std::string preferred = store().getString("preferredOrientation");
    if (preferred == "landscape") DesignSpace::setLandscape(true);
    if (preferred == "portrait") DesignSpace::setLandscape(false);
    s->addEventListener(
        pf::Event::ACTIVATE, [this](pf::Event&) { handleActivate(); }, lifeOwner_);
    s->addEventListener(
        pf::Event::DEACTIVATE, [this](pf::Event&) { handleDeactivate(); }, lifeOwner_);
    // One listener for the keys: a press is acted upon once.
    s->on<pf::KeyboardEvent>(
        pf::KeyboardEvent::KEY_DOWN, [this](pf::KeyboardEvent& e) { onKeyPress(e); }, lifeOwner_);
    s->addEventListener(
        pf::StageOrientationEvent::ORIENTATION_CHANGE, [this](pf::Event&) { orientationChangedHandler(); },
        lifeOwner_);
    lifeOwner_.delayedCall(0.01, [this] {
        initScreenSize();
        drawNewSplash();
    });
    lifeOwner_.delayedCall(2.2, [this] {
        if (hasLoadingBanner() || gameTableActive()) return;
        initScreenSize();
        logger().info("STAGE WIDTH: {}", StageMetrics::initW);
        logger().info("STAGE heigth: {}", StageMetrics::initH);
        logger().info("isLand: {}", isLandscape());
        if (splashScreen) scaleObj(splashScreen);
        if (Screen* a = getActiveScreen(); a && a->background) scaleObj(a->background);
    });
}

void Entry::initAfterSplash() {
    if (!DIVUSharedController::getInstance()) DIVUSharedController::initInstance();
    auto config = ResourceBundle::getConfig();
    auto messages = ResourceBundle::getMessages();
    for (const auto& bundle : {config, messages})
        if (!bundle->isLoaded())
            bundle->addEventListener(
                pf::Event::COMPLETE, [this](pf::Event&) { initApp(); }, lifeOwner_);
    // Bundles loaded before the road came here report no completion of their own.
    if (config->isLoaded() && messages->isLoaded())
        pf::EventLoop::current().post([this] { initApp(); }, lifeOwner_);
}

void Entry::initApp() {
    if (appInitialized) {
        logger().warn("app already initialized");
        return;
    }
    logger().debug("init app");
    if (!ResourceBundle::getConfig()->isLoaded()) {
        logger().debug("config bundle not loaded yet");
        return;
    }
    if (!ResourceBundle::getMessages()->isLoaded()) {
        logger().debug("message bundle not loaded yet");
        return;
    }
    appInitialized = true;
    auto& loop = pf::EventLoop::current();
    loop.schedule(
        BUNDLES_TO_EXTENSIONS_MS,
        [this] {
            ExtensionManager::loadExtensions();
            pf::EventLoop::current().schedule(
                EXTENSIONS_TO_ANALYTICS_MS,
                [this] {
                    NatixAnalyticsExtension::getInstance();
                    pf::EventLoop::current().schedule(
                        ANALYTICS_TO_SERVICES_MS, [this] { initExtensionsAndConnection(); }, lifeOwner_);
                },
                lifeOwner_);
        },
        lifeOwner_);
}

void Entry::initExtensionsAndConnection() {
    try {
        ExtensionManager::getInstance();
        if (Screen* a = getActiveScreen()) a->trackScreenView();
    } catch (const std::exception& e) {
        DIVUSharedController::log(std::string("Error on Entry.initApp(), ExtensionManager.getInstance() ") +
                                      e.what() + "\n" + Logger::stackTrace(),
                                  DIVUSharedController::ERROR);
        recordError(e.what());
    }
    // The news feed belongs to the rewards; the asset movies start a moment later.
    lifeOwner_.delayedCall(SERVICES_TO_MOVIES_MS / 1000.0,
                           [] { ExternalMovieClipsLoader::loadNextMovieClips(); });
    try {
        std::weak_ptr<Screen> weak = self();
        pf::EventLoop::current().setUncaughtHandler([weak](std::exception_ptr e) {
            if (auto me = std::dynamic_pointer_cast<Entry>(weak.lock())) me->handleUncaughtError(e);
        });
    } catch (const std::exception& e) {
        DIVUSharedController::log(
            std::string("Error on Entry.initApp(), WatchVideo(): ") + e.what() + "\n" + Logger::stackTrace(),
            DIVUSharedController::ERROR);
        recordError(e.what());
    }
    try {
        auto* c = getConnection();
        if (c) connection_->attach(*c);
    } catch (const std::exception& e) {
        DIVUSharedController::log(std::string("Error on Entry.initApp(), code near getConnection(): ") +
                                      e.what() + "\n" + Logger::stackTrace(),
                                  DIVUSharedController::ERROR);
        recordError(e.what());
    }
}

DIVUSharedController* Entry::getConnection() {
    const std::string env = getEnviroment();
    std::string address = ResourceBundle::getConf("server_url_" + env);
    int port = static_cast<int>(ResourceBundle::getConfNumber("server_port_" + env));
    if (env == "prod" && FORCE_SERVER_IP) {
        address = *FORCE_SERVER_IP;
        logger().info("force server address: {}", address);
    }
    if (commandLineServer) {
        address = commandLineServer->first;
        port = commandLineServer->second;
    }
    logger().debug("connect to " + address + ":" + std::to_string(port) + " env: " + env);
    if (!DIVUSharedController::getInstance()) DIVUSharedController::initInstance();
    auto* c = DIVUSharedController::getInstance();
    if (c->connectionOpened) c->closeConnection();
    c->connect(address, port);
    return c;
}

void Entry::handleUncaughtError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        logger().exception("Uncaugh Error", e);
        recordError(e.what());
    } catch (...) {
        const std::runtime_error wrapped("A non-Error or ErrorEvent was thrown and not caught: unknown");
        logger().exception("Uncaugh Error", wrapped);
        recordError(wrapped.what());
    }
}

void Entry::checkStageSize() {
    doRescale();
}

// ================================================================ the lobby build

void Entry::buildGameChoiceScreen() {
    auto& st = store();
    pf::Value record = st.getValue("lastGameData");
    const bool flag = st.getBoolean("disconected");
    const double now = static_cast<double>(pf::EventLoop::current().wallNow());
    const bool recordFound = record.isList();
    const bool fresh =
        recordFound && record.list()->size() > 6 && now - (*record.list())[6].toNumber() < 600000;
    if (flag || fresh) {
        st.setValue("disconected", false);
        st.save();
        pf::Value again = st.getValue("lastGameData");
        if (again.isList() && again.list()->size() > 5) {
            LobbySelection::selectedRoomType = (*again.list())[4].toText();
            LobbySelection::selectedGameType = lower((*again.list())[5].toText());
        }
    } else {
        st.setValue("lastGameData", pf::Value::null());
        st.save();
    }
    loadGameList();
    gameChoiceScreen = ScreenHooks::hooks().newGameChoiceScreen();
    if (gameChoiceScreen)
        addScreen(gameChoiceScreen, true, splashOnScreen ? 0 : -1);
    else
        logger().error("no game choice screen is installed");
    if (splashScreen && splashScreen->parent()) splashScreen->parent()->addChild(splashScreen);

    bool signingIn = false;
    auto* c = DIVUSharedController::getInstance();
    if (connection_->successConnectionCount > 1 || !st.getBoolean("notKeepConnected") || recordFound ||
        (c && c->hasMethodsWaitingToRetry())) {
        auto login = getLastLogin();
        const std::string password = st.getString("lastPassword");
        auto screen = login && !password.empty() ? ScreenHooks::hooks().loginScreen(true) : nullptr;
        if (screen) {
            signingIn = true;
            if (ShellHooks::hooks().autoLogin(*screen, *login, password)) {
                listenForSignIn(*screen);
            } else {
                onLoginOk();
            }
        }
    }
    if (!signingIn) {
        lifeOwner_.delayedCall(0.5, [this] {
            auto& s = store();
            if (GameFinalScreen::offlineCoinsToGet > 0) {
                ShellHooks::hooks().openSignIn();
            } else if (RemoteConfigFirebase::isConfEnabled("FORCE_LOGIN", true) &&
                       !s.hasKey("nonGuestAlreadyUsed")) {
                if (isGooglePlayPC() || getEnviroment() == "prod") {
                    forceGoogleLogin();
                } else if (auto* ctl = DIVUSharedController::getInstance()) {
                    ctl->get(
                        "MobileLoginHandler.isNewDevice",
                        [this](const pf::Value& isNew) {
                            if (isNew.toBoolean()) forceGoogleLogin();
                        },
                        3600000, pf::List::make({DeviceID::getDeviceID()}));
                }
            }
        });
    }
    if (c) {
        c->propagateMethodCallback(
            "MobileLoginHandler.checkAppVersion",
            [this](const pf::Value& ok) { appVersionOk(ok.isNullish() || ok.toBoolean()); },
            {getAppVersion(), DeviceID::getDeviceOS(), getAppGameType(), getAppId()});
        if (ShellLayout::streakEnabled())
            c->propagateMethod("MobileLoginHandler.setTimezoneOffset",
                               {ShellLayout::timezoneOffsetMinutes()});
    }
    SoundMananger::MAX_CHANNELS = static_cast<int>(ResourceBundle::getConfNumber("MAX_SOUND_CHANNELS", 5));
    lifeOwner_.delayedCall(0.002, [] { AudiosDownloader::init(); });
}

void Entry::loadGameList() {
    auto config = ResourceBundle::getConfig();
    if (Screen::isSinglePRO())
        ResourceBundle::unlockedGames = ResourceBundle::getConf("unlocked_games_" + getAppGameType());
    else if (Screen::isSingle())
        ResourceBundle::unlockedGames = getAppGameType();
    else
        ResourceBundle::unlockedGames = ResourceBundle::getConf("unlocked_games");
    if (!isONLINE() && !Screen::isSingle() && !Screen::isSinglePRO())
        ResourceBundle::unlockedGames = ResourceBundle::getConf("all_games");
    const std::string offline =
        ResourceBundle::getConf(getEnviroment() == "prod" ? "offline_games" : "offline_games_dev");
    ResourceBundle::offlineGames = offline.empty() ? ResourceBundle::getConf("offline_games") : offline;
    ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games");
    ResourceBundle::gamesWithAchievements = ResourceBundle::getConf("games_with_achievement");
    ShellHooks::hooks().updateGameList();
    GameType::refreshAllGamesLists();
}

std::optional<std::string> Entry::getLastLogin() {
    auto& st = store();
    if (!st.hasKey("lastLogin")) return std::nullopt;
    const std::string login = st.getString("lastLogin");
    if (st.hasKey("lastLoginChoice")) {
        const std::string choice = st.getString("lastLoginChoice");
        if (choice.rfind(login, 0) == 0 && choice.size() > login.size() && choice[login.size()] == '.') {
            logger().info("Selecting nick: {}", choice);
            return choice;
        }
    }
    return login;
}

void Entry::appVersionOk(bool ok) {
    if (ok) {
        logger().info("VERSION OK");
        try {
            ExtensionManager::getAds().loadRewardedVideo();
        } catch (const std::exception& e) {
            logger().error("adverts after the version check: {}", e.what());
        }
        return;
    }
    logger().info("VERSION BAD");
    showAppBadVersionDialog();
}

void Entry::showAppBadVersionDialog() {
    std::weak_ptr<Screen> weak = self();
    showOptionDialog(
        ResourceBundle::get("updateWarning"),
        [weak](pf::Event&) {
            if (auto me = std::dynamic_pointer_cast<Entry>(weak.lock())) me->updateNow();
        },
        [weak](pf::Event&) {
            if (auto me = weak.lock(); me && me->optionDialogMc) removeFromParent(me->optionDialogMc);
        },
        ResourceBundle::get("updateNow"), ResourceBundle::get("later"), "", true);
}

void Entry::updateNow() {
    // The store's in-app update has no desktop counterpart: the store page opens.
    RateUtils::goToDefaultMarketORStore();
    if (optionDialogMc) removeFromParent(optionDialogMc);
}

bool Entry::useForceGoogleGamesLogin() {
    return isGooglePlayPC() || getEnviroment() != "prod";
}

void Entry::forceGoogleLogin() {
    logger().info("force google games login");
    ScreenHooks::hooks().loginScreen(true);
    std::weak_ptr<Screen> weak = self();
    auto& wrapper = useForceGoogleGamesLogin()
                        ? ExtensionManager::getInstance().getGamesExtension()
                        : ExtensionManager::getInstance().getSignInExtension(true, true);
    wrapper.registerUser(
        [weak](const pf::Value& user) {
            if (auto me = std::dynamic_pointer_cast<Entry>(weak.lock()))
                me->onGoogleResponse(user.recordAs<DIVUUser>());
        },
        [](const std::string& error) {
            if (auto l = ScreenHooks::hooks().loginScreen(false))
                ShellHooks::hooks().profileCreationError(*l, error);
        });
}

void Entry::onGoogleResponse(const std::shared_ptr<DIVUUser>& user) {
    auto login = ScreenHooks::hooks().loginScreen(true);
    if (!login) return;
    listenForSignIn(*login);
    ShellHooks::hooks().onGoogleResponse(*login, user);
}

void Entry::listenForSignIn(Screen& login) {
    std::weak_ptr<Screen> weak = self();
    auto id = std::make_shared<pf::ListenerId>(0);
    *id = login.addEventListener(
        ShellHooks::SIGN_IN_COMPLETE,
        [weak, id](pf::Event&) {
            if (auto l = ScreenHooks::hooks().loginScreen(false)) l->removeEventListener(*id);
            if (auto me = std::dynamic_pointer_cast<Entry>(weak.lock())) me->onLoginOk();
        },
        lifeOwner_);
}

void Entry::onLoginOk() {
    if (gameChoiceScreen) gameChoiceScreen->checkPassport();
}

// ================================================================ the connection as the user sees it

void Entry::forceReconnect() {
    if (instance) instance->connection_->onCheckIfOnline();
}

void Entry::reconnect() {
    getConnection();
}

void Entry::restoreAspectRatio() {
    Screen::restoreAspectRatio();
}

void Entry::fitBanner(pf::DisplayObject& banner, double y) {
    banner.setY(y);
    scaleObj(&banner);
    if (auto* s = getStage()) banner.setX((s->stageWidth() - banner.width()) / 2);
}

void Entry::showCheckingBanner(const std::string& text) {
    auto alert = pf::ClipLibrary::createAs<pf::MovieClip>("AlertMsg");
    alert->gotoAndStop(1);
    if (auto msg = alert->getChild<pf::TextField>("msg")) {
        msg->setText(text);
        if (msg->numLines() > 1) {
            alert->gotoAndStop(2);
            msg->setText(text);
        }
    }
    checkingConnectionAlert = alert;
    if (auto* s = getStage()) s->addChild(alert);
    fitBanner(*alert, 0);
}

void Entry::removeCheckingBanner() {
    removeFromParent(checkingConnectionAlert);
    checkingConnectionAlert.reset();
}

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

void Entry::showDropBanner(const std::string& text) {
    auto alert = pf::ClipLibrary::createAs<pf::MovieClip>("AlertMsg");
    alert->gotoAndStop(1);
    if (auto msg = alert->getChild<pf::TextField>("msg")) {
        msg->setText(text);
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

void Entry::pushOfflineLobby() {
    gameChoiceScreen = ScreenHooks::hooks().newGameChoiceScreen();
    if (gameChoiceScreen) addScreen(gameChoiceScreen, true);
}

void Entry::setStatusText(const std::string& text) {
    auto bar = std::dynamic_pointer_cast<pf::MovieClip>(Screen::topBarStatus);
    if (!bar) return;
    if (auto msg = bar->getChild<pf::TextField>("msg")) msg->setText(text);
}

void Entry::removeStatusBar() {
    removeFromParent(Screen::topBarStatus);
    Screen::topBarStatus.reset();
}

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
    ShellLinks::closeWebView();
}

void Entry::destroyAd() {
    ExtensionManager::getAds().destroyAd();
}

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
    if (!ExtensionManager::hasInitialized()) return;
    EventAnalytics e(name);
    ExtensionManager::getAnalytics().trackEventObject(e);
}

void Entry::openStorePage() {
    RateUtils::goToDefaultMarketORStore();
}

void Entry::exitApp() {
    if (quit) quit();
}

// ================================================================ the splash

std::optional<std::string> Entry::seasonalEvent() {
    if (FORCE_EVENT && !FORCE_EVENT->empty()) return FORCE_EVENT;
    const std::time_t now = static_cast<std::time_t>(pf::EventLoop::current().wallNow() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    if (local.tm_year + 1900 == 2026 && (local.tm_mon == 5 || local.tm_mon == 6))
        return std::string("worldcup");
    return std::nullopt;
}

void Entry::drawNewSplash(bool idle) {
    auto& st = store();
    const bool soundOff = st.getBoolean("soundDisabled");
    SoundMananger::setChannelSound(soundOff ? 0 : 1);
    SoundMananger::toggleMusic(st.get("musicEnabled", true).toBoolean() && !soundOff);
    appVersion = getAppVersion();
    splashOnScreen = true;
    idleSplash = idle;
    if (splashScreen && splashScreen->stage()) return;
    splashOwner_.cancelAll();
    idleCalls_.clear();
    splashScreen = pf::ClipLibrary::createAs<pf::MovieClip>("NewSplashScreen");
    splashScreen->setName("NewSplashScreen");
    specialSplashPrefix = seasonalEvent();
    finishedAnimSplash = false;
    const bool land = isLandscape();
    bool seasonal = false;
    if (specialSplashPrefix) {
        const std::string label = *specialSplashPrefix + (land ? "Landscape" : "Portrait");
        if (splashScreen->frameOfLabel(label) > 0) {
            specialSplash = seasonal = true;
            splashScreen->gotoAndStop(label);
            if (*specialSplashPrefix == "worldcup") {
                if (auto holder = splashScreen->getChild<pf::MovieClip>("splash")) {
                    const int frame =
                        1 + static_cast<int>(pf::EventLoop::current().now() % holder->totalFrames());
                    holder->gotoAndStop(frame);
                    if (auto anim = holder->getChild<pf::MovieClip>("mobileAnimation")) anim->gotoAndPlay(1);
                }
            }
        }
    }
    if (!seasonal) {
        specialSplash = false;
        splashScreen->gotoAndStop(land ? "splashLandscape" : "splashPortrait");
        if (auto holder = splashScreen->getChild<pf::MovieClip>("splash")) {
            holder->stop();
            if (auto anim = holder->getChild<pf::MovieClip>("mobileAnimation")) anim->gotoAndPlay(2);
        }
    }
    if (auto holder = splashScreen->getChild<pf::MovieClip>("splash")) {
        for (auto* parent : {holder.get(), holder->getChild<pf::MovieClip>("mobileAnimation").get()}) {
            if (!parent) continue;
            for (const char* n : {"brandLogo", "appName"})
                if (auto c = parent->getChild<pf::MovieClip>(n)) {
                    const std::string locale = ResourceBundle::getUserPreferredLocale();
                    if (c->frameOfLabel(locale) > 0) c->gotoAndStop(locale);
                }
        }
    }
    if (auto bar = splashScreen->getChild<pf::MovieClip>("progressBar")) {
        bar->gotoAndStop(16);
        if (auto text = bar->getChild<pf::MovieClip>("progressText")) {
            text->gotoAndStop("till1000");
            if (auto d = text->getChild<pf::MovieClip>("digit1")) d->gotoAndStop(6);
            if (auto d = text->getChild<pf::MovieClip>("digit2")) d->gotoAndStop(1);
            if (auto d = text->getChild<pf::MovieClip>("digit3")) d->gotoAndStop(12);
        }
    }
    if (auto* s = getStage()) s->addChild(splashScreen);
    if (idle) {
        drawNewSplashIdle();
    } else {
        splashOwner_.delayedCall(0.5, [] { initializeOSProperties(); });
        if (SoundMananger::isEnabled() && (apiLevel >= 31 || getEnviroment() != "prod")) {
            const std::string event = specialSplashPrefix.value_or("");
            splashOwner_.delayedCall(0.2, [event] {
                AudiosDownloader::getIntance().playSound(event == "carnaval"   ? "SplashCarnavalSfx"
                                                         : event == "worldcup" ? "SplashWorldCupScreenSfx"
                                                                               : "SplashNewSfx");
            });
        }
    }
    try {
        if (appVersion != "NOT IN MOBILE")
            if (auto version = splashScreen->getChild<pf::TextField>("version")) version->setText(appVersion);
    } catch (const std::exception& e) {
        logger().error("err, drawNewSplash: {}\n{}", e.what(), Logger::stackTrace());
    }
    if (!idle)
        if (auto holder = splashScreen->getChild<pf::MovieClip>("splash"))
            splashFrameSource_ = holder->getChild<pf::MovieClip>("mobileAnimation");
    if (splashFrameSource_) {
        splashFrameListener_ = splashFrameSource_->addEventListener(
            pf::Event::ENTER_FRAME, [this](pf::Event&) { onSplashFrame(); }, splashOwner_);
    }
    scaleObj(splashScreen);
}

void Entry::drawNewSplashIdle() {
    if (!splashScreen) return;
    auto holder = splashScreen->getChild<pf::MovieClip>("splash");
    if (!specialSplash && holder) {
        if (isLandscape()) {
            holder->gotoAndStop(104);
            if (auto anim = holder->getChild<pf::MovieClip>("splashAnim")) anim->gotoAndPlay(72);
        } else {
            holder->gotoAndPlay(72);
        }
    }
    if (!holder) return;
    if (splashFrameSource_ && splashFrameListener_)
        splashFrameSource_->removeEventListener(splashFrameListener_);
    splashFrameSource_ = holder;
    splashFrameListener_ = holder->addEventListener(
        pf::Event::ENTER_FRAME, [this](pf::Event&) { onSplashFrame(); }, splashOwner_);
}

void Entry::setSplashProgress() {
    if (!splashScreen || finishedLoading) return;
    const double now = static_cast<double>(pf::EventLoop::current().now());
    if (startTime < 0) startTime = now;
    const double q = std::min(1.0, (now - startTime) / SPLASH_PROGRESS_MS);
    auto bar = splashScreen->getChild<pf::MovieClip>("progressBar");
    if (!bar) return;
    bar->gotoAndStop(std::max(15, std::min(29, nearest(15 + q * 14))));
    const int p = std::min(99, 50 + static_cast<int>(q * 50));
    if (auto text = bar->getChild<pf::MovieClip>("progressText")) {
        if (auto d = text->getChild<pf::MovieClip>("digit1")) d->gotoAndStop(p / 10 + 1);
        if (auto d = text->getChild<pf::MovieClip>("digit2")) d->gotoAndStop(p % 10 + 1);
    }
    if (p >= 99) finishedLoading = true;
}

void Entry::onSplashFrame() {
    setSplashProgress();
    if (!splashScreen || !splashScreen->parent()) return;
    auto holder = splashScreen->getChild<pf::MovieClip>("splash");
    auto anim = holder ? holder->getChild<pf::MovieClip>("mobileAnimation") : nullptr;
    if (anim && anim->currentFrame() == anim->totalFrames()) {
        anim->stop();
        idleCalls_.push_back(
            splashOwner_.delayedCall(AFTER_SPLASH_MS / 1000.0, [this] { onAnimationComplete(); }));
    }
}

void Entry::onAnimationComplete() {
    if (!finishedAnimSplash) {
        initAfterSplash();
        finishedAnimSplash = true;
    }
    if (connection_->onServerCallCompleted && RemoteConfigFirebase::isReady()) {
        if (splashScreen && splashScreen->stage()) {
            if (!idleSplash)
                removeSplashScreen();
            else
                idleSplash = false;
        }
        return;
    }
    idleCalls_.push_back(splashOwner_.delayedCall(1, [this] { drawNewSplashIdle(); }));
}

void Entry::removeSplash() {
    if (instance) instance->removeSplashScreen();
}

void Entry::removeSplashScreen() {
    if (connection_->waitingFirebaseToCreateGameChoice) {
        connection_->waitingFirebaseToCreateGameChoice = false;
        buildGameChoiceScreen();
    }
    if (!splashOnScreen || !splashScreen) return;
    if (auto bar = splashScreen->getChild<pf::MovieClip>("progressBar")) {
        if (auto text = bar->getChild<pf::MovieClip>("progressText")) {
            text->gotoAndStop("till10000");
            if (auto d = text->getChild<pf::MovieClip>("digit1")) d->gotoAndStop(2);
            if (auto d = text->getChild<pf::MovieClip>("digit2")) d->gotoAndStop(1);
            if (auto d = text->getChild<pf::MovieClip>("digit3")) d->gotoAndStop(1);
            if (auto d = text->getChild<pf::MovieClip>("digit4")) d->gotoAndStop(12);
            text->setX(text->x() - 20);
        }
        bar->gotoAndStop(30);
    }
    splashOwner_.cancelAll();
    splashFrameListener_ = 0;
    splashFrameSource_.reset();
    splashScreen->stop();
    if (auto holder = splashScreen->getChild<pf::MovieClip>("splash")) {
        holder->stop();
        if (auto anim = holder->getChild<pf::MovieClip>("splashAnim")) anim->stop();
    }
    removeFromParent(splashScreen);
    stopAllClips(splashScreen.get());
    splashScreen.reset();
    splashOnScreen = false;
    if (auto* s = getStage()) s->setFrameRate(getFps());
    if (getFps() >= 40 && !store().hasKey("extraAnimation")) store().setValue("extraAnimation", true);
}

void Entry::stopSplashScreen() {
    for (auto& h : idleCalls_) h.cancel();
    idleCalls_.clear();
    if (splashFrameSource_ && splashFrameListener_)
        splashFrameSource_->removeEventListener(splashFrameListener_);
    splashFrameListener_ = 0;
    lifeOwner_.delayedCall(0.1, [this] {
        if (!splashScreen) return;
        splashScreen->stop();
        if (auto holder = splashScreen->getChild<pf::MovieClip>("splash")) {
            holder->stop();
            if (auto anim = holder->getChild<pf::MovieClip>("splashAnim")) anim->stop();
            if (auto anim = holder->getChild<pf::MovieClip>("mobileAnimation")) anim->stop();
        }
    });
}

// ================================================================ size, activation, keys, links

void Entry::changeOri(bool forceChange) {
    try {
        DesignSpace::setLastUpdateBlackBar(-20000);
        if (!forceChange && gameTableActive()) {
            logger().info("ignoring change ori due game visibile");
            return;
        }
        DIVUSharedController::log(std::string("ON CHANGE ORI ") +
                                  (getActiveScreen() ? getActiveScreen()->toString() : ""));
        keyboardActive = false;
        if (auto* s = getStage()) s->setFocus(nullptr);
        initScreenSize();
        if (Screen* a = getActiveScreen()) {
            a->reinit();
            a->checkPassport();
        }
        if (auto login = ScreenHooks::hooks().loginScreen(false); login && login.get() != getActiveScreen())
            login->reinit();
        ScreenHooks::hooks().closeGameMenuChoice();
        ScreenHooks::hooks().closeGameMenuPhotoPreview();
        ExtensionManager::getAds().destroyAd();
        ExtensionManager::getAds().recreateInterstitial();
        if (!gameTableActive()) {
            store().setValue("preferredOrientation", isLandscape() ? "landscape" : "portrait");
            store().save();
            lifeOwner_.delayedCall(1, [] { ExtensionManager::getAds().showAd(); });
        }
        if (auto* s = getStage()) {
            auto kids = s->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
                const auto& child = *it;
                if (std::dynamic_pointer_cast<ComboBox>(child)) {
                    s->removeChild(child.get());
                } else if (auto d = std::dynamic_pointer_cast<Dialog>(child)) {
                    const std::string label = d->currentLabel();
                    if (d == gotCoinScreen &&
                        (label == "got_coin_landscape" || label == "got_coin_portrait")) {
                        updateGotCoinsDialog();
                        updateCoins();
                    } else {
                        s->removeChild(child.get());
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        logger().error("Error changeOri()::: {}\n{}", e.what(), Logger::stackTrace());
    }
}

void Entry::initScreenSize() {
    auto* s = getStage();
    if (!s) return;
    StageMetrics::initW = std::min(s->stageWidth(), s->stageHeight());
    StageMetrics::initH = std::max(s->stageWidth(), s->stageHeight());
    const bool land = isLandscape();
    store().setValue("preferredOrientation", land ? "landscape" : "portrait");
    if (land) {
        s->setAspectRatio("landscape");
        StageMetrics::stageWidth = StageMetrics::initH;
        StageMetrics::stageHeight = StageMetrics::initW;
        StageMetrics::absolutH = StageMetrics::initW;
        blackbarPortraitH = 0;
    } else {
        s->setAspectRatio("portrait");
        StageMetrics::stageWidth = StageMetrics::initW;
        StageMetrics::stageHeight = StageMetrics::initH;
        StageMetrics::absolutH = StageMetrics::initH;
        blackbarPortraitH = getPortraitBlackbarH();
    }
    if (!gameTableActive()) store().save();
    lifeOwner_.delayedCall(0.7, [this] { doRescale(); });
}

void Entry::doRescale() {
    if (splashOnScreen) return;
    auto* s = getStage();
    if (!s) return;
    const int shortSide = std::min(s->stageWidth(), s->stageHeight());
    const int longSide = std::max(s->stageWidth(), s->stageHeight());
    const bool land = isLandscape();
    const int bar = land ? 0 : getPortraitBlackbarH();
    if (shortSide == StageMetrics::initW && longSide == StageMetrics::initH &&
        (land || bar == blackbarPortraitH))
        return;
    StageMetrics::initW = shortSide;
    StageMetrics::initH = longSide;
    StageMetrics::stageWidth = land ? longSide : shortSide;
    StageMetrics::stageHeight = land ? shortSide : longSide;
    Screen* a = getActiveScreen();
    if (!a) return;
    a->scale();
    if (AdvertsExtension::canShowAdInGame()) {
        logger().info("restart banner due stage height changed");
        ExtensionManager::getAds().destroyAd();
        ExtensionManager::getAds().showAd();
    }
    if (!land) blackbarPortraitH = bar;
}

void Entry::orientationChangedHandler() {
    logger().info("device orientation changed");
}

void Entry::handleDeactivate() {
    deactivated_ = true;
    if (auto* s = getStage()) s->setFrameRate(BACKGROUND_FPS);
    SoundMananger::toggleMusic(false);
    SoundMananger::setChannelSound(0, false);
    SoundMananger::stopLoop();
    if (DIVUUser::isLogged()) {
        store().setValue("disconected", true);
        store().save();
        if (LobbySelection::selectedRoomType.value_or("") == "TREINO")
            DIVUSharedController::setNetworkTimeout(300000);
        else if (!ExtensionManager::getAds().isCloseCallbackPending() && !GameFactory::currentGame)
            DIVUSharedController::setNetworkTimeout(120000);
    }
    if (Screen* a = getActiveScreen()) a->onHandleDeactivate();
}

void Entry::handleActivate() {
    pf::DeviceKit::setKeepAwake(true);
    if (deactivated_) {
        deactivated_ = false;
        if (auto* s = getStage()) s->setFrameRate(getFps());
        if (appInitialized)
            if (Screen* a = getActiveScreen()) a->trackScreenView();
    }
    if (appInitialized) {
        auto& st = store();
        const bool soundOff = st.getBoolean("soundDisabled");
        SoundMananger::toggleMusic(st.get("musicEnabled", true).toBoolean() && !soundOff);
        SoundMananger::setChannelSound(soundOff ? 0 : 1);
        if (!soundOff) checkMusic();
        DIVUSharedController::restoreDefaultNetworkTimeout();
    }
    if (Screen* a = getActiveScreen()) a->onHandleActivate();
}

void Entry::onKeyPress(pf::KeyboardEvent& e) {
    const bool back = e.keyCode == pf::Keyboard::BACK || e.keyCode == pf::Keyboard::ESCAPE;
    if (back) {
        e.preventDefault();
        e.stopImmediatePropagation();
        if (ShellLinks::webViewOpen()) {
            ShellLinks::closeWebView();
        } else if (closeChoiceOverlay()) {
        } else if (hasLoadingBanner()) {
            logger().info("SKIP GOBACK! LOADING BANNER");
        } else if (Screen* a = getActiveScreen(); a && a->ratingOverlay && a->ratingOverlay->parent()) {
            removeFromParent(a->ratingOverlay);
        } else if (ScreenHooks::hooks().closeBugReportScreenLayer()) {
        } else if (permissionDialog) {
            removeFromParent(permissionDialog);
            permissionDialog.reset();
        } else if (Screen* act = getActiveScreen(); act && act != this) {
            act->goBack();
        }
        return;
    }
    if (e.keyCode == pf::Keyboard::MENU) {
        if (Screen* a = getActiveScreen()) a->showMenu();
        return;
    }
    if (getEnviroment() == "prod") return;
    switch (e.keyCode) {
        case 112:  // F1
            DesignSpace::setLandscape(!isLandscape());
            changeOri();
            break;
        case 115:  // F4
            CoinsManager::forceUpdate = true;
            if (Screen* a = getActiveScreen()) a->onGotCoins(350);
            break;
        case 116:  // F5
            if (Screen* a = getActiveScreen()) a->changedScreenLanguage();
            break;
        case 119:  // F8
            DIVUSharedController::enableLogPanel(!DIVUSharedController::logPanelEnabled());
            break;
        default:
            break;
    }
}

void Entry::onInvoke(const std::string& reason, const std::vector<std::string>& arguments) {
    std::string args;
    for (const auto& a : arguments) args += (args.empty() ? "" : ",") + a;
    logger().info("onInvoke reason: {} {}", reason, args);
    if ((reason == "notification" || reason == "openUrl") && !arguments.empty()) invokeUrl = arguments[0];
}

void Entry::processIncomingRequest(Screen& loginScreen, const std::string& url) {
    (void)loginScreen;
    const auto q = url.find('?');
    if (q == std::string::npos) return;
    URL = url.substr(q + 1);
    if (URL.empty()) return;
    std::map<std::string, std::string> pairs;
    std::stringstream in(URL);
    std::string pair;
    auto decode = [](std::string s) {
        std::replace(s.begin(), s.end(), '+', ' ');
        return ZTStringUtils::decodeURLEncodedString(s);
    };
    while (std::getline(in, pair, '&')) {
        const auto eq = pair.find('=');
        pairs[decode(pair.substr(0, eq))] =
            eq == std::string::npos ? std::string() : decode(pair.substr(eq + 1));
    }
    if (pairs.count("feed") || !pairs.count("app_request_type")) return;
    if (pairs["app_request_type"] != "user_to_user") return;
    auto ids = commaList(pairs["request_ids"]);
    if (ids.empty()) return;
    ExtensionManager::getFB().api(ids.back(), [](const pf::Value& answer) {
        if (answer.isNullish()) return;
        logger().info("social request answered: {}", answer.toText());
        // The room screens that would open its table come with the lobby.
    });
}

void Entry::installSeams() {
    AppShell::Facts f = AppShell::facts();
    f.enviroment = [] { return getEnviroment(); };
    f.isONLINE = [] { return isONLINE(); };
    f.appId = [] { return getAppId(); };
    f.appGameType = [] { return getAppGameType(); };
    f.appName = [] { return getAppName(); };
    f.appVersion = [] { return getAppVersion(); };
    f.appVersionCode = [] { return getAppVersionCode().value_or(0); };
    f.isPrimordial = [] { return pf::Worker::isPrimordial(); };
    f.isPortraitGameEnabled = [](const std::string& g) { return isPortraitGameEnabled(g); };
    f.maxH = [] { return Screen::getMaxH(); };
    AppShell::set(f);
    CollectionUtils::setDeckRandom([]() -> Random& { return SysContainer2::rd(); });
    CoreServices::hooks().selectedGameType = [] { return LobbySelection::selectedGameType.value_or(""); };
    if (!CoreServices::hooks().deviceInfoAvailable) {
        // The desktop's own device facts: the store's PC edition, a recent API level.
        CoreServices::hooks().deviceInfoAvailable = [] { return true; };
        CoreServices::hooks().deviceInfo = [](const std::string& name) -> std::string {
            if (name == "model") return "HPE device";
            if (name == "os.api_level") return "33";
            if (name == "os.name") return "Linux";
            if (name == "os.type") return "desktop";
            if (name == "os.version") return "1";
            if (name == "brand") return "pc";
            if (name == "device") return "desktop";
            if (name == "manufacturer") return "linux";
            return "";
        };
    }
    DIVUUser::Server server;
    server.call = [](const std::string& method, pf::List args, DIVUUser::ResultCallback onResult,
                     DIVUUser::ResultCallback onError) {
        auto* c = DIVUSharedController::getInstance();
        if (!c) {
            if (onError) onError(pf::Value::null());
            return;
        }
        auto list = std::make_shared<pf::List>(std::move(args));
        if (!c->propagateMethodWithErrorCallback(method, onResult, onError, list) && onError)
            onError(pf::Value::null());
    };
    server.cachedGet = [](const std::string& method, pf::List args, int cacheMs,
                          DIVUUser::ResultCallback cb) {
        if (auto* c = DIVUSharedController::getInstance())
            c->get(method, std::move(cb), cacheMs, std::make_shared<pf::List>(std::move(args)), false, true);
    };
    DIVUUser::setServer(server);
    DIVUUser::hooks().activeScreenIsLoginScreen = [] {
        Screen* a = Screen::activeScreen();
        return a && a->is(ScreenKind::Login);
    };
    DIVUUser::hooks().isLandscape = [] { return Screen::isLandscape(); };
    auto h = ScreenHooks::hooks();
    h.offlineMode = [] { return offlineMode; };
    h.inReconnection = [] { return instance && instance->connection_->checkIfOnlineTimer(); };
    h.splashOnScreen = [] { return splashOnScreen; };
    h.splashClip = []() -> pf::DisplayObject* { return instance ? instance->splashScreen.get() : nullptr; };
    h.hasOfflineMode = [](const std::string& g) { return hasOfflineMode(g); };
    h.isPortraitGameEnabled = [](const std::string& g) { return isPortraitGameEnabled(g); };
    h.isGooglePlayPC = [] { return isGooglePlayPC(); };
    h.fps = [] { return static_cast<double>(getFps()); };
    h.appAndVersion = [] { return getAppAndVersion(); };
    h.quitApp = [] {
        if (quit) quit();
    };
    h.forceCoinsUpdate = [] { CoinsManager::forceUpdate = true; };
    h.setUserCoinsCache = [](double c) { UserCredit::userCoinsCache = c; };
    h.seasonalEvent = [] { return seasonalEvent(); };
    ScreenHooks::set(h);
}

// ================================================================ facts

std::string Entry::getEnviroment() {
    if (DeviceID::isQuelmarDevice()) {
        FORCE_ENV = "homo";
        return "homo";
    }
    return FORCE_ENV.value_or("prod");
}

bool Entry::isONLINE() {
    return !FORCE_ENV || *FORCE_ENV == "prod";
}

bool Entry::isCheatAllowed() {
    if (!isONLINE()) return true;
    auto user = DIVUUser::getInstance();
    if (!user) return false;
    const std::string domain = ResourceBundle::getConf("staff_mail_domain");
    auto at = user->email.find('@');
    return at != std::string::npos && !domain.empty() && user->email.substr(at + 1) == domain && user->active;
}

bool Entry::checkUserMessageActivateCheat(const std::string& msg) {
    if (!isCheatAllowed()) return false;
    auto words = commaList(ResourceBundle::getConf("staff_cheat_words"));
    return std::find(words.begin(), words.end(), msg) != words.end();
}

void Entry::setDescriptor(Descriptor d) {
    heldDescriptor() = std::move(d);
    appGameTypeCache.reset();
}

const Entry::Descriptor& Entry::descriptor() {
    return heldDescriptor();
}

std::string Entry::getAppId() {
    return descriptor().id;
}

std::string Entry::getAppGameType() {
    if (appGameTypeCache) return *appGameTypeCache;
    std::string country;
    {
        std::string locale = ResourceBundle::currentLocale;  // "_pt_BR"
        auto last = locale.rfind('_');
        if (last != std::string::npos) country = lower(locale.substr(last + 1));
    }
    std::string key = getAppId();
    replaceFirst(key, country + ".com.");
    replaceFirst(key, ".mobile");
    replaceFirst(key, ".huawei");
    if (key == "domino") key = "tessaly";
    appGameTypeCache = key;
    return key;
}

std::string Entry::getAppVersion() {
    return descriptor().versionLabel;
}

std::optional<int> Entry::getAppVersionCode() {
    std::vector<int> parts;
    std::stringstream in(descriptor().versionNumber);
    std::string item;
    while (std::getline(in, item, '.')) {
        try {
            size_t used = 0;
            parts.push_back(std::stoi(item, &used));
            if (used != item.size()) return std::nullopt;
        } catch (...) {
            return std::nullopt;
        }
    }
    if (parts.size() != 3) return std::nullopt;
    return parts[0] * 1000000 + parts[1] * 1000 + parts[2];
}

std::string Entry::getAppAndVersion() {
    std::string key = getAppGameType();
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key + " " + getAppVersion();
}

std::string Entry::getAppName() {
    return descriptor().fileName;
}

int Entry::getFps() {
    if (badDevice) return 24;
    if (apiLevel >= 33) return 60;
    if (apiLevel >= 30) return 40;
    return 30;
}

bool Entry::isGooglePlayPC() {
    if (!googlePlayPC) {
        try {
            googlePlayPC = CoreServices::deviceInfoAvailable() && deviceFact("model") == "HPE device";
        } catch (const std::exception&) {
            googlePlayPC = false;
        }
    }
    return *googlePlayPC;
}

bool Entry::hasOfflineMode(const std::string& game) {
    return inList(ResourceBundle::offlineGames, game);
}

bool Entry::isOriantationChangeEnabled(const std::string& game) {
    return inList(ResourceBundle::portraitGames, game);
}

int Entry::getStageWidth() {
    return DesignSpace::stageShortSide();
}

int Entry::getStageHeight() {
    return DesignSpace::stageLongSide();
}

std::optional<std::string> Entry::getCurrentRoom() {
    // The tables of the games say their room type; until they exist no table is on screen.
    return std::nullopt;
}

bool Entry::isPortraitGameEnabled(const std::string& game) {
    auto& store = Register::getInstance();
    if (instance && instance->gameTableActive()) return !Screen::isLandscape();
    const std::string inGame = store.getString("preferredOrientationInGame", "landscape");
    if (!store.get("enablePortraitGame", true).toBoolean() && inGame == "landscape") return false;
    const std::string preferred =
        store.getString("preferredOrientationInGame", isGooglePlayPC() ? "landscape" : "portrait");
    return (game.empty() || isOriantationChangeEnabled(game)) && preferred == "portrait";
}

bool Entry::cacheAsBitmapSupported() {
    if (cacheAsBitmapCache) return *cacheAsBitmapCache;
    try {
        const bool gpu = lower(descriptor().renderMode).find("gpu") != std::string::npos;
        logger().debug("gpuEnabled: {}", gpu);
        if (!gpu) return *(cacheAsBitmapCache = false);
        if (CoreServices::deviceInfoAvailable()) {
            std::string brand = lower(deviceFact("brand"));
            if (brand == "lge" || brand == "xiaomi" || brand == "huawei") {
                logger().debug("brand: {}", brand);
                return *(cacheAsBitmapCache = false);
            }
            std::string device = lower(deviceFact("device"));
            if (device == "a10s" || device == "hit_p12" || device == "dandelion") {
                logger().debug("device: {}", device);
                return *(cacheAsBitmapCache = false);
            }
        }
        return *(cacheAsBitmapCache = true);
    } catch (const std::exception& e) {
        logger().error("cacheAsBitmapSupported: {}", e.what());
        return false;
    }
}

bool Entry::isInvokedFacebook() {
    if (invokeUrl.empty()) return false;
    const std::string site = ResourceBundle::getConf("site_url_simple_" + getEnviroment());
    const std::string shortLinks = ResourceBundle::getConf("attribution_short_link_domain");
    if (!site.empty() && invokeUrl.find(site) != std::string::npos) return false;
    if (invokeUrl == "ztq://easypush") return false;
    if (!shortLinks.empty() && invokeUrl.find(shortLinks) != std::string::npos) return false;
    return true;
}

void Entry::stopAllClips(pf::DisplayObjectContainer* clip, bool recursive, int depth) {
    if (!clip || depth > 6) return;
    for (const auto& child : clip->children()) {
        auto mc = std::dynamic_pointer_cast<pf::MovieClip>(child);
        if (!mc) continue;
        mc->gotoAndStop(1);
        if (recursive) stopAllClips(mc.get(), true, depth + 1);
    }
}

bool Entry::isWeakDevice(const std::string& code) {
    static const std::set<std::string> weak = {
        "a3core",    "dandelion", "aljeter",       "OP4F97",      "mdh15lm",    "malta",
        "cloud",     "merlinnfc", "ali",           "deen_sprout", "a02",        "lancelot",
        "fiji",      "dh0lm",     "merlin",        "sofiar",      "lima",       "channel",
        "sunny",     "doha",      "gta7litewifi",  "blue",        "a04e",       "mmh45lm",
        "borago",    "caprip",    "laurel_sprout", "cebu",        "capri",      "guamp",
        "mdh40lm",   "mdh35lm",   "lake_n",        "j6lte",       "j6primelte", "a10s",
        "galahad",   "sabahl",    "evert_nt",      "rav",         "ocean_t",    "mmh55lm",
        "mmh4p",     "cancunf",   "hawaiip",       "tapas",       "spes",       "fire",
        "borag",     "ginkgo",    "cancun",        "earth",       "a10",        "hawao",
        "curtana",   "coful",     "aruba",         "a01q",        "astro",      "devonf",
        "j8y18lte",  "secret",    "RE5C9F",        "a02q",        "a01core",    "blackjack",
        "lavender",  "alioth",    "fleur",         "pond",        "selene",     "angelica",
        "xun",       "m51",       "rhodec",        "kane_sprout", "corfu",      "gta7lite",
        "spesn",     "cyprus64",  "troika_sprout", "meh15lm",     "pokerp",     "wind",
        "maltose",   "citrus",    "camellian",     "fijisc",      "meh35lm",    "gto",
        "river",     "j4lte",     "Infinix-X669C", "gtowifi",     "heat",       "stone",
        "sapphiren", "rain",      "biloba",        "mmh4",        "munch",      "gale",
        "kiev",      "opal",      "klein",         "topaz",       "OP574FL1",   "ziyi",
        "eos",       "pomelo",    "willow",        "aether"};
    return weak.count(code) > 0;
}

void Entry::initializeOSProperties() {
    if (!osVersion.empty()) return;
    try {
        if (!CoreServices::deviceInfoAvailable()) throw std::runtime_error("no device-information service");
        osVersion = deviceFact("os.version");
        try {
            apiLevel = std::stoi(deviceFact("os.api_level"));
        } catch (const std::invalid_argument&) {
            apiLevel = 0;
        }
        googlePlayPC = deviceFact("model") == "HPE device";
        logger().info(" name:         {}", deviceFact("os.name"));
        logger().info(" type:         {}", deviceFact("os.type"));
        logger().info(" version:      {}", osVersion);
        logger().info(" API Level:    {}", apiLevel);
        const std::string device = deviceFact("device");
        logger().info(" device:       {}", device);
        logger().info(" model:        {}", lower(deviceFact("model")));
        logger().info("PlayPC: {}", *googlePlayPC);
        badDevice = isWeakDevice(device);
        logger().info("badDevice: {}", badDevice);
    } catch (const std::exception& e) {
        logger().error("initializeOSProperties: {}\n{}", e.what(), Logger::stackTrace());
    }
}

void Entry::resetFacts() {
    FORCE_ENV.reset();
    FORCE_SERVER_IP.reset();
    FORCE_EVENT.reset();
    FORCE_NEW_SITE = false;
    commandLineServer.reset();
    appGameTypeCache.reset();
    osVersion.clear();
    apiLevel = 0;
    googlePlayPC.reset();
    badDevice = false;
    cacheAsBitmapCache.reset();
    invokeUrl.clear();
    URL.clear();
    heldDescriptor() = Descriptor();
    appInitialized = false;
    offlineMode = false;
    solitaireAutoLogin = false;
    splashOnScreen = true;
}

}  // namespace zt
