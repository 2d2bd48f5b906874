#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/value/Convert.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"

namespace zt::tools {

/// A Scopone table in the middle of a hand, as a restore rebuilds it (every card once across the four
/// hands, seven table cards and four piles, a sweep card on the user's pile), sent through `call` as
/// the server sends it. The pictures and the table's benchmark both draw it.
inline void rebuildCrowdedScopone(const std::function<void(const std::string&, const pf::List&)>& call) {
    using Codes = std::vector<std::string>;
    auto seatMap = [](const std::vector<std::pair<std::string, Codes>>& seats) {
        auto m = pf::Map::make();
        for (const auto& [seat, codes] : seats) m->put(seat, pf::toValue(codes));
        return pf::Value(m);
    };
    const char* nicks[] = {"ana", "bia", "caio", "duda"};
    const char* seats[] = {"SOUTH", "EAST", "NORTH", "WEST"};
    for (int s = 0; s < 4; ++s) call("enterPlayer", {seats[s], nicks[s], "av0" + std::to_string(s + 1)});
    call("beginDistribution", {});
    call("createDeck", {0});
    call("distributeCards",
         {seatMap({{"SOUTH", {"o01a01", "o02a02", "o03a03", "c04a04", "c05a05", "e06a06"}},
                   {"EAST", {"c01a01", "c02a02", "c03a03", "o04a04", "o05a05", "p06a06"}},
                   {"NORTH", {"e01a01", "e02a02", "e03a03", "p04a04", "p05a05"}},
                   {"WEST", {"p01a01", "p02a02", "p03a03", "e04a04", "e05a05"}}}),
          pf::Value::null(), pf::Value::null(), "SOUTH",
          pf::toValue(Codes{"o13a10", "c13a10", "e11a08", "p11a08", "c06a06", "o06a06", "e07a07"}),
          seatMap({{"SOUTH", {"o07a07", "c07a07", "o11a08"}},
                   {"NORTH", {"c11a08", "e12a09"}},
                   {"EAST", {"p07a07", "o12a09", "c12a09", "p12a09"}},
                   {"WEST", {"e13a10", "p13a10"}}}),
          true, 9, seatMap({{"SOUTH", {"o07a07"}}})});
    call("refreshScopas", {1, 0});
}

}  // namespace zt::tools
