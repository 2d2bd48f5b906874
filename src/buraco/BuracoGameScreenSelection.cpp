// The Buraco family table's hand selection: a press or a stroke across the
// local hand selects cards (clearing a selection that cannot form one meld
// with the new card), a tap on an own meld adds the selection to it, and the
// listeners of a discard, of the stock's card turned onto the pile and of a
// foot that becomes the stock.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

// The row drop and the rise are y offsets for hand cards: a card of the second row rests 57 lower
// than one of the first, and a selected card stands 10 above its own row. The last constant is the
// wait before the discard counter starts to pulse.
constexpr double kSecondRowDrop = 57;
constexpr double kRise = 10;
constexpr double kPulseDelay = 4;

// A card counts as wild by its number "02" in whatever suit, or by one of the suits x, y and z in
// whatever number. A "02" that would fit its own suit's run is therefore still treated as wild.
bool isWildCard(const Card& c) {
    const std::string s = c.getSuit();
    return c.getNumber() == "02" || s == "x" || s == "y" || s == "z";
}

}  // namespace

// The ids come out in the order the cards were selected, because selecting appends to the list;
// clickedOnMeld sends them on in that order.
std::vector<std::string> BuracoGameScreen::getSelectedPieces() const {
    std::vector<std::string> ids;
    ids.reserve(selectedCards.size());
    for (const auto& c : selectedCards) ids.push_back(c->value());
    return ids;
}

// A press has two outcomes: a play on the pile, which returns early, or the start of a stroke that
// mouseRollOverHandler continues and mouseUpHandler ends.
void BuracoGameScreen::mouseDownHandler(const CardPtr& card, pf::MouseEvent* e) {
    if (!card) return;
    const auto& south = handOf("SOUTH");
    const bool inHand = std::find(south.begin(), south.end(), card) != south.end();
    // Before the player has bought, while the pile is open or selected, a press on an own card
    // means a play with the pile. It returns here, so no stroke begins and the selection stays as
    // it was.
    if (!graphicDiscard.empty() && !boughtThisTurn &&
        (pileGestures_.isShowingDiscard() || pileGestures_.isDiscardSelected()) && inHand && isMyTurn()) {
        pileGestures_.desselectDiscardCards();
        pileGestures_.discardPlay(e);
        return;
    }
    for (auto& [seat, views] : hands)
        for (const auto& v : views) v->setVisible(true);
    pileGestures_.putDiscardBack();
    if (!isClosedPile()) removeColorFromCards("SOUTH", southHandSystem);
    if (!isSelecting && southHandLocks == 0 && inHand) {
        // This has to come before the selection call: selectCardOnSouthHand takes its deselect
        // branch while the pile is showing, so the pressed card would not be added.
        pileGestures_.setShowingDiscard(false);
        selectCardOnSouthHand(card);
        isSelecting = true;
        // Remembering the pressed card keeps the roll-over on that same card from toggling it
        // straight back.
        lastStrokeCard = card;
    }
}

void BuracoGameScreen::mouseRollOverHandler(const CardPtr& card) {
    // Only the last card touched is skipped, so a stroke that returns to an earlier card toggles
    // it again: press A, cross B, go back to A, and only B stays selected. An expired
    // lastStrokeCard locks to null, which cannot match because a null card was turned away just
    // before.
    if (!isSelecting || southHandLocks != 0 || !card || card == lastStrokeCard.lock()) return;
    const auto& south = handOf("SOUTH");
    if (std::find(south.begin(), south.end(), card) == south.end()) return;
    lastStrokeCard = card;
    selectCardOnSouthHand(card);
}

// This ends the stroke only; the cards it selected stay selected for the next press or for a tap
// on a meld.
void BuracoGameScreen::mouseUpHandler() {
    isSelecting = false;
    lastStrokeCard.reset();
}

