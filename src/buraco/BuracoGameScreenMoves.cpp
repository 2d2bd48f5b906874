// The Buraco family table's card moves: a view flying into a hand, onto a
// meld or onto the pile, what each move does as it starts, and the stock
// and foot piles that follow the cards.
#include <algorithm>
#include <cmath>

#include "buraco/BuracoGameScreen.h"
#include "graphics/cards/Card.h"
#include "graphics/table/TableSound.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

// Writes the number into the counter's "size" field. A null counter, one that is not a container,
// or one without that field is passed over silently.
void setCounter(const pf::DisplayObjectPtr& counter, const std::string& text) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(counter);
    if (!c) return;
    if (auto t = c->getChild<pf::TextField>("size")) t->setText(text);
}

}  // namespace

// ================================================================ into a hand

pf::TweenPtr BuracoGameScreen::moveCardToHand(const std::string& pos, const CardPtr& card, int cardIndex,
                                              const std::vector<std::string>& hand, const HandMove& move) {
    // Works out the card's resting place from seat, index and hand size, then returns the flight.
    // onStartMoveToHand runs at take-off and cardSentToHand at landing. A null card, a seat
    // without a base or an unknown seat name gives a null tween, which callers must expect.
    if (!card) return nullptr;
    if (card->selected()) {
        card->onSelected();
        removeItem(selectedCards, card);
    }
    hideLoadingIcon();
    const int n = static_cast<int>(hand.size());
    double x = 0, y = 0;
    pf::DisplayObjectPtr base = seatBase(pos);
    // Checked before southHandLocks is raised: a lock taken without a flight would have no landing
    // to release it.
    if (!base) return nullptr;
    if (pos == "SOUTH") {
        TableSound::stopLoop();
        // One lock per card in flight, released in cardSentToHand. Three cards on their way hold
        // it at 3 until they land one by one.
        ++southHandLocks;
        x = getSouthHandPositionX(cardIndex, n);
        y = getSouthHandPositionY(cardIndex, n);
        onSouthCardIncoming();
    } else if (pos == "NORTH" || pos == "EAST" || pos == "WEST") {
        const double p = getSmallHandSpace(n);
        x = base->x();
        y = base->y();
        // At a table for two the EAST seat is laid out like NORTH, in a row instead of a column.
        const bool asNorth = pos == "NORTH" || (isTwoPlayers() && pos == "EAST");
        // A face-up table ignores the seat base's position and takes the place from reveal_,
        // because open cards need another spacing than closed ones.
        if (faceUp) {
            setCardToNormal(card);
            const pf::Point place = reveal_.getCardFaceUpPlace(pos, cardIndex, n);
            x = place.x;
            y = place.y;
        } else if (asNorth) {
            // Cards run leftwards from the base. With a spacing of 20, card 3 sits 60 to the left
            // in landscape and 3 * 18.2 = 54.6 in portrait, where each step is 1.8 tighter.
            x -= cardIndex * (p - (isLandscape() ? 0 : 1.8));
        } else if (pos == "EAST" || !isLandscape()) {
            // The side columns run in opposite directions: EAST climbs from its base, and so does
            // WEST in portrait, while WEST in landscape goes down.
            y -= cardIndex * p;
        } else {
            y += cardIndex * p;
        }
    } else {
        return nullptr;
    }
    // The copy drops the pile details for other seats, so onStartMoveToHand never takes its
    // card-by-card branch for them: their first card from the pile already sets the counter to 0.
    HandMove m = move;
    if (pos != "SOUTH") {
        m.discardSize = 0;
        m.firstBuy = false;
    }
    // Callbacks can fire after the screen is gone. Each one asks this reference before it touches
    // the screen through its captured pointer.
    pf::OwnerRef alive = owner();
    return createTween(
        card, base, getCardTime(), x, y, move.delay,
        [this, alive, pos, card, cardIndex, hand, m] {
            if (alive.alive()) onStartMoveToHand(pos, card, cardIndex, hand, m);
        },
        [this, alive, pos, card, hand, m] {
            if (alive.alive()) cardSentToHand(card, pos, hand, false, false, m.origin);
        },
        false, false, 1);
}

