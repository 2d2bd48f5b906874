#pragma once

#include <array>
#include <string>
#include <vector>

#include "parchis/ParchisTileMap.h"
#include "platform/display/Point.h"

namespace zt {

/// Where pieces stand on the board screen, in screen tile numbers: the three slots of every tile
/// (0 the centre, 1 and 2 the two places of a pair), the crowd layout of three or more Ludo pieces
/// on one tile, the places on a goal, the path a move walks with the barrier on it, and the
/// directions of a goal and of a capture. Everything follows from the board's hidden reference
/// marks: eight lane marks (outer and inner ends of the arms, the slots of the outer lanes) and
/// four goal marks per player; coordinates are cut toward zero to whole numbers.
class ParchisBoardGeometry {
  public:
    struct Refs {
        /// peca_ref_x1 .. peca_ref_x8.
        std::array<pf::Point, 8> lanes{};
        /// peca_ref_f<p><k>: goals[p - 1][k - 1].
        std::array<std::array<pf::Point, 4>, 4> goals{};
    };
    struct Path {
        std::vector<int> tiles;
        /// The path may be taken as far as the screen can tell.
        bool showHighlight = true;
        /// The tile of the last barrier on the ring part, -1 when none.
        int barrierOnTile = -1;
    };

    ParchisBoardGeometry() = default;
    ParchisBoardGeometry(bool parchis, const Refs& refs);

    bool isParchis() const { return parchis_; }
    const Refs& refs() const { return refs_; }
    int ringSize() const { return parchis_ ? 68 : 52; }
    int lastTile() const { return parchis_ ? 100 : 76; }
    /// The table value of a slot (0 for the goals).
    int calculateTileIdPieceX(int tile, int slot) const;
    int calculateTileIdPieceY(int tile, int slot) const;
    /// The place of a slot on a tile holding `count` pieces (the Ludo crowd layout from three on);
    /// 0 for a goal tile.
    int getPieceX(int tile, int slot, int count) const;
    int getPieceY(int tile, int slot, int count) const;
    /// A piece's place on a goal: its index among `count` pieces there.
    int goalX(int tile, int index, int count) const;
    int goalY(int tile, int index, int count) const;

    bool isFinalTile(int tile) const;
    bool isTileHorizontal(int tile) const;
    bool isDoublePieceTile(int tile) const;
    /// "up", "right", "down", "left" for a goal; "" for any other tile.
    std::string getFinalTileDirection(int tile) const;
    /// The direction of the capture animations on the tile, from where the previous tile's and the
    /// tile's lone places stand with the pieces now on them; "" when it cannot tell.
    std::string getCaptureDirection(int tile, const ParchisTileMap& map = {}) const;
    double getPieceScale(bool reduced) const { return parchis_ ? 1 : (reduced ? 0.8 : 1.2); }
    double getSelectionOffsetX(bool horizontal) const;
    double getSelectionOffsetY(bool horizontal) const;
    /// The offset from a tile's slot-0 place to the middle of the tile (the path dots).
    pf::Point centreOffset() const { return parchis_ ? pf::Point{12, 14} : pf::Point{14.5, 18}; }

    /// The tiles a piece on `current` (-1 at home) walks to `dest`, and what stands in the way.
    Path getPieceMovementPath(int current, int dest, const ParchisTileMap& map) const;
    /// The exit tile of screen player 1..4.
    int exitTile(int player) const;

  private:
    enum Axis { ACROSS_X, ACROSS_Y };
    int value(int tile, int slot, Axis axis) const;
    /// The value from the board's table of tile runs.
    int runValue(int t, int slot, Axis axis) const;
    double lane(char which, int slot) const;
    double step(double a, double b, double n) const { return (b - a) / (parchis_ ? 7 : 5) * n + a; }
    int crowd(int tile, int slot, int count, Axis axis) const;
    int goalCoord(int tile, int index, int count, Axis axis) const;

    bool parchis_ = true;
    Refs refs_{};
};

}  // namespace zt
