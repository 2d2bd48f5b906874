/*
 * Builds market links from a store key and hands them to SystemLinks, after first trying to launch
 * the game itself when it is not the running app. The app's own store page takes the same route,
 * with the app id first cut down to a store key. The prefixes and the publisher name come from one
 * shared Settings object that callers can change.
 */
#include "utils/RateUtils.h"

#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/SystemLinks.h"

namespace zt {

namespace {
RateUtils::AppLauncher& launcher() {
    static RateUtils::AppLauncher l;
    return l;
}
std::string withoutFirst(std::string s, const std::string& part) {
    if (part.empty()) return s;
    auto at = s.find(part);
    if (at != std::string::npos) s.erase(at, part.size());
    return s;
}
std::string allGamesMapping(const std::string& key) {
    return key == "ludara" || key == "pavlue" || key == "sorvane" ? "zentaro" : key;
}
}  // namespace

RateUtils::Settings& RateUtils::settings() {
    static Settings s;
    return s;
}

void RateUtils::setAppLauncher(AppLauncher l) {
    launcher() = std::move(l);
}

std::string RateUtils::storeApplicationId(const std::string& storeKey) {
    return settings().storePackagePrefix + storeKey + ".mobile";
}

std::string RateUtils::storeLink(const std::string& storeKey) {
    return "market://details?id=" + storeApplicationId(storeKey);
}

void RateUtils::goToDefaultMarketORStore() {
    std::string id = AppShell::getAppId();
    // "br.com.zentaro.mobile" loses "br.com." here and ".mobile" below, which leaves the key
    // "zentaro".
    for (const auto& p : settings().countryPrefixes) id = withoutFirst(id, p);
    id = withoutFirst(id, ".mobile");
    id = withoutFirst(id, ".huawei");
    goToMarketOrStore(id);
}

void RateUtils::goToMarketOrStore(const std::string& gameIn) {
    std::string game = allGamesMapping(gameIn);
    // Without a launcher, or when the test or the launch returns false, control falls through to
    // the store page.
    if (game != AppShell::getAppGameType()) {
        std::string appId = storeApplicationId(game);
        std::string link = game + "://";
        auto& l = launcher();
        if (l.isInstalled && l.isInstalled(appId, link) && l.launch && l.launch(link)) return;
    }
    // Mapped only after the launch attempt, so the launcher is asked about "truco" itself while
    // the store page shown is that of "kelvira".
    if (game == "truco" || game == "trucomineiro") game = "kelvira";
    Logger::getLogger("utils::RateUtils").info("open store page of {}", game);
    SystemLinks::open(storeLink(game));
}

std::string RateUtils::publisherLink() {
    return "market://search?q=pub:" + settings().publisherName;
}

void RateUtils::goToPublisherPage() {
    Logger::getLogger("utils::RateUtils").info("open the store's page of the maker's apps");
    SystemLinks::open(publisherLink());
}

void RateUtils::openSettings() {
    SystemLinks::open(
        "intent:#Intent;action=android.intent.action.MAIN;category=android.intent.category.LAUNCHER;"
        "component=com.android.settings/.Settings;end");
}

}  // namespace zt
