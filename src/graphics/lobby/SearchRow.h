#pragma once

#include <string>

namespace zt {

/// One player of a player-search answer, read from its ":"-separated row.
/// The long form carries nick, game name, room name, table number, online,
/// game running, friend, room type and game key; the short form (three
/// fields or fewer) nick, online and friend. A field a row lacks reads as
/// empty. A nick may itself hold ":": the fields after the nick are counted
/// from the row's end, so such a nick neither breaks its row nor shifts the
/// other fields.
struct SearchRow {
    std::string nick, game, room, tableText, roomType, gameType;
    bool online = false, running = false, isFriend = false;
    bool longForm = false;

    /// The table number when the row names one above 0, else 0.
    int table() const;
    static SearchRow parse(const std::string& row);
};

}  // namespace zt
