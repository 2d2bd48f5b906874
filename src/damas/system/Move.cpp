/*
 * Turns a step into text by its begin and end squares alone; capture, player and king are left
 * out.
 */
#include "damas/system/Move.h"

namespace zt::damas {

std::string Move::toString() const {
    return "begin, row: " + std::to_string(coordBegin.row) + ", col: " + std::to_string(coordBegin.col) +
           ", end, row: " + std::to_string(coordEnd.row) + ", col: " + std::to_string(coordEnd.col);
}

// onPlay and botAnswered add the closing semicolon.
std::string Move::toStringShort() const {
    return std::to_string(coordBegin.row) + "," + std::to_string(coordBegin.col) + "," +
           std::to_string(coordEnd.row) + "," + std::to_string(coordEnd.col);
}

}  // namespace zt::damas
