// The end of a Conquián game on the table: the going-out or empty-deck animation, the winner's
// message, the clean-up, the end-of-match screen and the table after that screen closes.
#include "avatar/Avatar.h"
#include "conquian/ConquianGameScreen.h"
#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/PlaceGlide.h"
#include "graphics/table/TableChat.h"
#include "graphics/table/TableEnd.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTurns.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/tween/Tween.h"
#include "savegame/SaveGame.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& endLog() {
    static Logger& l = Logger::getLogger("conquian::ConquianGameScreen");
    return l;
}

}  // namespace

void ConquianGameScreen::setPlayerPoints(const pf::MapPtr& points) {
    playersPoints = points;
}

void ConquianGameScreen::cortarPlay(const std::string& winner, bool deckRanOut) {
    // After the winning melds the engine drew first.
    animTimeline->append(pf::Tween::delayedCall(
        END_ANIMATION_DELAY_S, [this, winner, deckRanOut] { playEndAnimation(winner, deckRanOut); },
        {.owner = owner()}));
}

void ConquianGameScreen::playEndAnimation(const std::string& winner, bool deckRanOut) {
    winnerPlayerPosition = winner;
    const bool won = winner == myPlayerPos;
    const bool land = isLandscape();
    if (cortarAnim && cortarAnim->parent()) cortarAnim->parent()->removeChild(cortarAnim.get());
    cortarAnim =
        pf::ClipLibrary::createAs<pf::MovieClip>(deckRanOut ? "ConquianEmptyDeck" : "ConquianCortar");
    pf::MovieClipPtr anim = cortarAnim ? cortarAnim->getChild<pf::MovieClip>("anim") : nullptr;
    if (!anim || !animationLayer) {
        showEndMessage();
        return;
    }
    if (deckRanOut) {
        cortarAnim->gotoAndStop(land ? "land" : "port");
        if (auto bg = anim->getChild<pf::MovieClip>("bg")) bg->gotoAndStop(won ? "win" : "lose");
    } else {
        cortarAnim->gotoAndStop(won ? (land ? "winLand" : "win") : (land ? "loseLand" : "lose"));
        TableSound::play(won ? GameSoundsFiles::CONQUIAN_CORTAR_SFX
                             : GameSoundsFiles::CONQUIAN_CORTAR_LOSER_SFX);
    }
    animationLayer->addChild(cortarAnim);
    scaleObj(cortarAnim);
    AnimationPlayer::play(anim, {.loops = 1, .callbackOnEnd = [this] { showEndMessage(); }});
}

void ConquianGameScreen::showEndMessage() {
    // The winner by the name the table shows for the seat; the user's only when signed in.
    std::string name;
    if (scoreboard) {
        if (winnerPlayerPosition == "SOUTH" && DIVUUser::isLogged()) name = scoreboard->southPlayer;
        if (winnerPlayerPosition == "EAST") name = scoreboard->eastPlayer;
        if (winnerPlayerPosition == "NORTH") name = scoreboard->westPlayer;
    }
    // The end animation has played its own sound: the message comes without one.
    if (!name.empty())
        noticeMessage(getString("conquianWinGame", {name}));
    else
        noticeMessage(winnerPlayerPosition == "SOUTH" ? getString("conquianNotLoggedWin")
                                                      : getString("conquianTieGame"));
    owner().delayedCall(END_MESSAGE_S, [this] {
        if (cortarAnim && cortarAnim->parent()) cortarAnim->parent()->removeChild(cortarAnim.get());
        cortarAnim.reset();
        endGameConquian();
    });
}

