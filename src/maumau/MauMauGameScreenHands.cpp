/*
 * Runs the cards in the players' hands on the Mau-Mau table: making their views, moving them in,
 * laying them out, and letting the own cards be chosen, dragged and played. A view is looked up by
 * its code in `cards`; `hands` holds each seat's order, from which slots are computed and tweens
 * are made, many of them queued on `animTimeline`. An own card goes from mouse down through a
 * per-frame drag check to mouse up, which either sends the play or returns the card.
 * `selectedCard` is shared by layout, dragging and table taps, so it must be changed through
 * `choose` and `unchoose`.
 */
#include <algorithm>
#include <cmath>

#include "graphics/cards/Card.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "maumau/MauMauGameScreen.h"
#include "maumau/MauMauPile.h"
#include "maumau/MauMauPlayRules.h"
#include "maumau/MauMauSort.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/value/Convert.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

namespace {

using Mark = MauMauHandLayout::Mark;

constexpr double HAND_MOVE_S = 0.3;
// Applied to the own hand alone, when a refresh lays it out with zero-length tweens.
constexpr double REFRESH_LAYOUT_WAIT_S = 0.5;
constexpr double REENABLE_AFTER_S = 0.2;
// On a refresh the deck's backs stay transparent this long before they fade in.
constexpr double BACKS_FADE_WAIT_S = 3;

// Keeps the list's order, which the rules test relies on: it takes the last code as the top of the
// discard pile.
std::vector<std::string> codesOf(const std::vector<CardPtr>& list) {
    std::vector<std::string> codes;
    for (const auto& c : list) codes.push_back(c->value());
    return codes;
}

/// Calls `fn` with the card while it lives.
std::function<void(pf::Event&)> onLive(const CardPtr& card,
                                       std::function<void(const CardPtr&, pf::Event&)> fn) {
    // The listener is stored on the card itself, so a shared pointer captured here would keep the
    // card alive through its own listener. The locked copy holds the card for the length of the
    // call, even if the handler drops it from a hand.
    std::weak_ptr<Card> weak = card;
    return [weak, fn = std::move(fn)](pf::Event& e) {
        if (auto c = weak.lock()) fn(c, e);
    };
}

}  // namespace

// ---------------------------------------------------------------------- card views

CardPtr MauMauGameScreen::getCard(const std::string& code) const {
    // Returns null for a code without a view. The layout methods that work from codes test for
    // that and skip the card.
    for (const auto& c : cards)
        if (c->value() == code) return c;
    return nullptr;
}

// Gives one view per code: a known code returns its existing view unchanged, so `place` and
// `flipped` count for a new card alone. A code the card does not accept gives null and is not
// registered.
CardPtr MauMauGameScreen::createCard(const std::string& code, const pf::DisplayObjectPtr& place,
                                     bool flipped) {
    if (auto known = getCard(code)) return known;
    auto view = std::make_shared<Card>(gameType);
    if (!view->setValue(code)) return nullptr;
    view->setFliped(flipped);
    if (place) {
        view->setX(place->x());
        view->setY(place->y());
        view->setScaleX(place->scaleX());
        view->setScaleY(place->scaleY());
        view->setRotation(place->rotation());
    }
    // New cards ignore the mouse until `enableCardToPlay` turns it on, so dealt cards and those of
    // other seats cannot be dragged.
    view->setMouseEnabled(false);
    view->setMouseChildren(false);
    view->setHighlight(false);
    cards.push_back(view);
    return view;
}

// A missing mark yields the default one (0, 0, no turn, scale 1) instead of failing. The scale is
// read from x alone and later applied to both axes.
Mark MauMauGameScreen::markOf(const std::string& name) const {
    auto m = getObj(name);
    if (!m) return {};
    return {m->x(), m->y(), m->rotation(), m->scaleX()};
}

// ---------------------------------------------------------------------- moves into a hand

