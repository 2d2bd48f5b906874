#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/value/Convert.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"

namespace zt::tools {

/// A Rouba-Monte match late in a deal, as a restore rebuilds it (every card once across the four
/// hands, `tableCards` table cards, piles of 9, 5, 2 and 3 cards and the deck), sent through `call` as
/// the server sends it. The pictures and the table's benchmark both draw it.
inline void rebuildCrowdedRoubamonte(const std::function<void(const std::string&, const pf::List&)>& call,
                                     size_t tableCards) {
    using Codes = std::vector<std::string>;
    const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    const char* nicks[] = {"ana", "bia", "caio", "duda"};
    for (int s = 0; s < 4; ++s) call("enterPlayer", {seats[s], nicks[s], "av0" + std::to_string(s + 1)});
    call("beginDistribution", {});
    Codes all;
    for (char suit : std::string("ocep"))
        for (int n = 1; n <= 13; ++n) {
            const std::string digits = (n < 10 ? "0" : "") + std::to_string(n);
            all.push_back(std::string(1, suit) + digits + "a" + digits);
        }
    size_t next = 0;
    auto take = [&](size_t k) {
        Codes out(all.begin() + static_cast<long>(next), all.begin() + static_cast<long>(next + k));
        next += k;
        return out;
    };
    auto bySeat = [&](const std::vector<Codes>& lists) {
        auto m = pf::Map::make();
        for (size_t i = 0; i < lists.size(); ++i) m->put(seats[i], pf::toValue(lists[i]));
        return pf::Value(m);
    };
    const auto hands = bySeat({take(3), take(2), take(2), take(2)});
    const Codes board = take(tableCards);
    const auto piles = bySeat({take(9), take(5), take(2), take(3)});
    // The cards left are the deck's.
    call("createDeck", {static_cast<int>(all.size() - next)});
    call("distributeCards",
         {hands, pf::Value::null(), all.back(), "SOUTH", pf::Value::null(), pf::toValue(board), piles, true});
    call("setCurrentPlayer", {"SOUTH"});
}

}  // namespace zt::tools
