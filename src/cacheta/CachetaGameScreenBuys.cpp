// Draws, takes and discards on the rummy table: each animated through the table's queue, the discard
// pile thinned to a few drawn cards, the blinking of a discard under dispute and the on-good balloon.
#include <algorithm>

#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/ResourceBundle.h"

namespace zt {

// Shared first half of a draw and a take. It runs as soon as it is called, outside the queue, so
// passOffered and buying are already cleared while the card's own move still waits its turn. Both
// callers run it before they queue that move.
void CachetaGameScreen::onBuy(const std::string& position) {
    hideLoadingIcon();
    hidePassButton();
    stopHighlightDeck();
    // A draw ends the opening: the shrinking button takes no pass (CachetaOnlineTest
    // APassButtonClosingAfterTheUsersDrawTakesNoPass).
    passOffered = 0;
    buying = false;
    if (position == myPlayerPos) tutorial_.onOwnBuy();
    // The whole pile is locked, not just its top, because a deeper card can come to the top once
    // the upper one is taken. The blink is then stopped directly; stopHighlightOnTrashCard would
    // wait behind the moves already queued.
    for (const auto& c : discardList) disableCardToPlay(c);
    stopHighlightOnTrashCardTimeline();
}

void CachetaGameScreen::boughtFromDrawDeck(const std::string& position, const std::string& cardId,
                                           const pf::Value& topDeckCard) {
    onBuy(position);
    // A topDeckCard that is not text becomes an empty string, and the queued step then leaves the
    // deck's next card as it is.
    const std::string top = topDeckCard.isText() ? topDeckCard.toText() : "";
    queue(0.1, [this, position, cardId, top] {
        auto card = removeCardFromDeck();
        if (!deckList.empty() && !top.empty())
            if (auto next = getTopDeckCard()) {
                // The next card receives its value while it stays fliped, the state
                // discardCardTimeline also gives to a discard that is not faceUp.
                setCardValue(next, top);
                next->setVisible(true);
                next->setFliped(true);
                next->showCard(false);
                enableCardToPlay(next);
            }
        // Tested only after the deck's next card is prepared, so the deck is brought up to date
        // even when no card came off it.
        if (!card) return;
        // This runs before moveCardToHand. In Gin Rummy the tutorial therefore gets the last card
        // held before the draw, or nullptr for an empty hand; in the other games it gets the drawn
        // card itself.
        if (position == myPlayerPos)
            tutorial_.setCardToDiscard(isGinRummy() ? (southHandList.empty() ? nullptr : southHandList.back())
                                                    : card);
        setCardValue(card, cardId);
        disableCardToPlay(card);
        queueGroup(moveCardToHand(card, position, 0.1, 0.25, true));
        // onBuy locked the pile when the draw was reported, but a discard queued earlier may have
        // started since and enabled its card. In Pif Paf the top is therefore locked a second time
        // here.
        if (isPifPaf() && !discardList.empty()) {
            discardList.back()->removeEventListeners(pf::Event::ENTER_FRAME);
            disableCardToPlay(discardList.back());
        }
    });
}

// The card's id and the time are recorded at once, while the move is queued. The queued step does
// not search for cardId: it takes whatever card is last in discardList when its turn comes.
void CachetaGameScreen::boughtDiscardPile(const std::string& position, const std::string& cardId) {
    lastCardBoughtFromDiscard = cardId;
    lastCardBoughtTime = static_cast<double>(pf::EventLoop::current().now());
    // Gin Rummy names its tutorial card here, before the taken card can join the hand, so it is
    // one the user already held. The other games name the taken card itself, at the end of the
    // queued step.
    if (position == myPlayerPos && isGinRummy() && !southHandList.empty())
        tutorial_.setCardToDiscard(southHandList.back());
    onBuy(position);
    queue(0.1, [this, position] {
        hidePassButton();
        // Checked inside the step and not before queueing, since steps ahead of this one may still
        // add to the pile or take from it.
        if (discardList.empty()) return;
        auto card = discardList.back();
        discardList.pop_back();
        // Drag and frame listeners are ended before moveCardToHand builds its tweens; otherwise
        // two movers could set the card's position at the same time.
        card->stopDrag();
        card->removeEventListeners(pf::Event::ENTER_FRAME);
        card->setInitialDragX(-1);
        card->setInitialDragY(-1);
        card->setHighlight(false);
        if (position == myPlayerPos) moveToTop(card);
        disableCardToPlay(card);
        // updateDiscardCardsVisibility hides cards lying below the last two, so a card that
        // reaches the top through takes may still be hidden and has to be shown.
        if (!discardList.empty()) discardList.back()->setVisible(true);
        queueGroup(moveCardToHand(card, position, 0.1, 0.25, true));
        if (position == myPlayerPos && !isGinRummy()) tutorial_.setCardToDiscard(card);
    });
}

// Only queues the work. Hand, card and pile are looked up when the step runs, so a draw queued
// just before has already changed the lists by then.
void CachetaGameScreen::discardCard(const std::string& position, const std::string& cardId, int trashSize,
                                    bool faceUp) {
    queue(0.1, [this, position, cardId, trashSize, faceUp] {
        discardCardTimeline(position, cardId, trashSize, faceUp);
    });
}

// The lists change first and the animation follows: the card leaves its hand and joins discardList
// within this call, while its flight is merely queued. Code that reads the lists during the flight
// therefore sees the finished discard. The position "deck" stands for a card that goes from the
// deck to the pile, with no hand to shorten or realign.
void CachetaGameScreen::discardCardTimeline(const std::string& position, const std::string& cardId,
                                            int trashSize, bool faceUp) {
    hideLoadingIcon();
    if (position == myPlayerPos) {
        tutorial_.onOwnDiscard();
        TableSound::stopLoop();
    }
    const bool fromDeck = position == "deck";
    CardPtr card = fromDeck ? getCardFromDeck(cardId, true) : getCard(cardId);
    // Leaves before any list is touched, so an unknown id changes neither hand nor pile. The
    // loading icon, the tutorial and the looping sound have been dealt with by then.
    if (!card) {
        cachetaTableLog().debug("discardCard: {} is in no hand of {}", cardId, position);
        return;
    }
    card->setInitialDragX(-1);
    card->setInitialDragY(-1);
    card->setHighlight3(false);
    if (card->cardMeldMark()) card->cardMeldMark()->setVisible(false);
    Cards* hand = nullptr;
    if (!fromDeck) {
        hand = &getHandList(position);
        auto it = std::find(hand->begin(), hand->end(), card);
        if (it != hand->end()) hand->erase(it);
    }
    auto discard = getObj("discard");
    if (!discardList.empty()) {
        auto top = discardList.back();
        disableCardToPlay(top);
        // The user may still be dragging the old top when the new card arrives. The drag is ended
        // and the card sent back to its own slot. The slot is its index before the push below: in
        // a pile of 5 it returns to slot 4.
        if (top == currentDragCard) {
            top->stopDrag();
            top->removeEventListeners(pf::Event::ENTER_FRAME);
            const int at = static_cast<int>(discardList.size()) - 1;
            if (discard && animTimeline)
                animTimeline->append(pf::Tween::to(*top, 0.1,
                                                   {{"x", getPileEffectX(discard->x(), at)},
                                                    {"y", getPileEffectY(discard->y(), at)},
                                                    {"scaleX", discard->scaleX()},
                                                    {"scaleY", discard->scaleY()}},
                                                   {.owner = owner()}));
        }
    }
    discardList.push_back(card);
    // The slot comes from the trashSize passed in, not from the length of discardList. A trashSize
    // of 6 gives slot 5, and 0 is held at slot 0 instead of becoming -1.
    const int index = std::max(0, trashSize - 1);
    const double x = discard ? getPileEffectX(discard->x(), index) : card->x();
    const double y = discard ? getPileEffectY(discard->y(), index) : card->y();
    std::weak_ptr<Card> weak = card;
    // Kept for the start of the tween, so the card is raised when it really takes off. A face-down
    // discard runs it at the start of both its tweens. The weak pointer lets a card that is gone
    // by then be skipped.
    auto prepare = [this, weak] {
        auto c = weak.lock();
        if (!c) return;
        c->setAlpha(1);
        c->setVisible(true);
        if (c->selected()) {
            c->onSelected();
        }
        moveToTop(c);
    };
    double duration = 0.5, delay = 0;
    // A face-down discard gets an extra tween first: it flies to the pile tilted and enlarged, and
    // is fliped on arrival. A card at scale 0.5 grows to 0.81. The tween below then waits 0.33 s
    // and brings it down to the pile's scale and rotation.
    if (!faceUp) {
        const double scale = card->scaleX() * 1.62;
        if (animTimeline)
            animTimeline->append(pf::Tween::to(
                *card, 0.4, {{"x", x}, {"y", y}, {"rotation", -10}, {"scaleX", scale}, {"scaleY", scale}},
                {.ease = pf::Ease::quartInOut,
                 .onStart = prepare,
                 .onComplete =
                     [weak] {
                         if (auto c = weak.lock()) {
                             c->setFliped(true);
                             c->showCard(false);
                         }
                     },
                 .owner = owner()}));
        duration = 0.33;
        delay = 0.33;
    }
    const bool enable = isOnGood || position == "EAST" || isChinchonOrGinRummy();
    std::vector<pf::AnimationPtr> group;
    group.push_back(pf::Tween::to(
        *card, duration,
        {{"x", x},
         {"y", y},
         {"rotation", discard ? discard->rotation() : 0},
         {"scaleX", discard ? discard->scaleX() : card->scaleX()},
         {"scaleY", discard ? discard->scaleY() : card->scaleY()}},
        {.delay = delay,
         .ease = faceUp ? pf::EaseFunction(pf::Ease::cubicInOut) : pf::EaseFunction(pf::Ease::quartIn),
         .onStart =
             [this, weak, prepare, enable, faceUp] {
                 prepare();
                 auto c = weak.lock();
                 if (!c) return;
                 // The pile was locked when this card was added, so only discards that meet the
                 // enable condition can be played from here on, starting with their take-off and
                 // not their landing.
                 if (enable) enableCardToPlay(c);
                 playCardSound();
                 c->setFliped(!faceUp);
                 c->showCard(false);
             },
         .onComplete =
             [this, weak] {
                 // The pile is thinned after the landing; doing it sooner would make cards vanish
                 // while nothing covers them yet.
                 if (auto c = weak.lock()) updateDiscardCardsVisibility(c);
             },
         .owner = owner()}));
    // The hand closes its gap in the same group and over the same duration as the flight. The last
    // argument is skipEnable, so the realigned cards are not enabled when they arrive.
    if (hand)
        for (auto& t : updateHandCardsPosition(position, *hand, duration, 1, false, true)) group.push_back(t);
    queueGroup(group);
    if (position == myPlayerPos && isMyTurn() && faceUp) scheduleMeldDetection(duration);
}

// Builds the tweens and returns them without queueing; the caller has to queue them or add them to
// a group. Without an anchor object for the seat the result is empty and the cards stay where they
// are.
std::vector<pf::AnimationPtr> CachetaGameScreen::updateHandCardsPosition(const std::string& position,
                                                                         Cards& list, double duration,
                                                                         double scale, bool showAll,
                                                                         bool skipEnable) {
    auto anchor = getObj("hand_" + TableText::lowerKey(position));
    if (!anchor) return {};
    const std::string p = TableText::lowerKey(position);
    // The list is the caller's own, so the reversed order remains after the call and the offsets
    // below follow it.
    if (p == "west" && !Screen::isLandscape() && showAll) std::reverse(list.begin(), list.end());
    std::vector<pf::AnimationPtr> tweens;
    const bool northShownUpright = p == "north" && !Screen::isLandscape() && showAll;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& card = list[i];
        // An empty entry gets no tween but still uses up its index, so the cards after it keep
        // their places.
        if (!card) continue;
        double dx = getOffsetXUpdate(position, static_cast<int>(i)) * scale;
        // Added after scaling, so it is not scaled itself: with an offset of 20, a scale of 0.5
        // and 7 cards, dx is 10 + 50 = 60.
        if (northShownUpright) dx += list.size() >= 6 ? 50 : 5;
        const double dy = getOffsetYUpdate(position, static_cast<int>(i)) * scale;
        std::weak_ptr<Card> weak = card;
        tweens.push_back(pf::Tween::to(*card, duration,
                                       {{"x", anchor->x() + dx},
                                        {"y", anchor->y() + dy},
                                        {"rotation", anchor->rotation()},
                                        {"scaleX", anchor->scaleX()},
                                        {"scaleY", anchor->scaleY()}},
                                       {.onStart =
                                            [weak] {
                                                if (auto c = weak.lock()) c->setVisible(true);
                                            },
                                        .onComplete =
                                            [this, weak, position, skipEnable] {
                                                if (skipEnable) return;
                                                if (auto c = weak.lock()) enableMyCardToPlay(c, position);
                                            },
                                        .owner = owner()}));
    }
    return tweens;
}

