/*
 * Moves the cards of a belote hand from the deck to the hands and back. distributeBelote deals
 * from the back of deckList, showDeckTopCard turns one card up as trumpCard, and shuffleDeck
 * gathers the hands, the deck and the turned card into deckList again. The lists change as soon as
 * a method is called, while the moves queue on animTimeline, so list contents run ahead of what is
 * on screen. Completion callbacks report when a stage of the deal has finished playing.
 */
#include <algorithm>

#include "belote/BeloteGameScreen.h"
#include "belote/BeloteLog.h"
#include "graphics/cards/Card.h"
#include "graphics/table/TableText.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"

namespace zt {

namespace {

constexpr double DEAL_MOVE_S = 0.1;
constexpr double TRUMP_DEAL_S = 1;
constexpr double TURN_UP_S = 1;
constexpr double SORT_MOVE_S = 0.5;
constexpr double SORT_DELAY_S = 0.1;
constexpr double GATHER_S = 0.25;
constexpr double RIFFLE_S = 0.15;
constexpr double CARD_GAP_S = 0.01;

}  // namespace

// Queues the flight of a card that is already in its hand list. The hand's marker supplies scale
// and rotation; without one the card keeps its scale and lies at rotation 0.
void BeloteGameScreen::placeDealtCard(const CardPtr& card, const std::string& seat, int index,
                                      double duration, bool south) {
    const pf::Point to = handPlace(seat, index, true);
    auto m = marker("hand_" + TableText::lowerKey(seat));
    const double scale = m ? m->scaleX() : card->scaleX();
    std::weak_ptr<Card> weak = card;
    // Decided now rather than when the card lands, because the list may have changed by then. With
    // five cards dealt first and three later, the third of those makes the size 8 and triggers
    // endFinalDistribution.
    const bool completes = south && southHandList.size() == 8;
    animTimeline->append(pf::Tween::to(
        *card, duration,
        {{"x", to.x}, {"y", to.y}, {"scaleX", scale}, {"scaleY", scale}, {"rotation", m ? m->rotation() : 0}},
        {.onStart =
             [this, weak, south] {
                 auto c = weak.lock();
                 if (!c) return;
                 c->showBelotePts(false);
                 moveToTop(c);
                 c->setVisible(true);
                 c->setFliped(!south);
                 playCardSound();
             },
         .onComplete =
             [this, completes] {
                 if (completes) endFinalDistribution();
             },
         .owner = owner()}));
}

// Deals one card to a seat. The turned-up card leaves trumpCard as it enters the hand; others come
// off the back of the deck. The card takes its identity from pieceId here, whatever value it
// carried before.
void BeloteGameScreen::distributeBelote(const std::string& position, const std::string& pieceId,
                                        bool isTrump) {
    CardPtr card;
    if (isTrump) {
        card = trumpCard;
        trumpCard = nullptr;
    } else if (!deckList.empty()) {
        card = deckList.back();
        deckList.pop_back();
    }
    if (!card) {
        // The server turns a card and builds the deck before it deals these: nothing to deal from.
        detail::belote::log().warn("distributeBelote without a card to deal: {} {}", position, pieceId);
        return;
    }
    card->setValue(pieceId);
    auto& hand = getHandList(position);
    // The push comes before placeDealtCard, which is given the last index as the card's place and
    // counts South's list to detect the eighth card.
    hand.push_back(card);
    placeDealtCard(card, position, static_cast<int>(hand.size()) - 1, isTrump ? TRUMP_DEAL_S : DEAL_MOVE_S,
                   position == myPlayerPos);
}

void BeloteGameScreen::showDeckTopCard(const std::string& cardId) {
    auto deck = marker("deck");
    if (deckList.empty() || !deck) {
        detail::belote::log().warn("showDeckTopCard without a deck: {}", cardId);
        return;
    }
    std::vector<pf::AnimationPtr> moves;
    // Stops one short of the end: the last card is the one turned up, and it gets its own move.
    // With the deck marker at 400, 300 the pile goes to 390, 250 and the turned card to 410, 230.
    for (size_t i = 0; i + 1 < deckList.size(); ++i)
        moves.push_back(pf::Tween::to(*deckList[i], TURN_UP_S, {{"x", deck->x() - 10}, {"y", deck->y() - 50}},
                                      {.owner = owner()}));
    trumpCard = deckList.back();
    deckList.pop_back();
    trumpCard->setValue(cardId);
    trumpCard->showBelotePts(false);
    std::weak_ptr<Card> weak = trumpCard;
    moves.push_back(pf::Tween::to(*trumpCard, TURN_UP_S, {{"x", deck->x() + 10}, {"y", deck->y() - 70}},
                                  {.onStart =
                                       [this, weak] {
                                           auto c = weak.lock();
                                           if (!c) return;
                                           moveToTop(c);
                                           c->setVisible(true);
                                           c->setFliped(false);
                                           playCardSound();
                                       },
                                   .onComplete = [this] { endInitialDistribution(); },
                                   .owner = owner()}));
    animTimeline->appendMultiple(moves);
}

// A refresh takes the same path as a live turn-up, so onReadyToPlay is sent here too once the move
// has played.
void BeloteGameScreen::refreshDeckAndTopCard(const std::string& topCard) {
    showDeckTopCard(topCard);
}

void BeloteGameScreen::endInitialDistribution() {
    propagateMethod("onReadyToPlay", pf::List::make());
}

// Reorders South's hand to match codes, accepting lists of 5 or 8. The find test stops one card
// object from being matched twice, and a code with no match makes sorted shorter than the hand.
// The list changes at once, while the cards slide to their new places later on the timeline.
void BeloteGameScreen::handSortedBelote(const std::string& seat, const std::vector<std::string>& codes) {
    if (seat != myPlayerPos || (codes.size() != 5 && codes.size() != 8)) return;
    std::vector<CardPtr> sorted;
    for (const auto& code : codes)
        for (const auto& c : southHandList)
            if (isSameCard(c->value(), code) && std::find(sorted.begin(), sorted.end(), c) == sorted.end()) {
                sorted.push_back(c);
                break;
            }
    // A list naming other cards than South's leaves the hand as it is.
    if (sorted.size() != southHandList.size() || sorted == southHandList) return;
    southHandList = sorted;
    auto m = marker("hand_south");
    std::vector<pf::AnimationPtr> moves;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const pf::Point to = handPlace(myPlayerPos, static_cast<int>(i), false);
        std::weak_ptr<Card> weak = sorted[i];
        moves.push_back(pf::Tween::to(*sorted[i], SORT_MOVE_S, {{"x", to.x}, {"y", m ? m->y() : to.y}},
                                      {.delay = SORT_DELAY_S,
                                       .onComplete =
                                           [this, weak] {
                                               if (auto c = weak.lock()) moveToTop(c);
                                           },
                                       .owner = owner()}));
    }
    animTimeline->appendMultiple(moves);
}

