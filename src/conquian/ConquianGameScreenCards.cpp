#include <algorithm>

#include "conquian/ConquianGameScreen.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTurns.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& tableLog() {
    static Logger& l = Logger::getLogger("conquian::ConquianGameScreen");
    return l;
}

std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

/// "SOUTH", "EAST" or "NORTH" in any case; anything else is logged.
bool knownSeat(const std::string& call, const std::string& seat) {
    const std::string s = upper(seat);
    if (s == "SOUTH" || s == "EAST" || s == "NORTH") return true;
    tableLog().warn(call + " for a seat out of play: " + seat);
    return false;
}

bool holds(const std::vector<CardPtr>& list, const CardPtr& card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

bool drop(std::vector<CardPtr>& list, const CardPtr& card) {
    auto it = std::find(list.begin(), list.end(), card);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

/// The codes of a list of melds as the engine sends them.
std::vector<std::vector<std::string>> meldCodes(const pf::Value& melds) {
    std::vector<std::vector<std::string>> out;
    if (!melds.isList()) return out;
    for (const auto& m : *melds.list()) {
        std::vector<std::string> codes;
        if (m.isList())
            for (const auto& c : *m.list()) codes.push_back(c.toText());
        out.push_back(codes);
    }
    return out;
}

}  // namespace

std::vector<CardPtr>& ConquianGameScreen::getHandList(const std::string& seat) {
    const std::string s = upper(seat);
    if (s == "EAST") return eastHandList;
    if (s == "NORTH") return northHandList;
    return southHandList;
}

CardPtr ConquianGameScreen::createCard(const std::string& code) {
    auto card = std::make_shared<Card>(gameType);
    const bool placeholder = code.empty() || code == PLACEHOLDER_CODE;
    card->setValue(placeholder ? PLACEHOLDER_CODE : code);
    if (auto deck = marker("deck")) {
        card->setScale(deck->scaleX());
        card->setRotation(deck->rotation());
    }
    card->setFliped(true);
    card->setMouseChildren(false);
    card->setMouseEnabled(false);
    card->setVisible(false);
    if (!placeholder) cards.push_back(card);
    return card;
}

double ConquianGameScreen::getOffsetXOnHand(const std::string& seat, int index) {
    return upper(seat) == "SOUTH" ? index * SOUTH_HAND_CARD_SPACING : 0;
}

double ConquianGameScreen::getOffsetXOnBoard(const std::string& seat, int index) {
    const std::string s = upper(seat);
    if (s == "SOUTH") return index * meldCardSpacing;
    if (s == "NORTH") return index * OPPONENT_MELD_CARD_SPACING;
    return index * -OPPONENT_MELD_CARD_SPACING;
}

double ConquianGameScreen::meldGapOf(const std::string& seat) {
    const std::string s = upper(seat);
    if (s == "EAST") return -30;
    if (s == "NORTH") return 30;
    return 40;
}

void ConquianGameScreen::playCardSound() {
    TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
}

void ConquianGameScreen::updateScoreboardIndex() {
    if (scoreboard && scoreboard->parent()) scoreboard->parent()->addChild(scoreboard);
}

CardPtr ConquianGameScreen::getCard(const std::string& code) const {
    for (const auto& c : cards)
        if (c->value() == code) return c;
    return nullptr;
}

CardPtr ConquianGameScreen::takeCard(const std::string& code) {
    auto card = getCard(code);
    if (!card) return nullptr;
    drop(deckList, card);
    drop(discardList, card);
    for (const char* seat : {"SOUTH", "EAST", "NORTH"}) drop(getHandList(seat), card);
    for (auto& [seat, melds] : meldsInGame)
        for (auto& m : melds) drop(m, card);
    for (auto it = cambiarCardList.begin(); it != cambiarCardList.end();)
        it = it->second == card ? cambiarCardList.erase(it) : std::next(it);
    return card;
}

int ConquianGameScreen::getSouthHandPositionX(int index, int count) const {
    const int middle = isLandscape() ? 568 : 320;
    return middle - count * SOUTH_HAND_CARD_SPACING / 2 + index * SOUTH_HAND_CARD_SPACING + 33;
}

// ---------------------------------------------------------------------- layout

void ConquianGameScreen::place(const CardPtr& card, double x, double y, double scale, bool faceUp,
                               bool animate, bool hideOnArrival, double seconds) {
    // A card whose queued move to the pile has not run yet waits for it.
    if (!gameScreen || inFlight_.count(card.get())) return;
    const bool moves = card->x() != x || card->y() != y || card->scaleY() != scale;
    gameScreen->addChild(card);
    if (card->fliped() == faceUp) card->setFliped(!faceUp);
    const bool fading = card->alpha() < 1;
    pf::Tween::killTweensOf(*card);
    if (fading) fadeInRefreshed(card);
    if (!animate || refreshing || !moves) {
        card->setX(x);
        card->setY(y);
        card->setScale(scale);
        card->setVisible(!hideOnArrival);
        return;
    }
    card->setVisible(true);
    std::weak_ptr<Card> weak = card;
    pf::Tween::to(*card, seconds, {{"x", x}, {"y", y}, {"scaleX", scale}, {"scaleY", scale}},
                  {.onComplete =
                       [weak, hideOnArrival] {
                           if (auto c = weak.lock(); c && hideOnArrival) c->setVisible(false);
                       },
                   .owner = owner()});
}

void ConquianGameScreen::landed(const CardPtr& card) {
    // A card can be on its way twice, to the pile and then on to a board: one move ends here.
    if (auto it = inFlight_.find(card.get()); it != inFlight_.end()) inFlight_.erase(it);
}

void ConquianGameScreen::relayout(bool animate, double handMoveS, bool southHand) {
    auto deck = marker("deck");
    auto pile = marker("discard_area");
    if (!deck || !pile) return;
    // The stack slants up and left; only every tenth card is drawn, once the deck has been built.
    for (size_t i = 0; i < deckList.size(); ++i)
        place(deckList[i], deck->x() - static_cast<double>(i) / 2, deck->y() - static_cast<double>(i) / 4,
              deck->scaleX(), false, animate, !deckShown_ || i % 10 != 0);
    // Of the pile only the top two show.
    for (size_t i = 0; i < discardList.size(); ++i) {
        const auto& c = discardList[i];
        c->setMouseEnabled(false);
        place(c, pilePlaceX(i), pile->y(), pile->scaleX(), true, animate, i + 2 < discardList.size());
    }
    for (const auto& [seat, melds] : meldsInGame)
        for (const auto& spot : meldSpots(seat)) {
            spot.card->setMouseEnabled(false);
            place(spot.card, spot.x, spot.y, spot.scale, true, animate);
        }
    raiseMeldCards();
    for (const char* seat : {"EAST", "NORTH"}) {
        auto spot = marker("hand_" + TableText::lowerKey(seat));
        if (!spot) continue;
        // A bot's cards fly to its hand and give way there to its fan of backs.
        const auto& hand = getHandList(seat);
        for (const auto& c : hand) {
            c->setMouseEnabled(false);
            place(c, spot->x(), spot->y(), spot->scaleX(), false, animate, true);
        }
        // The fan follows the deal and the boards, not the cards held between a take and a pay.
        const auto shown = showingHandCount.find(seat);
        setOpponentsHand(seat, shown == showingHandCount.end() ? 0 : shown->second);
    }
    for (const auto& [receiver, card] : cambiarCardList) {
        // The card waits on its giver's play area, face down but for the user's own.
        const std::string giver = receiver == "east" ? "south" : receiver == "north" ? "east" : "north";
        auto area = marker("play_area_" + giver);
        if (!area) continue;
        card->setMouseEnabled(false);
        place(card, area->x(), area->y(), area->scaleX(), giver == "south", animate);
    }
    auto hand = marker("hand_south");
    if (hand && southHand && !handLayoutQueued()) {
        const int n = static_cast<int>(southHandList.size());
        for (int i = 0; i < n; ++i) {
            const auto& c = southHandList[static_cast<size_t>(i)];
            const bool selected =
                std::find(selectedCards.begin(), selectedCards.end(), c->value()) != selectedCards.end();
            c->setSelected(selected);
            // The user's cards take touches; which of them answer is their press handlers' say.
            c->setMouseEnabled(true);
            // A card being dragged stays under the finger.
            if (dragChecks_.count(c.get())) continue;
            place(c, getSouthHandPositionX(i, n), hand->y() - (selected ? SELECTED_RISE : 0), hand->scaleX(),
                  true, animate, false, handMoveS);
        }
    }
    if (actionButtonMC && actionButtonMC->parent()) gameScreen->addChild(actionButtonMC);
    if (deckArrow && deckArrow->parent() == gameScreen.get()) gameScreen->addChild(deckArrow);
    setDeckCount();
}

std::vector<ConquianGameScreen::CardSpot> ConquianGameScreen::meldSpots(const std::string& seat) const {
    std::vector<CardSpot> spots;
    auto area = marker("play_area_" + TableText::lowerKey(seat));
    auto melds = meldsInGame.find(upper(seat));
    if (!area || melds == meldsInGame.end()) return spots;
    const double gap = meldGapOf(seat);
    const bool east = upper(seat) == "EAST";
    // The opponents' boards are short in landscape: a meld that would take one past its first row
    // lies below, from the board's start.
    const bool rows = isLandscape() && upper(seat) != "SOUTH";
    size_t laid = 0;
    for (size_t m = 0; m < melds->second.size(); ++m) {
        const auto& meld = melds->second[m];
        const bool below = rows && laid + meld.size() > MELD_ROW_CARDS;
        // EAST lays from its right end leftwards, highest card first, so each meld reads upwards.
        for (size_t j = 0; j < meld.size(); ++j, ++laid) {
            const auto& card = east ? meld[meld.size() - 1 - j] : meld[j];
            const double x = below ? area->x() + getOffsetXOnBoard(seat, static_cast<int>(j))
                                   : area->x() + getOffsetXOnBoard(seat, static_cast<int>(laid)) +
                                         gap * static_cast<double>(m);
            spots.push_back({card, x, area->y() + (below ? MELD_ROW_DROP : 0), area->scaleX()});
        }
    }
    return spots;
}

void ConquianGameScreen::raiseMeldCards() {
    for (const auto& [seat, melds] : meldsInGame)
        for (const auto& meld : melds)
            for (const auto& c : meld)
                if (auto holder = c->parent()) holder->addChild(c);
}

void ConquianGameScreen::setDeckCount() {
    auto counter = getObjAs<pf::MovieClip>("count_back");
    if (!counter) return;
    if (auto size = counter->getChild<pf::TextField>("size")) size->setText(std::to_string(deckList.size()));
    counter->setVisible(gameBegan);
    if (gameScreen) gameScreen->addChild(counter);
    for (const char* bed : {"trash_area", "deck_holder"})
        if (auto o = marker(bed)) o->setVisible(gameBegan);
}

// ---------------------------------------------------------------------- deal and exchange

void ConquianGameScreen::clearLists() {
    for (const auto& c : cards)
        if (c->parent()) c->parent()->removeChild(c.get());
    for (const auto& c : deckList)
        if (c->parent()) c->parent()->removeChild(c.get());
    for (const auto& c : cards) disableCardToPlay(c);
    cards.clear();
    deckList.clear();
    discardList.clear();
    southHandList.clear();
    eastHandList.clear();
    northHandList.clear();
    meldsInGame.clear();
    cambiarCardList.clear();
    inFlight_.clear();
    showingHandCount.clear();
    selectedCards.clear();
    turnOwner.clear();
    currentPlayerPlay.clear();
    currentPlayerForzar.clear();
    needCambiar = true;
    alreadyQuiero = needToDiscard = canGoOut = needBuyingOnClickBoard = false;
    disableDeckClick();
    winnerPlayerPosition.clear();
    takenCard.clear();
    hideActionButtons();
    actionSet.clear();
    hideActionBalloon();
    setOpponentsHand("EAST", 0);
    setOpponentsHand("NORTH", 0);
}

void ConquianGameScreen::createDeck(int size) {
    clearLists();
    deckSize = std::clamp(size, 0, 40);
    if (auto stack = marker("deck")) stack->setVisible(false);
    for (int i = 0; i < deckSize; ++i) deckList.push_back(createCard());
    updateAllCardType();
    // The stack shows when the queue reaches it: after the players' arrival, before the deal.
    deckShown_ = false;
    relayout(false);
    // A step of 100 ms in the queue that shows the stack as it begins.
    animTimeline->append(pf::Tween::delayedCall(0,
                                                [this] {
                                                    deckShown_ = true;
                                                    for (size_t i = 0; i < deckList.size(); ++i)
                                                        deckList[i]->setVisible(i % 10 == 0);
                                                },
                                                {.owner = owner()}));
    animTimeline->append(pf::Tween::delayedCall(DECK_SHOW_S, [] {}, {.owner = owner()}));
    if (scoreboard && scoreboard->parent()) scoreboard->parent()->addChild(scoreboard);
}

void ConquianGameScreen::disableAllMeldsCards() {
    // Also takes the forced mark off: it shows until the next card reaches the pile from a hand.
    for (const auto& [seat, melds] : meldsInGame)
        for (const auto& meld : melds)
            for (const auto& c : meld) disableCardToPlay(c);
}

void ConquianGameScreen::showOnTopFaceUp(const std::weak_ptr<Card>& card) {
    auto c = card.lock();
    if (!c || !gameScreen) return;
    gameScreen->addChild(c);
    c->setVisible(true);
    if (c->fliped()) c->setFliped(false);
}

double ConquianGameScreen::pilePlaceX(size_t) const {
    // Every card of the pile lies square on its place.
    auto pile = marker("discard_area");
    return pile ? pile->x() : 0;
}

void ConquianGameScreen::queuePileMove(const CardPtr& card, bool handMove, bool fromSouth) {
    auto pile = marker("discard_area");
    if (!pile || !gameScreen) {
        relayout();
        return;
    }
    inFlight_.insert(card.get());
    const size_t index = discardList.size() - 1;
    std::weak_ptr<Card> weak = card;
    animTimeline->append(pf::Tween::to(
        *card, PILE_MOVE_S,
        {{"x", pilePlaceX(index)}, {"y", pile->y()}, {"scaleX", pile->scaleX()}, {"scaleY", pile->scaleX()}},
        {.onStart =
             [this, weak] {
                 showOnTopFaceUp(weak);
                 playCardSound();
             },
         .onComplete =
             [this, weak, handMove] {
                 auto c = weak.lock();
                 if (c) landed(c);
                 if (auto hit = marker("trash_hit"); hit && gameScreen) gameScreen->addChild(hit);
                 if (handMove) {
                     // The pile answers again only once a new card on offer is highlighted.
                     pileAnswers_ = false;
                     disableAllMeldsCards();
                 }
                 relayout();
             },
         .owner = owner()}));
    // Everything else takes its place at once; the moving card waits for its turn in the queue, and the
    // gap it leaves in the user's hand closes once it is on the pile.
    relayout(true, CARD_MOVE_S, !fromSouth);
}

void ConquianGameScreen::moveCardToHand(const std::string& seat, const std::vector<std::string>& codes) {
    if (!knownSeat("moveCardToHand", seat)) return;
    const std::string who = upper(seat);
    const bool south = who == "SOUTH";
    auto& hand = getHandList(who);
    auto spot = marker("hand_" + TableText::lowerKey(who));
    // One group on the animation queue: the seat's cards leave the deck a little apart, so the
    // three seats' deals show one after another.
    std::vector<pf::AnimationPtr> moves;
    for (const auto& code : codes) {
        if (deckList.empty()) {
            tableLog().warn("moveCardToHand with an empty deck: " + code);
            break;
        }
        auto card = deckList.back();
        deckList.pop_back();
        if (!card->setValue(code)) continue;
        cards.push_back(card);
        const int held = static_cast<int>(hand.size());
        hand.push_back(card);
        if (!spot || !gameScreen) continue;
        const double x = spot->x() + getOffsetXOnHand(who, held);
        const double scale = spot->scaleX();
        std::weak_ptr<Card> weak = card;
        moves.push_back(pf::Tween::to(*card, DEAL_MOVE_S,
                                      {{"x", x}, {"y", spot->y()}, {"scaleX", scale}, {"scaleY", scale}},
                                      {.delay = DEAL_STEP_S * held,
                                       .onStart =
                                           [this, weak, south] {
                                               auto c = weak.lock();
                                               if (!c || !gameScreen) return;
                                               gameScreen->addChild(c);
                                               c->setVisible(true);
                                               if (c->fliped() == south) c->setFliped(!south);
                                               playCardSound();
                                           },
                                       .onComplete =
                                           [this, weak, south, who] {
                                               auto c = weak.lock();
                                               if (!c || south) return;
                                               // At a bot's place the card gives way to one more back in its
                                               // fan.
                                               c->setVisible(false);
                                               setOpponentsHand(who, ++showingHandCount[who]);
                                           },
                                       .owner = owner()}));
    }
    if (!moves.empty()) animTimeline->appendMultiple(moves);
    setDeckCount();
}

void ConquianGameScreen::endDistribution() {
    animTimeline->append(pf::Tween::delayedCall(0.1,
                                                [this] {
                                                    if (auto sort = marker("sort_button"))
                                                        sort->setVisible(true);
                                                    noticeMessage(getString("conquianNeedCambiar"));
                                                    appendOrderCards(true);
                                                    sendActionToServer("onReadyToPlay");
                                                    if (auto area = marker("deck_area"); area && gameScreen)
                                                        gameScreen->addChild(area);
                                                    showActionButtons("cambiar");
                                                    addActionButtons();
                                                    setNicksOnTable();
                                                    setDeckCount();
                                                },
                                                {.owner = owner()}));
}

std::string ConquianGameScreen::sortKey(const Card& card) const {
    const std::string& v = card.value();
    return orderBySuit ? v.substr(0, 3) : v.substr(1, 2) + v.substr(0, 1);
}

void ConquianGameScreen::sortSouthHand() {
    std::stable_sort(southHandList.begin(), southHandList.end(),
                     [this](const CardPtr& a, const CardPtr& b) { return sortKey(*a) < sortKey(*b); });
}

void ConquianGameScreen::setMeldsOrderLayers() {
    // The engine lists a meld's cards in the order they were laid, a card added below the run last.
    for (auto& [seat, melds] : meldsInGame)
        for (auto& meld : melds)
            std::stable_sort(meld.begin(), meld.end(), [this](const CardPtr& a, const CardPtr& b) {
                return sortKey(*a) < sortKey(*b);
            });
    raiseMeldCards();
}

void ConquianGameScreen::orderCards() {
    // The engine's own call: it waits for nothing, so the cards move at once.
    sortSouthHand();
    relayout();
}

bool ConquianGameScreen::handLayoutQueued() const {
    auto step = queuedHandLayout_.lock();
    return step && !step->finished() && !step->killed();
}

void ConquianGameScreen::appendOrderCards(bool order) {
    if (order) sortSouthHand();
    auto hand = marker("hand_south");
    if (!hand || !gameScreen || refreshing) {
        relayout();
        return;
    }
    const int n = static_cast<int>(southHandList.size());
    std::vector<pf::AnimationPtr> moves;
    for (int i = 0; i < n; ++i) {
        const auto& c = southHandList[static_cast<size_t>(i)];
        // A dragged card stays under the finger; a card on its way to the pile keeps that move.
        if (dragChecks_.count(c.get()) || inFlight_.count(c.get())) continue;
        const bool selected =
            std::find(selectedCards.begin(), selectedCards.end(), c->value()) != selectedCards.end();
        const double x = getSouthHandPositionX(i, n);
        const double y = hand->y() - (selected ? SELECTED_RISE : 0);
        const double scale = hand->scaleX();
        if (c->fliped()) c->setFliped(false);
        if (c->x() == x && c->y() == y && c->scaleY() == scale) continue;
        pf::Tween::killTweensOf(*c);
        moves.push_back(pf::Tween::to(
            *c, CARD_MOVE_S, {{"x", x}, {"y", y}, {"scaleX", scale}, {"scaleY", scale}}, {.owner = owner()}));
    }
    if (!moves.empty()) {
        animTimeline->appendMultiple(moves);
        // Once the moves have run, whatever changed meanwhile (a selection, a card more) takes its place.
        auto settle = pf::Tween::delayedCall(0, [this] { relayout(); }, {.owner = owner()});
        queuedHandLayout_ = settle;
        animTimeline->append(settle);
    }
    updateSouthHandLayers();
}

void ConquianGameScreen::updateSouthHandLayers() {
    if (!gameScreen) return;
    // The list's order stands, a card under the finger included.
    for (const auto& c : southHandList) gameScreen->addChild(c);
}

void ConquianGameScreen::toggleSortMode() {
    orderBySuit = !orderBySuit;
    if (auto button = getObjAs<pf::MovieClip>("sort_button"))
        AnimationPlayer::play(button, 1, button->totalFrames(), 30, false, -1);
    appendOrderCards(true);
}

void ConquianGameScreen::cambiarChangeCards(const std::string& code, const std::string& giver,
                                            const std::string& receiver) {
    if (!knownSeat("cambiarChangeCards", giver) || !knownSeat("cambiarChangeCards", receiver)) return;
    auto card = getCard(code);
    if (!card || !holds(getHandList(giver), card)) {
        tableLog().warn("cambiarChangeCards of a card the giver does not hold: " + code);
        return;
    }
    drop(getHandList(giver), card);
    // The giver has passed its card: its light goes off.
    if (auto avatar = getSeatAvatar(upper(giver)))
        if (auto glow = avatar->getChildByName("glow")) glow->setVisible(false);
    if (auto light = getPlayerLight(upper(giver))) light->setVisible(false);
    selectedCards.erase(std::remove(selectedCards.begin(), selectedCards.end(), code), selectedCards.end());
    cambiarCardList[TableText::lowerKey(receiver)] = card;
    if (upper(giver) != "SOUTH") showingHandCount[upper(giver)] = 7;
    disableCardToPlay(card);
    const std::string from = TableText::lowerKey(giver);
    auto area = marker("play_area_" + from);
    if (!area || !gameScreen) {
        if (from == "south") hideActionButtons();
        relayout();
        return;
    }
    // The card leaves at once, beside the deal's queue; the layout leaves it to its move.
    inFlight_.erase(card.get());
    inFlight_.insert(card.get());
    relayout();
    std::weak_ptr<Card> weak = card;
    pf::Tween::killTweensOf(*card);
    pf::Tween::to(
        *card, EXCHANGE_OUT_S,
        {{"x", area->x()}, {"y", area->y()}, {"scaleX", area->scaleX()}, {"scaleY", area->scaleX()}},
        {.onStart =
             [this, weak, from] {
                 auto c = weak.lock();
                 if (!c || !gameScreen) return;
                 gameScreen->addChild(c);
                 c->setVisible(true);
                 const bool faceUp = from == "south";
                 if (c->fliped() == faceUp) c->setFliped(!faceUp);
                 if (faceUp) hideActionButtons();
             },
         .onComplete =
             [this, weak] {
                 if (auto c = weak.lock()) landed(c);
                 relayout();
             },
         .owner = owner()});
}

void ConquianGameScreen::moveCambiarCardToHand() {
    for (const auto& [receiver, card] : cambiarCardList) {
        getHandList(receiver).push_back(card);
        const bool south = receiver == "south";
        auto spot = marker("hand_" + receiver);
        if (south) {
            enableCardToPlay(card);
            if (card->fliped()) card->setFliped(false);
        }
        if (!spot || !gameScreen) {
            if (!south) showingHandCount[upper(receiver)] = 8;
            continue;
        }
        // Each card flies to its receiver at once; the user's then takes its sorted place. A move to
        // the play area still running ends here, without landing: it no longer holds the card.
        inFlight_.erase(card.get());
        inFlight_.insert(card.get());
        std::weak_ptr<Card> weak = card;
        const int backsBefore = south ? 0 : showingHandCount[upper(receiver)];
        pf::Tween::killTweensOf(*card);
        pf::Tween::to(
            *card, EXCHANGE_IN_S,
            {{"x", spot->x()}, {"y", spot->y()}, {"scaleX", spot->scaleX()}, {"scaleY", spot->scaleX()}},
            {.onComplete =
                 [this, weak, south, receiver, backsBefore] {
                     auto c = weak.lock();
                     if (!c) return;
                     landed(c);
                     c->setVisible(south);
                     if (south) {
                         appendOrderCards(true);
                     } else {
                         // The card gives way to the eighth back of the receiver's fan, unless a
                         // meld already counted the hand anew.
                         int& backs = showingHandCount[upper(receiver)];
                         if (backs == backsBefore) backs = 8;
                         relayout();
                     }
                 },
             .owner = owner()});
    }
    cambiarCardList.clear();
    needCambiar = false;
    relayout();
}

// ---------------------------------------------------------------------- the deck and the pile

void ConquianGameScreen::moveCardFromDeckToTrash(const std::string& code) {
    CardPtr card = getCard(code);
    if (card) {
        takeCard(code);
    } else if (!deckList.empty()) {
        card = deckList.back();
        deckList.pop_back();
        if (!card->setValue(code)) return;
        cards.push_back(card);
    } else {
        tableLog().warn("moveCardFromDeckToTrash with an empty deck: " + code);
        return;
    }
    discardList.push_back(card);
    disableDeckClick();
    queuePileMove(card, false);
}

void ConquianGameScreen::moveCardFromHandToTrash(const std::string& seat, const std::string& code,
                                                 bool balloon, bool forcing) {
    if (!knownSeat("moveCardFromHandToTrash", seat)) return;
    auto card = getCard(code);
    if (!card) return;
    const bool south = upper(seat) == "SOUTH";
    const bool held = holds(getHandList(seat), card);
    // A card that is not in a bot's hand stays where it is.
    if (!south && !held) return;
    selectedCards.erase(std::remove(selectedCards.begin(), selectedCards.end(), code), selectedCards.end());
    // On the pile it answers no touch and carries no mark: the taken card given back loses its own.
    card->setSelected(false);
    disableCardToPlay(card);
    // A card the user's hand does not hold goes no further. Missing from the pile it lies elsewhere,
    // in a meld or another hand: listed on the pile as well, it would be the next card taken
    // (ConquianTableBehaviourTest.AStrayPileCallForAMeldedCardLeavesTheMeldWholeAndTheTakeTakesTheOffer).
    if (!held) return;
    for (const auto& c : discardList) c->setHighlight(false);
    drop(getHandList(seat), card);
    discardList.push_back(card);
    if (balloon) hideActionBalloon(true, forcing ? "forzar" : "pagar", seat);
    queuePileMove(card, true, upper(seat) == myPlayerPos);
}

void ConquianGameScreen::moveCardFromTrashToHand(const std::string& seat,
                                                 const std::vector<std::string>& meld) {
    if (discardList.empty() || upper(seat) != myPlayerPos) return;
    auto card = discardList.back();
    discardList.pop_back();
    enableCardToPlay(card);
    card->setHighlight5(false);
    card->setHighlight3(true);
    // The taken card goes where the hand's sort order puts it.
    auto sorted = southHandList;
    sorted.push_back(card);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [this](const CardPtr& a, const CardPtr& b) { return sortKey(*a) < sortKey(*b); });
    const auto at = std::find(sorted.begin(), sorted.end(), card) - sorted.begin();
    southHandList.insert(southHandList.begin() + std::min<std::ptrdiff_t>(at, southHandList.size()), card);
    takenCard = card->value();
    alreadyQuiero = true;
    // The board still counts as the pile until the card is melded: a tap there says to use it.
    for (const auto& c : southHandList) c->setSelected(false);
    selectedCards.clear();
    // The hand makes room at once; the suggested meld then rises through the queue.
    relayout();
    selectCardsToPlay(seat, pf::toValue(meld));
    showActionButtons("agrupar_pasar");
    addActionButtons();
}

