// The Buraco family table's stock, pile counters and deal: what the
// controller tells the table before and while it deals.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/value/Convert.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// Deals a hand card by card: beginDistribution2 clears the last hand off the table,
// distributeBuraco is then called once for each card and flies one view from the stock to its
// seat, and showUI brings up the counters and the discard's top card. The steps share hands,
// deckSize, initTopCard and initRefresh, so the clearing has to come before the first card. With
// refresh set, the same path rebuilds a hand already in play: its cards start without the
// staggered delays of a fresh deal.
Logger& dealLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

}  // namespace

void BuracoGameScreen::addDealMethods(pf::MethodTable& t) {
    t.add("createDeck", &BuracoGameScreen::createDeck)
        .add("refreshDiscardSize", &BuracoGameScreen::refreshDiscardSize)
        .add("beginDistribution2", &BuracoGameScreen::beginDistribution2, {pf::Value(false)})
        .add("distributeBuraco", &BuracoGameScreen::distributeBuraco, {pf::Value(false), pf::Value(false)});
    addHandMethods(t);
}

// A negative size is logged and then handled as 0, so the stock counter is hidden and the rest of
// the setup still runs. For 104 the two feet of 11 cards each come off: 104 - 22 = 82.
void BuracoGameScreen::createDeck(int size) {
    if (size < 0) {
        dealLog().warn("createDeck with a negative size: " + std::to_string(size));
        size = 0;
    }
    discardSize = 0;
    // A restore sends the whole two-deck pack without jokers; the stock is that less the two feet.
    setDeckSize(size == 104 ? 82 : size);
    armStockAndPile();
}

// The size passed in is ignored; showUI writes the number from graphicDiscard. The two-second wait
// and one-second fade equal those distributeBuraco gives a restored card.
void BuracoGameScreen::refreshDiscardSize(int size) {
    (void)size;
    // The counter shows the pile's views; after a restore it fades in with them.
    if (auto counter = getObjAs<pf::DisplayObjectContainer>("count_discard_back"))
        if (auto t = counter->getChild<pf::TextField>("size")) {
            t->setAlpha(0);
            pf::Tween::to(*t, 1, {{"alpha", 1}}, {.delay = 2, .owner = owner()});
        }
}

void BuracoGameScreen::setDeckSize(int size) {
    // Stored before the counter clip is looked up, so showUI can still decide from deckSize
    // whether to show the counter if the clip was not there at this call.
    deckSize = std::max(0, size);
    auto counter = gameScreen ? gameScreen->getChild<pf::MovieClip>("count_back") : nullptr;
    if (!counter) return;
    counter->setVisible(deckSize > 0);
    if (auto t = counter->getChild<pf::TextField>("size")) t->setText(std::to_string(deckSize));
}

void BuracoGameScreen::beginDistribution() {
    GameScreen::beginDistribution();
    beginDistribution2(false);
}

// Has to run before any card of the new hand is sent, because it drops every view in cards and
// empties each seat's list.
void BuracoGameScreen::beginDistribution2(bool refresh) {
    initRefresh = refresh;
    handEnd_.onNewHandDealt();
    southHandSystem.clear();
    // distributeBuraco adds one for each south card, so the count has to start from zero with each
    // hand.
    southHandLocks = 0;
    waitingForHandSort = false;
    selectedCards.clear();
    isSelecting = false;
    // The last hand's views leave the table with the new deal.
    for (const auto& c : cards) {
        removeEventsFromCard(c);
        if (c && c->parent()) c->parent()->removeChild(c.get());
    }
    cards.clear();
    graphicDiscard.clear();
    discardSize = 0;
    // The seats stay as keys and just their views go: distributeBuraco looks the seat up in hands
    // and turns away one it does not find.
    for (auto& [seat, views] : hands) views.clear();
    clearMeldArea();
    handEnd_.setEndMatchShowed(false);
    if (hasLocalSystemAchievements()) sendAchievement("onGameStarted");
    boughtThisTurn = boughtThisTurnDiscard = firstBuy = false;
    pileGestures_.setShowingDiscard(false);
    clickedOnTrash = false;
    if (auto counter = getObj("count_discard_back")) counter->setVisible(false);
    // The meld layers stay above the cards dealt onto the table clip.
    if (gameScreen) {
        gameScreen->addChild(cardsOnMeldsLayer);
        gameScreen->addChild(labelsLayer);
    }
    pf::OwnerRef alive = owner();
    // A fresh deal's first card waits 1 second, so the counters appear 0.2 seconds before it when
    // both are queued together. showUI reads initTopCard only when it runs, which lets
    // distributeBuraco calls made in the meantime supply it.
    pf::Tween::delayedCall(0.8,
                           [this, alive] {
                               if (alive.alive()) showUI();
                           },
                           {.owner = owner()});
}

