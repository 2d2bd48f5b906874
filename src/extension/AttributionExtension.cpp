/*
 * Answers the attribution calls by tracing or ignoring them, and still builds invitation links
 * locally. createDynamicLink() packs the match details through invitationJson(), appends them to
 * the configured base address and gives the result to the callback.
 */
#include "extension/AttributionExtension.h"

#include <nlohmann/json.hpp>

#include "extension/ExtensionManager.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/net/URLRequest.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

void AttributionExtension::init() {
    pf::trace("AttributionExtension.init()");
}
void AttributionExtension::setDeviceToken(const std::string&) {
    pf::trace("AttributionExtension.setDeviceToken()");
}
void AttributionExtension::setCustomUserId(const std::string& userId) {
    pf::trace("AttributionExtension.setCustomUserId() " + userId);
}
void AttributionExtension::unsetCustomUserId() {
    pf::trace("AttributionExtension.unsetCustomUserId()");
}
void AttributionExtension::setRegisterStartMatch(const std::string&, const std::string&, bool,
                                                 const std::string&) {}
void AttributionExtension::setRegisterWinMatch(const std::string&, const std::string&, bool,
                                               const std::string&) {}
void AttributionExtension::setRegisterLostMatch(const std::string&, const std::string&, bool,
                                                const std::string&) {}
void AttributionExtension::setPlayedMatches(int count) {
    pf::trace("AttributionExtension.setPlayedMatches() " + std::to_string(count));
}
void AttributionExtension::setSendEvent(const std::string& name, const Extras&) {
    pf::trace("AttributionExtension.setSendEvent() " + name);
}

std::string AttributionExtension::invitationJson(const std::string& gameType, int tableNumber,
                                                 const std::string& position, const std::string& roomType,
                                                 const std::string& userName) {
    // Without a current event loop, t is 0. The table number goes in as text, so 7 becomes "7",
    // while t is a floating-point number.
    auto* loop = pf::EventLoop::currentOrNull();
    nlohmann::json j{{"game_type", gameType}, {"table", std::to_string(tableNumber)},
                     {"position", position},  {"room_type", roomType},
                     {"user_name", userName}, {"t", static_cast<double>(loop ? loop->wallNow() : 0)}};
    // dump() throws on text that is not valid UTF-8, so the strings passed in must be valid.
    return j.dump();
}

void AttributionExtension::createDynamicLink(const std::string& gameType, int tableNumber,
                                             const std::string& position, const std::string& roomType,
                                             const std::string& userId, const std::string& userName,
                                             std::function<void(const std::string&)> callback) {
    // The configured base has to hold a query already, because the payload is joined with & and
    // not with ?. Trimming keeps stray blanks around the setting out of the link.
    std::string base = ZTStringUtils::trim(ResourceBundle::getConf("atx_deeplink_zentaro"));
    std::string link =
        base +
        "&_p=" + pf::URLRequest::escape(invitationJson(gameType, tableNumber, position, roomType, userName));
    // userId goes to the log only; the link itself carries the user name but not the id.
    ExtensionManager::log("AttributionExtension.createDynamicLink: " + link + " userId: " + userId +
                          " userName: " + userName);
    // The callback runs before this method returns, and an empty one is skipped.
    if (callback) callback(link);
}

}  // namespace zt
