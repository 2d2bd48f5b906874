// The seats' scores, the hands shown face down, the draws and discards the counterpart reports, the
// seats' balloons and the end of a match on the shared end-of-match screen.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "avatar/Avatar.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTurns.h"
#include "platform/tween/Tween.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TableLog.h"
#include "sound/GameSoundsFiles.h"
#include "utils/WireNumber.h"

namespace zt {

// ---------------------------------------------------------------------- scores

void Scala40GameScreen::updateScore(const pf::MapPtr& points, bool) {
    // Scores merge into playersPoints seat by seat: a seat missing from the map, or one whose
    // value does not read as an integer, keeps the score it had.
    if (!points) return;
    for (const auto& seat : points->getKeys())
        if (auto n = WireNumber::toInt(points->get(seat), "updateScore " + seat)) playersPoints[seat] = *n;
    // A copy travels with the queued step, so a score that arrives before the step runs cannot
    // change the figures this one shows.
    const std::map<std::string, int> shown = playersPoints;
    queue(0.1, [this, shown] {
        for (const auto& [seat, value] : shown) {
            if (auto avatar = getObj("avatar_hide_" + TableText::lowerKey(seat))) moveToTop(avatar);
            if (scoreboard) scoreboard->updatePlayerPointsCacheta(seat, std::to_string(value));
            showPointsBadge(seat, value);
        }
        // Only the user's own seat is tested, and the test is strict: with a maxPoints of 100, a
        // score of 100 stays silent and 101 brings up the message.
        auto mine = shown.find(myPlayerPos);
        if (mine != shown.end() && mine->second > maxPoints) errorMessage(getString("youLost"), animTimeline);
    });
}

// Builds the moves that close up a hand after a card joins or leaves it, and hands them back
// unqueued: nothing is shown in turn unless the caller passes them to queueGroup or adds them to a
// group of its own. The hand must hold no empty pointers, as its cards are dereferenced directly.
std::vector<pf::AnimationPtr> Scala40GameScreen::updateHandCardsPosition(const std::string& position,
                                                                         Cards& hand, double duration,
                                                                         double scale, double extraY) {
    // The user's seat is laid out by orderCards from southHandList, so hand, duration, scale and
    // extraY have no effect for it.
    if (position == myPlayerPos) return orderCards(southHandList, false);
    std::vector<pf::AnimationPtr> moves;
    auto anchor = getObj("hand_" + TableText::lowerKey(position));
    // Without the seat's anchor there is nothing to measure from, so the cards stay where they are
    // and the caller gets an empty list.
    if (!anchor) return moves;
    const int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        const pf::Point base = handSlot(position, handSlotIndex(position, n, i));
        // Scale draws each slot toward the anchor or away from it: with the anchor at 100, a slot
        // at 140 and a scale of 0.5, the card goes to 120. A scale of 1 gives the slot itself.
        const double x = anchor->x() + (base.x - anchor->x()) * scale;
        const double y = anchor->y() + (base.y - anchor->y()) * scale + extraY;
        // The callback holds the card weakly, so a card dropped by clearLists while its move waits
        // is not kept alive by it.
        std::weak_ptr<Card> weak = hand[static_cast<size_t>(i)];
        moves.push_back(pf::Tween::to(*hand[static_cast<size_t>(i)], duration,
                                      {{"x", x},
                                       {"y", y},
                                       {"rotation", anchor->rotation()},
                                       {"scaleX", anchor->scaleX()},
                                       {"scaleY", anchor->scaleY()}},
                                      {.onComplete =
                                           [this, weak] {
                                               // The card becomes visible and touchable only once
                                               // it has reached its slot.
                                               if (auto c = weak.lock()) {
                                                   c->setVisible(true);
                                                   enableCardToPlay(c, true);
                                               }
                                           },
                                       .owner = owner()}));
    }
    return moves;
}

// Maps card i of an n-card hand to a slot of the full layout. Five cards give (13 - 5) / 2 = 4, so
// they take slots 4 to 8; ten give 1.5 + i, cut down to slots 1 to 10. The floor of 0 catches
// larger hands, whose first offsets fall below zero. In portrait NORTH is not centred and fills
// its slots from the first.
int Scala40GameScreen::handSlotIndex(const std::string& position, int n, int i) {
    if (position == "NORTH" && !Screen::isLandscape()) return i;
    // Centred on the 13-card layout, the half slot cut toward zero: 14 cards put their first two on
    // slot 0.
    return std::max(0, static_cast<int>(std::trunc((HAND_SIZE - n) / 2.0 + i)));
}

// ---------------------------------------------------------------------- draws

