#pragma once

#include <map>
#include <string>
#include <vector>

#include "system/SysCardInterface.h"

namespace zt {

/// The count of one Scopa hand over the two teams' piles: sweeps, most cards, most diamonds, the
/// settebello and the primiera, each point to one team or (on a tie) to nobody; the settebello always
/// goes to one team.
class ScopaCount {
  public:
    static constexpr const char* SCOPAS = "SCOPAS";
    static constexpr const char* MORE_CARDS = "MORE_CARDS";
    static constexpr const char* SETTEBELLO = "SETTEBELLO";
    static constexpr const char* PRIMIERA = "PRIMIERA";
    static constexpr const char* DIAMONDS = "DIAMONDS";
    static constexpr const char* TOTAL = "TOTAL";

    /// A team's points of a hand by the keys above.
    using Points = std::map<std::string, int>;

    /// Every key at 0.
    static Points zero();
    /// The points of team 1 and team 2, given their piles and their sweeps in the hand.
    /// The primiera values are taken from the given table by card weight, or the usual table without one.
    static std::pair<Points, Points> count(const SysCardList& pile1, const SysCardList& pile2, int scopas1,
                                           int scopas2, const std::vector<int>& primieraWeights = {});
    /// A pile's primiera: per suit its best primiera value (0 without the suit), summed.
    static int primieraSum(const SysCardList& pile, const std::vector<int>& primieraWeights = {});
    static int diamonds(const SysCardList& pile);
};

}  // namespace zt
