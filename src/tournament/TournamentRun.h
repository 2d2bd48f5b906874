#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tournament/DIVUTournamentGame.h"
#include "tournament/DIVUTournamentTeam.h"

namespace zt {

/// What one running tournament has told the app: its round, the clock, the user's place and the
/// standings. One per tournament: a new tournament starts from nothing, never from the last one's values.
class TournamentRun {
  public:
    TournamentRun(int level, std::string gameType) : level(level), gameType(std::move(gameType)) {}

    const int level;
    const std::string gameType;
    int currentRound = 0;
    int totalRounds = 0;
    std::optional<std::string> remainingRoundTime;
    int myPosition = 0;
    /// The standings; the first entry is the user's own team when it holds the user.
    std::vector<DIVUTournamentTeamPtr> tournamentResults;
    std::map<std::string, DIVUTournamentTeamPtr> tournamentTeamsMap;
    /// The games of the round; the first is taken as the user's own.
    std::vector<DIVUTournamentGamePtr> tournamentGameData;
    bool hasGames = false;

    /// Replaces the standings and rebuilds the team map (a later entry of an id wins).
    void setResults(std::vector<DIVUTournamentTeamPtr> results);
    /// Applies one game's result to the standings and sorts them again; true when it was the user's game.
    /// False, changing nothing, before any games list.
    bool applyGame(const DIVUTournamentGamePtr& game, const std::string& alias, bool& applied);
    /// The place, or the tournament points, of the first team holding one of the nicks; 0 for none.
    int getTeamPosition(const std::vector<std::string>& nicks) const;
    int getTeamPV(const std::vector<std::string>& nicks) const;
    bool poker() const;
};

}  // namespace zt
