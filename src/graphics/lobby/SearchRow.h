#pragma once

#include <string>

namespace zt {

/// One player of a player-search answer, read from its ":"-separated row.
/// The long form carries nick, game name, room name, table number, online,
/// game running, friend, room type and game key; the short form (three
/// fields or fewer) nick, online and friend. Every row is read by itself,
/// field by position: a field that a row lacks reads as empty.
struct SearchRow {
    std::string nick, game, room, tableText, roomType, gameType;
    bool online = false, running = false, isFriend = false;
    bool longForm = false;

    /// The table number when the row names one above 0, else 0.
    int table() const;
    static SearchRow parse(const std::string& row);
};

}  // namespace zt
