// The card objects, the two piles and the start of each deal of the Scala 40 table: the draw pile holds a
// card object only where one is shown or needed, the discard pile shows its top cards and every eighth,
// and the deal flies every hand's cards out of the draw pile in one step of the animation queue.
#include <algorithm>

#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TableLog.h"
#include "sound/GameSoundsFiles.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

/// A recycled or dealt pile shows its top card and every eighth one.
bool shownInPile(size_t index, size_t size) {
    // For 20 cards this is true at indexes 0, 8, 16 and 19. A pile of one shows its single card,
    // which is both bottom and top.
    return index + 1 == size || index % 8 == 0;
}

}  // namespace

// ---------------------------------------------------------------------- card objects

CardPtr Scala40GameScreen::createCard(const std::string& cardId) {
    // Makes a card lying face down on the draw pile, hidden and deaf to touch, so that it can be
    // made at any moment without being seen. Whoever needs it shows and enables it later.
    auto card = std::make_shared<Card>(gameType);
    const std::string code = cardId.empty() ? "o01a" : cardId;
    card->setValue(code);
    // The back shows the other deck's colour than the code's deck letter.
    card->setDeckColor(code.size() > 3 && code[3] == 'a' ? "b" : "a");
    // The scale comes from the discard anchor and the place from the deck anchor; if either is
    // missing, the card keeps its defaults for that part.
    if (auto discard = getObj("discard")) card->setScale(discard->scaleX());
    if (auto deck = getObj("deck")) {
        card->setRotation(deck->rotation());
        card->setX(deck->x());
        card->setY(deck->y());
    }
    card->setFliped(true);
    card->showCard(false);
    // A new child goes in front of those already there, which is why callers that make a card
    // beneath another must raise the upper one again.
    if (gameScreen) gameScreen->addChild(card);
    card->setVisible(false);
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
    if (card->cardMeldMark()) card->cardMeldMark()->setVisible(false);
    // This list holds the objects made here, whichever pile or hand they move to. findCard
    // searches it and moveCardsToDeck clears the screen from it, so a card left out would stay on
    // the table.
    cards.push_back(card);
    return card;
}

// Called again after a card gets its real code, since the joker's look depends on the number and
// the code may have changed since the object was made.
void Scala40GameScreen::adjustCard(const CardPtr& card) {
    if (!card) return;
    if (card->getNumber() == "00") adjustCardJoker(card);
    adjustCard10(card);
}

void Scala40GameScreen::adjustCardJoker(const CardPtr& card) {
    // Covers both a null card and a card without a joker clip, so callers need not check either.
    auto joker = card ? card->joker() : nullptr;
    if (!joker) return;
    joker->gotoAndStop(2);
    // The cast gives null when the child is missing or is not a movie clip, and that part of the
    // joker is then left as it is.
    if (auto colour = std::dynamic_pointer_cast<pf::MovieClip>(joker->getChildByName("jokerColor")))
        colour->gotoAndStop(1);
    if (auto suit = std::dynamic_pointer_cast<pf::MovieClip>(joker->getChildByName("suit")))
        suit->gotoAndStop(13);
}

CardPtr Scala40GameScreen::findCard(const std::string& code) const {
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        if (*it && (*it)->value() == code) return *it;
    return nullptr;
}

void Scala40GameScreen::playCardSound() {
    TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
}

// ---------------------------------------------------------------------- the draw pile

CardPtr Scala40GameScreen::topDeckCard() {
    // Pile slots start out empty and get their object only on reaching the top. The pile's length
    // is therefore right at all times, and a null result means no cards are left, not that an
    // object is missing.
    if (deckList.empty()) return nullptr;
    if (!deckList.back()) {
        deckList.back() = createCard();
        if (auto deck = getObj("deck")) {
            deckList.back()->setX(deck->x());
            deckList.back()->setY(deck->y());
        }
    }
    return deckList.back();
}

