#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tournament/DIVUTournamentTeam.h"

namespace zt {

/// What the running tournament has told the app for the rest of it to read: the round, the clock, the
/// user's place and the standings. Kept class-wide by the round screen, so a new round screen (and a new
/// tournament) starts with the last values until the server sends new ones.
struct TournamentProgress {
    int currentRound = 0;
    int totalRounds = 0;
    std::optional<std::string> remainingRoundTime;
    int myPosition = 0;
    /// The standings; the first entry is the user's own team when it holds the user.
    std::vector<DIVUTournamentTeamPtr> tournamentResults;

    /// The place, or the tournament points, of the first team holding one of the nicks; 0 for none.
    int getTeamPosition(const std::vector<std::string>& nicks) const;
    int getTeamPV(const std::vector<std::string>& nicks) const;
};

}  // namespace zt
