// The Buraco family table's landings: what the table does when a card view
// reaches a hand, a meld or the pile, the hand gestures a landed card takes,
// the Tranca lock on the pile and the hand's sort button.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "graphics/cards/Card.h"
#include "graphics/table/TableSound.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {}  // namespace

// Runs when a card's flight into a hand ends, and also completes the deal when last is set. Only a
// SOUTH card gets gestures, and only a last SOUTH card outside a load announces readiness and
// sorts the hand. On refresh the card's visibility and alpha are left alone, so a fade in progress
// is not cut short.
void BuracoGameScreen::cardSentToHand(const CardPtr& card, const std::string& pos,
                                      const std::vector<std::string>& hand, bool last, bool refresh,
                                      const std::string& origin, bool load) {
    if (!card) return;
    if (!hand.empty()) sortCardLayers(pos, hand);
    if (!refresh) {
        card->setVisible(true);
        card->setAlpha(1);
    }
    if (pos == "SOUTH") {
        // Gives back the lock moveCardToHand took when the flight was created. The floor at zero
        // covers a landing that no such flight announced.
        southHandLocks = std::max(0, southHandLocks - 1);
        addEventsOnCard(card);
    }
    pileGestures_.endDiscardTweens(origin == "discard");
    if (last && pos == "SOUTH" && !load) {
        // The referee hears it once a hand: a second eleventh card (the tutorial's own deal) would
        // otherwise start a turn that the tutorial's first step starts again.
        if (!readyToPlaySent) {
            // Set before the call goes out, so a landing triggered from within onReadyToPlay
            // cannot send it twice.
            readyToPlaySent = true;
            propagateMethod("onReadyToPlay");
        }
        showSortButton();
        // toggleSortMode does nothing while this flag is set, so it is cleared to force the
        // opening sort by suit.
        waitingForHandSort = false;
        sortBySuit = true;
        toggleSortMode(nullptr, false);
        showPoints(true);
    }
    if (last) isMyFirstTurn = true;
    if (pos == "SOUTH")
        adjustCardsValueAndSuitOnHand("SOUTH", southHandSystem);
    else if (faceUp)
        adjustCardsValueAndSuitOnHand(pos, hand);  // the staff view's row refits its corners
}

// A covered meld card hides its value and suit marks, and a joker (suit x, y or z) hides them even
// uncovered. Cards of the TARVO_139 register are handled through their "branco" child instead,
// which shows exactly when the card is covered.
void BuracoGameScreen::showMeldCardMarks(Card& card, bool covered) {
    const bool joker = card.getSuit() == "x" || card.getSuit() == "y" || card.getSuit() == "z";
    if (card.cardTypeRegister() != Card::TARVO_139) {
        if (auto v = card.valorBuraco()) v->setVisible(!joker && !covered);
        if (auto n = card.naipeBuraco()) n->setVisible(!joker && !covered);
    } else if (auto b = card.card()) {
        if (auto blank = b->getChildByName("branco")) blank->setVisible(covered);
    }
}

void BuracoGameScreen::cardSentToMeld(const CardPtr& card, const std::string& pos,
                                      const std::vector<std::string>& meld, int indexMeld, int cardIndex) {
    (void)meld;
    // With no melds on either side the landing is ignored: the table has been cleared while the
    // card was in the air, or holds nothing to place it in.
    if (!card || (southMelds.empty() && northMelds.empty())) return;
    if (pos == myPlayerPos) tutorial_.checkMeldTutorialLogic();
    if (auto strip = getObj("errorMessage"); strip && gameScreen) gameScreen->addChild(strip);
    // Worked out at landing rather than at take-off, so it reflects the meld as it stands now.
    const bool covered = isCardCoveredOnMeld(pos, indexMeld, cardIndex);
    if (card->selected()) card->onSelected();
    removeItem(selectedCards, card);
    showMeldCardMarks(*card, covered);
    if (cardsOnMeldsLayer && cardsOnMeldsLayer->numChildren() > 0 && showingMeld)
        cardsOnMeldsLayer->addChild(card);
    showScore();
}