pf::AnimationPtr MauMauGameScreen::moveCardToHand(const std::string& seat, const CardPtr& view, int index,
                                                  const std::vector<std::string>& hand,
                                                  const std::string& topCard, const std::string& origin) {
    // A chosen card must be released before its target is computed, as layout raises whichever
    // card is `selectedCard`.
    if (view == selectedCard) unchoose();
    justPlayedSeven.clear();
    TableSound::stopLoop();
    cardsLayer->addChild(view);
    const std::string s = TableText::lowerKey(seat);
    Mark target = markOf("card_" + s + "_base");
    // The own card flies straight to its slot in the row. Another seat's card flies to the middle
    // mark and is fanned out after it lands, by `adjustCardsAllHands` in `cardSentToHand`.
    if (seat == myPlayerPos)
        target = MauMauHandLayout::ownSlot(target, index, static_cast<int>(hand.size()), false, ownSpan());
    std::weak_ptr<Card> weak = view;
    auto move = pf::Tween::to(*view, HAND_MOVE_S,
                              {{"x", target.x},
                               {"y", target.y},
                               {"rotation", target.rotation},
                               {"scaleX", target.scale},
                               {"scaleY", target.scale}},
                              {.onStart =
                                   [this, weak, seat, origin, topCard] {
                                       // Runs when the queued move begins, not when it is queued,
                                       // so several queued draws lower the deck one card at a
                                       // time. The weak pointer means that a card gone by then is
                                       // skipped, and its draw is not counted.
                                       auto v = weak.lock();
                                       if (!v) return;
                                       if (origin == "deck") {
                                           // Must come before `updateTopCard`, which reads
                                           // `deckSize_` to decide how many backs show. The clamp
                                           // keeps the size at 0 if more cards are drawn than were
                                           // counted.
                                           deckSize_ = std::max(0, deckSize_ - 1);
                                           updateTopCard(topCard);
                                       }
                                       TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
                                       hidePunishmentMessage();
                                       v->setFliped(seat != myPlayerPos);
                                       v->showCard(false);
                                       updateBolaPunishment(seat);
                                   },
                               .onComplete =
                                   [this, weak, seat, hand] {
                                       if (auto v = weak.lock()) cardSentToHand(v, seat, hand);
                                   },
                               .owner = owner()});
    animTimeline->append(move);
    return move;
}

void MauMauGameScreen::cardSentToHand(const CardPtr& view, const std::string& seat,
                                      const std::vector<std::string>& hand, bool last, bool refresh) {
    (void)hand;
    // On a refresh the card's visibility and face are left as they were set up.
    if (!refresh) {
        view->setVisible(true);
        view->setAlpha(1);
        view->setFliped(seat != myPlayerPos);
        view->showCard(false);
    }
    if (last) afterDealtCard(seat, refresh);
    // A card newly arrived in the own hand is sorted in and made playable. In the other cases the
    // other seats' hands are laid out again, and the own one is left out.
    if (seat == myPlayerPos && !refresh) {
        sortMyHand();
        enableCardToPlay(view);
    } else {
        adjustCardsAllHands(false);
    }
    lightCurrentSeat();
}

void MauMauGameScreen::lightCurrentSeat() {
    if (currentPlayerPosition.empty()) return;
    const std::string s = TableText::lowerKey(currentPlayerPosition);
    auto ring = clip("current_player_" + s);
    // While a punishment is pending, the ring keeps its label and the ball stays. `isValidPlay`
    // reads that label, so turning it green here also ends the "must pay" state for the own seat.
    if (!punishment.pending()) {
        if (ring) ring->gotoAndStop("green");
        hide("bola_" + s);
    }
    hideAllTimers();
    if (ring) ring->setVisible(true);
}

// Called as each card sets off for a hand. Without a visible ball at the seat nothing happens, and
// the punishment's count is not touched either.
void MauMauGameScreen::updateBolaPunishment(const std::string& seat) {
    auto ball = clip("bola_" + TableText::lowerKey(seat));
    if (!ball || !ball->visible()) return;
    if (punishment.pending()) {
        // Read before the card is booked, because a count of 1 keeps the label at "+1" whatever
        // remains afterwards. For other values the label shows the count after booking.
        const int before = punishment.count();
        punishment.onCardToPunishedHand();
        auto inner = ball->getChild<pf::MovieClip>("bola");
        if (auto count = inner ? inner->getChild<pf::TextField>("numero") : nullptr)
            count->setText("+" + std::to_string(before == 1 ? 1 : punishment.count()));
        ball->gotoAndPlay("quique");
    }
    // Asked again because booking the card may have settled the punishment; "out" then replaces
    // the "quique" just started.
    if (!punishment.pending()) ball->gotoAndPlay("out");
}

