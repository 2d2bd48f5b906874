#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "serialization/SerializationBase.h"

namespace zt {

/// One line of a tournament's standings: a team, its place from 1, its tournament points (the first key)
/// and its game points (the second, the only one in poker).
class DIVUTournamentTeam : public SerializationBase {
  public:
    static constexpr const char* CLASS_NAME = "com.nordel.mobile.game.DIVUTournamentTeam";
    static constexpr const char* TYPE_NAME = "com.nordel.mobile.tournament.DIVUTournamentTeam";

    int32_t id = 0;
    int32_t pos = 0;
    std::vector<std::string> players;
    int32_t pv = 0;
    int32_t pj = 0;

    bool hasPlayer(const std::string& nick) const;
    /// Its first player, or its first two joined by "/".
    std::string teamName() const;

    static const pf::RecordType& recordTypeOf();
    const pf::RecordType& recordType() const override { return recordTypeOf(); }
};

using DIVUTournamentTeamPtr = std::shared_ptr<DIVUTournamentTeam>;

}  // namespace zt