void Scala40GameScreen::onBuy(const std::string& position) {
    // These two resets happen whoever drew and ahead of the animation queue; the tutorial and the
    // count colour move on only for the user's own draw.
    hideLoadingIcon();
    buying = false;
    if (position != myPlayerPos) return;
    nextTutorialFrame();
    resetCountColor();
}

// Takes a draw from the pile at once and queues what the player sees of it: first the pile's new
// top card, then the flight to the hand. cardId is the card drawn and topCard the one now on top
// of the pile.
void Scala40GameScreen::boughtFromDrawDeck(const std::string& position, const std::string& cardId,
                                           const pf::Value& topCard) {
    onBuy(position);
    // An empty code means the next card is not known; the top card then keeps the value it already
    // has.
    const std::string next = topCard.isNullish() ? "" : topCard.toText();
    // With reveal off the pile only loses its card here. The new top is shown by the queued step
    // below, after the animations already waiting.
    CardPtr card = removeCardFromDeck(next, false);
    if (!card) {
        scala40TableLog().warn("boughtFromDrawDeck: the draw pile is empty; {} is made", cardId);
        // The drawn card still reaches the hand when the local pile has run out, so the hand stays
        // in step with the counterpart.
        card = createCard(cardId);
    }
    card->setValue(cardId);
    card->setDeckColor(cardId.size() > 3 && cardId[3] == 'a' ? "b" : "a");
    // The card takes no touches while it flies; for another seat's hand updateHandCardsPosition
    // turns them on again on arrival.
    disableCardToPlay(card);
    // Counted now, because further draws may shorten the pile before the queued step comes up.
    const int left = deckCount();
    queue(0.1, [this, next, left, position] {
        // topDeckCard makes the object if the slot was still empty, so this is null only when the
        // pile has no cards left.
        if (auto top = topDeckCard()) {
            if (!next.empty()) top->setValue(next);
            top->setVisible(true);
            // Touchable whoever drew: a tap out of turn is answered by the counterpart's refusal.
            enableCardToPlay(top, true);
            // The second card is shown only if its object exists already; an empty slot is left
            // empty rather than filled for this.
            if (deckList.size() > 1 && deckList[deckList.size() - 2])
                deckList[deckList.size() - 2]->setVisible(true);
            // Raised last, so that the top card lies over the one just made visible beneath it.
            moveToTop(top);
        }
        if (position == myPlayerPos)
            pf::Tween::delayedCall(0.1, [this, left] { updateDeckLabel(left); }, {.owner = owner()});
    });
    queueFlightToHand(card, position);
}

// Shared last stage of both kinds of draw. Callers queue the change of the pile first and call
// this afterwards, so the pile is seen to change before the card flies.
void Scala40GameScreen::queueFlightToHand(const CardPtr& card, const std::string& position) {
    // The moves go on the queue as they are made: a move made now and queued later would fly at once,
    // ahead of what the queue still has to show (the pile's new top card among them).
    queueGroup(moveCardToHand(card, position));
    // With the hands face up, showAllCards lays them out again once the flight is over, in place
    // of the closing-up moves made for the other seats.
    if (faceUpEnable) {
        queue(0, [this] { showAllCards(); });
    } else if (position != myPlayerPos) {
        // The targets are worked out now from the hand as it stands at this call, although the
        // moves play only after the flight.
        queueGroup(updateHandCardsPosition(position, getHandList(position), 0.5));
    }
}

// Takes the top of the discard pile, whatever cardId says; the code serves only the log line.
void Scala40GameScreen::boughtDiscardPile(const std::string& position, const std::string& cardId) {
    onBuy(position);
    // onBuy has already run by this point, so even with an empty pile the loading icon is gone and
    // the buying flag is cleared.
    if (discardList.empty()) {
        scala40TableLog().warn("boughtDiscardPile: the discard pile is empty ({})", cardId);
        return;
    }
    CardPtr card = discardList.back();
    discardList.pop_back();
    // A drag still under way ends here, so that it does not compete with the flight over the
    // card's position.
    card->stopDrag();
    card->setInitialDragX(-1);
    card->setInitialDragY(-1);
    card->setHighlight(false);
    // The size is read before the flight is prepared. A hand of 13 or more makes this the
    // remembered card; a hand shortened by melds does not. discardCard forgets it when that same
    // card is thrown, and clearLists forgets it with the rest of the table.
    if (position == myPlayerPos && southHandList.size() >= static_cast<size_t>(HAND_SIZE)) {
        lastBoughtCard = card;
        // moveFirstCardToTrash sets isFirstBuy, so while that flag stands the card is remembered
        // but not highlighted.
        if (!isFirstBuy) card->setHighlight5(true);
    }
    disableCardToPlay(card);
    const int size = static_cast<int>(discardList.size());
    // The step looks at the pile again when it runs, since the pile may have been emptied in the
    // meantime, while the count shown is the one left by this draw.
    queue(0.1, [this, size] {
        if (!discardList.empty()) {
            discardList.back()->setVisible(true);
            enableCardToPlay(discardList.back(), true);
        }
        updateDiscardLabel(size);
    });
    queueFlightToHand(card, position);
}