// Runs as the card takes off, so the counters and piles change in step with the animation and not
// when the move was queued. The origin decides which pile gives up the card, and the card is then
// layered, turned and given its sound.
void BuracoGameScreen::onStartMoveToHand(const std::string& pos, const CardPtr& card, int cardIndex,
                                         const std::vector<std::string>& hand, const HandMove& move) {
    if (gameScreen) gameScreen->addChild(card);
    setCardToNormal(card);
    const bool fromStock = move.origin == "deck1";
    // A negative deckSize means no count came with the move, so the screen lowers its own: 40
    // becomes 39. Otherwise the branch below takes the given count as it is. The size is set
    // before updateTopCard, which reads it.
    if (fromStock && move.deckSize < 0) {
        setDeckSize(deckSize - 1);
        card->setHighlight3(true);
        updateTopCard(move.topCard);
    } else if (move.deckSize >= 0 && move.origin != "discard" && move.origin != "foot") {
        setDeckSize(move.deckSize);
        card->setHighlight3(true);
        updateTopCard(move.topCard);
    } else if (move.origin == "discard") {
        auto counter = getObj("count_discard_back");
        // Here the pile is counted down card by card. For a pile of 5, places 0 to 3 get highlight
        // 4 and place 4 gets highlight 3, and each card lowers the counter by one.
        if (isClosedPile() && move.firstBuy) {
            if (move.discardPlace == move.discardSize - 1)
                card->setHighlight3(true);
            else
                card->setHighlight4(true);
            discardSize = std::max(0, discardSize - 1);
            setCounter(counter, std::to_string(discardSize));
        } else {
            // Otherwise the whole pile goes at once: the first card to start sets the counter to
            // 0, and the others repeat that without effect.
            discardSize = 0;
            setCounter(counter, "0");
            if (move.discardSize == 1)
                card->setHighlight4(true);
            else
                card->setHighlight3(true);
        }
        // Indexing creates the seat's list if it has none yet. The search keeps a card already
        // listed from being entered twice.
        auto& list = hands[pos];
        if (std::find(list.begin(), list.end(), card) == list.end()) list.push_back(card);
        card->setVisible(true);
        card->setAlpha(1);
        if (pos == "SOUTH") pileGestures_.setShowingDiscard(false);
        graphicDiscard.clear();
    } else if (move.origin == "foot") {
        updateFoot(pos, move.footNumber);
    }
    // updateTopCard leaves the stock as it is when it is given no letter, so an exhausted stock is
    // hidden here in any case.
    if (deckSize <= 0)
        for (const char* n : {"deck1", "deck2"})
            if (auto d = getObj(n)) d->setVisible(false);
    sortCardLayers(pos, hand);
    // Added again because sortCardLayers has just reordered the hand, and the moving card should
    // pass over it.
    if (gameScreen) gameScreen->addChild(card);
    // Only SOUTH's cards, or all of them on a face-up table, show their face in the hand.
    card->setFliped(!(pos == "SOUTH" || faceUp));
    // One sound per group: a foot sounds with its card at hand index 0, other origins with the
    // card at place 0, so a pile of five is heard once.
    const bool soundCard = move.origin == "foot" ? cardIndex == 0 : move.discardPlace == 0;
    if (soundCard) playCardSound();
}

// ================================================================ onto a meld

pf::DisplayObjectPtr BuracoGameScreen::meldCardBase(const std::string& pos) const {
    // Tries the small base once the side's rows have reached their limit, then the normal base,
    // then SOUTH's seat base. The last may be missing too, so the result can be null.
    const bool mine = isMyTeamSeat(pos);
    auto base = getObj(mine ? (reachedMaxLines ? "meld_south_base_small" : "meld_south_base")
                            : (reachedMaxLines ? "meld_north_base_small" : "meld_north_base"));
    if (!base) base = getObj(mine ? "meld_south_base" : "meld_north_base");
    if (!base) base = seatBase("SOUTH");
    return base;
}