// ---------------------------------------------------------------------- layouts

pf::AnimationPtr MauMauGameScreen::adjustCardOnHand(const std::string& seat, const CardPtr& view, int index,
                                                    int handSize, bool refresh) {
    const std::string s = TableText::lowerKey(seat);
    Mark at;
    // Stays true for the own row; the fan alone has a card that turns the plain way.
    bool shorter = true;
    if (seat == myPlayerPos) {
        at = MauMauHandLayout::ownSlot(markOf("card_a_base"), index, handSize, view == selectedCard,
                                       ownSpan());
        view->showCard(false);
    } else {
        at = MauMauHandLayout::otherSlot(markOf("card_" + s + "_base1"), markOf("card_" + s + "_base"),
                                         markOf("card_" + s + "_base2"), index, handSize);
        shorter = MauMauHandLayout::turnsShorterWay(index, handSize);
    }
    // Tweening to the raw angle could spin a card nearly full circle: from 170 to -170 it would
    // turn 340 degrees back, while `shorterTurn` gives 190, a turn of 20. The first card of three
    // or more keeps the raw angle.
    const double rotation =
        shorter ? MauMauHandLayout::shorterTurn(view->rotation(), at.rotation) : at.rotation;
    // After a reconnection only the own hand waits before it settles.
    const bool wait = refresh && seat == myPlayerPos;
    return pf::Tween::to(
        *view, refresh ? 0 : HAND_MOVE_S,
        {{"x", at.x}, {"y", at.y}, {"rotation", rotation}, {"scaleX", at.scale}, {"scaleY", at.scale}},
        {.delay = wait ? REFRESH_LAYOUT_WAIT_S : 0, .owner = owner()});
}

std::vector<pf::AnimationPtr> MauMauGameScreen::adjustCardsOnHand(const std::string& seat,
                                                                  const std::vector<std::string>& hand,
                                                                  bool refresh) {
    std::vector<pf::AnimationPtr> steps;
    const int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        auto view = getCard(hand[i]);
        // A code without a view is skipped but still counts in `i` and `n`, so its slot stays
        // empty and the other cards keep their places.
        if (!view) continue;
        steps.push_back(adjustCardOnHand(seat, view, i, n, refresh));
        if (refresh && seat == myPlayerPos) {
            isCardsSelectable = true;
            enableCardToPlay(view);
        }
    }
    // The steps are appended as one group after the loop; an empty group is not queued.
    if (!steps.empty()) animTimeline->appendMultiple(steps);
    return steps;
}

// With `includeSouth` false the own hand is left alone, so a card being dragged or chosen there is
// not pulled back when another seat's hand changes.
void MauMauGameScreen::adjustCardsAllHands(bool includeSouth) {
    std::vector<pf::AnimationPtr> steps;
    for (const auto& seat : directions) {
        if (seat == myPlayerPos && !includeSouth) continue;
        const auto& hand = hands[seat];
        for (int i = 0; i < static_cast<int>(hand.size()); ++i)
            steps.push_back(adjustCardOnHand(seat, hand[i], i, static_cast<int>(hand.size())));
    }
    if (!steps.empty()) animTimeline->appendMultiple(steps);
}

// Each card is put in front in turn, so later cards of the hand end up overlapping earlier ones.
void MauMauGameScreen::sortCardLayers(const std::string&, const std::vector<std::string>& hand) {
    for (const auto& code : hand)
        if (auto view = getCard(code)) cardsLayer->addChild(view);
}

