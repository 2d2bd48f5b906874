#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

class Dialog;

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

    // ------------------------------------------------------------ the event dialog
    /// Presents the event of "EVENT_ENABLED" (by default the current one) at most once every 120
    /// days to an account a day old or more; the callback runs exactly once, at once when nothing
    /// shows, else when the dialog closes.
    static void showEventDialog(std::function<void()> onCloseCallback);
    /// Lays an open dialog out again for the orientation; nothing when none is open.
    static void onResize();
    /// Takes the dialog off and runs the kept callback.
    static void closeDialog();
    /// Forgets the dialog and its callback (tests, and a fresh start).
    static void resetDialog();

    static constexpr int MAX_DIALOG_ANIMES = 3;
    static constexpr int64_t DIALOG_PAUSE_MS = 120LL * 24 * 60 * 60 * 1000;
    static inline std::string currentEvent{};
    static inline std::shared_ptr<Dialog> dialog{};
    static inline std::function<void()> closeCallback{};
    static inline std::vector<pf::MovieClipPtr> mcToAnimes{};

  private:
    static void layOut(bool again);
    static void playAnimations(size_t from);
};

}  // namespace zt