BuracoGameScreen::Tweens BuracoGameScreen::moveCardToMeld(const std::string& pos, const CardPtr& card,
                                                          const std::vector<std::string>& meld, int indexMeld,
                                                          int cardIndex, double x, double y, double delay,
                                                          bool refresh) {
    // Collects every tween of the move for the caller: the points pop-up if the card was selected,
    // the flight, and the late change of layer. A null card gives an empty group.
    Tweens group;
    if (!card) return group;
    hideLoadingIcon();
    hints_.onCardLeavesForTable();
    hideHandHelps();
    auto base = meldCardBase(pos);
    removeEventsFromCard(card);
    // In a restore the card goes straight to the meld layer at alpha 0 and fades in after 2 s, so
    // its flight is not seen from the start.
    if (refresh && cardsOnMeldsLayer) {
        cardsOnMeldsLayer->addChild(card);
        card->setVisible(true);
        card->setAlpha(0);
        pf::Tween::to(*card, 1, {{"alpha", 1}}, {.delay = 2, .owner = owner()});
    }
    if (card->selected()) {
        // Every card of the meld just played comes selected: each shows its points as it lands.
        card->onSelected();
        // The pop-up's tweens come held for the group; they play with it (at once in a restore).
        // Our card views stand on their centre: in rows the points come to rest centred over the
        // card, just above its top edge, clear of its own and the next card's corner.
        const bool columns = isMeldsVertical();
        // With a base scale of 0.5 this is 57, so in rows a card at y 400 gets its points at 400 -
        // 57 + 35 - 12 = 366. Without a base the scale counts as 0.34. abs keeps a mirrored base
        // from giving a negative height.
        const double halfHeight = 114 * (base ? std::abs(base->scaleY()) : 0.34);
        auto popup = reveal_.showCardPoints(card, columns ? x : x - 20,
                                            columns ? y : y - halfHeight + 35 - 12, cardIndex, pos);
        for (const auto& t : popup) t->resume();
        group.insert(group.end(), popup.begin(), popup.end());
    }
    removeItem(selectedCards, card);
    // Written anew by each call, whichever seat moves, so it describes only the latest card sent
    // to a meld.
    playedRedThree = isTranca() && pos == "SOUTH" && card->getNumber() == "03";
    pf::OwnerRef alive = owner();
    auto move = createTween(
        card, base, getCardTime(refresh), x, y, delay,
        [this, alive, card, indexMeld, cardIndex] {
            if (!alive.alive()) return;
            card->setHighlight3(false);
            card->setHighlight4(false);
            if (auto n = card->naipeBuraco(); n && !n->visible()) card->hideSuitValue();
            if (cardIndex == 0 && indexMeld == 0) playCardSound();
            card->setFliped(false);
        },
        [this, alive, card, pos, meld, indexMeld, cardIndex] {
            if (alive.alive()) cardSentToMeld(card, pos, meld, indexMeld, cardIndex);
        },
        false, false, refresh && base ? base->alpha() : 1);
    group.push_back(move);
    // An empty tween serves as a timer. With a card time of 0.3 and a delay of 0.2 the card lands
    // at 0.5, and this changes its layer at 0.7, after cardSentToMeld has run.
    group.push_back(pf::Tween::to(*card, 0.1, {},
                                  {.delay = getCardTime(refresh) + delay + 0.1,
                                   .onComplete =
                                       [this, alive, card] {
                                           if (alive.alive() && cardsOnMeldsLayer)
                                               cardsOnMeldsLayer->addChild(card);
                                       },
                                   .owner = owner()}));
    // Cleared when the move is created, not at landing.
    if (pos == "SOUTH") isMyFirstTurn = false;
    showDiscardHelp(false);
    return group;
}

// ================================================================ onto the pile

BuracoGameScreen::Tweens BuracoGameScreen::moveCardToDiscard(const std::string& pos, const CardPtr& card,
                                                             const std::vector<std::string>* hand, int size) {
    // Returns the flight to the pile plus, in some cases, one delayed extra: the closing animation
    // or the bots' reaction. The group is empty when the card or the "discard" place is missing.
    Tweens group;
    if (!card) return group;
    hideLoadingIcon();
    hints_.onCardLeavesForTable();
    TableSound::stopLoop();
    if (card->selected()) card->onSelected();
    removeItem(selectedCards, card);
    // A null hand means that none was given, while an empty one means this discard was the last
    // card. Only the latter waits 1 s and plays the closing clip.
    const bool goingOut = hand && hand->empty();
    const double wait = goingOut ? 1 : 0;
    auto place = getObj("discard");
    if (!place) return group;
    pf::OwnerRef alive = owner();
    // The caller's pointer may not outlive this call, so the callbacks keep a copy. hasHand
    // remembers whether there was a hand at all, since the copy alone cannot tell null from empty.
    const std::vector<std::string> rest = hand ? *hand : std::vector<std::string>{};
    const bool hasHand = hand != nullptr;
    auto move = pf::Tween::to(*card, getCardTime(),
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
                                       // Entered at take-off, so graphicDiscard already holds the
                                       // card while it is still flying.
                                       graphicDiscard.push_back(card);
                                       if (!pos.empty()) sortCardLayers(pos, rest);
                                       card->setVisible(true);
                                       card->setFliped(false);
                                       card->setHighlight3(false);
                                       card->setHighlight4(false);
                                       if (gameScreen) gameScreen->addChild(card);
                                       playCardSound();
                                   },
                               .onComplete =
                                   [this, alive, card, size, pos, rest, hasHand] {
                                       if (alive.alive())
                                           cardSentToDiscard(card, size, pos, hasHand ? &rest : nullptr);
                                   },
                               .owner = owner()});
    group.push_back(move);
    if (goingOut) {
        group.push_back(pf::Tween::delayedCall(1.5,
                                               [this, alive, place] {
                                                   if (!alive.alive()) return;
                                                   if (auto clip =
                                                           getObjAs<pf::MovieClip>("animacao_batida")) {
                                                       if (gameScreen) gameScreen->addChild(clip);
                                                       // The clip is placed relative to the pile by fixed
                                                       // offsets: for a pile at (400, 600) it goes to
                                                       // (170.55, 753.45).
                                                       clip->setX(place->x() - 229.45);
                                                       clip->setY(place->y() + 153.45);
                                                       clip->setVisible(true);
                                                       clip->gotoAndPlay(2);
                                                   }
                                               },
                                               {.owner = owner()}));
    } else if (isTreino() && isTranca() && isMyTurn() && card->getNumber() == "03") {
        // The user's three locks the pile: the bots may answer in the chat.
        group.push_back(pf::Tween::delayedCall(0.1,
                                               [this, alive] {
                                                   if (alive.alive()) attemptReactionBlock();
                                               },
                                               {.owner = owner()}));
    }
    hideHandHelps();
    showDiscardHelp(false);
    if (pos == "SOUTH") isMyFirstTurn = false;
    return group;
}

