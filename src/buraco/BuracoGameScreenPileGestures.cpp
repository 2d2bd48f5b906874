// The Buraco family table's pile gestures: a press, a release or a drag off
// the pile takes it, discards onto it or spreads it open for viewing; the
// spread and its gathering; the message that tells how to take a closed pile.
#include "buraco/BuracoGameScreen.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

namespace zt {

namespace {

// Both hold times are in seconds. The longer one applies when a release would discard a card, so
// that a slow click still counts as a click.
constexpr double kLongPressDiscard = 1.0;
constexpr double kLongPress = 0.2;
// Pixels between neighbouring cards of the spread: 10 cards reach 9 * 40 = 360 to the right of the
// pile's own place.
constexpr double kSpreadSpacing = 40;
constexpr double kSpreadLift = 100;
constexpr double kHowToBuyDelay = 1.3;

}  // namespace

// The three handlers work as one gesture through pressDown, clickedOnTrash and pressTime. The
// press sets all three, and the release or the roll out decides what the press meant.
void BuracoGameScreen::armPileGestures(const pf::DisplayObjectPtr& pile) {
    if (!pile) return;
    pile->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent& e) { onDiscardPress(&e); }, owner());
    pile->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_UP, [this](pf::MouseEvent& e) { onDiscardRelease(&e); }, owner());
    pile->on<pf::MouseEvent>(
        pf::MouseEvent::ROLL_OUT, [this](pf::MouseEvent& e) { onDiscardLeave(&e); }, owner());
}

void BuracoGameScreen::onDiscardPress(pf::MouseEvent*) {
    pressDown = true;
    // A release would now discard the one selected card, so the spread waits 1.0 s. In other cases
    // it opens after 0.2 s. Letting go after 0.5 s therefore discards with one card selected, but
    // ends a hold with two selected.
    const bool discarding = boughtThisTurn && isMyTurn() && selectedCards.size() == 1;
    // Two quick presses must not leave two timers running, since only the newest is kept in
    // pressTime.
    if (pressTime) pressTime->kill();
    pf::OwnerRef alive = owner();
    pressTime = pf::Tween::delayedCall(discarding ? kLongPressDiscard : kLongPress,
                                       [this, alive] {
                                           if (!alive.alive()) return;
                                           // The empty pressTime tells onDiscardRelease that the
                                           // hold has already fired and that the release is no
                                           // click.
                                           pressTime.reset();
                                           // A held pile opens for viewing only, so its cards are
                                           // not selected at the end of the spread.
                                           showDiscard(true, false);
                                       },
                                       {.owner = owner()});
    // The release does not clear this flag. On a closed pile it lasts, so that a later press on
    // the hand can take the pile.
    clickedOnTrash = true;
}

// Tells a click from the end of a hold by asking whether the press timer is still running.
void BuracoGameScreen::onDiscardRelease(pf::MouseEvent* e) {
    pressDown = false;
    const bool running = pressTime && !pressTime->finished() && !pressTime->killed();
    // The hold has fired, or no press began on the pile. The spread is gathered, and
    // putDiscardBack does nothing if none is open.
    if (!running || !clickedOnTrash) {
        if (pressTime) pressTime->kill();
        pressTime.reset();
        putDiscardBack();
        return;
    }
    pressTime->kill();
    pressTime.reset();
    // After the take, a click on the pile means a discard. The gathering is asked for first:
    // discardPlay clears showingDiscard, and putDiscardBack would then return at once. It also
    // comes before the check for an empty selection, so a click without a card still closes the
    // spread.
    if (isMyTurn() && boughtThisTurn) {
        putDiscardBack();
        if (selectedCards.empty()) return;
        discardPlay(e);
        return;
    }
    // Before the take, or out of turn, clicks open and gather the spread in turn. This opening
    // also selects the cards, unlike the one from a hold.
    if (showingDiscard)
        putDiscardBack();
    else
        showDiscard(false, true);
}

// Dragging off the pile with the button down takes it. Merely passing over it does nothing,
// because pressDown is false.
void BuracoGameScreen::onDiscardLeave(pf::MouseEvent* e) {
    if (pressDown && clickedOnTrash) buyFromDiscardDeck(e);
    pressDown = false;
    // A closed pile stays marked as clicked, which onPlayerHandPress needs. An open pile relies on
    // showingDiscard instead.
    if (!isClosedPile()) clickedOnTrash = false;
}

