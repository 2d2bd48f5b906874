/*
 * Reports matches, ad revenue and user identity to the attribution kit, and turns links the kit
 * resolves into invitations, table jumps or a stored pending link. init() subscribes
 * linkResolvedHandler() only once the kit has started. The handler works with two pairs of link
 * and parameters: the pending pair waits for readers such as getDeepLink() and the deepLinkFamily
 * hook, and clearDeepLink() moves it to the processed pair, against which repeats are checked.
 * createDynamicLink() packs its parameters under "_p", the same key the handler unpacks.
 */
#include "extension/NatixAttrix.h"

#include <cstdlib>

#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "platform/loop/EventLoop.h"
#include "platform/native/AttributionKit.h"
#include "platform/native/NativeSettings.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/JSONUtil.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {
pf::AttributionKit& attrixKit() {
    return pf::AttributionKit::instance();
}
// A variable that is set but empty counts as absent, so def is used.
std::string envOr(const char* name, const std::string& def) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : def;
}
std::string field(const pf::MapPtr& m, const char* key) {
    if (!m) return {};
    pf::Value v = m->getValue(key);
    return v.isNullish() ? std::string() : v.toText();
}
// Values are compared by their text, so two values of different kinds match if their texts do.
// Equal key counts, with each key of a found in b, make the key sets equal. Two null maps match; a
// null map and a real one do not.
bool sameParams(const pf::MapPtr& a, const pf::MapPtr& b) {
    if (!a || !b) return a == b;
    auto ka = a->getKeys();
    if (ka.size() != b->getKeys().size()) return false;
    for (const auto& k : ka)
        if (!b->contains(k) || a->getValue(k).toText() != b->getValue(k).toText()) return false;
    return true;
}
// Gives -1 when the table is missing, not a number or too large for int, because std::stoi throws
// in those cases. It stops at the first non-digit, so "12" and "12a" both give 12.
int tableOf(const pf::MapPtr& m) {
    try {
        return std::stoi(field(m, "table"));
    } catch (...) {
        return -1;
    }
}
}  // namespace

// A non-empty environment variable wins over the settings, separately for each value: the key can
// come from one source and the secret from the other.
NatixAttrix::Credentials NatixAttrix::credentials() {
    auto j = pf::NativeSettings::read("attribution");
    return {envOr("ZT_ATTRIBUTION_APP_KEY", pf::NativeSettings::text(j, "appKey")),
            envOr("ZT_ATTRIBUTION_APP_SECRET", pf::NativeSettings::text(j, "appSecret"))};
}

NatixAttrix::NatixAttrix() {
    // The lambda holds this, so the destructor clears the hook; otherwise a later call would read
    // a destroyed object. The family is looked up at call time and so follows the pending link.
    CoreServices::hooks().deepLinkFamily = [this] { return field(pendingDeepLinkParams, "family"); };
}

NatixAttrix::~NatixAttrix() {
    CoreServices::hooks().deepLinkFamily = nullptr;
}

void NatixAttrix::init() {
    Credentials c = credentials();
    ExtensionManager::log(std::string("NatixAttrix.init key present: ") + (c.appKey.empty() ? "no" : "yes") +
                          ", secret present: " + (c.appSecret.empty() ? "no" : "yes"));
    if (!attrixKit().initialise(c.appKey, c.appSecret)) {
        ExtensionManager::log("NatixAttrix.init falhou durante a inicialização");
        return;
    }
    attrixKit().events().on<pf::LinkResolvedEvent>(
        pf::LinkResolvedEvent::RESOLVED, [this](pf::LinkResolvedEvent& e) { linkResolvedHandler(e); },
        owner_);
}

void NatixAttrix::trackAd(const std::string& adPlatform, const std::string& currency, double valueMicros,
                          const std::string& adUnitId, const Extras& extras) {
    // Values come in millionths: 2500000 becomes 2.5. The kit gets each ad, even one worth zero,
    // while the stored total grows only by positive revenue.
    double revenue = valueMicros / 1000000.0;
    auto group = extras.find("mediation_group_name");
    attrixKit().reportAdRevenue({"AdMob", currency, adUnitId,
                                 group == extras.end() ? std::string() : group->second, adPlatform, revenue});
    if (revenue > 0) {
        auto& reg = Register::getInstance();
        reg.setValue("total_ad_revenue", reg.getNumber("total_ad_revenue", 0) + revenue);
        reg.save();
    }
}

void NatixAttrix::setDeviceToken(const std::string& token) {
    attrixKit().setDeviceToken(token);
}
void NatixAttrix::setCustomUserId(const std::string& userId) {
    attrixKit().setCustomUserId(userId);
}
void NatixAttrix::unsetCustomUserId() {
    attrixKit().unsetCustomUserId();
}

void NatixAttrix::matchEvent(const std::string& name, const std::string& gameType,
                             const std::string& roomType, bool training, const std::string& botDifficulty) {
    Extras a{{"atx_attr_game_type", gameType}, {"atx_attr_room", roomType}};
    // Outside training the bot level is absent from the event rather than sent empty.
    if (training) a["atx_attr_bot_level"] = botDifficulty;
    setSendEvent(name, a);
}
void NatixAttrix::setRegisterStartMatch(const std::string& g, const std::string& r, bool t,
                                        const std::string& b) {
    matchEvent("atx_start_match", g, r, t, b);
}
void NatixAttrix::setRegisterWinMatch(const std::string& g, const std::string& r, bool t,
                                      const std::string& b) {
    matchEvent("atx_win_match", g, r, t, b);
}
void NatixAttrix::setRegisterLostMatch(const std::string& g, const std::string& r, bool t,
                                       const std::string& b) {
    matchEvent("atx_lost_match", g, r, t, b);
}
void NatixAttrix::setPlayedMatches(int count) {
    setSendEvent("atx_played_" + std::to_string(count) + "_matches", {});
}

