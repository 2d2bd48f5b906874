#pragma once

#include <optional>
#include <string>

#include "graphics/cards/Card.h"

namespace zt {

/// Where the corner elements of a card face stand: in a hand or on the discard pile they move left, so
/// that they stay in view under the next card's overlap; in a meld on the board they stand where the
/// card art puts them. Both formats are set by x alone and are kept apart from the art's own places,
/// which are read once per card type from a fresh card.
class Scala40CardFaceFormat {
  public:
    /// How far left of its board place each element stands in a hand.
    static constexpr double VALUE_SHIFT = 14;
    static constexpr double TEN_SHIFT = 15;
    static constexpr double SUIT_SHIFT = 14.55;
    static constexpr double MARK_SHIFT = 15.05;
    static constexpr double JOKER_SHIFT = 9.95;

    /// The x of each element in the board format.
    struct Places {
        double value = 0;
        double ten = 0;
        double suit = 0;
        double mark = 0;
        double joker = 0;
    };

    /// The hand format (`formatCardInHand`).
    void inHand(Card& card);
    /// The board format (`restoreCardFormat`).
    void onBoard(Card& card);
    /// Where the card's value text stands in the board format (a ten's narrowed digits start further left).
    double boardValueX(const Card& card);
    /// The board places of a game's cards in a deck style.
    static Places boardPlaces(const std::string& gameType, const std::string& cardType);

  private:
    void apply(Card& card, double valueShift, double tenShift, double suitShift, double markShift,
               double jokerShift);
    const Places& places(const Card& card);

    std::string cardType_;
    std::optional<Places> places_;
};

}  // namespace zt
