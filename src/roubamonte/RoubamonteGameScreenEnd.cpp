#include <algorithm>
#include <stdexcept>

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTurns.h"
#include "platform/display/TextField.h"
#include "roubamonte/RoubamonteGameScreen.h"
#include "sound/GameSoundsFiles.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

constexpr double TURN_STEP_S = 0.1;
constexpr double END_SCREEN_WAIT_S = 2;

int pointsOf(const pf::MapPtr& points, const std::string& seat) {
    return points ? WireNumber::toIntOr(points->get(seat), 0, "the game's points " + seat) : 0;
}

}  // namespace

// ---------------------------------------------------------------------- turns

void RoubamonteGameScreen::setCurrentPlayer(const std::string& position) {
    if (position.empty()) return;
    GameScreen::setCurrentPlayer(position);
    const std::string seat = position;
    animTimeline->append(pf::Tween::delayedCall(TURN_STEP_S,
                                                [this, seat] {
                                                    hideLoadingIcon();
                                                    setTimersAndGlowInvisible();
                                                    auto avatar = getSeatAvatar(seat);
                                                    if (turns().isPlayingWithBots() && avatar) {
                                                        if (auto glow = avatar->getChildByName("glow"))
                                                            glow->setVisible(true);
                                                        if (seat == playerPosition)
                                                            newCurrentPlayerAnim(avatar, -1, seat, false);
                                                    }
                                                    isMyTurnToPlay = seat == playerPosition;
                                                },
                                                {.owner = owner()}));
}

void RoubamonteGameScreen::scheduleSetCurrentPlayerFromOfflineMode(const std::string& position) {
    hideLoadingIcon();
    animTimeline->append(pf::Tween::delayedCall(TURN_STEP_S, [this, position] { setCurrentPlayer(position); },
                                                {.owner = owner()}));
}

void RoubamonteGameScreen::showNewPlayTimeRoubaMonte(int playTime, const std::string& pos) {
    const std::string seat = TableText::upperKey(pos);
    if (seat == "SOUTH") {
        if (auto avatar = getObjAs<Avatar>("avatar_hide_south")) newCurrentPlayerAnim(avatar, playTime, seat);
        return;
    }
    if (auto avatar = getSeatAvatar(seat)) showNewPlayTime(playTime, seat, avatar);
}

void RoubamonteGameScreen::setTimersAndGlowInvisible() {
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        hide("current_player_" + s);
        for (const std::string& name : {"avatar_hide_" + s, "avatar_show_" + s})
            if (auto a = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(getObj(name)))
                if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    }
}

// ---------------------------------------------------------------------- counters and the scoreboard

void RoubamonteGameScreen::updateDeckQuantity() {
    auto counter = getObjAs<pf::MovieClip>("deck_quantity");
    if (!counter) return;
    if (deckList.empty()) {
        counter->setVisible(false);
        return;
    }
    if (auto t = counter->getChild<pf::TextField>("points")) t->setText(std::to_string(deckList.size()));
    if (auto ball = counter->getChild<pf::MovieClip>("ball_color")) ball->gotoAndStop(4);
    counter->setVisible(true);
    moveToTop(counter);
}

void RoubamonteGameScreen::updateScoreboard(const std::string& seat, const std::string& points) {
    if (scoreboard) scoreboard->updatePlayerPointsCacheta(TableText::upperKey(seat), points);
}

// ---------------------------------------------------------------------- the end of a match

void RoubamonteGameScreen::endMatch(const pf::Value&) {
    setTimersAndGlowInvisible();
    animTimeline->append(pf::Tween::delayedCall(
        TURN_STEP_S,
        [this] { owner().delayedCall(1, [this] { propagateMethod("onEndMatch", pf::List::make()); }); },
        {.owner = owner()}));
}

void RoubamonteGameScreen::endGame(const pf::MapPtr& playersPoints) {
    double delay = 0.1;
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        stakes().rankeadaProCoinsAnimation(playersPoints);
        delay = 2.5;
    }
    const pf::MapPtr points = playersPoints ? playersPoints : pf::Map::make();
    animTimeline->append(
        pf::Tween::delayedCall(delay, [this, points] { initFinalScreen(points); }, {.owner = owner()}));
    // The last play stays in view for a moment; then the screen comes up over an emptied table. The wait
    // is queued here, right behind the hand-over, so that the turn change and the bot's step the engine
    // sends after the end (a step that does nothing) come after it and do not hold the screen back.
    animTimeline->append(pf::Tween::delayedCall(END_SCREEN_WAIT_S,
                                                [this] {
                                                    auto s = pendingFinalScreen_.lock();
                                                    pendingFinalScreen_.reset();
                                                    if (!s || matchEnd().finalScreen != s) return;
                                                    showFinalScreen(s, pendingFinalWon_);
                                                },
                                                {.owner = owner()}));
}

bool RoubamonteGameScreen::isMyPlayerTheWinner(const pf::MapPtr& playersPoints) {
    const int mine = pointsOf(playersPoints, "SOUTH");
    if (mine <= 0) return false;
    for (const char* seat : {"WEST", "NORTH", "EAST"})
        if (pointsOf(playersPoints, seat) >= mine) return false;
    return true;
}