void ConquianGameScreen::selectCardsToPlay(const std::string&, const pf::Value& melds) {
    hideLoadingIcon();
    // One meld or several; each card is selected as a tap on it selects it.
    std::vector<std::string> codes;
    if (melds.isList())
        for (const auto& m : *melds.list()) {
            if (!m.isList()) {
                codes.push_back(m.toText());
                continue;
            }
            for (const auto& c : *m.list()) codes.push_back(c.toText());
        }
    for (const auto& code : codes)
        if (auto c = getCard(code); c && holds(southHandList, c)) onSelectCard(c);
}

void ConquianGameScreen::showDiscardHighlight(const std::string& code) {
    auto card = getCard(code);
    if (!card || !holds(discardList, card)) return;
    card->setHighlight3(false);
    card->setHighlight5(true);
    needBuyingOnClickBoard = true;
    pileAnswers_ = true;
}

// ---------------------------------------------------------------------- melds

void ConquianGameScreen::setMeldInGame(const std::string&, const pf::Value&) {
    // The melds are drawn by moveMeldToBoard, which every change of a seat's melds follows.
}

void ConquianGameScreen::moveMeldToBoard(const std::string& seat, bool valid, const pf::Value& melds, int,
                                         bool cut, const pf::Value& forcedCard, bool forcedMeld) {
    hideLoadingIcon();
    if (!valid) {
        invalidPlay();
        return;
    }
    if (!knownSeat("moveMeldToBoard", seat)) return;
    const std::string who = upper(seat);
    // The buttons that led to the meld have done their part.
    if (actionButtonMC && actionSet == "agrupar_pasar") {
        mutedButtons_.insert("agrupar");
        playButton("agrupar", "secound", "end");
        playButton("pasar", "clicked", "end");
    }
    if (cut && who == myPlayerPos) playButton("cortar", "first", "end");
    showActionBalloon("agrupar", seat);
    // A meld drawn ends the selection; the hand is laid out again once the meld has landed.
    for (const auto& c : southHandList)
        if (c) c->setSelected(false);
    selectedCards.clear();
    std::vector<std::vector<CardPtr>> laid;
    size_t count = 0;
    for (const auto& codes : meldCodes(melds)) {
        std::vector<CardPtr> meld;
        for (const auto& code : codes) {
            const auto known = getCard(code);
            // The offered card melded: a pay is due, and the board no longer takes it.
            if (known && (holds(discardList, known) || code == takenCard)) {
                needToDiscard = true;
                needBuyingOnClickBoard = false;
                takenCard.clear();
            }
            auto card = takeCard(code);
            if (!card) {
                tableLog().warn("moveMeldToBoard with a card not in the game: " + code);
                continue;
            }
            card->setSelected(false);
            // An opponent's card shows at its hand until its move comes up.
            if (who != "SOUTH") {
                card->setVisible(true);
                if (card->fliped()) card->setFliped(false);
            }
            disableCardToPlay(card);
            card->setHighlight(false);
            meld.push_back(card);
        }
        count += meld.size();
        if (!meld.empty()) laid.push_back(meld);
    }
    // Cards already on the seat's board that the new list does not name stay where they were.
    for (const auto& old : meldsInGame[who])
        if (!old.empty()) laid.push_back(old);
    meldsInGame[who] = laid;
    setMeldsOrderLayers();
    // The bot's fan counts the cards it will hold once it has paid.
    if (who != "SOUTH") {
        showingHandCount[who] = std::max(0, 8 - static_cast<int>(count));
        setOpponentsHand(who, showingHandCount[who]);
    }
    const std::string forced = forcedCard.isNullish() ? "" : forcedCard.toText();
    queueMeldMoves(who, [this, who, cut, forcedMeld, forced] {
        if (who == myPlayerPos && !cut && forcedMeld) {
            // The forced card is the user's now: a later forzar without a selection sends no card.
            alreadyQuiero = true;
            currentPlayerForzar.clear();
        }
        // A user going out leaves the hand as it lies: the end of the game follows.
        if (!(who == myPlayerPos && cut)) relayout();
        setMeldsOrderLayers();
        if (auto b = marker("action_ballon_south"); b && b->visible() && b->parent())
            b->parent()->addChild(b);
        if (auto c = getCard(forced)) c->setForzado(true);
    });
}

