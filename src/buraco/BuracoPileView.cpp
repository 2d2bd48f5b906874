// The stock and the deal: the stock's counter and back, the tap on the stock,
// and each dealt card's flight from the stock to its seat.
#include "buraco/BuracoPileView.h"

#include <algorithm>
#include <map>

#include "buraco/BuracoGameScreen.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/value/Convert.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// Uses the game screen's logger name, so the deal's warnings appear among the table's own.
Logger& dealLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

}  // namespace

// A count of 104 becomes 82, that is 104 less 22; any other count is used as given, and a negative
// one is logged and taken as 0. It may run for each deal, since armStockAndPile attaches its
// listeners only once.
void BuracoPileView::createDeck(int size) {
    if (size < 0) {
        dealLog().warn("createDeck with a negative size: " + std::to_string(size));
        size = 0;
    }
    discardSize = 0;
    // A restore sends the whole two-deck pack without jokers; the stock is that less the two feet.
    setDeckSize(size == 104 ? 82 : size);
    armStockAndPile();
}

void BuracoPileView::refreshDiscardSize(int size) {
    (void)size;
    // The counter shows the pile's views; after a restore it fades in with them.
    if (auto counter = table_.getObjAs<pf::DisplayObjectContainer>("count_discard_back"))
        if (auto t = counter->getChild<pf::TextField>("size")) {
            // The same two-second wait and one-second fade that distributeBuraco gives the
            // restored hands, so they appear together.
            t->setAlpha(0);
            pf::Tween::to(*t, 1, {{"alpha", 1}}, {.delay = 2, .owner = table_.owner()});
        }
}

// The count is stored even when the counter is not on the screen; only the text is skipped.
void BuracoPileView::setDeckSize(int size) {
    deckSize = std::max(0, size);
    auto counter = table_.gameScreen ? table_.gameScreen->getChild<pf::MovieClip>("count_back") : nullptr;
    if (!counter) return;
    if (auto t = counter->getChild<pf::TextField>("size")) t->setText(std::to_string(deckSize));
}

