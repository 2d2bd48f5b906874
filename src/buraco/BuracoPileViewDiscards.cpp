// The pile: a card flying onto it and landing there, a seat's discard, the
// stock's card turned onto it, and the Tranca lock on its top card.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoPileView.h"
#include "graphics/cards/Card.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

// Builds the flight of one card onto the pile and returns it unqueued, so the caller can join more
// moves to the group before appending it. A null hand means no seat discarded; an empty one means
// the seat plays its last card and goes out. The bookkeeping is split: the view joins
// graphicDiscard when the flight starts, while the counter and the lock change when it lands.
BuracoPileView::Tweens BuracoPileView::moveCardToDiscard(const std::string& pos, const CardPtr& card,
                                                         const std::vector<std::string>* hand, int size) {
    Tweens group;
    // Without a card, or further down without the "discard" place, the group comes back empty and
    // callers append nothing from it.
    if (!card) return group;
    table_.hideLoadingIcon();
    table_.hints().onCardLeavesForTable();
    TableSound::stopLoop();
    if (card->selected()) card->onSelected();
    table_.handView().deselect(card);
    const bool goingOut = hand && hand->empty();
    // Going out holds the flight back by 1, which leaves time for the spotlight step and puts the
    // celebration clip, at 1.5, after the card has left.
    const double wait = goingOut ? 1 : 0;
    auto place = table_.getObj("discard");
    if (!place) return group;
    pf::OwnerRef alive = table_.owner();
    // The callbacks run after this method has returned, when the caller's vector may be gone, so
    // they keep a copy instead of the pointer. The copy is empty both for a null hand and for an
    // emptied one, which is why hasHand is stored beside it.
    const std::vector<std::string> rest = hand ? *hand : std::vector<std::string>{};
    const bool hasHand = hand != nullptr;
    if (goingOut && TableLooks::getExtraAnimation()) {
        // The last card first shows in the spotlight, as a meld that goes out does.
        std::vector<pf::AnimationPtr> flight;
        table_.melds().animateBatida(card, 0, 1, flight, 1, true);
        // The group holds tweens only, so each step is cast down and a step of another kind is
        // left out.
        for (const auto& step : flight)
            if (auto tween = std::dynamic_pointer_cast<pf::Tween>(step)) group.push_back(tween);
    }
    auto move = pf::Tween::to(*card, BuracoGameScreen::getCardTime(),
                              {{"x", place->x()},
                               {"y", place->y()},
                               {"rotation", place->rotation()},
                               {"scaleX", place->scaleX()},
                               {"scaleY", place->scaleY()}},
                              {.delay = wait,
                               .ease = pf::Ease::linear,
                               .onStart =
                                   [this, alive, card, pos, rest] {
                                       if (!alive.alive()) return;
                                       // The view counts as the pile's top from take-off, so
                                       // graphicDiscard can be one card ahead of discardSize until
                                       // the landing.
                                       graphicDiscard.push_back(card);
                                       // Needs a seat: the stock's card comes with an empty pos
                                       // and has no hand to put back in order.
                                       if (!pos.empty()) table_.handView().sortCardLayers(pos, rest);
                                       card->setVisible(true);
                                       card->setFliped(false);
                                       card->setHighlight3(false);
                                       card->setHighlight4(false);
                                       if (table_.gameScreen) table_.gameScreen->addChild(card);
                                       table_.playCardSound();
                                   },
                               .onComplete =
                                   [this, alive, card, size, pos, rest, hasHand] {
                                       if (alive.alive())
                                           cardSentToDiscard(card, size, pos, hasHand ? &rest : nullptr);
                                   },
                               .owner = table_.owner()});
    group.push_back(move);
    // Going out takes precedence over the chat reaction below: a last card that is a three gets
    // the celebration clip and no lock reaction.
    if (goingOut) {
        group.push_back(
            pf::Tween::delayedCall(1.5,
                                   [this, alive, place] {
                                       if (!alive.alive()) return;
                                       if (auto clip = table_.getObjAs<pf::MovieClip>("animacao_batida")) {
                                           if (table_.gameScreen) table_.gameScreen->addChild(clip);
                                           clip->setX(place->x() - 229.45);
                                           clip->setY(place->y() + 153.45);
                                           clip->setVisible(true);
                                           AnimationPlayer::play(clip, 2);
                                       }
                                   },
                                   {.owner = table_.owner()}));
    } else if (table_.isTreino() && table_.isTranca() && table_.isMyTurn() && card->getNumber() == "03") {
        // The user's three locks the pile: the bots may answer in the chat.
        group.push_back(pf::Tween::delayedCall(0.1,
                                               [this, alive] {
                                                   if (alive.alive()) table_.attemptReactionBlock();
                                               },
                                               {.owner = table_.owner()}));
    }
    // These run at once, while the group may still wait behind the table's pending animations, so
    // the hand's helps go as soon as the discard is known and not when the card flies.
    BuracoHandView& hands = table_.handView();
    hands.hideHandHelps();
    hands.showDiscardHelp(false);
    if (pos == "SOUTH") hands.setMyFirstTurn(false);
    return group;
}

