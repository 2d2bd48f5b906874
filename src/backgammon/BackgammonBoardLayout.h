#pragma once

#include <array>
#include <string>

namespace zt {

/// Where the board screen puts a checker or a marker, from the ten hidden reference spots the board
/// clip places for its orientation (piece1ref to piece10ref): the points, the two bar columns (0 and
/// 25) and the two trays. Every result is cut toward zero to whole pixels.
class BackgammonBoardLayout {
  public:
    struct Spot {
        double x = 0;
        double y = 0;
    };
    /// refs[n - 1] is the spot of piece<n>ref.
    BackgammonBoardLayout(const std::array<Spot, 10>& refs, bool landscape)
        : refs_(refs), landscape_(landscape) {}

    /// A column of up to fifteen checkers folded onto five checker heights.
    static double slotOf(double index);
    /// `side` is "SOUTH" or "NORTH" (empty: no side, as for markers); `index` the checker's place in
    /// its column or tray (0 the bottom).
    int pieceX(int tile, bool bearOff = false, int index = -1, const std::string& side = "") const;
    int pieceY(int tile, double index, const std::string& side = "", bool bearOff = false) const;
    int highlightX(int tile, bool bearOff = false) const;
    int highlightY(int tile, double index, bool bearOff = false, bool capture = false) const;

  private:
    double x(int n) const { return refs_[static_cast<size_t>(n - 1)].x; }
    double y(int n) const { return refs_[static_cast<size_t>(n - 1)].y; }
    double pointY(int tile, double slot) const;

    std::array<Spot, 10> refs_;
    bool landscape_;
};

}  // namespace zt