// Takes over an order given as codes. The own hand's list is rebuilt to match, dropping codes
// without a view; for another seat only the layout and layers follow.
void MauMauGameScreen::handSorted(const std::string& pos, const std::vector<std::string>& hand) {
    if (pos == myPlayerPos) {
        std::vector<CardPtr> rebuilt;
        for (const auto& code : hand)
            if (auto view = getCard(code)) rebuilt.push_back(view);
        hands[pos] = rebuilt;
    }
    std::vector<pf::AnimationPtr> steps;
    const int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i)
        if (auto view = getCard(hand[i])) steps.push_back(adjustCardOnHand(pos, view, i, n));
    // The layers change a moment into the move, in the same group as the tweens. The hand is
    // captured by value because the call outlives this method.
    steps.push_back(
        pf::Tween::delayedCall(0.1, [this, pos, hand] { sortCardLayers(pos, hand); }, {.owner = owner()}));
    animTimeline->appendMultiple(steps);
}

void MauMauGameScreen::sortMyHand() {
    auto& mine = hands[myPlayerPos];
    const bool bySuit = sortedBySuit;
    // A stable sort keeps cards that `MauMauSort` ranks equal in their present order, so they do
    // not swap places whenever the hand is sorted.
    std::stable_sort(mine.begin(), mine.end(), [bySuit](const CardPtr& a, const CardPtr& b) {
        return MauMauSort::before(a->value(), b->value(), bySuit);
    });
    for (int i = 0; i < static_cast<int>(mine.size()); ++i)
        adjustCardOnHand(myPlayerPos, mine[i], i, static_cast<int>(mine.size()));
    propagateMethod(sortedBySuit ? "sortBySuit" : "sortByNumber", pf::List::make({pf::Value(myPlayerPos)}));
}

// ---------------------------------------------------------------------- the deck's backs

void MauMauGameScreen::updateTopCard(const std::string& topCard, bool refresh) {
    auto deck = getObj("deck");
    // The backs are built once, on the first call that finds the deck clip. Both stacks are filled
    // in the same pass and so have equal length, which the loop below needs when it indexes both
    // by the size of the first.
    if (deckCardBacks1.empty() && deck) {
        for (int i = 0; i < MauMauPile::BACKS; ++i)
            for (auto* stack : {&deckCardBacks1, &deckCardBacks2}) {
                auto back = std::make_shared<Card>(gameType);
                back->setValue(stack == &deckCardBacks1 ? "p07a" : "p07b");
                back->setFliped(true);
                back->showCard(false);
                back->setMouseEnabled(false);
                back->setMouseChildren(false);
                // Each back lies one pixel further right and up than the one below, which gives
                // the deck its thickness.
                back->setX(deck->x() + i);
                back->setY(deck->y() - i);
                back->setScaleX(deck->scaleX());
                back->setScaleY(deck->scaleY());
                back->setVisible(false);
                cardsLayer->addChild(back);
                stack->push_back(back);
            }
    }
    // The stack whose letter equals `topCard` shows, the other hides. With 25 cards and "a", backs
    // 0 to 2 of the first stack are visible; with an empty deck or another letter, none are.
    for (int i = 0; i < static_cast<int>(deckCardBacks1.size()); ++i) {
        deckCardBacks1[i]->setVisible(MauMauPile::backShows(i, deckSize_, topCard, "a"));
        deckCardBacks2[i]->setVisible(MauMauPile::backShows(i, deckSize_, topCard, "b"));
    }
    if (!refresh) return;
    for (auto* stack : {&deckCardBacks1, &deckCardBacks2})
        for (const auto& back : *stack) {
            if (back->visible()) back->setAlpha(0);
            pf::Tween::to(*back, 1, {{"alpha", 1}}, {.delay = BACKS_FADE_WAIT_S, .owner = owner()});
        }
}

// ---------------------------------------------------------------------- the own cards

void MauMauGameScreen::setCardsSelectable(bool selectable) {
    isCardsSelectable = true;
    for (const auto& view : hands[myPlayerPos]) {
        if (selectable)
            enableCardToPlay(view);
        else
            disableCardToPlay(view);
    }
}

