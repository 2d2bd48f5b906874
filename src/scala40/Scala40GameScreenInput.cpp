// The pointer on the Scala 40 table's cards: which cards take a press, how a card is dragged, which
// places accept it, what a tap or a drop sends, how a refused play is shown, and the play sender with its
// guard against double plays.
#include <algorithm>
#include <cmath>

#include "graphics/screen/Screen.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Event.h"
#include "platform/tween/Tween.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TableLog.h"
#include "scala40/system/Scala40System.h"
#include "utils/ResourceBundle.h"

namespace zt {

// ---------------------------------------------------------------------- input states

void Scala40GameScreen::enableCardToPlay(const CardPtr& card, bool isCardFromDeck) {
    // A null card is ignored, so callers can pass the result of a lookup unchecked.
    if (!card) return;
    card->setMouseEnabled(true);
    card->setMouseChildren(false);
    // This runs repeatedly on the same card, for instance for the whole hand in
    // restoreDraggedCard. Dropping the old press listener first keeps one press from being handled
    // twice.
    card->removeEventListeners(pf::MouseEvent::MOUSE_DOWN);
    // The listener is stored on the card itself, so a strong pointer captured in it would make the
    // card keep itself alive.
    std::weak_ptr<Card> weak = card;
    // A pile card set up this way buys on the press itself, with no drag and no wait for the
    // release. The return below keeps the hand's drag binding off it.
    if (isCardFromDeck) {
        card->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_DOWN,
            [this, weak](pf::MouseEvent&) {
                if (auto c = weak.lock()) buyCard(c);
            },
            owner());
        return;
    }
    bindHandInput(card);
}

void Scala40GameScreen::bindHandInput(const CardPtr& card) {
    RummyCardPointer::bind(
        card, [this](const CardPtr& c) { onCardPressed(c); }, [this](const CardPtr& c) { onCardReleased(c); },
        owner());
}

// Undoes the pointer binding and also stops the frame listener, so a card disabled in mid-drag is
// no longer followed by checkDrag.
void Scala40GameScreen::disableCardToPlay(const CardPtr& card) {
    if (!card) return;
    RummyCardPointer::unbind(card);
    card->removeEventListeners(pf::Event::ENTER_FRAME);
    card->setMouseEnabled(false);
}

// ---------------------------------------------------------------------- press, drag, release

void Scala40GameScreen::onCardPressed(const CardPtr& card) {
    // The loading icon stands for a play that still waits for its answer; until it is hidden, no
    // card can be picked up.
    if (tools().isLoadingIconVisible()) return;
    for (const Cards* other : {&westHandList, &northHandList, &eastHandList})
        if (std::find(other->begin(), other->end(), card) != other->end()) {
            // A card listed in another seat's hand loses its input on the first press instead of
            // starting a drag.
            disableCardToPlay(card);
            return;
        }
    // Selection happens at the press, before it is known whether this becomes a tap or a drag. The
    // drag paths therefore call onSelected() again on a card that is still selected, to take the
    // choice back.
    if (isMine(card)) onSelectCard(card);
    hideErrorMessage();
    pointer_.press(
        card, [this](const CardPtr& c) { checkDrag(c); }, owner());
}

// Both sides of an overlap test must be measured in gameScreen's coordinates, since cards and
// clips may have different parents. A card without a hit box is measured by its own bounds. The
// callers check gameScreen before coming here.
pf::Rectangle Scala40GameScreen::hitRect(const Card& card) const {
    auto box = card.getHitBox();
    return (box ? static_cast<const pf::DisplayObject&>(*box) : static_cast<const pf::DisplayObject&>(card))
        .getBounds(gameScreen.get());
}

// A missing clip or game screen counts as no overlap. The order of the tests matters, because
// hitRect relies on gameScreen.
bool Scala40GameScreen::meetsClip(const Card& card, const std::string& clip) const {
    auto other = getObj(clip);
    return other && gameScreen && hitRect(card).intersects(other->getBounds(gameScreen.get()));
}

// In landscape the card must overlap the clip and also pass a position limit: over "discard" it is
// accepted at x 139 but not at x 140. Otherwise only height counts: with the hand at y 900, a card
// at 839 is in the zone and one at 840 is not. Which play it becomes is settled at the release.
bool Scala40GameScreen::overDropZone(const CardPtr& card) const {
    if (Screen::isLandscape())
        return (card->x() < 140 && meetsClip(*card, "discard")) ||
               (card->y() < 500 && meetsClip(*card, "meldsArea"));
    auto hand = getObj("hand_south");
    return hand && card->y() < hand->y() - 60;
}

