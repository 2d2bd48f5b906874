/*
 * Keeps the standings in step with results: a full list replaces them, while a single game changes
 * the teams already held and ranks them again. The ordered list in the progress and the look-up
 * map share team objects, so points added through the map show in the list. setResults therefore
 * has to run before applyGame for a game to find its teams.
 */
#include "tournament/TournamentRun.h"

#include <algorithm>

#include "game/GameType.h"

namespace zt {

bool TournamentRun::poker() const {
    return GameType::isPokerFamily(gameType);
}

void TournamentRun::setResults(std::vector<DIVUTournamentTeamPtr> results) {
    auto& standings = progress.tournamentResults;
    standings.clear();
    for (auto& r : results)
        if (r) standings.push_back(std::move(r));
    tournamentTeamsMap.clear();
    for (const auto& r : standings) tournamentTeamsMap[std::to_string(r->id)] = r;
}

bool TournamentRun::applyGame(const DIVUTournamentGamePtr& game, const std::string& alias, bool& applied) {
    applied = false;
    if (!game || !hasGames) return false;
    bool mine = false;
    for (size_t i = 0; i < tournamentGameData.size(); ++i)
        if (tournamentGameData[i] && tournamentGameData[i]->id == game->id) {
            tournamentGameData[i] = game;
            if (i == 0) mine = true;
        }
    applied = true;
    auto& tournamentResults = progress.tournamentResults;
    const DIVUTournamentTeamPtr header = tournamentResults.empty() ? nullptr : tournamentResults.front();
    for (const auto& id : game->teamIds()) {
        auto take = [&](const DIVUTournamentTeamPtr& team) {
            team->pj += game->pointsOf(id);
            team->pv = game->pvOf(id);
        };
        // The first entry can repeat a team that stands further down as a separate object; the map
        // then holds the later one, and both take the points. When the two are one object, this
        // check stops a double count.
        if (auto it = tournamentTeamsMap.find(id); it != tournamentTeamsMap.end() && it->second != header)
            take(it->second);
        if (header && std::to_string(header->id) == id) take(header);
    }
    // The user's header row stays out of the sort and the numbering, then copies the position of
    // the user's ranked row.
    const bool headerIsMine = header && header->hasPlayer(alias);
    std::vector<DIVUTournamentTeamPtr> ranking(tournamentResults.begin() + (headerIsMine ? 1 : 0),
                                               tournamentResults.end());
    const bool byGamePoints = poker();
    // Outside poker pv decides and pj breaks ties: pv 3 with pj 10 ranks above pv 2 with pj 50.
    // Full ties keep their earlier order.
    std::stable_sort(ranking.begin(), ranking.end(), [byGamePoints](const auto& a, const auto& b) {
        if (byGamePoints) return a->pj > b->pj;
        if (a->pv != b->pv) return a->pv > b->pv;
        return a->pj > b->pj;
    });
    for (size_t i = 0; i < ranking.size(); ++i) ranking[i]->pos = static_cast<int>(i) + 1;
    if (headerIsMine) {
        for (size_t i = 0; i < ranking.size(); ++i)
            if (ranking[i]->hasPlayer(alias)) {
                header->pos = static_cast<int>(i) + 1;
                progress.myPosition = header->pos;
                break;
            }
        ranking.insert(ranking.begin(), header);
    }
    tournamentResults = std::move(ranking);
    return mine;
}

}  // namespace zt
