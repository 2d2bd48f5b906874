/*
 * Shows the cards of a Mau-Mau match moving between deck, hands and discard pile, from the deal to
 * the end screen. Each request finds or creates a card view, updates the lists of views and starts
 * tweens whose callbacks finish the move. The hands, graphicDiscard and deckSize_ are shared by
 * these steps, and some change at once while others change when a tween starts or lands. Plays and
 * the refill of the deck are queued on animTimeline, so they follow one another; dealt cards use
 * their own delays instead. Callbacks hold cards weakly and do nothing for a card that is gone.
 */
#include <algorithm>
#include <random>

#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "maumau/MauMauCard.h"
#include "maumau/MauMauEndScreen.h"
#include "maumau/MauMauGameScreen.h"
#include "maumau/MauMauPile.h"
#include "platform/tween/Ease.h"
#include "platform/value/Convert.h"
#include "sound/GameSoundsFiles.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

constexpr double DEAL_START_S = 1;
constexpr double DEAL_STEP_S = 0.1;
constexpr double CARD_TIME_S = 0.3;
constexpr double REFRESH_DELAY_S = 3;
constexpr double FADE_S = 1;
constexpr int DEALT_HAND = 5;
constexpr double END_SCREEN_WAIT_S = 2;

}  // namespace

// Gives a random offset centred on zero: a width of 10 yields values from -5 up to 5. The width
// must not be negative, because the distribution needs its lower bound first.
double MauMauGameScreen::chaos(double width) {
    return std::uniform_real_distribution<double>(-width / 2, width / 2)(pileRandom_);
}

// The object turns transparent at once and stays so for REFRESH_DELAY_S before it fades in. Anyone
// reading its alpha in the meantime gets 0.
void MauMauGameScreen::fadeInAfterRefresh(const pf::DisplayObjectPtr& object) {
    if (!object) return;
    object->setAlpha(0);
    pf::Tween::to(*object, FADE_S, {{"alpha", 1}}, {.delay = REFRESH_DELAY_S, .owner = owner()});
}

// ---------------------------------------------------------------------- the deal

void MauMauGameScreen::createDeck(double size) {
    // The range check comes before the cast, since casting a double that int cannot hold is
    // undefined. A refused size leaves the old count in place.
    if (WireNumber::fits(size, DECK_CARDS, "createDeck")) deckSize_ = static_cast<int>(size);
}

void MauMauGameScreen::resetDeckSize(double size) {
    if (WireNumber::fits(size, DECK_CARDS, "resetDeckSize")) deckSize_ = static_cast<int>(size);
}

void MauMauGameScreen::beginDistribution() {
    GameScreen::beginDistribution();
    beginDistribution2();
}

void MauMauGameScreen::beginDistribution2() {
    isCardsSelectable = false;
    // The suit last received stands until the server names another, also from one match to the next.
    playersDistributedTo = 0;
    // These lists are emptied before a new deal, so that cards of the previous match do not count
    // towards the pile.
    graphicDiscard.clear();
    cards.clear();
    if (auto panel = getObj("menu_background")) panel->setVisible(true);
    if (scoreboard) scoreboard->setVisible(false);
    hideAllTimers();
    // Both values were left by the latest distributeMauMau call, so they describe that deal.
    updateTopCard(initTopCard, initRefresh);
}

pf::DisplayObjectPtr MauMauGameScreen::getTopCardBase() const {
    // One back stands for ten cards: 47 left gives index 4, and 9 left gives index 0. When there
    // is no back at that index, the deck object itself serves as the starting place.
    const size_t at = static_cast<size_t>(deckSize_ / 10);
    if (at < deckCardBacks1.size()) return deckCardBacks1[at];
    return getObj("deck");
}

