// End of game and match: counters and achievements, training prizes and
// statistics, the hand-over to the end-of-match screen and what follows it.
#include <algorithm>
#include <cctype>

#include "connection/DIVUSharedController.h"
#include "extension/AchievementExtension.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/AttributionExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "extension/MobileAchievement.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/PromisedCoins.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/FinalScreenView.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/MatchmakingOverlay.h"
#include "graphics/table/TableEndInternal.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/LobbySelection.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "savegame/SaveGame.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

using detail::tableEnd::lower;
using detail::tableEnd::upper;

namespace {

Register& gameEndStore() {
    return Register::getInstance();
}

Logger& gameEndLog() {
    return Logger::getLogger("graphics::GameScreen");
}

void gameEndTrack(const std::string& name, pf::Map params = {}) {
    EventAnalytics event(name, std::move(params));
    ExtensionManager::getAnalytics().trackEventObject(event);
}

AchievementExtension& achievements() {
    return ExtensionManager::getInstance().getAchievementsExtension();
}

std::string selectedRoom() {
    return lower(LobbySelection::selectedRoomType.value_or(""));
}

/// Unlocks the achievement the first time only, marking it in the store.
void unlockFirst(const std::string& key, unsigned achievement) {
    if (gameEndStore().getBoolean(key)) return;
    achievements().unlockAchievement(achievement);
    gameEndStore().setValue(key, true);
    gameEndStore().save();
}

/// A daily mission step; its result is not needed (failures are the missions' own).
void incrementMission(const std::string& type, const std::string& game) {
    // Without a controller the step is dropped; it is not stored for later.
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethod("MobileLoginHandler.incrementMission",
                           {pf::Value(type), pf::Value(pf::Map::make({{"game", pf::Value(game)}}))});
}

}  // namespace

void GameScreen::addEndMethods(pf::MethodTable& t) {
    t.add("endGame", &GameScreen::endGame)
        .add("iWon", &GameScreen::iWon, {true, 0, pf::Value::null()})
        .add("iLost", &GameScreen::iLost, {true})
        .add("setDontPayTutorial", &GameScreen::setDontPayTutorial)
        .add("setFinalScreenRankingData", &GameScreen::setFinalScreenRankingData)
        .add("setPlayAgain", &GameScreen::setPlayAgain)
        .add("onSetPlayAgain", &GameScreen::onSetPlayAgain)
        .add("onSetCancelPlayAgain", &GameScreen::onSetCancelPlayAgain)
        .add("showLoserKickedOutScreenAndForceClose", &GameScreen::showLoserKickedOutScreenAndForceClose)
        .add("warnsInvalidRankedMatch", &GameScreen::warnsInvalidRankedMatch)
        .add("onStreakProgress", &GameScreen::onStreakProgress)
        .addRaw<GameScreen>("onAchievementComplete", [](GameScreen& s, const pf::List& a) {
            // The values arrive by position, so a short list is refused before any index is read.
            // An image that is not bytes becomes null.
            if (a.size() < 5) throw pf::ArgumentError("onAchievementComplete takes 5");
            s.onAchievementComplete(a[0].toText(), a[1].toText(), a[2].isBytes() ? a[2].bytes() : nullptr,
                                    a[3].toText(), a[4].toInt());
            return pf::Value();
        });
}

// ================================================================ the end of a match