void ConquianGameScreen::endGameConquian() {
    if (auto& picker = chat().interactions) {
        auto open = std::move(picker);
        picker.reset();
        open->closePanel();
    }
    SaveGame::deleteSaveGame(gameType);
    canSave = false;
    try {
        hideActionButtons();
        hideScreen();
    } catch (const std::exception& e) {
        endLog().error(std::string("The table could not be cleared at the end of the game: ") + e.what());
    }
    gameBegan = false;
    double wait = FINAL_SCREEN_DELAY_S;
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        // The stake flies to the winner before the end-of-match screen.
        auto points = pf::Map::make();
        for (const char* seat : {"SOUTH", "EAST", "NORTH"})
            points->put(seat, winnerPlayerPosition == seat ? 1 : 0);
        stakes().rankeadaProCoinsAnimation(points);
        wait = FINAL_SCREEN_COINS_DELAY_S;
    }
    animTimeline->append(pf::Tween::delayedCall(wait, [this] { initFinalScreen(); }, {.owner = owner()}));
    GameScreen::endGame(nullptr);
}

void ConquianGameScreen::hideScreen() {
    for (const auto& c : cards) c->setVisible(false);
    for (const auto& c : deckList) c->setVisible(false);
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        for (const std::string& name : {"turn_owner_" + s, "action_ballon_" + s, "nick_" + s})
            if (auto o = marker(name)) o->setVisible(false);
        if (auto light = getPlayerLight(seat)) light->setVisible(false);
        if (seat != "SOUTH")
            if (auto fan = marker("hand_show_" + s)) fan->setVisible(false);
    }
    for (const char* name :
         {"divisor1", "divisor2", "deck", "trash_area", "deck_holder", "count_back", "sort_button"})
        if (auto o = marker(name)) o->setVisible(false);
    // The arrow over the deck goes with the deck.
    disableDeckClick();
    actionButtonMC.reset();
}

void ConquianGameScreen::initFinalScreen() {
    std::string south, north, east;
    if (scoreboard) {
        south = scoreboard->southPlayer;
        north = scoreboard->westPlayer;
        east = scoreboard->eastPlayer;
    }
    auto names =
        pf::Map::make({{"SOUTH", pf::Value(south)}, {"NORTH", pf::Value(north)}, {"EAST", pf::Value(east)}});
    // The user's result: a tie counts as a loss.
    std::string winner;
    if (winnerPlayerPosition == "SOUTH") {
        iWon();
        winner = south;
    } else {
        iLost();
        if (winnerPlayerPosition == "EAST") winner = east;
        if (winnerPlayerPosition == "NORTH") winner = north;
    }
    if (scoreboard) scoreboard->setVisible(false);
    // A game restored after its end has no points: every seat shows 0.
    auto info = pf::Map::make({{"PLAYERS_NAMES", pf::Value(names)},
                               {"PLAYERS_POINTS", pf::Value(playersPoints ? playersPoints : pf::Map::make())},
                               {"WINNER", pf::Value(winner)}});
    openFinalScreen(info);
    if (auto screen = matchEnd().finalScreen) scaleObj(screen);
    if (scoreboard) {
        setMatchTime(matchEnd().scoreboardMatchTime());
        scoreboard->stopTimers();
        scoreboard->setMatchTimerEndScreen(matchEnd().finalScreen.get());
    }
}

void ConquianGameScreen::onGameEnded() {
    if (!gameScreen) {
        // The table was left: a lesson under way counts as seen; nothing more runs here, the framework
        // only lets the end screen go.
        tutorial->onGameEnded();
        gameBegan = false;
        GameScreen::onGameEnded();
        return;
    }
    if (!gameBegan) {
        // The seats go back to their waiting places.
        for (const auto& seat : directions) {
            auto avatar = getSeatAvatar(seat);
            if (!avatar) continue;
            if (auto glow = avatar->getChildByName("glow")) glow->setVisible(false);
            auto place = getObj("avatar_show_" + TableText::lowerKey(seat));
            if (!avatar->visible() || !place) continue;
            glideToPlace(*avatar, *place, 1, {.owner = owner()});
        }
    }
    tutorial->onGameEnded();
    canSave = false;
    playersPoints.reset();
    // The framework's end sends "onEndGame" to the engine, which offers the next game.
    GameScreen::onGameEnded();
}

}  // namespace zt
