#pragma once

#include <string>
#include <vector>

namespace zt {

/// Which chairs a Mau-Mau table shows and how its seats look, from the room, the table size and the
/// own server seat ("P1" to "P8"). Seat letters run "A" to "H" as this player sees the table, "A"
/// being the own seat.
class MauMauSeats {
  public:
    /// Every seat letter, in order.
    static const std::vector<std::string>& all();
    /// The chairs shown, as lower-case letters in order "a" to "h". In a tournament room the seats
    /// that hold a player (`occupied`, capital letters); a four-seat table every other seat; a
    /// six-seat one leaves out the two seats its player id puts across the empty places.
    static std::vector<std::string> tablePositions(const std::string& roomType, int tableSize,
                                                   const std::string& playerId,
                                                   const std::vector<std::string>& occupied);
    /// The seats a training table plays over for its size (capital letters).
    static std::vector<std::string> trainingDirections(int tableSize);
    /// A training table's size for the stored bot difficulty; any other name keeps `current`.
    static int trainingSize(const std::string& difficulty, int current);
    /// The corner of the seat's picture frame that carries its VIP mark.
    static std::string vipCorner(const std::string& seat);
    /// The button panel's frame for the table colour chosen for the game.
    static std::string menuFrame(const std::string& tableColor);
};

}  // namespace zt