// Returns the index of a meld the dragged card overlaps, or -1. If it overlaps melds 1 and 3, the
// result is 1 with last false and 3 with last true. The highlight asks for the first, the release
// falls back on the last.
int Scala40GameScreen::meldTouched(const CardPtr& card, bool last) const {
    if (!gameScreen || !card) return -1;
    const pf::Rectangle dragged = hitRect(*card);
    int found = -1;
    for (size_t j = 0; j < meldsLocal.size(); ++j) {
        const bool touches = std::any_of(meldsLocal[j].begin(), meldsLocal[j].end(), [&](const CardPtr& c) {
            // The dragged card is left out, as it would overlap itself.
            return c && c != card && hitRect(*c).intersects(dragged);
        });
        if (!touches) continue;
        found = static_cast<int>(j);
        if (!last) break;
    }
    return found;
}

// Sets the highlight while a card is held. That highlight is more than decoration: onCardReleased
// reads it to tell a drop on a target from a plain move.
void Scala40GameScreen::checkDrag(const CardPtr& card) {
    // Once the table is closed, the check detaches itself from the card's frames.
    if (closed || !gameScreen) {
        card->removeEventListeners(pf::Event::ENTER_FRAME);
        return;
    }
    if (pointer_.startsMoving(*card)) moveToTop(card);
    const bool mine = isMine(card);
    // While a card must still be bought, the player's own cards have no target. They stay unlit,
    // so a release can only reorder the hand.
    if (mine && buying) {
        removeCardHighlight(card);
        return;
    }
    if (mine && isValidPlay()) {
        if (!overDropZone(card)) {
            removeCardHighlight(card);
            return;
        }
        card->setHighlight(true);
        const int target = meldTouched(card, false);
        // In the zone but over no meld, the card stays lit. With no meld remembered from earlier
        // in the drag, such a release ends as a discard or a new meld.
        if (target < 0) return;
        currentHighlightMeldInd = target;
        // All melds are walked, not just the target, so that the previously lit one goes dark when
        // the target changes.
        for (size_t j = 0; j < meldsLocal.size(); ++j)
            for (const auto& c : meldsLocal[j]) {
                const bool lit = static_cast<int>(j) == target;
                c->setSelected(lit);
                c->setHighlight(lit);
            }
        return;
    }
    // A pile card being bought is lit only when it is past x 260 and overlaps the player's area.
    if (!mine && buying) {
        if (card->x() > 260 && meetsClip(*card, "myPlayerArea"))
            card->setHighlight(true);
        else
            removeCardHighlight(card);
        return;
    }
    removeCardHighlight(card);
}

// Also accepts null, which clears only the lit meld. The stored index is checked against the
// current size because melds may have changed since it was set, and resetting it to -1 makes a
// repeated call harmless.
void Scala40GameScreen::removeCardHighlight(const CardPtr& card) {
    if (card) card->setHighlight(false);
    if (currentHighlightMeldInd >= 0 && static_cast<size_t>(currentHighlightMeldInd) < meldsLocal.size())
        for (const auto& c : meldsLocal[static_cast<size_t>(currentHighlightMeldInd)]) {
            c->setSelected(false);
            c->setHighlight(false);
        }
    currentHighlightMeldInd = -1;
}

void Scala40GameScreen::endDrag(const CardPtr& card) {
    RummyCardPointer::stop(card);
    card->removeEventListeners(pf::MouseEvent::MOUSE_UP);
    card->removeEventListeners(pf::MouseEvent::RELEASE_OUTSIDE);
}