// Gathers the cards for a new deal. The turned card goes in first, then the hands, then the deck;
// this order decides which card objects the next deal uses, since it takes from the back. Without
// a deck marker the animation is skipped but the lists are still reset.
void BeloteGameScreen::shuffleDeck() {
    auto deck = marker("deck");
    std::vector<CardPtr> all;
    if (trumpCard) all.push_back(trumpCard);
    for (const char* seat : {"SOUTH", "WEST", "EAST", "NORTH"})
        for (const auto& c : getHandList(seat)) all.push_back(c);
    for (const auto& c : deckList) all.push_back(c);
    if (deck) {
        std::vector<pf::AnimationPtr> moves;
        const double dx = deck->x(), dy = deck->y(), scale = deck->scaleX();
        for (size_t i = 0; i < all.size(); ++i) {
            std::weak_ptr<Card> weak = all[i];
            // One card in five stays visible to stand for the whole pile. Of 32 cards the last
            // starts after 0.31 s and lands at 0.56 s, before the riffle begins at 0.8 s.
            const bool shown = i % 5 == 0;
            moves.push_back(pf::Tween::to(*all[i], GATHER_S, {{"x", dx}, {"y", dy}, {"rotation", 0}},
                                          {.delay = CARD_GAP_S * static_cast<double>(i),
                                           .onStart =
                                               [this, weak, scale] {
                                                   auto c = weak.lock();
                                                   if (!c) return;
                                                   c->setScale(scale);
                                                   c->setFliped(true);
                                                   playCardSound();
                                               },
                                           .onComplete =
                                               [weak, shown] {
                                                   if (auto c = weak.lock()) c->setVisible(shown);
                                               },
                                           .owner = owner()}));
        }
        double t = 0.8;
        for (int r = 0; r < 3; ++r) {
            // Each round has an opening half, which sends even indexes 55 to one side and odd ones
            // 55 to the other, and a closing half, which brings them back to the deck.
            for (int half = 0; half < 2; ++half) {
                const bool split = half == 0;
                for (size_t i = 0; i < all.size(); ++i) {
                    const double x = split ? dx + (i % 2 == 0 ? 55 : -55) : dx;
                    const bool sound = i % 10 == 0;
                    // In the closing half one card is raised above the rest, index 5 in the first
                    // and third rounds and index 0 in the second; both are among those left
                    // visible. The min keeps the index valid in a short pile.
                    const CardPtr lifted = !split && !all.empty()
                                               ? all[std::min(all.size() - 1, size_t(r % 2 == 0 ? 5 : 0))]
                                               : nullptr;
                    std::weak_ptr<Card> weakLifted = lifted;
                    moves.push_back(pf::Tween::to(*all[i], RIFFLE_S, {{"x", x}, {"y", dy}, {"rotation", 0}},
                                                  {.delay = t + CARD_GAP_S * static_cast<double>(i),
                                                   .onStart =
                                                       [this, sound, weakLifted] {
                                                           if (sound) playCardSound();
                                                           if (auto c = weakLifted.lock()) moveToTop(c);
                                                       },
                                                   .owner = owner()}));
                }
                t += 0.4;
            }
        }
        animTimeline->appendMultiple(moves);
    }
    // The lists at once; the moves play on the timeline and the next deal takes its cards from here.
    trumpCard = nullptr;
    for (auto* list : {&southHandList, &westHandList, &northHandList, &eastHandList, &deckList,
                       &capturedSouth, &capturedEast})
        list->clear();
    deckList = all;
    // The hand's deal starts over: the next eighth card completes it again.
    southHandComplete = false;
    isCardsSelectable = false;
}

}  // namespace zt
