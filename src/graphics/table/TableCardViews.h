#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/cards/Card.h"

namespace zt {

/// How a table makes and restyles the `Card` views of its cards. The game gives what is its
/// own (how a card's id becomes its face and back, what the view answers to); the steps every
/// table takes the same way are here: a view of the game's cards, shown face up or down from
/// the start without the turning animation, standing where the table's place for it stands.
class TableCardViews {
  public:
    using CardPtr = std::shared_ptr<Card>;
    /// The game's part of a new view, before it turns to its side.
    using Face = std::function<void(Card&)>;

    /// A new view of a card of the game type; `place` (when given) is where it stands, and its
    /// parts take no taps of their own.
    static CardPtr make(const std::string& gameType, bool faceDown, const pf::DisplayObjectPtr& place,
                        const Face& face = {});
    /// The card takes the place's position, scale and turn.
    static void standOn(Card& card, const pf::DisplayObject& place);
    /// The cards take the deck style (a face style and its back letter).
    static void restyle(const std::vector<CardPtr>& cards, const std::string& style);
};

}  // namespace zt