void MauMauGameScreen::distributeMauMau(const std::string& pos, const std::string& piece, double,
                                        const std::vector<std::string>& hand, const std::string& topCard,
                                        bool refresh) {
    auto& list = hands[pos];
    // The starting place is read before deckSize_ drops, so with 40 cards left the card leaves
    // from back 4, and the next one from back 3.
    auto view = createCard(piece, getTopCardBase(), true);
    if (!view) {
        log().warn("A dealt card that is no Mau-Mau card was left: {} to {}", piece, pos);
        return;
    }
    // The list does not hold this card yet, so a size of 4 means that the fifth and last card of
    // the hand is being dealt.
    const bool last = list.size() == DEALT_HAND - 1;
    // Cards of one seat leave 0.1 s apart after a first wait of 1 s: the third card finds two in
    // the list and waits 1.2 s. A refresh puts them in place without waiting.
    const double delay = refresh ? 0 : DEAL_START_S + DEAL_STEP_S * static_cast<double>(list.size());
    deckSize_ = std::max(0, deckSize_ - 1);
    const std::string s = TableText::lowerKey(pos);
    auto spot = getObj("card_" + s + "_base");
    if (refresh) {
        fadeInAfterRefresh(view);
        // The spot comes back with its card: later deals fly at the spot's opacity.
        fadeInAfterRefresh(spot);
    }
    if (spot) {
        view->setScaleX(spot->scaleX());
        view->setScaleY(spot->scaleY());
    }
    const int index = static_cast<int>(list.size());
    // The hand received may be shorter than what is already dealt here. At least index + 1 slots
    // are laid out, so this card's index is within the count.
    const int n = std::max(static_cast<int>(hand.size()), index + 1);
    MauMauHandLayout::Mark target = markOf("card_" + s + "_base");
    if (pos == myPlayerPos) target = MauMauHandLayout::ownSlot(target, index, n, false, ownSpan());
    std::weak_ptr<Card> weak = view;
    pf::TweenProps props = {{"x", target.x},
                            {"y", target.y},
                            {"rotation", target.rotation},
                            {"scaleX", target.scale},
                            {"scaleY", target.scale}};
    // In a refresh the fade already drives the alpha, and the spot's own alpha has just been set
    // to 0, so the tween must leave it out.
    if (spot && !refresh) props.push_back({"alpha", spot->alpha()});
    pf::Tween::to(*view, refresh ? 0 : CARD_TIME_S, props,
                  {.delay = delay,
                   .ease = pf::Ease::quadOut,
                   .onStart =
                       [this, weak] {
                           // Added again at take-off, so that cards are stacked in the order in
                           // which they fly.
                           if (auto v = weak.lock()) cardsLayer->addChild(v);
                           TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
                       },
                   .onComplete =
                       [this, weak, pos, hand, last, refresh] {
                           if (auto v = weak.lock()) cardSentToHand(v, pos, hand, last, refresh);
                       },
                   .owner = owner()});
    cardsLayer->addChild(view);
    view->setVisible(true);
    // Joins the hand now, not on landing, because the next call takes its index and delay from the
    // size of this list.
    list.push_back(view);
    // Kept for beginDistribution2, which hands both values to updateTopCard.
    initTopCard = topCard;
    initRefresh = refresh;
}

void MauMauGameScreen::afterDealtCard(const std::string& seat, bool refresh) {
    isCardsSelectable = true;
    if (auto arrow = clip("sentido")) {
        arrow->setVisible(true);
        arrow->gotoAndPlay("start");
    }
    // Only the player's own seat has buttons to set up. Feedback is attached first and the
    // inactive frames are set after it, so pass, maumau and acusate cannot be tapped until a later
    // step enables them.
    if (seat == myPlayerPos) {
        sortMyHand();
        propagateMethod("onReadyToPlay");
        for (const char* name : {"sort_button", "pass_button", "maumau_button", "acusate_button"})
            if (auto b = clip(name)) {
                b->setVisible(true);
                addButtonFeedback(name);
            }
        if (auto b = clip("pass_button")) b->gotoAndStop("inactive");
        if (auto b = clip("acusate_button")) b->gotoAndStop("inactive");
        if (auto b = clip("maumau_button")) b->gotoAndStop(getMauMauButtonLabel("inactive"));
        if (auto b = clip("pass_button")) translateTexts(b.get());
        if (refresh)
            for (const char* name : {"sort_button", "pass_button", "maumau_button", "acusate_button"})
                fadeInAfterRefresh(getObj(name));
    }
    // Counts one call for each seat, from the zero set in beginDistribution2. The final layout
    // waits until the count equals the number of players, so it runs once all hands are dealt.
    ++playersDistributedTo;
    if (playersDistributedTo == static_cast<int>(playerByPosition->length())) {
        adjustCardsAllHands(false);
        if (auto deck = getObj("deck")) gameScreen->addChild(deck);
    }
}