// Can be called repeatedly: the old listeners go first, so a card enabled twice does not handle a
// press twice. It also turns a face-down card up.
void MauMauGameScreen::enableCardToPlay(const CardPtr& view) {
    for (const char* type : {pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP,
                             pf::MouseEvent::RELEASE_OUTSIDE, pf::MouseEvent::CLICK})
        view->removeEventListeners(type);
    view->addEventListener(pf::MouseEvent::MOUSE_DOWN,
                           onLive(view, [this](const CardPtr& c, pf::Event&) { mouseDownHandler(c); }),
                           owner());
    for (const char* type : {pf::MouseEvent::MOUSE_UP, pf::MouseEvent::RELEASE_OUTSIDE})
        view->addEventListener(
            type, onLive(view, [this](const CardPtr& c, pf::Event& e) { mouseUpHandler(c, e); }), owner());
    view->addEventListener(pf::MouseEvent::CLICK,
                           onLive(view,
                                  [this](const CardPtr&, pf::Event&) {
                                      // The flag is read at the time of the click, not when the
                                      // listener is added.
                                      if (isCardsSelectable) TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
                                  }),
                           owner());
    view->setMouseEnabled(true);
    view->setMouseChildren(false);
    if (view->fliped()) {
        view->setFliped(false);
        view->showCard(false);
    }
}

void MauMauGameScreen::disableCardToPlay(const CardPtr& view) {
    for (const char* type : {pf::Event::ENTER_FRAME, pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP,
                             pf::MouseEvent::RELEASE_OUTSIDE})
        view->removeEventListeners(type);
    view->setMouseEnabled(false);
    view->setMouseChildren(false);
    view->setHighlight(false);
    view->stopDrag();
}

void MauMauGameScreen::removeCardHighlights() {
    for (const auto& view : hands[myPlayerPos]) view->setHighlight(false);
}

// ---------------------------------------------------------------------- choosing and dragging

void MauMauGameScreen::choose(const CardPtr& view) {
    if (selectedCard && selectedCard != view) selectedCard->setSelected(false);
    selectedCard = view;
    view->setSelected(true);
}

void MauMauGameScreen::unchoose() {
    if (selectedCard) selectedCard->setSelected(false);
    selectedCard.reset();
}

void MauMauGameScreen::mouseDownHandler(const CardPtr& view) {
    if (!isMyTurn()) return;
    view->setMouseEnabled(true);
    cardsLayer->addChild(view);
    // A press toggles the choice: a second press on the chosen card releases it. If the press
    // turns into a drag, `checkDrag` chooses the card again.
    if (view != selectedCard)
        choose(view);
    else
        unchoose();
    view->removeEventListeners(pf::Event::ENTER_FRAME);
    view->addEventListener(pf::Event::ENTER_FRAME,
                           onLive(view, [this](const CardPtr& c, pf::Event&) { checkDrag(c); }), owner());
    // The start position is what `checkDrag` compares with to tell a drag from a plain press, so
    // it is stored before the drag begins, together with the cleared flag.
    view->setInitialDragX(view->x());
    view->setInitialDragY(view->y());
    movedDragToTop = false;
    const double w = width(), h = height();
    // The card may leave the screen by half its size on each side: at a width of 800, x runs from
    // -400 to 1200.
    view->startDrag(false, pf::Rectangle(-w / 2, -h / 2, 2 * w, 2 * h));
}

// Runs every frame between press and release. The highlight it sets is more than decoration:
// `mouseUpHandler` takes it as the sign that the card is over the play area and may be played.
void MauMauGameScreen::checkDrag(const CardPtr& view) {
    // Lifted the first time it leaves its start.
    if (!movedDragToTop && (view->x() != view->initialDragX() || view->y() != view->initialDragY())) {
        cardsLayer->addChild(view);
        movedDragToTop = true;
        unchoose();
        choose(view);
    }
    view->setHighlight(overPlayArea(view) && isValidPlay(view, false));
}

