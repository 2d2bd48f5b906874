// The hands' moves: a card flying into a hand, what its flight does as it
// starts and as it lands, the gestures a landed card of the local hand takes,
// the sort button and the new hand order, and the other seats' cards (as the
// end of the hand reported them, or face up in the staff view).
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoHandView.h"
#include "graphics/cards/Card.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace zt {

// ================================================================ into a hand

pf::TweenPtr BuracoHandView::moveCardToHand(const std::string& pos, const CardPtr& card, int cardIndex,
                                            const std::vector<std::string>& hand, const HandMove& move) {
    // A flight has two halves: this method picks the landing place and returns the tween, while
    // onStartMoveToHand and cardSentToHand do the work as the tween starts and ends.
    if (!card) return nullptr;
    // onSelected() serves both to raise and to lower a card, so it is called here just for a card
    // that is selected; deselect then drops it from the list.
    if (card->selected()) {
        card->onSelected();
        deselect(card);
    }
    table_.hideLoadingIcon();
    const int n = static_cast<int>(hand.size());
    double x = 0, y = 0;
    pf::DisplayObjectPtr base = seatBase(pos);
    // This exit comes before the lock is raised. The lock comes down in cardSentToHand, so raising
    // it without a tween to land would leave the hand refusing selections.
    if (!base) return nullptr;
    if (pos == "SOUTH") {
        TableSound::stopLoop();
        // While this count is above zero, presses and strokes select nothing, and a new hand order
        // queues behind the flights.
        ++southHandLocks;
        x = getSouthHandPositionX(cardIndex, n);
        y = getSouthHandPositionY(cardIndex, n);
        onSouthCardIncoming();
    } else if (pos == "NORTH" || pos == "EAST" || pos == "WEST") {
        const double p = getSmallHandSpace(n);
        x = base->x();
        y = base->y();
        // On a two-seat table EAST is laid out like NORTH, in a row running left from the base:
        // with base x 300 and a spacing of 12, index 2 lands at x 276.
        const bool asNorth = pos == "NORTH" || (table_.isTwoPlayers() && pos == "EAST");
        if (faceUp) {
            setCardToNormal(card);
            const pf::Point place = table_.reveal().getCardFaceUpPlace(pos, cardIndex, n);
            x = place.x;
            y = place.y;
        } else if (asNorth) {
            x -= cardIndex * p;
        } else if (pos == "EAST" || !BuracoGameScreen::isLandscape()) {
            // EAST stacks upwards from its base, and so does WEST in portrait; WEST in landscape
            // stacks downwards.
            y -= cardIndex * p;
        } else {
            y += cardIndex * p;
        }
    } else {
        return nullptr;
    }
    HandMove m = move;
    // The pile size and the first-buy flag reach the pile view for the local seat alone; other
    // seats pass 0 and false.
    if (pos != "SOUTH") {
        m.discardSize = 0;
        m.firstBuy = false;
    }
    // The callbacks run later and hold a bare this, so they test the table's owner first. They
    // take hand and m by value because the caller's objects may be gone by then.
    pf::OwnerRef alive = table_.owner();
    return table_.createTween(
        card, base, BuracoGameScreen::getCardTime(), x, y, move.delay,
        [this, alive, pos, card, cardIndex, hand, m] {
            if (alive.alive()) onStartMoveToHand(pos, card, cardIndex, hand, m);
        },
        [this, alive, pos, card, hand, m] {
            if (alive.alive()) cardSentToHand(card, pos, hand, false, false, m.origin);
        },
        false, false, 1);
}

// Runs as the flight begins: brings the pile, stock or foot in line with the card that left it,
// then layers and turns the card.
void BuracoHandView::onStartMoveToHand(const std::string& pos, const CardPtr& card, int cardIndex,
                                       const std::vector<std::string>& hand, const HandMove& move) {
    if (table_.gameScreen) table_.gameScreen->addChild(card);
    setCardToNormal(card);
    BuracoPileView& pile = table_.pileView();
    const bool fromStock = move.origin == "deck1";
    // A negative deckSize means that no count came with the move, so the shown count drops by one,
    // say from 40 to 39. A given count takes the next branch, even for "deck1".
    if (fromStock && move.deckSize < 0) {
        pile.setDeckSize(pile.getDeckSize() - 1);
        card->setHighlight3(true);
        pile.updateTopCard(move.topCard);
    } else if (move.deckSize >= 0 && move.origin != "discard" && move.origin != "foot") {
        pile.setDeckSize(move.deckSize);
        card->setHighlight3(true);
        pile.updateTopCard(move.topCard);
    } else if (move.origin == "discard") {
        pile.onPileCardTaken(card, move.firstBuy, move.discardPlace, move.discardSize);
        // Of these branches this is the one that puts the view into the seat's hand, and it does
        // so before sortCardLayers runs below.
        addToHand(pos, card);
        card->setVisible(true);
        card->setAlpha(1);
        // selectCardOnSouthHand adds no card while the pile counts as showing, so the flag has to
        // go once its cards are taken.
        if (pos == "SOUTH") table_.pileGestures().setShowingDiscard(false);
    } else if (move.origin == "foot") {
        pile.updateFoot(pos, move.footNumber);
    }
    // Tested after the branches above, since they may just have brought the count to zero.
    if (pile.getDeckSize() <= 0)
        for (const char* n : {"deck1", "deck2"})
            if (auto d = table_.getObj(n)) d->setVisible(false);
    sortCardLayers(pos, hand);
    // Added a second time because the hand has just been restacked; the moving card goes back in
    // after it.
    if (table_.gameScreen) table_.gameScreen->addChild(card);
    card->setFliped(!(pos == "SOUTH" || faceUp));
    // A group of cards sounds once: five pile cards with places 0 to 4 play it for place 0. Stock
    // cards keep the default place 0, so they sound one by one.
    const bool soundCard = move.origin == "foot" ? cardIndex == 0 : move.discardPlace == 0;
    if (soundCard) table_.playCardSound();
}

