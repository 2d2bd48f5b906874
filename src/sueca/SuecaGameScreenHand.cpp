/*
 * Runs the table's side of a Sueca hand from the deal to the final screen. Methods change the
 * lists and flags at once, while most pictures wait their turn on animTimeline, so a queued step
 * may run after the state has moved on and therefore carries copies of what it needs. A hand ends
 * in endMatch, whose panel leads to completeHand and then, perhaps after an advert, to
 * resumeAnimes, which sends onEndMatch. The match ends through endGame and initFinalScreen, which
 * takes the final points from the scoreboard before setting it to zero.
 */
#include <algorithm>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "sueca/SuecaClips.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaRules.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

constexpr double WEAK_ROW_MOVE_S = 1;
constexpr double WEAK_HAND_SHOWN_S = 3;
// Distance between neighbouring cards when a weak hand is laid open in a row or column.
constexpr double WEAK_ROW_STEP = 30;
constexpr double AVATARS_OUT_AT_S = 2;
constexpr double AVATARS_OUT_S = 0.2;
// A total that reaches this on either side makes the hand the last one in endMatch.
constexpr int LAST_HAND_POINTS = 4;

}  // namespace

// ---------------------------------------------------------------------- deal and trump

void SuecaGameScreen::resetHandFlags() {
    // Runs on state alone: accumulatedPoints is kept, since it belongs to more than one hand. With
    // firstSuit empty, isPlayableCard lets South lead anything.
    isBandeirada = false;
    firstSuit.clear();
    setText("nos_pts", "0");
    setText("eles_pts", "0");
}

// Clips that getObj does not find are skipped. hideTrumpArt also drops the running trump reveal,
// so its end cannot touch the next hand.
void SuecaGameScreen::hideGameClips() {
    for (const char* name : {"hand_points", "hand_points_msg", "bandeirada"})
        if (auto o = getObj(name)) o->setVisible(false);
    hideTrumpArt();
    hideCardPointsSouth();
    showPoints(false);
}

// The count called dealt serves the points message alone; dealCards gets the full list of codes.
// With 10 codes and 10 clips left, dealt is 9, so an empty South hand does not reach ten and
// distributeLast shows the message instead. The test for an empty deck keeps the unsigned size
// from wrapping below zero.
void SuecaGameScreen::distributeSueca(const std::string& seat, const std::vector<std::string>& codes) {
    // The deck's last clip stays for the trump step, which deals it as the last seat's tenth card.
    const size_t dealt = std::min(codes.size(), deckList.size() > 0 ? deckList.size() - 1 : 0);
    std::vector<pf::AnimationPtr> alongside;
    // A whole hand for the user: its points show as it is dealt (with the trump they show at its turn).
    if (seat == myPlayerPos && southHandList.size() + dealt >= SuecaRules::CARDS_PER_PLAYER)
        alongside.push_back(
            pf::Tween::delayedCall(0.1, [this] { showMessagePointsOnHand(); }, {.owner = owner()}));
    dealCards(seat, codes, true, std::move(alongside));
}