// ---------------------------------------------------------------------- drawing

void MauMauGameScreen::boughtFromDrawDeck(const std::string& pos, const std::vector<std::string>& cardsId,
                                          const std::vector<std::string>& hand, const std::string& topCard) {
    hideLoadingIcon();
    auto base = getTopCardBase();
    auto& list = hands[pos];
    for (const auto& code : cardsId) {
        auto view = createCard(code, base, true);
        if (!view) {
            log().warn("A drawn card that is no Mau-Mau card was left: {} to {}", code, pos);
            continue;
        }
        view->setVisible(true);
        // A view already in the hand is not added again; a second entry would take up a slot of
        // its own.
        if (std::find(list.begin(), list.end(), view) == list.end()) list.push_back(view);
        const auto at = std::find(hand.begin(), hand.end(), code);
        // The slot is the card's place in the received hand. If the code is not in it, the card
        // goes last: with six views in the list, index 5.
        const int index =
            at == hand.end() ? static_cast<int>(list.size()) - 1 : static_cast<int>(at - hand.begin());
        moveCardToHand(pos, view, index, hand, topCard, "deck");
    }
    // Other seats are laid out again as a whole once the loop has queued the new cards; the
    // player's own hand gets no such call here.
    if (pos != myPlayerPos) adjustCardsOnHand(pos, hand);
}

// ---------------------------------------------------------------------- the discard pile

void MauMauGameScreen::moveCardFromDeckToDiscard(const std::string& cardId, const std::string& topCard) {
    auto view = createCard(cardId, getObj("deck"), true);
    if (!view) {
        log().warn("The opening card is no Mau-Mau card: {}", cardId);
        return;
    }
    // Hidden until its move starts, when joinPile in moveCardToDiscard makes it visible.
    view->setVisible(false);
    cardsLayer->addChild(view);
    std::weak_ptr<Card> weak = view;
    // This wait runs outside animTimeline, so the move queued at the end of this method may start
    // before it or after it.
    pf::Tween::delayedCall(
        0.1,
        [this, weak, topCard] {
            auto v = weak.lock();
            if (!v) return;
            deckSize_ = std::max(0, deckSize_ - 1);
            updateTopCard(topCard);
            // A queue that was idle has started the card's move already: it flies on.
            if (std::find(graphicDiscard.begin(), graphicDiscard.end(), v) != graphicDiscard.end()) return;
            cardsLayer->addChild(v);
            v->setX(v->x() + 10);
            v->setY(v->y() - 20);
            v->setVisible(false);
        },
        {.owner = owner()});
    // There is no seat and no hand here, so the card takes the plain move and not the special one,
    // whatever its number.
    moveCardToDiscard("", view, nullptr, 0);
}

void MauMauGameScreen::discardCard(const std::string& pos, const std::string& cardId,
                                   const std::vector<std::string>& hand, int orientation, int discardSize) {
    hideLoadingIcon();
    removeCardHighlights();
    auto view = getCard(cardId);
    auto& list = hands[pos];
    if (!view || std::find(list.begin(), list.end(), view) == list.end()) {
        // A card the seat does not hold is not taken from elsewhere; the hand is still laid out.
        log().warn("A play of a card that seat {} does not hold was not shown: {}", pos, cardId);
        if (pos == myPlayerPos) selectedCard.reset();
        adjustCardsOnHand(pos, hand);
        return;
    }
    // The size counts this card, so its index is one less: a pile of 12 gives 11. The move starts
    // before the card leaves the list, and view keeps it alive in between.
    moveCardToDiscard(pos, view, &hand, discardSize - 1, orientation);
    selectedCard.reset();
    removeCardOnHand(cardId, list);
    adjustCardsOnHand(pos, hand);
    // An empty hand means that this was the seat's last card, so the effects of its number below
    // are skipped.
    if (hand.empty()) return;
    const auto card = MauMauCard::read(cardId);
    if (!card) return;
    punishment.onDiscard(card->number, true);
    // Read by showNewPlayTimeMauMau, which starts no ring for this seat while the value stands.
    if (card->number == MauMauCard::SEVEN) justPlayedSeven = pos;
    if (card->number == MauMauCard::JACK && pos != myPlayerPos) showAnimationJ(pos);
}

