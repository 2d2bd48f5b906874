// How the user acts at the rummy table: the turn passing from seat to seat, which cards and piles take
// input, and how a tap or a drag of a card becomes a play sent to the referee.
#include <algorithm>
#include <cmath>

#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/Event.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"

namespace zt {

// ---------------------------------------------------------------------- turns

void CachetaGameScreen::setCurrentPlayer(const std::string& position) {
    turns().updateBankTimerVisibility(position);
    // Recorded at once, ahead of the queued step below, so this field can name the new seat while
    // the table still shows the old one.
    lastCurrentPlayerAlreadyReceived = position;
    // A won claim is the user's to go out with; another seat's turn ends it.
    if (position != myPlayerPos) hasToGoOut = false;
    queue(0.1, [this, position] { setCurrentPlayerTimeline(position); });
    if (isTreino()) trySave();
    // True while the hand is one card short of a full turn's hand. With a default hand of 9,
    // holding 9 gives 9 < 10 and the user has yet to draw; holding 10 gives false and the user has
    // to discard.
    buying = static_cast<int>(southHandList.size()) < getDefaultHandSize() + 1;
}

// Moves the table's lights to the new seat and decides which piles take input. The light changes
// and the enabling of the pile tops are queued, while `buying` and the disabling for another
// seat's turn take effect as soon as this runs.
void CachetaGameScreen::setCurrentPlayerTimeline(const std::string& position) {
    if (position.empty()) return;
    // With no seat recorded as current there is no earlier light to put out, so the sweep is
    // skipped on a first turn.
    if (!currentPlayerPosition.empty())
        queue(0.1, [this, position] {
            for (const auto& seat : directions) {
                const std::string s = TableText::lowerKey(seat);
                if (seat != position)
                    if (auto light = getObj("current_player_" + s)) light->setVisible(false);
                if (auto avatar = getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + s))
                    if (auto glow = avatar->getChildByName("glow"); glow && seat != position)
                        glow->setVisible(false);
            }
        });
    GameScreen::setCurrentPlayer(position);
    // The user's avatar pulses once at the turn; the bar waits for the turn's time.
    if (position == myPlayerPos && !turns().isAutomaticPlayEnabled())
        newCurrentPlayerAnim(getSeatAvatar(position), -1, position, false);
    // Queued after the sweep above, so the new seat's glow comes on once the other seats' glows
    // have gone out.
    queue(0.1, [this, position] {
        if (auto avatar =
                getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + TableText::lowerKey(position)))
            if (auto glow = std::dynamic_pointer_cast<pf::MovieClip>(avatar->getChildByName("glow"))) {
                glow->gotoAndStop(1);
                glow->setVisible(true);
            }
    });
    auto knock = getKnockButton();
    if (position == myPlayerPos) {
        // Read again now: a rebuilt table lays its hand in a queued step after the turn's call arrives,
        // so the count taken then calls a hand that has drawn undrawn; with it every drop of the user's
        // would send a draw the referee refuses, and the turn could not be ended.
        buying = static_cast<int>(southHandList.size()) < getDefaultHandSize() + 1;
        if (auto felt = getObjAs<pf::InteractiveObject>("table")) felt->setMouseEnabled(true);
        if (deckList.empty())
            cachetaTableLog().warn("setCurrentPlayerTimeline: the stock is empty");
        else if (auto top = getTopDeckCard())
            top->setVisible(true);
        // The stock is tested again inside the step, because it may have changed between the
        // queueing and the running.
        queue(0.1, [this] {
            if (!deckList.empty())
                if (auto top = getTopDeckCard()) enableCardToPlay(top);
        });
        queue(0.1, [this] {
            // A top card that already takes the mouse is left alone, so its listeners are not
            // bound a second time here.
            if (!discardList.empty() && !discardList.back()->mouseEnabled())
                enableCardToPlay(discardList.back());
            // Not once the turn has gone on: the referee refuses a knock out of turn.
            if (auto k = getKnockButton(); k && isMyTurn()) k->setVisible(true);
            tutorial_.onOwnTurnStep();
        });
    } else {
        if (knock) knock->setVisible(isChinchonOrGinRummy() || isOnGood);
        // Out of turn the user may take a card only while `isOnGood` holds. The same flag keeps
        // the top discard enabled below and lets onCardReleased accept a drop when the current
        // seat is not SOUTH.
        buying = isOnGood;
        if (!deckList.empty())
            if (auto top = getTopDeckCard()) disableCardToPlay(top);
        if (!discardList.empty() && !isOnGood) disableCardToPlay(discardList.back());
    }
    updateScoreboardIndex();
    tutorial_.onTurnAnnounced(position);
}

