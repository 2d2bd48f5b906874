// The Buraco family table's stock, pile and deal calls: the variants of the
// pile, the table surface's tap, refused plays (the justification tip is
// BuracoHints'), the start of each deal, and the engine's calls by name,
// which go to the pile view and the hand view.
#include "buraco/BuracoGameScreen.h"
#include "game/GameType.h"
#include "platform/display/MouseEvent.h"
#include "platform/value/Value.h"

namespace zt {

namespace {

/// The surface's lower rail: taps below it are not meant for the melds.
constexpr double kTableTapLimitY = 1500;

}  // namespace

// Decides by exact type name, so a type not listed counts as open. onStartMoveToHand relies on it
// to choose between counting the pile down and emptying it at once.
bool BuracoGameScreen::isClosedPile(const std::string& t) {
    return t == GameType::TRANCA || t == GameType::TRANCAMANO || t == GameType::BURACOFECHADO ||
           t == GameType::BURACOFECHADOSUJO || t == GameType::BURACOFECHADOSEMTRINCA ||
           t == GameType::BURACOFECHADOSEMTRINCAMANO || t == GameType::BURACOJUSTIFICADOMANO;
}

// A type left out here loses the sort button in showSortButton and skips the merge attempt in
// onPlayCard, so a new type that plays trincas has to be listed.
bool BuracoGameScreen::allowsTrincas(const std::string& t) {
    return t == GameType::TRANCA || t == GameType::TRANCAMANO || t == GameType::BURACOFECHADO ||
           t == GameType::BURACOFECHADOSUJO || t == GameType::VEXABURACO || t == GameType::VEXABURACOMANO;
}

// A tap on the table plays the selected cards as a new meld. The order of the checks matters: a
// tap that closes the players' panel is used up by that and plays nothing.
void BuracoGameScreen::onTableTap(pf::MouseEvent* e) {
    if (!hasGameBegan() || hidePlayersIfShown()) return;
    // A tap at 1500 still counts and one at 1501 does not. A call without an event has no position
    // to test and passes.
    if (e && e->localY > kTableTapLimitY) return;
    showLoadingIcon(e, e ? e->stageX : 0, e ? e->stageY : 0);
    melds_.onPlayCard();
}

// A refusal ends in one of three ways: hints_ deals with it entirely, hints_ supplies a tip shown
// in place of the message, or the message appears as it came. Only the last also cancels the
// how-to-buy message.
void BuracoGameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    (void)timeline;
    bool handled = false;
    const std::string tip = hints_.justificationTip(msg, handled);
    // Has to come before the test of the tip, since a handled message must show nothing more,
    // whatever text was returned.
    if (handled) return;
    if (!tip.empty()) {
        GameScreen::errorMessage(tip);
        // Follows the base call because it colours a tip that must already be on display.
        hints_.colourJustificationTip(tip);
        return;
    }
    GameScreen::errorMessage(msg);
    pileGestures_.cancelHowToBuyMessage();
}

// ================================================================ the deal

void BuracoGameScreen::beginDistribution() {
    beginDistribution2(false);
}