void CachetaGameScreen::updateDiscardCardsVisibility(const CardPtr& top) {
    std::vector<pf::AnimationPtr> group;
    const int n = static_cast<int>(discardList.size());
    for (int i = 0; i < n; ++i) {
        const auto& card = discardList[static_cast<size_t>(i)];
        // The bottom card, every VISIBLE_EACH_N_CARDS-th one, the last two and the landed card
        // stay drawn. With a step of 3, a pile of 8 shows indexes 0, 3, 6 and 7. The test for a
        // positive step also prevents a modulo by zero.
        const bool visible =
            card == top || (VISIBLE_EACH_N_CARDS > 0 && i % VISIBLE_EACH_N_CARDS == 0) || i >= n - 2;
        card->removeEventListeners(pf::Event::ENTER_FRAME);
        std::weak_ptr<Card> weak = card;
        // The tween changes no property; it carries the visibility change into the queue.
        group.push_back(pf::Tween::to(*card, 0.1, {},
                                      {.onStart =
                                           [weak, visible] {
                                               if (auto c = weak.lock()) c->setVisible(visible);
                                           },
                                       .owner = owner()}));
        // Cards above the landed one were discarded later and may still be in flight, so their
        // visibility is left alone.
        if (card == top) break;
    }
    queueGroup(group);
}

