/*
 * Finds a team's place or points by nick, scanning the standings in stored order, so an earlier
 * team wins over an earlier nick; 0 means no match.
 */
#include "tournament/TournamentProgress.h"

namespace zt {

int TournamentProgress::getTeamPosition(const std::vector<std::string>& nicks) const {
    for (const auto& r : tournamentResults)
        for (const auto& n : nicks)
            if (r->hasPlayer(n)) return r->pos;
    return 0;
}

int TournamentProgress::getTeamPV(const std::vector<std::string>& nicks) const {
    for (const auto& r : tournamentResults)
        for (const auto& n : nicks)
            if (r->hasPlayer(n)) return r->pv;
    return 0;
}

}  // namespace zt
