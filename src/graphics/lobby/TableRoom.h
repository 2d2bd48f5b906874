#pragma once

#include <string>

namespace zt {

/// What a table widget of a room's list reaches of its room: the seat
/// requests, the player card of a seated nick and the facts a widget's look
/// depends on. The table list is the one room; tests stand in for it.
class TableRoom {
  public:
    virtual ~TableRoom() = default;
    /// Asks to be seated at table `number`, seat `pos` (-1: any free seat).
    virtual void enterTable(int number, int pos = -1, bool showLoading = true,
                            bool facebookTable = false) = 0;
    virtual void onShowUserProfile(const std::string& nick) = 0;
    /// The game key, lower case.
    virtual std::string getGameType() const = 0;
    virtual std::string getRoomType() const = 0;
    virtual unsigned getTablesPerPage() const = 0;
};

}  // namespace zt
