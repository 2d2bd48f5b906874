#include "utils/AppShell.h"

#include <filesystem>

#include <cstdlib>

namespace zt {

namespace {
AppShell::Facts& stored() {
    static AppShell::Facts f;
    return f;
}
}  // namespace

void AppShell::set(Facts facts) {
    stored() = std::move(facts);
}
const AppShell::Facts& AppShell::facts() {
    return stored();
}

std::string AppShell::getEnviroment() {
    std::string e = stored().enviroment ? stored().enviroment() : std::string();
    return e.empty() ? "prod" : e;
}
bool AppShell::isONLINE() {
    return stored().isONLINE ? stored().isONLINE() : true;
}
std::string AppShell::getAppId() {
    return stored().appId ? stored().appId() : "br.com.zentaro.mobile";
}
std::string AppShell::getAppGameType() {
    return stored().appGameType ? stored().appGameType() : "zentaro";
}
std::string AppShell::getAppName() {
    return stored().appName ? stored().appName() : "ztgames";
}
std::string AppShell::getAppVersion() {
    return stored().appVersion ? stored().appVersion() : "1.0.0";
}
int AppShell::getAppVersionCode() {
    return stored().appVersionCode ? stored().appVersionCode() : 1000000;
}

std::vector<std::string> AppShell::preferredLanguages() {
    if (stored().preferredLanguages) return stored().preferredLanguages();
    std::vector<std::string> out;
    auto addList = [&](const char* text, bool colonList) {
        if (!text || !*text) return;
        std::string s(text);
        size_t start = 0;
        for (;;) {
            size_t p = colonList ? s.find(':', start) : std::string::npos;
            std::string item = s.substr(start, p == std::string::npos ? std::string::npos : p - start);
            if (!item.empty() && item != "C" && item != "POSIX") out.push_back(item);
            if (p == std::string::npos) break;
            start = p + 1;
        }
    };
    addList(std::getenv("LANGUAGE"), true);
    addList(std::getenv("LC_ALL"), false);
    addList(std::getenv("LC_MESSAGES"), false);
    addList(std::getenv("LANG"), false);
    return out;
}

std::string AppShell::resourcePath(const std::string& relative) {
    std::string root = stored().resourceRoot ? stored().resourceRoot() : std::string();
    if (root.empty()) {
        const char* env = std::getenv("ZT_RESOURCE_ROOT");
        root = env ? env : "";
    }
    if (root.empty()) {
#ifdef ZT_SOURCE_ROOT
        // Run from elsewhere than the project folder (a test binary, a build dir):
        // the resources of the tree the program was built from.
        if (!std::filesystem::exists(relative) && std::filesystem::exists(std::string(ZT_SOURCE_ROOT) + "/" + relative))
            return std::string(ZT_SOURCE_ROOT) + "/" + relative;
#endif
        return relative;
    }
    return root.back() == '/' ? root + relative : root + "/" + relative;
}

bool AppShell::forceNewSite() {
    return stored().forceNewSite ? stored().forceNewSite() : false;
}
std::string AppShell::newSiteUrl() {
    return stored().newSiteUrl ? stored().newSiteUrl() : "https://new.site.example.com/";
}
bool AppShell::isPrimordial() {
    return stored().isPrimordial ? stored().isPrimordial() : true;
}
bool AppShell::isPortraitGameEnabled(const std::string& game) {
    return stored().isPortraitGameEnabled ? stored().isPortraitGameEnabled(game) : true;
}
int AppShell::getMaxH() {
    return stored().maxH ? stored().maxH() : 640;
}

}  // namespace zt
