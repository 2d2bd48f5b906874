/*
 * Fetches the notification list through a cached server call and leaves out entries viewed a short
 * while ago. getNotifications fixes the reference time, picks the cache time and filters the
 * answer when it arrives, comparing the stored "viewed_" times with that one reference.
 */
#include "utils/NotificationManager.h"

#include "platform/loop/EventLoop.h"
#include "platform/value/List.h"
#include "utils/CoreServices.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

bool NotificationManager::forceUpdate = false;

namespace {
int64_t& reference() {
    static int64_t r = -1;
    return r;
}
}  // namespace

int64_t NotificationManager::referenceTime() {
    // Read once and then kept until reset, so all entries are measured against the same moment.
    if (reference() < 0) {
        auto* loop = pf::EventLoop::currentOrNull();
        reference() = loop ? loop->wallNow() : 0;
    }
    return reference();
}

void NotificationManager::reset() {
    reference() = -1;
    forceUpdate = false;
}

bool NotificationManager::filterAlreadyClickedNotifications(const std::string& notification) {
    // An entry with no stored time counts as viewed at 0, far enough back to pass against a real
    // wall time.
    double viewed = Register::getInstance().getNumber("viewed_" + notification, 0);
    return static_cast<double>(referenceTime()) - viewed >= static_cast<double>(VIEWED_WINDOW_MS);
}

void NotificationManager::getNotifications(std::function<void(const pf::Value&)> callback) {
    referenceTime();
    int cache = forceUpdate ? FORCED_CACHE_MS : CACHE_MS;
    // The flag serves one call only; the next one uses the normal cache time again.
    forceUpdate = false;
    CoreServices::cachedGet(
        METHOD,
        [callback](const pf::Value& answer) {
            if (DeviceID::isQuelmarDevice()) {
                callback(answer);
                return;
            }
            try {
                if (!answer.isList()) throw std::runtime_error("no notification list");
                auto out = pf::List::make();
                for (const auto& v : *answer.list())
                    if (filterAlreadyClickedNotifications(v.toText())) out->push(v);
                callback(pf::Value(out));
            } catch (const std::exception& e) {
                Logger::getLogger("utils::NotificationManager").exception("getNotifications filter error", e);
                // If filtering fails, the caller still gets the answer, unfiltered.
                callback(answer);
            }
        },
        cache, pf::List{false, false});
}

}  // namespace zt
