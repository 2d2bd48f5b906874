/*
 * Closes a hand and then the match. endMatch fills the result panel from the values it is given,
 * shows it for some seconds through two tweens on the timeline and reports onEndMatch once it has
 * gone. endGame ignores its argument and takes the final result from the scoreboard, so the totals
 * that endMatch's panel writes there must be in place before it runs. The seats' pictures are
 * faded out at the end of a hand and brought back here for the end of the match.
 */
#include "avatar/Avatar.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableText.h"
#include "platform/tween/Tween.h"
#include "spades/SpadesGameMatchScreen.h"
#include "spades/SpadesGameScreen.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

constexpr double PANEL_IN_DELAY_S = 1;
constexpr double PANEL_FADE_S = 0.5;
// Both panel tweens are appended together and their delays count from the same start: the panel
// begins to show at 1 s, is full at 1.5 s, begins to fade at 8 s and is gone at 8.5 s.
constexpr double PANEL_OUT_AT_S = 8;
// Whole seconds from the panel's fade-in to the next hand (it leaves 7.5 s later).
constexpr int NEXT_HAND_COUNTDOWN_S = 8;
constexpr double PICTURES_OUT_DELAY_S = 2;
constexpr double PICTURES_OUT_S = 0.2;

}  // namespace

// ---------------------------------------------------------------------- end of a hand

void SpadesGameScreen::endMatch(const pf::MapPtr& gameInfo) {
    // A missing map reads as 0 for every key, and 0 is also the fallback for a value that cannot
    // be read, so the panel can still be filled.
    auto read = [&gameInfo](const char* key) {
        return gameInfo ? WireNumber::toIntOr(gameInfo->get(key), 0, std::string("endMatch ") + key) : 0;
    };
    const int total1 = read("TOTAL1"), total2 = read("TOTAL2");
    // The values are matched by position, in pairs of team 1 then team 2, so their order must
    // follow the structure updateScore takes. matchScreen must already exist when a hand ends.
    matchScreen->updateScore(
        {read("TEAM1"), read("TEAM2"), total1, total2, read("WINS1"), read("WINS2"), read("BIDS1"),
         read("BIDS2"), read("CONTRACT_POINTS1"), read("CONTRACT_POINTS2"), read("EXTRA_TRICK_BONUS1"),
         read("EXTRA_TRICK_BONUS2"), read("BAG_PENALTY1"), read("BAG_PENALTY2"), read("NIL1"), read("NIL2")},
        isLandscape());
    // These fades run on their own, outside animTimeline, so they count their two seconds from
    // this call and not from the panel's turn in the queue.
    for (const auto& seat : directions)
        if (auto a = getSeatAvatar(seat))
            pf::Tween::to(*a, PICTURES_OUT_S, {{"alpha", 0}},
                          {.delay = PICTURES_OUT_DELAY_S, .owner = owner()});
    if (auto panel = getObj("contract_pts")) panel->setVisible(false);
    matchScreen->setUserVip(seats().getUserVipMap());
    matchScreen->setLogo(getGameLogo());
    auto panel = matchScreen->matchScreen;
    // Added fully transparent, so that the panel is on the layer but unseen until its queued
    // fade-in begins.
    panel->setAlpha(0);
    guiLayer->addChild(panel);
    if (scoreboard) scoreboard->setVisible(false);
    // The closing callback holds the panel weakly, so the tween does not keep it alive, and it
    // removes the panel only if it still has a parent.
    std::weak_ptr<pf::MovieClip> weak = panel;
    animTimeline->appendMultiple({pf::Tween::to(*panel, PANEL_FADE_S, {{"alpha", 1}},
                                                {.delay = PANEL_IN_DELAY_S,
                                                 .onStart =
                                                     [this, total1, total2] {
                                                         // The totals change while the scoreboard is hidden,
                                                         // so the new figures are already there when it comes
                                                         // back after the panel.
                                                         updateScoreboard(total1, total2);
                                                         matchScreen->createNextScreenTimer(
                                                             NEXT_HAND_COUNTDOWN_S, owner());
                                                         clearHandDisplays();
                                                     },
                                                 .owner = owner()}),
                                  pf::Tween::to(*panel, PANEL_FADE_S, {{"alpha", 0}},
                                                {.delay = PANEL_OUT_AT_S,
                                                 .onComplete =
                                                     [this, weak] {
                                                         if (auto p = weak.lock(); p && p->parent())
                                                             p->parent()->removeChild(p.get());
                                                         matchScreen->stopNextScreenTimer();
                                                         if (scoreboard) scoreboard->setVisible(true);
                                                         // Sent last, after the panel is off the table and
                                                         // the countdown has stopped.
                                                         propagateMethod("onEndMatch", pf::List::make());
                                                     },
                                                 .owner = owner()})});
}

void SpadesGameScreen::clearHandDisplays() {
    // The table's own clean-up: piles, turn lights, bid labels, penalty texts and the contract panel.
    hideScreen();
}

// ---------------------------------------------------------------------- end of the match

void SpadesGameScreen::endGame(const pf::MapPtr&) {
    // The short delay applies to ordinary rooms; the coin animation below raises it to 2 s so that
    // the final screen does not open over it.
    double delay = 0.1;
    if (getRoomType() == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        for (const auto& seat : directions)
            if (auto a = getSeatAvatar(seat)) {
                // endMatch has faded the pictures to alpha 0, so they are made visible again
                // before the coins are animated.
                a->setAlpha(1);
                a->setVisible(true);
            }
        const auto scores = scoreboard ? scoreboard->getScores() : std::array<int, 2>{0, 0};
        auto points = pf::Map::make();
        points->put("TEAM1", scores[0]);
        points->put("TEAM2", scores[1]);
        stakes().rankeadaProCoinsAnimation(points, false);
        delay = 2;
    }
    animTimeline->append(pf::Tween::delayedCall(delay, [this] { showEndOfMatch(); }, {.owner = owner()}));
}

void SpadesGameScreen::showEndOfMatch() {
    // Without a scoreboard the match is reported as 0 to 0.
    const auto scores = scoreboard ? scoreboard->getScores() : std::array<int, 2>{0, 0};
    auto info = matchEnd().teamsFinalInfo({"SOUTH", "NORTH"}, {"WEST", "EAST"}, scores);
    // Needed here as well, because endGame restores the pictures only when it plays the coin
    // animation.
    for (const auto& seat : directions)
        if (auto a = getSeatAvatar(seat)) a->setAlpha(1);
    if (scoreboard) scoreboard->setVisible(false);
    openFinalScreen(info);
    GameScreen::endGame(info);
}

void SpadesGameScreen::onGameEnded() {
    GameScreen::onGameEnded();
    returnPicturesAfterMatch(!isTreino());
}

}  // namespace zt
