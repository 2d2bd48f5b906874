// The application root's facts about the environment, the edition and the version; the seams they fill.
#include "graphics/shell/Entry.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/EntryInternal.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/util/LobbySelection.h"
#include "platform/worker/Worker.h"
#include "system/SysContainer2.h"
#include "utils/AppShell.h"
#include "utils/CollectionUtils.h"
#include "utils/CoreServices.h"
#include "utils/DeviceID.h"
#include "utils/ResourceBundle.h"
#include "utils/WebViewer.h"

namespace zt {

using namespace detail::entry;

namespace {

// Cuts out only the first match and leaves the string alone when there is none, so a caller can
// try several fragments in turn without testing for each one.
void replaceFirst(std::string& s, const std::string& what) {
    if (what.empty()) return;
    auto p = s.find(what);
    if (p != std::string::npos) s.erase(p, what.size());
}

// The descriptor is built on first use and then shared: setDescriptor and resetFacts write this
// one object, and descriptor() hands out a reference to it, so a reference kept by a caller shows
// later changes.
Entry::Descriptor& heldDescriptor() {
    static Entry::Descriptor d;
    return d;
}

}  // namespace

// ================================================================ environment, edition, version

std::string Entry::getEnviroment() {
    // On these devices the answer is also written to FORCE_ENV. isONLINE looks at that variable
    // and not at the device, so the stored value is what makes it answer false; it stays until
    // resetFacts clears it.
    if (DeviceID::isQuelmarDevice()) {
        FORCE_ENV = "homo";
        return "homo";
    }
    return FORCE_ENV.value_or("prod");
}

bool Entry::isONLINE() {
    // An unset value counts as production, in step with the "prod" that getEnviroment falls back
    // to.
    return !FORCE_ENV || *FORCE_ENV == "prod";
}

bool Entry::isCheatAllowed() {
    // Outside production everybody may cheat, signed in or not. In production it takes a
    // signed-in, active user whose mail domain equals the configured one.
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
    // The whole message has to equal one listed word; a word inside a longer sentence does not
    // count. The list holds no empty items, so an empty message finds nothing.
    return std::find(words.begin(), words.end(), msg) != words.end();
}

void Entry::setDescriptor(Descriptor d) {
    heldDescriptor() = std::move(d);
    // The game type is derived from the descriptor's id, so the cached one must go with the old
    // descriptor; otherwise getAppGameType would keep answering for the former id.
    appGameTypeCache.reset();
}

const Entry::Descriptor& Entry::descriptor() {
    return heldDescriptor();
}

std::string Entry::getAppId() {
    return descriptor().id;
}

std::string Entry::getAppGameType() {
    // Worked out once and then kept, so a later change of locale has no effect until setDescriptor
    // or resetFacts drops the cache.
    if (appGameTypeCache) return *appGameTypeCache;
    std::string country;
    {
        std::string locale = ResourceBundle::currentLocale;  // "_pt_BR"
        auto last = locale.rfind('_');
        // The country is the part after the last underscore, in lower case: "_pt_BR" gives "br".
        if (last != std::string::npos) country = lower(locale.substr(last + 1));
    }
    std::string key = getAppId();
    // Example with country "br": "br.com.domino.mobile" loses "br.com." and becomes
    // "domino.mobile", loses ".mobile" and becomes "domino", and the next test turns that into
    // "tessaly". An id without these fragments passes through unchanged.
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

// Turns a three-part version into one comparable number: "2.15.3" gives 2 * 1000000 + 15 * 1000 +
// 3 = 2015003. Larger versions give larger numbers as long as the last two parts stay below 1000.
std::optional<int> Entry::getAppVersionCode() {
    std::vector<int> parts;
    std::stringstream in(descriptor().versionNumber);
    std::string item;
    while (std::getline(in, item, '.')) {
        try {
            size_t used = 0;
            parts.push_back(std::stoi(item, &used));
            // stoi stops quietly at the first character that is no digit, so "3b" would pass as 3;
            // comparing the consumed length rejects it. An empty or too large part throws and ends
            // in the catch below.
            if (used != item.size()) return std::nullopt;
        } catch (...) {
            return std::nullopt;
        }
    }
    // Exactly three parts are accepted, so "2.15" has no code.
    if (parts.size() != 3) return std::nullopt;
    return parts[0] * 1000000 + parts[1] * 1000 + parts[2];
}

std::string Entry::getAppAndVersion() {
    std::string key = getAppGameType();
    // toupper is undefined for negative values, which a plain char may hold, hence the unsigned
    // char parameter.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key + " " + getAppVersion();
}

std::string Entry::getAppName() {
    return descriptor().fileName;
}

// ================================================================ forgetting them

void Entry::resetFacts() {
    FORCE_ENV.reset();
    FORCE_SERVER_IP.reset();
    FORCE_EVENT.reset();
    SeasonalEvent::resetDialog();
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
    // True is the state before any splash is removed: buildGameChoiceScreen reads this flag when
    // it adds its screen, and removeSplashScreen does nothing to the splash while it is false.
    splashOnScreen = true;
}

// ================================================================ the seams

void Entry::installSeams() {
    // Works on a copy of the current facts, so entries not assigned below keep their values when
    // the set is stored again.
    AppShell::Facts f = AppShell::facts();
    // The seams hold functions, not values. Each call asks anew, so a descriptor or environment
    // set after this point still shows.
    f.enviroment = [] { return getEnviroment(); };
    f.isONLINE = [] { return isONLINE(); };
    f.appId = [] { return getAppId(); };
    f.appGameType = [] { return getAppGameType(); };
    f.appName = [] { return getAppName(); };
    f.appVersion = [] { return getAppVersion(); };
    // Readers of this fact get a plain int, so a version that cannot be read as three numbers
    // arrives as 0.
    f.appVersionCode = [] { return getAppVersionCode().value_or(0); };
    f.isPrimordial = [] { return pf::Worker::isPrimordial(); };
    f.isPortraitGameEnabled = [](const std::string& g) { return isPortraitGameEnabled(g); };
    f.maxH = [] { return Screen::getMaxH(); };
    // The staff menu's new-site switch; the new site is the preview host the web view rewrites to.
    f.forceNewSite = [] { return FORCE_NEW_SITE; };
    f.newSiteUrl = [] { return "https://" + WebViewer::hosts().preview + "/"; };
    AppShell::set(f);
    CollectionUtils::setDeckRandom([]() -> Random& { return SysContainer2::rd(); });
    CoreServices::hooks().selectedGameType = [] { return LobbySelection::selectedGameType.value_or(""); };
    // Only fills a gap: device hooks installed before this call stay in force.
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
            // Names not listed above yield an empty string.
            return "";
        };
    }
    DIVUUser::Server server;
    server.call = [](const std::string& method, pf::List args, DIVUUser::ResultCallback onResult,
                     DIVUUser::ResultCallback onError) {
        auto* c = DIVUSharedController::getInstance();
        if (!c) {
            // Without a controller the caller hears of the failure at once, with a null value, and
            // does not wait for an answer that cannot come.
            if (onError) onError(pf::Value::null());
            return;
        }
        auto list = std::make_shared<pf::List>(std::move(args));
        // A false return is treated like a missing controller: the error callback, if there is
        // one, gets null.
        if (!c->propagateMethodWithErrorCallback(method, onResult, onError, list) && onError)
            onError(pf::Value::null());
    };
    server.cachedGet = [](const std::string& method, pf::List args, int cacheMs,
                          DIVUUser::ResultCallback cb) {
        // Without a controller nothing is asked and the callback does not run, unlike the call
        // above, which reports through onError.
        if (auto* c = DIVUSharedController::getInstance())
            c->get(method, std::move(cb), cacheMs, std::make_shared<pf::List>(std::move(args)), false, true);
    };
    DIVUUser::setServer(server);
    DIVUUser::hooks().activeScreenIsLoginScreen = [] {
        Screen* a = Screen::activeScreen();
        return a && a->is(ScreenKind::Login);
    };
    DIVUUser::hooks().isLandscape = [] { return Screen::isLandscape(); };
    // Again a copy that is changed and then stored; none of the assignments below takes effect
    // before the final set.
    auto h = ScreenHooks::hooks();
    h.offlineMode = [] { return offlineMode; };
    h.inReconnection = [] {
        Entry* root = getInstance();
        // A reconnection is recognised by its running check timer; with no root there is none.
        return root && root->connection_->checkIfOnlineTimer != nullptr;
    };
    h.splashOnScreen = [] { return splashOnScreen; };
    h.splashClip = []() -> pf::DisplayObject* {
        Entry* root = getInstance();
        return root ? root->splashScreen.get() : nullptr;
    };
    h.hasOfflineMode = [](const std::string& g) { return hasOfflineMode(g); };
    h.isPortraitGameEnabled = [](const std::string& g) { return isPortraitGameEnabled(g); };
    h.isGooglePlayPC = [] { return isGooglePlayPC(); };
    h.fps = [] { return static_cast<double>(getFps()); };
    h.appAndVersion = [] { return getAppAndVersion(); };
    h.quitApp = [] {
        // The quit function may be unset, and calling an empty one would throw.
        if (quit) quit();
    };
    h.forceCoinsUpdate = [] { CoinsManager::forceUpdate = true; };
    h.setUserCoinsCache = [](double c) { UserCredit::userCoinsCache = c; };
    h.seasonalEvent = [] { return SeasonalEvent::getEventByDate(); };
    ScreenHooks::set(h);
}

}  // namespace zt