// Takes the top card off the pile and returns it, or null when the pile is empty. Without reveal
// the new top is neither coded nor shown, and newTopCode has no effect: a caller that passes false
// must do both itself, usually in a queued step.
CardPtr Scala40GameScreen::removeCardFromDeck(const std::string& newTopCode, bool reveal) {
    CardPtr card = topDeckCard();
    if (!card) {
        scala40TableLog().warn("removeCardFromDeck: the draw pile is empty");
        return nullptr;
    }
    deckList.pop_back();
    if (!reveal) return card;
    if (auto top = topDeckCard()) {
        if (!newTopCode.empty()) top->setValue(newTopCode);
        top->setVisible(true);
        if (deckList.size() > 1) {
            // The slot below gets its object here, so that a card is visible under the top one
            // when the top is taken away.
            if (!deckList[deckList.size() - 2]) {
                auto below = createCard();
                deckList[deckList.size() - 2] = below;
                // The card just made was added in front, so the top card is raised over it again.
                moveToTop(top);
            }
            deckList[deckList.size() - 2]->setVisible(true);
        }
    }
    return card;
}

// The null test is more than a precaution: the pile holds empty slots, and searching it for a null
// pointer would find one and report a card.
bool Scala40GameScreen::isDeckCard(const CardPtr& card) const {
    return card && std::find(deckList.begin(), deckList.end(), card) != deckList.end();
}

bool Scala40GameScreen::isDiscardCard(const CardPtr& card) const {
    return card && std::find(discardList.begin(), discardList.end(), card) != discardList.end();
}

// ---------------------------------------------------------------------- the deal

void Scala40GameScreen::distributeCardsScala40(int size, const Ids& discardPile, const pf::MapPtr& hands,
                                               const std::string& firstPosition, const std::string& topCard,
                                               bool refresh, const std::string& currentPlayer,
                                               bool isBuying) {
    // Tested here although createDeck tests the same limits: a refusal inside createDeck alone
    // would return quietly and the deal would go on with the old piles and hands.
    if (!WireNumber::fits(size, DECK_CARDS, "distributeCardsScala40") ||
        !WireNumber::fits(static_cast<double>(discardPile.size()), DECK_CARDS,
                          "distributeCardsScala40 discard"))
        return;
    if (scoreboard) scoreboard->setVisible(true);
    // Must come before any card is dealt: it empties the hands and fills the pile with size slots,
    // from which each dealt card then takes one. The size therefore counts the cards about to be
    // dealt as well.
    createDeck(size, discardPile, refresh);
    meldsLocal.clear();
    // A seat that is missing, or whose value is not a list, counts as an empty hand and is passed
    // over in the deal.
    auto handOf = [&hands](const std::string& seat) {
        return hands && hands->hasValue(seat) && hands->get(seat).isList()
                   ? pf::fromValue<Ids>(hands->get(seat))
                   : Ids{};
    };
    const Ids mine = handOf(myPlayerPos);
    labelOpenButton(mine.size() >= static_cast<size_t>(HAND_SIZE));
    buying = isBuying;
    dealNamesTurn_ = true;
    static const std::vector<std::string> order = {"SOUTH", "WEST", "NORTH", "EAST"};
    // The fixed order is rotated to begin with the first seat: NORTH at index 2 gives NORTH, EAST,
    // SOUTH, WEST. An unknown seat falls back to the last entry, giving EAST, SOUTH, WEST, NORTH.
    auto start = std::find(order.begin(), order.end(), firstPosition);
    if (start == order.end()) start = order.end() - 1;
    std::vector<std::string> dealing;
    for (size_t k = 0; k < order.size(); ++k)
        dealing.push_back(order[(static_cast<size_t>(start - order.begin()) + k) % order.size()]);
    // In a new deal card i of each hand leaves after i tenths of a second and flies for a quarter:
    // the 13th, at i = 12, leaves at 1.2 s and lands at 1.45 s. A rebuild puts the cards in place
    // at once.
    const double between = refresh ? 0 : 0.1, flight = refresh ? 0 : 0.25;
    // The user's hand anchor is placed for the number of cards before any is laid out against it.
    if (refresh)
        if (auto hand = getObj("hand_south")) hand->setX(handAnchorX(mine.size()));
    std::vector<pf::AnimationPtr> group;
    std::vector<CardPtr> dealt;
    // Cards go out a round at a time, one to each seat, and a seat with a shorter hand drops out
    // of the later rounds.
    for (size_t i = 0; i < static_cast<size_t>(HAND_SIZE) + 1; ++i)
        for (const auto& seat : dealing) {
            const Ids codes = handOf(seat);
            // The 14th card of a hand only comes with a rebuild, where a hand may hold it.
            if (codes.size() <= i ||
                (i == static_cast<size_t>(HAND_SIZE) && !(refresh && codes.size() == 14)))
                continue;
            // The pile loses its card during this loop, before anything moves on screen; only the
            // flights are collected for the queue.
            for (auto& t : distributeHand(seat, codes, i, static_cast<double>(i) * between, flight))
                group.push_back(t);
            // On a rebuild the cards are picked out of the hands again so that they can be faded
            // in together below.
            if (refresh)
                if (auto c = getCardAtList(codes[i], getHandList(seat))) dealt.push_back(c);
        }
    // The next card to be drawn shows its deck on the pile's back before the cards fly.
    std::weak_ptr<Card> top = topDeckCard();
    // Read after the loop, so this is the card the deal leaves on top, not one that was dealt.
    if (auto c = top.lock(); c && !topCard.empty()) c->setValue(topCard);
    group.insert(group.begin(), step(0, [top] {
                     if (auto c = top.lock()) c->setVisible(true);
                 }));
    // The rebuilt cards are already in place, so they appear by fading in over 0.4 s instead of
    // flying.
    if (refresh)
        for (const auto& c : dealt) {
            c->setAlpha(0);
            group.push_back(pf::Tween::to(*c, 0.4, {{"alpha", 1}}, {.owner = owner()}));
        }
    queueGroup(group);
    // Queued behind the group, so the hand is ordered and the buttons appear only when the cards
    // have landed.
    queue(1, [this, refresh] { finishDeal(refresh); });
    firstPlayerOfTheRound = currentPlayer;
    initCardsProperties();
}

