#pragma once

#include <string>
#include <vector>

#include "RummyValues.h"
#include "platform/value/Convert.h"
#include "support/TableSession.h"

namespace zt::test {

/// A Gin Rummy deal as the server sends it: the user "ana" and north "caio", ten cards each.
inline const std::vector<std::string> kGinSouth = {"c07a06", "e07a06", "p07a06", "o02a01", "o03a02",
                                                   "o04a03", "c11a10", "c12a11", "c13a12", "e09a08"};
inline const std::vector<std::string> kGinNorth = {"p02a01", "p03a02", "e04a03", "o08a07", "c08a07",
                                                   "e10a09", "p11a10", "o12a11", "c01a13", "p13a12"};

/// The deal with these points, the up-card "o05a04" turned and the user to play; `opening` goes with the
/// first turn, then the table shows the deal and answers that it is ready. The user holds `south`.
inline std::vector<SessionStep> ginDeal(const pf::Value& points, const std::vector<SessionStep>& opening = {},
                                        const std::vector<std::string>& south = kGinSouth) {
    using namespace steps;
    using Ids = std::vector<std::string>;
    std::vector<SessionStep> deal = {
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("beginDistributionCacheta",
             {pf::toValue(Ids{"SOUTH", "NORTH"}), mapOf({{"SOUTH", "ana"}, {"NORTH", "caio"}}), false}),
        send("distributeCardsCacheta",
             {52, pf::toValue(Ids{}),
              mapOf({{"SOUTH", pf::toValue(south)}, {"NORTH", pf::toValue(kGinNorth)}}), "SOUTH",
              pf::Value::null(), "o05a04", false, "SOUTH", points, false}),
        send("discardCard", {"deck", "o05a04", 1, true}),
        send("setCurrentPlayer", {"SOUTH"}),
    };
    deal.insert(deal.end(), opening.begin(), opening.end());
    deal.push_back(wait(6000));
    deal.push_back(expect("onReadyToPlay"));
    return deal;
}

}  // namespace zt::test