void CachetaGameScreen::vibrateAndSound() {
    queue(0.1, [this] { GameScreen::vibrateAndSound(); });
}

// ---------------------------------------------------------------------- input bindings

bool CachetaGameScreen::isMine(const CardPtr& card) const {
    // Compares the card object, not its value, so another card of equal value lying elsewhere does
    // not count as the user's. A null card gives false.
    return card && std::find(southHandList.begin(), southHandList.end(), card) != southHandList.end();
}

// Searches the three other hands and leaves the user's out; onCardPressed asks isMine first.
bool CachetaGameScreen::isOtherSeatsCard(const CardPtr& card) const {
    for (const Cards* hand : {&northHandList, &westHandList, &eastHandList})
        if (std::find(hand->begin(), hand->end(), card) != hand->end()) return true;
    return false;
}

void CachetaGameScreen::disableCardBelowPifeTop() {
    // In Pife only the top of the pile may be claimed: the card under it must not take the press.
    if (!isPifPaf() || discardList.size() <= 2) return;
    // The last entry is the top of the pile. With 3 cards the top is index 2 and this is index 1.
    const auto& below = discardList[discardList.size() - 2];
    // Ends any per-frame drag check still running on the card before its input is taken away.
    below->removeEventListeners(pf::Event::ENTER_FRAME);
    disableCardToPlay(below);
}

// Gives a card its press and release handlers. onCardReleased takes the release handler off, so a
// card that stays in play has to come back through here before it can be dragged again.
void CachetaGameScreen::enableCardToPlay(const CardPtr& card) {
    if (!card) return;
    card->setMouseEnabled(true);
    // Presses go to the card itself and not to a piece inside it, so the handlers receive the
    // card.
    card->setMouseChildren(false);
    bindCardInput(card);
}

void CachetaGameScreen::disableCardToPlay(const CardPtr& card) {
    if (!card) return;
    RummyCardPointer::unbind(card);
    card->setMouseEnabled(false);
    // The highlight doubles as the mark of a valid drop in onCardReleased, so it must not outlive
    // the card's input.
    card->setHighlight(false);
}

// Calls for another seat's position do nothing, so a caller may pass the seat it is dealing to
// without testing it first.
void CachetaGameScreen::enableMyCardToPlay(const CardPtr& card, const std::string& position) {
    if (position != myPlayerPos || !card) return;
    enableCardToPlay(card);
    card->setVisible(true);
    scheduleMeldDetection(0.1);
}

void CachetaGameScreen::bindCardInput(const CardPtr& card) {
    RummyCardPointer::bind(
        card, [this](const CardPtr& c) { onCardPressed(c); },
        RummyCardPointer::ReleaseHandler([this](const CardPtr& c, pf::MouseEvent& e) { onCardReleased(c, &e); }),
        owner());
}

// ---------------------------------------------------------------------- press, drag, release

void CachetaGameScreen::onCardPressed(const CardPtr& card) {
    // Selection comes before the loading test, so the user can still pick own cards while a play
    // awaits its answer; only dragging is held back.
    if (isMine(card)) onSelectCard(card);
    if (tools().isLoadingIconVisible()) return;
    // A card already let go waits to be enabled again before it can be dragged once more.
    if (!card->hasEventListener(pf::MouseEvent::MOUSE_UP)) return;
    const bool mine = isMine(card);
    if (!mine && isOtherSeatsCard(card)) {
        // A card that went into another seat's hand may still carry its old listeners. They are
        // dropped at the first press and no drag starts.
        disableCardToPlay(card);
        return;
    }
    if (!mine && isOnGood && std::find(discardList.begin(), discardList.end(), card) != discardList.end())
        currentDragCard = card;
    pointer_.press(
        card, [this](const CardPtr& c) { checkDrag(c); }, owner());
}