// ---------------------------------------------------------------------- discards

void Scala40GameScreen::discardCard(const std::string& position, const std::string& cardId, int) {
    // The hand and the discard pile change at once and the flight is queued, so that the next
    // report finds the lists up to date even if the animations lag behind.
    CardPtr card = getCard(cardId);
    if (!card) {
        scala40TableLog().warn("card not found: {}", cardId);
        // Nothing moves for an unknown card, but the loading icon must still go away, in its turn
        // in the queue.
        queue(0.1, [this] { hideLoadingIcon(); });
        return;
    }
    // Drops the memory of the card taken from the discard pile once that very card is thrown back.
    if (card == lastBoughtCard) lastBoughtCard.reset();
    Cards& hand = getHandList(position);
    auto in = std::find(hand.begin(), hand.end(), card);
    if (in == hand.end()) {
        scala40TableLog().warn("discardCard: {} is not in the hand of {}", cardId, position);
        getCard(cardId, true);
    } else {
        // hand is a reference to the seat's own list, so this shortens the real hand, and the
        // closing-up moves made later count one card fewer.
        hand.erase(in);
    }
    if (faceUpEnable) restoreCardElementsPosition(card);
    card->setInitialDragX(-1);
    card->setInitialDragY(-1);
    if (card->cardMeldMark()) card->cardMeldMark()->setVisible(false);
    card->setHighlight3(false);
    card->setHighlight4(false);
    card->setHighlight5(false);
    // Only the top of the pile should react to touch, so the old top is switched off before the
    // new card covers it.
    if (!discardList.empty()) disableCardToPlay(discardList.back());
    discardList.push_back(card);
    const int size = static_cast<int>(discardList.size());
    std::weak_ptr<Card> weak = card;
    // The moves are made inside the step and not before it, so they start from where the cards and
    // anchors are when the discard comes up.
    queue(0.1, [this, position, weak, size] {
        hideLoadingIcon();
        if (position == myPlayerPos) {
            tutorial_.onOwnDiscard();
            TableSound::stopLoop();
        }
        auto c = weak.lock();
        // The table may have been cleared while the step waited; the loading icon and the tutorial
        // have been dealt with by then, and only the flight is dropped.
        if (!c) return;
        auto discard = getObj("discard");
        std::vector<pf::AnimationPtr> group;
        // Without a discard anchor the card's own position and scale become the target, so it
        // turns face up where it lies.
        group.push_back(pf::Tween::to(*c, 0.5,
                                      {{"x", discard ? discard->x() : c->x()},
                                       {"y", discard ? discard->y() : c->y()},
                                       {"scaleX", discard ? discard->scaleX() : c->scaleX()},
                                       {"scaleY", discard ? discard->scaleY() : c->scaleY()},
                                       {"rotation", discard ? discard->rotation() : 0}},
                                      {.onStart =
                                           [this, weak, position, size] {
                                               auto card = weak.lock();
                                               if (!card) return;
                                               if (card->selected()) card->onSelected();
                                               moveToTop(card);
                                               // The seat before the user discards a card the user may take.
                                               if (position == "EAST")
                                                   enableCardToPlay(card);
                                               else
                                                   disableCardToPlay(card);
                                               // The sound, the turn to the face and the new count
                                               // come with the start of the flight, so they match
                                               // the moment the card leaves the hand.
                                               playCardSound();
                                               card->setFliped(false);
                                               card->showCard(false);
                                               formatCardInHand(card);
                                               card->setVisible(true);
                                               updateDiscardLabel(size);
                                           },
                                       .onComplete =
                                           [this, position, weak] {
                                               // The cards below are hidden only after the landing,
                                               // so the pile does not lose its look while the card
                                               // is in the air. If the card is gone, the null
                                               // pointer passed here leads to a pass over the whole
                                               // pile.
                                               updateDiscardCardsVisibility(weak.lock());
                                               if (position == myPlayerPos) orderCards(southHandList, false);
                                           },
                                       .owner = owner()}));
        // The rest of the hand closes up in the same group as the flight, so both play together.
        for (auto& t : updateHandCardsPosition(position, getHandList(position), 0.5)) group.push_back(t);
        queueGroup(group);
        resetCountColor();
    });
}

