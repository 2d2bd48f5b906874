// The Buraco family table's pile gestures: a press, a release or a drag off
// the pile takes it, discards onto it or spreads it open for viewing; the
// spread and its gathering; the message that tells how to take a closed pile.
#include "buraco/BuracoPileGestures.h"

#include "buraco/BuracoGameScreen.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

namespace zt {

namespace {

// In seconds, like the delays below. With one card ready to discard, the spread waits this long,
// so a slow tap of 0.6 s still ends as a discard; with kLongPress the spread would already have
// opened and the release would only gather it.
constexpr double kLongPressDiscard = 1.0;
constexpr double kLongPress = 0.2;
constexpr double kSpreadSpacing = 40;
constexpr double kSpreadLift = 100;
constexpr double kHowToBuyDelay = 1.3;

}  // namespace

// A live reference into the pile view's own list. The delayed steps below read it again when they
// run, since the pile may have changed or emptied since they were queued.
const std::vector<BuracoPileGestures::CardPtr>& BuracoPileGestures::discardViews() const {
    return table_.pileView().getDiscardViews();
}

// Adds listeners on each call without checking for earlier ones; armStockAndPile's stockArmed flag
// keeps it to one call per table. A null pile is ignored.
void BuracoPileGestures::armPileGestures(const pf::DisplayObjectPtr& pile) {
    if (!pile) return;
    pile->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent& e) { onDiscardPress(&e); }, table_.owner());
    pile->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_UP, [this](pf::MouseEvent& e) { onDiscardRelease(&e); }, table_.owner());
    pile->on<pf::MouseEvent>(
        pf::MouseEvent::ROLL_OUT, [this](pf::MouseEvent& e) { onDiscardLeave(&e); }, table_.owner());
}

// Starts the timer that tells a tap from a hold. A press that only closes the players panel stops
// here, so it neither starts the timer nor counts as a touch on the pile.
void BuracoPileGestures::onDiscardPress(pf::MouseEvent*) {
    if (table_.hidePlayersIfShown()) return;
    pressDown = true;
    const bool discarding =
        table_.boughtThisTurn && table_.isMyTurn() && table_.handView().getSelectedCards().size() == 1;
    if (pressTime) pressTime->kill();
    // The callback holds a raw this, so it asks the table's owner token whether the table still
    // lives before touching a member.
    pf::OwnerRef alive = table_.owner();
    pressTime = pf::Tween::delayedCall(discarding ? kLongPressDiscard : kLongPress,
                                       [this, alive] {
                                           if (!alive.alive()) return;
                                           // Clearing the pointer is how onDiscardRelease learns
                                           // that the hold has already fired.
                                           pressTime.reset();
                                           showDiscard(true, false);
                                       },
                                       {.owner = table_.owner()});
    clickedOnTrash = true;
}

// A timer still running means a tap; one that has fired means the hold opened the spread, and
// letting go gathers it. A tap discards the selected cards once the player has bought this turn;
// at other times it opens or closes the spread.
void BuracoPileGestures::onDiscardRelease(pf::MouseEvent* e) {
    pressDown = false;
    const bool running = pressTime && !pressTime->finished() && !pressTime->killed();
    if (!running || !clickedOnTrash) {
        if (pressTime) pressTime->kill();
        pressTime.reset();
        putDiscardBack();
        return;
    }
    pressTime->kill();
    pressTime.reset();
    if (table_.isMyTurn() && table_.boughtThisTurn) {
        // Does nothing unless the spread is open, so a tap with no card selected still closes it.
        putDiscardBack();
        if (table_.handView().getSelectedCards().empty()) return;
        discardPlay(e);
        return;
    }
    if (showingDiscard)
        putDiscardBack();
    else
        showDiscard(false, true);
}

// Leaving with the button still down is a drag off the pile and tries to take it. On a closed pile
// the touch stays remembered, because onPlayerHandPress accepts a later press on the hand as the
// second half of the take.
void BuracoPileGestures::onDiscardLeave(pf::MouseEvent* e) {
    if (pressDown && clickedOnTrash) buyFromDiscardDeck(e);
    pressDown = false;
    if (!table_.isClosedPile()) clickedOnTrash = false;
}

void BuracoPileGestures::onPlayerHandPress(pf::MouseEvent* e) {
    if (showingDiscard || (table_.isClosedPile() && clickedOnTrash)) buyFromDiscardDeck(e);
}

