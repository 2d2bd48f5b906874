/*
 * Closes a Scopa hand or match on the table screen and keeps the live score block up to date.
 * endMatch queues endMatchAnim on animTimeline, which pauses that queue and plays its own steps on
 * handEndTimeline: avatars fade, cards are cleared, the result panel comes and goes, and
 * completeHand runs before the queue resumes. completeHand reports "onEndMatch" at once or queues
 * an advert, after which resumeAnimes reports it. endGame queues initFinalScreen, which has to
 * read the scoreboard's points before it sets them back to 0.
 */
#include <algorithm>
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableStakes.h"

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "scopa/ScopaGameMatchScreen.h"
#include "scopa/ScopaGameScreen.h"
#include "scopa/system/ScopaSystem.h"
#include "system/SysContainer2.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

constexpr uint32_t SCORE_GREEN = 0x02A303;
constexpr uint32_t SCORE_WHITE = 0xFFFFFF;

// Gives null both for a null info and for a value that is not a map, so callers need a single test
// for a side that is absent or malformed.
pf::MapPtr mapOf(const pf::MapPtr& info, const char* key) {
    if (!info) return nullptr;
    const pf::Value v = info->get(key);
    return v.isMap() ? v.map() : nullptr;
}

// A side without a map counts as 0 points; the label built from key tells the converter which side
// a value came from.
int gamePoints(const pf::MapPtr& info, const char* key) {
    auto m = mapOf(info, key);
    return m ? WireNumber::toIntOr(m->get("GAME_POINTS"), 0, std::string("endGame GAME_POINTS of ") + key)
             : 0;
}

}  // namespace

// ---------------------------------------------------------------------- the live score

void ScopaGameScreen::computeCardScore(const CardPtr& card, const std::string& seat) {
    if (!card) return;
    // The running score takes the card in first and hands back what changed; the block is then
    // redrawn from the new totals.
    updateScores(score.computeCardScore(seat, card->value()));
}

// The rows are redrawn from the running totals, so repeating a call does no harm to them. The
// changes only light icons: a false flag leaves an icon as it is, and an icon lit earlier stays
// lit until resetIcons.
void ScopaGameScreen::updateScores(const ScopaRunningScore::Changes& changes) {
    auto block = getObjAs<pf::MovieClip>("scores");
    if (!block) return;
    const auto& ours = score.ourPoints();
    const auto& theirs = score.theirPoints();
    // The strict comparisons leave a tie white on both sides: 6 against 4 turns only our figure
    // green, 5 against 5 turns neither. Each text field is optional on its own.
    auto row = [&](const std::string& name, int our, int their, const std::string& prefix = "") {
        auto a = block->getChild<pf::TextField>("our_" + name);
        auto b = block->getChild<pf::TextField>("their_" + name);
        if (a) {
            a->setText(prefix + std::to_string(our));
            a->setTextColor(our > their ? SCORE_GREEN : SCORE_WHITE);
        }
        if (b) {
            b->setText(prefix + std::to_string(their));
            b->setTextColor(their > our ? SCORE_GREEN : SCORE_WHITE);
        }
    };
    row("settebello", ours.settebello, theirs.settebello);
    row("primiera", ours.primiera, theirs.primiera);
    // The scopa row alone carries a prefix, so 2 is shown as "+2".
    row("scopa", ours.scopa, theirs.scopa, "+");
    row("diamonds", ours.diamonds, theirs.diamonds);
    row("cards", ours.cards, theirs.cards);
    row("total", ours.total, theirs.total);
    const std::pair<const char*, bool> lit[] = {{"primiera_icon", changes.primiera},
                                                {"settebello_icon", changes.settebello},
                                                {"scopa_icon", changes.scopa},
                                                {"diamonds_icon", changes.diamonds},
                                                {"cards_icon", changes.cards}};
    // Frame 2 is the lit look and frame 1, set by resetIcons, the unlit one.
    for (const auto& [icon, on] : lit)
        if (on)
            if (auto i = block->getChild<pf::MovieClip>(icon)) i->gotoAndStop(2);
}

void ScopaGameScreen::resetIcons() {
    auto block = getObjAs<pf::MovieClip>("scores");
    if (!block) return;
    for (const char* icon : {"primiera_icon", "settebello_icon", "scopa_icon", "diamonds_icon", "cards_icon"})
        if (auto i = block->getChild<pf::MovieClip>(icon)) i->gotoAndStop(1);
}