// Deals one card: makes its view, works out its place in the seat's hand, then flies it there. The
// counter, the south hand's lock and the sound wait for the flight's start, and the hand view
// takes over when it lands.
void BuracoPileView::distributeBuraco(const std::string& pos, const std::string& piece, int deckSizeParam,
                                      const pf::Value& handValue, const std::string& topCard, bool refresh,
                                      bool load) {
    BuracoHandView& hands = table_.handView();
    if (!hands.hasHand(pos) || (table_.isTwoPlayers() && pos != "SOUTH" && pos != "NORTH")) {
        dealLog().warn("distributeBuraco to an unknown seat: " + pos);
        return;
    }
    const auto hand = pf::ValueTraits<std::vector<std::string>>::fromValue(handValue);
    table_.handEnd().setEndMatchShowed(false);
    // Each dealt card starts the table's melds afresh: the last hand's melds leave with the first card.
    table_.melds().clearMeldArea(true);
    // In a live deal the hand already includes this card, so one card gives index 0 and a delay of
    // 1 s, and eleven give index 10, a delay of 2 s and the last flag. A refresh counts the views
    // already in the hand instead.
    const int index = refresh ? hands.handCount(pos) : std::max(0, static_cast<int>(hand.size()) - 1);
    auto card = hands.makeCardView(piece, table_.getObj("deck1"), true);
    if (pos == "SOUTH") hands.setSouthHand(hand);
    const bool last = index == 10;
    const double delay = refresh ? 0 : 1 + 0.1 * index;
    auto base = hands.seatBase(pos);
    if (!base) return;
    if (refresh) {
        if (table_.gameScreen) table_.gameScreen->addChild(card);
        // The restored hands fade in together with their seat's marker and the stock's count.
        std::vector<pf::DisplayObjectPtr> fading = {card, base};
        if (auto counter = table_.getObjAs<pf::MovieClip>("count_back"); counter && counter->visible())
            fading.push_back(counter->getChildByName("size"));
        for (const auto& o : fading) {
            // The counter may have no size child, which would leave a null in the list.
            if (!o) continue;
            o->setAlpha(0);
            pf::Tween::to(*o, 1, {{"alpha", 1}}, {.delay = 2, .owner = table_.owner()});
        }
    }
    card->setScaleX(base->scaleX());
    card->setScaleY(base->scaleY());
    const int n = static_cast<int>(hand.size());
    double x = base->x(), y = base->y();
    // The south hand fans to the right, spaced for the cards held so far. Hands shown face up take
    // their places from the reveal, and the others use the small spacing below.
    if (pos == "SOUTH") {
        x = base->x() + index * hands.getHandSpace(n);
        y = base->y();
    } else if (hands.isFaceUp()) {
        card->setFliped(false);
        hands.setCardToNormal(card);
        const pf::Point place = table_.reveal().getCardFaceUpPlace(pos, index, 11);
        x = place.x;
        y = place.y;
    } else {
        // Spaced for a full hand of eleven from the start, so earlier cards need not shift as more
        // arrive. With p = 10, index 3 puts a north card 30 to the left in landscape and 3 * 8.2 =
        // 24.6 in portrait. West runs toward larger y in landscape only.
        const double p = hands.getSmallHandSpace(11);
        if (pos == "NORTH")
            x -= index * (p - (BuracoGameScreen::isLandscape() ? 0 : 1.8));
        else if (pos == "EAST" || !BuracoGameScreen::isLandscape())
            y -= index * p;
        else
            y += index * p;
    }
    static const std::map<std::string, int> soundWave = {
        {"SOUTH", 0}, {"NORTH", 1}, {"EAST", 2}, {"WEST", 3}};
    // Seats share the same delay for the same index, so one seat sounds for each step: south on 0,
    // 4 and 8, north on 1, 5 and 9, east on 2, 6 and 10, west on 3 and 7. The lookup throws for a
    // seat name outside the map.
    const bool sound = index % 4 == soundWave.at(pos);
    pf::OwnerRef alive = table_.owner();
    // On a refresh the seat's marker was just set to alpha 0, so the flight aims for 0 and leaves
    // the raising to the fade above.
    auto flight =
        pf::Tween::to(*card, BuracoGameScreen::getCardTime(refresh),
                      {{"x", x},
                       {"y", y},
                       {"rotation", base->rotation()},
                       {"scaleX", base->scaleX()},
                       {"scaleY", base->scaleY()},
                       {"alpha", refresh ? base->alpha() : 1.0}},
                      {.delay = delay,
                       .ease = pf::Ease::cubicOut,
                       .onStart =
                           [this, alive, card, pos, deckSizeParam, sound] {
                               if (!alive.alive()) return;
                               // Set at take-off, not when the card is queued, so the counter goes
                               // down card by card with the flights.
                               setDeckSize(deckSizeParam);
                               if (table_.gameScreen) table_.gameScreen->addChild(card);
                               if (pos == "SOUTH") {
                                   table_.handView().lockSouthHand();
                                   card->setFliped(false);
                               }
                               if (sound) table_.playCardSound();
                           },
                       .onComplete =
                           [this, alive, card, pos, hand, last, refresh, load] {
                               if (alive.alive())
                                   table_.handView().cardSentToHand(card, pos, hand, last, refresh, "", load);
                           },
                       .owner = table_.owner()});
    if (table_.animTimeline) table_.animTimeline->insert(flight);
    card->setVisible(true);
    // Cards of these two suits show no value or suit mark; a mark that does not exist is skipped.
    if (card->getSuit() == "x" || card->getSuit() == "y")
        for (const auto& mark : {card->valorBuraco(), card->naipeBuraco()})
            if (mark) mark->setVisible(false);
    // Must come after index is read: on a refresh the index is the hand's count, and adding the
    // card earlier would shift it one place.
    hands.addToHand(pos, card);
    // Kept for showUI, which shows the card back from it; the value from the latest dealt card
    // stands.
    initTopCard = topCard;
}

