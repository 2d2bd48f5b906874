#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/Graphics.h"

namespace zt {

/// The suit signs of the card clips, drawn as vectors in a box of the given
/// height centred on (cx, cy); `turned` draws them upside down, as the lower
/// pips of a card. Suit letters as in card codes: "c" hearts, "o" diamonds,
/// "p" clubs, "e" spades.
class CardSuitArt {
  public:
    /// The sets of suit signs.
    enum class Set {
        French,     // hearts, diamonds, clubs, spades
        Spanish,    // cups, coins, batons, swords
        Napolitan,  // the Italian cups, coins, batons and swords
        MauMau,     // hearts, bells, acorns, leaves
    };

    /// With a tint every part of the sign takes that one colour.
    static void draw(pf::Graphics& g, Set set, const std::string& suit, double cx, double cy, double size,
                     bool turned = false, std::optional<uint32_t> tint = std::nullopt);
    /// The main colour of a suit's sign in a set (for index texts and marks).
    static uint32_t color(Set set, const std::string& suit);
    /// The suit letter of the order o, p, c, e used by the suit clips' frames (index 0..3).
    static std::string letterAt(int index);
};

}  // namespace zt
