/*
 * Forwards calls of the core runtime to functions that other parts of the app install in one
 * shared Hooks table. Each method tests its hook on every call: an installed one gets the
 * arguments, an empty one leaves a default, a trace line or no effect. Only deviceInfo throws by
 * itself instead of giving a default. Hooks can therefore be installed in any order, and a caller
 * sees them from its next call on.
 */
#include "utils/CoreServices.h"

#include <stdexcept>

#include "platform/loop/Trace.h"

namespace zt {

namespace {
// A function-local static is built at first use, so the table exists even for a call made during
// static initialisation.
CoreServices::Hooks& coreHooks() {
    static CoreServices::Hooks h;
    return h;
}
}  // namespace

// Replaces the whole table: a hook left empty in the argument is lost even if it was installed
// before. To add a single hook, assign its field through hooks().
void CoreServices::set(Hooks hooks) {
    coreHooks() = std::move(hooks);
}
CoreServices::Hooks& CoreServices::hooks() {
    return coreHooks();
}

// The level reaches only the hook; the trace fallback prints the text without it.
void CoreServices::log(const std::string& text, int level) {
    if (coreHooks().log)
        coreHooks().log(text, level);
    else
        pf::trace(text);
}
void CoreServices::logError(const std::string& text) {
    if (coreHooks().logError)
        coreHooks().logError(text);
    else
        pf::trace(text);
}
void CoreServices::propagateMethod(const std::string& method, const pf::List& args) {
    if (coreHooks().propagateMethod) coreHooks().propagateMethod(method, args);
}
void CoreServices::cleanCache() {
    if (coreHooks().cleanCache) coreHooks().cleanCache();
}
void CoreServices::cachedGet(const std::string& method, std::function<void(const pf::Value&)> callback,
                             int cacheTime, const pf::List& args, bool byName) {
    if (coreHooks().cachedGet) coreHooks().cachedGet(method, std::move(callback), cacheTime, args, byName);
}
// The hook gets the default too, so it can return it for a key it does not know.
std::string CoreServices::remoteString(const std::string& key, const std::string& def) {
    return coreHooks().remoteString ? coreHooks().remoteString(key, def) : def;
}
bool CoreServices::remoteBoolean(const std::string& key, bool def) {
    return coreHooks().remoteBoolean ? coreHooks().remoteBoolean(key, def) : def;
}
std::string CoreServices::remoteAllConfigs() {
    // An empty JSON object, so a reader that parses the result still gets valid JSON.
    return coreHooks().remoteAllConfigs ? coreHooks().remoteAllConfigs() : std::string("{}");
}
bool CoreServices::gameServerConnected() {
    return coreHooks().gameServerConnected ? coreHooks().gameServerConnected() : false;
}

bool CoreServices::remoteConfigStarted() {
    return coreHooks().remoteConfigStarted ? coreHooks().remoteConfigStarted() : false;
}
void CoreServices::trackCustomEvent(const std::string& name, const pf::Map& params) {
    if (coreHooks().trackCustomEvent) coreHooks().trackCustomEvent(name, params);
}
bool CoreServices::deviceInfoAvailable() {
    return coreHooks().deviceInfoAvailable ? coreHooks().deviceInfoAvailable() : false;
}
// Needs both the getter and a positive deviceInfoAvailable(), which is false without its own hook;
// installing the getter alone still throws.
std::string CoreServices::deviceInfo(const std::string& name) {
    if (!coreHooks().deviceInfo || !deviceInfoAvailable())
        throw std::runtime_error("the device-information service is not available");
    return coreHooks().deviceInfo(name);
}
// DeviceID lowercases this text and looks for "android" in it, so the default makes the platform
// count as Android.
std::string CoreServices::manufacturer() {
    return coreHooks().manufacturer ? coreHooks().manufacturer() : std::string("Android Linux");
}
int CoreServices::adGameTest(const std::string& game) {
    return coreHooks().adGameTest ? coreHooks().adGameTest(game) : 0;
}
std::string CoreServices::selectedGameType() {
    return coreHooks().selectedGameType ? coreHooks().selectedGameType() : std::string();
}
std::string CoreServices::deepLinkFamily() {
    return coreHooks().deepLinkFamily ? coreHooks().deepLinkFamily() : std::string();
}
std::string CoreServices::lastRankeadaProLevel() {
    return coreHooks().lastRankeadaProLevel ? coreHooks().lastRankeadaProLevel() : std::string();
}
void CoreServices::closeWebViewer() {
    if (coreHooks().closeWebViewer) coreHooks().closeWebViewer();
}
void CoreServices::switchBannersOff() {
    if (coreHooks().switchBannersOff) coreHooks().switchBannersOff();
}

}  // namespace zt
