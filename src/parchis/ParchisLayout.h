#pragma once

#include <string>

#include "parchis/ParchisBoardGeometry.h"
#include "platform/display/Point.h"

namespace zt {

/// Where the board screen's parts stand in the design space (1137 × 640, 640 × 1137 upright), for
/// one board and orientation: the board's centre and tile size, from which the hidden reference
/// marks of the pieces, homes and goals follow, the seats' places and the controls'.
struct ParchisLayout {
    bool parchis = true;
    bool landscape = true;
    pf::Point centre;
    /// The side of a tile; an arm is three tiles wide.
    double tile = 32;

    static ParchisLayout of(bool parchis, bool landscape);

    /// Tiles from the centre square's edge to the arm's end: 8 in Parchís, 6 in Ludo.
    int armLength() const { return parchis ? 8 : 6; }
    /// A piece's clip stands this far up and left of the middle of its place.
    pf::Point pieceOffset() const { return parchis ? pf::Point{12, 14} : pf::Point{14.5, 18}; }
    /// The reference marks as the board's layout places them (piece places, not middles).
    ParchisBoardGeometry::Refs refs() const;
    /// The home place of piece n (1..4) of screen player p (1..4).
    pf::Point home(int player, int piece) const;
    /// The middle of screen player p's home corner.
    pf::Point homeCorner(int player) const;
    /// The avatar's place of a seat "A".."D".
    pf::Point seat(const std::string& seat) const;
    pf::Point goButton() const;
    pf::Point arrow(bool right) const;
    double width() const { return landscape ? 1137 : 640; }
    double height() const { return landscape ? 640 : 1137; }
};

}  // namespace zt
