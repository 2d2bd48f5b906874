#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Graphics.h"

namespace zt {

/// Whole-card pictures: the card maker's French and Spanish decks and the
/// Napolitan deck, and the joker emblem. The corner index texts of a picture
/// come from index(); the picture draws everything else.
class CardFaceArt {
  public:
    enum class Deck { CardMakerFrench, CardMakerSpanish, Napolitan };

    /// A card of a deck: suit letter and the position in the deck's run (1 on).
    static void draw(pf::Graphics& g, Deck deck, const std::string& suit, int position);
    /// A joker picture of the card maker; second is the other joker's colours.
    static void drawJoker(pf::Graphics& g, bool second);
    /// The corner index of a card ("A", "7", "K", ...) and its colour.
    static std::string index(Deck deck, int position);
    static uint32_t indexColor(Deck deck, const std::string& suit);

    /// The joker emblem, centred, about size units across.
    static void jokerEmblem(pf::Graphics& g, double cx, double cy, double size, bool second);
    /// Court emblems: 0 cap (jack, sota, fante), 1 horseshoe (caballo, cavallo), 2 tiara (queen), 3 crown
    /// (king, rey, re).
    static void courtEmblem(pf::Graphics& g, int kind, double cx, double cy, double size, uint32_t color);
    /// The classic pip layout of n (1 to 10) signs of a suit set.
    static void pips(pf::Graphics& g, int set, const std::string& suit, int n, double cx, double cy);
};

}  // namespace zt