void RoubamonteGameScreen::initFinalScreen(const pf::MapPtr& playersPoints) {
    auto points = pf::Map::make();
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"})
        points->put(seat, pointsOf(playersPoints, seat));
    // The seats' names as they entered, each seat on its own against the best of the others.
    auto info = matchEnd().singleFinalInfo(
        points, [this](const std::string& seat) { return pf::Value(getOrCreateAvatar(seat)); });
    try {
        if (scoreboard) scoreboard->setVisible(false);
        const auto& make = ScreenHooks::hooks().newFinalScreen;
        auto screen = make ? make(*this, info) : nullptr;
        if (!screen) throw std::runtime_error("no end-of-match screen was made");
        matchEnd().finalScreen = screen;
        setTimersAndGlowInvisible();
        pendingFinalWon_ = isMyPlayerTheWinner(points);
        pendingFinalScreen_ = screen;
    } catch (const std::exception& e) {
        endFailed(e);
        // Without its screen the framework ends the game by itself 3 s later; the last match's cards
        // do not stay on the table for the next one.
        matchEnd().finalScreen.reset();
        hideElements();
        clearLists();
    }
    gameBegan = false;
    try {
        GameScreen::endGame(info);
    } catch (const std::exception& e) {
        // Without its end screen the match would never end: the table's own end step ends it
        // (RoubamonteTableTest AFailedEndOfTheMatchTellsTheServerOnce).
        endFailed(e);
        if (!matchEnd().finalScreen) planEndStep();
    }
}

void RoubamonteGameScreen::showFinalScreen(const std::shared_ptr<Screen>& screen, bool won) {
    try {
        addScreen(screen);
        Screen::scaleObj(screen);
        turns().toggleCurrentPlayerLights(false);
        TableSound::play(won ? GameSoundsFiles::TURN_WIN_SFX : GameSoundsFiles::TURN_LOST_SFX);
        hideElements();
        clearLists();
    } catch (const std::exception& e) {
        endFailed(e);
        planEndStep();
    }
}

void RoubamonteGameScreen::planEndStep() {
    // The table's own end step is the only one. An end screen that stands calls onGameEnded when the
    // user leaves it and leads on instead: a step under it would send "onEndGame" a second time
    // (RoubamonteTableTest AFailedEndOfTheMatchTellsTheServerOnce).
    matchEnd().dropEndWithoutFinalScreen();
    endStep_.cancel();
    if (const auto& screen = matchEnd().finalScreen; screen && screen->stage()) return;
    endStep_ = owner().delayedCall(3, [this] { onGameEnded(); });
}

void RoubamonteGameScreen::endFailed(const std::exception& e) {
    DIVUSharedController::log(
        std::string("RoubamonteGameScreen.initFinalScreen: ") + e.what() + "\n" + Logger::stackTrace(),
        DIVUSharedController::ERROR);
    turns().toggleCurrentPlayerLights(false);
}

void RoubamonteGameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) {
    GameScreen::setFinalScreenRankingData(map, myPoints);
}

void RoubamonteGameScreen::onGameEnded() {
    endStep_.cancel();
    setTimersAndGlowInvisible();
    GameScreen::onGameEnded();
    if (isTreino()) return;
    showAvatars();
    for (const auto& seat : directions) {
        auto avatar = getSeatAvatar(seat);
        auto spot = getObj("avatar_show_" + TableText::lowerKey(seat));
        if (!avatar || !spot || !avatar->visible()) continue;
        pf::Tween::to(
            *avatar, 1,
            {{"x", spot->x()}, {"y", spot->y()}, {"scaleX", spot->scaleX()}, {"scaleY", spot->scaleY()}},
            {.owner = owner()});
    }
}

// ---------------------------------------------------------------------- clearing the table

void RoubamonteGameScreen::hideElements() {
    auto drop = [](const std::vector<CardPtr>& list) {
        for (const auto& c : list)
            if (c->parent()) c->parent()->removeChild(c.get());
    };
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        for (const std::string& name :
             {"avatar_show_" + s, "avatar_hide_" + s + "2", "avatar_mini_" + s, "hand_" + s, "capture_" + s,
              "capture_" + s + "_quantity", "current_player_" + s})
            hide(name);
        if (auto counter = getObjAs<pf::MovieClip>("capture_" + s + "_quantity"))
            if (auto ball = counter->getChild<pf::MovieClip>("ball_color")) ball->gotoAndStop(1);
        drop(getCaptureList(seat));
        drop(getHandList(seat));
    }
    // The logo the table shows over the felt, not a fresh copy of it.
    if (const auto& logo = start().gameLogo) logo->setVisible(false);
    hide("community_card");
    drop(comunityCardsList);
    drop(deckList);
    hide("deck");
    hide("deck_quantity");
}

void RoubamonteGameScreen::clearLists() {
    deckList.clear();
    for (const auto& seat : directions) {
        getHandList(seat).clear();
        getCaptureList(seat).clear();
        updateScoreboard(seat, "0");
    }
    comunityCardsList.clear();
}

}  // namespace zt
