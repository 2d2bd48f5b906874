// The application root's life time and its start-up road; the statics and the shared helpers.
#include "graphics/shell/Entry.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/NatixAnalyticsExtension.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/shell/EntryInternal.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/StageOrientationEvent.h"
#include "platform/native/AccessibilityKit.h"
#include "platform/native/DeviceKit.h"
#include "platform/native/LaunchLinks.h"
#include "savegame/SimpleWorker.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

bool Entry::appInitialized = false;
// A reference, not a copy: Entry::offlineMode and ShellConnection::offlineMode are one variable,
// and writing either changes both.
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

namespace detail::entry {

Logger& entryLogger() {
    return Logger::getLogger("graphics::Entry");
}

Register& store() {
    return Register::getInstance();
}

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Empty items are dropped, so "a,,b" gives "a" and "b". Spaces around an item are kept.
std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) out.push_back(item);
    return out;
}

void removeFromParent(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}

}  // namespace detail::entry

using namespace detail::entry;

namespace {

// Does not own the root; set in the constructor and cleared by the destructor.
Entry* instance = nullptr;

// Called from catch blocks, so it swallows whatever the analytics throw: a failed report must not
// replace the error being handled or stop the start-up steps that follow.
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
    // Outside the primordial worker the constructor ends here: connection_ stays null, instance is
    // not set, and onStageChanged makes the same check before it calls add().
    if (!SimpleWorker::isPrimordial()) return;
    instance = this;
    ResourceBundle::currentLocale = "_pt_BR";
    pf::DeviceKit::setKeepAwake(true);
    connection_ = std::make_unique<ShellConnection>(*this);
    installSeams();
    auto& st = store();
    // What the staff menu stored for this start; an environment given on the command line wins.
    if (!FORCE_ENV && st.hasKey("ENV")) FORCE_ENV = st.getString("ENV");
    // The stored address is taken only along with a stored "prod" environment. getConnection()
    // checks the environment again, so if the command line chose another one, this address is not
    // used.
    if (st.hasKey("ENV") && st.getString("ENV") == "prod" && st.hasKey("IP"))
        FORCE_SERVER_IP = st.getString("IP");
    if (st.hasKey("EVENT")) FORCE_EVENT = st.getString("EVENT");
    if (getEnviroment() != "prod") {
        Logger::setShowLogTime(true);
        entryLogger().debug("App Version: {}", getAppVersion());
    }
    // The first size check comes 10 s after construction; it then creates and starts a timer with
    // a 3 s interval. stageCheck_ keeps that timer alive for as long as the root lives.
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

// The scheduled calls and listeners capture `this`, so they are cancelled before any member is
// destroyed. The pointer is cleared only if it still names this root, which leaves a newer root's
// registration intact.
Entry::~Entry() {
    lifeOwner_.cancelAll();
    splashOwner_.cancelAll();
    if (instance == this) instance = nullptr;
}

// The stage is null when the root is taken off. added_ limits the set-up to the first stage, as a
// second add() would register the device listeners again and act twice on one event.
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
    // Any other stored value, an empty one included, leaves DesignSpace as it is. This comes ahead
    // of the delayed call below, which measures the screen and draws the splash.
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
    pf::LaunchLinks::instance().listen(
        [this](const pf::InvokeEvent& e) { onInvoke(e.reason, e.arguments); }, lifeOwner_);
    lifeOwner_.delayedCall(0.01, [this] {
        initScreenSize();
        drawNewSplash();
    });
    // A second sizing pass, 2.2 s after the root was added, which also rescales the splash and the
    // active screen's background. It is skipped once a loading banner or a game table is up.
    lifeOwner_.delayedCall(2.2, [this] {
        if (hasLoadingBanner() || gameTableActive()) return;
        initScreenSize();
        entryLogger().info("STAGE WIDTH: {}", StageMetrics::initW);
        entryLogger().info("STAGE heigth: {}", StageMetrics::initH);
        entryLogger().info("isLand: {}", isLandscape());
        if (splashScreen) scaleObj(splashScreen);
        if (Screen* a = getActiveScreen(); a && a->background) scaleObj(a->background);
    });
}

// May run more than once: watchingStage_ keeps the ADDED listener single, and repeated calls of
// initApp() are stopped by appInitialized.
void Entry::initAfterSplash() {
    // Whatever lands on the stage, in a screen or beside the screens, is translated and given press
    // feedback, and the floating video button stays above it.
    if (auto* s = getStage(); s && !watchingStage_) {
        watchingStage_ = true;
        s->addEventListener(
            pf::Event::ADDED, [](pf::Event& e) { translateAddedContent(e); }, lifeOwner_);
    }
    if (!DIVUSharedController::getInstance()) DIVUSharedController::initInstance();
    auto config = ResourceBundle::getConfig();
    auto messages = ResourceBundle::getMessages();
    // Either bundle may finish first. Both completions lead to initApp(), which returns while the
    // other is still loading, so the later one starts the app.
    for (const auto& bundle : {config, messages})
        if (!bundle->isLoaded())
            bundle->addEventListener(
                pf::Event::COMPLETE, [this](pf::Event&) { initApp(); }, lifeOwner_);
    // Bundles loaded before the road came here report no completion of their own.
    // A later run (a waiting splash's end) finds the app started and changes nothing.
    if (config->isLoaded() && messages->isLoaded() && !appInitialized)
        pf::EventLoop::current().post([this] { initApp(); }, lifeOwner_);
}

