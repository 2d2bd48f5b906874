#pragma once

#include <string>
#include <vector>

namespace zt {

/// The board screen shows the user's colour as player 1 at the bottom whatever server player the
/// table gave the user: this turns houses, pieces and tiles between the server's numbering and the
/// screen's, by the rotation step k (the user's server player number minus 1; 0 offline, where
/// every id passes unchanged). Tiles travel as ring numbers, final-row numbers or the lettered
/// form of a final row (door tile plus "a".."h"), houses as "P1".."P4", pieces as "P11".."P44".
///
/// Numeric final-row tiles turn with their row, so that a piece in another colour's row lands in
/// the row of that colour's screen player on both boards (rows are laid out differently from the
/// ring in Ludo, so turning them like ring tiles would put them on the ring).
class ParchisIdRotation {
  public:
    ParchisIdRotation(bool parchis = true, int step = 0);

    /// The step of the user's server player id ("P1".."P4"; anything else counts as "P1").
    static int stepOfPlayer(const std::string& serverPlayerId);
    /// The colours of screen players 1..4 for the user's server player.
    static std::vector<std::string> colours(bool parchis, int step);

    int step() const { return step_; }
    bool isParchis() const { return parchis_; }

    /// Server id (house, piece, ring, final-row number or lettered tile) to screen id.
    std::string toScreen(const std::string& serverId) const;
    /// Screen tile (number or lettered) to server tile.
    std::string tileToServer(const std::string& screenTile) const;
    std::string pieceToServer(const std::string& screenPiece) const;
    std::vector<std::string> piecesToScreen(const std::vector<std::string>& serverPieces) const;
    /// A lettered screen tile to its screen number as text ("68c" -> "95"); Parchís "100" stays.
    std::string convertFinalTileId(const std::string& lettered) const;
    /// The lettered form of a tile in the user's own final row (Parchís 93..100 as "68a".."68h",
    /// Ludo 71..76 as "52a".."52f"); any other tile as its number.
    std::string ownFinalRowLettered(int screenTile) const;

  private:
    std::string rotate(const std::string& id, int by) const;
    int rotateNumber(int n, int by) const;
    bool isDoor(int n) const;

    bool parchis_;
    int step_;
};

}  // namespace zt
