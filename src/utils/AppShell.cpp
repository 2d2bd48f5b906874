#include "utils/AppShell.h"

namespace zt {

namespace {
AppShell::Facts& stored() {
    static AppShell::Facts f;
    return f;
}
}  // namespace

void AppShell::set(Facts facts) { stored() = std::move(facts); }
const AppShell::Facts& AppShell::facts() { return stored(); }

std::string AppShell::getEnviroment() {
    std::string e = stored().enviroment ? stored().enviroment() : std::string();
    return e.empty() ? "prod" : e;
}
bool AppShell::isONLINE() { return stored().isONLINE ? stored().isONLINE() : true; }
std::string AppShell::getAppId() { return stored().appId ? stored().appId() : "br.com.zentaro.mobile"; }
std::string AppShell::getAppGameType() { return stored().appGameType ? stored().appGameType() : "zentaro"; }
std::string AppShell::getAppName() { return stored().appName ? stored().appName() : "ztgames"; }
std::string AppShell::getAppVersion() { return stored().appVersion ? stored().appVersion() : "1.0.0"; }
int AppShell::getAppVersionCode() { return stored().appVersionCode ? stored().appVersionCode() : 1000000; }

}  // namespace zt