// Runs from the queue once the cards are on the table. A rebuild keeps the hand in the order it
// came and marks its melds, while a new deal has the hand ordered here.
void Scala40GameScreen::finishDeal(bool refresh) {
    if (refresh)
        showMeldsInHand(southHandList);
    else
        orderCards(southHandList, true);
    propagateMethod("onReadyToPlay", pf::List::make());
    showSortButton();
    if (Screen::isLandscape())
        if (auto help = getObj("help_btn")) help->setVisible(true);
    // A rebuilt hand becomes touchable here, after its cards have faded in.
    if (refresh)
        for (const auto& c : southHandList) enableCardToPlay(c);
    updateDiscardLabel(static_cast<int>(discardList.size()));
    // The tween is stopped before its pointer is dropped; dropping the pointer alone need not end
    // it.
    if (showCardsTween) showCardsTween->kill();
    showCardsTween.reset();
}

// Turns the pile's top card into card i of a hand and returns its flight for the caller to queue.
std::vector<pf::AnimationPtr> Scala40GameScreen::distributeHand(const std::string& position, const Ids& hand,
                                                                size_t i, double delay, double duration) {
    // Checked before the pile is touched, so an index past the end or an empty code costs the pile
    // no card.
    if (i >= hand.size() || hand[i].empty()) return {};
    CardPtr card = removeCardFromDeck("", false);
    if (!card) return {};
    // The new code sets the back to its own deck.
    card->setValue(hand[i]);
    // Must follow the new code, because adjustCard decides by the card's number.
    adjustCard(card);
    // A zero duration means a rebuild: the card would appear in its slot at once, so it stays
    // transparent until distributeCardsScala40 fades it in.
    if (duration == 0) card->setAlpha(0);
    return moveCardToHand(card, position, delay, duration, true, false);
}