// The second way to take the pile: open it, or click it when closed, then press the hand.
void BuracoGameScreen::onPlayerHandPress(pf::MouseEvent* e) {
    if (showingDiscard || (isClosedPile() && clickedOnTrash)) buyFromDiscardDeck(e);
}

// Guards the take: once a turn, in the player's own turn, and from a pile that has cards. The
// discard goes to discardPlay without these checks.
void BuracoGameScreen::buyFromDiscardDeck(pf::MouseEvent* e) {
    if (boughtThisTurn || !isMyTurn() || graphicDiscard.empty()) return;
    discardPlay(e);
}

// Takes and discards send the same message, the word DISCARD with the selected card ids. The list
// may be empty for a take, and a null event puts the loading icon at 0, 0.
void BuracoGameScreen::discardPlay(pf::MouseEvent* e) {
    const auto ids = getSelectedPieces();
    cancelHowToBuyMessage();
    showLoadingIcon(e, e ? e->stageX : 0, e ? e->stageY : 0);
    auto list = pf::List::make({});
    for (const auto& id : ids) list->push_back(pf::Value(id));
    propagateMethod("selectCardsAndPlay",
                    pf::List::make({pf::Value("DISCARD"), pf::Value::null(), pf::Value(list)}));
    // Only the flag is cleared here and no gathering is queued. From now on hideCardsOnDiscard may
    // hide cards again.
    showingDiscard = false;
}

void BuracoGameScreen::cancelHowToBuyMessage() {
    if (howToBuyMessage) howToBuyMessage->kill();
    // The reset matters as much as the kill, because showDiscard reads a non-null pointer as a
    // message still pending.
    howToBuyMessage.reset();
}

// A closed pile is never spread: a click or hold schedules the tip instead. An open pile queues
// its spread on the animation timeline.
void BuracoGameScreen::showDiscard(bool fromTimer, bool selectCards) {
    (void)fromTimer;
    if (isClosedPile()) {
        if (selectCards) selectCardsDiscard(true);
        // A second click or hold within the 1.3 s calls the tip off and starts no new one.
        if (howToBuyMessage) {
            cancelHowToBuyMessage();
            return;
        }
        const bool topIsThree = !graphicDiscard.empty() && graphicDiscard.back()->getNumber() == "03";
        // False only in Tranca, when the pile is empty or a card numbered 03 lies on top. Then
        // neither message appears, though the timer still runs and the next click merely cancels
        // it.
        const bool due = !(isTranca() && (graphicDiscard.empty() || topIsThree));
        if (due && boughtThisTurn) {
            showMessage(getString("alreadybuy"));
            return;
        }
        pf::OwnerRef alive = owner();
        howToBuyMessage = pf::Tween::delayedCall(kHowToBuyDelay,
                                                 [this, alive, due] {
                                                     if (!alive.alive()) return;
                                                     // The pile may have been emptied during the delay,
                                                     // so it is looked at again before the tip is shown.
                                                     if (due && !graphicDiscard.empty() && howToBuyMessage)
                                                         showMessage(getString("howToBuyDiscard"));
                                                     howToBuyMessage.reset();
                                                 },
                                                 {.owner = owner()});
        return;
    }
    if (showingDiscard) return;
    // Set at once and not when the queued step runs, so that a click in between already counts as
    // one on an open spread.
    showingDiscard = true;
    pf::OwnerRef alive = owner();
    animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, alive, selectCards] {
            if (!alive.alive() || graphicDiscard.empty()) return;
            auto place = getObj("discard");
            if (!place) return;
            const double n = static_cast<double>(graphicDiscard.size());
            double spacing = kSpreadSpacing;
            // In portrait a pile of more than 15 cards is squeezed into a fixed width. With a
            // limit of 525, 20 cards get (525 + 75) / 20 = 30 each, where 15 cards keep 40.
            if (!isLandscape() && graphicDiscard.size() > 15) spacing = (meldLimitHorizontal + 75) / n;
            adjustCardValueAndSuitAll(spacing, graphicDiscard, 0.416, false, false, true);
            discardTweens.clear();
            for (size_t i = 0; i < graphicDiscard.size(); ++i) {
                auto card = graphicDiscard[i];
                // hideCardsOnDiscard leaves just the top two cards visible, so the others must be
                // shown again. Adding them in pile order keeps each card above the one before it.
                card->setVisible(true);
                if (gameScreen) gameScreen->addChild(card);
                // Earlier selections are dropped first, so that selecting the whole pile at the
                // end starts from the same state for each card.
                if (card->selected()) card->onSelected();
                const bool last = i + 1 == graphicDiscard.size();
                auto t = pf::Tween::to(*card, 0.2,
                                       {{"x", place->x() + static_cast<double>(i) * spacing},
                                        {"y", place->y() - kSpreadLift},
                                        {"rotation", place->rotation()},
                                        {"scaleX", place->scaleX()},
                                        {"scaleY", place->scaleY()}},
                                       {.ease = pf::Ease::linear,
                                        .onStart =
                                            [this, alive, i] {
                                                if (alive.alive() && i == 0) playCardSound();
                                            },
                                        .onComplete =
                                            [this, alive, last, selectCards] {
                                                // The last card's arrival selects the pile once,
                                                // after the cards have been sent to their places.
                                                if (alive.alive() && last && selectCards)
                                                    selectCardsDiscard(true);
                                            },
                                        .owner = owner()});
                discardTweens.push_back(t);
            }
        },
        {.owner = owner()}));
}

