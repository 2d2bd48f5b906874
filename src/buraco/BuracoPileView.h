#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MouseEvent.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace zt {

class BuracoGameScreen;
class Card;

/// The Buraco table's stock, pile and feet: the stock and pile counters, the deal of each card
/// from the stock to its seat, a seat's takes (a stock card, the pile, a foot) and its discards,
/// the pile's views and the Tranca lock on its top card, and the feet with their markers at the
/// seats that took them. The listeners only animate what the referee decided; each builds one
/// group of moves and queues it behind the table's pending animations. The table owns it and
/// forwards the engine's calls by name to it; the pile's gestures are BuracoPileGestures'.
class BuracoPileView {
  public:
    using CardPtr = std::shared_ptr<Card>;
    using Tweens = std::vector<pf::TweenPtr>;

    explicit BuracoPileView(BuracoGameScreen& table) : table_(table) {}
    BuracoPileView(const BuracoPileView&) = delete;
    BuracoPileView& operator=(const BuracoPileView&) = delete;

    // ---------------------------------------------------------------- the stock and the deal
    void createDeck(int deckSize);
    void refreshDiscardSize(int size);
    void setDeckSize(int size);
    int getDeckSize() const { return deckSize; }
    int getDiscardSize() const { return discardSize; }
    void distributeBuraco(const std::string& pos, const std::string& piece, int deckSizeParam,
                          const pf::Value& hand, const std::string& topCard, bool refresh = false,
                          bool loadGame = false);
    /// A new deal: no pile, no take, the pile's counter hidden until the deal shows it.
    void clearForDeal();
    /// The deal's hand background, counters and trash show; the stock shows the deal's top card.
    void showUI();
    /// The stock's back shows the deck of the card under it.
    void updateTopCard(const std::string& topCardDeck);

    // ---------------------------------------------------------------- takes
    void boughtFromDrawDeck(const std::string& pos, const std::string& cardId,
                            const std::vector<std::string>& hand, const std::string& topCard,
                            int deckSize = -1, bool red3Sys = false);
    void boughtDiscardPile(const std::string& pos, const std::vector<std::string>& hand,
                           const std::vector<std::string>& discardSystem);
    void moveFootToHand(const std::string& pos, const std::vector<std::string>& foot);
    /// The take of this turn was the pile's first (a closed pile shows what justified it).
    bool isFirstBuy() const { return firstBuy; }
    /// A card of the pile starts its flight into a hand: the pile's counter follows and the pile is
    /// gone (a closed pile loses one card at a time on the first take).
    void onPileCardTaken(const CardPtr& card, bool firstBuy, int discardPlace, int discardSize);

    // ---------------------------------------------------------------- the pile
    const std::vector<CardPtr>& getDiscardViews() const { return graphicDiscard; }
    bool isDiscardEmpty() const { return graphicDiscard.empty(); }
    /// The pile's views are forgotten (the table cleared them).
    void clearPileViews() { graphicDiscard.clear(); }
    pf::TweenPtr createCardOnDiscard(const std::string& cardId, int discardSize);
    void discardCard(const std::string& pos, const std::string& cardId, const std::vector<std::string>& hand,
                     int discardSize);
    void moveCardFromDeckToDiscard(const std::string& cardId, const std::string& topCard);
    /// The restored pile's top card locks or unlocks the pile.
    void checkTrancaLockRefresh();

    // ---------------------------------------------------------------- feet
    void updateFoot(const std::string& pos, int chosenFootNumber);
    /// Restore: which seats took a foot, how many feet are still on the table (0 to 2), and
    /// whether this is the offline restore of a saved game.
    void refreshFoots(bool southFoot, bool northFoot, bool eastFoot, bool westFoot, int footsLeft,
                      bool loadGame = false);
    void moveFootToDeck();
    /// Portrait tables with the sort button lift the feet above it, from the places of the first reset.
    void recordFootPlacesOnce();
    /// A seat of this table; a listener's call for any other name is dropped with a log line.
    bool knowsSeat(const std::string& pos, const char* listener) const;

  private:
    void armStockAndPile();
    /// A tap on the stock: a stock card on own turn, else the not-your-turn message.
    void onStockTap(pf::MouseEvent* e = nullptr);
    /// hand: the seat's hand after the discard, none when no seat discarded; an empty hand goes out.
    Tweens moveCardToDiscard(const std::string& pos, const CardPtr& card,
                             const std::vector<std::string>* hand, int discardSize);
    void cardSentToDiscard(const CardPtr& card, int discardSize, const std::string& pos = "",
                           const std::vector<std::string>* hand = nullptr);
    /// The lock rule for the pile's top card: a three locks (frames 1-7), any other card
    /// unlocks (frames 8-14, then a fade), each with the lock sound; Tranca tables only.
    void applyTrancaLock(const CardPtr& top);
    void moveDiscardToHand(const std::string& pos, const std::vector<std::string>& hand,
                           const std::vector<std::string>& taken, bool firstBuy);

    BuracoGameScreen& table_;
    std::vector<CardPtr> graphicDiscard;
    int deckSize = 0;
    int discardSize = 0;
    std::string initTopCard;
    bool stockArmed = false;
    bool firstBuy = false;
    bool uiShown = false;
    std::array<double, 5> footPlaces{};
};

}  // namespace zt