void ConquianGameScreen::queueMeldMoves(const std::string& seat, std::function<void()> arrived) {
    // The seat's whole board is laid out anew, a card after another, when the queue reaches it.
    std::vector<pf::AnimationPtr> moves;
    const auto spots = meldSpots(seat);
    for (size_t i = 0; i < spots.size() && gameScreen; ++i) {
        const auto& spot = spots[i];
        const bool last = i + 1 == spots.size();
        inFlight_.insert(spot.card.get());
        std::weak_ptr<Card> weak = spot.card;
        moves.push_back(pf::Tween::to(
            *spot.card, MELD_MOVE_S,
            {{"x", spot.x}, {"y", spot.y}, {"scaleX", spot.scale}, {"scaleY", spot.scale}},
            {.delay = MELD_STEP_S * static_cast<double>(i),
             .onStart =
                 [this, weak, seat] {
                     showOnTopFaceUp(weak);
                     // The seat's avatar and turn-owner mark stay above the cards coming to its board.
                     for (const std::string& name : {"avatar_hide_" + TableText::lowerKey(seat),
                                                     "turn_owner_" + TableText::lowerKey(seat)})
                         if (auto o = marker(name); o && o->parent() == gameScreen.get())
                             gameScreen->addChild(o);
                 },
             .onComplete =
                 [this, weak, last, seat, arrived] {
                     if (auto c = weak.lock()) landed(c);
                     if (auto hit = marker("trash_hit"); hit && gameScreen) gameScreen->addChild(hit);
                     if (!last) return;
                     TableSound::play(seat == myPlayerPos ? GameSoundsFiles::BURACO_CANASTRA_LIMPA_SFX
                                                          : GameSoundsFiles::BURACO_CANASTRA_OPPONENT_SFX);
                     arrived();
                 },
             .owner = owner()}));
    }
    if (!moves.empty()) {
        // The hand closes up once the cards have reached the board.
        animTimeline->appendMultiple(moves);
        return;
    }
    arrived();
}