// Taking needs the player's turn, no buy yet this turn and a pile with cards; otherwise the
// gesture is dropped without a message.
void BuracoPileGestures::buyFromDiscardDeck(pf::MouseEvent* e) {
    if (table_.boughtThisTurn || !table_.isMyTurn() || discardViews().empty()) return;
    discardPlay(e);
}

// Taking the pile and discarding onto it send the same DISCARD play with the ids selected in the
// hand, possibly none. The callers tell the two apart through boughtThisTurn.
void BuracoPileGestures::discardPlay(pf::MouseEvent* e) {
    const auto ids = table_.handView().getSelectedPieces();
    cancelHowToBuyMessage();
    table_.showLoadingIcon(e, e ? e->stageX : 0, e ? e->stageY : 0);
    auto list = pf::List::make({});
    for (const auto& id : ids) list->push_back(pf::Value(id));
    table_.propagateMethod("selectCardsAndPlay",
                           pf::List::make({pf::Value("DISCARD"), pf::Value::null(), pf::Value(list)}));
    // Dropped directly, without the gathering flight of putDiscardBack.
    showingDiscard = false;
}

// The pointer must be cleared as well as killed: showDiscard takes a non-null pointer to mean that
// a message is still waiting.
void BuracoPileGestures::cancelHowToBuyMessage() {
    if (howToBuyMessage) howToBuyMessage->kill();
    howToBuyMessage.reset();
}

// A closed pile never spreads: its cards are selected in place and a hint is scheduled. An open
// pile fans out, and its cards are selected only after the last one lands.
void BuracoPileGestures::showDiscard(bool fromTimer, bool selectCards) {
    (void)fromTimer;
    if (table_.isClosedPile()) {
        if (selectCards) selectCardsDiscard(true);
        // A second call within the 1.3 s wait cancels the hint instead of starting another.
        if (howToBuyMessage) {
            cancelHowToBuyMessage();
            return;
        }
        const bool topIsThree = !discardViews().empty() && discardViews().back()->getNumber() == "03";
        // False only in Tranca, when the pile is empty or its top card is a three. The timer below
        // is then still set, but ends without showing anything.
        const bool due = !(table_.isTranca() && (discardViews().empty() || topIsThree));
        if (due && table_.boughtThisTurn) {
            table_.showMessage(GameScreen::getString("alreadybuy"));
            return;
        }
        pf::OwnerRef alive = table_.owner();
        howToBuyMessage =
            pf::Tween::delayedCall(kHowToBuyDelay,
                                   [this, alive, due] {
                                       if (!alive.alive()) return;
                                       if (due && !discardViews().empty() && howToBuyMessage)
                                           table_.showMessage(GameScreen::getString("howToBuyDiscard"));
                                       howToBuyMessage.reset();
                                   },
                                   {.owner = table_.owner()});
        return;
    }
    if (showingDiscard) return;
    // Set before the queued step runs, so a second call in the meantime cannot queue another
    // spread.
    showingDiscard = true;
    pf::OwnerRef alive = table_.owner();
    table_.animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, alive, selectCards] {
            if (!alive.alive() || discardViews().empty()) return;
            auto place = table_.getObj("discard");
            if (!place) return;
            const double n = static_cast<double>(discardViews().size());
            // Fifteen cards at 40 put the last one 14 * 40 = 560 to the right of the pile. In
            // portrait a larger pile shares the meld width plus 75: with a limit of 525, 20 cards
            // get 600 / 20 = 30 each.
            double spacing = kSpreadSpacing;
            if (!BuracoGameScreen::isLandscape() && discardViews().size() > 15)
                spacing = (table_.melds().getMeldLimitHorizontal() + 75) / n;
            table_.handView().adjustCardValueAndSuitAll(spacing, discardViews(), 0.416, false, false, true);
            discardTweens.clear();
            for (size_t i = 0; i < discardViews().size(); ++i) {
                auto card = discardViews()[i];
                card->setVisible(true);
                if (table_.gameScreen) table_.gameScreen->addChild(card);
                // onSelected also clears a selection, so the cards start unselected and the
                // selection at the end of the flight turns them all on.
                if (card->selected()) card->onSelected();
                // Selection covers the whole pile, so it must run once, from the last card;
                // running it per card would flip the cards back and forth.
                const bool last = i + 1 == discardViews().size();
                auto t = pf::Tween::to(*card, 0.2,
                                       {{"x", place->x() + static_cast<double>(i) * spacing},
                                        {"y", place->y() - kSpreadLift},
                                        {"rotation", place->rotation()},
                                        {"scaleX", place->scaleX()},
                                        {"scaleY", place->scaleY()}},
                                       {.ease = pf::Ease::linear,
                                        .onStart =
                                            [this, alive, i] {
                                                if (alive.alive() && i == 0) table_.playCardSound();
                                            },
                                        .onComplete =
                                            [this, alive, last, selectCards] {
                                                if (alive.alive() && last && selectCards)
                                                    selectCardsDiscard(true);
                                            },
                                        .owner = table_.owner()});
                discardTweens.push_back(t);
            }
        },
        {.owner = table_.owner()}));
}

