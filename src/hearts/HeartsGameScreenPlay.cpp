#include <algorithm>
#include <set>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "hearts/HeartsGameScreen.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sueca/trick/TrickCardOrder.h"
#include "utils/Logger.h"

namespace zt {

namespace {

/// The value of a card in a Hearts trick: the ace counts 14.
int heartsRank(const std::string& code) {
    const int n = TrickCardOrder::numberOf(code);
    return n == 1 ? 14 : n;
}

/// A code of the 52-card deck: a suit letter and a face from 01 to 13.
bool isHeartsCard(const std::string& code) {
    const std::string suit = TrickCardOrder::suitOf(code);
    const int face = TrickCardOrder::numberOf(code);
    return (suit == "o" || suit == "c" || suit == "p" || suit == "e") && face >= 1 && face <= 13;
}

}  // namespace

// ---------------------------------------------------------------------- deal and sort

void HeartsGameScreen::resetHandFlags() {
    // No held-back first turn in Hearts (the skeleton clears the flag at each deal).
    isFirstCurrentPlayerSet = true;
    handLaidOut_ = false;
    changePileCards.clear();
    southHandCardSpacing = southStep(HAND_CARDS);
    heartsLiberated = false;
    firstCardPlay = true;
    firstSuit.clear();
    if (auto legend = getObj("table_points")) legend->setVisible(true);
}

void HeartsGameScreen::beginDistribution() {
    TrickGameScreen::beginDistribution();
    // Once the pictures stand at their places, each seat's match total shows beside it.
    animTimeline->append(pf::Tween::delayedCall(
        0,
        [this] {
            for (const auto& seat : directions) {
                const std::string s = TableText::lowerKey(seat);
                auto label = getObjAs<pf::MovieClip>(s + "_points");
                if (!label) continue;
                label->setVisible(true);
                // The total plays in once, then shows the seat's points.
                AnimationPlayer::Options o;
                o.lastFrame = "last_frame";
                o.callbackOnEnd = [this, s, seat] {
                    if (scoreboard)
                        setLabel(s + "_points", "points", scoreboard->getPlayerPointsCacheta(seat));
                };
                label->gotoAndStop(1);
                if (label->parent()) AnimationPlayer::play(label, o);
            }
        },
        {.owner = owner()}));
}

void HeartsGameScreen::distributeHearts(const std::vector<std::string>& south,
                                        const std::vector<std::string>& west,
                                        const std::vector<std::string>& north,
                                        const std::vector<std::string>& east) {
    cardsAlreadyPassed = false;
    // A card named twice would stand twice on the table: the second naming is dropped.
    std::set<std::string> seen;
    SeatCodes hands;
    for (const auto& [seat, codes] :
         {std::pair<const char*, const std::vector<std::string>*>{"SOUTH", &south},
          {"WEST", &west},
          {"NORTH", &north},
          {"EAST", &east}}) {
        std::vector<std::string> kept;
        for (const auto& code : *codes) {
            if (!seen.insert(code).second || !isHeartsCard(code)) {
                heartsTableLog().warn("distributeHearts: card '{}' for {} dropped", code, seat);
                continue;
            }
            kept.push_back(code);
        }
        hands.emplace_back(seat, std::move(kept));
    }
    dealTogether(
        hands, [this](const std::string& seat) { return seat == myPlayerPos; },
        [this] {
            setPassSelectable(changingCardsMode);
            propagateMethod("onScreenReady", pf::List::make());
        });
}

void HeartsGameScreen::handSorted(const std::string& seat, const std::vector<std::string>& codes) {
    if (seat != myPlayerPos) return;
    sortTogether(codes, [this, codes] { endDistribution(codes); });
}

void HeartsGameScreen::endDistribution(const std::vector<std::string>&) {
    if (handLaidOut_) return;
    handLaidOut_ = true;
    updateSouthHandLayers();
    isCardsSelectable = true;
    propagateMethod("onReadyToPlay", pf::List::make());
}

// ---------------------------------------------------------------------- turns

void HeartsGameScreen::refreshHints() {
    // South's turn: the cards the rules refuse are shaded, and a table of bots pulses South's picture.
    for (const auto& c : southHandList) c->setHighlightShade(!isValidPlay(c, false));
    if (turns().isPlayingWithBots())
        if (auto a = getSeatAvatar(myPlayerPos)) newCurrentPlayerAnim(a, -1, myPlayerPos, false);
    if (!changingCardsMode) southLocked = false;
}

void HeartsGameScreen::turnShown(const std::string&) {
    if (!changingCardsMode) southLocked = false;
}

bool HeartsGameScreen::mayDragCard(const CardPtr&) const {
    // A played card locks the hand until the next turn; the pass takes taps only.
    return isMyTurn() && !southLocked && !changingCardsMode;
}

void HeartsGameScreen::showNewPlayTimeHearts(int playTime, const std::string& seat) {
    if (seat.empty()) return;
    // At a table of bots the timers show only while the user's pass is open.
    if (!changingCards && turns().isPlayingWithBots()) return;
    onShowNewPlayTime(playTime, seat);
}

void HeartsGameScreen::desselectAllSouthHand() {
    const CardPtr chosen = selectedCard;
    for (const auto& c : southHandList) {
        if (c->selected()) showSelected(c, false);
        if (c->highlight()) c->setHighlight(false);
    }
    selectedCard = nullptr;
    if (chosen) restoreDraggedCardToInitialPosition(chosen);
}

// ---------------------------------------------------------------------- the pass's selection

void HeartsGameScreen::setPassSelectable(bool selectable) {
    // Only the press-to-select listeners go by their ids: the drag listeners on the same press stay.
    for (const auto& [weak, id] : passPresses_)
        if (auto c = weak.lock()) c->removeEventListener(id);
    passPresses_.clear();
    for (const auto& c : southHandList) {
        if (!selectable) {
            disableCardToPlay(c);
            continue;
        }
        enableCardToPlay(c, true);
        std::weak_ptr<Card> weak = c;
        passPresses_.emplace_back(c, c->addEventListener(
                                         pf::MouseEvent::MOUSE_DOWN,
                                         [this, weak](pf::Event&) {
                                             if (auto card = weak.lock()) onPassSelect(card);
                                         },
                                         owner()));
    }
}

void HeartsGameScreen::onPassSelect(const CardPtr& card) {
    if (!isCardsSelectable || !changingCardsMode ||
        std::find(southHandList.begin(), southHandList.end(), card) == southHandList.end())
        return;
    if (!card->selected()) {
        const auto raised = std::count_if(southHandList.begin(), southHandList.end(),
                                          [](const CardPtr& c) { return c->selected(); });
        if (raised >= PASS_CARDS) {
            errorMessage("cantSelectMoreThan3");
            return;
        }
    }
    if (card->selected())
        moveCardDownFromSelection(card);
    else
        moveCardUpFromSelection(card);
    card->onSelected();  // toggles the flag and redraws
    playCardSound();
}

// ---------------------------------------------------------------------- plays and tricks

void HeartsGameScreen::playPiece(const std::string& seat, const std::string& code) {
    if (!cardOfSeat(seat, code)) {
        heartsTableLog().warn("playPiece: {} holds no card '{}'", seat, code);
        hideLoadingIcon();
        return;
    }
    firstCardPlay = false;
    if (TrickPlayRule::checkIfFirstPlay(trickView())) firstSuit = TrickCardOrder::suitOf(code);
    if (TrickCardOrder::suitOf(code) == "c") heartsLiberated = true;
    TrickGameScreen::playPiece(seat, code);
    if (seat == myPlayerPos) {
        southHandCardSpacing = southStep(static_cast<int>(southHandList.size()));
        // A card laid for the user (the server's time-out) leaves none chosen; a raised one comes down
        // with the hand closing up.
        for (const auto& c : southHandList) c->setHighlightShade(false);
        selectedCard = nullptr;
        desselectAllSouthHand();
        southLocked = true;
    }
    isCardsSelectable = handLaidOut_;
    markTrickWinner();
}

void HeartsGameScreen::markTrickWinner() {
    // The crown goes on the best card as the trick stands now, shown when the card has landed.
    std::vector<CardPtr> trick;
    CardPtr best;
    for (const char* s : {"SOUTH", "NORTH", "WEST", "EAST"}) {
        auto c = getCardOnDiscard(s);
        if (!c) continue;
        trick.push_back(c);
        const bool led = TrickCardOrder::suitOf(c->value()) == firstSuit;
        if (!best) {
            best = c;
            continue;
        }
        const bool bestLed = TrickCardOrder::suitOf(best->value()) == firstSuit;
        if ((led && !bestLed) || (led == bestLed && heartsRank(c->value()) > heartsRank(best->value())))
            best = c;
    }
    std::weak_ptr<Card> weakBest = best;
    std::vector<std::weak_ptr<Card>> weakTrick(trick.begin(), trick.end());
    animTimeline->append(pf::Tween::delayedCall(0,
                                                [weakBest, weakTrick] {
                                                    for (const auto& w : weakTrick)
                                                        if (auto c = w.lock()) c->showBelotePts(false);
                                                    if (auto b = weakBest.lock(); b && !b->fliped())
                                                        b->showBelotePts(true, -1, false, true);
                                                },
                                                {.owner = owner()}));
}

void HeartsGameScreen::endTurn(const std::string& seat) {
    if (!isTableSeat(seat) || !getCardOnDiscard(seat)) {
        heartsTableLog().warn("endTurn: no card of {} on the table", seat);
        return;
    }
    // The trick is decided: its crown and badges go at once, before the winner is shown.
    int trickPoints = 0;
    for (const char* s : {"SOUTH", "NORTH", "EAST", "WEST"})
        if (auto c = getCardOnDiscard(s)) {
            c->showBelotePts(false);
            trickPoints += penaltyOf(c->value());
        }
    TrickGameScreen::endTurn(seat, -1, -1);
    // The counter grows by this trick's cards once they have landed, whatever tricks came in meanwhile.
    animTimeline->append(pf::Tween::delayedCall(
        0, [this, seat, trickPoints] { addToCapturedPileCounter(seat, trickPoints); }, {.owner = owner()}));
}

int HeartsGameScreen::penaltyOf(const std::string& code) {
    // By the suit letter and the face: the deck letter of a code is no suit.
    if (code.rfind("e12", 0) == 0) return 13;
    return TrickCardOrder::suitOf(code) == "c" ? 1 : 0;
}

int HeartsGameScreen::countedPoints(const std::string& seat) const {
    int points = 0;
    for (const auto& c : const_cast<HeartsGameScreen*>(this)->getCapturedCards(seat))
        points += penaltyOf(c->value());
    return points;
}

void HeartsGameScreen::addToCapturedPileCounter(const std::string& seat, int points) {
    const std::string name = TableText::lowerKey(seat) + "_count_points";
    auto counter = getObjAs<pf::DisplayObjectContainer>(name);
    if (!counter) return;
    int shown = 0;
    if (auto field = std::dynamic_pointer_cast<pf::TextField>(counter->getChildByName("pts"))) {
        const std::string text = field->text();
        if (!text.empty() &&
            std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            shown = std::stoi(text.substr(0, 6));
    }
    setLabel(name, "pts", std::to_string(shown + points));
    counter->setVisible(true);
    moveToTop(counter);
}

void HeartsGameScreen::setCapturedPileCounter(const std::string& seat) {
    if (getCapturedCards(seat).empty()) return;
    const std::string name = TableText::lowerKey(seat) + "_count_points";
    setLabel(name, "pts", std::to_string(countedPoints(seat)));
    if (auto counter = getObj(name)) {
        counter->setVisible(true);
        moveToTop(counter);
    }
}

}  // namespace zt