void GameScreen::endGame(const pf::MapPtr& gameInfo) {
    if (isTreino()) {
        SaveGame::deleteAllSavesFromGametype(gameType);
        if (DIVUUser::isNotLogged()) {
            // Counts finished training matches of a player who is not signed in. With the default
            // 5, the first end stores 4 and the fifth stores 0, which raises the flag; later ends
            // store -1, -2 and leave it alone.
            const double start = RemoteConfigFirebase::getInt("NEED_LOGIN_TO_PLAY", 5);
            const int left = static_cast<int>(gameEndStore().getNumber("notLoggedBotPlayCount", start)) - 1;
            gameEndStore().setValue("notLoggedBotPlayCount", left);
            gameEndStore().save();
            // Only the step to 0 asks for the video; the count may go on below.
            if (left == 0) needWatchVideoToPlayWithBot = true;
        }
    }
    // A match that has ended is never saved again (its saves are gone).
    canSave = false;
    turns().stopTurnTimers();
    if (auto& chat = GameMenuSeams::hooks(); chat.chatOpen(*this)) chat.closeChat(*this);
    TableSound::stopLoop();
    incrementPlayedGames();
    turns().closeAwayOverlay();
    // The screen may fail to open even for a game that has one, so the code below tests
    // finalScreen and not the trait.
    if (!finalScreen && haveEndGameScreen(lower(gameType))) openFinalScreen(gameInfo);
    if (scoreboard) {
        // The time is taken before the scoreboard hands its clock to the end screen and resets it.
        turns().matchTime = scoreboardMatchTime();
        scoreboard->setMatchTimerEndScreen(finalScreen.get());
        scoreboard->stopTimers();
    }
    // The table hides only behind an end screen that can really be seen; otherwise the player
    // would face an empty view. onGameEnded shows the table again.
    if (finalScreen && finalScreen->stage() && finalScreen->visible() && finalScreen->alpha() > 0)
        setVisible(false);
    if (!gameEndStore().hasKey("firstTimePlayedAGame"))
        gameEndStore().setValue("firstTimePlayedAGame", false);
    gameEndStore().save();
    alreadyShowedInviteDialog = false;
    if (!finalScreen) {
        // No end screen to close: the table ends the match by itself, so the next one can start.
        setVisible(true);
        // onGameEnded clears this flag, so the delayed step does nothing if the match was closed
        // in another way first, or if an end screen has opened since.
        awaitingEndStep_ = true;
        owner().delayedCall(END_WITHOUT_FINAL_SCREEN_S, [this] {
            if (awaitingEndStep_ && !finalScreen) onGameEnded();
        });
    }
}

bool GameScreen::openFinalScreen(const pf::MapPtr& gameInfo) {
    // A second call keeps the screen that is already open and reports success. False means that
    // the builder threw or returned nothing.
    if (finalScreen) return true;
    ScreenPtr screen;
    try {
        screen = ScreenHooks::hooks().newFinalScreen(*this, gameInfo);
    } catch (const std::exception& e) {
        // The match still ends: without its screen.
        gameEndLog().error("The end-of-match screen cannot be built: {}", e.what());
        screen.reset();
    }
    if (!screen) return false;
    // Set before addScreen, so code that runs while the screen is being added already finds it in
    // the member.
    finalScreen = screen;
    addScreen(screen);
    return true;
}

void GameScreen::closeFinalScreen() {
    // The local copy keeps the screen alive through close(), even if the member is cleared
    // meanwhile. The end step follows with or without a screen.
    if (auto screen = finalScreen) screen->close();
    onGameEnded();
}

double GameScreen::scoreboardMatchTime() const {
    // A board whose clock never started has no match time: its elapsed time would count from the
    // app's start.
    return scoreboard && scoreboard->start > 0 ? scoreboard->getCurrentMatchTime() : 0;
}

void GameScreen::incrementPlayedGames() {
    // The same counter picks the fake-human tier in startWithFakeHumans, so a change in how it
    // counts also moves players between tiers.
    const int n = static_cast<int>(gameEndStore().getNumber("rating_playedGames", 0)) + 1;
    gameEndStore().setValue("rating_playedGames", n);
    gameEndStore().save();
    // Only these milestones are reported. For n = 3 the event is "played_3_matches"; with 2.5 from
    // adverts and 4 from purchases, its total_revenue is 6.5.
    if (n == 1 || n == 2 || n == 3 || n == 6 || n == 9 || n == 15) {
        const double ad = gameEndStore().getNumber("total_ad_revenue", 0);
        const double iap = gameEndStore().getNumber("total_iap_revenue", 0);
        gameEndTrack(
            "played_" + std::to_string(n) + "_matches",
            pf::Map({{"total_ad_revenue", ad}, {"total_iap_revenue", iap}, {"total_revenue", ad + iap}}));
        ExtensionManager::getAttributionExtension().setPlayedMatches(n);
    }
    if (!gameEndStore().hasKey("firstTimePlayedAGame"))
        gameEndStore().setValue("firstTimePlayedAGame", false);
    unlockFirst("playedFirstMatch", MobileAchievement::FIRST_GAME);
    // Every finished match steps all three counters; they differ in the total needed.
    stepAchievement(MobileAchievement::GETTING_THE_HANG_OF_IT, 10);
    stepAchievement(MobileAchievement::CAREER_STRATEGIST, 100);
    stepAchievement(MobileAchievement::LIVING_LEGEND_OF_VEXA, 1000);
}