// Puts the pile back in order by list index, from the bottom up. Without a discard object the
// cards keep their positions, but visibility is still applied. The last card is enabled at once,
// before the queued tweens run.
void CachetaGameScreen::updateDiscardCardsPosition() {
    auto discard = getObj("discard");
    std::vector<pf::AnimationPtr> group;
    const int n = static_cast<int>(discardList.size());
    for (int i = 0; i < n; ++i) {
        const auto& card = discardList[static_cast<size_t>(i)];
        const bool visible = i >= n - 2 || (VISIBLE_EACH_N_CARDS > 0 && i % VISIBLE_EACH_N_CARDS == 0);
        group.push_back(pf::Tween::to(*card, 0.1,
                                      {{"x", discard ? getPileEffectX(discard->x(), i) : card->x()},
                                       {"y", discard ? getPileEffectY(discard->y(), i) : card->y()}},
                                      {.onStart = raiseOnStart(card, visible), .owner = owner()}));
    }
    if (!discardList.empty()) enableCardToPlay(discardList.back());
    queueGroup(group);
}

// ---------------------------------------------------------------------- the dispute's blinking

void CachetaGameScreen::showHighlightOnTrashCard(const std::string& topCard) {
    queue(0.1, [this, topCard] {
        auto card = getCardAtList(topCard, discardList);
        if (!card) return;
        if (isOnGood) enableCardToPlay(card);
        // Each blink takes a fresh number. Raising highlightSerial_ is all it takes to cancel a
        // blink, since every pending step compares its own number first. That holds for the 1 s
        // wait before the first step too.
        const uint64_t serial = ++highlightSerial_;
        trashBlinkSerial_ = serial;
        std::weak_ptr<Card> weak = card;
        pf::Tween::delayedCall(1,
                               [this, weak, serial] {
                                   if (serial != highlightSerial_) return;
                                   if (auto c = weak.lock()) highlightTrash(true, c, 1);
                               },
                               {.owner = owner()});
    });
}