// Puts a card on the pile that comes from no seat. It is created at the pile's own place, so the
// returned tween mostly serves to time the sound, the entry in graphicDiscard and the landing,
// while a separate fade brings the card into view after 2 s.
pf::TweenPtr BuracoGameScreen::createCardOnDiscard(const std::string& cardId, int size) {
    auto place = getObj("discard");
    auto card = createCard(cardId, place, false);
    if (!card || !place) return nullptr;
    if (gameScreen) gameScreen->addChild(card);
    card->setAlpha(0);
    pf::Tween::to(*card, 1, {{"alpha", 1}}, {.delay = 2, .owner = owner()});
    if (card->selected()) card->onSelected();
    pf::OwnerRef alive = owner();
    return pf::Tween::to(*card, getCardTime(), {{"x", place->x()}, {"y", place->y()}},
                         {.ease = pf::Ease::linear,
                          .onStart =
                              [this, alive, card] {
                                  if (!alive.alive()) return;
                                  playCardSound();
                                  graphicDiscard.push_back(card);
                              },
                          .onComplete =
                              [this, alive, card, size] {
                                  if (alive.alive()) cardSentToDiscard(card, size);
                              },
                          .owner = owner()});
}

// ================================================================ stock and feet

void BuracoGameScreen::updateTopCard(const std::string& topCardDeck) {
    // Accepts a bare letter or a whole card id, whose fourth character is the letter: "c03a00"
    // gives "a". Two or three characters give nothing and leave the stock unchanged. Letter b
    // shows deck1 and a shows deck2; any other letter, or an empty stock, hides both.
    std::string letter = topCardDeck;
    if (letter.size() > 1) letter = letter.size() > 3 ? letter.substr(3, 1) : "";
    if (letter.empty()) return;
    if (auto d1 = getObj("deck1")) d1->setVisible(letter == "b" && deckSize > 0);
    if (auto d2 = getObj("deck2")) d2->setVisible(letter == "a" && deckSize > 0);
}

// The seat is lowered to match the clip names, so "SOUTH" with foot 1 leads to "foot_south1". Foot
// 1 or 2 leaves the table and the seat's two markers show which one it was.
void BuracoGameScreen::updateFoot(const std::string& pos, int chosenFootNumber) {
    std::string seat;
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (char ch : pos) seat += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (chosenFootNumber == 1 || chosenFootNumber == 2) {
        if (auto f = getObj("foot" + std::to_string(chosenFootNumber))) f->setVisible(false);
        if (auto m = getObj("foot_" + seat + "1")) m->setVisible(chosenFootNumber == 1);
        if (auto m = getObj("foot_" + seat + "2")) m->setVisible(chosenFootNumber == 2);
        return;
    }
    // Zero puts both feet back on the table and leaves the seat markers as they are. Any other
    // number changes nothing.
    if (chosenFootNumber == 0) {
        if (auto f = getObj("foot1")) f->setVisible(true);
        if (auto f = getObjAs<pf::MovieClip>("foot2")) {
            f->gotoAndStop(1);
            f->setVisible(true);
        }
    }
}

}  // namespace zt
