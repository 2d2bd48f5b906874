/*
 * Maps a room, a table size and the own server seat to the seat letters in play, and seats or
 * colours to the names of their graphics. The functions keep no state and work by plain
 * comparison, so a value that matches no case falls to the last return. Lower-case letters name
 * chairs on screen; capitals name seats.
 */
#include "maumau/MauMauSeats.h"

#include <algorithm>
#include <cctype>

namespace zt {

namespace {

std::string lowered(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const std::vector<std::string>& MauMauSeats::all() {
    static const std::vector<std::string> seats = {"A", "B", "C", "D", "E", "F", "G", "H"};
    return seats;
}

std::vector<std::string> MauMauSeats::tablePositions(const std::string& roomType, int tableSize,
                                                     const std::string& playerId,
                                                     const std::vector<std::string>& occupied) {
    std::vector<std::string> shown;
    // A tournament goes by who is seated, whatever the table size. Walking all() rather than
    // `occupied` keeps the result in seat order and free of duplicates.
    if (roomType == "TORNEIO") {
        for (const auto& seat : all())
            if (std::find(occupied.begin(), occupied.end(), seat) != occupied.end())
                shown.push_back(lowered(seat));
        return shown;
    }
    if (tableSize == 4) return {"a", "c", "e", "g"};
    if (tableSize == 6) {
        if (roomType == "TREINO") return {"a", "c", "d", "e", "f", "g"};
        // The letters left out are where P4 and P8 fall as this player sees the table: for P2 at
        // "a", P4 is two places on at "c" and P8 six on at "g". An id not named here gets all
        // eight chairs.
        if (playerId == "P1" || playerId == "P5") return {"a", "b", "c", "e", "f", "g"};
        if (playerId == "P2" || playerId == "P6") return {"a", "b", "d", "e", "f", "h"};
        if (playerId == "P3" || playerId == "P7") return {"a", "c", "d", "e", "g", "h"};
    }
    for (const auto& seat : all()) shown.push_back(lowered(seat));
    return shown;
}

std::vector<std::string> MauMauSeats::trainingDirections(int tableSize) {
    if (tableSize == 4) return {"A", "C", "E", "G"};
    if (tableSize == 6) return {"A", "C", "D", "F", "E", "G"};
    return all();
}

int MauMauSeats::trainingSize(const std::string& difficulty, int current) {
    if (difficulty == "easy_bot") return 4;
    if (difficulty == "medium_bot") return 6;
    if (difficulty == "hard_bot") return 8;
    return current;
}

std::string MauMauSeats::vipCorner(const std::string& seat) {
    if (seat == "A") return "top_right";
    if (seat == "B" || seat == "C" || seat == "D") return "bottom_left";
    if (seat == "E") return "right";
    return "bottom_right";
}

std::string MauMauSeats::menuFrame(const std::string& tableColor) {
    // Lower-casing first lets "Halloween" match too; a colour without a case of its own is handed
    // on in lower case as the frame's label.
    const std::string c = lowered(tableColor);
    if (c == "halloween" || c == "carnaval2026") return "black";
    if (c == "christmas1") return "green";
    if (c == "christmas2") return "red";
    return c;
}

}  // namespace zt