// Lands a card in a hand. A refresh leaves visibility and alpha as they are, and an empty hand
// list skips the layering.
void BuracoHandView::cardSentToHand(const CardPtr& card, const std::string& pos,
                                    const std::vector<std::string>& hand, bool last, bool refresh,
                                    const std::string& origin, bool load) {
    if (!card) return;
    if (!hand.empty()) sortCardLayers(pos, hand);
    if (!refresh) {
        card->setVisible(true);
        card->setAlpha(1);
    }
    if (pos == "SOUTH") {
        // Clamped because a card may be landed without having raised the lock. A count of -1 would
        // block selection just as 1 does, since the handlers compare it with 0.
        southHandLocks = std::max(0, southHandLocks - 1);
        addEventsOnCard(card);
    }
    table_.pileGestures().endDiscardTweens(origin == "discard");
    if (last && pos == "SOUTH" && !load) {
        // The referee hears it once a hand: a second eleventh card (the tutorial's own deal) would
        // otherwise start a turn that the tutorial's first step starts again.
        if (!readyToPlaySent) {
            readyToPlaySent = true;
            table_.propagateMethod("onReadyToPlay");
        }
        showSortButton();
        // toggleSortMode returns at once while an order is awaited, so the flag is cleared first.
        // Passing false keeps the suit order set here instead of flipping it.
        waitingForHandSort = false;
        sortBySuit = true;
        toggleSortMode(nullptr, false);
        table_.showPoints(true);
    }
    if (last) isMyFirstTurn = true;
    if (pos == "SOUTH") {
        // Uses southHandSystem and not hand: hand was copied when the flight was planned, and the
        // order may have changed since.
        adjustCardsValueAndSuitOnHand("SOUTH", southHandSystem);
        // The card's departure hid the new-meld marker through onSouthCardIncoming, so a selection
        // that still forms a meld gets it back here.
        if (table_.hints().checkIfCardsAreMeld(selectedCards)) table_.hints().showNewMeldHelp();
    }
}

// ================================================================ gestures of a hand card

void BuracoHandView::addEventsOnCard(const CardPtr& card) {
    if (!card) return;
    // A card can land more than once; dropping the old listeners first keeps one press from being
    // handled twice.
    removeEventsFromCard(card);
    // The listeners live on the card itself, so a shared pointer in them would keep the card alive
    // in a cycle.
    std::weak_ptr<Card> weak = card;
    auto& ids = cardListeners[card.get()];
    ids.push_back(card->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [this, weak](pf::MouseEvent& e) {
            if (auto c = weak.lock()) mouseDownHandler(c, &e);
        },
        table_.owner()));
    ids.push_back(card->on<pf::MouseEvent>(
        pf::MouseEvent::ROLL_OVER,
        [this, weak](pf::MouseEvent&) {
            if (auto c = weak.lock()) mouseRollOverHandler(c);
        },
        table_.owner()));
    ids.push_back(card->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_UP, [this](pf::MouseEvent&) { mouseUpHandler(); }, table_.owner()));
    card->setButtonMode(true);
}

void BuracoHandView::removeEventsFromCard(const CardPtr& card) {
    if (!card) return;
    // The map is keyed by the card's bare address, so the entry must go before the view does. A
    // second call finds nothing and changes nothing.
    auto it = cardListeners.find(card.get());
    if (it == cardListeners.end()) return;
    for (auto id : it->second) card->removeEventListener(id);
    cardListeners.erase(it);
}

// ================================================================ the sort button and the new hand order

