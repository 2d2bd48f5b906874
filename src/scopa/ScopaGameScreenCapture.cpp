/*
 * Plays the move of captured cards from the table to a seat's pile, with the sweep banner, the
 * count markers and the end-of-hand collection. A call first checks its cards, then takes them out
 * of `updatedCommunity` at once, so the next call already sees the new table. `communityCards` is
 * the list of what is still on show, and loses a card only when its flight is due or being set up.
 * The pictures go on `animTimeline`, where the hand card's move, the banner and the collection
 * follow one another. The last cards pause that queue and fly on `handEndTimeline`, which must
 * resume it.
 */
#include <algorithm>

#include "graphics/cards/Card.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "scopa/ScopaGameScreen.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// Used both for the time until the banner is hidden and for the queue's wait, so that cards do not
// start to fly under a banner still on show.
constexpr double BANNER_S = 1.25;

}  // namespace

// ---------------------------------------------------------------------- a capture

void ScopaGameScreen::capture(const std::string& position, const std::string& cardId,
                              const std::vector<std::string>& captures, bool scopa) {
    // Done before the checks, so the icon goes even when the call is refused.
    hideLoadingIcon();
    if (std::find(directions.begin(), directions.end(), position) == directions.end()) {
        log().warn("capture: {} is no seat of this table", position);
        return;
    }
    // A reference to the seat's own list: the erase below changes the seat's hand, and the last
    // line of the method tests what is left of it.
    auto& hand = getHandList(position);
    CardPtr handCard = findCard(cardId, hand);
    // Every named card must be where the call says before anything moves: a capture of cards that
    // lie elsewhere would show them twice.
    std::vector<CardPtr> taken;
    for (const auto& code : captures) {
        auto c = findCard(code, updatedCommunity);
        // A code named twice finds the same card again and refuses the whole capture, like a card
        // that is not there. Nothing has been changed at this point.
        if (!c || std::find(taken.begin(), taken.end(), c) != taken.end()) {
            log().warn("capture: {} does not lie on the table", code);
            return;
        }
        taken.push_back(c);
    }
    // An empty capture list is refused here too, since a capture needs at least one table card.
    if (!handCard || taken.empty()) {
        log().warn("capture: {} is not in {}'s hand", cardId, position);
        return;
    }
    hand.erase(std::find(hand.begin(), hand.end(), handCard));
    auto& pile = pileCards[position];
    // The pile's size before this capture; the table cards are numbered from it when deciding
    // which of them stay visible.
    const size_t firstIndex = pile.size();
    for (const auto& c : taken)
        updatedCommunity.erase(std::find(updatedCommunity.begin(), updatedCommunity.end(), c));
    if (scopa) {
        // `setScopas` takes totals, so both sides are passed: at 2 to 1, a sweep by side 2 gives 2
        // to 2. A seat on neither side leaves both as they are.
        const int side = score.sideOf(position);
        score.setScopas(score.ourPoints().scopa + (side == 1 ? 1 : 0),
                        score.theirPoints().scopa + (side == 2 ? 1 : 0));
    }
    isMyTurnToPlay = false;
    cleanChoices();
    capturingCard = nullptr;
    clickedCard = nullptr;
    // Ends whatever still follows the pointer or moves the card each frame, which would fight the
    // tween queued below for its position.
    handCard->removeEventListeners(pf::Event::ENTER_FRAME);
    handCard->stopDrag();

    // Raises the captured cards for another seat's play. The rise has a delay of 0.1 s and lasts
    // 0.3 s, so it ends just as the hand card's own delay of 0.4 s runs out.
    if (position != myPlayerPos)
        animTimeline->append(
            pf::Tween::delayedCall(0, [this, captures] { moveCapturesUp(captures); }, {.owner = owner()}));
    // Without this placeholder the card keeps its place and scale and is only turned upright, so
    // the capture still goes on.
    auto spot = part("hand_to_capture");
    std::weak_ptr<Card> weakHand = handCard;
    animTimeline->append(pf::Tween::to(*handCard, 0.3,
                                       {{"x", spot ? spot->x() : handCard->x()},
                                        {"y", spot ? spot->y() : handCard->y()},
                                        {"rotation", spot ? spot->rotation() : 0},
                                        {"scaleX", spot ? spot->scaleX() : handCard->scaleX()},
                                        {"scaleY", spot ? spot->scaleY() : handCard->scaleY()}},
                                       {.delay = 0.4,
                                        .ease = pf::Ease::cubicInOut,
                                        .onStart =
                                            [this, weakHand, captures] {
                                                auto c = weakHand.lock();
                                                if (!c) return;
                                                disableCardToPlay(c);
                                                c->setFliped(false);
                                                c->showCard(false);
                                                moveToTop(c);
                                                TableSound::play(GameSoundsFiles::SCOPA_CARD_TO_TABLE_SFX);
                                                highlightCapture(captures);
                                            },
                                        .onComplete =
                                            [weakHand] {
                                                if (auto c = weakHand.lock()) c->setHighlight2(true);
                                            },
                                        .owner = owner()}));
    // Queued between the hand card's move and the collection, so the banner plays while the
    // captured cards still lie on the table.
    if (scopa) onScopa(0.3);

    std::vector<pf::AnimationPtr> group;
    const int n = static_cast<int>(taken.size());
    // The delays count from the start of the group, and cards leave 0.1 s apart. With two table
    // cards they leave at 0.5 and 0.6 s and land at 0.8 and 0.9 s; the hand card leaves at 1.0 s
    // and lands at 1.3 s, when the markers show.
    for (int k = 1; k <= n; ++k) {
        const CardPtr& c = taken[k - 1];
        auto flight = moveCardToCaptureCards(c, position, 0.4 + 0.1 * k, 0.3);
        std::weak_ptr<Card> weak = c;
        const int pileIndex = static_cast<int>(firstIndex) + k - 1;
        group.push_back(pf::Tween::delayedCall(
            0.4 + 0.1 * k,
            [this, weak] {
                auto card = weak.lock();
                if (!card) return;
                card->setHighlight2(true);
                // Left in the list on show until now because `moveCapturesUp` and
                // `highlightCapture` look for the cards there; taken out earlier, they would be
                // neither raised nor highlighted.
                communityCards.erase(std::remove(communityCards.begin(), communityCards.end(), card),
                                     communityCards.end());
                card->setHighlightShade(false);
                TableSound::play(GameSoundsFiles::SCOPA_LAST_CARD_TO_DECK_SFX);
            },
            {.owner = owner()}));
        group.push_back(flight);
        group.push_back(pf::Tween::delayedCall(0.7 + 0.1 * k,
                                               [this, weak, position, pileIndex] {
                                                   auto card = weak.lock();
                                                   if (!card) return;
                                                   computeCardScore(card, position);
                                                   card->setHighlight(false);
                                                   card->setHighlight2(false);
                                                   card->showBelotePts(false);
                                                   // Only every fourth place in the pile keeps its card
                                                   // visible. If the pile held 6 cards, three table
                                                   // cards take places 6, 7 and 8, and only the one at
                                                   // 8 stays in view.
                                                   card->setVisible(pileIndex % 4 == 0);
                                               },
                                               {.owner = owner()}));
        group.push_back(pf::Tween::delayedCall(0.1, [this] { hideShadows(); }, {.owner = owner()}));
    }
    group.push_back(moveCardToCaptureCards(handCard, position, 0.8 + 0.1 * n, 0.3, scopa));
    group.push_back(pf::Tween::delayedCall(
        0.8 + 0.1 * n, [] { TableSound::play(GameSoundsFiles::SCOPA_LAST_CARD_TO_DECK_SFX); },
        {.owner = owner()}));
    // The played card goes to the pile as well, so it counts in the markers: two table cards give
    // "+3".
    std::vector<CardPtr> counted = taken;
    counted.push_back(handCard);
    group.push_back(pf::Tween::delayedCall(1.1 + 0.1 * n,
                                           [this, weakHand, position, counted] {
                                               auto c = weakHand.lock();
                                               if (!c) return;
                                               computeCardScore(c, position);
                                               animateMarkers(counted, position);
                                               for (const auto& t : communityCards)
                                                   t->setHighlightShade(false);
                                               c->showBelotePts(false);
                                               updatePileQuantity(position);
                                           },
                                           {.owner = owner()}));
    group.push_back(pf::Tween::delayedCall(0.1, [this] { resetIcons(); }, {.owner = owner()}));
    animTimeline->appendMultiple(group);
    // A sweep leaves no table cards to close up.
    if (!scopa) arrangeCommunity();
    if (!hand.empty()) rearrangeHand(position);
}

