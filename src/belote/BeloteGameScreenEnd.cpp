/*
 * Closes a belote hand and match, and asks for the match length before play. endMatch fills and
 * shows the score panel, which is later taken down and reported as onEndMatch; endGame waits
 * briefly and opens the final screen with the scoreboard's totals. beginConfirmation shows a
 * chooser in some room types, and a press or the countdown's end both lead to gameModeSelected,
 * which accepts one answer per chooser. The countdown timer belongs to this screen, so deInit
 * stops it before the base class shuts down.
 */
#include "avatar/Avatar.h"
#include "belote/BeloteClips.h"
#include "belote/BeloteGameScreen.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/Timer.h"
#include "platform/tween/Tween.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

constexpr double PANEL_FADE_S = 1;
constexpr double AVATAR_FADE_S = 0.2;
constexpr double AVATAR_FADE_DELAY_S = 2;
constexpr double CHOOSER_FADE_S = 0.5;
constexpr double END_PAUSE_S = 0.1;
constexpr double COINS_PAUSE_S = 2.1;
constexpr double AVATAR_BACK_S = 1;

}  // namespace

// ---------------------------------------------------------------------- end of a hand

void BeloteGameScreen::endMatch(const pf::MapPtr& gameInfo) {
    // Without the info nothing is touched, so the hand stays as it was. Below, 0 is the fallback
    // for a number that cannot be read.
    if (!gameInfo) return;
    matchStarted = false;
    const auto read = [&gameInfo](const char* key) {
        return WireNumber::toIntOr(gameInfo->get(key), 0, std::string("endMatch ") + key);
    };
    const int t1 = read("TEAM1"), t2 = read("TEAM2");
    const int total1 = read("TOTAL1"), total2 = read("TOTAL2");
    const int endPts = read("END_PTS");
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) {
        const std::string s = TableText::lowerKey(seat);
        // These fades run outside animTimeline on their own 2-second delay; initFinalScreen sets
        // the alpha back to 1.
        if (auto avatar = getObj("avatar_hide_" + s))
            pf::Tween::to(*avatar, AVATAR_FADE_S, {{"alpha", 0}},
                          {.delay = AVATAR_FADE_DELAY_S, .owner = owner()});
        if (auto light = getObj("current_player_" + s)) light->setVisible(false);
        if (auto a = getSeatAvatar(seat))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    }
    matchScreen.updateScore(t1, t2, total1, total2, endPts);
    // Must run now: the score is worked out from trumpSuit and the piles, and the panel's onStart
    // below clears trumpSuit.
    fillMatchScreenInfo();
    matchScreen.setUserVip(seats().getUserVipMap());
    auto panel = matchScreen.matchScreen;
    const pf::Point centre = panelCentre();
    panel->setX(centre.x);
    panel->setY(centre.y);
    panel->setAlpha(0);
    if (gameScreen) gameScreen->addChild(panel);
    std::vector<pf::AnimationPtr> steps;
    steps.push_back(pf::Tween::to(*panel, PANEL_FADE_S, {{"alpha", 1}},
                                  {.onStart =
                                       [this, total1, total2] {
                                           updateScoreboard(total1, total2);
                                           hideScreen();
                                           trumpSuit.clear();
                                           showCardPoints(false);
                                           if (matchScreen.matchScreen) moveToTop(matchScreen.matchScreen);
                                       },
                                   .owner = owner()}));
    // The panel stands 6 s; the server hears of its end even when the match's end took it away first.
    steps.push_back(pf::Tween::delayedCall(PANEL_SHOWN_S,
                                           [this] {
                                               closeMatchScreen();
                                               propagateMethod("onEndMatch", pf::List::make());
                                           },
                                           {.owner = owner()}));
    animTimeline->appendMultiple(steps);
}

// Turns the table state into plain card codes and seats for BeloteScore, changing nothing. Cards
// still on the table are passed apart from the two piles, together with lastWinner.
BeloteHandScore BeloteGameScreen::getDetailedScoreMap() const {
    BeloteHandFacts f;
    for (const auto& c : capturedSouth) f.pileTeam1.push_back(c->value());
    for (const auto& c : capturedEast) f.pileTeam2.push_back(c->value());
    for (const auto& c : getDiscardedCards())
        if (c) f.table.push_back(c->value());
    f.trump = trumpSuit;
    f.taker = trumpCardOwner;
    f.beloteSeat = belotePosition;
    f.belotePts = belotePts;
    f.lastWinner = lastWinner;
    return BeloteScore::detailed(f);
}

