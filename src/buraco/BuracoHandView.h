#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Event.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace zt {

class BuracoGameScreen;
class Card;

/// The Buraco table's hands: every card view of the hand being played, each seat's hand of views
/// and where its cards rest, the local hand's order (by suit or by number, the sort button) and
/// its selection (a press or a stroke across the hand, the discard and meld helps it brings), the
/// cards flying into a hand and landing there, the corner marks fitted to what of each card stays
/// in view, and the other seats' cards as the end of the hand reported them or the staff face-up
/// view shows them. The table owns it; the melds' and the pile's views are made here too, and
/// placed by the meld area and the pile view.
class BuracoHandView {
  public:
    using CardPtr = std::shared_ptr<Card>;
    using Tweens = std::vector<pf::TweenPtr>;

    explicit BuracoHandView(BuracoGameScreen& table);
    BuracoHandView(const BuracoHandView&) = delete;
    BuracoHandView& operator=(const BuracoHandView&) = delete;

    // ---------------------------------------------------------------- the hand order
    /// The local hand's order: by suit with the ace high (true) or by number (false).
    static bool sortBySuit;
    /// Compares two card ids ("c01a13": only suit, value and deck letter count): -1, 0 or 1.
    static int orderCard(const std::string& a, const std::string& b);
    void showSortButton();
    void toggleSortMode(pf::Event* e = nullptr, bool toggle = true);
    /// A seat's hand in a new order; ignored unless a new order is awaited.
    void handSorted(const std::string& pos, const std::vector<std::string>& hand);
    void setWaitingForHandSort(bool waiting) { waitingForHandSort = waiting; }
    bool isWaitingForHandSort() const { return waitingForHandSort; }

    // ---------------------------------------------------------------- card views
    /// The card view of an id among this hand's views, or none.
    CardPtr getCard(const std::string& cardId) const;
    /// The back a card view of this id shows.
    static std::string backLetterOf(const std::string& cardId);
    /// The view of the id, made face down on the place clip (its position, rotation and scale)
    /// when there is none yet; the caller puts it on the display.
    CardPtr createCard(const std::string& cardId, const pf::DisplayObjectPtr& place, bool faceDown = true);
    /// A new view of the id (createCard without the look-up: a dealt card is always a new view,
    /// since hidden hands may all come with the same placeholder id).
    CardPtr makeCardView(const std::string& cardId, const pf::DisplayObjectPtr& place, bool faceDown);
    /// Every card view of the hand being played (hands, melds and pile).
    const std::vector<CardPtr>& getCards() const { return cards; }
    const std::vector<CardPtr>& handOf(const std::string& seat) const;
    /// The seat has a hand on this table.
    bool hasHand(const std::string& seat) const { return hands.count(seat) > 0; }
    /// The view joins the seat's hand unless it is there already.
    void addToHand(const std::string& seat, const CardPtr& card);
    /// The view of the id leaves the seat's hand.
    void removeFromHand(const std::string& seat, const std::string& cardId);
    /// This very view leaves the seat's hand (hidden hands may hold many views of one id).
    void removeViewFromHand(const std::string& seat, const CardPtr& card);
    /// The seat's views for the ids, index for index (none where there is no view), each view at
    /// most once: the seat's own view of each id first, else a view of it that no seat holds (a
    /// card on its way into the hand). Cards of other seats are never taken, whatever their ids.
    std::vector<CardPtr> viewsOf(const std::string& seat, const std::vector<std::string>& ids) const;
    /// A view of the id that no seat's hand holds, or none.
    CardPtr freeView(const std::string& cardId) const;
    /// Takes out of the seat's hand the view that its play (a discard, a card to a meld) moves: its
    /// own view of the id; else a view of the id that no seat holds (a card still flying in); else,
    /// for a hand the table sees only from the back, one of its views that the hand after the play
    /// (when given) no longer counts, which then shows the id; else none.
    CardPtr takeFromHand(const std::string& seat, const std::string& cardId,
                         const std::vector<std::string>* handAfter);
    /// The number of cards held at each seat as the deal showed it.
    int handCount(const std::string& seat) const;
    /// Every seat starts with an empty hand (the table's build).
    void setUpSeats();
    /// Empty hands for the seats (the reset of the table clip).
    void clearHands(const std::vector<std::string>& seats);
    /// A new deal: the last hand's views leave the table, the local hand and its selection go.
    void clearForDeal();
    /// A view leaves the table with its tweens and touch handlers.
    void dropView(const CardPtr& card);
    /// Every hand's view and every other view leaves the table; the selection goes.
    void dropViews();
    void sortCardLayers(const std::string& pos, const std::vector<std::string>& hand);
    void setCardToNormal(const CardPtr& card, bool isDiscard = false);
    void adjustCardValueAndSuitAll(double cardsSpace, const std::vector<CardPtr>& views, double scale,
                                   bool twoLinesOnHand = false, bool showingHands = false,
                                   bool isDiscard = false);
    void adjustCardsValueAndSuitOnHand(const std::string& pos, const std::vector<std::string>& hand);
    void removeColorFromCards(const std::string& pos, const std::vector<std::string>& hand);