void GameScreen::stepAchievement(unsigned index, unsigned totalSteps) {
    // Outside production each step counts ten, so the counters can be tried quickly.
    const int times = AppShell::getEnviroment() == "prod" ? 1 : 10;
    for (int i = 0; i < times; ++i) achievements().incrementAchievement(index, 1, totalSteps);
}

std::string GameScreen::botLevelName() {
    // Reads the stored level, with 1 when none is stored. A value outside 1 to 3 still gives a
    // name, so the reports get a text in any case.
    switch (static_cast<int>(gameEndStore().getNumber("currentDificulty", 1))) {
        case 1:
            return "easy_bot";
        case 2:
            return "medium_bot";
        case 3:
            return "hard_bot";
        default:
            return "unknown_bot";
    }
}

// ================================================================ win, loss, draw

void GameScreen::iWon(bool getCoins, int solitaireCoins, const pf::MapPtr& gameInfo) {
    const bool ownCoins = gameTraits().paysOwnCoins;
    // The daily missions count wins against the local system that earn coins; games that pay their
    // own coins are left out.
    if (localSystem && getCoins && !ownCoins) {
        incrementMission("win_training", lower(gameType));
        incrementMission("win_training_any", lower(gameType));
    }
    pf::Map winParams;
    // Games that pay their own coins come here from any room, the others only from training
    // against bots.
    if (ownCoins || (selectedRoom() == "treino" && turns().isPlayingWithBots())) {
        const int prize = ScreenHooks::hooks().trainingPrize();
        // A game with its own coins credits solitaireCoins, the others the training prize. With
        // getCoins false the latter credit 0, but the call is still made.
        creditTrainingPrize(ownCoins ? solitaireCoins : (getCoins ? prize : 0), gameInfo);
        winParams.put("win_bot_prize", std::to_string(prize));
        const int level = static_cast<int>(gameEndStore().getNumber("currentDificulty", 1));
        // Guards the two arrays below, which have entries for levels 1 to 3 only.
        if (level >= 1 && level <= 3) {
            static const char* names[] = {"easy", "medium", "hard"};
            static const unsigned ids[] = {MobileAchievement::BOTS_EASY, MobileAchievement::BOTS_MEDIUM,
                                           MobileAchievement::BOTS_HARD};
            // Level 2 gives "bot_medium_" followed by the selected game, so the analytics event
            // goes out once per game and level. The unlock below the block is asked for at every
            // such win.
            const std::string key =
                std::string("bot_") + names[level - 1] + "_" + LobbySelection::selectedGameType.value_or("");
            if (!gameEndStore().getBoolean(key)) {
                ExtensionManager::getAnalytics().trackUnlockAchievementEvent(
                    static_cast<int>(ids[level - 1]), level, std::string("beat_bot_") + names[level - 1]);
                gameEndStore().setValue(key, true);
                gameEndStore().save();
            }
            achievements().unlockAchievement(ids[level - 1]);
        }
        // Under the Android limitation a single win unlocks this one; elsewhere it takes 10 steps.
        if (ExtensionManager::isOnAndroidLimitation())
            achievements().unlockAchievement(MobileAchievement::BOTS_TERMINATOR);
        else
            achievements().incrementAchievement(MobileAchievement::BOTS_TERMINATOR, 1, 10);
        // The first win against bots also stores timeToShowOverlay; later wins only raise the
        // count.
        if (gameEndStore().hasKey("timePlayWithBot")) {
            gameEndStore().setValue("timePlayWithBot", gameEndStore().getNumber("timePlayWithBot") + 1);
        } else {
            gameEndStore().setValue("timePlayWithBot", 1);
            gameEndStore().setValue("timeToShowOverlay", 3);
        }
    }
    // The parameters are moved away here and must not be read afterwards. For a win outside the
    // prize branch they are empty.
    gameEndTrack("win_match", std::move(winParams));
    gameEndStore().setValue("i_won_last_match", true);
    gameEndStore().save();
    ExtensionManager::getAttributionExtension().setRegisterWinMatch(gameType, roomType, isTreino(),
                                                                    isTreino() ? botLevelName() : "");
    if (isTreino()) sendTrainingStatsToServer("VICTORY");
    unlockFirst("firstWin", MobileAchievement::VICTORY_VOUCHER);
    stepAchievement(MobileAchievement::GOLDEN_HAND, 10);
    stepAchievement(MobileAchievement::TABLE_SOVEREIGN, 100);
}