void BeloteGameScreen::fillMatchScreenInfo() {
    matchScreen.updateScoreDetailed(getDetailedScoreMap());
}

// Only detaches the panel; matchScreen keeps hold of it. With no parent it does nothing, so the
// timed call in endMatch and endGame may both close it.
void BeloteGameScreen::closeMatchScreen() {
    auto panel = matchScreen.matchScreen;
    if (panel && panel->parent()) panel->parent()->removeChild(panel.get());
}

void BeloteGameScreen::updateScoreboard(int ptsTeam1, int ptsTeam2) {
    if (scoreboard) scoreboard->updateScore(ptsTeam1, ptsTeam2);
}

// ---------------------------------------------------------------------- end of the match

void BeloteGameScreen::endGame(const pf::MapPtr&) {
    // The final totals come from the scoreboard, not from the argument, which is ignored. The
    // pause is 0.1 s, or 2.1 s when the coin animation is started, which gives it time to play
    // before the final screen.
    closeMatchScreen();
    double pause = END_PAUSE_S;
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation() && scoreboard) {
        const auto scores = scoreboard->getScores();
        stakes().rankeadaProCoinsAnimation(pf::Map::make({{"TEAM1", scores[0]}, {"TEAM2", scores[1]}}),
                                           false);
        pause = COINS_PAUSE_S;
    }
    animTimeline->append(pf::Tween::delayedCall(pause, [this] { initFinalScreen(); }, {.owner = owner()}));
}

void BeloteGameScreen::initFinalScreen() {
    // The scores are read before updateScoreboard(0, 0) wipes them; with the order reversed the
    // final info would show 0 to 0.
    const auto points = scoreboard ? scoreboard->getScores() : std::array<int, 2>{0, 0};
    auto info = matchEnd().teamsFinalInfo({"SOUTH", "NORTH"}, {"WEST", "EAST"}, points);
    if (scoreboard) scoreboard->setVisible(true);
    for (const char* seat : {"south", "north", "west", "east"})
        if (auto avatar = getObj(std::string("avatar_hide_") + seat)) avatar->setAlpha(1);
    updateScoreboard(0, 0);
    openFinalScreen(info);
    GameScreen::endGame(info);
}

void BeloteGameScreen::onGameEnded() {
    GameScreen::onGameEnded();
    // When isTreino holds, only the base class's part runs. Otherwise each visible avatar flies to
    // its avatar_show_ spot, taking over its position and scale; a seat missing either object is
    // passed over.
    if (isTreino()) return;
    for (const char* seat : {"south", "north", "west", "east"}) {
        auto avatar = getObj(std::string("avatar_hide_") + seat);
        auto spot = getObj(std::string("avatar_show_") + seat);
        if (!avatar || !spot || !avatar->visible()) continue;
        pf::Tween::to(
            *avatar, AVATAR_BACK_S,
            {{"x", spot->x()}, {"y", spot->y()}, {"scaleX", spot->scaleX()}, {"scaleY", spot->scaleY()}},
            {.owner = owner()});
    }
}

// ---------------------------------------------------------------------- the match length

void BeloteGameScreen::beginConfirmation() {
    // Only these three room types let the player choose the length; the others go straight to the
    // base confirmation. A chooser still open is taken down first, with its timer, before the new
    // one replaces it.
    if (roomType != "GALERA" && roomType != "TREINO" && roomType != "FACEBOOK") {
        GameScreen::beginConfirmation();
        return;
    }
    if (gameDurationSelect) {
        stopDurationTimer();
        closeGameModeSelect();
    }
    gameDurationSelect = BeloteClips::durationSelect();
    durationChosen_ = false;
    gameDurationSelect->gotoAndStop(getOrientationString());
    const pf::Point centre = panelCentre();
    gameDurationSelect->setX(centre.x);
    gameDurationSelect->setY(centre.y);
    gameDurationSelect->setAlpha(0);
    // option1 sends 500 and option2 sends 1000. The countdown starts when the fade-in ends, so the
    // fade does not use up the player's time.
    for (int i = 1; i <= 2; ++i)
        if (auto option = gameDurationSelect->getChildByName("option" + std::to_string(i)))
            option->addEventListener(
                pf::MouseEvent::MOUSE_DOWN,
                [this, value = i == 1 ? 500 : 1000](pf::Event&) { gameModeSelected(value); }, owner());
    if (gameScreen) gameScreen->addChild(gameDurationSelect);
    animTimeline->append(pf::Tween::to(*gameDurationSelect, CHOOSER_FADE_S, {{"alpha", 1}},
                                       {.onComplete = [this] { startDurationTimer(); }, .owner = owner()}));
}

