/*
 * Runs the opening of a hand at a trick table, from clearing the last hand's state to handing over
 * the first turn. Cards go from a stacked deck to the seats, then South's hand is put in order and
 * unlocked. The card lists change at once while the deck and deal animations wait on animTimeline,
 * so the lists run ahead of what is seen. A turn that arrives during the deal is held in
 * firstCurrentPlayer until endDistribution releases it.
 */
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "platform/tween/Tween.h"
#include "sueca/tricktable/TrickGameScreen.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

constexpr double DEAL_MOVE_S = 0.25;
constexpr double DEAL_GAP_S = 0.1;
constexpr double SORT_MOVE_S = 0.5;
constexpr double AVATAR_MOVE_S = 1;

}  // namespace

// Zero-based index; isDistribution affects only the x offset. A seat without a hand marker gets
// {0, 0}.
pf::Point TrickGameScreen::handPlace(const std::string& seat, int index, bool isDistribution) const {
    auto m = marker("hand_" + TableText::lowerKey(seat));
    if (!m) return {0, 0};
    return {m->x() + getOffsetXOnHand(seat, index, isDistribution), m->y() + getOffsetYOnHand(seat, index)};
}

void TrickGameScreen::beginDistribution() {
    // While this is false, setCurrentPlayer only stores the seat, so the old firstCurrentPlayer
    // must be cleared too or a past turn could be replayed.
    isFirstCurrentPlayerSet = false;
    isCardsSelectable = false;
    distributionEnded_ = false;
    firstCurrentPlayer.clear();
    selectedCard = nullptr;
    resetHandFlags();
    if (scoreboard) scoreboard->setVisible(true);
    moveAvatarsToGamePlaces({"SOUTH", "WEST", "NORTH", "EAST"}, AVATAR_MOVE_S, avatarsDealDelay(),
                            avatarsOpaqueAtDealMove());
    firstPos.clear();
    GameScreen::beginDistribution();
}

void TrickGameScreen::createDeck(int size) {
    // Checked before clearLists, so a refused size leaves the table as it was.
    if (!WireNumber::fits(size, deckCards(), "createDeck")) return;
    clearLists();
    deckSize = size;
    auto deck = marker("deck");
    if (deck) deck->setVisible(false);
    std::vector<pf::AnimationPtr> steps;
    for (int i = 0; i < size; ++i) {
        auto card = createCard();
        card->setVisible(false);
        if (deck) {
            // Each card sits half a unit left of and a quarter above the one below: card 8 is at
            // -4, -2 from the marker.
            card->setX(deck->x() - i / 2.0);
            card->setY(deck->y() - i / 4.0);
        }
        putOnTable(card);
        deckList.push_back(card);
        // Of the stack only about one card in eight is drawn.
        const bool drawn = i % 8 == 0 || i == size - 1;
        std::weak_ptr<Card> weak = card;
        steps.push_back(pf::Tween::delayedCall(0.1, [] {},
                                               {.onStart =
                                                    [this, weak, drawn] {
                                                        auto c = weak.lock();
                                                        if (!c) return;
                                                        moveToTop(c);
                                                        c->setVisible(drawn);
                                                    },
                                                .owner = owner()}));
    }
    if (!steps.empty()) animTimeline->appendMultiple(steps);
    updateScoreboardIndex();
}

// Takes cards from the back of deckList, the top of the stack, and gives each its value only now.
// Codes beyond the cards available are ignored: three cards with keepLast and five codes deal two.
void TrickGameScreen::dealCards(const std::string& seat, const std::vector<std::string>& codes, bool keepLast,
                                std::vector<pf::AnimationPtr> alongside) {
    if (firstPos.empty()) firstPos = seat;
    auto& hand = getHandList(seat);
    const bool south = seat == myPlayerPos;
    std::vector<pf::AnimationPtr> moves;
    for (const auto& code : codes) {
        if (deckList.size() <= (keepLast ? 1u : 0u)) break;
        auto card = deckList.back();
        deckList.pop_back();
        card->setValue(code);
        // Read before the push, so it is the card's own place; it also sets the delay, so a hand
        // already holding three starts its next card after 0.3 s.
        const int index = static_cast<int>(hand.size());
        hand.push_back(card);
        const pf::Point to = handPlace(seat, index, true);
        auto m = marker("hand_" + TableText::lowerKey(seat));
        const double scale = m ? m->scaleX() : card->scaleX();
        const double rotation = m ? m->rotation() : 0;
        std::weak_ptr<Card> weak = card;
        moves.push_back(pf::Tween::to(
            *card, DEAL_MOVE_S,
            {{"x", to.x}, {"y", to.y}, {"scaleX", scale}, {"scaleY", scale}, {"rotation", rotation}},
            {.delay = DEAL_GAP_S * index,
             .onStart =
                 [this, weak, south] {
                     auto c = weak.lock();
                     if (!c) return;
                     moveToTop(c);
                     c->setVisible(true);
                     c->setFliped(!south);
                     playCardSound();
                 },
             .owner = owner()}));
    }
    // With nothing dealt, the alongside steps are not queued either.
    if (moves.empty()) return;
    for (auto& step : alongside) moves.push_back(std::move(step));
    animTimeline->appendMultiple(moves);
}

void TrickGameScreen::sortHand() {
    propagateMethod("onSortBySuit", pf::List::make());
}

void TrickGameScreen::handSorted(const std::string& seat, const std::vector<std::string>& codes) {
    if (faceUp || seat != myPlayerPos || isFirstCurrentPlayerSet) return;
    std::vector<CardPtr> sorted;
    for (const auto& code : codes)
        if (auto c = getCard(code);
            c && std::find(southHandList.begin(), southHandList.end(), c) != southHandList.end())
            sorted.push_back(c);
    // A list that names other cards than South's leaves the hand as it is.
    if (sorted.size() != southHandList.size()) sorted = southHandList;
    southHandList = sorted;
    auto m = marker("hand_south");
    bool first = true;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const auto& card = sorted[i];
        const pf::Point to = handPlace(myPlayerPos, static_cast<int>(i), false);
        // A deal move still running would pull against this one on x and y.
        pf::Tween::killTweensOf(*card);
        pf::TweenVars vars{.owner = owner()};
        // Only the first card carries the call, so the deal ends once, as the spread starts rather
        // than when it lands.
        if (first) vars.onStart = [this, codes] { endDistribution(codes); };
        first = false;
        pf::Tween::to(*card, SORT_MOVE_S, {{"x", to.x}, {"y", m ? m->y() : to.y}}, std::move(vars));
    }
    // No card means no tween to make the call.
    if (sorted.empty()) endDistribution(codes);
}

void TrickGameScreen::endDistribution(const std::vector<std::string>&) {
    if (isCardsSelectable || distributionEnded_) return;
    distributionEnded_ = true;
    updateSouthHandLayers();
    if (!isFirstCurrentPlayerSet) setCurrentPlayerFirstTime();
    // The turn step queued above can still change this: showTurn may lock the hand when another
    // seat leads.
    isCardsSelectable = true;
    propagateMethod("onReadyToPlay", pf::List::make());
}

void TrickGameScreen::setCurrentPlayerFirstTime() {
    // Must be set before setCurrentPlayer, which would otherwise just store the seat again. If no
    // turn has arrived yet, the next one shows directly.
    isFirstCurrentPlayerSet = true;
    if (!firstCurrentPlayer.empty()) setCurrentPlayer(firstCurrentPlayer);
}

}  // namespace zt