// Sorts a release into four outcomes: refused out of turn, a tap, a drop on a lit target, or a
// reordering of the hand. Whatever fits none of them goes back to its place.
void Scala40GameScreen::onCardReleased(const CardPtr& card) {
    if (!pointer_.release(card)) return;
    const bool mine = isMine(card);
    // Out of turn, only the player's own cards get past this point, so the hand can still be
    // arranged while others play.
    if (currentPlayerPosition != myPlayerPos && !mine) {
        endDrag(card);
        restoreDraggedCard(card);
        return;
    }
    const double moved = pointer_.moved(*card);
    endDrag(card);
    // Less movement than this counts as a tap. A shift of 5 is a drag for a hand card but still a
    // tap for a pile card.
    const double tolerance = mine ? 4 : 7;
    if (moved < tolerance) {
        // A tap may have shifted the card slightly, so it returns to the exact point of the press.
        card->setX(pointer_.pressedAt().x);
        card->setY(pointer_.pressedAt().y);
        if (isDeckCard(card)) {
            scala40Play(card, Scala40System::BUYPILE_CLIKED, pf::toValue(Ids{}));
            enableCardToPlay(card, true);
        } else if (isDiscardCard(card)) {
            // The same pile serves two actions: with an empty list the tap draws, otherwise it
            // offers the selected cards as a discard.
            scala40Play(card, Scala40System::DISCARDPILE_CLIKED,
                        pf::toValue(buying ? Ids{} : getMySelectedCardIds()));
            enableCardToPlay(card, true);
        } else if (mine) {
            enableCardToPlay(card);
            queueGroup(orderCards(southHandList, false));
        }
        return;
    }
    // The highlight left by checkDrag decides that this is a drop on a target. It is cleared at
    // once, and the last bought card gets its own mark back.
    if (card->highlight()) {
        card->setHighlight(false);
        if (card == lastBoughtCard) card->setHighlight3(true);
        if (!isMyTurn()) {
            // The turn passed while the card was held over its target.
            restoreDraggedCard(card);
        } else if (buying && !mine) {
            scala40Play(
                card, isDiscardCard(card) ? Scala40System::DISCARDPILE_CLIKED : Scala40System::BUYPILE_CLIKED,
                pf::toValue(Ids{}));
        } else if (meetsClip(*card, "discard")) {
            // Only the dragged card is sent, whatever else is selected. This test comes before the
            // melds, so a card touching both is discarded.
            scala40Play(card, Scala40System::DISCARDPILE_CLIKED, pf::toValue(Ids{card->value()}));
        } else {
            // The meld that was lit wins; without one, the last meld touched is used. If there is
            // none, -1 makes playMeldOrInsert send the card as a new meld.
            const int target =
                currentHighlightMeldInd >= 0 ? currentHighlightMeldInd : meldTouched(card, true);
            playMeldOrInsert(target, {card->value()}, card);
            removeCardHighlight(nullptr);
        }
        return;
    }
    if (mine) {
        CardPtr target;
        // Finds the first card to the right of the drop point and at most 80 away in height. With
        // neighbours at x 100, 150 and 200, a drop at 160 picks the one at 200 and goes in on its
        // left.
        for (const auto& other : southHandList)
            if (other != card && other->x() > card->x() && std::abs(other->y() - card->y()) <= 80) {
                target = other;
                break;
            }
        bool after = false;
        // Nothing lies to the right, so the card may have been dropped past the end of the hand;
        // it then goes after the last card.
        if (!target && !southHandList.empty()) {
            const auto& last = southHandList.back();
            if (last != card && last->x() < card->x() && std::abs(last->y() - card->y()) <= 80) {
                target = last;
                after = true;
            }
        }
        if (target) {
            moveCardTo(card, target, !after);
            if (card->selected()) card->onSelected();
            queueGroup(orderCards(southHandList, false));
            std::weak_ptr<Card> weak = card;
            queue(0.1, [this, weak] {
                if (auto c = weak.lock()) enableCardToPlay(c);
            });
            return;
        }
    }
    restoreDraggedCard(card);
}

// Handles the press on a pile card. A card in neither pile sends nothing.
void Scala40GameScreen::buyCard(const CardPtr& card) {
    if (isDeckCard(card)) {
        scala40Play(card, Scala40System::BUYPILE_CLIKED, pf::toValue(Ids{}));
    } else if (isDiscardCard(card)) {
        scala40Play(card, Scala40System::DISCARDPILE_CLIKED,
                    pf::toValue(buying ? Ids{} : getMySelectedCardIds()));
    }
}

// Changes only the order of southHandList; the caller moves the cards on screen. In a hand A B C
// D, moving A to the left of D gives B C A D, and to the right gives B C D A.
void Scala40GameScreen::moveCardTo(const CardPtr& card, const CardPtr& targetCard, bool moveToLeft) {
    auto it = std::find(southHandList.begin(), southHandList.end(), card);
    if (it == southHandList.end()) return;
    southHandList.erase(it);
    // The target is looked up after the erase, which shifts positions and invalidates iterators.
    // If it is gone, the card is appended, so the hand does not lose it.
    auto at = std::find(southHandList.begin(), southHandList.end(), targetCard);
    if (at == southHandList.end()) {
        southHandList.push_back(card);
        return;
    }
    southHandList.insert(moveToLeft ? at : at + 1, card);
}