bool MauMauGameScreen::overPlayArea(const CardPtr& view) const {
    auto zone = getObj("playArea");
    if (!zone) return false;
    // The hit box is preferred to the whole card where there is one. Both bounds are taken in
    // `gameScreen` coordinates; in their own parents' coordinates they could not be compared.
    auto hit = view->getHitBox();
    const pf::DisplayObject& box = hit ? *hit : static_cast<const pf::DisplayObject&>(*view);
    return box.getBounds(gameScreen.get()).intersects(zone->getBounds(gameScreen.get()));
}

void MauMauGameScreen::mouseUpHandler(const CardPtr& view, pf::Event& e) {
    // Removed first, so the drag check stops and the same release is not handled again. The card
    // cannot be pressed until `enableCardToPlay` adds the listeners back.
    for (const char* type : {pf::Event::ENTER_FRAME, pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP,
                             pf::MouseEvent::RELEASE_OUTSIDE})
        view->removeEventListeners(type);
    auto& mine = hands[myPlayerPos];
    if (view->highlight() && currentPlayerPosition == myPlayerPos) {
        view->setHighlight(false);
        auto* me = dynamic_cast<pf::MouseEvent*>(&e);
        showLoadingIcon(&e, me ? me->stageX : 0, me ? me->stageY : 0);
        // Locks the whole own hand while the play is on its way, so a second card cannot be
        // dragged meanwhile.
        setCardsSelectable(false);
        propagateMethod("onPlayMobile", pf::List::make({pf::Value("normal"), pf::Value(view->value())}));
    } else if (!view->highlight() && std::find(mine.begin(), mine.end(), view) != mine.end()) {
        // Tested again with messages on, so the player learns why a card dropped on the play area
        // was refused. This comes before the layout because a refusal releases the card, which
        // then returns to its unraised slot.
        if (overPlayArea(view)) isValidPlay(view, true);
        adjustCardsAllHands(true);
        std::weak_ptr<Card> weak = view;
        queueStep(REENABLE_AFTER_S, [this, weak] {
            auto v = weak.lock();
            const auto& own = hands[myPlayerPos];
            // A card the server has taken out of the hand meanwhile stays as it is.
            if (v && std::find(own.begin(), own.end(), v) != own.end()) enableCardToPlay(v);
        });
    }
    view->stopDrag();
}

// The second way to play: a card chosen by a press is sent by a tap on the table, without a drag
// or a local rules test.
void MauMauGameScreen::onTableTap(pf::Event& e) {
    // The server judges every play, a second tap while the first is answered included.
    if (!gameBegan || showingSuitButtons || !isMyTurn() || !selectedCard) return;
    auto* me = dynamic_cast<pf::MouseEvent*>(&e);
    showLoadingIcon(&e, me ? me->stageX : 0, me ? me->stageY : 0);
    propagateMethod("onPlayMobile", pf::List::make({pf::Value("normal"), pf::Value(selectedCard->value())}));
}

void MauMauGameScreen::onDeckTap() {
    if (showingSuitButtons) return;
    propagateMethod("onPlayMobile", pf::List::make({pf::Value("buy")}));
}

// ---------------------------------------------------------------------- the play rules

bool MauMauGameScreen::isValidPlay(const CardPtr& card, bool message) {
    MauMauPlayState state;
    state.myTurn = isMyTurn();
    state.discard = codesOf(graphicDiscard);
    state.chosenSuit = chosenSuit;
    // The pending punishment is read from the label of the own seat's ring, so changing that label
    // changes which cards are accepted.
    auto ring = clip("current_player_a");
    state.punishmentPending = ring && ring->currentLabel() == "red";
    const MauMauVerdict verdict = MauMauPlayRules::isValidPlay(card->value(), state);
    // Out of turn the verdict has no message, so the card is refused silently and keeps its state.
    if (!verdict.playable && message && !verdict.message.empty()) {
        errorMessage(verdict.message);
        if (card == selectedCard) unchoose();
        card->setSelected(false);
        // Puts back the listeners that `mouseUpHandler` has just removed.
        setCardsSelectable(true);
    }
    return verdict.playable;
}

}  // namespace zt