// Finishes a discard: the card loses its hand gestures, the counter takes the given size (a
// negative one counts as 0), and the lock is decided from this card. hand may be null, in which
// case no hand is refitted.
void BuracoGameScreen::cardSentToDiscard(const CardPtr& card, int size, const std::string& pos,
                                         const std::vector<std::string>* hand) {
    if (!card) return;
    pileGestures_.putDiscardBackEnd(card);
    setCardToNormal(card, true);
    removeEventsFromCard(card);
    discardSize = std::max(0, size);
    if (auto counter = getObjAs<pf::DisplayObjectContainer>("count_discard_back")) {
        counter->setVisible(true);
        if (auto t = counter->getChild<pf::TextField>("size")) t->setText(std::to_string(discardSize));
    }
    // The landed card tops the pile: a three locks it, any other card unlocks it.
    applyTrancaLock(card);
    if (!pos.empty() && hand) adjustCardsValueAndSuitOnHand(pos, *hand);
}

// ================================================================ gestures of a hand card

void BuracoGameScreen::addEventsOnCard(const CardPtr& card) {
    // Old listeners go first, so calling this twice for one card still leaves a single set and one
    // press is handled once.
    if (!card) return;
    removeEventsFromCard(card);
    // The handlers hold the card weakly: a strong pointer inside the card's own listeners would
    // keep it alive for ever.
    std::weak_ptr<Card> weak = card;
    auto& ids = cardListeners[card.get()];
    ids.push_back(card->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [this, weak](pf::MouseEvent& e) {
            if (auto c = weak.lock()) mouseDownHandler(c, &e);
        },
        owner()));
    ids.push_back(card->on<pf::MouseEvent>(
        pf::MouseEvent::ROLL_OVER,
        [this, weak](pf::MouseEvent&) {
            if (auto c = weak.lock()) mouseRollOverHandler(c);
        },
        owner()));
    ids.push_back(card->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_UP, [this](pf::MouseEvent&) { mouseUpHandler(); }, owner()));
    card->setButtonMode(true);
}

// The listeners and their ids are dropped together, so a second call finds no entry and does
// nothing.
void BuracoGameScreen::removeEventsFromCard(const CardPtr& card) {
    if (!card) return;
    auto it = cardListeners.find(card.get());
    if (it == cardListeners.end()) return;
    for (auto id : it->second) card->removeEventListener(id);
    cardListeners.erase(it);
}

// ================================================================ sort button

void BuracoGameScreen::showSortButton() {
    // Game types without trincas hide the button. For the others sortButtonArmed lets the click
    // handler be attached once, however often the button is shown again.
    auto button = getObjAs<pf::MovieClip>("sort_button");
    if (!button) return;
    if (!allowsTrincas()) {
        button->setVisible(false);
        return;
    }
    button->setVisible(true);
    if (!sortButtonArmed) {
        sortButtonArmed = true;
        button->setButtonMode(true);
        button->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { toggleSortMode(&e); }, owner());
    }
}

// With toggle false the current order is applied again; with true it flips first. The call sets
// waitingForHandSort and does not clear it here, so a caller that needs a sort right away must
// reset the flag beforehand.
void BuracoGameScreen::toggleSortMode(pf::Event*, bool toggle) {
    if (waitingForHandSort) return;
    waitingForHandSort = true;
    if (toggle) sortBySuit = !sortBySuit;
    if (auto label = gameScreen ? getObjAs<pf::DisplayObjectContainer>("sort_button") : nullptr)
        if (auto t = label->getChild<pf::TextField>("label")) t->setText(sortBySuit ? "A-K" : "1-2");
    propagateMethod(sortBySuit ? "onSortBySuit" : "onSortByNumber");
    // A copy is sorted and handed to handSorted, leaving southHandSystem untouched here. The
    // stable sort keeps cards that orderCard ranks equal in their present order.
    auto sorted = southHandSystem;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const std::string& a, const std::string& b) { return orderCard(a, b) < 0; });
    handSorted("SOUTH", sorted);
}

}  // namespace zt