// Removes the first view with this code and leaves the hand unchanged if there is none.
void MauMauGameScreen::removeCardOnHand(const std::string& code, std::vector<CardPtr>& hand) {
    const auto at =
        std::find_if(hand.begin(), hand.end(), [&](const CardPtr& c) { return c->value() == code; });
    if (at != hand.end()) hand.erase(at);
}

void MauMauGameScreen::moveCardToDiscard(const std::string& pos, const CardPtr& card,
                                         const std::vector<std::string>* hand, int indexToMove,
                                         int orientation) {
    if (!card) return;
    TableSound::stopLoop();
    // The card is made unplayable and deselected before the check for the pile, so this holds even
    // when there is nowhere to move it.
    disableCardToPlay(card);
    if (card == selectedCard) selectedCard.reset();
    card->setSelected(false);
    auto discard = getObj("discard");
    if (!discard) return;
    // An index below zero, as from a pile size of 0, is raised to 0. The offset shifts the card
    // right and up by the same amount, with a little random scatter on top.
    const int offset = MauMauPile::discardOffset(std::max(0, indexToMove));
    const double x = discard->x() + offset + chaos(chaosOnDiscard),
                 y = discard->y() - offset + chaos(chaosOnDiscard);
    const double tilt = chaos(chaosOnDiscard), scale = discard->scaleX();
    const auto number = MauMauCard::read(card->value());
    std::weak_ptr<Card> weak = card;
    // The hand is copied into the closure, because the caller's vector may be gone when the queue
    // reaches this card. A null hand becomes an empty one.
    auto joinPile = [this, weak, pos, hand = hand ? *hand : std::vector<std::string>{}] {
        auto v = weak.lock();
        if (!v) return;
        hidePunishmentMessage();
        // The card joins the pile when its move starts, not when it is queued or lands.
        // moveCardFromDeckToDiscard relies on this to tell whether the card is already flying.
        graphicDiscard.push_back(v);
        sortCardLayers(pos, hand);
        cardsLayer->addChild(v);
        v->setVisible(true);
        v->setFliped(false);
        v->showCard(false);
        TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
    };
    auto landed = [this, weak] {
        if (auto v = weak.lock()) cardSentToDiscard(v);
    };
    auto badgeOut = [this] {
        if (auto badge = clip("chosenSuit"); badge && badge->visible()) badge->gotoAndPlay("out");
    };
    // The special move needs a number that calls for it and cards left in the hand, so a winning
    // card takes the plain move below. So does a code that cannot be read as a card.
    if (hand && !hand->empty() && number && MauMauPile::needsSpecialAnimation(number->number)) {
        std::vector<pf::AnimationPtr> group;
        // First stage: the card grows to 1.25 over the centre of the pile. It does not join
        // graphicDiscard yet; that is left to the second stage.
        group.push_back(pf::Tween::to(*card, 0.5,
                                      {{"x", discard->x()},
                                       {"y", discard->y()},
                                       {"scaleX", 1.25},
                                       {"scaleY", 1.25},
                                       {"rotation", chaos(chaosOnDiscard2)}},
                                      {.ease = pf::Ease::quadInOut,
                                       .onStart =
                                           [this, weak, pos, badgeOut] {
                                               auto v = weak.lock();
                                               if (!v) return;
                                               cardsLayer->addChild(v);
                                               v->setVisible(true);
                                               v->setFliped(false);
                                               v->showCard(false);
                                               badgeOut();
                                               putOutBolaPunishment(pos);
                                           },
                                       .owner = owner()}));
        // Second stage: the delay of 0.8 leaves the card enlarged for 0.3 s after the 0.5 s
        // flight, then it shrinks into its scattered place on the pile.
        group.push_back(pf::Tween::to(
            *card, 0.4, {{"x", x}, {"y", y}, {"scaleX", scale}, {"scaleY", scale}, {"rotation", tilt}},
            {.delay = 0.8,
             .ease = pf::Ease::quadInOut,
             .onStart = joinPile,
             .onComplete = landed,
             .owner = owner()}));
        // A queen also turns the direction arrow: a received -1 is shown as 1, and any other value
        // as -1. The delay of 0.9 puts this just after the card starts to settle.
        if (number->number == MauMauCard::QUEEN)
            if (auto queen = getObj("animacaoQ"); queen)
                if (auto anchor = getObj("animacaoPlaceholder"))
                    group.push_back(pf::Tween::to(
                        *queen, 1, {{"x", anchor->x()}, {"y", anchor->y()}},
                        {.delay = 0.9,
                         .onStart = [this,
                                     orientation] { refreshOrientation(orientation == -1 ? 1 : -1, false); },
                         .owner = owner()}));
        animTimeline->appendMultiple(group);
        return;
    }
    // In the plain move one tween does everything: the card joins the pile and the suit badge
    // leaves as it starts, and landed runs at its end.
    cardsLayer->addChild(card);
    animTimeline->append(pf::Tween::to(
        *card, 0.6, {{"x", x}, {"y", y}, {"scaleX", scale}, {"scaleY", scale}, {"rotation", tilt}},
        {.ease = pf::Ease::quadInOut,
         .onStart =
             [joinPile, badgeOut] {
                 joinPile();
                 badgeOut();
             },
         .onComplete = landed,
         .owner = owner()}));
}

