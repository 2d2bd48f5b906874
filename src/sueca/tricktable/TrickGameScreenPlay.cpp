#include <algorithm>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextFormat.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "sueca/tricktable/TrickGameScreen.h"

namespace zt {

namespace {

constexpr double TURN_DELAY_S = 0.1;
constexpr double PLAY_MOVE_S = 0.5;
constexpr double RAISE_MOVE_S = 0.3;
constexpr double WINNER_SHOWN_S = 1;
constexpr double LAST_CARD_DELAY_S = 0.2;

const char* const SEATS[] = {"SOUTH", "WEST", "NORTH", "EAST"};

}  // namespace

// ---------------------------------------------------------------------- turns

void TrickGameScreen::setCurrentPlayer(const std::string& position) {
    if (position.empty()) return;
    if (turnFlagAtOnce()) turns().myTurn = position == myPlayerPos;
    if (!isFirstCurrentPlayerSet) {
        // The deal is still on the table: the turn shows once the sorted hand is laid out.
        firstCurrentPlayer = position;
        return;
    }
    std::vector<pf::AnimationPtr> steps;
    steps.push_back(pf::Tween::delayedCall(
        TURN_DELAY_S,
        [this, position] {
            for (const char* seat : SEATS) {
                if (seat == position) continue;
                if (auto light = getObj(std::string("current_player_") + TableText::lowerKey(seat)))
                    light->setVisible(false);
                if (auto a = getSeatAvatar(seat))
                    if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
            }
        },
        {.owner = owner()}));
    steps.push_back(
        pf::Tween::delayedCall(TURN_DELAY_S, [this, position] { showTurn(position); }, {.owner = owner()}));
    animTimeline->appendMultiple(steps);
}

void TrickGameScreen::showTurn(const std::string& seat) {
    if (!turnFlagAtOnce()) turns().myTurn = seat == myPlayerPos;
    currentPlayerPosition = seat;
    turnShown(seat);
    if (turns().isPlayingWithBots())
        if (auto a = getSeatAvatar(seat))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(true);
    if (seat != myPlayerPos) {
        if (selectsOffTurn())
            for (const auto& c : southHandList) enableCardToPlay(c, true);
        else if (!keepsHandOnOthersTurn())
            setCardsSelectable(false);
        return;
    }
    animTimeline->append(
        pf::Tween::delayedCall(TURN_DELAY_S, [this] { vibrateAndSound(); }, {.owner = owner()}));
    refreshHints();
    if (autoPlaysLastCard() && southHandList.size() == 1) {
        setCardsSelectable(false);
        animTimeline->append(pf::Tween::delayedCall(
            LAST_CARD_DELAY_S,
            [this] {
                if (southHandList.empty()) return;
                playSent = true;
                propagateMethod("onPlay", pf::List::make({pf::Value(southHandList.front()->value())}));
            },
            {.owner = owner()}));
        return;
    }
    setCardsSelectable(true);
}

void TrickGameScreen::setCardsSelectable(bool selectable) {
    for (const auto& c : southHandList) enableCardToPlay(c, selectable);
    if (selectable) playSent = false;
    // Where cards are chosen off turn too, the flag stands for the laid-out hand, not for the handlers.
    if (!selectsOffTurn()) isCardsSelectable = selectable;
}

void TrickGameScreen::disableCardToPlay(const CardPtr& card) {
    if (card == draggedCard()) stopCardDrag();
    enableCardToPlay(card, false);
    if (card->highlight()) card->setHighlight(false);
}

void TrickGameScreen::enableCardToPlay(const CardPtr& card, bool enable) {
    card->removeEventListeners(pf::MouseEvent::CLICK);
    // A press selects or starts a drag, and its release (on the card or the stage) says which it was.
    deinitDragger(*card);
    if (enable) initDragger(*card);
    card->setMouseEnabled(enable);
    card->setMouseChildren(enable);
}

// ---------------------------------------------------------------------- selecting and playing

void TrickGameScreen::onSelectCard(const CardPtr& card) {
    if (!isCardsSelectable ||
        std::find(southHandList.begin(), southHandList.end(), card) == southHandList.end())
        return;
    if (card->selected()) {
        selectedCard = nullptr;
    } else {
        desselectAllSouthHand();
        selectedCard = card;
    }
    showSelected(card, selectedCard == card);
    playCardSound();
}

void TrickGameScreen::moveCardBySelection(const CardPtr& card) {
    if (card->selected())
        moveCardUpFromSelection(card);
    else
        moveCardDownFromSelection(card);
}

void TrickGameScreen::moveCardUpFromSelection(const CardPtr& card) {
    auto m = marker("hand_" + TableText::lowerKey(myPlayerPos));
    pf::Tween::killTweensOf(*card);
    pf::Tween::to(*card, RAISE_MOVE_S, {{"y", (m ? m->y() : card->y()) - RAISE_Y}}, {.owner = owner()});
}

void TrickGameScreen::moveCardDownFromSelection(const CardPtr& card) {
    auto m = marker("hand_" + TableText::lowerKey(myPlayerPos));
    pf::Tween::killTweensOf(*card);
    // Lifted over its neighbours by the press, the card goes back under the next one once it is down.
    pf::Tween::to(*card, RAISE_MOVE_S, {{"y", m ? m->y() : card->y()}},
                  {.onComplete = [this] { updateSouthHandLayers(); }, .owner = owner()});
}

void TrickGameScreen::desselectAllSouthHand() {
    for (const auto& c : southHandList) {
        if (!c->selected()) continue;
        showSelected(c, false);
        moveCardDownFromSelection(c);
    }
    selectedCard = nullptr;
}

void TrickGameScreen::onClickedBoard(pf::Event* tap) {
    // A locked hand's selected card is the one waiting for its answer: a second tap would send it again
    // (SpadesTableTest.APlayTheServerRefusesLeavesTheHandLockedUntilSouthsTurnComesBack).
    if (playSent && !keepsHandWhilePlaySent()) return;
    if (!selectedCard && currentPlayerPosition == myPlayerPos) boardTappedWithoutCard();
    if (!selectedCard || currentPlayerPosition != myPlayerPos) return;
    if (!isValidPlay(selectedCard, true)) return;
    sendPlay(selectedCard, tap);
}

void TrickGameScreen::sendPlay(const CardPtr& card, pf::Event* at) {
    playSent = true;
    showLoadingIcon(at);
    if (!keepsHandWhilePlaySent()) setCardsSelectable(false);
    propagateOnPlay(card);
}

void TrickGameScreen::propagateOnPlay(const CardPtr& card) {
    propagateMethod("onPlay", pf::List::make({pf::Value(card->value())}));
}

TrickView TrickGameScreen::trickView() const {
    TrickView v;
    v.myTurn = isMyTurn();
    for (const auto& c : southHandList) v.southHand.push_back(c->value());
    for (const char* seat : SEATS) v.handSizes.push_back(static_cast<int>(getHandList(seat).size()));
    for (const char* seat : {"SOUTH", "NORTH", "EAST", "WEST"})
        if (auto c = getCardOnDiscard(seat)) v.table.push_back({seat, c->value()});
    v.firstSuit = firstSuit;
    v.trump = trickTrump();
    addGameFlags(v);
    return v;
}

bool TrickGameScreen::isValidPlay(const CardPtr& card, bool showMessage) {
    if (!card) return false;
    const PlayCheck check = playRule().check(trickView(), card->value());
    if (!check.allowed && showMessage && !check.message.empty()) errorMessage(check.message);
    return check.allowed;
}

// ---------------------------------------------------------------- corners of a tight hand

namespace {

/// The corner's places for a hand of n cards, as the table lays them out on a face whose corner for
/// thirteen cards stands at -101 (value) and -67 (suit sign): 3.5 and 3.44 further right for each card
/// fewer down to eleven, and at -73 and -39.45 for ten or fewer; a ten's value at -111 in a full hand.
double tableValueX(int n, bool ten) {
    if (n >= 13) return ten ? -111 : -101;
    if (n > 10) return -101 + (13 - n) * 3.5;
    return -73;
}

double tableSuitX(int n) {
    if (n >= 13) return -67;
    if (n > 10) return -67 + (13 - n) * 3.44;
    return -39.45;
}

/// Our faces draw the corner where a full hand needs it, hugging the face's left edge (the value
/// text's box at the edge, the suit clip at the card's centre): the places above are taken from there.
constexpr double VALUE_TO_FACE = CardArt::LEFT - -101.0;
constexpr double SUIT_TO_FACE = 0 - -67.0;
/// How tightly a ten's two digits close up in a full hand: the tightest our face's type allows before
/// the digits run into each other.
constexpr double TEN_SQUEEZE = -6;

}  // namespace

double TrickGameScreen::cornerValueX(int n, bool ten) {
    return tableValueX(n, ten) + VALUE_TO_FACE;
}

double TrickGameScreen::cornerSuitX(int n) {
    return tableSuitX(n) + SUIT_TO_FACE;
}

void TrickGameScreen::adjustCardValueAndSuit(const CardPtr& card, int n) {
    if (!card) return;
    const bool ten = card->getNumber() == "10";
    if (const auto& value = card->valueTxt()) {
        value->setX(cornerValueX(n, ten));
        pf::TextFormat spacing;
        spacing.letterSpacing = ten && n >= 13 ? TEN_SQUEEZE : 0;
        pf::TextFormat kept = value->defaultTextFormat();
        kept.letterSpacing = spacing.letterSpacing;
        value->setDefaultTextFormat(kept);
        value->setTextFormat(spacing);
    }
    if (const auto& suit = card->suit()) {
        suit->setX(cornerSuitX(n));
        if (auto pip = CardPartArt::suitPip(*suit)) pip->setX(-suit->x());
    }
}

void TrickGameScreen::playPiece(const std::string& seat, const std::string& code) {
    hideLoadingIcon();
    playPieceArrived();
    isCardsSelectable = false;
    auto card = getCard(code);
    if (!card) return;
    auto& hand = getHandList(seat);
    const auto at = std::find(hand.begin(), hand.end(), card);
    if (at == hand.end()) return;  // another seat's card: the call is wrong, the hands stay whole
    hand.erase(at);
    const bool south = seat == myPlayerPos;
    if (card == draggedCard()) stopCardDrag();
    if (seat == myPlayerPos) {
        // The play waiting for its answer is laid (or the server played for the user).
        playSent = false;
        selectedCard = nullptr;
        // A card still held (the server played for the user meanwhile) is let go: the hand closes up.
        for (const auto& c : southHandList) disableCardToPlay(c);
    }
    setDiscardCard(seat, card);
    std::vector<pf::AnimationPtr> moves;
    if (auto spot = marker("discard_" + TableText::lowerKey(seat))) {
        std::weak_ptr<Card> weak = card;
        moves.push_back(pf::Tween::to(*card, PLAY_MOVE_S,
                                      {{"x", spot->x()},
                                       {"y", spot->y()},
                                       {"scaleX", spot->scaleX()},
                                       {"scaleY", spot->scaleX()},
                                       {"rotation", spot->rotation()}},
                                      {.onStart =
                                           [this, weak, corners = south && laysOutCorners()] {
                                               auto c = weak.lock();
                                               if (!c) return;
                                               if (c->selected()) showSelected(c, false);
                                               playCardSound();
                                               c->setFliped(false);
                                               if (corners) adjustCardValueAndSuit(c, 1);
                                           },
                                       .owner = owner()}));
    }
    if (!faceUp) {
        auto m = marker("hand_" + TableText::lowerKey(seat));
        for (size_t i = 0; i < hand.size(); ++i) {
            const pf::Point to = handPlace(seat, static_cast<int>(i), false);
            pf::TweenVars vars{.owner = owner()};
            if (south && laysOutCorners()) {
                // The corner fits the hand as it is once the card has closed up.
                std::weak_ptr<Card> weak = hand[i];
                vars.onComplete = [this, weak] {
                    if (auto c = weak.lock())
                        adjustCardValueAndSuit(c, static_cast<int>(southHandList.size()));
                };
            }
            pf::TweenProps props = {
                {"x", to.x}, {"y", m ? m->y() + getOffsetYOnHand(seat, static_cast<int>(i)) : to.y}};
            if (m && handClosesUpInMarkerPose()) {
                props.push_back({"scaleX", m->scaleX()});
                props.push_back({"scaleY", m->scaleY()});
                props.push_back({"rotation", m->rotation()});
            }
            moves.push_back(pf::Tween::to(*hand[i], PLAY_MOVE_S, std::move(props), std::move(vars)));
        }
    }
    animTimeline->appendMultiple(moves);
    cardLaid(seat, card);
}

// ---------------------------------------------------------------------- tricks

void TrickGameScreen::endTurn(const std::string& winner, int theirPoints, int ourPoints) {
    auto winning = getCardOnDiscard(winner);
    if (!winning) return;  // the trick stays on the table
    if (holdsTrick(winner, theirPoints, ourPoints)) return;
    auto& pile = getCapturedCards(winner);
    auto area = marker(getPlayerArea(winner));
    const size_t n = pile.size();
    std::vector<CardPtr> trick;
    for (const char* seat : {"SOUTH", "NORTH", "EAST", "WEST"}) trick.push_back(getCardOnDiscard(seat));
    discardSouth = discardNorth = discardEast = discardWest = nullptr;
    // The led suit ends with the trick at once: the next trick's lead may arrive before the collection
    // shows, and the check of South's next card must see that lead, not lose it.
    const std::string led = firstSuit;
    firstSuit.clear();
    std::vector<pf::AnimationPtr> steps;
    const bool ours = winner == "SOUTH" || winner == "NORTH";
    std::weak_ptr<Card> weakWinner = winning;
    // The winning card stands out from the group's start; the trick's cards leave a second later.
    steps.push_back(pf::Tween::delayedCall(
        0,
        [this, weakWinner, ours, trick, led] {
            if (auto c = weakWinner.lock()) {
                moveToTop(c);
                c->setHighlightVazaWinnerManilha(true);
            }
            trickWinnerShown(trick, led);
            TableSound::play(ours ? GameSoundsFiles::VAZA_WINNER_SFX : GameSoundsFiles::VAZA_LOSER_SFX);
            // The mark is this trick's: a next lead already in shows it again from its own step.
            if (auto mark = marker("first_suit"); mark && hidesLedMarkWithWinner()) mark->setVisible(false);
        },
        {.owner = owner()}));
    int i = 0;
    for (const auto& card : trick) {
        if (!card) continue;
        const int place = static_cast<int>(n) + i;
        const double x = area ? static_cast<int>(area->x() - place / 2.0) : card->x();
        const double y = area ? static_cast<int>(area->y() - place / 4.0) : card->y();
        const double scale = area ? area->scaleX() : card->scaleX();
        std::weak_ptr<Card> weak = card;
        const int index = i;
        steps.push_back(
            pf::Tween::to(*card, pileMoveSeconds(),
                          {{"x", x},
                           {"y", y},
                           {"scaleX", scale},
                           {"scaleY", scale},
                           {"rotation", area ? area->rotation() : 0}},
                          {.delay = WINNER_SHOWN_S,
                           .onStart =
                               [this, weak] {
                                   auto c = weak.lock();
                                   if (!c) return;
                                   moveToTop(c);
                                   c->setHighlight2(false);
                                   c->setSelected(false);
                                   c->setFliped(true);
                                   c->showBelotePts(false);
                                   trickCardsLeaving();
                                   updateScoreboardIndex();
                               },
                           .onComplete =
                               [this, weak, drawn = (n + 2 * static_cast<size_t>(index)) % 8 == 0] {
                                   // The pile then holds n + i cards: one in eight is drawn.
                                   if (auto c = weak.lock()) c->setVisible(drawn);
                                   if (auto mark = marker("first_suit"); mark && !hidesLedMarkWithWinner())
                                       mark->setVisible(false);
                               },
                           .owner = owner()}));
        pile.push_back(card);
        ++i;
    }
    if (theirPoints != -1)
        steps.push_back(pf::Tween::delayedCall(
            0.1, [this, theirPoints, ourPoints] { showTrickPoints(theirPoints, ourPoints); },
            {.owner = owner()}));
    animTimeline->appendMultiple(steps);
    trickCollected(winner);
}

void TrickGameScreen::hideScreen() {
    for (const char* seat : SEATS) {
        for (const auto& c : getCapturedCards(seat)) takeOffTable(c);
        if (auto light = getObj(std::string("current_player_") + TableText::lowerKey(seat)))
            light->setVisible(false);
        if (auto a = getSeatAvatar(seat))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    }
    hideHandEndClips();
}

void TrickGameScreen::hideCards(const std::string& seat) {
    for (const auto& c : getHandList(seat)) takeOffTable(c);
}

void TrickGameScreen::hideDiscards() {
    for (const char* seat : SEATS) takeOffTable(getCardOnDiscard(seat));
}

void TrickGameScreen::showAvatars() {
    for (const char* seat : SEATS)
        if (auto a = getSeatAvatar(seat); a && playerByPosition->hasValue(seat)) {
            a->setAlpha(1);
            a->setVisible(true);
        }
}

}  // namespace zt