// Sends a card back by where it belongs: a hand card to its slot, a discard to the pile's layout,
// another card to where its drag began.
void Scala40GameScreen::restoreDraggedCard(const CardPtr& card) {
    if (!card) return;
    auto mine = std::find(southHandList.begin(), southHandList.end(), card);
    if (mine != southHandList.end()) {
        if (card->selected()) card->onSelected();
        auto anchor = getObj("hand_south");
        // The slot follows from the list position: index 3 with a spacing of 40 and the hand at x
        // 100 gives x 220.
        const double i = static_cast<double>(mine - southHandList.begin());
        std::weak_ptr<Card> weak = card;
        pf::Tween::to(*card, 0.2,
                      {{"x", (anchor ? anchor->x() : 0) + i * southHandCardSpacing},
                       {"y", anchor ? anchor->y() : card->y()},
                       {"rotation", anchor ? anchor->rotation() : 0}},
                      {.onComplete =
                           [this, weak] {
                               if (auto c = weak.lock()) enableCardToPlay(c);
                           },
                       .owner = owner()});
        for (const auto& c : southHandList) enableCardToPlay(c);
        queueGroup(orderCards(southHandList, false));
    } else if (isDiscardCard(card)) {
        updateDiscardCardsPosition();
        // The value -1 means that no starting point was recorded; the card then stays where it is.
        card->setHighlight(false);
    } else if (card->initialDragX() != -1 && card->initialDragY() != -1) {
        std::weak_ptr<Card> weak = card;
        pf::Tween::to(*card, 0.25, {{"x", card->initialDragX()}, {"y", card->initialDragY()}},
                      {.onComplete =
                           [this, weak] {
                               if (auto c = weak.lock()) {
                                   c->setHighlight(false);
                                   enableCardToPlay(c);
                               }
                           },
                       .owner = owner()});
    }
    if (isDeckCard(card)) {
        enableCardToPlay(card, true);
        updateDeckLabels();
    }
    updateSouthHandLayers();
}

// ---------------------------------------------------------------------- the play sender

void Scala40GameScreen::scala40Play(const CardPtr& card, const std::string& action, const pf::Value& list,
                                    int meldIndex, bool forcePlay, std::optional<pf::Point> clickAt) {
    // Stops a second play while the last one is being processed; forcePlay skips this guard.
    if (isProcessingLastPlay() && !forcePlay) return;
    // A play from a card shows the icon where the finger is; a synthetic click where it was made.
    pf::MouseEvent at(pf::MouseEvent::MOUSE_UP);
    if (clickAt) {
        at.stageX = clickAt->x;
        at.stageY = clickAt->y;
    } else if (auto* stage = Screen::getStage()) {
        at.stageX = stage->mouseX();
        at.stageY = stage->mouseY();
    }
    showLoadingIcon(card || clickAt ? &at : nullptr);
    // The icon is already showing, so this exit has to hide it again. Only plays made from a card
    // are held back here.
    if (card && suitDialogVisible()) {
        hideLoadingIcon();
        return;
    }
    // Runs for a draw from the pile as well as for a discard, since both send the same action, and
    // before the answer is known.
    if (action == Scala40System::DISCARDPILE_CLIKED) trashAnimation();
    scala40TableLog().debug("sends {} {}", action, list.toText());
    std::weak_ptr<Card> weak = card;
    pf::OwnerRef alive = owner();
    propagateMethod("onPlayMobile", pf::List::make({pf::Value(action), list, pf::Value(meldIndex)}),
                    [this, alive, weak, action](const pf::Value& reply) {
                        // The answer can arrive after the screen is gone, so this check comes
                        // before any use of its members.
                        if (!alive.alive()) return;
                        // A refused play puts its card back and lays out the hand again, since the
                        // card may have been left where it was dropped.
                        if (!reply.toBoolean()) {
                            scala40TableLog().info("The play {} was refused", action);
                            onInvalidPlay(weak.lock());
                            queueGroup(orderCards(southHandList, false));
                        }
                        if (isMyTurn())
                            if (auto open = getObj("scala40_open")) open->setVisible(true);
                        // Hidden last, after a refused card has been dealt with, because this lets
                        // onCardPressed accept presses again.
                        hideLoadingIcon();
                    });
}

void Scala40GameScreen::onInvalidPlay(const CardPtr& card) {
    // Plays made without a card, or whose card has since gone, have nothing to put back.
    if (!card) return;
    restoreDraggedCard(card);
    // restoreDraggedCard has already deselected a hand card, so this acts only on one that is
    // still selected.
    if (card->selected()) card->onSelected();
}

void Scala40GameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    scala40TableLog().debug("errorMessage {}", msg);
    // The message is a lookup key. An empty result or the "NO HAVS" marker means there is no
    // translation, and the key itself is shown.
    const std::string translated = ResourceBundle::getI18nMessage(msg);
    GameScreen::errorMessage(translated.empty() || translated == "NO HAVS" ? msg : translated,
                             std::move(timeline));
}

}  // namespace zt