void MauMauGameScreen::cardSentToDiscard(const CardPtr& card) {
    const int n = static_cast<int>(graphicDiscard.size());
    // Visibility is worked out again for the whole pile, since each new card changes n and with it
    // which cards show. The landed card is then shown whatever the rule gave.
    for (int i = 0; i < n; ++i) graphicDiscard[i]->setVisible(MauMauPile::discardShows(i, n));
    card->setVisible(true);
    card->setFliped(false);
    card->showCard(false);
    if (auto discard = getObj("discard")) gameScreen->addChild(discard);
    // Reports the landed card by its code, so this must run once for each card that reaches the
    // pile.
    propagateMethod("animationEnd", pf::List::make({pf::Value(card->value())}));
}

void MauMauGameScreen::createCardOnDiscard(const std::string& cardId) {
    auto view = createCard(cardId, getObj("discard"), false);
    auto discard = getObj("discard");
    if (!view || !discard) {
        log().warn("A pile card that is no Mau-Mau card was left: {}", cardId);
        return;
    }
    cardsLayer->addChild(view);
    fadeInAfterRefresh(view);
    const int n = static_cast<int>(graphicDiscard.size());
    // Integer division raises the pile one step for every ten cards: with 23 on it, n / 10 is 2,
    // so the card sits 4 to the right and 6 up before the scatter.
    const double x = discard->x() + (n / 10) * 2 + chaos(chaosOnDiscard);
    const double y = discard->y() - (n / 10) * 3 + chaos(chaosOnDiscard);
    std::weak_ptr<Card> weak = view;
    // A tween of zero length places the card without a visible flight, yet still runs the two
    // callbacks that add it to the pile and finish its landing.
    pf::Tween::to(*view, 0, {{"x", x}, {"y", y}, {"rotation", chaos(chaosOnDiscard)}},
                  {.onStart =
                       [this, weak] {
                           if (auto v = weak.lock()) graphicDiscard.push_back(v);
                       },
                   .onComplete =
                       [this, weak] {
                           if (auto v = weak.lock()) cardSentToDiscard(v);
                       },
                   .owner = owner()});
}