// Thins out the pile under a landed card so that few of its objects are drawn. The count badge is
// raised first, as the landed card was brought to the front when it took off.
void Scala40GameScreen::updateDiscardCardsVisibility(const CardPtr& discarded) {
    for (const char* name : {"count_discard_back", "discard_size_text"})
        if (auto o = getObj(name)) moveToTop(o);
    const size_t n = discardList.size();
    auto upTo = std::find(discardList.begin(), discardList.end(), discarded);
    // The pass ends at the landed card, leaving alone cards thrown after it that may still be
    // flying. A card no longer in the pile gives the full length.
    const size_t last = upTo == discardList.end() ? n : static_cast<size_t>(upTo - discardList.begin()) + 1;
    std::vector<pf::AnimationPtr> group;
    for (size_t i = 0; i < last; ++i) {
        std::weak_ptr<Card> weak = discardList[i];
        // With 20 cards and the landed one at index 17, indexes 0 to 17 are visited and 0, 8, 16
        // and 17 stay visible. Landing at index 19 keeps 0, 8, 16, 18 and 19.
        const bool visible = discardList[i] == discarded || i % 8 == 0 || i + 2 >= n;
        group.push_back(step(0.1, [weak, visible] {
            if (auto c = weak.lock()) c->setVisible(visible);
        }));
    }
    if (!group.empty()) queueGroup(group);
}

// Brings the whole discard pile back onto its anchor. Cards are raised from the bottom up, which
// keeps the last one in front.
void Scala40GameScreen::updateDiscardCardsPosition() {
    auto discard = getObj("discard");
    std::vector<pf::AnimationPtr> group;
    const size_t n = discardList.size();
    for (size_t i = 0; i < n; ++i) {
        const CardPtr& card = discardList[i];
        // The bottom card, each eighth after it and the two topmost are shown: of 12 cards,
        // indexes 0, 8, 10 and 11.
        const bool visible = i % 8 == 0 || i + 2 >= n;
        std::weak_ptr<Card> weak = card;
        group.push_back(pf::Tween::to(*card, 0.1,
                                      {{"x", discard ? discard->x() : card->x()},
                                       {"y", discard ? discard->y() : card->y()},
                                       {"rotation", discard ? discard->rotation() : 0}},
                                      {.onStart =
                                           [this, weak, visible] {
                                               if (auto c = weak.lock()) {
                                                   moveToTop(c);
                                                   c->setVisible(visible);
                                               }
                                           },
                                       .owner = owner()}));
    }
    if (!discardList.empty()) enableCardToPlay(discardList.back(), true);
    // The moves above bring cards to the front, so the count badge has to be raised again; this
    // step is queued even for an empty pile.
    group.push_back(step(0.1, [this] {
        for (const char* name : {"count_discard_back", "discard_size_text"})
            if (auto o = getObj(name)) moveToTop(o);
    }));
    queueGroup(group);
}

// ---------------------------------------------------------------------- balloons

void Scala40GameScreen::showOnGoodBaloon(const std::string& position, const std::string&) {
    // The balloon announces another seat's play; the user's own gets neither balloon nor sound.
    if (position == myPlayerPos) return;
    queue(0.1, [this, position] {
        // The balloon's step joins the queue only when the outer step runs, not when the report
        // arrives.
        queue(0.1, [this, position] {
            auto balloon = getObjAs<pf::MovieClip>("na_boa_ballon_" + TableText::lowerKey(position));
            if (!balloon) return;
            // An earlier showing ends hidden and at alpha 0, so both must be restored before the
            // clip plays again.
            balloon->setVisible(true);
            balloon->setAlpha(1);
            moveToTop(balloon);
            balloon->gotoAndPlay(1);
            TableSound::play(GameSoundsFiles::ON_GOOD_SFX);
            std::weak_ptr<pf::MovieClip> weak = balloon;
            // Shown for 3.5 s on the clock, whatever the frame rate; only the fade counts frames.
            pf::Tween::delayedCall(3.5,
                                   [this, weak] {
                                       auto b = weak.lock();
                                       if (!b) return;
                                       // Fifteen frames last half a second at 30 frames per
                                       // second, and a quarter at 60.
                                       pf::Tween::to(*b, 15, {{"alpha", 0}},
                                                     {.onComplete =
                                                          [weak] {
                                                              if (auto done = weak.lock()) {
                                                                  // Stopping the clip as it is hidden keeps its
                                                                  // timeline from running on unseen.
                                                                  done->setVisible(false);
                                                                  done->stop();
                                                              }
                                                          },
                                                      .owner = owner(),
                                                      .useFrames = true});
                                   },
                                   {.owner = owner()});
        });
    });
}

