#pragma once

#include <string>
#include <vector>

#include "system/SeatedCards.h"

namespace zt {

/// One play of Rouba-Monte: the hand card and what it does with it.
struct RoubamontePlay {
    static constexpr const char* CAPTURE = "CAPTURE";
    static constexpr const char* DISCART = "DISCART";
    static constexpr const char* CAPTURE_FROM_PLAYER = "CAPTURE_FROM_PLAYER";

    std::string type;
    SysCardPtr card;
    /// The table cards taken, or the robbed pile bottom first; none for a discard.
    SysCardList cards;
    /// The robbed seat of a steal.
    std::string robbed;
};

/// The bots of a training Rouba-Monte match. They read the seat's hand in the order of receipt, the
/// table and the tops of the other piles, and draw no chance. Level 1 captures from the table before
/// it steals; levels 2 and 3 steal first, level 3 from the latest seat in the turn order; any bot that
/// can do neither lays the card it received last.
class RoubamonteBot {
  public:
    static RoubamontePlay choose(int level, const std::string& seat, const SysCardList& hand,
                                 const SysCardList& table, const std::vector<std::string>& seats,
                                 const SeatedCards::Seats& piles);

    /// Every table card of the value, in table order.
    static SysCardList sameValue(const SysCardList& table, int value);
};

}  // namespace zt
