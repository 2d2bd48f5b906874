/*
 * Maps one standings line to and from a record and answers two questions about its players. The
 * nicks are kept as plain strings in the order received, and that order decides the team name.
 * Only the players field needs its own reader and writer, which convert between the vector and a
 * platform list.
 */
#include "tournament/DIVUTournamentTeam.h"

#include <algorithm>

#include "platform/value/List.h"

namespace zt {

const pf::RecordType& DIVUTournamentTeam::recordTypeOf() {
    using T = DIVUTournamentTeam;
    static const pf::RecordType t = pf::RecordType::of<T>(CLASS_NAME, {TYPE_NAME})
                                        .versioned()
                                        .field("id", &T::id)
                                        .field("pos", &T::pos)
                                        .field(
                                            "players",
                                            [](const pf::Record& r) {
                                                // A new list is built for each read, so changing the
                                                // returned list leaves the team as it was.
                                                auto l = pf::List::make();
                                                for (const auto& p : static_cast<const T&>(r).players)
                                                    l->push_back(pf::Value(p));
                                                return pf::Value(l);
                                            },
                                            // Anything but a list of nicks reads as no players.
                                            [](pf::Record& r, const pf::Value& v) {
                                                auto& players = static_cast<T&>(r).players;
                                                // Cleared before the type test, so a value that is
                                                // not a list leaves no nicks from an earlier fill.
                                                players.clear();
                                                if (!v.isList()) return;
                                                for (const auto& n : *v.list())
                                                    if (!n.isNullish()) players.push_back(n.toText());
                                            })
                                        .field("pv", &T::pv)
                                        .field("pj", &T::pj);
    return t;
}

bool DIVUTournamentTeam::hasPlayer(const std::string& nick) const {
    // The match is exact, upper and lower case included.
    return std::find(players.begin(), players.end(), nick) != players.end();
}

std::string DIVUTournamentTeam::teamName() const {
    if (players.empty()) return {};
    // The size test also protects players[1] below. Further nicks are left out: players "a", "b"
    // and "c" give "a/b", and a team without players gives empty text.
    if (players.size() == 1) return players[0];
    return players[0] + "/" + players[1];
}

}  // namespace zt
