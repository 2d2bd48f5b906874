/*
 * Answers questions about the running app from one shared set of callbacks, with a fixed default
 * where none is set. Callbacks are asked again at each request, so answers may change between
 * calls. Languages and resource paths also fall back on environment variables.
 */
#include "utils/AppShell.h"

#include <filesystem>

#include <cstdlib>

namespace zt {

namespace {
AppShell::Facts& shellFacts() {
    static AppShell::Facts f;
    return f;
}
}  // namespace

// Replaces the whole set: a callback left empty in facts goes back to its default, even if an
// earlier call had set it.
void AppShell::set(Facts facts) {
    shellFacts() = std::move(facts);
}
const AppShell::Facts& AppShell::facts() {
    return shellFacts();
}

std::string AppShell::getEnviroment() {
    std::string e = shellFacts().enviroment ? shellFacts().enviroment() : std::string();
    return e.empty() ? "prod" : e;
}
bool AppShell::isONLINE() {
    return shellFacts().isONLINE ? shellFacts().isONLINE() : true;
}
std::string AppShell::getAppId() {
    return shellFacts().appId ? shellFacts().appId() : "br.com.zentaro.mobile";
}
std::string AppShell::getAppGameType() {
    return shellFacts().appGameType ? shellFacts().appGameType() : "zentaro";
}
std::string AppShell::getAppName() {
    return shellFacts().appName ? shellFacts().appName() : "ztgames";
}
std::string AppShell::getAppVersion() {
    return shellFacts().appVersion ? shellFacts().appVersion() : "1.0.0";
}
int AppShell::getAppVersionCode() {
    return shellFacts().appVersionCode ? shellFacts().appVersionCode() : 1000000;
}

std::vector<std::string> AppShell::preferredLanguages() {
    // A set callback has the last word: if its list is empty, the environment variables are not
    // read and deviceLocale gives en_US.
    if (shellFacts().preferredLanguages) return shellFacts().preferredLanguages();
    std::vector<std::string> out;
    // Splits at colons only for LANGUAGE: pt_BR:en gives two entries, while the other variables
    // are taken whole. C and POSIX name no language and are dropped.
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

std::string AppShell::deviceLocale() {
    for (std::string lang : preferredLanguages()) {
        // de_AT.UTF-8@euro becomes de_AT here, and the loop below turns pt-BR into pt_BR; a text
        // with neither mark stays whole, as substr accepts npos.
        lang = lang.substr(0, lang.find_first_of(".@"));
        for (char& c : lang)
            if (c == '-') c = '_';
        if (!lang.empty()) return lang;
    }
    return "en_US";
}

std::string AppShell::resourcePath(const std::string& relative) {
    std::string root = shellFacts().resourceRoot ? shellFacts().resourceRoot() : std::string();
    if (root.empty()) {
        const char* env = std::getenv("ZT_RESOURCE_ROOT");
        root = env ? env : "";
    }
    // With no root given, the path stays relative to the working folder; a build with
    // ZT_SOURCE_ROOT turns to the source tree only when the file is missing here and present
    // there.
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
    return shellFacts().forceNewSite ? shellFacts().forceNewSite() : false;
}
std::string AppShell::newSiteUrl() {
    return shellFacts().newSiteUrl ? shellFacts().newSiteUrl() : "https://new.site.example.com/";
}
bool AppShell::isPrimordial() {
    return shellFacts().isPrimordial ? shellFacts().isPrimordial() : true;
}
bool AppShell::isPortraitGameEnabled(const std::string& game) {
    return shellFacts().isPortraitGameEnabled ? shellFacts().isPortraitGameEnabled(game) : true;
}
int AppShell::getMaxH() {
    return shellFacts().maxH ? shellFacts().maxH() : 640;
}

}  // namespace zt
