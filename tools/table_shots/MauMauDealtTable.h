#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/value/Convert.h"
#include "platform/value/List.h"

namespace zt::tools {

/// A Mau-Mau deal as the server sends it through `call`: the players of `seats` ("A" to "H") seated at
/// a table of `size`, five distinct cards dealt to each seat in turn, the ten of hearts turned and the
/// own seat to play. The pictures and the table's benchmark both draw it.
inline void dealMauMau(const std::function<void(const std::string&, const pf::List&)>& call,
                       const std::vector<std::string>& seats, int size) {
    using Codes = std::vector<std::string>;
    const char* nicks[] = {"ana", "bia", "caio", "duda", "eva", "fabio", "gil", "helena"};
    call("setTableSize", {size});
    for (size_t i = 0; i < seats.size() && i < 8; ++i)
        call("enterPlayer", {seats[i], nicks[i], "av0" + std::to_string(i + 1)});
    call("createDeck", {104});
    call("beginDistribution", {});
    const Codes suits = {"c", "e", "o", "p"};
    std::map<std::string, Codes> hands;
    for (size_t i = 0; i < seats.size(); ++i)
        for (size_t k = 0; k < 5; ++k) {
            const int number = 1 + static_cast<int>((i * 5 + k) % 13);
            hands[seats[i]].push_back(suits[(i + k) % 4] + (number < 10 ? "0" : "") + std::to_string(number) +
                                      (i % 2 ? "b" : "a"));
        }
    for (size_t k = 0; k < 5; ++k)
        for (const auto& seat : seats) {
            const Codes sofar(hands[seat].begin(), hands[seat].begin() + static_cast<long>(k) + 1);
            call("distributeMauMau",
                 {seat, hands[seat][k], 100 - static_cast<int>(k), pf::toValue(sofar), "a"});
        }
    call("moveCardFromDeckToDiscard", {"c10b", "a"});
    call("setCurrentPlayer", {"A"});
}

}  // namespace zt::tools