// One blink step, which schedules the next with the highlight inverted. Waits grow with the step:
// 0.2 s after step 1, 0.4 s after step 2, up to 1.8 s after step 9, so a full run lasts 9 s. Step
// 10, or a card that is no longer last in the pile, switches the highlight off.
void CachetaGameScreen::highlightTrash(bool on, const CardPtr& card, int stepNumber) {
    const uint64_t serial = highlightSerial_;
    const bool current = !discardList.empty() && discardList.back() == card;
    if (!current || stepNumber >= 10) {
        if (card->highlight()) card->setHighlight(false);
        if (serial == trashBlinkSerial_) trashBlinkSerial_ = 0;
        return;
    }
    card->setHighlight(on);
    std::weak_ptr<Card> weak = card;
    pf::Tween::delayedCall(0.2 * stepNumber,
                           [this, weak, on, stepNumber, serial] {
                               auto c = weak.lock();
                               if (!c) return;
                               // Cancelling only moves the count on, so the highlight itself goes
                               // out here, when the step already scheduled comes due. That can be
                               // up to 1.8 s after the cancel.
                               if (serial != highlightSerial_) {
                                   c->setHighlight(false);
                                   return;
                               }
                               highlightTrash(!on, c, stepNumber + 1);
                           },
                           {.owner = owner()});
}