// Toggles one card: selectedCards decides the direction, the card's own flag decides whether it
// has to move, and the pulse and the discard help follow from the new count. The position is
// worked out from the ids in southHandSystem, so that list must match the hand on the table.
void BuracoGameScreen::selectCardOnSouthHand(const CardPtr& card, bool checkDesselect) {
    if (!card || southHandSystem.empty()) return;
    const int n = static_cast<int>(southHandSystem.size());
    auto at = std::find(southHandSystem.begin(), southHandSystem.end(), card->value());
    // A card missing from the list is treated as index 0 and so gets the first row's height.
    const int index = at == southHandSystem.end() ? 0 : static_cast<int>(at - southHandSystem.begin());
    // Up to 25 cards count as one row. With 26 cards the second row starts at index 13, with 27 at
    // index 14, so the first row holds the extra card of an odd hand.
    const bool secondRow = n > 25 && index >= (n + 1) / 2;
    const double firstRowY = getSouthHandPositionY(0, n);
    const double rowY = secondRow ? firstRowY + kSecondRowDrop : firstRowY;
    // The present height is the default target, so a card whose flag already agrees with its new
    // state is not moved.
    double targetY = card->y();
    const bool isSelected =
        std::find(selectedCards.begin(), selectedCards.end(), card) != selectedCards.end();
    if (!isSelected && !pileGestures_.isShowingDiscard()) {
        // The check runs before the card joins the list; otherwise a clearing would deselect the
        // new card together with the old ones.
        if (checkDesselect) checkIfDesselectAllOthers(card);
        selectedCards.push_back(card);
        if (!card->selected()) {
            applyPulseRule(selectedCards.size());
            card->onSelected();
            targetY = rowY - kRise;
        }
        if (boughtThisTurn && hints_.isHintsOn() && selectedCards.size() >= 3) {
            if (isMyFirstTurn) showMyArea();
            if (auto tip = getObj("discard_help"); tip && tip->visible()) tip->setVisible(false);
        }
    } else {
        // An unselected card also arrives here while the pile is showing; its absence from the
        // list changes nothing in the selection, and it is lowered only if its flag was still set.
        removeItem(selectedCards, card);
        if (card->selected()) {
            applyPulseRule(selectedCards.size());
            card->onSelected();
            targetY = rowY;
        }
    }
    // Every toggle after the buy cancels the pending help, and only a selection of exactly one
    // card on the local turn plans a new one. A quick stroke over several cards thus never flashes
    // the help.
    if (boughtThisTurn) {
        if (discardHelpCall) discardHelpCall->kill();
        discardHelpCall.reset();
        if (hints_.isHintsOn() && selectedCards.size() == 1 && isMyTurn()) {
            // The callback holds a bare this, so the owner reference is copied in and tested
            // before the table is touched.
            pf::OwnerRef alive = owner();
            discardHelpCall = pf::Tween::delayedCall(0.5,
                                                     [this, alive] {
                                                         if (alive.alive()) showDiscardHelp(true);
                                                     },
                                                     {.owner = owner()});
        } else {
            showDiscardHelp(false);
        }
    }
    if (animTimeline) animTimeline->append(pf::Tween::to(*card, 0.01, {{"y", targetY}}, {.owner = owner()}));
    if (selectedCards.empty())
        if (auto help = getObj("new_meld_help")) help->setVisible(false);
}

// Decides whether the new card can share a meld with the selection and empties the selection if it
// cannot. Where sets are allowed, one shared trait is enough: a 05 of another suit keeps a
// selected 05, a 09 of another suit clears it. Without sets, a different suit always clears. A
// wild new card never clears.
void BuracoGameScreen::checkIfDesselectAllOthers(const CardPtr& card) {
    if (!card || isWildCard(*card)) return;
    const bool sets = allowsTrincas();
    bool clear = false;
    for (const auto& s : selectedCards) {
        // Wild cards fit with everything, so a selection made up only of them is kept.
        if (isWildCard(*s)) continue;
        const bool otherSuit = s->getSuit() != card->getSuit();
        const bool otherValue = s->getNumber() != card->getNumber();
        if (sets ? (otherSuit && otherValue) : otherSuit) {
            clear = true;
            break;
        }
    }
    if (!clear) return;
    // Deselecting removes entries from selectedCards, so the loop walks a copy. The wild cards in
    // the selection go down with the rest.
    const auto selection = selectedCards;
    for (const auto& s : selection) selectCardOnSouthHand(s, false);
}