// Resets the table for a hand, fresh or restored. Scores go to zero only for a fresh one; clearing
// the hand and pile views, the scoreboard reset and the later onTableCompleted happen for both.
void BuracoGameScreen::beginDistribution2(bool refresh) {
    // A resumed hand begins the match as a fresh deal does: saving, the match's analytics, its clock.
    GameScreen::beginDistribution();
    handEnd_.onNewHandDealt();
    // A new hand starts with no melds: the last hand's totals leave the score panel. A restored
    // hand gets its own scores right after.
    if (!refresh && gameScreen && gameScreen->getChild<pf::MovieClip>("placar")) {
        updateScore(0, 0);
        showScore();
    }
    // Queued on the timeline, so the scoreboard resets after the animations already waiting there.
    // Without a timeline this step is left out.
    if (animTimeline)
        animTimeline->append(pf::Tween::delayedCall(0.1,
                                                    [this] {
                                                        if (scoreboard) scoreboard->resetScoreboard();
                                                    },
                                                    {.owner = owner()}));
    // The hand's background comes in with the cards: a restore shows it from nothing.
    if (auto back = getObj("hand_south_fundo")) {
        if (refresh) {
            back->setVisible(true);
            back->setAlpha(0);
        }
        // On a fresh deal the fade starts from whatever alpha the background has, so one already
        // opaque does not flicker.
        pf::Tween::to(*back, 1, {{"alpha", 1}}, {.delay = getRefreshDelay(), .owner = owner()});
    }
    handView_.clearForDeal();
    pileView_.clearForDeal();
    if (scoreboard) scoreboard->setVisible(true);
    // Only a list of the wrong size is replaced. Two stored scores carry over from one hand to the
    // next.
    if (previousPts.size() != 2) previousPts = {0, 0};
    handEnd_.setEndMatchShowed(false);
    if (hasLocalSystemAchievements()) sendAchievement("onGameStarted");
    // The meld layers stay above the cards dealt onto the table clip.
    melds_.raiseLayers();
    // This call runs on its own clock, 0.8 s from now, and does not wait for animTimeline. The
    // reference is checked first because the screen may have closed by then.
    pf::OwnerRef alive = owner();
    pf::Tween::delayedCall(0.8,
                           [this, alive] {
                               if (alive.alive()) onTableCompleted();
                           },
                           {.owner = owner()});
}

// Both flags are stored before anything else, so they are right even when no counter has to blink.
// Having bought stops the pulse; not having bought starts it only if the stock still has cards and
// there is a timeline to queue on.
void BuracoGameScreen::setBoughtThisTurn(bool bought, bool boughtDiscard) {
    boughtThisTurn = bought;
    boughtThisTurnDiscard = boughtDiscard;
    if (bought) {
        handView_.stopCounterPulse();
        return;
    }
    // Nothing taken yet: the counters blink 4 s after the queued animations reach this point.
    if (pileView_.getDeckSize() > 0 && animTimeline)
        animTimeline->append(
            pf::Tween::delayedCall(0, [this] { hints_.blinkCountLater(); }, {.owner = owner()}));
}

// ================================================================ the engine's calls by name

void BuracoGameScreen::addDealMethods(pf::MethodTable& t) {
    // The strings are the names the engine calls by, so they must stay even if a method is
    // renamed. The values in braces stand for trailing arguments a call may leave out: for
    // distributeBuraco these are refresh and load.
    t.add("createDeck", &BuracoGameScreen::createDeck)
        .add("refreshDiscardSize", &BuracoGameScreen::refreshDiscardSize)
        .add("beginDistribution2", &BuracoGameScreen::beginDistribution2, {pf::Value(false)})
        .add("distributeBuraco", &BuracoGameScreen::distributeBuraco, {pf::Value(false), pf::Value(false)});
    addHandMethods(t);
}

void BuracoGameScreen::addHandMethods(pf::MethodTable& t) {
    // Here the optional values are size -1 and red3Sys false, then boughtDiscard for
    // setBoughtThisTurn and load for refreshFoots. "createCardOnDiscard" and "adjustCardsOnHand"
    // lead to methods with an "on" prefix, so a search for the plain name does not end at the
    // handler.
    t.add("boughtFromDrawDeck", &BuracoGameScreen::boughtFromDrawDeck, {pf::Value(-1), pf::Value(false)})
        .add("boughtDiscardPile", &BuracoGameScreen::boughtDiscardPile)
        .add("moveFootToHand", &BuracoGameScreen::moveFootToHand)
        .add("setBoughtThisTurn", &BuracoGameScreen::setBoughtThisTurn, {pf::Value(false)})
        .add("discardCard", &BuracoGameScreen::discardCard)
        .add("moveCardFromDeckToDiscard", &BuracoGameScreen::moveCardFromDeckToDiscard)
        .add("moveFootToDeck", &BuracoGameScreen::moveFootToDeck)
        .add("sortCardLayers", &BuracoGameScreen::sortCardLayers)
        .add("updateFoot", &BuracoGameScreen::updateFoot)
        .add("refreshFoots", &BuracoGameScreen::refreshFoots, {pf::Value(false)})
        .add("updateTopCard", &BuracoGameScreen::updateTopCard)
        .add("createCardOnDiscard", &BuracoGameScreen::onCreateCardOnDiscard)
        .add("adjustCardsOnHand", &BuracoGameScreen::onAdjustCardsOnHand);
}

