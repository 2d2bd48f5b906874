#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/TableSession.h"

namespace zt::test {

/// The server's side of a deal at an online domino table: the seats taken, hand 1 begun, every
/// seat's tiles dealt in the order given, and the table's "onReadyToPlay" once the deal has played.
inline std::vector<SessionStep> dealSteps(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& deal) {
    using namespace steps;
    std::vector<SessionStep> s;
    for (const auto& [seat, hand] : deal) s.push_back(send("enterPlayer", {seat, "p" + seat, "av01"}));
    s.push_back(send("updateMatchCount", {1}));
    s.push_back(send("beginDistribution"));
    for (const auto& [seat, hand] : deal)
        for (const auto& code : hand) s.push_back(send("distribute", {seat, code}));
    s.push_back(wait(5000));
    s.push_back(expect("onReadyToPlay"));
    return s;
}

}  // namespace zt::test