// Expects the count after the change. The first card plans the pulse, a second one cancels it, and
// going back to one starts the full delay again.
void BuracoGameScreen::applyPulseRule(size_t count) {
    if (!isMyTurn() || !boughtThisTurn) return;
    stopCounterPulse();
    if (count != 1) return;
    pf::OwnerRef alive = owner();
    pulse = pf::Tween::delayedCall(kPulseDelay,
                                   [this, alive] {
                                       if (alive.alive())
                                           hints_.changeDiscardCountColor(BuracoHints::tweenColor);
                                   },
                                   {.owner = owner()});
}

// Handles both stages: killing the call stops a pulse still waiting, and resetting the colour
// undoes one that has already begun.
void BuracoGameScreen::stopCounterPulse() {
    if (pulse) pulse->kill();
    pulse.reset();
    hints_.resetCountColor();
}

// The argument is only a request. The state is tested again here, so a delayed call that fires
// after the selection grew or the turn ended hides the help instead of showing it.
void BuracoGameScreen::showDiscardHelp(bool on) {
    auto help = getObj("discard_help");
    if (!help) return;
    const bool pileFirst = isClosedPile() && boughtThisTurnDiscard && firstBuy;
    const bool show = on && selectedCards.size() == 1 && boughtThisTurn && !pileFirst;
    help->setVisible(show);
    if (show && gameScreen) {
        gameScreen->addChild(help);
        // The counter is added after the help so that it is drawn above it.
        if (auto counter = getObj("count_discard_back")) gameScreen->addChild(counter);
    }
}

void BuracoGameScreen::hideHandHelps() {
    for (const char* n : {"discard_help", "new_meld_help", "your_area"})
        if (auto o = getObj(n)) o->setVisible(false);
    // Hiding alone would not last: a call still waiting could bring the discard help back.
    if (discardHelpCall) discardHelpCall->kill();
    discardHelpCall.reset();
}

void BuracoGameScreen::onSouthCardIncoming() {
    hideHandHelps();
    playedRedThree = false;
}

void BuracoGameScreen::clickedOnMeld(int index, pf::MouseEvent* e) {
    if (selectedCards.empty()) return;
    showLoadingIcon(e, e ? e->stageX : 0, e ? e->stageY : 0);
    // The message carries the action, the meld's index and the ids as one nested list. The
    // selection is not emptied here.
    auto list = pf::List::make({});
    for (const auto& id : getSelectedPieces()) list->push_back(pf::Value(id));
    propagateMethod("selectCardsAndPlay",
                    pf::List::make({pf::Value("INSERT_MELD"), pf::Value(index), pf::Value(list)}));
}

// ================================================================ listeners

