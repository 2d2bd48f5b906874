#pragma once

#include <string>
#include <vector>

namespace zt {

/// The kinds of problem a report offers, and when each is listed.
class BugReportKinds {
  public:
    enum class Kind { Credits, Frozen, Written, Photo, Other };
    struct Context {
        bool tableInPlay = false;  // the active screen is a table whose match is under way
        std::string game;          // the selected game, or empty
        std::string room;          // the selected room type, or empty
        bool userRecord = false;
        bool vip = false;
        bool photosUnlocked = false;  // the stored "watchedPhotoVideo"
    };
    static std::vector<Kind> listed(const Context& c);
    static const char* labelKey(Kind kind);
    /// A frozen table may be reported once its turn has not moved for this long.
    static constexpr double FROZEN_AFTER_MS = 60000;
};

/// When a ticket may go and what its text must be.
class BugReportTicket {
  public:
    static constexpr size_t MIN_TEXT = 30;
    static constexpr double SPACING_MS = 2 * 60000;
    /// No ticket started in this run, or the last one at least two minutes ago.
    static bool spacingAllows(double nowMs, double lastTicketMs);
    static bool longEnough(const std::string& text);
    /// A question about the turned card of a game whose trumps are fixed: it gets the rule, not a ticket.
    static bool asksAboutFixedTrumps(const std::string& text, const std::string& game,
                                     const std::string& locale);
    /// The notice that answers it.
    static const char* FIXED_TRUMPS_NOTICE;
};

}  // namespace zt