// Runs when the queue reaches it, so it searches the cards on show, not `updatedCommunity`, from
// which the captured cards are already gone. The tweens run on their own and do not hold the
// queue.
void ScopaGameScreen::moveCapturesUp(const std::vector<std::string>& captures) {
    for (const auto& c : communityCards) c->setHighlightShade(false);
    for (const auto& code : captures) {
        auto c = findCard(code, communityCards);
        if (!c) continue;
        // Called before the tween starts, while the card is still at its resting height.
        createShadow(c);
        std::weak_ptr<Card> weak = c;
        pf::Tween::to(*c, 0.3, {{"y", c->y() - ySpacer}},
                      {.delay = 0.1,
                       .onComplete =
                           [weak] {
                               if (auto k = weak.lock()) {
                                   k->setSelected(true);
                                   k->setHighlightShade(false);
                                   k->showCard(false);
                               }
                           },
                       .owner = owner()});
    }
}

// Marks the captured cards and shades the rest. The shade is temporary: `capture` clears it from
// each taken card as it leaves, and from the remaining ones once the hand card has landed.
void ScopaGameScreen::highlightCapture(const std::vector<std::string>& captured) {
    for (const auto& c : communityCards) {
        const bool taken = std::find(captured.begin(), captured.end(), c->value()) != captured.end();
        c->setHighlight(taken);
        c->setHighlightShade(!taken);
    }
}

