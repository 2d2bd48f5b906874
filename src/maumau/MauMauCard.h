#pragma once

#include <optional>
#include <string>

namespace zt {

/// A Mau-Mau card code as the server sends it: suit letter ("c", "o", "p", "e"), two-digit number
/// "01" to "13" and deck letter "a" or "b"; nothing past the fourth character is read.
struct MauMauCard {
    static constexpr int JACK = 11;
    static constexpr int QUEEN = 12;
    static constexpr int SEVEN = 7;
    static constexpr int NINE = 9;

    std::string suit;
    int number = 0;
    std::string deck;

    /// The card of a code; none for a code that names no card.
    static std::optional<MauMauCard> read(const std::string& code);
    static bool isSuit(const std::string& letter);
};

}  // namespace zt