// Lays the refused hand face up with its points, then removes the whole deal from the table. All
// moves are built from the live lists first, then those lists are emptied before the method
// returns.
void SuecaGameScreen::onLessThanTenPoints(const std::string& seat) {
    if (!isTableSeat(seat)) return;
    // This is a reference to the live list, so everything read from it must come before the lists
    // are cleared below.
    const auto& hand = getHandList(seat);
    auto spot = marker("discard_" + TableText::lowerKey(seat));
    // West and East spread their cards down the table, the other two seats across it.
    const bool side = seat == "WEST" || seat == "EAST";
    const double n = static_cast<double>(hand.size());
    std::vector<pf::AnimationPtr> moves;
    const std::string nick = playerByPosition->hasValue(seat) ? playerByPosition->get(seat).toText() : seat;
    moves.push_back(pf::Tween::delayedCall(
        0, [this, nick] { errorMessage(getString("lessThan10Points", {nick})); }, {.owner = owner()}));
    for (size_t i = 0; i < hand.size(); ++i) {
        // Centres the row on the mark: with ten cards the first lies at (0 - 4.5) * 30 = -135 and
        // the last at +135.
        const double offset = (static_cast<double>(i) - (n - 1) / 2) * WEAK_ROW_STEP;
        const double x = spot ? spot->x() + (side ? 0 : offset) : hand[i]->x();
        const double y = spot ? spot->y() + (side ? offset : 0) : hand[i]->y();
        std::weak_ptr<Card> weak = hand[i];
        moves.push_back(pf::Tween::to(
            *hand[i], WEAK_ROW_MOVE_S,
            {{"x", x},
             {"y", y},
             {"scaleX", spot ? spot->scaleX() : hand[i]->scaleX()},
             {"scaleY", spot ? spot->scaleX() : hand[i]->scaleY()},
             {"rotation", 0}},
            {.onStart =
                 [this, weak] {
                     auto c = weak.lock();
                     if (!c) return;
                     moveToTop(c);
                     c->setFliped(false);
                     const std::string code = c->value();
                     // Before the trump is known trunfoSuit is empty, and then no card is marked
                     // as trump. The last argument is false because no trick is being won here.
                     c->showBelotePts(true, SuecaRules::cardPoints(code),
                                      !trunfoSuit.empty() && SuecaRules::suitOf(code) == trunfoSuit, false);
                 },
             .owner = owner()}));
    }
    // Then this deal's clips leave the table. They are taken now: the lists are emptied at once for the
    // new deal, which the engine or the server sends before this step has run.
    std::vector<CardPtr> refused;
    for (const char* s : {"SOUTH", "WEST", "NORTH", "EAST"})
        for (const auto& c : getHandList(s)) refused.push_back(c);
    for (const auto& c : deckList) refused.push_back(c);
    // Counted from the start of the same batch as the one-second move, so the open hand stays
    // readable for about two seconds. The captured list holds the cards until they have been taken
    // off.
    moves.push_back(pf::Tween::delayedCall(WEAK_HAND_SHOWN_S,
                                           [this, refused] {
                                               for (const auto& c : refused) {
                                                   c->showBelotePts(false);
                                                   takeOffTable(c);
                                               }
                                           },
                                           {.owner = owner()}));
    animTimeline->appendMultiple(moves);
    // Must follow the copying into refused; cleared earlier, the queued step would have no cards
    // to remove.
    for (const char* s : {"SOUTH", "WEST", "NORTH", "EAST"}) getHandList(s).clear();
    deckList.clear();
    trunfoCard = nullptr;
}

void SuecaGameScreen::updateFirstCardPlayed(const std::string& suit) {
    // The check of the user's next card sees the lead at once; the trick's badges follow when the
    // picture has caught up (the engine runs ahead of the table's queue).
    firstSuit = suit.substr(0, 1);
    // trickCards is evaluated here, not when the step runs, so the badges fit this trick even if
    // the next has begun by then.
    animTimeline->append(pf::Tween::delayedCall(
        0.1, [this, led = firstSuit, trick = trickCards()] { updatePointsOnBoard(trick, led); },
        {.owner = owner()}));
}

void SuecaGameScreen::hideCardPoints(const std::string& code) {
    if (auto c = getCard(code)) c->showBelotePts(false);
}

// ---------------------------------------------------------------------- turns and points

void SuecaGameScreen::showNewPlayTimeSueca(int playTime, const std::string& seat) {
    onShowNewPlayTime(playTime, seat);
}

// Their points come first in the arguments, ours second; nos_pts shows ours.
void SuecaGameScreen::showTrickPoints(int theirPoints, int ourPoints) {
    setText("nos_pts", std::to_string(ourPoints));
    setText("eles_pts", std::to_string(theirPoints));
}