void ScopaGameScreen::onScopa(double delay) {
    // The banner shows after the delay and holds the queue for its 1.25 s.
    animTimeline->append(pf::Tween::delayedCall(
        delay,
        [this] {
            // Without the clip nothing is shown, but the queue still waits the banner's time.
            if (!scopaAnimation) return;
            scopaAnimation->setAlpha(1);
            scopaAnimation->setVisible(true);
            scopaAnimation->gotoAndPlay(1);
            moveToTop(scopaAnimation);
            TableSound::play(GameSoundsFiles::SCOPA_CAPTURE_ALL_SFX);
            // The end scheduled by an earlier sweep would otherwise hide this new banner too soon.
            if (scopaTween) scopaTween->kill();
            scopaTween = pf::Tween::delayedCall(BANNER_S, [this] { scopaEndAnime(); }, {.owner = owner()});
        },
        {.owner = owner()}));
    animTimeline->append(pf::Tween::delayedCall(BANNER_S, [] {}, {.owner = owner()}));
}

// Serves both as the scheduled end and as an early stop: the pending call is killed first, so it
// cannot fire later on another banner.
void ScopaGameScreen::scopaEndAnime() {
    if (scopaTween) {
        scopaTween->kill();
        scopaTween.reset();
    }
    if (!scopaAnimation) return;
    scopaAnimation->setAlpha(0);
    scopaAnimation->gotoAndStop(1);
}

