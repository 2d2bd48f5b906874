/*
 * Defines the data that passes between the advert objects and the code using them: a rectangle, a
 * load request, the event names and the events that carry more than a name. The paid, reward and
 * advertising id events fix their own name, while the error event takes its name from the sender.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/loop/Event.h"

namespace pf {

/// Rectangle of an advert in stage pixels.
struct AdRect {
    double x = 0, y = 0, width = 0, height = 0;
    // Compares the four doubles exactly, with no tolerance for rounding.
    bool operator==(const AdRect&) const = default;
};

/// An ad request: test devices and network extras (name, value).
struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::pair<std::string, std::string>> extras;
    std::string extra(const std::string& name) const {
        // The first match wins when a name occurs twice. A missing name gives an empty string,
        // just as an extra with an empty value does.
        for (const auto& [k, v] : extras)
            if (k == name) return v;
        return {};
    }
};

/// Event names of the advert objects.
struct AdEvents {
    static constexpr const char* LOADED = "loaded";
    static constexpr const char* ERROR = "error";
    static constexpr const char* OPENED = "opened";
    static constexpr const char* SHOWN = "shown";
    static constexpr const char* FAILED_TO_SHOW = "failedToShow";
    static constexpr const char* DISMISSED = "dismissed";
    static constexpr const char* REWARD = "reward";
    static constexpr const char* PAID = "paid";
    static constexpr const char* CLOSED = "closed";
    static constexpr const char* INITIALISED = "initialised";
    static constexpr const char* ADVERTISING_ID = "advertisingId";
};

// An event for failures, with a number and a text; a banner whose load fails sends it as "error"
// with code 3.
class AdErrorEvent : public Event {
  public:
    AdErrorEvent(std::string type, int code, std::string message)
        : Event(std::move(type)), code(code), message(std::move(message)) {}
    // Declared in the order the constructor initialises them, after the Event base; keep the two
    // in step.
    int code;
    std::string message;
};

/// A paid impression.
class AdPaidEvent : public Event {
  public:
    AdPaidEvent() : Event(AdEvents::PAID) {}
    // The sender fills these fields in after construction and before dispatch, as AdsKit::sendPaid
    // does.
    int64_t valueMicros = 0;
    std::string currencyCode;
    int precision = 0;
    std::string adapterClassName;
    std::map<std::string, std::string> responseExtras;
    std::string unitId;
};

class AdRewardEvent : public Event {
  public:
    AdRewardEvent(int amount, std::string kind)
        : Event(AdEvents::REWARD), amount(amount), kind(std::move(kind)) {}
    int amount;
    std::string kind;
};

class AdvertisingIdEvent : public Event {
  public:
    AdvertisingIdEvent(std::string id, bool limited)
        : Event(AdEvents::ADVERTISING_ID), advertisingId(std::move(id)), isLimitAdTrackingEnabled(limited) {}
    std::string advertisingId;
    bool isLimitAdTrackingEnabled;
};

}  // namespace pf