// Puts the user's hand in the order of the given codes, once: the flag set near the end turns
// later calls away until it is cleared elsewhere.
void Scala40GameScreen::endDistribution(const Ids& hand) {
    if (isCardsSelectable) return;
    Cards ordered;
    for (const auto& code : hand) {
        CardPtr c;
        // The seats are searched in this order and the first match is taken, so a code held by two
        // seats gives the user's own card, as SOUTH comes first.
        for (const auto& seat : {"SOUTH", "NORTH", "WEST", "EAST"})
            if ((c = getCardAtList(code, getHandList(seat)))) break;
        if (!c) continue;
        // Raising the cards one by one in list order makes each overlap the one before it, as in a
        // fanned hand.
        moveToTop(c);
        ordered.push_back(c);
    }
    isCardsSelectable = true;
    // The hand becomes the cards found, in the order of their codes; when none is found the
    // present hand stays.
    if (!ordered.empty()) southHandList = ordered;
}

// ---------------------------------------------------------------------- making the piles

void Scala40GameScreen::createDeck(int size, const Ids& discardPile, bool refresh) {
    (void)refresh;
    // Both sizes are tested before clearLists, so a refused deck leaves the table and its lists
    // untouched.
    if (!WireNumber::fits(size, DECK_CARDS, "createDeck") ||
        !WireNumber::fits(static_cast<double>(discardPile.size()), DECK_CARDS, "createDeck discard"))
        return;
    queue(0.1, [this] {
        for (const char* name : {"deck", "myPlayerArea", "trash_area"})
            if (auto o = getObj(name)) o->setVisible(true);
        // In portrait the area is made visible but fully transparent, so it is there without being
        // drawn.
        if (auto mine = getObj("myPlayerArea"); mine && !Screen::isLandscape()) mine->setAlpha(0);
    });
    // Clears the previous deal before new cards are made; done later, it would sweep the new ones
    // away with the old.
    clearLists();
    deckSize = size;
    // A size of 50 makes 50 empty slots and no objects; topDeckCard fills a slot when it is
    // needed.
    deckList.assign(static_cast<size_t>(deckSize), nullptr);
    if (auto t = getObj("trash_area")) moveToTop(t);
    auto discard = getObj("discard");
    std::vector<pf::AnimationPtr> group;
    const size_t n = discardPile.size();
    for (size_t i = 0; i < n; ++i) {
        auto card = createCard(discardPile[i]);
        card->setValue(discardPile[i]);
        adjustCard(card);
        discardList.push_back(card);
        if (discard) {
            card->setX(discard->x());
            card->setY(discard->y());
            card->setRotation(discard->rotation());
        }
        // The same choice as in shownInPile: the top card and each eighth from the bottom.
        const bool visible = i + 1 == n || i % 8 == 0;
        std::weak_ptr<Card> weak = card;
        group.push_back(step(0.1, [this, weak, visible] {
            auto c = weak.lock();
            if (!c) return;
            moveToTop(c);
            c->setFliped(false);
            c->showCard(false);
            // Only cards that will be seen are formatted; the hidden ones are just turned face up
            // in their place.
            if (visible) formatCardInHand(c);
            c->setVisible(visible);
        }));
    }
    // The draw pile's cards take their 0.1 s step in the same group; their clips are made when the pile's
    // top needs them, so the step has nothing more to do for them.
    if (group.empty() && deckSize > 0) group.push_back(step(0.1, [] {}));
    if (!group.empty()) queueGroup(group);
    // Queued after the cards are laid, so the badges end up in front of them and the top discard
    // takes touches only once it is shown.
    queue(1, [this] {
        updateDeckLabels(true);
        if (!discardList.empty()) enableCardToPlay(discardList.back(), true);
        updateScoreboardIndex();
    });
}