void GameScreen::creditTrainingPrize(int reward, const pf::MapPtr& gameInfo) {
    const pf::Value details = gameInfo ? pf::Value(gameInfo) : pf::Value::null();
    // Must use the same test as endGame: it decides whether the end screen or the table's coin
    // dialog tells the player about the prize.
    if (!haveEndGameScreen(lower(gameType))) {
        // Without an end screen the table's own coin dialog shows the amount.
        CoinsManager::incrementUserCash(whileOpen([this](const pf::Value& answer) {
                                            if (!answer.isNullish()) onGotCoins(answer.toNumber());
                                        }),
                                        reward, pf::Value(gameType), pf::Value(roomType), details);
        return;
    }
    // A prize won while the link is down, or before sign-in, waits in the store (not only in
    // memory) and goes to the server when the user is signed in again.
    auto* c = DIVUSharedController::getInstance();
    // Any one of the three is enough to keep the prize in the store: no controller, no connection,
    // or no signed-in user.
    if (!c || !c->isConnected() || DIVUUser::isNotLogged()) {
        PromisedCoins::keepOfflineCoins(reward);
        return;
    }
    // The error callback captures the amount and not the table, so a prize can still be kept after
    // the table has closed.
    CoinsManager::incrementUserCashWithErrorCallback(
        nullptr,
        [reward](const pf::Value&) {
            // A refusal while connected (the 10 s guard, the server) is final; a lost link keeps it.
            auto* ctl = DIVUSharedController::getInstance();
            if (!ctl || !ctl->isConnected()) PromisedCoins::keepOfflineCoins(reward);
        },
        {pf::Value(reward), pf::Value(gameType), pf::Value(roomType), details}, false);
}

void GameScreen::iLost(bool isLoss) {
    // An end screen tells a draw by its frame: a labelled frame without "loss". A frame without
    // a label says nothing, and the loss stays a loss.
    if (auto screen = finalScreen) {
        // A label "draw" turns the result into a draw, while "Loss_2" leaves it a loss. The change
        // reaches the training statistics below; the lost-match event and the stored flag are the
        // same for both.
        const std::string label = lower(screen->currentLabel());
        if (!label.empty() && label.find("loss") == std::string::npos) isLoss = false;
    }
    gameEndTrack("lost_match");
    gameEndStore().setValue("i_won_last_match", false);
    gameEndStore().save();
    ExtensionManager::getAttributionExtension().setRegisterLostMatch(gameType, roomType, isTreino(),
                                                                     isTreino() ? botLevelName() : "");
    // Some games send these statistics from every room, so the trait is tested beside the training
    // room.
    if (isTreino() || gameTraits().sendsTrainingStatsAlways)
        sendTrainingStatsToServer(isLoss ? "DEFEAT" : "DRAW");
    unlockFirst("firstLoss", MobileAchievement::NOT_AFRAID_TO_LOSE);
}

void GameScreen::sendTrainingStatsToServer(const std::string& result) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    c->propagateMethodWithErrorCallback(
        "MobileLoginHandler.sendTrainingMatchResultToStatsServer",
        whileOpen([this](const pf::Value& streak) { onServerCallback(streak); }), {},
        pf::List::make({pf::Value(getNick(getMyPosition())), pf::Value(result),
                        pf::Value(getCurrentMatchTime()), pf::Value(roomType), pf::Value(gameType)}),
        true);
}

void GameScreen::onServerCallback(const pf::Value& userStreak) {
    userStreakToShow = userStreak;
}