void Entry::initApp() {
    if (appInitialized) {
        entryLogger().warn("app already initialized");
        return;
    }
    entryLogger().debug("init app");
    if (!ResourceBundle::getConfig()->isLoaded()) {
        entryLogger().debug("config bundle not loaded yet");
        return;
    }
    if (!ResourceBundle::getMessages()->isLoaded()) {
        entryLogger().debug("message bundle not loaded yet");
        return;
    }
    // Set only after both bundle checks, so a call that came too early can be followed by one that
    // succeeds, and before the timed chain, so that another completion cannot start a second
    // chain.
    appInitialized = true;
    auto& loop = pf::EventLoop::current();
    // The steps are nested, so each delay counts from the step before: extensions at 1500 ms,
    // analytics at about 2000 ms, services and connection at about 2500 ms. lifeOwner_ ties them
    // to the root, and its destructor cancels what is still pending.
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

// Each group has its own try block, so a std::exception in the extensions, the news or the video
// button is logged and recorded while the road goes on to the connection.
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
    try {
        ShellHooks::hooks().startNews();
    } catch (const std::exception& e) {
        DIVUSharedController::log(std::string("Error on Entry.initApp(), NewsLoader.init(): ") + e.what(),
                                  DIVUSharedController::ERROR);
        recordError(e.what());
    }
    // The asset movies start a moment after the news feed.
    lifeOwner_.delayedCall(SERVICES_TO_MOVIES_MS / 1000.0,
                           [] { ExternalMovieClipsLoader::loadNextMovieClips(); });
    try {
        // One group: a button that fails leaves the handler unregistered.
        ShellHooks::hooks().startVideoButton();
        // The event loop keeps this handler and may outlive the root. A weak pointer neither
        // prolongs the root's life nor dangles; once the root is gone the handler does nothing.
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
        // getConnection() has already called connect() when the controller is attached to
        // connection_.
        auto* c = getConnection();
        if (c) connection_->attach(*c);
    } catch (const std::exception& e) {
        DIVUSharedController::log(std::string("Error on Entry.initApp(), code near getConnection(): ") +
                                      e.what() + "\n" + Logger::stackTrace(),
                                  DIVUSharedController::ERROR);
        recordError(e.what());
    }
}

// The environment picks the configuration keys: "prod" reads server_url_prod and server_port_prod.
// FORCE_SERVER_IP then replaces the address but keeps the port, and in "prod" only.
// commandLineServer comes last and replaces both in any environment, so it wins over the other
// two.
DIVUSharedController* Entry::getConnection() {
    const std::string env = getEnviroment();
    std::string address = ResourceBundle::getConf("server_url_" + env);
    int port = static_cast<int>(ResourceBundle::getConfNumber("server_port_" + env));
    if (env == "prod" && FORCE_SERVER_IP) {
        address = *FORCE_SERVER_IP;
        entryLogger().info("force server address: {}", address);
    }
    if (commandLineServer) {
        address = commandLineServer->first;
        port = commandLineServer->second;
    }
    entryLogger().debug("connect to " + address + ":" + std::to_string(port) + " env: " + env);
    // This method is static and can be called before initAfterSplash() has created the controller.
    if (!DIVUSharedController::getInstance()) DIVUSharedController::initInstance();
    auto* c = DIVUSharedController::getInstance();
    // An open socket whose version check never came back must go too, and so must one still opening.
    if (c->connectionOpened || c->checkConnection() || c->isOpening()) c->closeConnection();
    c->connect(address, port);
    return c;
}

// An exception_ptr cannot be inspected directly, so it is rethrown here to sort it by type.
// Something thrown that is not a std::exception has no message; it is wrapped in a runtime_error
// so that the log and the analytics still get a text.
void Entry::handleUncaughtError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        entryLogger().exception("Uncaugh Error", e);
        recordError(e.what());
    } catch (...) {
        const std::runtime_error wrapped("A non-Error or ErrorEvent was thrown and not caught: unknown");
        entryLogger().exception("Uncaugh Error", wrapped);
        recordError(wrapped.what());
    }
}

// Called by the timer set up in the constructor, so a size change that came without an event is
// picked up at the next tick. The rescale comes before the accessibility update, which runs only
// while a reader is active.
void Entry::checkStageSize() {
    doRescale();
    if (auto& reader = pf::AccessibilityKit::instance(); reader.isActive()) reader.updateProperties();
}

}  // namespace zt