// Zero or less empties the label. Visibility is left to showPoints, which reads accumulatedPoints
// afresh.
void SuecaGameScreen::setMatchPointsValue(int points) {
    accumulatedPoints = points;
    setText("valendo_txt", points > 0 ? getString("accumulatedPoints", {std::to_string(points)}) : "");
}

void SuecaGameScreen::showPoints(bool show) {
    for (const char* name : {"nos_txt", "nos_pts", "eles_txt", "eles_pts"})
        if (auto o = getObj(name)) o->setVisible(show);
    if (auto o = getObj("valendo_txt")) o->setVisible(show && accumulatedPoints > 0);
}

void SuecaGameScreen::updateScoreboard(int team1, int team2) {
    if (scoreboard) scoreboard->updateScore(team1, team2);
}

// The flag makes endMatch treat the hand as the last one and stays set until resetHandFlags.
void SuecaGameScreen::setBandeirada() {
    isBandeirada = true;
}

// ---------------------------------------------------------------------- end of a hand and of the match

void SuecaGameScreen::endMatch(const pf::MapPtr& gameInfo) {
    if (!gameInfo) return;
    // A value that cannot be read as a number counts as 0, and the label names the key concerned.
    const auto read = [&gameInfo](const char* key) {
        return WireNumber::toIntOr(gameInfo->get(key), 0, std::string("endMatch ") + key);
    };
    const int t1 = read("TEAM1"), t2 = read("TEAM2");
    const int total1 = read("TOTAL1"), total2 = read("TOTAL2");
    // Copied because the panel's step runs later from the queue, when the member may have changed.
    const bool bandeirada = isBandeirada;
    // Totals of 3 and 1 let the match go on, 4 and 1 end it, and a bandeirada ends it at any
    // score.
    const bool last = total1 >= LAST_HAND_POINTS || total2 >= LAST_HAND_POINTS || bandeirada;
    // These fades are not on the queue: they start two seconds after this call, whatever
    // animTimeline is still showing.
    for (const auto& seat : directions)
        if (auto a = getSeatAvatar(seat))
            pf::Tween::to(*a, AVATARS_OUT_S, {{"alpha", 0}}, {.delay = AVATARS_OUT_AT_S, .owner = owner()});
    // The panel is one shared object, so it is detached before being filled and added again.
    closeMatchScreen();
    matchScreen.updateScore(t1, t2, total1, total2, accumulatedPoints, bandeirada, isLandscape());
    matchScreen.setUserVip(seats().getUserVipMap());
    auto panel = matchScreen.matchScreen;
    panel->setX(isLandscape() ? 568.5 : 320);
    panel->setY(isLandscape() ? 330 : 568);
    // Added invisible, so that nothing shows until the queue reaches the fade-in.
    panel->setAlpha(0);
    if (gameScreen) gameScreen->addChild(panel);
    // Both fades go in as one batch, the second held back by its delay. The end of the fade-out
    // drives the game on through completeHand.
    animTimeline->appendMultiple({pf::Tween::to(*panel, PANEL_FADE_IN_S, {{"alpha", 1}},
                                                {.onStart =
                                                     [this, total1, total2, bandeirada] {
                                                         // The scoreboard changes as the panel appears, not
                                                         // at the call, so the result does not run ahead of
                                                         // the cards still being shown.
                                                         updateScoreboard(total1, total2);
                                                         hideScreen();
                                                         if (bandeirada) playBandeirada();
                                                         if (ScreenHooks::hooks().destroyAd)
                                                             ScreenHooks::hooks().destroyAd(false);
                                                     },
                                                 .owner = owner()}),
                                  pf::Tween::to(*panel, PANEL_FADE_OUT_S, {{"alpha", 0}},
                                                {.delay = PANEL_OUT_AT_S,
                                                 .onComplete = [this, last] { completeHand(last); },
                                                 .owner = owner()})});
}