// ================================================================ other results and flags

void GameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& points) {
    // Both values are kept first, so they are there whether or not an end screen is open yet.
    rankingData = map;
    myPoints = points;
    // An end screen already open shows the data at once; a later one gets it when it is built.
    if (auto* view = dynamic_cast<FinalScreenView*>(finalScreen.get())) view->setRankingData(map, points);
}

void GameScreen::setCancelPlayAgain() {
    // Against bots the wish is dropped at once. At other tables playAgain stays as it is until the
    // call is answered.
    if (turns().isPlayingWithBots()) playAgain = false;
    propagateMethod("setCancelPlayAgain", nullptr,
                    whileOpen([this](const pf::Value&) { playAgain = false; }));
}

void GameScreen::onStreakProgress(const pf::Value& userStreak) {
    userStreakToShow = userStreak;
}

bool GameScreen::showStreak() {
    if (userStreakToShow.isNullish()) return false;
    Screen* over = activeScreen();
    // The value is cleared only after the screen has really opened. A failed attempt keeps it for
    // the next call, and a success stops the same streak from being shown twice.
    if (!ScreenHooks::hooks().showStreakScreen(over ? *over : *this, userStreakToShow)) return false;
    userStreakToShow = pf::Value::null();
    return true;
}

// The delayed step names Screen:: explicitly. Without it the call would land in this method again
// and append a new notice without end.
void GameScreen::onAchievementComplete(const std::string& name, const std::string& desc,
                                       const pf::ByteArrayPtr& img, const std::string& url, int amount) {
    // The notice waits behind the table's running animations.
    animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, name, desc, img, url, amount] { Screen::onAchievementComplete(name, desc, img, url, amount); },
        {.owner = owner()}));
}

// ================================================================ after the end screen

void GameScreen::onGameEnded() {
    // Tells the delayed step of endGame that the match has been closed, so the end is not handled
    // twice.
    awaitingEndStep_ = false;
    // Without the table's clip there is nothing to show or restart; just the end screen is
    // released.
    if (!gameScreen) {
        finalScreen.reset();
        return;
    }
    setVisible(true);
    const std::string prized = "treinoPremiado_" + lower(gameType);
    // The callback captures nothing and looks up the active screen when the answer comes, because
    // the table may be closed by then. Without an active screen or an amount, no coins are shown.
    if (gameEndStore().getBoolean(prized) && isTreino()) {
        // The prized training pays the video's value, for a lost match as well.
        if (auto* c = DIVUSharedController::getInstance())
            c->propagateMethodCallback("MobileLoginHandler.onAdViwed",
                                       [](const pf::Value& coins) {
                                           if (Screen* a = activeScreen(); a && !coins.isNullish())
                                               a->onGotCoins(coins.toNumber());
                                       },
                                       {pf::Value(rewardVideoValue())});
        CoinsManager::forceUpdate = true;
        // Clearing the mark and saving at once makes one prized training pay once, even if the app
        // is restarted.
        gameEndStore().setValue(prized, false);
        gameEndStore().save();
    }
    // For GALERA games with a client and server, the wish to play again goes out before the end of
    // the game is reported.
    if (roomType == "GALERA" && GameType::hasClientServer(gameType)) propagateMethod("setPlayAgain");
    propagateMethod("onEndGame");
    playBackgroundMusic();
    // Must be false before the waiting check at the end of this method, which gives up while a
    // game has begun.
    gameBegan = false;
    canSave = false;
    if (isTreino()) SaveGame::deleteAllSavesFromGametype(gameType);
    if (auto credits = getObj("tableCredits")) credits->setVisible(true);
    if (GameTraits::of(AppShell::getAppGameType()).editionCountsDailyMissions)
        ScreenHooks::hooks().notifyDailyMissionProgress();
    const std::string room = selectedRoom();
    if (room == "rankeadapro" || room == "torneio") {
        // Stake and tournament tables close after each match.
        const bool again = playAgain;
        if (again) canShowAd = false;
        // forceClose may drop the last other reference to the table, and members are still used
        // after it.
        auto keep = self();
        forceClose();
        if (auto screen = finalScreen) {
            // The member is emptied before the screen closes, so code run by close() no longer
            // finds an end screen on this table.
            finalScreen.reset();
            screen->close(false);
        }
        // The next stake match starts only if closing the table led back to the stake lobby; from
        // any other screen nothing is started.
        if (again)
            if (Screen* a = activeScreen(); a && a->is(ScreenKind::RankeadaPro))
                ScreenHooks::hooks().rankeadaProPlayNow(*a);
        return;
    }
    // Comes before the waiting check, which returns while an end screen that is not deleted is
    // still held.
    finalScreen.reset();
    if (auto* overlay = matchmakingOverlay()) overlay->addAds();
    restartBotsButtonTimerToPlayAgain();
}