    // ---------------------------------------------------------------- hand geometry
    double getHandSpace(double n) const;
    double getSmallHandSpace(double n) const;
    int getSouthHandPositionX(int index, int handSize) const;
    int getSouthHandPositionY(int index, int handSize) const;
    /// The placed clip of a seat's hand (the north one for the two-seat EAST).
    pf::DisplayObjectPtr seatBase(const std::string& pos) const;
    /// The player's hand takes a second line above this many cards.
    int getSecondLineLimit() const { return secondLineLimit; }
    void setSecondLineLimit(int cards) { secondLineLimit = cards; }
    /// Where the player's hand's base stood when the table clip was last laid out.
    double getSouthCardDefaultY() const { return southCardDefaultY; }
    void setSouthCardDefaultY(double y) { southCardDefaultY = y; }
    /// Moves the hand's views to their places; without a list the moves go on the timeline as one batch.
    Tweens adjustCardsOnHand(const std::string& pos, const std::vector<std::string>& hand,
                             bool sorted = false, Tweens* tweens = nullptr);

    // ---------------------------------------------------------------- the local hand
    /// The local hand as card ids, in the engine's order.
    const std::vector<std::string>& getSouthHand() const { return southHandSystem; }
    void setSouthHand(const std::vector<std::string>& hand) { southHandSystem = hand; }
    /// Cards still flying into the local hand; it takes no selection meanwhile.
    int getSouthHandLocks() const { return southHandLocks; }
    /// One more card is on its way into the local hand.
    void lockSouthHand() { ++southHandLocks; }

    // ---------------------------------------------------------------- into a hand
    /// What a card's flight into a hand starts from: the take it belongs to.
    struct HandMove {
        std::string topCard;
        double delay = 0;
        std::string origin;
        int deckSize = -1;
        int discardPlace = 0;
        int discardSize = 0;
        bool firstBuy = false;
        int footNumber = 0;
    };
    pf::TweenPtr moveCardToHand(const std::string& pos, const CardPtr& card, int cardIndex,
                                const std::vector<std::string>& hand, const HandMove& move);
    void cardSentToHand(const CardPtr& card, const std::string& pos, const std::vector<std::string>& hand,
                        bool last = false, bool refresh = false, const std::string& origin = "",
                        bool loadGame = false);
    void removeEventsFromCard(const CardPtr& card);

    // ---------------------------------------------------------------- the selection
    /// The selected local card ids, in selection order.
    std::vector<std::string> getSelectedPieces() const;
    const std::vector<CardPtr>& getSelectedCards() const { return selectedCards; }
    /// The view leaves the selection.
    void deselect(const CardPtr& card);
    void clearSelection() { selectedCards.clear(); }
    void mouseDownHandler(const CardPtr& card, pf::MouseEvent* e = nullptr);
    void mouseUpHandler();
    /// A stroke across the hand is under way.
    bool isSelecting() const { return selecting; }
    void setSelecting(bool on) { selecting = on; }
    /// The pile's counter stops pulsing and takes its colour again.
    void stopCounterPulse();
    void showDiscardHelp(bool on);
    void hideHandHelps();
    /// The local seat's first turn of the hand: its first selection of a meld shows the play area.
    void setMyFirstTurn(bool first) { isMyFirstTurn = first; }
    /// The marker of the user's play area, once per device.
    void showMyArea();

    // ---------------------------------------------------------------- the other seats' cards
    /// The cards the end of the hand reported for "WEST", "NORTH" or "EAST".
    std::vector<std::string> getCardsOnHand(const std::string& pos) const;
    void updateOpponentHands(const pf::Value& west, const pf::Value& north, const pf::Value& east);
    void setOpponentHands(std::vector<std::string> west, std::vector<std::string> north,
                          std::vector<std::string> east);
    /// The other seats' hands are shown face up for the rest of the table's life.
    void turnCardsFaceUp();
    bool isFaceUp() const { return faceUp; }

  private:
    /// The key of the seat's hand: the two-seat table's other seat is one hand, "NORTH" or "EAST".
    std::string handKey(const std::string& seat) const;
    pf::TweenPtr adjustCardOnHand(const std::string& pos, const CardPtr& card, int index, int handSize,
                                  bool sorted = false);
    void addEventsOnCard(const CardPtr& card);
    void mouseRollOverHandler(const CardPtr& card);
    void selectCardOnSouthHand(const CardPtr& card, bool checkDesselect = true);
    /// After a take: the new-meld marker, the play-area marker and the help marks on the own
    /// melds follow the selection.
    void followSelectionWithHelps();
    void checkIfDesselectAllOthers(const CardPtr& card);
    void onStartMoveToHand(const std::string& pos, const CardPtr& card, int cardIndex,
                           const std::vector<std::string>& hand, const HandMove& move);
    void applyPulseRule(size_t count);
    void onSouthCardIncoming();
    static void removeCardOnHand(const std::string& cardId, std::vector<CardPtr>& handCards);

    BuracoGameScreen& table_;
    std::vector<CardPtr> cards;
    std::map<std::string, std::vector<CardPtr>> hands;
    std::vector<std::string> southHandSystem;
    int southHandLocks = 0;
    double southCardDefaultY = 0;
    int secondLineLimit = 25;
    bool waitingForHandSort = false;
    bool sortButtonArmed = false;
    std::vector<CardPtr> selectedCards;
    bool selecting = false;
    bool isMyFirstTurn = false;
    pf::TweenPtr discardHelpCall;
    pf::TweenPtr pulse;
    std::map<const Card*, std::vector<pf::ListenerId>> cardListeners;
    /// "onReadyToPlay" went to the referee for this hand; each deal clears it.
    bool readyToPlaySent = false;
    bool faceUp = false;
    std::vector<std::string> westHand, northHand, eastHand;
};

}  // namespace zt
