/*
 * Answers configuration lookups from a remote service, falling back to the caller's default when
 * the service has not been started or holds no text for the key. start() registers the built-in
 * defaults, begins the fetch and installs the service; the fetch listener then marks the values as
 * updated, which opens the string cache and makes isReady() true. The service, the cache and the
 * start time share one state object. The same readers are offered to the core code through hooks.
 */
#include "utils/RemoteConfigFirebase.h"

#include <nlohmann/json.hpp>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/value/Value.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/ScreenServices.h"

namespace zt {

// Set at the end of start(), while the flag below waits for the fetch. Between the two, strings
// are read from the service but not cached.
bool RemoteConfigFirebase::firebaseInitialized = false;
bool RemoteConfigFirebase::firebaseUpdated = false;

namespace {
struct RemoteConfigState {
    std::shared_ptr<RemoteConfigFirebase::Service> service;
    std::map<std::string, pf::Value> cache;
    // -1 means not taken yet; 0 is a valid time, the one clockNow() gives without an event loop.
    int64_t start = -1;
};
RemoteConfigState& remoteConfigState() {
    static RemoteConfigState s;
    return s;
}
int64_t clockNow() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->now() : 0;
}
}  // namespace

// The first call fixes the time. The readers call this and ignore the result, so that the timeout
// in isReady() counts from the earliest use, not from the first isReady().
int64_t RemoteConfigFirebase::startTime() {
    auto& s = remoteConfigState();
    if (s.start < 0) s.start = clockNow();
    return s.start;
}

const std::map<std::string, std::string>& RemoteConfigFirebase::startupDefaults() {
    static const std::map<std::string, std::string> d{
        {"daily_mission_enabled", "true"},
        {"DOMINO_PIECE_HINT", "true"},
        {"login_screen_with_connect_buttons_on_top", "true"},
        {"SHOW_INTERSTITIAL_INSIDE_GAME_PORTRAIT", "true"},
        {"REWARD_BONUS", "35"},
        {"SHOW_POKERS_AS_BANNER", "true"},
        {"FAST_GAME_CONFIG_TESSALY", "true"},
        {"FAST_GAME_CONFIG_KELVIRA", "true"},
        {"FAST_GAME_CONFIG_MORVANTI", "true"},
    };
    return d;
}

std::string RemoteConfigFirebase::getString(const std::string& key, const std::string& def, bool cached) {
    startTime();
    auto& s = remoteConfigState();
    if (!firebaseInitialized || !s.service) {
        pf::trace("ALERT: firebase not Initialized! Using default: " + def + " for " + key);
        return def;
    }
    // Caching waits for the fetch, because a default read earlier would otherwise stay in the
    // cache and hide the fetched value. An empty answer is not cached, so the service is asked
    // again next time.
    if (cached && firebaseUpdated) {
        auto it = s.cache.find(key);
        if (it != s.cache.end() && !it->second.toText().empty()) return it->second.toText();
        std::string v = s.service->getString(key);
        if (!v.empty()) {
            s.cache[key] = v;
            return v;
        }
        return def;
    }
    std::string v = s.service->getString(key);
    return v.empty() ? def : v;
}

int32_t RemoteConfigFirebase::getInt(const std::string& key, int32_t def) {
    startTime();
    auto& s = remoteConfigState();
    if (!firebaseInitialized || !s.service) return def;
    // The cache is shared with getString(), so the entry may have been stored as text, hence the
    // conversion.
    auto it = s.cache.find(key);
    if (it != s.cache.end()) return it->second.toInt();
    try {
        auto v = static_cast<int32_t>(s.service->getInt(key));
        // A zero alone is ambiguous. If the service's text is "0" the zero is real and gets
        // cached; if the text is empty the key has no value and the default is returned uncached.
        if (v == 0 && s.service->getString(key).empty()) {
            pf::trace("firebase config " + key + " using default value " + std::to_string(def),
                      pf::TraceLevel::Detail);
            return def;
        }
        s.cache[key] = v;
        return v;
    } catch (const std::exception&) {
        pf::trace("config not found: " + key);
        return def;
    }
}

bool RemoteConfigFirebase::isConfEnabled(const std::string& key, bool defaultEnabled) {
    // The default travels as text through the same comparison. Only the exact text "true" enables,
    // so "TRUE" or "1" reads as false.
    return getString(key, defaultEnabled ? "true" : "false", true) == "true";
}

std::vector<std::string> RemoteConfigFirebase::getConfList(const std::string& key,
                                                           const std::vector<std::string>& def) {
    std::string v = getString(key);
    if (v.empty()) return def;
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t c = v.find(',', start);
        // Parts are kept as they stand, without trimming and including empty ones: "a,,b" gives
        // "a", "" and "b".
        out.push_back(v.substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos) break;
        start = c + 1;
    }
    return out;
}

std::string RemoteConfigFirebase::getAllConfigs() {
    auto& s = remoteConfigState();
    nlohmann::json j = nlohmann::json::object();
    // Read straight from the service, past the cache; before start() the result is an empty
    // object, "{}".
    if (firebaseInitialized && s.service)
        for (const auto& k : s.service->keys()) j[k] = s.service->getString(k);
    return j.dump();
}

bool RemoteConfigFirebase::isReady() {
    if (firebaseUpdated) return true;
    // Once the time is up, callers are let through although nothing was fetched. firebaseUpdated
    // stays false, so string caching remains off until the fetch does complete.
    if (clockNow() - startTime() > READY_TIMEOUT_MS) {
        pf::trace("RC isReady timeout");
        return true;
    }
    return false;
}

void RemoteConfigFirebase::setFirebaseUpdated() {
    firebaseUpdated = true;
    auto& ui = ScreenServices::hooks();
    // The splash screen is removed here only if the hook reports the server call as completed.
    if (ScreenServices::ask(ui.onServerCallCompleted, false)) ScreenServices::run(ui.removeSplashScreen);
}

void RemoteConfigFirebase::start(std::shared_ptr<Service> service, std::function<void()> afterFetch) {
    startTime();
    service->setDefaults(startupDefaults());
    // The listener holds its own copy of afterFetch because it can run after start() has returned.
    // The updated flag is set first, so afterFetch already finds isReady() true.
    service->addFetchListener([afterFetch] {
        setFirebaseUpdated();
        if (afterFetch) afterFetch();
    });
    service->fetchAndActivate();
    service->setMinimumFetchInterval(AppShell::getEnviroment() == "prod" ? 3600 : 60);
    // The pointer is moved away here, so every use of the parameter has to stand above this line.
    remoteConfigState().service = std::move(service);
    firebaseInitialized = true;
    installCoreHooks();
}

void RemoteConfigFirebase::installCoreHooks() {
    auto& h = CoreServices::hooks();
    h.remoteString = [](const std::string& key, const std::string& def) { return getString(key, def); };
    h.remoteBoolean = [](const std::string& key, bool def) { return isConfEnabled(key, def); };
    h.remoteAllConfigs = [] { return getAllConfigs(); };
    h.remoteConfigStarted = [] { return firebaseInitialized; };
}

// The core hooks stay installed. They look up the shared state on each call, so after a reset they
// give defaults until start() runs again.
void RemoteConfigFirebase::reset() {
    remoteConfigState() = RemoteConfigState{};
    firebaseInitialized = false;
    firebaseUpdated = false;
}

}  // namespace zt
