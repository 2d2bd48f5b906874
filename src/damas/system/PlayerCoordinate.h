#pragma once

#include "damas/system/Coordinate.h"

namespace zt::damas {

/// One entry of the initial layout: a side's man on a square.
struct PlayerCoordinate {
    PlayerCoordinate(int p, Coordinate c) : player(p), coord(c) {}
    int player;
    Coordinate coord;
    bool king = false;
};

}  // namespace zt::damas
