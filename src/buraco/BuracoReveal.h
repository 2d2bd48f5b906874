#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/tween/Tween.h"

namespace zt {

class BuracoGameScreen;
class Card;

/// The reveal at the end of a Buraco hand: the other seats' cards laid face up in rows, and per
/// seat a points badge that runs over the cards left in hand, counting them, with a bar growing
/// behind it and each card's own points floating up beside it. Also the rows of the staff face-up
/// view. The table owns it; it keeps the views it made for hidden hands.
class BuracoReveal {
  public:
    using CardPtr = std::shared_ptr<Card>;

    explicit BuracoReveal(BuracoGameScreen& table) : table_(table) {}
    BuracoReveal(const BuracoReveal&) = delete;
    BuracoReveal& operator=(const BuracoReveal&) = delete;

    /// Lays the other seats' cards face up and runs each seat's badge.
    void showHandsCards();
    /// The views the reveal made leave the table.
    void clearRevealedCards();
    /// The revealed points of one card of an ended hand.
    int revealedCardPoints(const std::string& cardId) const;
    /// A card's points floating up beside it on the scoreboard layer: yellow while the game
    /// runs (the two tweens come back paused for the caller's group), negative and red for a
    /// card left in hand at the end (they run at once and nothing comes back).
    std::vector<pf::TweenPtr> showCardPoints(const CardPtr& cardDeck, double xC, double yC, int cardIndex,
                                             const std::string& pos, bool gameRunning = true);
    /// The staff face-up view's spread: north card `index` of `handSize` on a row from x 230 to 990
    /// (each 360 less upright), west cards from y 90 to 470 and east cards from 110 to 490 (each 250
    /// more upright, and upright with adverts 70 less at the start and 80 less at the end), with the
    /// reveal's spacing rule; other seats get 0.
    int getCardFaceUpX(const std::string& seat, int index, int handSize) const;
    int getCardFaceUpY(const std::string& seat, int index, int handSize) const;
    /// Where the staff face-up view lays card `index` of a seat's `handSize` cards (its centre):
    /// beside the seat's base card, along the spread above.
    pf::Point getCardFaceUpPlace(const std::string& seat, int index, int handSize) const;

  private:
    /// Lays a seat's remaining cards face up in its row; the views in row order.
    std::vector<CardPtr> layRevealedRow(const std::string& seat);
    /// Where a seat's revealed row of `cards` cards lies: the first and last card's place along the
    /// row and the row's edge across it; a row that would leave the screen is fitted into it.
    struct RevealRow {
        double start, end, fixed;
        bool vertical, centre;
    };
    RevealRow revealRow(const std::string& seat, int cards) const;
    /// The seat's points badge runs over its cards, the bar growing behind it.
    void runRevealBadge(const std::string& seat, const std::vector<CardPtr>& views);

    BuracoGameScreen& table_;
    std::vector<pf::DisplayObjectPtr> revealedCards;
};

}  // namespace zt