// ---------------------------------------------------------------------- restore

void ConquianGameScreen::refreshCardsInGame(const std::vector<std::string>& codes) {
    refreshing = true;
    for (const auto& code : codes)
        if (!getCard(code)) createCard(code);
}

void ConquianGameScreen::refreshDeckList(const std::vector<std::string>& deck, const pf::Value& offered,
                                         const pf::Value& previous) {
    if (auto stack = marker("deck")) stack->setVisible(false);
    deckSize = static_cast<int>(deck.size());
    deckList.clear();
    for (const auto& code : deck)
        if (auto c = getCard(code)) deckList.push_back(c);
    // A card on offer from an empty deck was never drawn: only the one before it lies on the pile.
    discardList.clear();
    for (const auto& v : {previous, deck.empty() ? pf::Value::null() : offered})
        if (!v.isNullish())
            if (auto c = getCard(v.toText())) discardList.push_back(c);
    setDeckCount();
    updateScoreboardIndex();
}

void ConquianGameScreen::refreshHand(const std::string& seat, const std::vector<std::string>& codes) {
    if (!knownSeat("refreshHand", seat)) return;
    auto& hand = getHandList(seat);
    hand.clear();
    for (const auto& code : codes)
        if (auto c = getCard(code)) hand.push_back(c);
    if (upper(seat) != "SOUTH") showingHandCount[upper(seat)] = static_cast<int>(codes.size());
}

