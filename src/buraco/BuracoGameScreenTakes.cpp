// The Buraco family table's takes: a seat drawing from the stock, taking the
// pile or its foot, and the take state a restored game brings. The listeners
// only animate what the referee decided; each builds one group of moves and
// queues it behind the table's pending animations.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "graphics/cards/Card.h"
#include "platform/display/MovieClip.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// A hand position for the flight's target: {a, b, c} gives 1 for b. An id the hand lacks falls
// back to the last place, here 2, and an empty hand gives -1. With duplicates the first wins.
int indexIn(const std::vector<std::string>& hand, const std::string& id) {
    auto it = std::find(hand.begin(), hand.end(), id);
    return it == hand.end() ? static_cast<int>(hand.size()) - 1 : static_cast<int>(it - hand.begin());
}

}  // namespace

// Binds the listeners by name, so these strings must stay the ones the caller sends. The values in
// braces fill in trailing arguments left out: boughtFromDrawDeck then gets size -1 and red3Sys
// false, and setBoughtThisTurn gets boughtDiscard false.
void BuracoGameScreen::addHandMethods(pf::MethodTable& t) {
    t.add("boughtFromDrawDeck", &BuracoGameScreen::boughtFromDrawDeck, {pf::Value(-1), pf::Value(false)})
        .add("boughtDiscardPile", &BuracoGameScreen::boughtDiscardPile)
        .add("moveFootToHand", &BuracoGameScreen::moveFootToHand)
        .add("setBoughtThisTurn", &BuracoGameScreen::setBoughtThisTurn, {pf::Value(false)})
        .add("discardCard", &BuracoGameScreen::discardCard)
        .add("moveCardFromDeckToDiscard", &BuracoGameScreen::moveCardFromDeckToDiscard)
        .add("moveFootToDeck", &BuracoGameScreen::moveFootToDeck)
        .add("sortCardLayers", &BuracoGameScreen::sortCardLayers)
        .add("updateFoot", &BuracoGameScreen::updateFoot)
        .add("refreshFoots", &BuracoGameScreen::refreshFoots, {pf::Value(false)})
        .add("updateTopCard", &BuracoGameScreen::updateTopCard)
        .add("createCardOnDiscard", &BuracoGameScreen::onCreateCardOnDiscard)
        .add("adjustCardsOnHand", &BuracoGameScreen::onAdjustCardsOnHand);
}

void BuracoGameScreen::onCreateCardOnDiscard(const std::string& cardId, int size) {
    createCardOnDiscard(cardId, size);
}

void BuracoGameScreen::onAdjustCardsOnHand(const std::string& pos, const std::vector<std::string>& hand) {
    adjustCardsOnHand(pos, hand);
}

// Guards the take listeners: a seat outside getDirections is logged and its move dropped before
// any state changes. EAST is let through at a two-player table even when the directions do not
// list it.
bool BuracoGameScreen::knowsSeat(const std::string& pos, const char* listener) const {
    const auto dirs = getDirections();
    if (std::find(dirs.begin(), dirs.end(), pos) != dirs.end() || (isTwoPlayers() && pos == "EAST"))
        return true;
    Logger::getLogger("buraco::BuracoGameScreen")
        .warn(std::string(listener) + " for a seat this table lacks: " + pos);
    return false;
}

void BuracoGameScreen::moveFootToHand(const std::string& pos, const std::vector<std::string>& foot) {
    if (!knowsSeat(pos, "moveFootToHand")) return;
    auto foot1 = getObjAs<pf::MovieClip>("foot1");
    // The first foot still showing is the one taken: 1 while foot1 is visible, otherwise 2. The
    // number goes into each HandMove, and pile is where missing card views are created.
    const int footNumber = foot1 && foot1->visible() ? 1 : 2;
    auto pile = footNumber == 1 ? foot1 : getObjAs<pf::MovieClip>("foot2");
    Tweens group;
    pf::OwnerRef alive = owner();
    // The clip is chosen and shown when the group runs, not when the referee's call arrives, so
    // earlier animations finish first. The owner token is checked before the table is touched,
    // since the call may outlive it. Adding the clip again to gameScreen puts it on top, and it
    // plays from frame 2 only when it has more than one frame.
    group.push_back(pf::Tween::delayedCall(0,
                                           [this, alive, pile] {
                                               if (!alive.alive()) return;
                                               auto clip =
                                                   ResourceBundle::getUserPreferredLocale() == "_pt_BR"
                                                       ? getObjAs<pf::MovieClip>("animacao_morto")
                                                       : pile;
                                               if (!clip) return;
                                               clip->setVisible(true);
                                               if (gameScreen) gameScreen->addChild(clip);
                                               if (clip->totalFrames() > 1) clip->gotoAndPlay(2);
                                           },
                                           {.owner = owner()}));
    // southHandSystem changes through the timeline, appended before the foot's group: animations
    // still waiting work with the hand as it was, and the foot's flights find the new one.
    if (pos == "SOUTH")
        animTimeline->append(pf::Tween::delayedCall(0,
                                                    [this, alive, foot] {
                                                        if (alive.alive()) southHandSystem = foot;
                                                    },
                                                    {.owner = owner()}));
    // list is a reference into hands, so push_back registers each view for the seat; the find
    // keeps a view that is already there from being added twice.
    auto& list = hands[pos];
    for (size_t i = 0; i < foot.size(); ++i) {
        auto view = getCard(foot[i]);
        if (!view) {
            view = createCard(foot[i], pile, true);
            view->setVisible(false);
            if (gameScreen) gameScreen->addChild(view);
        }
        HandMove m;
        m.origin = "foot";
        m.delay = 0.9;
        m.footNumber = footNumber;
        group.push_back(moveCardToHand(pos, view, static_cast<int>(i), foot, m));
        if (std::find(list.begin(), list.end(), view) == list.end()) list.push_back(view);
    }
    // At a training table the bots may answer the user's foot in the chat.
    if (pos == "SOUTH" && isTreino())
        group.push_back(pf::Tween::delayedCall(0.1,
                                               [this, alive] {
                                                   if (alive.alive()) attemptReactionFoot();
                                               },
                                               {.owner = owner()}));
    appendGroup(group);
    // The tutorial's foot step follows the foot's cards.
    if (pos == myPlayerPos)
        animTimeline->append(pf::Tween::delayedCall(0,
                                                    [this, alive] {
                                                        if (alive.alive())
                                                            tutorial_.checkCurrentPlayerTutorialLogic();
                                                    },
                                                    {.owner = owner()}));
}