// After the last hand the faded panel and avatars are left alone, because initFinalScreen detaches
// the one and restores the others.
void SuecaGameScreen::completeHand(bool last) {
    if (!last) {
        closeMatchScreen();
        showAvatars();
        showBannerAd();
    }
    // Arms resumeAnimes for one sending of onEndMatch for this hand.
    endMatchSent_ = false;
    const int64_t now = pf::EventLoop::current().now();
    // The draw comes last, so it is made when every other condition holds; results 0 to 6 let the
    // advert through.
    const bool mayShowAdvert = TableText::upperKey(roomType) == "TREINO" && !isBandeirada && !last &&
                               hasAds() && now - startTime > 30000 && advertChance.nextIndex(11) < 7;
    if (!mayShowAdvert) {
        resumeAnimes();
        return;
    }
    animTimeline->append(pf::Tween::delayedCall(0.1, [this] { askInterstitial(); }, {.owner = owner()}));
}

// Once show accepts, startTime begins a new interval and the queue stands still until the callback
// reaches resumeAnimes.
void SuecaGameScreen::askInterstitial() {
    if (!interstitial_.show(owner(), AD_WAIT_S, [this] { resumeAnimes(); })) return;
    startTime = pf::EventLoop::current().now();
    animTimeline->pause();
}

void SuecaGameScreen::resumeAnimes() {
    interstitial_.cancel();
    // completeHand and the advert's callback both lead here; the flag lets the first call through
    // and stops repeats.
    if (endMatchSent_) return;
    endMatchSent_ = true;
    animTimeline->resume();
    propagateMethod("onEndMatch", pf::List::make());
}

// Does nothing when the panel has no parent, so several callers may close it in turn.
void SuecaGameScreen::closeMatchScreen() {
    auto& panel = matchScreen.matchScreen;
    if (panel->parent()) panel->parent()->removeChild(panel.get());
}

void SuecaGameScreen::seatShown(const std::string& seat, const std::string& nick) {
    if (!isLandscape()) matchScreen.setPortrait();
    matchScreen.setPlayerNick(seat, nick);
}

// The map is ignored; the final result is built from the scoreboard. The longer delay gives the
// flying stake time before the final screen covers the table.
void SuecaGameScreen::endGame(const pf::MapPtr&) {
    double delay = 0.1;
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        // The stake flies to the winners before the end-of-match screen.
        const auto scores = scoreboard ? scoreboard->getScores() : std::array<int, 2>{0, 0};
        stakes().rankeadaProCoinsAnimation(pf::Map::make({{"TEAM1", scores[0]}, {"TEAM2", scores[1]}}),
                                           false);
        delay = 2;
    }
    animTimeline->append(pf::Tween::delayedCall(delay, [this] { initFinalScreen(); }, {.owner = owner()}));
}

void SuecaGameScreen::initFinalScreen() {
    // Read before the scoreboard is set back to 0 and 0 further down.
    const auto points = scoreboard ? scoreboard->getScores() : std::array<int, 2>{0, 0};
    auto info = matchEnd().teamsFinalInfo({"SOUTH", "NORTH"}, {"WEST", "EAST"}, points);
    closeMatchScreen();
    clearLists();
    hideGameClips();
    gameBegan = false;
    // endMatch faded the avatars out, and after a last hand completeHand does not bring them back.
    for (const auto& seat : directions)
        if (auto a = getSeatAvatar(seat)) a->setAlpha(1);
    openFinalScreen(info);
    if (scoreboard) {
        scoreboard->setVisible(false);
        scoreboard->updateScore(0, 0);
    }
    // The class name is needed: a plain endGame would reach this class's own method and queue this
    // screen again.
    GameScreen::endGame(info);
}

void SuecaGameScreen::onGameEnded() {
    GameScreen::onGameEnded();
    // Outside the training room the pictures go back to their places off the game.
    returnPicturesAfterMatch(!isTreino());
}

}  // namespace zt