void GameScreen::onMatchEnded() {
    propagateMethod("onEndMatch");
    // Listeners are removed as well as the timer stopped, so no handler stays attached to it.
    if (turns().otherPlayersLightTimer && turns().otherPlayersLight) {
        turns().otherPlayersLightTimer->stop();
        turns().otherPlayersLightTimer->removeAllEventListeners();
    }
    // The number of players is read after the 5 s, not now, so the text appears only if exactly
    // one is left by then.
    owner().delayedCall(5, [this] {
        if (gameTraits().waitsAgainAfterMatch && playerByPosition->length() == 1)
            showLogoAndWaitingPlayersText();
    });
}

void GameScreen::notifyServerGameEnded() {
    // The callback holds its own reference to the system and none to the table, and is scheduled
    // on the event loop instead of through owner(), which would tie it to the table.
    if (auto sys = localSystem) {
        // The system hears the quit after the table is gone: the call is not the table's to cancel.
        pf::EventLoop::current().schedule(10, [sys] {
            // By then no caller is left to handle an error, so it is logged and ends here.
            try {
                sys->methodTable().invoke(*sys, "onPropagableAction", {pf::Value("quit"), pf::Value::null()});
            } catch (const std::exception& e) {
                gameEndLog().warn("The local system did not take the quit: {}", e.what());
            }
        });
        return;
    }
    propagateMethod("onPropagableAction", pf::List::make({pf::Value("quit"), pf::Value::null()}));
}

// ================================================================ tutorials

void GameScreen::exitTutorial(pf::Event* e) {
    // For a game type "abc" the keys are "tutorialABC" and "tutorialABCcoins". The first marks the
    // tutorial as done; the game restarts only if the second is already stored as true.
    const std::string key = "tutorial" + upper(gameType);
    gameEndStore().setValue(key, true);
    gameEndStore().save();
    if (e) e->stopPropagation();
    if (gameEndStore().getBoolean(key + "coins")) restartGame();
}

void GameScreen::sendInitTutorialEvent() {
    gameEndTrack("tutorial_begin", pf::Map({{"gameType", GameType::getCurrentGame().value_or("")}}));
}

void GameScreen::sendSkipTutorialEvent() {
    gameEndTrack("tutorial_skip", pf::Map({{"gameType", GameType::getCurrentGame().value_or("")}}));
}

void GameScreen::sendCompleteTutorialEvent() {
    gameEndTrack("tutorial_complete", pf::Map({{"gameType", GameType::getCurrentGame().value_or("")}}));
}

bool GameScreen::haveEndGameScreen(const std::string& g) {
    // endGame and creditTrainingPrize pass the game type in lower case; a new caller should do the
    // same to get the same answer.
    return GameTraits::of(g).hasEndOfMatchScreen;
}

// ================================================================ the advert after a table was left

void GameScreen::showInteristialAfterGameExit() {
    // Asks about the app's own game type, not the type played at this table, because the advert
    // belongs to the edition.
    if (!GameTraits::of(AppShell::getAppGameType()).editionShowsExitAdvert) return;
    ScreenHooks::hooks().showAdInterestitial(false);
    // Turns the banners on again, which removeMatchmakingScreen switches off in landscape.
    enableBannerAfterExitGame();
}

void GameScreen::enableBannerAfterExitGame() {
    // The adverts extension is touched only once the manager has started; the screen's own showAd
    // hook runs either way.
    if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().setGlobalBannerEnabled(true);
    ScreenHooks::hooks().showAd();
}

}  // namespace zt