// Runs during a drag and keeps the highlight up to date. onCardReleased reads that highlight to
// tell a play from a plain move, so a change to these cases changes which drops are sent.
void CachetaGameScreen::checkDrag(const CardPtr& card) {
    if (closed || !gameScreen) {
        cachetaTableLog().warn("checkDrag: the table is gone");
        card->removeEventListeners(pf::Event::ENTER_FRAME);
        return;
    }
    if (pointer_.startsMoving(*card)) moveToTop(card);
    const bool mine = isMine(card);
    // Before drawing, an own card is never highlighted, so dropping it can only reorder the hand.
    // After drawing it lights over the discard pile if the play is valid; a pile card lights over
    // the user's area while `buying` holds.
    if (mine && buying)
        card->setHighlight(false);
    else if (mine && isValidPlay(card))
        card->setHighlight(hitsDiscard(card));
    else if (!mine && buying)
        card->setHighlight(hitsMyArea(card));
    else if (card->highlight())
        card->setHighlight(false);
}

bool CachetaGameScreen::hitsDiscard(const CardPtr& card) const {
    auto target = getObj("discard");
    auto box = card->getHitBox();
    if (!target || !gameScreen) return false;
    // Both boxes are measured in the game screen's space, since the card and the pile may have
    // different parents. The card's hit box is preferred, and the whole card stands in when there
    // is none.
    const pf::Rectangle a = target->getBounds(gameScreen.get());
    const pf::Rectangle b =
        (box ? box : std::static_pointer_cast<pf::DisplayObject>(card))->getBounds(gameScreen.get());
    return a.intersects(b);
}

bool CachetaGameScreen::hitsMyArea(const CardPtr& card) const {
    auto area = getObj("myPlayerArea");
    if (!area || !gameScreen) return false;
    return area->getBounds(gameScreen.get()).intersects(card->getBounds(gameScreen.get()));
}

void CachetaGameScreen::endDrag(const CardPtr& card) {
    RummyCardPointer::stop(card);
}

