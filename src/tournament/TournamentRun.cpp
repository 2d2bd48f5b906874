#include "tournament/TournamentRun.h"

#include <algorithm>

#include "game/GameType.h"

namespace zt {

bool TournamentRun::poker() const {
    return GameType::isPokerFamily(gameType);
}

void TournamentRun::setResults(std::vector<DIVUTournamentTeamPtr> results) {
    tournamentResults.clear();
    for (auto& r : results)
        if (r) tournamentResults.push_back(std::move(r));
    tournamentTeamsMap.clear();
    for (const auto& r : tournamentResults) tournamentTeamsMap[std::to_string(r->id)] = r;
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
    const DIVUTournamentTeamPtr header = tournamentResults.empty() ? nullptr : tournamentResults.front();
    for (const auto& id : game->teamIds()) {
        auto take = [&](const DIVUTournamentTeamPtr& team) {
            team->pj += game->pointsOf(id);
            team->pv = game->pvOf(id);
        };
        if (auto it = tournamentTeamsMap.find(id); it != tournamentTeamsMap.end() && it->second != header)
            take(it->second);
        if (header && std::to_string(header->id) == id) take(header);
    }
    const bool headerIsMine = header && header->hasPlayer(alias);
    std::vector<DIVUTournamentTeamPtr> ranking(tournamentResults.begin() + (headerIsMine ? 1 : 0),
                                               tournamentResults.end());
    const bool byGamePoints = poker();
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
                myPosition = header->pos;
                break;
            }
        ranking.insert(ranking.begin(), header);
    }
    tournamentResults = std::move(ranking);
    return mine;
}

int TournamentRun::getTeamPosition(const std::vector<std::string>& nicks) const {
    for (const auto& r : tournamentResults)
        for (const auto& n : nicks)
            if (r->hasPlayer(n)) return r->pos;
    return 0;
}

int TournamentRun::getTeamPV(const std::vector<std::string>& nicks) const {
    for (const auto& r : tournamentResults)
        for (const auto& n : nicks)
            if (r->hasPlayer(n)) return r->pv;
    return 0;
}

}  // namespace zt
