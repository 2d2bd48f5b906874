#pragma once

#include <string>
#include <vector>

namespace zt {

/// The board screen's map of which pieces stand on which screen tile (1..100), each list in arrival
/// order; a piece at home stands on no tile.
class ParchisTileMap {
  public:
    static constexpr int TILES = 100;

    ParchisTileMap() : tiles_(TILES) {}

    void clear();
    /// The pieces on tile t (empty off the board).
    const std::vector<std::string>& at(int t) const;
    int count(int t) const { return static_cast<int>(at(t).size()); }
    /// The first tile, from 1 up, whose list holds the piece; -1 when none (at home).
    int tileOf(const std::string& pieceId) const;
    /// Takes each listed piece off every tile, then makes the list the content of tile t.
    void setContent(int t, const std::vector<std::string>& pieces);
    void append(int t, const std::string& pieceId);
    /// Exactly two pieces of one player stand on the tile.
    bool pairOfOnePlayer(int t) const;

  private:
    std::vector<std::vector<std::string>> tiles_;
};

}  // namespace zt