// From here on the named calls only pass their arguments to the view that owns the work: stock,
// pile and feet go to pileView_, the order and fit of a hand to handView_. A change in behaviour
// belongs in those views.
void BuracoGameScreen::createDeck(int deckSize) {
    pileView_.createDeck(deckSize);
}

void BuracoGameScreen::refreshDiscardSize(int size) {
    pileView_.refreshDiscardSize(size);
}

// hand travels on as the engine's raw value and is not unpacked here, unlike the string lists of
// the other calls.
void BuracoGameScreen::distributeBuraco(const std::string& pos, const std::string& piece, int deckSizeParam,
                                        const pf::Value& hand, const std::string& topCard, bool refresh,
                                        bool load) {
    pileView_.distributeBuraco(pos, piece, deckSizeParam, hand, topCard, refresh, load);
}

void BuracoGameScreen::boughtFromDrawDeck(const std::string& pos, const std::string& cardId,
                                          const std::vector<std::string>& hand, const std::string& topCard,
                                          int size, bool red3Sys) {
    pileView_.boughtFromDrawDeck(pos, cardId, hand, topCard, size, red3Sys);
}

void BuracoGameScreen::boughtDiscardPile(const std::string& pos, const std::vector<std::string>& hand,
                                         const std::vector<std::string>& taken) {
    pileView_.boughtDiscardPile(pos, hand, taken);
}

void BuracoGameScreen::moveFootToHand(const std::string& pos, const std::vector<std::string>& foot) {
    pileView_.moveFootToHand(pos, foot);
}

void BuracoGameScreen::discardCard(const std::string& pos, const std::string& cardId,
                                   const std::vector<std::string>& hand, int size) {
    pileView_.discardCard(pos, cardId, hand, size);
}

void BuracoGameScreen::moveCardFromDeckToDiscard(const std::string& cardId, const std::string& topCard) {
    pileView_.moveCardFromDeckToDiscard(cardId, topCard);
}

void BuracoGameScreen::moveFootToDeck() {
    pileView_.moveFootToDeck();
}

// Goes to the hand view, not the pile view, although the moves and landings of pile cards call it
// too.
void BuracoGameScreen::sortCardLayers(const std::string& pos, const std::vector<std::string>& hand) {
    handView_.sortCardLayers(pos, hand);
}

void BuracoGameScreen::updateFoot(const std::string& pos, int chosenFootNumber) {
    pileView_.updateFoot(pos, chosenFootNumber);
}

void BuracoGameScreen::refreshFoots(bool southFoot, bool northFoot, bool eastFoot, bool westFoot,
                                    int footsLeft, bool load) {
    pileView_.refreshFoots(southFoot, northFoot, eastFoot, westFoot, footsLeft, load);
}

void BuracoGameScreen::updateTopCard(const std::string& topCardDeck) {
    pileView_.updateTopCard(topCardDeck);
}

void BuracoGameScreen::onCreateCardOnDiscard(const std::string& cardId, int size) {
    pileView_.createCardOnDiscard(cardId, size);
}

void BuracoGameScreen::onAdjustCardsOnHand(const std::string& pos, const std::vector<std::string>& hand) {
    handView_.adjustCardsOnHand(pos, hand);
}

// Not among the names registered above, so it is reached from C++ code and not through those
// tables.
void BuracoGameScreen::checkTrancaLockRefresh() {
    pileView_.checkTrancaLockRefresh();
}

}  // namespace zt