void ConquianGameScreen::refreshMelds(const std::string& seat, const pf::Value& melds, int,
                                      const pf::Value& forcedMark) {
    if (!knownSeat("refreshMelds", seat)) return;
    auto& board = meldsInGame[upper(seat)];
    board.clear();
    for (const auto& codes : meldCodes(melds)) {
        std::vector<CardPtr> meld;
        for (const auto& code : codes)
            if (auto c = getCard(code)) {
                c->setForzado(!forcedMark.isNullish() && forcedMark.toText() == code);
                drop(discardList, c);
                meld.push_back(c);
            }
        board.push_back(meld);
    }
    setMeldsOrderLayers();
}

void ConquianGameScreen::refreshCurrentPlayer(const std::string& current, const pf::Value& payer,
                                              const pf::Value& forced, const std::string& owner,
                                              const pf::Value& offered, const pf::Value& set) {
    turns().myTurn = current == myPlayerPos;
    currentPlayerPosition = current;
    showGlow(current);
    setCurrentTurnOwner(owner);
    setCurrentPlayerPlay(payer);
    setCurrentPlayerForzar(forced);
    if (needCambiar) {
        showActionButtons("cambiar");
        addActionButtons();
        return;
    }
    // The moving seat shows its mark as well as the turn's owner.
    if (auto mark = marker("turn_owner_" + TableText::lowerKey(current))) mark->setVisible(true);
    if (current == myPlayerPos && !set.isNullish()) {
        const std::string s = set.toText();
        // The card on offer is only marked: neither the pile nor the board takes it by a tap.
        if (!offered.isNullish() && s.find("quiero") != std::string::npos)
            if (auto card = getCard(offered.toText()); card && holds(discardList, card)) {
                card->setHighlight3(false);
                card->setHighlight5(true);
            }
        showActionButtons(s);
        addActionButtons();
    } else if (current == myPlayerPos) {
        enableDeckClick();
    } else {
        hideActionButtons();
    }
    setCardsSelectable();
}