// Gathers the spread with the same timing as it opened. Callers need not check whether a spread is
// open.
void BuracoGameScreen::putDiscardBack() {
    if (!showingDiscard) return;
    pf::OwnerRef alive = owner();
    animTimeline->append(pf::Tween::delayedCall(0.1,
                                                [this, alive] {
                                                    if (!alive.alive()) return;
                                                    // Cleared before the cards move, because
                                                    // hideCardsOnDiscard runs when the top card is home
                                                    // and does nothing while the flag is set.
                                                    showingDiscard = false;
                                                    auto place = getObj("discard");
                                                    if (!place) return;
                                                    discardTweens.clear();
                                                    for (size_t i = 0; i < graphicDiscard.size(); ++i) {
                                                        auto card = graphicDiscard[i];
                                                        discardTweens.push_back(pf::Tween::to(
                                                            *card, 0.2,
                                                            {{"x", place->x()},
                                                             {"y", place->y()},
                                                             {"rotation", place->rotation()},
                                                             {"scaleX", place->scaleX()},
                                                             {"scaleY", place->scaleY()}},
                                                            {.ease = pf::Ease::linear,
                                                             .onStart =
                                                                 [this, alive, i] {
                                                                     if (alive.alive() && i == 0)
                                                                         playCardSound();
                                                                 },
                                                             .onComplete =
                                                                 [this, alive, card] {
                                                                     if (alive.alive())
                                                                         putDiscardBackEnd(card);
                                                                 },
                                                             .owner = owner()}));
                                                    }
                                                },
                                                {.owner = owner()}));
}

// Runs once for each card that gets home, so its steps must bear repeating.
void BuracoGameScreen::putDiscardBackEnd(const CardPtr& card) {
    if (!card) return;
    if (gameScreen) gameScreen->addChild(card);
    setCardToNormal(card, true);
    // Adding the card put it above the pile's count, marker and error text, so these are raised
    // again. Those with another parent are left where they are.
    for (const char* n : {"count_discard_back", "discard", "errorMessage"})
        if (auto o = getObj(n); o && gameScreen && o->parent() == gameScreen.get()) gameScreen->addChild(o);
    for (const auto& c : graphicDiscard)
        if (c->selected()) c->onSelected();
    // The lower cards stay visible until the top one has landed, then all but two are hidden.
    if (!graphicDiscard.empty() && graphicDiscard.back() == card) hideCardsOnDiscard();
}

void BuracoGameScreen::selectCardsDiscard(bool execute) {
    if (!execute) return;
    for (const auto& c : graphicDiscard) c->onSelected();
}

void BuracoGameScreen::desselectDiscardCards() {
    for (const auto& c : graphicDiscard)
        if (c->selected()) c->onSelected();
}

// An empty pile counts as selected, since no card speaks against it.
bool BuracoGameScreen::isDiscardSelected() const {
    for (const auto& c : graphicDiscard)
        if (!c->selected()) return false;
    return true;
}

void BuracoGameScreen::hideCardsOnDiscard() {
    if (showingDiscard) return;
    const size_t n = graphicDiscard.size();
    // Keeps the top two: of 5 cards, those at 3 and 4. Adding 2 to i, instead of subtracting it
    // from n, avoids unsigned wraparound for piles of 0 or 1.
    for (size_t i = 0; i < n; ++i) graphicDiscard[i]->setVisible(i + 2 >= n);
}

}  // namespace zt