void BuracoGameScreen::distributeBuraco(const std::string& pos, const std::string& piece, int deckSizeParam,
                                        const pf::Value& handValue, const std::string& topCard, bool refresh,
                                        bool load) {
    // Returning here keeps hands[pos] below from creating an entry for the seat, and
    // soundWave.at(pos) from throwing on a name outside its four. With two players EAST and WEST
    // are refused as well.
    if (hands.find(pos) == hands.end() || (isTwoPlayers() && pos != "SOUTH" && pos != "NORTH")) {
        dealLog().warn("distributeBuraco to an unknown seat: " + pos);
        return;
    }
    const auto hand = pf::ValueTraits<std::vector<std::string>>::fromValue(handValue);
    handEnd_.setEndMatchShowed(false);
    auto& list = hands[pos];
    // In a fresh deal hand is taken to end with this very card, so a hand of 4 gives index 3. In a
    // restore the place is the number of views already listed for the seat.
    const int index =
        refresh ? static_cast<int>(list.size()) : std::max(0, static_cast<int>(hand.size()) - 1);
    auto card = makeCardView(piece, getObj("deck1"), true);
    if (pos == "SOUTH") southHandSystem = hand;
    // Index 10 is the eleventh card, which completes a dealt hand; in a fresh deal its delay below
    // is 1 + 0.1 * 10 = 2 seconds.
    const bool last = index == 10;
    const double delay = refresh ? 0 : 1 + 0.1 * index;
    auto base = seatBase(pos);
    if (!base) return;
    if (refresh) {
        if (gameScreen) gameScreen->addChild(card);
        card->setAlpha(0);
        pf::Tween::to(*card, 1, {{"alpha", 1}}, {.delay = 2, .owner = owner()});
    }
    card->setScaleX(base->scaleX());
    card->setScaleY(base->scaleY());
    const int n = static_cast<int>(refresh ? hand.size() : hand.size());
    double x = base->x(), y = base->y();
    if (pos == "SOUTH") {
        x = refresh ? getSouthHandPositionX(index, n) : base->x() + index * getHandSpace(n);
        y = refresh ? getSouthHandPositionY(index, n) : base->y();
        ++southHandLocks;
    } else if (faceUp) {
        card->setFliped(false);
        setCardToNormal(card);
        const pf::Point place = reveal_.getCardFaceUpPlace(pos, index, 11);
        x = place.x;
        y = place.y;
    } else {
        // A fresh deal spaces for the full 11 cards, so early cards land where they will stay; a
        // restore uses the hand's real size. North runs towards smaller x: with p = 10 its third
        // card sits 20 from the base in landscape and 2 * 8.2 = 16.4 in portrait. East runs
        // towards smaller y, and so does west in portrait.
        const double p = getSmallHandSpace(refresh ? n : 11);
        if (pos == "NORTH")
            x -= index * (p - (isLandscape() ? 0 : 1.8));
        else if (pos == "EAST" || !isLandscape())
            y -= index * p;
        else
            y += index * p;
    }
    static const std::map<std::string, int> soundWave = {
        {"SOUTH", 0}, {"NORTH", 1}, {"EAST", 2}, {"WEST", 3}};
    // At each index just one seat sounds, so parallel flights do not pile up the same noise: SOUTH
    // at 0, 4 and 8, NORTH at 1, 5 and 9, EAST at 2, 6 and 10, WEST at 3 and 7.
    const bool sound = !refresh && index % 4 == soundWave.at(pos);
    pf::OwnerRef alive = owner();
    // The stock count changes as the card takes off, and the card is added to the table again at
    // that moment, which draws it above those that left earlier. cardSentToHand takes over on
    // landing.
    auto flight = pf::Tween::to(*card, getCardTime(refresh),
                                {{"x", x},
                                 {"y", y},
                                 {"rotation", base->rotation()},
                                 {"scaleX", base->scaleX()},
                                 {"scaleY", base->scaleY()},
                                 {"alpha", refresh ? base->alpha() : 1}},
                                {.delay = delay,
                                 .ease = pf::Ease::cubicOut,
                                 .onStart =
                                     [this, alive, card, pos, deckSizeParam, sound] {
                                         if (!alive.alive()) return;
                                         setDeckSize(deckSizeParam);
                                         if (gameScreen) gameScreen->addChild(card);
                                         if (pos == "SOUTH") card->setFliped(false);
                                         if (sound) playCardSound();
                                     },
                                 .onComplete =
                                     [this, alive, card, pos, hand, last, refresh, load] {
                                         if (alive.alive())
                                             cardSentToHand(card, pos, hand, last, refresh, "", load);
                                     },
                                 .owner = owner()});
    if (animTimeline) animTimeline->insert(flight);
    card->setVisible(true);
    if (card->getSuit() == "x" || card->getSuit() == "y")
        for (const auto& mark : {card->valorBuraco(), card->naipeBuraco()})
            if (mark) mark->setVisible(false);
    // Listed at once and not on landing, since the next restored card for this seat takes its
    // index from the size of this list.
    list.push_back(card);
    initTopCard = topCard;
    initRefresh = refresh;
}

void BuracoGameScreen::showUI() {
    if (auto back = getObj("hand_south_fundo")) back->setVisible(true);
    // showUI runs with every deal, but the press handler may be attached only once; a second one
    // would answer each press twice.
    if (!uiShown) {
        uiShown = true;
        if (auto strip = getObj("hand_south_event", guiLayer.get());
            strip || (strip = getObj("hand_south_event")))
            strip->on<pf::MouseEvent>(
                pf::MouseEvent::MOUSE_DOWN,
                [this](pf::MouseEvent& e) { pileGestures_.onPlayerHandPress(&e); }, owner());
    }
    if (auto counter = getObj("count_back")) counter->setVisible(deckSize > 0);
    if (auto counter = getObjAs<pf::DisplayObjectContainer>("count_discard_back")) {
        counter->setVisible(true);
        if (auto t = counter->getChild<pf::TextField>("size"))
            t->setText(std::to_string(graphicDiscard.size()));
    }
    if (auto trash = getObj("trash")) trash->setVisible(true);
    if (auto lock = scoreboardLayer->getChildByName("tranca_lock")) lock->setVisible(false);
    updateTopCard(initTopCard);
}

int BuracoGameScreen::handCount(const std::string& seat) const {
    auto it = hands.find(seat);
    return it == hands.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace zt