// Sorts a release into a tap, a drop that is a play, a reordering of the hand, or a return to
// where the card belongs. The cases are tried in that order and the first that fits ends the
// method.
void CachetaGameScreen::onCardReleased(const CardPtr& card, pf::MouseEvent* e) {
    if (!pointer_.release(card)) return;
    currentDragCard.reset();
    // Read before endDrag, while the drag's record is still untouched.
    const double moved = pointer_.moved(*card);
    endDrag(card);
    RummyCardPointer::unbindRelease(card);
    moveToTop(card);
    const bool mine = isMine(card);
    const bool inDiscard = std::find(discardList.begin(), discardList.end(), card) != discardList.end();
    // A move shorter than this counts as a tap. A move of 6 is a drag for an own card but still a
    // tap for a pile card, and an own card moved exactly 5 is already a drag.
    const double tolerance = mine ? 5 : 8;
    if (moved < tolerance) {
        if (isDeckCard(card)) {
            if (!isMyTurn()) {
                errorMessage("not_your_turn");
                return;
            }
            cachetaPlay(card, "BUYPILE_CLIKED", {}, e);
            // While the discard is disputed the stock stays open to a second try.
            if (trashBlinkRunning()) enableCardToPlay(card);
        } else if (inDiscard) {
            // The same message both takes and discards. While `buying` the ids are empty and the
            // top card is asked for; otherwise the selected cards are sent to the pile.
            cachetaPlay(card, "DISCARDPILE_CLIKED", buying ? Ids{} : getMySelectedCardIds(), e);
            enableCardToPlay(card);
            disableCardBelowPifeTop();
        } else if (mine) {
            // These games keep a single card selected. The tapped card's own selection was dealt
            // with at the press, so only the others are cleared here.
            if (isChinchonOrGinRummy())
                for (const auto& other : southHandList)
                    if (other != card && other->selected()) {
                        other->onSelected();
                    }
            enableCardToPlay(card);
        } else {
            restoreDraggedCard(card);
        }
        return;
    }
    // The highlight left by the last checkDrag is the verdict on the drop. Without it, or out of
    // turn with `isOnGood` false, the release falls through to reordering or return.
    if (card->highlight() && (currentPlayerPosition == "SOUTH" || isOnGood)) {
        card->setHighlight(false);
        if (buying && !mine) {
            cachetaPlay(card, inDiscard ? "DISCARDPILE_CLIKED" : "BUYPILE_CLIKED", {}, e);
            if (inDiscard) disableCardBelowPifeTop();
        } else {
            // A drop sends the dragged card alone, whatever else is selected, unlike a tap on the
            // pile.
            cachetaPlay(card, hitsDiscard(card) ? "DISCARDPILE_CLIKED" : "BOARD_CLIKED", {card->value()}, e);
        }
        // A pile card goes back onto its pile until the answer brings it into the hand; an own card
        // waits where it was dropped.
        if (!mine) restoreDraggedCard(card);
        return;
    }
    if (mine) {
        CardPtr target;
        bool overlaps = false;
        for (const auto& other : southHandList) {
            // Cards not on the display list have no place to be dropped on.
            if (other == card || !other->parent()) continue;
            auto a = card->getHitBox(), b = other->getHitBox();
            const auto* space = card->parent();
            const pf::Rectangle ra =
                (a ? a : std::static_pointer_cast<pf::DisplayObject>(card))->getBounds(space);
            const pf::Rectangle rb =
                (b ? b : std::static_pointer_cast<pf::DisplayObject>(other))->getBounds(space);
            if (ra.intersects(rb)) overlaps = true;
        }
        if (overlaps) {
            // Keeps the last card in hand order lying left of the dropped one. With others at x
            // 100, 140 and 180 and a drop at 150, the target is the one at 140. If none lies to
            // the left it stays null and the card goes to the front.
            for (const auto& other : southHandList)
                if (other != card && other->x() < card->x()) target = other;
            if (card->selected()) {
                card->onSelected();
            }
            moveCardTo(card, target);
            // The queued step holds the card weakly, so it does nothing if the card has been let
            // go by then.
            std::weak_ptr<Card> weak = card;
            queue(0.1, [this, weak] {
                if (auto c = weak.lock()) onReorganizeMyCard(c);
            });
            tutorial_.onHandReordered();
            return;
        }
    }
    restoreDraggedCard(card);
}

// Places the card right after `target`. Moving A after C in A B C D first gives B C D, then B C A
// D. A null target, or one not in the hand, puts the card first.
void CachetaGameScreen::moveCardTo(const CardPtr& card, const CardPtr& target) {
    auto it = std::find(southHandList.begin(), southHandList.end(), card);
    if (it == southHandList.end()) return;
    // The erase comes before the search for the target, because it shifts the later cards and
    // would spoil a position found earlier.
    southHandList.erase(it);
    auto at = target ? std::find(southHandList.begin(), southHandList.end(), target) : southHandList.end();
    if (at == southHandList.end())
        southHandList.insert(southHandList.begin(), card);
    else
        southHandList.insert(at + 1, card);
}

void CachetaGameScreen::onReorganizeMyCard(const CardPtr& card) {
    enableCardToPlay(card);
    orderCards(southHandList, false);
}