void BuracoPileGestures::putDiscardBack() {
    if (!showingDiscard) return;
    pf::OwnerRef alive = table_.owner();
    table_.animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, alive] {
            if (!alive.alive()) return;
            // Cleared only when the queued step runs, and before the cards land, because
            // hideCardsOnDiscard does nothing while the flag is set.
            showingDiscard = false;
            auto place = table_.getObj("discard");
            if (!place) return;
            discardTweens.clear();
            for (size_t i = 0; i < discardViews().size(); ++i) {
                auto card = discardViews()[i];
                discardTweens.push_back(pf::Tween::to(*card, 0.2,
                                                      {{"x", place->x()},
                                                       {"y", place->y()},
                                                       {"rotation", place->rotation()},
                                                       {"scaleX", place->scaleX()},
                                                       {"scaleY", place->scaleY()}},
                                                      {.ease = pf::Ease::linear,
                                                       .onStart =
                                                           [this, alive, i] {
                                                               if (alive.alive() && i == 0)
                                                                   table_.playCardSound();
                                                           },
                                                       .onComplete =
                                                           [this, alive, card] {
                                                               if (alive.alive()) putDiscardBackEnd(card);
                                                           },
                                                       .owner = table_.owner()}));
            }
        },
        {.owner = table_.owner()}));
}

// Runs once for each landed card. Re-adding the card would cover the counter, the pile's place and
// the error message, so these are re-added after it, but only if they already belong to the game
// screen.
void BuracoPileGestures::putDiscardBackEnd(const CardPtr& card) {
    if (!card) return;
    if (table_.gameScreen) table_.gameScreen->addChild(card);
    table_.handView().setCardToNormal(card, true);
    for (const char* n : {"count_discard_back", "discard", "errorMessage"})
        if (auto o = table_.getObj(n); o && table_.gameScreen && o->parent() == table_.gameScreen.get())
            table_.gameScreen->addChild(o);
    for (const auto& c : discardViews())
        if (c->selected()) c->onSelected();
    // The top card's landing hides the rest.
    if (!discardViews().empty() && discardViews().back() == card) hideCardsOnDiscard();
}

// Moves already under way finish by themselves; either way the handles are forgotten.
void BuracoPileGestures::endDiscardTweens(bool killUnstarted) {
    if (killUnstarted) {
        for (const auto& t : discardTweens)
            if (t && !t->started()) t->kill();
    }
    discardTweens.clear();
}

void BuracoPileGestures::selectCardsDiscard(bool execute) {
    if (!execute) return;
    for (const auto& c : discardViews()) c->onSelected();
}

void BuracoPileGestures::desselectDiscardCards() {
    for (const auto& c : discardViews())
        if (c->selected()) c->onSelected();
}

// True for an empty pile too.
bool BuracoPileGestures::isDiscardSelected() const {
    for (const auto& c : discardViews())
        if (!c->selected()) return false;
    return true;
}

void BuracoPileGestures::hideCardsOnDiscard() {
    if (showingDiscard) return;
    const size_t n = discardViews().size();
    // Leaves the top two cards visible: of five, indexes 3 and 4. Adding 2 to i, not subtracting
    // it from n, keeps the unsigned arithmetic from wrapping when n is 0 or 1.
    for (size_t i = 0; i < n; ++i) discardViews()[i]->setVisible(i + 2 >= n);
}

}  // namespace zt