void MauMauGameScreen::resetGraphicDiscard(const std::string& cardId) {
    // The pile is emptied even if the card is not found, so afterwards it holds one card or none.
    graphicDiscard.clear();
    if (auto view = getCard(cardId)) graphicDiscard.push_back(view);
}

// ---------------------------------------------------------------------- the refill of the deck

void MauMauGameScreen::onMoveLastCardToTemp(const std::string& cardId) {
    auto view = getCard(cardId);
    auto discard = getObj("discard");
    if (!view || !discard) {
        log().warn("The card set aside for a refill is not on the table: {}", cardId);
        return;
    }
    // Moves the card aside, right of and above the pile, so it stays in view while the others turn
    // over. Being queued, it comes before the refill steps requested after it.
    animTimeline->append(
        pf::Tween::to(*view, 1, {{"x", discard->x() + 50}, {"y", discard->y() - 100}, {"rotation", 30}},
                      {.owner = owner()}));
}

void MauMauGameScreen::onFaceDownDiscardPile(const std::vector<std::string>& cardsIds) {
    std::vector<pf::AnimationPtr> group;
    for (const auto& code : cardsIds) {
        auto view = getCard(code);
        // Codes without a view are skipped, so the group can end up smaller than the list, or
        // empty.
        if (!view) continue;
        std::weak_ptr<Card> weak = view;
        group.push_back(pf::Tween::delayedCall(0.1,
                                               [weak] {
                                                   if (auto v = weak.lock()) {
                                                       v->setFliped(true);
                                                       v->showCard(false);
                                                   }
                                               },
                                               {.owner = owner()}));
    }
    if (!group.empty()) animTimeline->appendMultiple(group);
}

void MauMauGameScreen::onDiscardToDeck(const std::vector<std::string>& cardsIds) {
    auto deck = getObj("deck");
    if (!deck) return;
    std::vector<pf::AnimationPtr> group;
    const int count = static_cast<int>(cardsIds.size());
    const std::string first = cardsIds.empty() ? "" : cardsIds.front();
    // Runs from the last id to the first: for ids a, b, c the moves are added as c, b, a. The card
    // named first is therefore the last in the group.
    for (auto it = cardsIds.rbegin(); it != cardsIds.rend(); ++it) {
        auto view = getCard(*it);
        if (!view) continue;
        const bool isFirst = *it == first;
        group.push_back(pf::Tween::to(*view, 1,
                                      {{"x", deck->x()}, {"y", deck->y()}, {"rotation", deck->rotation()}},
                                      {.onComplete =
                                           [this, isFirst, count, first] {
                                               // Every card has this callback, but only the first
                                               // id rebuilds the deck, so the count and the backs
                                               // are set once and not for each card.
                                               if (!isFirst) return;
                                               // Counts all the ids received, including those that
                                               // had no view to move.
                                               deckSize_ = count;
                                               for (auto* stack : {&deckCardBacks1, &deckCardBacks2})
                                                   for (const auto& back : *stack) {
                                                       back->setVisible(true);
                                                       cardsLayer->addChild(back);
                                                   }
                                               updateTopCard(first);
                                           },
                                       .owner = owner()}));
    }
    // The pile's cards are the deck now: only the card set aside stays on the pile.
    std::erase_if(graphicDiscard, [&](const CardPtr& c) {
        return std::find(cardsIds.begin(), cardsIds.end(), c->value()) != cardsIds.end();
    });
    if (!group.empty()) animTimeline->appendMultiple(group);
}

void MauMauGameScreen::moveLastCardToDiscardPile(const std::string& cardId) {
    auto view = getCard(cardId);
    auto discard = getObj("discard");
    if (!view || !discard) {
        log().warn("The card set aside for a refill is not on the table: {}", cardId);
        return;
    }
    std::weak_ptr<Card> weak = view;
    // The pile is cut down to this card on landing, not at once, so cards still moving in earlier
    // steps are not affected. The card is looked up again by its code at that moment.
    animTimeline->append(
        pf::Tween::to(*view, 1, {{"x", discard->x()}, {"y", discard->y()}, {"rotation", discard->rotation()}},
                      {.onComplete = [this, cardId] { resetGraphicDiscard(cardId); }, .owner = owner()}));
}

