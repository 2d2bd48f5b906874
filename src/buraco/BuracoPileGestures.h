#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace zt {

class BuracoGameScreen;
class Card;

/// The Buraco table's pile gestures: a press, a release or a drag off the pile takes it, discards
/// onto it or spreads it open for viewing; the spread and its gathering; the message that tells
/// how to take a closed pile. The table owns it; the pile's views are BuracoPileView's.
class BuracoPileGestures {
  public:
    using CardPtr = std::shared_ptr<Card>;
    using Tweens = std::vector<pf::TweenPtr>;

    explicit BuracoPileGestures(BuracoGameScreen& table) : table_(table) {}
    BuracoPileGestures(const BuracoPileGestures&) = delete;
    BuracoPileGestures& operator=(const BuracoPileGestures&) = delete;

    void armPileGestures(const pf::DisplayObjectPtr& pile);
    void onDiscardPress(pf::MouseEvent* e = nullptr);
    void onDiscardRelease(pf::MouseEvent* e = nullptr);
    void onDiscardLeave(pf::MouseEvent* e = nullptr);
    void onPlayerHandPress(pf::MouseEvent* e = nullptr);
    void showDiscard(bool fromTimer, bool selectCards = false);
    void putDiscardBack();
    void putDiscardBackEnd(const CardPtr& card);
    void selectCardsDiscard(bool execute);
    void desselectDiscardCards();
    bool isDiscardSelected() const;
    void hideCardsOnDiscard();
    void buyFromDiscardDeck(pf::MouseEvent* e = nullptr);
    void discardPlay(pf::MouseEvent* e = nullptr);
    void cancelHowToBuyMessage();
    bool isShowingDiscard() const { return showingDiscard; }
    void setShowingDiscard(bool showing) { showingDiscard = showing; }
    /// A card landed: the spread's moves are done with (those not started yet are dropped when the
    /// card came from the pile).
    void endDiscardTweens(bool killUnstarted);
    /// A press that began on the pile is forgotten (a new deal, the table cleared).
    void forgetPileTouch() { clickedOnTrash = false; }

  private:
    /// The pile's views, the pile view's.
    const std::vector<CardPtr>& discardViews() const;
    BuracoGameScreen& table_;
    Tweens discardTweens;
    pf::TweenPtr pressTime;
    pf::TweenPtr howToBuyMessage;
    bool showingDiscard = false;
    bool pressDown = false;
    /// The last press began on the pile.
    bool clickedOnTrash = false;
};

}  // namespace zt
