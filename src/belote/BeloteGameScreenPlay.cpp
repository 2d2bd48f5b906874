#include <algorithm>

#include "avatar/Avatar.h"
#include "belote/BeloteGameScreen.h"
#include "belote/BeloteLog.h"
#include "graphics/cards/Card.h"
#include "graphics/table/TableText.h"
#include "platform/tween/Tween.h"
#include "sueca/trick/TrickCardOrder.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

namespace {

constexpr double TURN_STEP_S = 0.1;
constexpr double AUTO_SELECT_S = 0.2;
constexpr double REFRESH_END_S = 0.2;
/// The playable cards stand this far above the hand's line at the user's turn.
constexpr double PLAYABLE_LIFT = 10;
constexpr double PLAYABLE_LIFT_S = 0.2;

/// The turn goes SOUTH, WEST, NORTH, EAST and round again.
const char* const TURN_ORDER[] = {"SOUTH", "WEST", "NORTH", "EAST"};

}  // namespace

// ---------------------------------------------------------------------- turns

void BeloteGameScreen::setCurrentPlayer(const std::string& position) {
    if (position.empty()) return;
    animTimeline->append(
        pf::Tween::delayedCall(TURN_STEP_S, [this, position] { showTurnOf(position); }, {.owner = owner()}));
}

void BeloteGameScreen::showTurnOf(const std::string& seat) {
    for (const char* s : TURN_ORDER) {
        if (auto light = getObj(std::string("current_player_") + TableText::lowerKey(s)))
            light->setVisible(false);
        if (auto a = getSeatAvatar(s))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    }
    turns().myTurn = seat == myPlayerPos;
    currentPlayerPosition = seat;
    if (turns().isPlayingWithBots())
        if (auto a = getSeatAvatar(seat))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(true);
    if (seat != myPlayerPos) {
        hideAllBidButtons();
        return;
    }
    animTimeline->append(
        pf::Tween::delayedCall(TURN_STEP_S, [this] { vibrateAndSound(); }, {.owner = owner()}));
    if (trumpSuit.empty()) return;
    setCardsSelectable(southHandComplete);
    showPointsOnHand();
}

void BeloteGameScreen::showNewPlayTimeBelote(int playTime, const std::string& seat) {
    animTimeline->append(pf::Tween::delayedCall(
        TURN_STEP_S, [this, playTime, seat] { onShowNewPlayTime(playTime, seat); }, {.owner = owner()}));
}

// ---------------------------------------------------------------------- the rules on the table

std::string BeloteGameScreen::isPlayableCard(const CardPtr& card) const {
    if (!card) return "";
    TrickView view = trickView();
    view.myTurn = true;
    const PlayCheck check = playRule().check(view, card->value());
    return check.allowed ? "" : check.message;
}

int BeloteGameScreen::countPlayableCards() const {
    return static_cast<int>(std::count_if(southHandList.begin(), southHandList.end(),
                                          [this](const CardPtr& c) { return isPlayableCard(c).empty(); }));
}

std::vector<CardPtr> BeloteGameScreen::getDiscardedCards() const {
    return {discardSouth, discardNorth, discardEast, discardWest};
}

std::string BeloteGameScreen::ledSuitOnTable() const {
    int held = 0;
    std::string led, lastFound;
    for (int i = 0; i < 4; ++i) {
        auto card = getCardOnDiscard(TURN_ORDER[i]);
        if (!card) continue;
        ++held;
        lastFound = TrickCardOrder::suitOf(card->value());
        // The trick's cards lie on seats that follow each other: its leader has none before it.
        if (!getCardOnDiscard(TURN_ORDER[(i + 3) % 4])) led = lastFound;
    }
    // A full trick names no leader: the last card found in the seats' order stands for the lead.
    return held == 4 ? lastFound : led;
}

// ---------------------------------------------------------------------- plays and tricks

void BeloteGameScreen::propagateOnPlay(const CardPtr& card) {
    const std::string code = card->value();
    const int number = BelotePlayRule::getCardNumber(code);
    if (southHasBelote && TrickCardOrder::suitOf(code) == trumpSuit && (number == 12 || number == 13)) {
        if (!southAskedBelote) {
            propagateMethod("declareBelote", pf::List::make());
            southAskedBelote = true;
            updateBetTextsBelote();
        } else {
            propagateMethod("declareRebelote", pf::List::make());
        }
    }
    for (const auto& c : southHandList)
        if (c != card) c->showBelotePts(false);
    TrickGameScreen::propagateOnPlay(card);
}