// Called from the end of the fade and not from a timer event, so the timer parked in stoppedTimer_
// can be destroyed here. The new one ticks once a second for DURATION_TICKS ticks, then fires
// TIMER_COMPLETE.
void BeloteGameScreen::startDurationTimer() {
    stopDurationTimer();
    stoppedTimer_.reset();
    durationTimer = std::make_unique<pf::Timer>(1000, DURATION_TICKS, owner());
    durationTimer->addEventListener(
        pf::TimerEvent::TIMER, [this](pf::Event&) { timerChange(); }, owner());
    durationTimer->addEventListener(
        pf::TimerEvent::TIMER_COMPLETE, [this](pf::Event&) { timerEnd(); }, owner());
    durationTimer->start();
}

// Shows the ticks that remain: if DURATION_TICKS were 10, the third tick would show 7.
void BeloteGameScreen::timerChange() {
    if (!gameDurationSelect || !durationTimer) return;
    if (auto t = gameDurationSelect->getChild<pf::TextField>("secondsLeft"))
        t->setText(
            getString("youHaveToSelect", {std::to_string(DURATION_TICKS - durationTimer->currentCount())}));
}

// Running out of time counts as choosing 500, the same as option1.
void BeloteGameScreen::timerEnd() {
    gameModeSelected(500);
}

// Moving the pointer out also leaves durationTimer null, so a second stop does nothing and
// timerChange returns early.
void BeloteGameScreen::stopDurationTimer() {
    if (!durationTimer) return;
    durationTimer->stop();
    // A timer stopped from its own event is let go later, not under its own feet.
    stoppedTimer_ = std::move(durationTimer);
}

void BeloteGameScreen::gameModeSelected(int value) {
    auto chooser = gameDurationSelect;
    if (!chooser || durationChosen_) return;
    // One choice a chooser: its handlers and its timer go, and a later press or time-out finds it chosen.
    durationChosen_ = true;
    for (const char* name : {"option1", "option2"})
        if (auto option = chooser->getChildByName(name))
            option->removeEventListeners(pf::MouseEvent::MOUSE_DOWN);
    stopDurationTimer();
    // The choice is sent before begin() moves the game on; the chooser then fades out on the
    // timeline, already without its handlers.
    propagateMethod("onMatchesChoice", pf::List::make({pf::Value(value)}));
    begin();
    std::weak_ptr<pf::MovieClip> weak = chooser;
    animTimeline->append(pf::Tween::to(*chooser, CHOOSER_FADE_S, {{"alpha", 0}},
                                       {.onComplete =
                                            [this, weak] {
                                                auto c = weak.lock();
                                                if (!c) return;
                                                // A chooser that replaced this one meanwhile stays.
                                                if (c == gameDurationSelect) {
                                                    closeGameModeSelect();
                                                } else if (c->parent()) {
                                                    c->parent()->removeChild(c.get());
                                                }
                                            },
                                        .owner = owner()}));
}

void BeloteGameScreen::closeGameModeSelect() {
    if (gameDurationSelect && gameDurationSelect->parent())
        gameDurationSelect->parent()->removeChild(gameDurationSelect.get());
    gameDurationSelect = nullptr;
}

void BeloteGameScreen::deInit() {
    // The timer goes first, so that no tick reaches the screen while the base class is taking it
    // down.
    stopDurationTimer();
    TrickGameScreen::deInit();
}

// ---------------------------------------------------------------------- the language

void BeloteGameScreen::languageChanged() {
    // The hint labels, the face of the pass button and the two team labels are written by this
    // class, so it renews them itself after the base class has done its part.
    TrickGameScreen::languageChanged();
    updateHintTexts();
    if (auto pass = clip("pass_button"))
        if (pass->numChildren() > 1)
            if (auto face = std::dynamic_pointer_cast<pf::MovieClip>(pass->getChildAt(1)))
                face->gotoAndStop(ResourceBundle::getLocaleFrame());
    if (auto box = clip("contract_pts")) {
        if (auto t = box->getChild<pf::TextField>("themTxt"))
            t->setText(ZTStringUtils::toUpperCase(getString("they")));
        if (auto t = box->getChild<pf::TextField>("usTxt"))
            t->setText(ZTStringUtils::toUpperCase(getString("we")));
    }
}

}  // namespace zt