// Runs again for each new hand, by way of hideScreen. The seat mode is handed to the running score
// before start(), with four seats whenever manoChoice is false.
void ScopaGameScreen::startScores() {
    score.setFourSeats(!manoChoice);
    score.start();
    if (auto block = getObjAs<pf::MovieClip>("scores")) {
        block->gotoAndStop(landscape() ? 2 : 1);
        // Each call adds a new lambda, so without this removal one tap would run onScoresClicked
        // once for every earlier start.
        block->removeEventListeners(pf::MouseEvent::CLICK);
        block->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { onScoresClicked(); }, owner());
    }
    resetIcons();
    updateScores();
}

// Closing first means that at most one guide is open, however often the block is tapped.
void ScopaGameScreen::onScoresClicked() {
    scoresClose();
    scoreGuide = ScopaClips::pointsGuide();
    scoreGuide->gotoAndStop(orientation());
    if (auto text = scoreGuide->getChild<pf::InteractiveObject>("label")) text->setMouseEnabled(false);
    if (auto table = scoreGuide->getChild<pf::MovieClip>("primieraTable"))
        table->gotoAndStop(isNapolitanCard() ? 2 : 1);
    scoreGuide->setX(Screen::getBaseW() / 2.0);
    scoreGuide->setY(Screen::getBaseH() / 2.0);
    // Its buttons, or a tap anywhere on it, close it.
    scoreGuide->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event&) { scoresClose(); }, owner());
    // The guide goes beside the scoreboard when that is on display, otherwise onto the game screen
    // itself.
    auto parent = scoreboard && scoreboard->parent() ? scoreboard->parent() : gameScreen.get();
    if (parent) parent->addChild(scoreGuide);
}

// Does nothing when no guide is open, which lets onScoresClicked call it without a check. The
// pointer is reset last because the removal still needs it.
void ScopaGameScreen::scoresClose() {
    if (!scoreGuide) return;
    scoreGuide->setVisible(false);
    if (scoreGuide->parent()) scoreGuide->parent()->removeChild(scoreGuide.get());
    scoreGuide.reset();
}

// ---------------------------------------------------------------------- the end of a hand

void ScopaGameScreen::endMatch(const pf::MapPtr& gameInfo) {
    if (!gameInfo) {
        // No count at all cannot be shown; the hand still closes.
        log().warn("endMatch without a count: the hand closes without its panel");
        // This path never reaches endMatchAnim or completeHand, so the report has to be sent from
        // here.
        propagateMethod("onEndMatch", pf::List::make());
        return;
    }
    // A side missing from the count shows its rows as 0.
    for (const char* side : {"T1", "T2"})
        if (!mapOf(gameInfo, side)) log().warn("endMatch: the count has no {}; its rows show 0", side);
    // The lambda keeps its own reference to gameInfo, since the step runs only after what the
    // queue already holds.
    animTimeline->append(
        pf::Tween::delayedCall(0.3, [this, gameInfo] { endMatchAnim(gameInfo); }, {.owner = owner()}));
}

