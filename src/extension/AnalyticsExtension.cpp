/*
 * Applies the shared rules to analytics events and hands them to virtual operations that send
 * nothing in this base. init() asks initImpl() to start the service, then passes the opening
 * events to trackEventObject(), which checks the remote gate, fills in app, game and room context,
 * and ends in trackCustomEventObject(). The once-per-run flag and the link settings are static, so
 * all instances share them.
 */
#include "extension/AnalyticsExtension.h"

#include "extension/ExtensionManager.h"
#include "extension/ParamsAnalytics.h"
#include "platform/net/URLRequest.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {
bool& initFlag() {
    static bool f = false;
    return f;
}
std::string analyticsLower(std::string s) {
    // std::tolower is undefined for negative values, which bytes above 127 become where char is
    // signed, hence the cast to unsigned char.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

bool AnalyticsExtension::initialised() {
    return initFlag();
}

void AnalyticsExtension::resetRun() {
    initFlag() = false;
}

AnalyticsExtension::LinkSettings& AnalyticsExtension::linkSettings() {
    static LinkSettings s;
    return s;
}

bool AnalyticsExtension::gateOpen() {
    return RemoteConfigFirebase::isConfEnabled("SEND_EVENT_FIREBASE_ATTRIX",
                                               AppShell::getEnviroment() == "prod");
}

void AnalyticsExtension::init() {
    if (initFlag()) return;
    std::string key = ResourceBundle::getConf(AppShell::getAppGameType() + "_google_analytics_android");
    // A false result, which this base gives, leaves the flag unset, so no opening event goes out
    // and a later init() tries again.
    if (!initImpl(key)) {
        ExtensionManager::log("AnalyticsExtension.init() GOOGLE ANALYTICS NOT SUPPORTED!");
        return;
    }
    // With the game type "poker" the names are "app_open" and "app_open_poker". Both still pass
    // the gate in trackEventObject(), and the flag is set afterwards even if the gate held them
    // back, so a later init() does not repeat them.
    for (const std::string& name : {std::string("app_open"), "app_open_" + AppShell::getAppGameType()}) {
        EventAnalytics e(name);
        e.params.put("app_package", AppShell::getAppId());
        e.params.put("app_version", AppShell::getAppVersion());
        trackEventObject(e);
    }
    initFlag() = true;
}

bool AnalyticsExtension::initImpl(const std::string&) {
    ExtensionManager::log("AnalyticsExtension.initImpl()");
    return false;
}

bool AnalyticsExtension::isSupportedImpl() {
    ExtensionManager::log("AnalyticsExtension.isSupportedImpl()");
    return false;
}

void AnalyticsExtension::setUserId(const std::string& id) {
    userId_ = id;
    setCrashLyticsUserId(id);
    setFirebaseUserId(id);
}

void AnalyticsExtension::trackScreenView(const std::string& screenName) {
    ExtensionManager::log("AnalyticsExtension.trackScreenView() " + screenName);
}

void AnalyticsExtension::trackEventObject(EventAnalytics& event) {
    // A closed gate drops the event before its record is touched; nothing is queued for later.
    if (!gateOpen()) return;
    auto& ui = ScreenServices::hooks();
    event.params.put("app_package", AppShell::getAppId());
    event.params.put("app_version", AppShell::getAppVersion());
    std::string game = CoreServices::selectedGameType();
    if (!game.empty()) event.params.put("game_type", game);
    std::string room = ScreenServices::ask(ui.selectedRoomType, std::string());
    if (!room.empty()) {
        event.params.put("room_type", room);
        if (room == "TREINO")
            event.params.put("bot_level",
                             ScreenServices::ask(ui.currentDificultyName, std::string("unknown_bot")));
        if (room == "RANKEADAPRO") event.params.put("table_level", CoreServices::lastRankeadaProLevel());
    }
    trackCustomEventObject(event);
}

void AnalyticsExtension::trackUnlockAchievementEvent(int achievementId, int botDifficulty,
                                                     const std::string& character) {
    // Both events go through the manager's instance and not this object, so that instance's
    // trackCustomEventObject() receives them.
    auto& analytics = ExtensionManager::getAnalytics();
    EventAnalytics unlock(EventAnalytics::UNLOCK_ACHIEVEMENT);
    unlock.params.put(ParamsAnalytics::ACHIEVEMENT_ID, achievementId);
    analytics.trackEventObject(unlock);
    // A negative difficulty means there is no level to report: -1 sends one event, while 0 sends
    // two.
    if (botDifficulty < 0) return;
    EventAnalytics level(EventAnalytics::LEVEL_UP);
    level.params.put(ParamsAnalytics::LEVEL, botDifficulty);
    level.params.put(ParamsAnalytics::CHARACTER, character);
    analytics.trackEventObject(level);
}

void AnalyticsExtension::trackSocialEvent(const std::string& network, const std::string& action,
                                          const std::string& target, const std::string&) {
    ExtensionManager::log("AnalyticsExtension.trackSocialEvent() " + network + " " + action + " " + target);
}

void AnalyticsExtension::createDynamicLink(const std::string& gameType, const std::string& link,
                                           const std::string&, const std::string&,
                                           std::function<void(const std::string&)> callback) {
    const auto& s = linkSettings();
    std::string game = analyticsLower(gameType);
    // The match is exact after lowering: "Poker" gets a package ending in "poker.mobile" and a
    // bundle ending in "poker", while an unlisted type falls back to the all-games pair.
    bool ownApp = game == "bingo" || game == "poker" || game == "pokertexas" || game == "scopa";
    std::string apn = ownApp ? "com.nordel." + game + ".mobile" : s.allGamesPackage;
    std::string ibi = ownApp ? "com.nordel." + game : s.allGamesBundle;
    // Escaping keeps an & or ? inside the link from being read as part of the outer query.
    std::string out =
        s.shortLinkDomain + "/?link=" + pf::URLRequest::escape(link) + "&apn=" + apn + "&ibi=" + ibi;
    if (callback) callback(out);
}

}  // namespace zt
