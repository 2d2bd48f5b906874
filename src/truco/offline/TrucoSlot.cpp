/*
 * Sets up a table seat from its index, tells whether it holds a card, and lists the fields the
 * record layer handles.
 */
#include "truco/offline/TrucoSlot.h"

#include <algorithm>

#include "truco/offline/TrucoBot.h"

namespace zt {

// Even indexes are team 0 and odd ones team 1: with four seats SOUTH and NORTH play WEST and EAST,
// with two SOUTH (0) plays NORTH (1).
TrucoSlot::TrucoSlot(int i, int totalPlayers) : idx(i), seat(seatName(i, totalPlayers)), team(i % 2) {}

std::string TrucoSlot::seatName(int i, int totalPlayers) {
    static const char* const four[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    static const char* const two[] = {"SOUTH", "NORTH"};
    if (totalPlayers == 2) return i >= 0 && i < 2 ? two[i] : "";
    return i >= 0 && i < 4 ? four[i] : "";
}

// Compares pointers, so another object with the same rank and suit does not count as held; null
// gives false.
bool TrucoSlot::holds(const TrucoCardPtr& card) const {
    return card && std::find(hand.begin(), hand.end(), card) != hand.end();
}

const pf::RecordType& TrucoSlot::type() {
    static const pf::RecordType t = pf::RecordType::of<TrucoSlot>(ALIAS)
                                        .field("idx", &TrucoSlot::idx)
                                        .field("seat", &TrucoSlot::seat)
                                        .field("team", &TrucoSlot::team)
                                        .field("hand", &TrucoSlot::hand)
                                        .field("dealed", &TrucoSlot::dealed)
                                        .field("hide", &TrucoSlot::hide)
                                        .field("lastPlayId", &TrucoSlot::lastPlayId);
    return t;
}

}  // namespace zt