void BuracoGameScreen::discardCard(const std::string& pos, const std::string& cardId,
                                   const std::vector<std::string>& hand, int size) {
    if (!knowsSeat(pos, "discardCard")) return;
    Tweens group;
    // Later selections read a card's row from this list, so it takes the new hand before anything
    // is laid out again.
    if (pos == "SOUTH") southHandSystem = hand;
    removeColorFromCards(pos, hand);
    auto card = getCard(cardId);
    if (!card) {
        // A discard the table never saw dealt (a restore in between) still lands on the pile.
        card = createCard(cardId, seatBase(pos), false);
        if (gameScreen) gameScreen->addChild(card);
    }
    const auto moves = moveCardToDiscard(pos, card, &hand, size);
    // The flight to the pile and the closing of the gap in the hand are collected in one group and
    // handed to the timeline together.
    group.insert(group.end(), moves.begin(), moves.end());
    removeItem(selectedCards, card);
    removeCardOnHand(cardId, hands[pos]);
    adjustCardsOnHand(pos, hand, false, &group);
    appendGroup(group);
    pf::OwnerRef alive = owner();
    // This call stands outside the timeline, so its wait starts now and not after the queued
    // moves.
    pf::Tween::delayedCall(1.5,
                           [this, alive] {
                               if (alive.alive()) pileGestures_.hideCardsOnDiscard();
                           },
                           {.owner = owner()});
    // The pulse is stopped directly because applyPulseRule returns without stopping anything once
    // boughtThisTurn is false.
    stopCounterPulse();
    boughtThisTurn = boughtThisTurnDiscard = false;
}

void BuracoGameScreen::moveCardFromDeckToDiscard(const std::string& cardId, const std::string& topCard) {
    auto card = createCard(cardId, getObj("deck1"), true);
    card->setVisible(false);
    if (gameScreen) gameScreen->addChild(card);
    Tweens group;
    pf::OwnerRef alive = owner();
    // The count and the top card change when the timeline reaches this call, behind moves already
    // queued. deckSize is read at that moment, so several queued turns each subtract from the
    // current count.
    group.push_back(pf::Tween::delayedCall(0,
                                           [this, alive, topCard] {
                                               if (!alive.alive()) return;
                                               setDeckSize(deckSize - 1);
                                               updateTopCard(topCard);
                                           },
                                           {.owner = owner()}));
    const auto moves = moveCardToDiscard("", card, nullptr, 1);
    group.insert(group.end(), moves.begin(), moves.end());
    appendGroup(group);
}

void BuracoGameScreen::moveFootToDeck() {
    auto foot1 = getObj("foot1");
    // The foot is chosen now and captured by both callbacks: the first while it is visible,
    // otherwise the second.
    const bool first = foot1 && foot1->visible();
    auto foot = first ? foot1 : getObj("foot2");
    auto anim = getObjAs<pf::MovieClip>(first ? "anim_morto_monte1" : "anim_morto_monte2");
    if (anim && isVexaType()) anim->setVisible(false);
    pf::OwnerRef alive = owner();
    if (TableLooks::getExtraAnimation())
        animTimeline->append(pf::Tween::delayedCall(0.5,
                                                    [this, alive, foot, anim] {
                                                        if (!alive.alive()) return;
                                                        if (foot) foot->setVisible(false);
                                                        if (anim && gameScreen) {
                                                            gameScreen->addChild(anim);
                                                            anim->setVisible(true);
                                                            anim->gotoAndPlay(2);
                                                        }
                                                        // Added again after the clip, these stay drawn above
                                                        // the animation.
                                                        for (const char* n : {"count_back", "deck_area"})
                                                            if (auto o = getObj(n); o && gameScreen)
                                                                gameScreen->addChild(o);
                                                    },
                                                    {.owner = owner()}));
    // This step runs with or without the extra animation, so the table ends in the same state
    // either way. Both clips are hidden, whichever one played.
    animTimeline->append(
        pf::Tween::delayedCall(1.8,
                               [this, alive, foot] {
                                   if (!alive.alive()) return;
                                   if (foot) foot->setVisible(false);
                                   for (const char* n : {"anim_morto_monte1", "anim_morto_monte2"})
                                       if (auto o = getObj(n)) o->setVisible(false);
                                   for (const char* n : {"deck1", "deck2"})
                                       if (auto o = getObj(n)) o->setVisible(true);
                                   // The count is set outright, not added to what the stock had
                                   // left.
                                   setDeckSize(11);
                               },
                               {.owner = owner()}));
}

}  // namespace zt