// Puts a restored card on the pile. The tween is returned and not queued, and its callbacks do the
// bookkeeping: the view joins graphicDiscard at the start, and cardSentToDiscard sets the counter
// and the lock at the end. Null comes back when the card or its place is missing, so the caller
// has to check.
pf::TweenPtr BuracoPileView::createCardOnDiscard(const std::string& cardId, int size) {
    auto place = table_.getObj("discard");
    auto card = table_.handView().createCard(cardId, place, false);
    if (!card || !place) return nullptr;
    if (table_.gameScreen) table_.gameScreen->addChild(card);
    // The restored pile fades in with its bin, its counter and, in Tranca, its lock.
    std::vector<pf::DisplayObjectPtr> fading = {card, table_.getObj("trash"),
                                                table_.getObj("count_discard_back")};
    if (table_.isTranca()) fading.push_back(table_.getScoreboardLayer()->getChildByName("tranca_lock"));
    // Entries may be null, since a table can lack the bin, the counter or the lock. Alpha drops to
    // 0 immediately, stays there for the delay of 2 and then rises over 1.
    for (const auto& o : fading) {
        if (!o) continue;
        o->setAlpha(0);
        pf::Tween::to(*o, 1, {{"alpha", 1}}, {.delay = 2, .owner = table_.owner()});
    }
    if (card->selected()) card->onSelected();
    pf::OwnerRef alive = table_.owner();
    return pf::Tween::to(*card, BuracoGameScreen::getCardTime(), {{"x", place->x()}, {"y", place->y()}},
                         {.ease = pf::Ease::linear,
                          .onStart =
                              [this, alive, card] {
                                  if (!alive.alive()) return;
                                  table_.playCardSound();
                                  graphicDiscard.push_back(card);
                              },
                          .onComplete =
                              [this, alive, card, size] {
                                  // No seat and no hand are passed, so the landing leaves the
                                  // hands' values and suits alone.
                                  if (alive.alive()) cardSentToDiscard(card, size);
                              },
                          .owner = table_.owner()});
}

// The landing step shared by a seat's discard, the stock's card and a restored card. It turns the
// view from a hand card into a pile card by resetting its look and removing its events, then
// brings the counter and the lock in line with it.
void BuracoPileView::cardSentToDiscard(const CardPtr& card, int size, const std::string& pos,
                                       const std::vector<std::string>* hand) {
    if (!card) return;
    table_.pileGestures().putDiscardBackEnd(card);
    table_.handView().setCardToNormal(card, true);
    table_.handView().removeEventsFromCard(card);
    // The size is the pile's whole count as the caller gives it, not an increment, so a restore
    // needs no earlier count. A negative size is stored and shown as 0.
    discardSize = std::max(0, size);
    if (auto counter = table_.getObjAs<pf::DisplayObjectContainer>("count_discard_back")) {
        counter->setVisible(true);
        if (auto t = counter->getChild<pf::TextField>("size")) t->setText(std::to_string(discardSize));
    }
    // The landed card tops the pile: a three locks it, any other card unlocks it.
    applyTrancaLock(card);
    if (!pos.empty() && hand) table_.handView().adjustCardsValueAndSuitOnHand(pos, *hand);
}

// Plays a seat's discard: the card leaves the hand's views, its flight and the closing up of the
// remaining cards go into one group, and that group is queued. The hand passed in is the one after
// the discard.
void BuracoPileView::discardCard(const std::string& pos, const std::string& cardId,
                                 const std::vector<std::string>& hand, int size) {
    if (!knowsSeat(pos, "discardCard")) return;
    Tweens group;
    BuracoHandView& hands = table_.handView();
    // The south hand is replaced before its views are touched, so the steps below work with the
    // hand that no longer holds the card.
    if (pos == "SOUTH") hands.setSouthHand(hand);
    hands.removeColorFromCards(pos, hand);
    // The seat's own card, whatever ids the other hands carry.
    auto card = hands.takeFromHand(pos, cardId, &hand);
    if (!card) {
        // A discard the table never saw dealt (a restore in between) still lands on the pile.
        card = hands.makeCardView(cardId, hands.seatBase(pos), false);
        if (table_.gameScreen) table_.gameScreen->addChild(card);
    }
    const auto moves = moveCardToDiscard(pos, card, &hand, size);
    group.insert(group.end(), moves.begin(), moves.end());
    hands.deselect(card);
    // The group goes in by pointer before it is queued, so the hand's own moves can join the
    // card's flight instead of waiting behind it.
    hands.adjustCardsOnHand(pos, hand, false, &group);
    table_.appendGroup(group);
    pf::OwnerRef alive = table_.owner();
    // Not part of the group: this delay counts from the call itself and does not wait for the
    // table's queue.
    pf::Tween::delayedCall(1.5,
                           [this, alive] {
                               if (alive.alive()) table_.pileGestures().hideCardsOnDiscard();
                           },
                           {.owner = table_.owner()});
    hands.stopCounterPulse();
}

