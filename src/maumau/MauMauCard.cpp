/*
 * Turns a card code into suit, number and deck, giving none as soon as one part is out of range.
 */
#include "maumau/MauMauCard.h"

namespace zt {

bool MauMauCard::isSuit(const std::string& letter) {
    return letter == "c" || letter == "o" || letter == "p" || letter == "e";
}

std::optional<MauMauCard> MauMauCard::read(const std::string& code) {
    // Must come first: the lines below index characters 1 to 3.
    if (code.size() < 4) return std::nullopt;
    const std::string suit = code.substr(0, 1);
    const char d1 = code[1];
    const char d2 = code[2];
    const char deck = code[3];
    if (!isSuit(suit) || d1 < '0' || d1 > '9' || d2 < '0' || d2 > '9' || (deck != 'a' && deck != 'b'))
        return std::nullopt;
    const int number = (d1 - '0') * 10 + (d2 - '0');
    // "00" and "14" pass the digit test and stop here.
    if (number < 1 || number > 13) return std::nullopt;
    return MauMauCard{suit, number, std::string(1, deck)};
}

}  // namespace zt
