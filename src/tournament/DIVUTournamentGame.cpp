/*
 * Holds one table's three maps, keyed by team id, and turns their loosely typed entries into ids,
 * nicks and numbers. A null map is tolerated by the readers, which then return an empty list or 0.
 * The order of the sides comes from teamIds(), the nicks of one side from playersOf(), and
 * hasPlayer() runs through both.
 */
#include "tournament/DIVUTournamentGame.h"

#include <algorithm>
#include <cstdlib>

#include "platform/value/List.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

/// A map field that stays a map: anything else the server sends reads as an empty one.
pf::RecordType& mapField(pf::RecordType& t, const char* name, pf::MapPtr DIVUTournamentGame::*member) {
    // The member pointer is captured by value in both lambdas, so one helper serves the three maps
    // and reads the same member it writes.
    return t.field(
        name,
        [member](const pf::Record& r) {
            return pf::Value(static_cast<const DIVUTournamentGame&>(r).*member);
        },
        [member](pf::Record& r, const pf::Value& v) {
            static_cast<DIVUTournamentGame&>(r).*member = v.isMap() ? v.map() : pf::Map::make();
        });
}

}  // namespace

const pf::RecordType& DIVUTournamentGame::recordTypeOf() {
    // A lambda builds the type because mapField() needs it as a named variable and cannot join a
    // chain of field() calls; the static runs it once.
    static const pf::RecordType t = [] {
        auto type = pf::RecordType::of<DIVUTournamentGame>(CLASS_NAME, {TYPE_NAME});
        type.versioned().field("id", &DIVUTournamentGame::id);
        mapField(type, "teams", &DIVUTournamentGame::teams);
        mapField(type, "points", &DIVUTournamentGame::points);
        mapField(type, "teamsPVs", &DIVUTournamentGame::teamsPVs);
        return type;
    }();
    return t;
}

std::vector<std::string> DIVUTournamentGame::teamIds() const {
    std::vector<std::string> ids = teams ? teams->getKeys() : std::vector<std::string>{};
    // Numeric ids in their number order, so that side 1 and side 2 keep their places.
    std::stable_sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
        char* ea = nullptr;
        char* eb = nullptr;
        const long na = std::strtol(a.c_str(), &ea, 10), nb = std::strtol(b.c_str(), &eb, 10);
        // An id is numeric only when strtol read it to its end: "12" is, "12a" is not. The empty
        // id needs its own test, since strtol is at its end at once.
        const bool da = !a.empty() && *ea == '\0', db = !b.empty() && *eb == '\0';
        // By number "2" comes before "10"; as text "10" would come first.
        if (da && db) return na < nb;
        // Numeric ids go before the others, so that a mix of both still has one consistent order,
        // which the sort requires.
        if (da != db) return da;
        return a < b;
    });
    return ids;
}

std::vector<std::string> DIVUTournamentGame::playersOf(const std::string& teamId) const {
    std::vector<std::string> out;
    if (!teams) return out;
    const pf::Value v = teams->get(teamId);
    if (!v.isList()) return out;
    for (const auto& n : *v.list())
        if (!n.isNullish()) out.push_back(n.toText());
    return out;
}

int DIVUTournamentGame::pointsOf(const std::string& teamId) const {
    return points ? WireNumber::toIntOr(points->get(teamId), 0, "the tournament points of " + teamId) : 0;
}

int DIVUTournamentGame::pvOf(const std::string& teamId) const {
    if (!teamsPVs) return 0;
    const pf::Value v = teamsPVs->get(teamId);
    if (v.isNullish()) return 0;
    const std::string text = v.toText();
    // Reading stops at the first character that does not belong to an integer: "12.5" gives 12,
    // and text that starts with no number gives 0.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

bool DIVUTournamentGame::hasPlayer(const std::string& nick) const {
    for (const auto& id : teamIds()) {
        const auto players = playersOf(id);
        if (std::find(players.begin(), players.end(), nick) != players.end()) return true;
    }
    return false;
}

}  // namespace zt