void BeloteGameScreen::playPieceBelote(const std::string& seat, const std::string& code) {
    if (!getCard(code)) detail::belote::log().warn("playPiece with a card in no hand: {} {}", seat, code);
    // A laid card leaves the user's hand open to choosing: only the next deal closes it.
    const bool laidOut = isCardsSelectable;
    const bool southLaid = seat == myPlayerPos && getCard(code);
    playPiece(seat, code);
    isCardsSelectable = laidOut;
    // A card laid for the user (the server's time-out) leaves no other card of the hand chosen.
    if (southLaid)
        for (const auto& c : southHandList)
            if (c->selected()) showSelected(c, false);
    // A card the user was dragging when the card was laid lies over the others: the hand is restacked.
    updateSouthHandLayers();
}

void BeloteGameScreen::cardLaid(const std::string& seat, const CardPtr& card) {
    if (seat != myPlayerPos) card->showBelotePts(false);
    if (firstSuit.empty()) {
        firstSuit = TrickCardOrder::suitOf(card->value());
        // The mark shows the lead as the card lands, after the last trick's collection took it away.
        animTimeline->append(pf::Tween::delayedCall(0,
                                                    [this, led = firstSuit] {
                                                        if (auto mark = clip("first_suit")) {
                                                            mark->gotoAndStop(led);
                                                            mark->setVisible(true);
                                                        }
                                                    },
                                                    {.owner = owner()}));
    }
    if (seat == myPlayerPos)
        for (const auto& c : southHandList) c->showBelotePts(false);
    // The cards as they lie now: the trick's end may clear the table before this card lands.
    animTimeline->append(pf::Tween::delayedCall(
        0, [this, cards = getDiscardedCards()] { updatePointsOnBoard(cards); }, {.owner = owner()}));
}

void BeloteGameScreen::selectCard(const CardPtr& card) {
    if (!isCardsSelectable ||
        std::find(southHandList.begin(), southHandList.end(), card) == southHandList.end())
        return;
    if (selectedCard && selectedCard->selected() && countPlayableCards() == 1) {
        // With one card to play the choice stands: it can be neither let go nor moved by a touch.
        playCardSound();
        return;
    }
    toggleMarkedSelection(card);
}

double BeloteGameScreen::returnLift(const CardPtr& card) const {
    return isPlayableCard(card).empty() ? PLAYABLE_LIFT : 0;
}

void BeloteGameScreen::boardTappedWithoutCard() {
    // While no trump is set the user is bidding: the buttons, not the table, answer.
    errorMessage(trumpSuit.empty() ? "clickOnButton" : "nocardselected");
}

void BeloteGameScreen::endTurnBelote(const std::string& seat) {
    endTurn(seat, -1, -1);
}

void BeloteGameScreen::trickCollected(const std::string& winner) {
    if (southHandList.empty()) lastWinner = winner;
    // The pile already holds the trick; the last trick adds its ten. The figure shows with the winning card.
    const auto& pile = getCapturedCards(winner);
    if (pile.empty()) return;
    trickFigures_.push_back(
        {pile.back(), winner, runningPoints(winner, {}, static_cast<int>(southHandList.size()))});
}

void BeloteGameScreen::trickWinnerShown(const std::vector<CardPtr>& trick, const std::string&) {
    const auto at = std::find_if(trickFigures_.begin(), trickFigures_.end(), [&trick](const TrickFigure& f) {
        return std::find(trick.begin(), trick.end(), f.card) != trick.end();
    });
    if (at == trickFigures_.end()) return;
    const TrickFigure figure = *at;
    trickFigures_.erase(at);
    updateBetTexts(figure.winner, figure.points);
}

void BeloteGameScreen::changeCardType(const std::string& cardType) {
    TrickGameScreen::changeCardType(cardType);
    if (trumpCard) trumpCard->changeCardType(cardType);
}

// ---------------------------------------------------------------------- hints and badges

bool BeloteGameScreen::hintsOn() const {
    auto& store = Register::getInstance();
    const std::string key = TableText::lowerKey(gameType) + "_hintsOn";
    const pf::Value v = store.getValue(key);
    return v.isUndefined() || v.isNull() || v.toBoolean();
}

void BeloteGameScreen::checkHints() {
    auto& store = Register::getInstance();
    const std::string key = TableText::lowerKey(gameType) + "_hintsOn";
    // Absent means on, and the table then stores on (without saving the store).
    if (const pf::Value v = store.getValue(key); v.isUndefined() || v.isNull()) store.setValue(key, true);
    showCardPoints(hintsOn());
    updateTrunfoTable();
}

void BeloteGameScreen::toggleHints(bool) {
    checkHints();
}