void NatixAttrix::setSendEvent(const std::string& name, const Extras& attributes) {
    if (!attrixKit().sendEvent(name, attributes))
        ExtensionManager::log("NatixAttrix.setSendEvent falhou ao enviar o evento: " + name);
}

void NatixAttrix::createDynamicLink(const std::string& gameType, int tableNumber, const std::string& position,
                                    const std::string& roomType, const std::string& userId,
                                    const std::string& userName,
                                    std::function<void(const std::string&)> callback) {
    std::string base =
        ZTStringUtils::trim(ResourceBundle::getConf("atx_deeplink_" + AppShell::getAppGameType()));
    std::string params = invitationJson(gameType, tableNumber, position, roomType, userName);
    ExtensionManager::log("NatixAttrix.createDynamicLink: baseLink: " + base + " referrerId: " + userId +
                          " referrerName: " + userName);
    // The bool result is dropped, so the callback gets the text whether the kit passes true or
    // false.
    attrixKit().createReferrerShortLink(base, userName, userId, {{"_p", params}},
                                        [callback](bool, const std::string& text) {
                                            if (callback) callback(text);
                                        });
}

void NatixAttrix::clearDeepLink() {
    // Without this return, a call with nothing pending would overwrite the processed pair with
    // empty values, and linkResolvedHandler() would no longer recognise a repeat.
    if (!pendingDeepLink) return;
    processedDeepLink = pendingDeepLink;
    processedLinkParams = pendingDeepLinkParams;
    pendingDeepLink.reset();
    pendingDeepLinkParams.reset();
}

// A link that is unusable or already processed returns early without stopping the event, so later
// listeners still see it; a link that is handled or kept stops it.
void NatixAttrix::linkResolvedHandler(pf::LinkResolvedEvent& e) {
    ExtensionManager::log("NatixAttrix.linkResolvedHandler deepLink: " + e.deepLink +
                          " passthrough: " + e.passthrough + " deferred: " + (e.deferred ? "true" : "false"));
    pf::MapPtr params;
    try {
        pf::Value parsed = JSONUtil::parse(e.passthrough);
        if (!parsed.isMap()) throw std::runtime_error("the passthrough is not a JSON object");
        pf::Value inner = parsed.map()->getValue("_p");
        // Without "_p" the outer object itself serves as the parameters. With it, the value is
        // used directly if it is an object, and is parsed as JSON text otherwise.
        if (!inner.isNullish()) {
            parsed = inner.isMap() ? inner : JSONUtil::parse(inner.toText());
            if (!parsed.isMap()) throw std::runtime_error("the \"_p\" parameters are not a JSON object");
        }
        params = parsed.map();
    } catch (const std::exception& ex) {
        ExtensionManager::log("NatixAttrix.linkResolvedHandler ignore a link without usable parameters: " +
                              std::string(ex.what()));
        return;
    }
    ExtensionManager::log("NatixAttrix params room_type: " + field(params, "room_type") +
                          " table: " + field(params, "table") + " user_name: " + field(params, "user_name") +
                          " game_type: " + field(params, "game_type") +
                          " position: " + field(params, "position") + " family: " + field(params, "family"));
    // Both the link and its parameters must match, so the same link with another table is handled
    // anew.
    if (processedDeepLink && *processedDeepLink == e.deepLink && sameParams(params, processedLinkParams)) {
        ExtensionManager::log("NatixAttrix.linkResolvedHandler ignore deep link: " + e.deepLink);
        return;
    }
    auto& ui = ScreenServices::hooks();
    const bool hasGame = params->hasValue("game_type");
    const std::string userName = field(params, "user_name");
    const std::string game = field(params, "game_type");
    const std::string room = field(params, "room_type");
    if (hasGame && !userName.empty()) {
        auto user = DIVUUser::getInstance();
        // The invitation is shown only to a logged-in user whose alias differs from the inviter's
        // name. In the other cases the link stays pending below, and the login screen is opened
        // unless the hook answers that login is done.
        if (DIVUUser::isLogged() && user && userName != user->alias) {
            ScreenServices::run(ui.showInviteGameNotification, userName, game, room, tableOf(params));
            processedDeepLink = e.deepLink;
            processedLinkParams = params;
            e.stopImmediatePropagation();
            return;
        }
        if (!ScreenServices::ask(ui.loginScreenLoggedIn, false)) ScreenServices::run(ui.openLoginScreen);
    } else if (DIVUUser::isLogged() && params->contains("user_name") && userName.empty() && hasGame &&
               !ScreenServices::ask(ui.checkInviteOtherApp, false, game)) {
        ScreenServices::run(ui.gotoGameAndTable, game, room, tableOf(params));
        processedDeepLink = e.deepLink;
        processedLinkParams = params;
    }
    pendingDeepLink = e.deepLink;
    pendingDeepLinkParams = params;
    if (params->hasValue("family")) {
        // The pending parameters are set before this because the deepLinkFamily hook reads them; a
        // hook call made earlier would still answer with the previous link's family.
        GameType::refreshAllGamesLists();
        // The order update is scheduled rather than run inside the event handler, and it looks its
        // hook up again when it fires.
        if (ScreenServices::ask(ui.gameChoiceExists, false))
            pf::EventLoop::current().schedule(
                10, [] { ScreenServices::run(ScreenServices::hooks().updateGameOrder); }, owner_);
    }
    e.stopImmediatePropagation();
}

}  // namespace zt
