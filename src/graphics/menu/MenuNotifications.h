#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace zt {

/// The notification entries the lobby chrome counts: the server's list
/// (texts of fields joined by ";") followed by the app's own entries.
class MenuNotifications {
  public:
    /// The app's own entries (text, colour, link, sender) for the signed-in user: the incomplete
    /// profile, the year recap and the stored local notifications.
    static std::vector<std::vector<std::string>> localEntries(bool recapAvailable, bool withRecap = true);
    /// The server's list (none counts as empty) followed by the local entries, each joined by ";".
    static std::vector<std::string> withLocal(const pf::Value& serverList, bool withRecap = true);
    /// The profile menu's list: the server's records, the incomplete-profile entry (category "user"),
    /// the year recap and the stored local notifications with their five fields.
    static std::vector<std::string> forProfileMenu(const pf::Value& serverList);
    /// The year the recap tells of.
    static constexpr int RECAP_YEAR = 2025;
    /// Whether the year recap may be offered now, the shown-once test included.
    static bool recapAvailable();
};

}  // namespace zt
