#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Map.h"
#include "serialization/SerializationBase.h"

namespace zt {

/// One game of a tournament round: the teams at that table (team id to the nicks; an id without nicks
/// is a bye), their points in it and their tournament points after it.
class DIVUTournamentGame : public SerializationBase {
  public:
    static constexpr const char* CLASS_NAME = "com.nordel.mobile.game.DIVUTournamentGame";
    static constexpr const char* TYPE_NAME = "com.nordel.mobile.tournament.DIVUTournamentGame";

    int32_t id = 0;
    pf::MapPtr teams = pf::Map::make();
    pf::MapPtr points = pf::Map::make();
    pf::MapPtr teamsPVs = pf::Map::make();

    /// The team ids in key order.
    std::vector<std::string> teamIds() const;
    /// The nicks of a team; empty for a bye or an id the game lacks.
    std::vector<std::string> playersOf(const std::string& teamId) const;
    /// A team's points in this game; 0 when not given.
    int pointsOf(const std::string& teamId) const;
    /// A team's tournament points after this game: the integer of the entry's text (a number or digits).
    int pvOf(const std::string& teamId) const;
    /// True when a team of the game holds the nick.
    bool hasPlayer(const std::string& nick) const;

    static const pf::RecordType& recordTypeOf();
    const pf::RecordType& recordType() const override { return recordTypeOf(); }
};

using DIVUTournamentGamePtr = std::shared_ptr<DIVUTournamentGame>;

}  // namespace zt