void BeloteGameScreen::showPointsOnHand() {
    const std::string best = BelotePlayRule::highestOnBoard(trickView()).second;
    const bool hints = hintsOn();
    auto line = getObj("hand_south");
    std::vector<CardPtr> playable;
    for (const auto& c : southHandList) {
        // The raised line marks the playable cards, whether the hints show or not.
        const bool allowed = isPlayableCard(c).empty();
        if (line && (c != draggedCard()))
            pf::Tween::to(*c, PLAYABLE_LIFT_S, {{"y", line->y() - (allowed ? PLAYABLE_LIFT : 0)}},
                          {.owner = owner()});
        if (!allowed) {
            c->showBelotePts(false);
            continue;
        }
        playable.push_back(c);
        const bool winning =
            !best.empty() && BelotePlayRule::isCardHigherThan(c->value(), best, trumpSuit, firstSuit);
        if (hints)
            c->showBelotePts(true, getCardPoints(c), TrickCardOrder::suitOf(c->value()) == trumpSuit,
                             winning);
    }
    if (playable.size() != 1) return;
    // A single playable card is chosen for the user.
    std::weak_ptr<Card> weak = playable.front();
    owner().delayedCall(AUTO_SELECT_S, [this, weak] {
        auto c = weak.lock();
        if (c && selectedCard != c && isCardsSelectable) {
            // Chosen for the user, silently: no card sound.
            for (const auto& other : southHandList)
                if (other->selected()) showSelected(other, false);
            selectedCard = c;
            showSelected(c, true);
        }
    });
}

void BeloteGameScreen::showCardPoints(bool show) {
    for (const auto& c : getDiscardedCards())
        if (c)
            c->showBelotePts(show, getCardPoints(c), TrickCardOrder::suitOf(c->value()) == trumpSuit, false);
    const std::string best = BelotePlayRule::highestOnBoard(trickView()).second;
    for (const auto& c : southHandList) {
        if (!show || !isPlayableCard(c).empty()) {
            c->showBelotePts(false);
            continue;
        }
        const bool winning =
            !best.empty() && BelotePlayRule::isCardHigherThan(c->value(), best, trumpSuit, firstSuit);
        c->showBelotePts(true, getCardPoints(c), TrickCardOrder::suitOf(c->value()) == trumpSuit, winning);
    }
}

void BeloteGameScreen::updatePointsOnBoard(const std::vector<CardPtr>& cards) {
    const std::string best = BelotePlayRule::highestOnBoard(trickView()).second;
    const bool hints = hintsOn();
    for (const auto& c : cards)
        if (c)
            c->showBelotePts(hints, getCardPoints(c), TrickCardOrder::suitOf(c->value()) == trumpSuit,
                             c->value() == best);
}

// ---------------------------------------------------------------------- restore

void BeloteGameScreen::beginRefreshBelote() {
    takeOffTable(trumpCard);
    trumpCard = nullptr;
    trumpSuit.clear();
    trumpCardOwner.clear();
    matchStarted = false;
    beginDistribution();
    clearLists();
}

void BeloteGameScreen::southHandRefreshed(const std::vector<std::string>&) {
    sortHand();
}

void BeloteGameScreen::refreshCapturedBelote(const pf::MapPtr& piles, const std::string& beloteSeat,
                                             int points) {
    if (!beloteSeat.empty()) {
        belotePosition = beloteSeat;
        belotePts = points;
    }
    if (!piles) {
        detail::belote::log().warn("refreshCaptured without piles");
        return;
    }
    for (const char* seat : {"NORTH", "SOUTH", "WEST", "EAST"}) {
        const pf::Value list = piles->get(seat);
        if (!list.isList()) continue;
        std::vector<std::string> codes;
        for (const auto& v : *list.list()) codes.push_back(v.toText());
        refreshCaptured(seat, codes, -1, -1);
    }
}

void BeloteGameScreen::endRefreshBelote() {
    // The restore names the cards on the table by seat, not who led: the leader is read from where the
    // cards lie, so the rules and the crown see the trick's real led suit.
    firstSuit = ledSuitOnTable();
    animTimeline->append(pf::Tween::delayedCall(REFRESH_END_S,
                                                [this] {
                                                    if (trumpSuit.empty()) return;
                                                    updateCardsWeightAfterBid();
                                                    updatePointsOnBoard(getDiscardedCards());
                                                    endFinalDistribution();
                                                    calculatePoints("SOUTH", {}, -1);
                                                    calculatePoints("WEST", {}, -1);
                                                },
                                                {.owner = owner()}));
}

}  // namespace zt
