#pragma once

#include <string>

#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

class Register;

/// The resume record "lastGameData": what lets an interrupted online game be
/// re-entered after a restart or a reconnection. One layout for every writer
/// and reader, nine values in this order: game seed, own player id, seat,
/// table number, room type, game type, start time (ms since 1970), alias,
/// tournament index (text, or null). A stored value of another shape is a
/// damaged record: readers treat it as none.
class ResumeRecord {
  public:
    static constexpr const char* KEY = "lastGameData";
    static constexpr size_t LENGTH = 9;
    enum Index { SEED, PLAYER_ID, SEAT, TABLE, ROOM_TYPE, GAME_TYPE, START_TIME, ALIAS, TOURNAMENT };

    /// The record of a game start.
    static pf::ListPtr make(const std::string& gameSeed, const std::string& playerId, int seat, int table,
                            const std::string& roomType, const std::string& gameType, double startTime,
                            const std::string& alias, const pf::Value& tournamentIndex);
    /// True for a list of exactly LENGTH values.
    static bool isWellFormed(const pf::Value& record);
    /// The stored record when it is well formed; null otherwise (a damaged one is logged).
    static pf::ListPtr read(const Register& store);
    /// Stores the record and saves the store at once.
    static void write(Register& store, const pf::ListPtr& record);
    /// Removes the record and saves the store at once.
    static void remove(Register& store);
};

}  // namespace zt