// Rebuilds the draw pile from the list it is given, reusing the card objects already on the table,
// so that the player sees the discards turn over and fly across.
void Scala40GameScreen::moveTrashToDrawDeck(const Ids& deckListParam) {
    if (!WireNumber::fits(static_cast<double>(deckListParam.size()), DECK_CARDS, "moveTrashToDrawDeck"))
        return;
    // The list comes with the top card first, while the pile keeps its top at the back: A, B, C is
    // stored as C, B, A, and A is the next card drawn.
    Ids bottomFirst(deckListParam.rbegin(), deckListParam.rend());
    // The piles change at once, as a draw reported right after takes the new pile's top card; the cards
    // turn and fly to the draw pile when the queue reaches them, after what it shows before.
    discardList.clear();
    deckList.clear();
    deckSize = static_cast<int>(bottomFirst.size());
    auto deck = getObj("deck");
    std::vector<pf::AnimationPtr> group;
    for (size_t i = 0; i < bottomFirst.size(); ++i) {
        CardPtr card = findCard(bottomFirst[i]);
        if (!card) {
            // A card the table never showed: made now, so the pile holds what the counterpart says.
            scala40TableLog().warn("moveTrashToDrawDeck: no card {}; a new one is made", bottomFirst[i]);
            card = createCard(bottomFirst[i]);
        }
        // The former top of the discard pile was touchable, so each card is switched off as it
        // changes piles.
        disableCardToPlay(card);
        deckList.push_back(card);
        const bool visible = shownInPile(i, bottomFirst.size());
        std::weak_ptr<Card> weak = card;
        group.push_back(pf::Tween::to(*card, 0.5,
                                      {{"x", deck ? deck->x() : card->x()},
                                       {"y", deck ? deck->y() : card->y()},
                                       {"rotation", deck ? deck->rotation() : 0}},
                                      {.onStart =
                                           [this, weak, visible] {
                                               auto c = weak.lock();
                                               if (!c) return;
                                               // The cards turn face down as the flight starts;
                                               // until then they lie face up on the discard pile.
                                               c->setFliped(true);
                                               c->showCard(false);
                                               moveToTop(c);
                                               c->setVisible(visible);
                                           },
                                       .owner = owner()}));
    }
    // Fixed now, so that a draw made before the flight ends does not alter the count shown for the
    // new pile.
    const int count = deckSize;
    group.push_back(step(0.1, [this, count] { updateDeckLabel(count); }));
    // An empty step of a tenth of a second separates the flight from whatever was queued before
    // it.
    queue(0.1, [] {});
    queueGroup(group);
}

// ---------------------------------------------------------------------- clearing the table

void Scala40GameScreen::moveCardsToDeck() {
    // Takes the current cards off the screen; none of them travels to the pile. The objects leave
    // when the queue reaches the step, so animations already waiting can still show them.
    if (cards.empty()) return;
    Cards old;
    // The swap empties the list at once, so cards created right after this call are not among
    // those the queued step removes. The step's copy also keeps the old ones alive until then.
    old.swap(cards);
    queue(0.1, [this, old] {
        for (const auto& c : old) {
            if (!c) continue;
            disableCardToPlay(c);
            // Moves still running are ended before the card leaves its parent, so they do not go
            // on driving an object that is off the screen.
            pf::Tween::killTweensOf(*c);
            if (c->parent()) c->parent()->removeChild(c);
        }
    });
}

// The lists are empty when this returns, although the old cards stay on screen until the queue
// takes them away. A caller may refill the lists straight after it, as createDeck does.
void Scala40GameScreen::clearLists() {
    moveCardsToDeck();
    deckList.clear();
    discardList.clear();
    southHandList.clear();
    westHandList.clear();
    northHandList.clear();
    eastHandList.clear();
    meldsLocal.clear();
    // Both single pointers refer to cards of the old deal, so they are dropped with the lists.
    lastBoughtCard.reset();
    currentCardSelected.reset();
}

// ---------------------------------------------------------------------- count badges

void Scala40GameScreen::updateDeckLabels(bool initTrash) {
    // The two deck pictures give way to real cards, but the hidden deck object still serves as the
    // anchor that gives the pile its place and rotation.
    hideChild("deck");
    hideChild("deck2");
    for (const char* name : {"count_back", "deck_size_text", "count_discard_back", "discard_size_text"})
        if (auto o = getObj(name)) o->setVisible(true);
    // The discard count is read from the pile as it is when this runs, not as it was when the deck
    // was made.
    if (initTrash) setText(gameScreen, "discard_size_text", std::to_string(discardList.size()));
    // Raised after the cards have been laid, since those were brought to the front one by one and
    // would cover the badges.
    for (const char* name : {"count_back", "deck_size_text", "count_discard_back", "discard_size_text"})
        if (auto o = getObj(name)) moveToTop(o);
}