// Sends a card back to where the lists say it belongs: its slot in the hand, the discard pile, or
// the point where its drag began. It follows the lists and not the screen, so they must be up to
// date before the call.
void CachetaGameScreen::restoreDraggedCard(const CardPtr& card) {
    if (!card) return;
    auto mine = std::find(southHandList.begin(), southHandList.end(), card);
    if (mine != southHandList.end()) {
        const pf::Point to = slotOf(myPlayerPos, static_cast<int>(mine - southHandList.begin()));
        auto anchor = getObj("hand_south");
        std::weak_ptr<Card> weak = card;
        if (animTimeline)
            animTimeline->append(pf::Tween::to(
                *card, 0.2, {{"x", to.x}, {"y", to.y}, {"rotation", anchor ? anchor->rotation() : 0}},
                {.onComplete =
                     [this, weak] {
                         if (auto c = weak.lock()) enableCardToPlay(c);
                     },
                 .owner = owner()}));
        // Input returns to the whole hand at once, without waiting for the slide, and even when
        // there is no timeline to play it.
        for (const auto& c : southHandList) enableCardToPlay(c);
    } else if (std::find(discardList.begin(), discardList.end(), card) != discardList.end()) {
        updateDiscardCardsPosition();
    } else if (card->initialDragX() != -1 && card->initialDragX() != 0 && card->initialDragY() != -1 &&
               card->initialDragY() != 0) {
        // Reached only with a recorded start point; a coordinate of -1 or 0 counts as none and the
        // card is not slid back.
        std::weak_ptr<Card> weak = card;
        if (animTimeline)
            animTimeline->append(pf::Tween::to(*card, 0.25,
                                               {{"x", card->initialDragX()}, {"y", card->initialDragY()}},
                                               {.onComplete =
                                                    [this, weak] {
                                                        auto c = weak.lock();
                                                        if (!c) return;
                                                        c->setHighlight(false);
                                                        enableCardToPlay(c);
                                                    },
                                                .owner = owner()}));
    }
    if (isDeckCard(card)) enableCardToPlay(card);
    updateSouthHandLayers();
}

// ---------------------------------------------------------------------- sending a play

void CachetaGameScreen::cachetaPlay(const CardPtr& card, const std::string& kind, const Ids& ids,
                                     pf::Event* e) {
    // The loading icon also serves as the lock: it goes up before the message is sent and comes
    // down with the answer, so a second play in between is dropped.
    if (tools().isLoadingIconVisible()) return;
    if (!hasGameBegan()) {
        errorMessage("waitingPlayers");
        return;
    }
    if (tutorial_.refusesAnyPlay(card)) return;
    showLoadingIcon(e);
    const double now = static_cast<double>(pf::EventLoop::current().now());
    // Keeps the gesture that took a discard from throwing it straight back. Taken at clock 10000,
    // the card is refused at 10300 and allowed from 10500.
    if (!buying && card && card->value() == lastCardBoughtFromDiscard && now - lastCardBoughtTime < 500) {
        cachetaTableLog().warn("cachetaPlay: the card just taken from the discard pile");
        hideLoadingIcon();
        return;
    }
    if (tutorial_.refusesPlay(card, kind, ids)) return;
    // The answer comes later, when the card may be gone. A play sent without a card locks to null
    // as well, so a refusal then has nothing to put back.
    std::weak_ptr<Card> weak = card;
    auto list = pf::List::make({pf::Value(kind), pf::toValue(ids)});
    propagateMethod("onPlayMobile", list, [this, weak, kind](const pf::Value& reply) {
        const bool accepted = reply.toBoolean();
        if (!accepted) {
            if (auto c = weak.lock()) onInvalidPlay(c);
        } else {
            tutorial_.onPlayAccepted();
        }
        hideLoadingIcon();
        if (isMyTurn() && !(accepted && kind == "BOARD_CLIKED" && isChinchonOrGinRummy()))
            if (auto knock = getKnockButton()) knock->setVisible(true);
    });
}

void CachetaGameScreen::onInvalidPlay(const CardPtr& card) {
    restoreDraggedCard(card);
}

void CachetaGameScreen::deckAreaClicked(pf::Event* e) {
    if (!isMyTurn()) {
        errorMessage(hasGameBegan() ? "not_your_turn" : "waitingPlayers");
        return;
    }
    // No card goes with a click on the stock's area, so cachetaPlay and what it calls must accept
    // null.
    cachetaPlay(nullptr, "BUYPILE_CLIKED", {}, e);
}

void CachetaGameScreen::onClickedBoard(pf::Event* e) {
    if (currentPlayerPosition == "SOUTH" && isMyTurn())
        cachetaPlay(nullptr, "BOARD_CLIKED", getMySelectedCardIds(), e);
}

// Values come in hand order, and the list is empty when nothing is selected.
CachetaGameScreen::Ids CachetaGameScreen::getMySelectedCardIds() const {
    Ids ids;
    for (const auto& c : southHandList)
        if (c && c->selected()) ids.push_back(c->value());
    return ids;
}

}  // namespace zt