// Shows up to three markers by a seat's pile: all cards, cards of suit "o", and the 7 of that
// suit. The same three clips serve every seat, so each is put back on the pile and made
// transparent before it moves.
void ScopaGameScreen::animateMarkers(const std::vector<CardPtr>& cards, const std::string& seat) {
    int all = 0, coins = 0, settebello = 0;
    for (const auto& c : cards) {
        ++all;
        if (c->getSuit() == "o") {
            ++coins;
            if (c->getWeight() == 7) ++settebello;
        }
    }
    auto anchor = part("capture_" + TableText::lowerKey(seat));
    if (!anchor) return;
    // Along which axis the markers rise from the pile, the first target and the step.
    bool alongX = false;
    // The values for seats not chosen below: with the pile at y 100, the markers stop at 200, 170
    // and 140.
    double first = anchor->y() + 100, step = -30;
    if (!isScopone()) {
        // With the pile at y 500, the markers stop above it at 350, 380 and 410.
        if (seat == "SOUTH") first = anchor->y() - 150, step = 30;
    } else if ((seat == "SOUTH" || seat == "EAST") && !landscape()) {
        alongX = true, first = anchor->x() - 180, step = 54;
    } else if (seat == "WEST") {
        alongX = true, first = anchor->x() + 175, step = -54;
    }
    double target = first, wait = 0;
    const std::pair<const char*, int> markers[] = {
        {"cards_marker", all}, {"diamonds_marker", coins}, {"settebello_marker", settebello}};
    bool firstShown = true;
    for (const auto& [name, count] : markers) {
        // A count of zero takes neither a place nor a turn, so the markers shown stay evenly
        // spaced with no gap between them.
        if (count == 0) continue;
        auto m = getObjAs<pf::MovieClip>(name);
        if (!m) continue;
        if (!firstShown) target += step;
        firstShown = false;
        setText("marker_text", "+" + std::to_string(count), m.get());
        m->setX(anchor->x());
        m->setY(anchor->y());
        m->setAlpha(0);
        m->setVisible(true);
        moveToTop(m);
        pf::Tween::to(*m, 0.3, {{alongX ? "x" : "y", target}, {"alpha", 1}},
                      {.delay = wait, .owner = owner()});
        // `Overwrite::None` lets this fade stand beside the tween above, which drives the same
        // clip's alpha. The second marker, waiting 0.3 s, starts to fade at 1.7 s.
        pf::Tween::to(*m, 0.2, {{"alpha", 0}},
                      {.delay = wait + 1.4, .owner = owner(), .overwrite = pf::Overwrite::None});
        wait += 0.3;
    }
}

// ---------------------------------------------------------------------- the last cards of a hand

void ScopaGameScreen::captureRemaining(const std::string& position,
                                       const std::vector<std::string>& captured) {
    if (std::find(directions.begin(), directions.end(), position) == directions.end()) {
        log().warn("captureRemaining: {} is no seat of this table", position);
        return;
    }
    // Checked now, so that a card named twice or lying elsewhere never reaches a pile.
    std::vector<std::string> known;
    // Unlike `capture`, a wrong or repeated code is dropped and the others still go to the pile.
    for (const auto& code : captured)
        if (findCard(code, updatedCommunity) && std::find(known.begin(), known.end(), code) == known.end())
            known.push_back(code);
    for (const auto& code : known)
        updatedCommunity.erase(
            std::find(updatedCommunity.begin(), updatedCommunity.end(), findCard(code, updatedCommunity)));
    animTimeline->append(pf::Tween::delayedCall(
        0.3, [this, position, known] { captureRemainingAnimation(position, known); }, {.owner = owner()}));
}

void ScopaGameScreen::captureRemainingAnimation(const std::string& position,
                                                const std::vector<std::string>& captured) {
    // Must come before the pause: returning after it would leave the queue standing still.
    if (communityCards.empty()) return;
    animTimeline->pause();
    hideShadows();
    std::vector<pf::AnimationPtr> flights;
    // The flights need a timeline of their own because `animTimeline` is paused and would not move
    // them.
    if (!handEndTimeline) handEndTimeline = pf::Timeline::create({.owner = owner()});
    auto& own = handEndTimeline;
    for (const auto& code : captured) {
        auto c = findCard(code, communityCards);
        if (!c) continue;
        communityCards.erase(std::find(communityCards.begin(), communityCards.end(), c));
        // Scored as the flight is set up, whereas `capture` scores each card on landing.
        computeCardScore(c, position);
        flights.push_back(moveCardToCaptureCards(c, position, 0.6, 0.5));
    }
    if (!flights.empty()) own->appendMultiple(flights);
    // Appended even when no card flies, since this call is what starts the queue again. After
    // flights of 0.6 s delay and 0.5 s movement it adds another 0.1 s.
    own->append(pf::Tween::delayedCall(0.1, [this] { animTimeline->resume(); }, {.owner = owner()}));
}

void ScopaGameScreen::refreshScopas(int team1, int team2) {
    // Replaces the totals that `capture` counts up, with negative values taken as zero: -1 and 2
    // become 0 and 2.
    score.setScopas(std::max(0, team1), std::max(0, team2));
    updateScores();
}

}  // namespace zt
