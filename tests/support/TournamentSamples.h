/*
 * Builds ready-filled tournament, team and round-game records from a few arguments, so that a test
 * states just the values it cares about. Each builder makes a new object, sets its fields and
 * passes it through one shared helper that wraps it as a generic value. Nothing is kept between
 * calls, so they can be made in any order.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/Value.h"
#include "tournament/DIVUTournamentData.h"
#include "tournament/DIVUTournamentGame.h"
#include "tournament/DIVUTournamentTeam.h"

namespace zt::test {

/// Tournament records as the server sends them, for the tournament tests and pictures.
struct TournamentSamples {
    // The parameter is the base record pointer, so the builders' different record types all
    // convert to it implicitly.
    static pf::Value record(const std::shared_ptr<pf::Record>& r) { return pf::Value(r); }

    /// A Truco tournament of the kind with its points 300, 200, 100, 20 and 10 for finishing.
    static pf::Value tournament(int index, const std::string& type, const std::string& title, int fee,
                                int winCoins, bool top = true, const std::string& trophy = "") {
        auto t = std::make_shared<DIVUTournamentData>();
        t->index = index;
        t->type = type;
        t->title = title;
        t->inscriptionCoins = fee;
        t->winCoins = winCoins;
        t->winPoints = 300;
        t->secondPoints = 200;
        t->thirdPoints = 100;
        t->fourthAndOthersPoints = 20;
        t->finishPoints = 10;
        t->hasTopRequirement = top;
        t->gameType = "TRUCO";
        t->trophyName = trophy;
        return record(t);
    }
    static pf::Value team(int id, int pos, std::vector<std::string> players, int pv, int pj) {
        auto t = std::make_shared<DIVUTournamentTeam>();
        t->id = id;
        t->pos = pos;
        t->players = std::move(players);
        t->pv = pv;
        t->pj = pj;
        return record(t);
    }
    /// A game of the round: team ids with their nicks (none: a bye), their points and tournament points.
    static pf::Value roundGame(int id, const std::vector<std::pair<int, std::vector<std::string>>>& teams,
                               const std::vector<int>& points = {}, const std::vector<int>& pvs = {}) {
        auto g = std::make_shared<DIVUTournamentGame>();
        g->id = id;
        // The maps are keyed by the team id as text, while points and pvs are matched to teams by
        // position. With teams {7, {"ana"}} and {9, {}} and points {12}, teams holds a list under
        // "7" and null under "9", and points holds just "7" = 12.
        for (size_t i = 0; i < teams.size(); ++i) {
            auto nicks = pf::List::make();
            for (const auto& n : teams[i].second) nicks->push_back(pf::Value(n));
            const std::string key = std::to_string(teams[i].first);
            g->teams->put(key, teams[i].second.empty() ? pf::Value::null() : pf::Value(nicks));
            // A list shorter than teams leaves the later teams without an entry, not with a zero;
            // surplus values are ignored.
            if (i < points.size()) g->points->put(key, pf::Value(points[i]));
            // These are stored as text, unlike the numeric points above.
            if (i < pvs.size()) g->teamsPVs->put(key, pf::Value(std::to_string(pvs[i])));
        }
        return record(g);
    }
};

}  // namespace zt::test
