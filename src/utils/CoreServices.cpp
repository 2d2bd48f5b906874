#include "utils/CoreServices.h"

#include <stdexcept>

#include "platform/loop/Trace.h"

namespace zt {

namespace {
CoreServices::Hooks& stored() {
    static CoreServices::Hooks h;
    return h;
}
}  // namespace

void CoreServices::set(Hooks hooks) {
    stored() = std::move(hooks);
}
CoreServices::Hooks& CoreServices::hooks() {
    return stored();
}

void CoreServices::log(const std::string& text, int level) {
    if (stored().log)
        stored().log(text, level);
    else
        pf::trace(text);
}
void CoreServices::logError(const std::string& text) {
    if (stored().logError)
        stored().logError(text);
    else
        pf::trace(text);
}
void CoreServices::propagateMethod(const std::string& method, const pf::List& args) {
    if (stored().propagateMethod) stored().propagateMethod(method, args);
}
void CoreServices::cleanCache() {
    if (stored().cleanCache) stored().cleanCache();
}
void CoreServices::cachedGet(const std::string& method, std::function<void(const pf::Value&)> callback,
                             int cacheTime, const pf::List& args, bool byName) {
    if (stored().cachedGet) stored().cachedGet(method, std::move(callback), cacheTime, args, byName);
}
std::string CoreServices::remoteString(const std::string& key, const std::string& def) {
    return stored().remoteString ? stored().remoteString(key, def) : def;
}
bool CoreServices::remoteBoolean(const std::string& key, bool def) {
    return stored().remoteBoolean ? stored().remoteBoolean(key, def) : def;
}
std::string CoreServices::remoteAllConfigs() {
    return stored().remoteAllConfigs ? stored().remoteAllConfigs() : std::string("{}");
}
bool CoreServices::remoteConfigStarted() {
    return stored().remoteConfigStarted ? stored().remoteConfigStarted() : false;
}
void CoreServices::trackCustomEvent(const std::string& name, const pf::Map& params) {
    if (stored().trackCustomEvent) stored().trackCustomEvent(name, params);
}
bool CoreServices::deviceInfoAvailable() {
    return stored().deviceInfoAvailable ? stored().deviceInfoAvailable() : false;
}
std::string CoreServices::deviceInfo(const std::string& name) {
    if (!stored().deviceInfo || !deviceInfoAvailable())
        throw std::runtime_error("the device-information service is not available");
    return stored().deviceInfo(name);
}
std::string CoreServices::manufacturer() {
    return stored().manufacturer ? stored().manufacturer() : std::string("Android Linux");
}
int CoreServices::adGameTest(const std::string& game) {
    return stored().adGameTest ? stored().adGameTest(game) : 0;
}
std::string CoreServices::selectedGameType() {
    return stored().selectedGameType ? stored().selectedGameType() : std::string();
}
std::string CoreServices::deepLinkFamily() {
    return stored().deepLinkFamily ? stored().deepLinkFamily() : std::string();
}
std::string CoreServices::lastRankeadaProLevel() {
    return stored().lastRankeadaProLevel ? stored().lastRankeadaProLevel() : std::string();
}
void CoreServices::closeWebViewer() {
    if (stored().closeWebViewer) stored().closeWebViewer();
}
void CoreServices::switchBannersOff() {
    if (stored().switchBannersOff) stored().switchBannersOff();
}

}  // namespace zt