// Callers pass the count they took when the pile changed, so the figure follows the animation and
// not the live pile. A negative count shows as 0.
void Scala40GameScreen::updateDeckLabel(int size) {
    setText(gameScreen, "deck_size_text", std::to_string(std::max(0, size)));
    for (const char* name : {"count_back", "deck_size_text"})
        if (auto o = getObj(name)) moveToTop(o);
}

// Works like updateDeckLabel for the discard pile; it is called as a card lands, leaves or takes
// off, each of which may have put a card over the badge.
void Scala40GameScreen::updateDiscardLabel(int size) {
    setText(gameScreen, "discard_size_text", std::to_string(std::max(0, size)));
    for (const char* name : {"count_discard_back", "discard_size_text"})
        if (auto o = getObj(name)) moveToTop(o);
}

void Scala40GameScreen::trashAnimation() {
    // A short blink: the area fades to 0.6 in 0.3 s, and the second tween, delayed by the same 0.3
    // s, restores it by 0.4 s.
    auto area = getObj("trash_area");
    if (!area) return;
    pf::Tween::to(*area, 0.3, {{"alpha", 0.6}}, {.owner = owner()});
    pf::Tween::to(*area, 0.1, {{"alpha", 1}}, {.delay = 0.3, .owner = owner()});
}

// ---------------------------------------------------------------------- the first discard

void Scala40GameScreen::moveFirstCardToTrash(const std::string& cardId, const std::string& newTopCard) {
    // Set even if no card can be turned up; boughtDiscardPile reads it to leave the highlight off.
    isFirstBuy = true;
    // The piles change at once, so that a draw reported before this step is shown finds the pile as
    // the counterpart left it; only the card's flight waits for the deal.
    CardPtr card = removeCardFromDeck(newTopCard, false);
    // An empty pile ends it here: the discard pile stays as it was and nothing is queued.
    if (!card) return;
    // The pile's new top shows the back of the next card to be drawn.
    if (auto top = topDeckCard(); top && !newTopCard.empty()) top->setValue(newTopCard);
    if (card->value() != cardId) {
        // The pile disagrees with the counterpart: the counterpart's card is the one turned up.
        scala40TableLog().error("Invalid top deck card: {}", cardId);
        card->setValue(cardId);
    }
    // From here on the card belongs to the discard pile, so a draw from that pile reported now
    // finds it, although on screen it has yet to move.
    discardList.push_back(card);
    // Both counts are taken after the card has changed piles and travel with the step, so later
    // draws do not show early.
    const int count = deckCount();
    const int size = static_cast<int>(discardList.size());
    std::weak_ptr<Card> weak = card;
    queue(1, [this, weak, count, size] {
        // The new top card is shown before the old one flies off, so the pile does not look empty
        // as the card leaves.
        if (auto top = topDeckCard()) {
            top->setVisible(true);
            if (deckList.size() > 1 && deckList[deckList.size() - 2])
                deckList[deckList.size() - 2]->setVisible(true);
            moveToTop(top);
        }
        auto c = weak.lock();
        if (!c) return;
        // The code may have been corrected above, so the look is fitted to it before the face is
        // turned up.
        adjustCard(c);
        c->setFliped(false);
        c->showCard(false);
        formatCardInHand(c);
        updateDiscardLabel(size);
        auto discard = getObj("discard");
        // Made inside the step, so the flight starts from where the card lies then; with no
        // discard anchor it turns over on the spot.
        queueGroup({pf::Tween::to(*c, 0.3,
                                  {{"x", discard ? discard->x() : c->x()},
                                   {"y", discard ? discard->y() : c->y()},
                                   {"rotation", discard ? discard->rotation() : 0}},
                                  {.onStart =
                                       [this, weak, count] {
                                           if (auto card = weak.lock()) {
                                               moveToTop(card);
                                               card->setVisible(true);
                                           }
                                           // The draw pile's count drops as the card takes off,
                                           // while the discard count was already raised before the
                                           // flight.
                                           updateDeckLabel(count);
                                       },
                                   .owner = owner()})});
    });
}

}  // namespace zt