// ---------------------------------------------------------------------- the end of a match

void Scala40GameScreen::endGameScala40(const pf::MapPtr& points, const pf::MapPtr& nicks) {
    // The final scores merge as in updateScore: a seat that is missing or unreadable keeps its
    // last known score, and a null map leaves them all.
    if (points)
        for (const auto& seat : points->getKeys())
            if (auto n = WireNumber::toInt(points->get(seat), "endGameScala40 " + seat))
                playersPoints[seat] = *n;
    double wait = 0.1;
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        // The stake flies to the seat with the fewest points before the end-of-match screen.
        auto seats = pf::Map::make();
        // Only seats with a known score are handed over, so an absent player is not entered with
        // zero points, which would count as the fewest.
        for (const char* seat : {"SOUTH", "NORTH", "EAST", "WEST"})
            if (auto it = playersPoints.find(seat); it != playersPoints.end())
                seats->put(seat, pf::Value(it->second));
        stakes().rankeadaProCoinsAnimation(seats, true, true);
        // The end screen waits two seconds instead of a tenth, which leaves the flying stake time
        // to be seen.
        wait = 2;
    }
    queue(wait, [this, nicks] { initFinalScreen(nicks); });
}

// Swaps the table for the end-of-match screen. It runs from the animation queue, after the match's
// remaining animations, and whether the screen opens or not it turns off the turn lights and ends
// the game in the framework.
void Scala40GameScreen::initFinalScreen(const pf::MapPtr& nicks) {
    try {
        // With null nicks the names known from earlier in the match stay in use.
        if (nicks) playerByPosition = nicks;
        auto points = pf::Map::make();
        for (const auto& [seat, p] : playersPoints) points->put(seat, pf::Value(p));
        scala40TableLog().info("playerByPosition {} points: {}", nicks ? nicks->toString() : "null",
                               points->toString());
        if (scoreboard) scoreboard->setVisible(false);
        // Every seat on its own with its points, the user against the best of the others (fewest points
        // win); the seats as the table shows them, in the screen's order.
        auto info = matchEnd().singleFinalInfo(
            points, [this](const std::string& seat) { return pf::Value(getOrCreateAvatar(seat)); });
        // Throwing here sends a missing screen down the same path as other failures, the handler
        // below.
        if (!openFinalScreen(info)) throw std::runtime_error("no end-of-match screen was made");
        Screen::scaleObj(matchEnd().finalScreen);
        // The cards go only after the screen has opened; if opening fails, the lists and the
        // table's controls are left as they were.
        clearLists();
        for (const char* name : {"trash_area", "deck", "myPlayerArea", "sort_button", "help_btn",
                                 "scala40_open", "count_back", "count_discard_back"})
            hideChild(name);
        for (const char* name : {"deck_size_text", "discard_size_text"}) setText(gameScreen, name, "");
        for (const auto& seat : directions) hideChild(TableText::lowerKey(seat) + "_points");
        turns().toggleCurrentPlayerLights(false);
        GameScreen::endGame(nullptr);
    } catch (const std::exception& e) {
        scala40TableLog().error("The end of the match failed: {}", e.what());
        turns().toggleCurrentPlayerLights(false);
        // Without a screen the framework ends the game by itself 3 s later, once.
        GameScreen::endGame(nullptr);
    }
}

// Order matters here: scores and avatars are reset first, then the base class handles the end, and
// only then is it decided whether the user stays at the table.
void Scala40GameScreen::onGameEnded() {
    // Back from the end screen every seat's badge shows no points, ready for the next match.
    for (const auto& seat : directions) {
        // The stored score must be cleared along with the badge, because updateScore keeps old
        // entries for seats it gets no value for.
        playersPoints[seat] = 0;
        showPointsBadge(seat, 0);
    }
    // Only seats that have an entry in playerByPosition get their avatar back, so an empty seat
    // stays empty.
    for (const auto& seat : directions)
        if (playerByPosition && playerByPosition->hasValue(seat))
            if (auto avatar = getObj("avatar_hide_" + TableText::lowerKey(seat))) avatar->setVisible(true);
    GameScreen::onGameEnded();
    // A removed player leaves the table here, so the avatars are not put back for a screen that is
    // closing.
    if (isMyPlayerKicked) {
        close();
        return;
    }
    avatarsBackToTheirSeats();
}

}  // namespace zt