void ScopaGameScreen::endMatchAnim(const pf::MapPtr& gameInfo) {
    // This function is itself run by a step of animTimeline. Pausing holds back whatever is queued
    // behind it, so the closing steps need a second timeline: on the paused queue they would never
    // start.
    animTimeline->pause();
    // Rearms resumeAnimes, which lets only one call through until this is false again.
    resumed_ = false;
    isMyTurnToPlay = false;
    // A turn change still waiting belongs to the hand that ended.
    if (!setPlayerTweens.empty()) {
        setPlayerTweens.front()->kill();
        setPlayerTweens.pop_front();
    }
    for (const auto& c : getHandList(myPlayerPos)) {
        c->setSelected(false);
        c->setFliped(false);
        c->showCard(false);
    }
    const int total1 = gamePoints(gameInfo, "gamePoints1"), total2 = gamePoints(gameInfo, "gamePoints2");
    bool team1 = true;
    if (!isTreino() && scoreboard) {
        // Without the server's "team1" the user's side is side 1.
        const pf::Value names = gameInfo->get("team1");
        // The commas around both strings force a whole-name match: with "ann,bob", a southPlayer
        // of "an" is searched as ",an," and is not found in ",ann,bob,".
        if (names.isText())
            team1 = ("," + names.text() + ",").find("," + scoreboard->southPlayer + ",") != std::string::npos;
    }
    // Training takes the limit from its engine when it has one; otherwise pointsLimit applies. The
    // value decides below whether this hand ended the match.
    const int limit = isTreino() && engine ? engine->limitMatchPoints : pointsLimit;
    matchScreen->updateScore(total1, total2, mapOf(gameInfo, "T1"), mapOf(gameInfo, "T2"), team1, isTreino(),
                             pointsLimit);
    auto panel = matchScreen->matchScreen;
    panel->setX(Screen::getBaseW() / 2.0);
    panel->setY(Screen::getBaseH() / 2.0);
    // The panel joins the screen fully transparent and is faded in by a later step.
    panel->setAlpha(0);
    if (gameScreen) gameScreen->addChild(panel);
    firstDistribution = true;
    // Reaching the limit is enough: with a limit of 11, totals of 11 and 8 end the match, 10 and
    // 10 do not.
    const bool last = total1 >= limit || total2 >= limit;
    // Reorders the totals so that the user's side comes first: totals 7 and 4 with team1 false
    // give own 4 and other 7. Training always takes side 1 as the user's.
    const int own = team1 || isTreino() ? total1 : total2, other = team1 || isTreino() ? total2 : total1;

    // The timeline is created once and reused, so later hands append their steps to the same one.
    if (!handEndTimeline) handEndTimeline = pf::Timeline::create({.owner = owner()});
    auto& steps = handEndTimeline;
    std::vector<pf::AnimationPtr> fades;
    for (const auto& seat : directions)
        if (auto a = getSeatAvatar(seat))
            fades.push_back(pf::Tween::to(*a, 0.2, {{"alpha", 0}}, {.delay = 2, .owner = owner()}));
    // The avatars fade together after 2 seconds. With no avatar to fade, an empty call of 2
    // seconds keeps the pause before the cards are cleared.
    if (!fades.empty())
        steps->appendMultiple(fades);
    else
        steps->append(pf::Tween::delayedCall(2, [] {}, {.owner = owner()}));
    steps->append(pf::Tween::delayedCall(0.1, [this] { clearCards(); }, {.owner = owner()}));
    steps->append(pf::Tween::to(*panel, 1, {{"alpha", 1}},
                                {.delay = 0.1,
                                 .onStart =
                                     [this, own, other, panel] {
                                         // The panel was added some steps ago, so it is raised
                                         // again as its fade begins. The scoreboard and the table
                                         // behind it change at the same moment.
                                         moveToTop(panel);
                                         if (scoreboard) scoreboard->updateScore(own, other);
                                         hideScreen();
                                     },
                                 .owner = owner()}));
    // The panel stays for 6 seconds and fades for one; completeHand waits for the end of the fade
    // because it may take the panel off the screen.
    steps->append(
        pf::Tween::to(*panel, 1, {{"alpha", 0}},
                      {.delay = 6, .onComplete = [this, last] { completeHand(last); }, .owner = owner()}));
    // Comes after completeHand, so an advert step which that call put on animTimeline starts only
    // from here.
    steps->append(pf::Tween::delayedCall(0.1, [this] { animTimeline->resume(); }, {.owner = owner()}));
}

void ScopaGameScreen::hideScreen() {
    for (auto& [seat, pile] : pileCards) {
        for (const auto& c : pile) {
            c->setVisible(false);
            if (c->parent()) c->parent()->removeChild(c.get());
        }
        pile.clear();
    }
    // The score restarts just before the block is hidden, so the user does not watch the old
    // figures change.
    startScores();
    for (const char* name : {"scores", "tips", "carpet"})
        if (auto o = part(name)) {
            // Both visibility and alpha are cleared, so bringing one of these parts back takes
            // setting both.
            o->setVisible(false);
            o->setAlpha(0);
        }
    hide("sort_button");
    for (const auto& seat : directions) {
        // Child names carry the seat in lower case, as in "capture_south_frame" for SOUTH.
        const std::string s = TableText::lowerKey(seat);
        hide("current_player_" + s);
        hide("capture_" + s + "_quantity");
        if (auto a = getSeatAvatar(seat))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
        if (auto frame = part("capture_" + s + "_frame")) frame->setAlpha(0);
    }
}