// Turns a stock card onto the pile with no seat involved. The empty pos and null hand make
// moveCardToDiscard skip the layer sorting, the going-out steps and the hand adjustment, and the
// size of 1 makes the counter show a pile of one card.
void BuracoPileView::moveCardFromDeckToDiscard(const std::string& cardId, const std::string& topCard) {
    auto card = table_.handView().createCard(cardId, table_.getObj("deck1"), true);
    // Hidden until its flight starts; the onStart in moveCardToDiscard makes it visible again.
    card->setVisible(false);
    if (table_.gameScreen) table_.gameScreen->addChild(card);
    Tweens group;
    pf::OwnerRef alive = table_.owner();
    // Queued with the flight so the stock changes when the card leaves. The subtraction reads
    // deckSize at that moment: with 40 by then, it becomes 39, whatever it was when the move was
    // built.
    group.push_back(pf::Tween::delayedCall(0,
                                           [this, alive, topCard] {
                                               if (!alive.alive()) return;
                                               setDeckSize(deckSize - 1);
                                               updateTopCard(topCard);
                                           },
                                           {.owner = table_.owner()}));
    const auto moves = moveCardToDiscard("", card, nullptr, 1);
    group.insert(group.end(), moves.begin(), moves.end());
    table_.appendGroup(group);
}

void BuracoPileView::checkTrancaLockRefresh() {
    // An empty pile leaves the lock as it is. Otherwise the last view is the top, because views
    // are added in the order their flights start.
    if (graphicDiscard.empty()) return;
    applyTrancaLock(graphicDiscard.back());
}

void BuracoPileView::applyTrancaLock(const CardPtr& top) {
    if (!top || !table_.isTranca()) return;
    auto lock =
        std::dynamic_pointer_cast<pf::MovieClip>(table_.getScoreboardLayer()->getChildByName("tranca_lock"));
    if (!lock) return;
    const bool three = top->getNumber() == "03";
    if (three) {
        // A three landing on a locked pile changes nothing, so the animation and the sound are not
        // repeated.
        if (lock->visible()) return;
        lock->setVisible(true);
        lock->setAlpha(0);
        // The lock shows open first, then closes.
        if (lock->totalFrames() >= 7) lock->gotoAndStop(1);
        // The callback holds the clip weakly, so a pending tween does not keep it alive after the
        // table has dropped it.
        std::weak_ptr<pf::MovieClip> shown = lock;
        pf::Tween::to(*lock, 0.5, {{"alpha", 1}},
                      {.onComplete =
                           [shown] {
                               auto l = shown.lock();
                               if (!l) return;
                               if (l->totalFrames() >= 7) AnimationPlayer::play(l, 1, 7, 30, false, 1);
                               TableSound::play(GameSoundsFiles::TRANCA_LOCK_SFX);
                           },
                       .owner = table_.owner()});
        return;
    }
    // An ordinary card on an unlocked pile ends here, without sound or fade.
    if (!lock->visible()) return;
    // A clip with fewer than 14 frames skips the opening movement but still gets the sound and the
    // fade.
    if (lock->totalFrames() >= 14) AnimationPlayer::play(lock, 8, 14, 30, false, 1);
    TableSound::play(GameSoundsFiles::TRANCA_LOCK_SFX);
    std::weak_ptr<pf::MovieClip> weak = lock;
    pf::Tween::to(*lock, 0.5, {{"alpha", 0}},
                  {.delay = 0.5,
                   .onComplete =
                       [weak] {
                           if (auto l = weak.lock()) {
                               // The clip is hidden before its alpha returns to 1, so it does not
                               // flash, and it is opaque again for code that only switches its
                               // visibility.
                               l->setVisible(false);
                               l->setAlpha(1);
                           }
                       },
                   .owner = table_.owner()});
}

}  // namespace zt
