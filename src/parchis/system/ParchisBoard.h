#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zt {

/// The absolute ids of one of the two boards, as the wire and the referee number them: seats,
/// players, pieces, the ring, each colour's path from its start tile through its final row to its
/// goal, and the safe tiles. Tile 0 is home. Parchís: ring 1..68, final rows 69..100; Ludo: ring
/// 1..52, final rows 53..76.
class ParchisBoard {
  public:
    static constexpr const char* PARCHIS = "PARCHIS";
    static constexpr const char* LUDO = "LUDO";
    static constexpr int PLAYERS = 4;
    static constexpr int PIECES = 4;
    static constexpr int HOME = 0;

    /// The board of a game key: Parchís for "PARCHIS", Ludo for anything else.
    static const ParchisBoard& of(const std::string& gameType);
    static const ParchisBoard& parchis();
    static const ParchisBoard& ludo();

    bool isParchis() const { return parchis_; }
    int ringSize() const { return ring_; }
    int maxTile() const { return maxTile_; }
    /// 5 in Parchís, 6 in Ludo: the value that brings a piece out of home.
    int exitNumber() const { return parchis_ ? 5 : 6; }
    /// Points of a piece on its goal.
    int goalPoints() const { return parchis_ ? 300 : 250; }

    static std::string seat(int player);
    /// 0..3 for "A".."D"; -1 for anything else.
    static int seatIndex(const std::string& seat);
    static std::string playerId(int player) { return "P" + std::to_string(player + 1); }
    static std::string pieceId(int player, int piece);
    /// The player and piece index of an id "P11".."P44"; none for anything else.
    static std::optional<std::pair<int, int>> parsePiece(const std::string& id);
    /// The sixteen piece ids in piece order P11..P44.
    static const std::vector<std::string>& allPieces();

    const std::vector<int>& path(int player) const { return paths_[player]; }
    int startTile(int player) const { return paths_[player].front(); }
    int goalTile(int player) const { return paths_[player].back(); }
    int entryTile(int player) const { return paths_[player][ringPathLength() - 1]; }
    int firstFinalTile(int player) const { return paths_[player][ringPathLength()]; }
    /// Tiles of a path on the ring: 64 in Parchís, 51 in Ludo.
    int ringPathLength() const { return parchis_ ? 64 : 51; }
    /// Index of the tile on the player's path, -1 when it is not on it.
    int pathIndex(int player, int tile) const;
    bool isSafe(int tile) const;
    const std::vector<int>& safeTiles() const { return safe_; }
    bool isGoal(int tile) const;
    /// The tile is in the player's final row (its goal included).
    bool inFinalRow(int player, int tile) const;

    /// A wire tile id in numeric ("93") or letter form ("68c": entry tile plus a = 0, b = 1 ...);
    /// none for text that is neither or names a tile off the board.
    std::optional<int> readTile(const std::string& id) const;
    /// The letter form of a final-row tile ("68a"); the number itself for any other tile.
    std::string letterForm(int tile) const;

  private:
    explicit ParchisBoard(bool parchis);

    bool parchis_;
    int ring_;
    int maxTile_;
    std::vector<std::vector<int>> paths_;
    std::vector<int> safe_;
};

}  // namespace zt