void BuracoHandView::showSortButton() {
    auto button = table_.getObjAs<pf::MovieClip>("sort_button");
    if (!button) return;
    // Order by number is offered just where allowsTrincas() holds, the same rule that lets a
    // selection mix suits of one number.
    if (!table_.allowsTrincas()) {
        button->setVisible(false);
        return;
    }
    button->setVisible(true);
    // The button is shown again with later hands; the flag keeps a second click listener from
    // being added.
    if (!sortButtonArmed) {
        sortButtonArmed = true;
        button->setButtonMode(true);
        button->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { toggleSortMode(&e); }, table_.owner());
    }
}

// With toggle false the hand is sorted again in the current order. Calls made before the previous
// order has settled are dropped.
void BuracoHandView::toggleSortMode(pf::Event*, bool toggle) {
    if (waitingForHandSort) return;
    // Has to be set before handSorted is called below, which ignores an order that nobody awaits.
    waitingForHandSort = true;
    if (toggle) sortBySuit = !sortBySuit;
    if (auto button = table_.gameScreen ? table_.getObjAs<pf::MovieClip>("sort_button") : nullptr;
        button && button->parent())
        AnimationPlayer::play(button);
    table_.propagateMethod(sortBySuit ? "onSortBySuit" : "onSortByNumber");
    auto sorted = southHandSystem;
    // Stable, so cards that orderCard rates equal keep their places relative to each other.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const std::string& a, const std::string& b) { return orderCard(a, b) < 0; });
    handSorted("SOUTH", sorted);
}

void BuracoHandView::handSorted(const std::string& pos, const std::vector<std::string>& hand) {
    if (!waitingForHandSort) return;
    if (pos == "SOUTH") southHandSystem = hand;
    Tweens moves;
    // Passing a list keeps the moves off the timeline, so that the code below can choose when the
    // restack follows.
    adjustCardsOnHand(pos, hand, true, &moves);
    pf::OwnerRef alive = table_.owner();
    // The cards restack in hand order once they have moved.
    auto restack = [this, alive, pos, hand] {
        if (!alive.alive()) return;
        sortCardLayers(pos, hand);
        waitingForHandSort = false;
    };
    // Behind the cards still flying into the hand; otherwise at once.
    if (southHandLocks == 0) {
        // The restack waits for the move that ends last: 0.1 delay plus 0.3 duration against 0
        // plus 0.2 gives 0.4. With no moves it runs at once, which also clears the waiting flag.
        double end = 0;
        for (const auto& m : moves)
            if (m) end = std::max(end, m->delay() + m->duration());
        if (end <= 0) {
            restack();
            return;
        }
        pf::Tween::delayedCall(end, restack, {.owner = table_.owner()});
        return;
    }
    // The restack is appended after the group, so the flag stays set and further sorts are refused
    // until the queue gets there.
    table_.appendGroup(moves);
    table_.animTimeline->append(pf::Tween::delayedCall(0, restack, {.owner = table_.owner()}));
}

// ================================================================ the other seats' cards

std::vector<std::string> BuracoHandView::getCardsOnHand(const std::string& pos) const {
    if (pos == "WEST") return westHand;
    if (pos == "NORTH") return northHand;
    if (pos == "EAST") return eastHand;
    return {};
}

void BuracoHandView::updateOpponentHands(const pf::Value& west, const pf::Value& north,
                                         const pf::Value& east) {
    // A value that is not a list gives an empty hand.
    auto ids = [](const pf::Value& v) {
        std::vector<std::string> out;
        if (v.isList())
            for (const auto& id : *v.list()) out.push_back(id.toText());
        return out;
    };
    // NORTH is overwritten even by a null value, while WEST and EAST keep their last cards when
    // theirs is null.
    northHand = ids(north);
    if (!west.isNullish()) westHand = ids(west);
    if (!east.isNullish()) eastHand = ids(east);
}

void BuracoHandView::setOpponentHands(std::vector<std::string> west, std::vector<std::string> north,
                                      std::vector<std::string> east) {
    westHand = std::move(west);
    northHand = std::move(north);
    eastHand = std::move(east);
}

void BuracoHandView::turnCardsFaceUp() {
    // Set before the screen test, so later flights land face up even if there is no screen yet.
    faceUp = true;
    if (!table_.gameScreen) return;
    for (auto& [seat, held] : hands) {
        if (seat == "SOUTH") continue;
        // Empty entries count towards n and keep their index, so the remaining cards stay on the
        // places of their own positions.
        const int n = static_cast<int>(held.size());
        for (int i = 0; i < n; ++i) {
            const auto& card = held[static_cast<size_t>(i)];
            if (!card) continue;
            card->setFliped(false);
            setCardToNormal(card);
            const pf::Point place = table_.reveal().getCardFaceUpPlace(seat, i, n);
            card->setX(place.x);
            card->setY(place.y);
        }
    }
}

}  // namespace zt