// ---------------------------------------------------------------------- direction, re-entry, passing

void MauMauGameScreen::refreshOrientation(int orientation, bool mustRefresh) {
    auto arrow = clip("sentido");
    if (!arrow) return;
    arrow->setVisible(true);
    // 1 shows "horario"; any other value, 0 included, shows "antihorario".
    arrow->gotoAndStop(orientation == 1 ? "horario" : "antihorario");
    if (mustRefresh) fadeInAfterRefresh(arrow);
}

void MauMauGameScreen::showButtons() {
    const bool mine = currentPlayerPosition == myPlayerPos;
    for (const char* name : {"sort_button", "pass_button", "maumau_button", "acusate_button"})
        if (auto b = clip(name)) {
            b->setVisible(true);
            // Attaching again does no harm, because addButtonFeedback removes the old listeners
            // first.
            addButtonFeedback(name);
            fadeInAfterRefresh(b);
        }
    if (auto b = clip("sort_button")) b->gotoAndStop(mine ? 1 : 3);
    if (auto b = clip("pass_button")) b->gotoAndStop(mine ? 1 : 3);
    // Needs both the player's turn and at most five cards in hand: with six the button is inactive
    // even in turn. The label goes through getMauMauButtonLabel to match the locale.
    if (auto b = clip("maumau_button"))
        b->gotoAndStop(getMauMauButtonLabel(mine && hands[myPlayerPos].size() <= 5 ? "normal" : "inactive"));
    if (auto b = clip("acusate_button")) b->gotoAndStop(1);
}

void MauMauGameScreen::pass() {
    // Queued, so the sound follows the moves already waiting and does not play over them.
    queueStep(0.1, [] { TableSound::play(GameSoundsFiles::MAUMAU_PASS_SFX); });
}

// ---------------------------------------------------------------------- the end of a match

void MauMauGameScreen::endMatch(const pf::MapPtr& gameInfo) {
    // The wait starts after the moves already queued, so the last card lands before the end screen
    // comes up.
    queueStep(END_SCREEN_WAIT_S, [this, gameInfo] { endMatchMauMau(gameInfo); });
}

void MauMauGameScreen::endMatchMauMau(const pf::MapPtr& gameInfo) {
    // A missing gameInfo is replaced by an empty map, so the end screen is given a map in either
    // case.
    endScreen = std::make_shared<MauMauEndScreen>(gameInfo ? gameInfo : pf::Map::make(),
                                                  std::static_pointer_cast<MauMauGameScreen>(self()),
                                                  playerByPosition);
    interfaceLayer->addChild(endScreen);
    gameScreen->addChild(interfaceLayer);
    // Made transparent before it is filled, so the content first appears with the fade.
    endScreen->setAlpha(0);
    endScreen->showInfo();
    animTimeline->append(pf::Tween::to(*endScreen, 1, {{"alpha", 1}}, {.owner = owner()}));
    // Comes after the fade in the queue, so the cards are taken away about a second after the end
    // screen has become opaque.
    queueStep(1, [this] {
        TableSound::playLoop(GameSoundsFiles::FINAL_SCREEN_SOUND);
        clearCards();
    });
}

void MauMauGameScreen::clearCards() {
    // The braces copy both lists, so the loop does not depend on the members while views are
    // removed. A card in both lists has no parent the second time and is skipped.
    for (const auto& list : {cards, graphicDiscard})
        for (const auto& c : list)
            if (c && c->parent()) c->parent()->removeChild(c);
    cards.clear();
    graphicDiscard.clear();
    // The seats stay in the map and only their cards go.
    for (auto& [seat, hand] : hands) hand.clear();
    selectedCard.reset();
    // Set to zero before updateTopCard, so that it runs with the deck already counted as empty.
    deckSize_ = 0;
    updateTopCard("a");
}

void MauMauGameScreen::onGameEnded() {
    initScreen();
    GameScreen::onGameEnded();
}

}  // namespace zt
