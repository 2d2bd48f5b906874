#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zt {

/// The seasonal event the app dresses for, and whether an event's items may be shown and sold.
/// The splash, the top bar and the lobby music ask for the event; the store lists and the chat's
/// quick chats and reactions ask about the items. The clock is read at every call, so a dated
/// event starts and ends without a restart for every caller that asks again.
class SeasonalEvent {
  public:
    /// The forced event (`Entry::FORCE_EVENT`, from the stored "EVENT") when one is set; else
    /// "worldcup" from the start of 1 June 2026 to the start of 31 July 2026, local time, both
    /// ends included; else none.
    static std::optional<std::string> getEventByDate();
    /// False only for Easter and World Cup items while their remote switch is on and their start
    /// date has not come; a forced event of that name or "SHOW_ALL_ITEMS" always lets them show.
    static bool isItemEnabledByEvent(const std::string& event);
    /// The events the app has art for, in the order the staff list offers them.
    static const std::vector<std::string>& eventNames();
    /// Milliseconds since 1970 of 00:00 local time of the day (month 1 to 12).
    static int64_t localMidnight(int year, int month, int day);
};

}  // namespace zt
