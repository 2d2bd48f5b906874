#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/TableSession.h"

namespace zt::test {

/// A domino deal as the server sends it: each seat with the tiles dealt to it, in order.
using DominoDeal = std::vector<std::pair<std::string, std::vector<std::string>>>;

/// The server seats the players, deals the tiles and waits for the table's word that it is ready.
inline std::vector<SessionStep> seatAndDeal(const DominoDeal& deal) {
    using namespace steps;
    std::vector<SessionStep> s;
    for (const auto& [seat, hand] : deal) s.push_back(send("enterPlayer", {seat, "p" + seat, "av01"}));
    s.push_back(send("updateMatchCount", {1}));
    s.push_back(send("beginDistribution"));
    for (const auto& [seat, hand] : deal)
        for (const auto& code : hand) s.push_back(send("distribute", {seat, code}));
    // The deal, and in the draw variants the boneyard's fill after it, have ended.
    s.push_back(wait(6000));
    s.push_back(expect("onReadyToPlay"));
    return s;
}

}  // namespace zt::test