void ScopaGameScreen::completeHand(bool last) {
    // After the last hand the panel and the faded avatars are left alone: initFinalScreen removes
    // the one and restores the others.
    if (!last) {
        if (matchScreen->matchScreen->parent())
            matchScreen->matchScreen->parent()->removeChild(matchScreen->matchScreen.get());
        showAvatars();
    }
    const int64_t now = pf::EventLoop::current().now();
    // An advert needs every condition to fail: training, more hands to come, adverts available,
    // more than 30000 since startTime (exactly 30000 is too early) and a draw below 7. The draw
    // comes last, so it is made only when the rest allow an advert.
    if (!isTreino() || last || !hasAds() || now - startTime <= 30000 ||
        SysContainer2::rd().nextIndex(11) >= 7) {
        propagateMethod("onEndMatch", pf::List::make());
        return;
    }
    // Between training hands an advert may show, once the queue has played what it holds.
    animTimeline->append(pf::Tween::delayedCall(0.1, [this] { askInterstitial(); }, {.owner = owner()}));
}

void ScopaGameScreen::askInterstitial() {
    // Only when show() returns true does startTime move and the queue pause, so the spacing tested
    // in completeHand counts from the latest such advert.
    if (!interstitial_.show(owner(), AD_WAIT_S, [this] { resumeAnimes(); })) return;
    startTime = pf::EventLoop::current().now();
    animTimeline->pause();
}

void ScopaGameScreen::resumeAnimes() {
    interstitial_.cancel();
    // A second call still cancels the advert but stops here, so the hand is reported once.
    if (resumed_) return;
    resumed_ = true;
    animTimeline->resume();
    propagateMethod("onEndMatch", pf::List::make());
}

// ---------------------------------------------------------------------- the end of the match

void ScopaGameScreen::endGame(const pf::MapPtr&) {
    if (scoreboard) scoreboard->setVisible(false);
    double wait = 0.1;
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        // The stake flies to the winners before the end-of-match screen.
        const auto points = scoreboard ? scoreboard->getScores() : std::array<int, 2>{0, 0};
        const bool pairs = isScopone();
        // The points are keyed by team for pairs and by seat for two players: 11 and 8 without
        // pairs become SOUTH 11 and NORTH 8.
        stakes().rankeadaProCoinsAnimation(pf::Map::make({{pairs ? "TEAM1" : "SOUTH", pf::Value(points[0])},
                                                          {pairs ? "TEAM2" : "NORTH", pf::Value(points[1])}}),
                                           !pairs);
        // The final screen is held back longer for pairs to leave the animation its time.
        wait = pairs ? 10 : 5;
    }
    animTimeline->append(pf::Tween::delayedCall(wait, [this] { initFinalScreen(); }, {.owner = owner()}));
}

void ScopaGameScreen::initFinalScreen() {
    if (matchScreen && matchScreen->matchScreen->parent())
        matchScreen->matchScreen->parent()->removeChild(matchScreen->matchScreen.get());
    // Training without manoChoice also counts as pairs, in line with the four-seat mode set in
    // startScores.
    const bool pairs = isScopone() || (isTreino() && !manoChoice);
    const std::vector<std::string> side1 =
        pairs ? std::vector<std::string>{"SOUTH", "NORTH"} : std::vector<std::string>{"SOUTH"};
    const std::vector<std::string> side2 =
        pairs ? std::vector<std::string>{"WEST", "EAST"} : std::vector<std::string>{"NORTH"};
    const auto points = scoreboard ? scoreboard->getScores() : std::array<int, 2>{0, 0};
    auto info = matchEnd().teamsFinalInfo(side1, side2, points);
    // Undoes the fade from endMatchAnim, which completeHand leaves in place after the last hand.
    for (const auto& seat : directions)
        if (auto a = getSeatAvatar(seat)) {
            a->setAlpha(1);
            a->setVisible(true);
        }
    openFinalScreen(info);
    // Only training goes on to another choice: at once in Scopone, otherwise half a second after
    // the queue gets to the step.
    if (isTreino()) {
        if (isScopone())
            createGameDurationScreen();
        else
            animTimeline->append(
                pf::Tween::delayedCall(0.5, [this] { createManoChoiceScreen(); }, {.owner = owner()}));
    }
    if (scoreboard) scoreboard->updateScore(0, 0);
    GameScreen::endGame(info);
}

// Passes both arguments on unchanged to the base class.
void ScopaGameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) {
    GameScreen::setFinalScreenRankingData(map, myPoints);
}

}  // namespace zt