void ConquianGameScreen::fadeInRefreshed(const CardPtr& card) {
    const double wait =
        static_cast<double>(std::max<int64_t>(0, refreshFadeStartMs - pf::EventLoop::current().now()));
    pf::Tween::to(*card, REFRESH_FADE_S * (1 - card->alpha()), {{"alpha", 1}},
                  {.delay = wait / 1000, .owner = owner()});
}

void ConquianGameScreen::refreshEnded() {
    refreshing = false;
    updateAllCardType();
    gameBegan = true;
    if (auto sort = marker("sort_button")) sort->setVisible(true);
    // The hand comes in the engine's order and lies in the table's sort order.
    sortSouthHand();
    relayout(false);
    if (auto area = marker("deck_area"); area && gameScreen) gameScreen->addChild(area);
    // The deck, the pile and the boards fade in where they stand, a second after the redraw.
    std::vector<CardPtr> fading(deckList.begin(), deckList.end());
    fading.insert(fading.end(), discardList.begin(), discardList.end());
    for (const auto& [seat, melds] : meldsInGame)
        for (const auto& meld : melds) fading.insert(fading.end(), meld.begin(), meld.end());
    refreshFadeStartMs = pf::EventLoop::current().now() + static_cast<int64_t>(delayOnRefresh * 1000);
    for (const auto& card : fading) {
        card->setAlpha(0);
        fadeInRefreshed(card);
    }
    setNicksOnTable();
}

}  // namespace zt
