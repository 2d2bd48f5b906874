/*
 * Puts a table back from lists of card codes: hands, trick cards and captured piles are created,
 * added to the table at alpha 0 and faded in by tweens on animTimeline. The cards join their
 * seat's list or trick spot at once, so later calls see them before the fade has run.
 * beginRefresh() goes first, the calls per seat follow, and endRefresh() comes last, since it
 * opens card selection and acts on whose turn it is.
 */
#include "graphics/cards/Card.h"
#include "graphics/table/TableText.h"
#include "platform/tween/Tween.h"
#include "sueca/tricktable/TrickGameScreen.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

constexpr double FADE_IN_S = 1;

}  // namespace

void TrickGameScreen::beginRefresh() {
    beginDistribution();
}

void TrickGameScreen::refreshHand(const std::string& seat, const std::vector<std::string>& codes) {
    if (!getHandList(seat).empty()) return;  // a repeated restore never doubles a hand
    // A refusal leaves the hand empty, so a later call with a fitting list can still fill it.
    if (!WireNumber::fits(static_cast<double>(codes.size()), deckCards(), "refreshHand " + seat)) return;
    layRefreshedCards(seat, codes);
}

void TrickGameScreen::layRefreshedCards(const std::string& seat, const std::vector<std::string>& codes) {
    auto& hand = getHandList(seat);
    auto m = marker("hand_" + TableText::lowerKey(seat));
    const bool south = seat == myPlayerPos;
    std::vector<pf::AnimationPtr> fades;
    for (const auto& code : codes) {
        auto card = createCard(code);
        card->setFliped(!south);
        card->setAlpha(0);
        if (m) {
            card->setScale(m->scaleX());
            card->setRotation(m->rotation());
        }
        // The size is read before push_back, so it is the new card's own index: 0 for the first
        // card, 1 for the second.
        const pf::Point at = handPlace(seat, static_cast<int>(hand.size()), true);
        card->setX(at.x);
        card->setY(at.y);
        putOnTable(card);
        hand.push_back(card);
        if (south) enableCardToPlay(card, true);
        fades.push_back(
            pf::Tween::to(*card, FADE_IN_S, {{"alpha", 1}}, {.delay = delayOnRefresh, .owner = owner()}));
    }
    if (!fades.empty()) animTimeline->insertMultiple(fades);
    if (south) southHandRefreshed(codes);
}

void TrickGameScreen::refreshMeld(const std::string& seat, const std::string& code) {
    auto spot = marker("discard_" + TableText::lowerKey(seat));
    // A repeated restore replaces the seat's trick card; the old clip would stay on the table for good.
    takeOffTable(getCardOnDiscard(seat));
    auto card = createCard(code);
    card->setFliped(false);
    card->setAlpha(0);
    if (spot) {
        card->setX(spot->x());
        card->setY(spot->y());
        card->setRotation(spot->rotation());
    }
    putOnTable(card);
    // Must follow takeOffTable(), because getCardOnDiscard() has to find the old card there and
    // not this one.
    setDiscardCard(seat, card);
    animTimeline->insert(
        pf::Tween::to(*card, FADE_IN_S, {{"alpha", 1}}, {.delay = delayOnRefresh, .owner = owner()}));
}

void TrickGameScreen::refreshCaptured(const std::string& seat, const std::vector<std::string>& codes,
                                      int theirPoints, int ourPoints) {
    auto& pile = getCapturedCards(seat);
    // Counts the cards already held plus the new ones: 8 and 4 are tested as 12. A refusal skips
    // the points as well.
    if (!WireNumber::fits(static_cast<double>(pile.size() + codes.size()), deckCards(),
                          "refreshCaptured " + seat))
        return;
    auto area = marker(getPlayerArea(seat));
    std::vector<pf::AnimationPtr> fades;
    const int start = refreshedPileStart(static_cast<int>(codes.size()));
    for (size_t i = 0; i < codes.size(); ++i) {
        auto card = createCard(codes[i]);
        card->setAlpha(0);
        const double place = static_cast<double>(start) + static_cast<double>(i);
        if (area) {
            // Each place steps half a unit left and a quarter unit up, cut to whole numbers: with
            // the area at (100, 100), place 8 lands at (96, 98).
            card->setX(static_cast<int>(area->x() - place / 2));
            card->setY(static_cast<int>(area->y() - place / 4));
            card->setScale(area->scaleX());
            card->setRotation(area->rotation());
        }
        // Shows every eighth place and the last new card. With start 0 and 12 codes, indexes 0, 8
        // and 11 are visible; with start 4, indexes 4 and 11.
        card->setVisible((start + static_cast<int>(i)) % 8 == 0 || i + 1 == codes.size());
        putOnTable(card);
        pile.push_back(card);
        fades.push_back(
            pf::Tween::to(*card, FADE_IN_S, {{"alpha", 1}}, {.delay = delayOnRefresh, .owner = owner()}));
    }
    pilesRefreshed();
    // -1 stands for no points to show. Otherwise the call joins the fades, so it reaches the
    // timeline even when codes is empty.
    if (theirPoints != -1)
        fades.push_back(pf::Tween::delayedCall(
            0.1, [this, theirPoints, ourPoints] { showTrickPoints(theirPoints, ourPoints); },
            {.owner = owner()}));
    if (!fades.empty()) animTimeline->insertMultiple(fades);
}

void TrickGameScreen::endRefresh() {
    isCardsSelectable = true;
    // Comes before the turn test below, so a position set by this call counts there.
    if (!isFirstCurrentPlayerSet) setCurrentPlayerFirstTime();
    if (currentPlayerPosition == myPlayerPos) refreshEndedOnSouthsTurn();
}

void TrickGameScreen::changeCardType(const std::string& cardType) {
    for (auto* list : {&deckList, &southHandList, &westHandList, &northHandList, &eastHandList,
                       &capturedSouth, &capturedNorth, &capturedEast, &capturedWest})
        for (const auto& c : *list) c->changeCardType(cardType);
    // Trick cards are reached by seat, apart from the lists above; a seat without one is skipped.
    for (const char* seat : {"SOUTH", "NORTH", "EAST", "WEST"})
        if (auto c = getCardOnDiscard(seat)) c->changeCardType(cardType);
}

}  // namespace zt
