#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zt {

class DominoPlayer;
class Random;

/// The shared vocabulary of the dominoes: a tile is the two-digit text of its
/// pip counts, lower first ("05"); the line of play is a list of tiles from the
/// left end to the right end and keeps no orientation, so the number open at an
/// end comes from the neighbouring tile. Pure operations only; the random ones
/// draw from the generator they are given.
class DominoUtils {
  public:
    static constexpr int LEFT_SIDE = 0;
    static constexpr int RIGHT_SIDE = 1;
    static constexpr const char* PIECE_66 = "66";
    static constexpr int TILE_COUNT = 28;

    /// A two-digit text of pips 0 to 6, lower first.
    static bool isValidPiece(const std::string& piece);
    /// The code with its lower digit first ("53" -> "35"); "" for anything that is no tile.
    static std::string normalized(const std::string& piece);

    static bool canPieceConnectOnSide(const std::string& piece, int side,
                                      const std::vector<std::string>& line);
    /// The number open at that end; "" for an empty line or one no referee builds.
    static std::string getFreeNumberOfSide(int side, const std::vector<std::string>& line);
    static bool isDouble(const std::string& piece);
    static int getPointsOfPiece(const std::string& piece);
    /// Swap shuffle from the back: a list of n tiles draws n - 1 values.
    static void randomizePieces(std::vector<std::string>& pieces, Random& random);
    /// One value is drawn even for an empty list, which yields no tile.
    static std::optional<std::string> getRandomPiece(const std::vector<std::string>& pieces, Random& random);
    static int calculatePointsOfTeam(int team, const std::vector<std::shared_ptr<DominoPlayer>>& players);
    /// "00", "01" ... "06", "11" ... "66".
    static std::vector<std::string> createAllPieces();
    /// The scripted deal of a variant's tutorial (dealt from the back of the list).
    static std::vector<std::string> createTutorialPieces(const std::string& gameType);
    /// Moves every tile of from to the back of to, last tile first.
    static void relocatePieces(std::vector<std::string>& from, std::vector<std::string>& to);
    /// Whether the tile carries the digit.
    static bool hasNumber(const std::string& piece, char digit);
};

}  // namespace zt
