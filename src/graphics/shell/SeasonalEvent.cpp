/*
 * Answers which event is on and whether its items may show, from the forced event, the remote
 * switches and the clock, in that order of precedence. Every date is compared in milliseconds of
 * local time, through nowMs() and localMidnight().
 */
#include "graphics/shell/SeasonalEvent.h"

#include <ctime>

#include "graphics/shell/Entry.h"
#include "platform/loop/EventLoop.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

int64_t nowMs() {
    auto* loop = pf::EventLoop::currentOrNull();
    // Without a loop the system clock serves, in whole seconds.
    return loop ? loop->wallNow() : static_cast<int64_t>(std::time(nullptr)) * 1000;
}

std::string seasonLower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

int64_t SeasonalEvent::localMidnight(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    // Lets mktime find out whether daylight saving applies on that day. For 1 June 2026 the fields
    // are 126, 5 and 1.
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t)) * 1000;
}

const std::vector<std::string>& SeasonalEvent::eventNames() {
    static const std::vector<std::string> names = {"carnaval",    "easter",    "anniversary", "halloween",
                                                   "blackfriday", "christmas", "newyear",     "worldcup"};
    return names;
}

std::optional<std::string> SeasonalEvent::getEventByDate() {
    if (Entry::FORCE_EVENT && !Entry::FORCE_EVENT->empty()) return Entry::FORCE_EVENT;
    const int64_t now = nowMs();
    if (now >= localMidnight(2026, 6, 1) && now <= localMidnight(2026, 7, 31)) return std::string("worldcup");
    return std::nullopt;
}

bool SeasonalEvent::isItemEnabledByEvent(const std::string& event) {
    const std::string name = seasonLower(event);
    if (Entry::FORCE_EVENT && seasonLower(*Entry::FORCE_EVENT) == name) return true;
    if (RemoteConfigFirebase::isConfEnabled("SHOW_ALL_ITEMS", false)) return true;
    // The switch brings in the date check: while it is off, the code falls through to the final
    // true. There is no end date here.
    if (name == "easter" && RemoteConfigFirebase::isConfEnabled("EASTER_2026_ITEM_ENABLED", false))
        return nowMs() >= localMidnight(2026, 3, 20);
    if (name == "worldcup" && RemoteConfigFirebase::isConfEnabled("WORLDCUP_2026_ITEM_ENABLED", false))
        return nowMs() >= localMidnight(2026, 6, 1);
    return true;
}

}  // namespace zt