// Leaves stockArmed and uiShown set, because the listeners they guard last as long as the table
// and must not be added again for the next deal.
void BuracoPileView::clearForDeal() {
    graphicDiscard.clear();
    discardSize = 0;
    firstBuy = false;
    if (auto counter = table_.getObj("count_discard_back")) counter->setVisible(false);
}

// Can be called for each deal: the visibility and the pile count are refreshed every time, while
// the hand strip's listener is added on the first call only.
void BuracoPileView::showUI() {
    if (auto back = table_.getObj("hand_south_fundo")) back->setVisible(true);
    if (!uiShown) {
        uiShown = true;
        // Prefers the strip in the GUI layer and falls back to a lookup without a layer.
        if (auto strip = table_.getObj("hand_south_event", table_.guiLayer.get());
            strip || (strip = table_.getObj("hand_south_event")))
            strip->on<pf::MouseEvent>(
                pf::MouseEvent::MOUSE_DOWN,
                [this](pf::MouseEvent& e) { table_.pileGestures().onPlayerHandPress(&e); }, table_.owner());
    }
    if (auto counter = table_.getObj("count_back")) counter->setVisible(true);
    if (auto counter = table_.getObjAs<pf::DisplayObjectContainer>("count_discard_back")) {
        counter->setVisible(true);
        if (auto t = counter->getChild<pf::TextField>("size"))
            t->setText(std::to_string(graphicDiscard.size()));
    }
    if (auto trash = table_.getObj("trash")) trash->setVisible(true);
    if (auto lock = table_.getScoreboardLayer()->getChildByName("tranca_lock")) lock->setVisible(false);
    updateTopCard(initTopCard);
}

void BuracoPileView::armStockAndPile() {
    // With no game screen the flag stays unset, so a later createDeck can still arm the stock and
    // the pile.
    if (stockArmed || !table_.gameScreen) return;
    stockArmed = true;
    if (auto deck = std::dynamic_pointer_cast<pf::Sprite>(table_.gameScreen->getChildByName("deck_area"))) {
        deck->setButtonMode(true);
        deck->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { onStockTap(&e); }, table_.owner());
    }
    if (auto pile = table_.gameScreen->getChildByName("discard_area")) {
        // Above every card view, so the pile's gestures are never covered.
        table_.gameScreen->removeChild(pile);
        table_.getScoreboardLayer()->addChild(pile);
        if (auto s = std::dynamic_pointer_cast<pf::Sprite>(pile)) s->setButtonMode(true);
        table_.pileGestures().armPileGestures(pile);
    }
}

// Only sends the request to buy; the stock's count changes later, through setDeckSize. The hint
// about taking the pile is dropped, as the player has chosen the stock.
void BuracoPileView::onStockTap(pf::MouseEvent* e) {
    if (table_.hidePlayersIfShown()) return;
    if (!table_.isMyTurn()) {
        table_.errorMessage(GameScreen::getString("notyourturn"));
        return;
    }
    table_.showLoadingIcon(e, e ? e->stageX : 0, e ? e->stageY : 0);
    table_.propagateMethod("onPlay", pf::List::make({pf::Value("BUY")}));
    table_.pileGestures().cancelHowToBuyMessage();
}

// Takes a bare back letter or a full card id, whose fourth character is that letter: "c05a05"
// gives "a" and shows deck2, while "b" shows deck1. An empty string, or one of two or three
// characters, leaves the backs as they are.
void BuracoPileView::updateTopCard(const std::string& topCardDeck) {
    std::string letter = topCardDeck;
    if (letter.size() > 1) letter = letter.size() > 3 ? letter.substr(3, 1) : "";
    if (letter.empty()) return;
    if (auto d1 = table_.getObj("deck1")) d1->setVisible(letter == "b");
    if (auto d2 = table_.getObj("deck2")) d2->setVisible(letter == "a");
    table_.updateDeckAndFootCardBack();
}

}  // namespace zt
