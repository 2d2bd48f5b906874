#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tournament/DIVUTournamentGame.h"
#include "tournament/DIVUTournamentTeam.h"
#include "tournament/TournamentProgress.h"

namespace zt {

/// One round screen's hold on the running tournament: the progress the whole app reads (kept
/// class-wide, outside this object), and the screen's own games of the round and team look-up.
class TournamentRun {
  public:
    TournamentRun(int level, std::string gameType, TournamentProgress& progress)
        : level(level), gameType(std::move(gameType)), progress(progress) {}

    const int level;
    const std::string gameType;
    TournamentProgress& progress;
    std::map<std::string, DIVUTournamentTeamPtr> tournamentTeamsMap;
    /// The games of the round; the first is taken as the user's own.
    std::vector<DIVUTournamentGamePtr> tournamentGameData;
    bool hasGames = false;

    /// Replaces the standings and rebuilds the team map (a later entry of an id wins).
    void setResults(std::vector<DIVUTournamentTeamPtr> results);
    /// Applies one game's result to the standings and sorts them again; true when it was the user's game.
    /// False, changing nothing, before any games list.
    bool applyGame(const DIVUTournamentGamePtr& game, const std::string& alias, bool& applied);
    bool poker() const;
};

}  // namespace zt