void CachetaGameScreen::stopHighlightOnTrashCard(const std::string&) {
    if (closed) return;
    // Queued so that it follows a showHighlightOnTrashCard sent earlier; run directly, it would
    // come before that blink had taken its number and would not stop it.
    queue(0.1, [this] { stopHighlightOnTrashCardTimeline(); });
}

void CachetaGameScreen::stopHighlightOnTrashCardTimeline() {
    // A blink step still to come sees the count moved on and stops.
    ++highlightSerial_;
}

void CachetaGameScreen::playNaBoaSound() {
    TableSound::play(GameSoundsFiles::ON_GOOD_SFX);
}

void CachetaGameScreen::showOnGoodBaloon(const std::string& position, const std::string&) {
    auto inner = [this, position] {
        queue(0.1, [this, position] {
            auto icon = naBoaIcons.find(position);
            // Locales other than "_pt_BR" get a text message and the icon straight away; the
            // balloon clip is used for "_pt_BR" alone, with the icon following it.
            if (ResourceBundle::getUserPreferredLocale() != "_pt_BR") {
                userMessage(getNick(position), getString("cachetaReady"), position);
                playNaBoaSound();
                if (icon != naBoaIcons.end()) {
                    icon->second->setVisible(true);
                    moveToTop(icon->second);
                }
                return;
            }
            playNaBoaSound();
            // Runs when the balloon clip ends, through a callback that AnimationPlayer is given
            // without an owner. The OwnerRef is therefore tested before the screen is touched, and
            // the icon is looked up again instead of keeping an iterator for that long.
            auto showIcon = [this, alive = pf::OwnerRef(owner()), position] {
                if (!alive.alive()) return;
                auto it = naBoaIcons.find(position);
                if (it == naBoaIcons.end()) return;
                it->second->setVisible(true);
                it->second->setScale(0.2);
                pf::Tween::to(*it->second, 0.2, {{"scaleX", 1}, {"scaleY", 1}},
                              {.ease = pf::Ease::elasticOutWith(1, 0.4), .owner = owner()});
            };
            auto balloon = getObjAs<pf::MovieClip>("na_boa_ballon_" + TableText::lowerKey(position));
            if (!balloon || !balloon->parent()) {
                showIcon();
                return;
            }
            balloon->setAlpha(1);
            balloon->setVisible(true);
            moveToTop(balloon);
            std::weak_ptr<pf::MovieClip> weakBalloon = balloon;
            AnimationPlayer::play(balloon, 1, -1, 30, false, -1, [weakBalloon, showIcon] {
                if (auto b = weakBalloon.lock()) {
                    b->setVisible(false);
                    b->stop();
                }
                showIcon();
            });
        });
    };
    // The user's own call starts from a timer and does not wait for the queue before inner runs;
    // other seats wait their turn. In both cases inner then queues the display itself.
    if (position == myPlayerPos)
        pf::Tween::delayedCall(0.1, inner, {.owner = owner()});
    else
        queue(0.1, inner);
}

void CachetaGameScreen::trashAnimation() {
    if (auto area = getObj("trash_area")) {
        // The area dims to 0.6 in 0.3 s and returns to 1 in the next 0.1 s. Both tweens drive
        // alpha on one object, so the second is created with Overwrite::None to leave the first
        // running.
        pf::Tween::to(*area, 0.3, {{"alpha", 0.6}}, {.owner = owner()});
        pf::Tween::to(*area, 0.1, {{"alpha", 1}},
                      {.delay = 0.3, .owner = owner(), .overwrite = pf::Overwrite::None});
    }
    // While buying, a click on a pile that holds cards asks for the pile. With an empty pile it
    // counts as a board click with no card ids; outside buying the selected cards are sent along.
    if (buying && !discardList.empty())
        cachetaPlay(nullptr, "DISCARDPILE_CLIKED", {});
    else
        cachetaPlay(nullptr, "BOARD_CLIKED", buying ? Ids{} : getMySelectedCardIds());
}

}  // namespace zt