void BuracoGameScreen::boughtDiscardPile(const std::string& pos, const std::vector<std::string>& hand,
                                         const std::vector<std::string>& taken) {
    if (!knowsSeat(pos, "boughtDiscardPile")) return;
    // firstBuy has to be read before the next line sets the flag: it is true only when nothing was
    // taken earlier in this turn. moveDiscardToHand passes it to each flight.
    firstBuy = !boughtThisTurn;
    boughtThisTurn = true;
    boughtThisTurnDiscard = true;
    if (pos == "SOUTH") {
        southHandSystem = hand;
        stopCounterPulse();
        hints_.onSouthTook(false);
    }
    moveDiscardToHand(pos, hand, taken, firstBuy);
    if (pos == myPlayerPos) tutorial_.checkBoughtTutorialLogic();
}

void BuracoGameScreen::moveDiscardToHand(const std::string& pos, const std::vector<std::string>& hand,
                                         const std::vector<std::string>& taken, bool first) {
    Tweens group;
    hideLoadingIcon();
    // Each card flies from its own place in the pile to its place in the new hand. With three
    // cards taken, discardPlace runs 0, 1, 2 and discardSize is 3, while the target is looked up
    // in the hand by id.
    for (size_t n = 0; n < taken.size(); ++n) {
        auto view = getCard(taken[n]);
        if (!view) {
            // A pile card the table never showed (a restore in between): it comes from the pile's place.
            view = createCard(taken[n], getObj("discard"), false);
            if (gameScreen) gameScreen->addChild(view);
        }
        HandMove m;
        m.origin = "discard";
        m.discardPlace = static_cast<int>(n);
        m.discardSize = static_cast<int>(taken.size());
        m.firstBuy = first;
        group.push_back(moveCardToHand(pos, view, indexIn(hand, taken[n]), hand, m));
    }
    appendGroup(group);
    adjustCardsOnHand(pos, hand);
}

void BuracoGameScreen::boughtFromDrawDeck(const std::string& pos, const std::string& cardId,
                                          const std::vector<std::string>& hand, const std::string& topCard,
                                          int size, bool red3Sys) {
    if (!knowsSeat(pos, "boughtFromDrawDeck")) return;
    if (pos == "SOUTH") {
        southHandSystem = hand;
        // Drawing from the stock ends a choice begun on the pile: a pile being shown is put back,
        // otherwise its selected cards are released.
        if (pileGestures_.isShowingDiscard())
            pileGestures_.putDiscardBack();
        else
            pileGestures_.desselectDiscardCards();
    }
    // A red3Sys draw does not count as the turn's take: boughtThisTurn stays as it was, and the
    // tutorial's check at the end is skipped. firstBuy is cleared in both cases.
    if (!red3Sys) boughtThisTurn = true;
    firstBuy = false;
    if (pos == "SOUTH") {
        stopCounterPulse();
        hints_.onSouthTook(red3Sys);
    }
    auto deck = getObj("deck1");
    auto view = createCard(cardId, deck, true);
    view->setScaleX(view->scaleX() * 0.6);
    view->setScaleY(view->scaleY() * 0.6);
    HandMove m;
    m.origin = "deck1";
    m.topCard = topCard;
    m.deckSize = size;
    Tweens group{moveCardToHand(pos, view, indexIn(hand, cardId), hand, m)};
    // The drawn card shows when its flight starts: waiting for the animations before it, a smaller
    // back on the stock reads as a stray card left on the table.
    view->setVisible(false);
    // The weak pointer keeps the waiting call from holding on to a card that the table has dropped
    // meanwhile; lock then gives null and nothing is shown.
    std::weak_ptr<Card> weak = view;
    group.push_back(pf::Tween::delayedCall(0,
                                           [weak] {
                                               if (auto v = weak.lock()) v->setVisible(true);
                                           },
                                           {.owner = owner()}));
    appendGroup(group);
    // Added only when it has no parent yet, so a view already placed keeps its container and its
    // drawing order.
    if (gameScreen && !view->parent()) gameScreen->addChild(view);
    auto& list = hands[pos];
    if (std::find(list.begin(), list.end(), view) == list.end()) list.push_back(view);
    adjustCardsOnHand(pos, hand);
    if (pos == myPlayerPos && !red3Sys) tutorial_.checkBoughtTutorialLogic();
}

// Sets the flags without any animation. The counter's pulse is only stopped, not started again
// here: clearing bought leaves it as it is.
void BuracoGameScreen::setBoughtThisTurn(bool bought, bool boughtDiscard) {
    boughtThisTurn = bought;
    boughtThisTurnDiscard = boughtDiscard;
    if (bought) stopCounterPulse();
}

}  // namespace zt
