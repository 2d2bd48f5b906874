// End of game and match: counters and achievements, training prizes and
// statistics, the hand-over to the end-of-match screen and what follows it;
// the table's published end calls and hooks forward here.
#include <algorithm>
#include <cctype>
#include <utility>

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "extension/AchievementExtension.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/AttributionExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/FinalScreenView.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/MatchmakingOverlay.h"
#include "graphics/table/TableEnd.h"
#include "graphics/table/TableEndInternal.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/LobbySelection.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "savegame/SaveGame.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/MobileAchievement.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/WireNumber.h"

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

// Lower case, because the callers compare with lower-case room names; with no room selected the
// result is empty and matches none of them.
std::string selectedRoom() {
    return lower(LobbySelection::selectedRoomType.value_or(""));
}

/// Unlocks the achievement the first time only, marking it in the store.
void unlockFirst(const std::string& key, unsigned achievement) {
    // The store's flag is what makes this happen once. It is written after the unlock call, so an
    // unlock that throws leaves the flag unset and is tried again next time.
    if (gameEndStore().getBoolean(key)) return;
    achievements().unlockAchievement(achievement);
    gameEndStore().setValue(key, true);
    gameEndStore().save();
}

/// A daily mission step; its result is not needed (failures are the missions' own).
void incrementMission(const std::string& type, const std::string& game) {
    ScreenHooks::hooks().incrementMission(type, pf::Map::make({{"game", pf::Value(game)}}), {});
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
            // The arguments are taken by hand here, so the count is checked before a[4] is read;
            // further arguments are ignored. A picture that is not bytes becomes null, and an
            // amount that cannot be read becomes 0.
            if (a.size() < 5) throw pf::ArgumentError("onAchievementComplete takes 5");
            s.onAchievementComplete(a[0].toText(), a[1].toText(), a[2].isBytes() ? a[2].bytes() : nullptr,
                                    a[3].toText(), WireNumber::toIntOr(a[4], 0, "onAchievementComplete"));
            return pf::Value();
        });
}

void GameScreen::endGame(const pf::MapPtr& gameInfo) {
    end_.endGame(gameInfo);
}

void GameScreen::iWon(bool getCoins, int solitaireCoins, const pf::MapPtr& gameInfo) {
    end_.iWon(getCoins, solitaireCoins, gameInfo);
}

void GameScreen::iLost(bool isLoss) {
    end_.iLost(isLoss);
}

void GameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& points) {
    end_.setFinalScreenRankingData(map, points);
}

void GameScreen::setCancelPlayAgain() {
    end_.setCancelPlayAgain();
}

void GameScreen::onStreakProgress(const pf::Value& userStreak) {
    end_.onStreakProgress(userStreak);
}

void GameScreen::onGameEnded() {
    end_.onGameEnded();
}

void GameScreen::onMatchEnded() {
    end_.onMatchEnded();
}

bool GameScreen::showStreak() {
    return end_.showStreak();
}

void GameScreen::exitTutorial(pf::Event* e) {
    end_.exitTutorial(e);
}

void GameScreen::sendInitTutorialEvent() {
    end_.sendInitTutorialEvent();
}

void GameScreen::sendSkipTutorialEvent() {
    end_.sendSkipTutorialEvent();
}

void GameScreen::sendCompleteTutorialEvent() {
    end_.sendCompleteTutorialEvent();
}

void GameScreen::onServerCallback(const pf::Value& userStreak) {
    end_.onServerCallback(userStreak);
}

void GameScreen::notifyServerGameEnded() {
    end_.notifyServerGameEnded();
}

bool GameScreen::openFinalScreen(const pf::MapPtr& gameInfo) {
    return end_.openFinalScreen(gameInfo);
}

void GameScreen::closeFinalScreen() {
    end_.closeFinalScreen();
}

void GameScreen::onAchievementComplete(const std::string& name, const std::string& desc,
                                       const pf::ByteArrayPtr& img, const std::string& url, int amount) {
    // The notice waits behind the table's running animations.
    animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, name, desc, img, url, amount] { Screen::onAchievementComplete(name, desc, img, url, amount); },
        {.owner = owner()}));
}

// ================================================================ the end of a match

void TableEnd::endGame(const pf::MapPtr& gameInfo) {
    // A new match end clears both marks, so runEnd may count this match and this bot play once
    // each.
    endCounted_ = endCountedBotPlay_ = false;
    runEnd(gameInfo);
}

void TableEnd::endGameAfterFailure(const pf::MapPtr& gameInfo) {
    // Leaves the marks as they are: a second run for the same end repeats the clean-up and the
    // screen step, but does not count the match or the bot play again.
    runEnd(gameInfo);
}

// The common path of both end calls. It settles the counters and saves, quiets the table's timers,
// chat and sound, opens the end screen and then hides the table behind it. It may run twice for
// one match, so each counting step is guarded by a mark.
void TableEnd::runEnd(const pf::MapPtr& gameInfo) {
    if (table_.isTreino()) {
        SaveGame::deleteAllSavesFromGametype(table_.gameType);
        // The exchange sets the mark and returns its old value. It is reached only for a player
        // who is not signed in, so the mark stays clear for others.
        if (DIVUUser::isNotLogged() && !std::exchange(endCountedBotPlay_, true)) {
            const double start = RemoteConfigFirebase::getInt("NEED_LOGIN_TO_PLAY", 5);
            // With nothing stored and a start value of 5, the first match leaves 4 and the fifth
            // leaves 0. The configured start matters only until the first count is stored.
            const int left = static_cast<int>(gameEndStore().getNumber("notLoggedBotPlayCount", start)) - 1;
            gameEndStore().setValue("notLoggedBotPlayCount", left);
            gameEndStore().save();
            // Only the step to 0 asks for the video; the count may go on below.
            if (left == 0) needWatchVideoToPlayWithBot = true;
        }
    }
    // A match that has ended is never saved again (its saves are gone).
    table_.canSave = false;
    table_.turns().stopTurnTimers();
    if (auto& chat = GameMenuSeams::hooks(); chat.chatOpen(table_)) chat.closeChat(table_);
    TableSound::stopLoop();
    // True only for the first run after endGame, so a repeated run adds no played match and no
    // achievement steps.
    if (!std::exchange(endCounted_, true)) incrementPlayedGames();
    table_.turns().closeAwayOverlay();
    // An end screen that is already open is kept. Games that show a result of their own skip this
    // step even if their traits name an end screen.
    if (!finalScreen && haveEndGameScreen(lower(table_.gameType)) && !table_.endsWithOwnResult())
        openFinalScreen(gameInfo);
    if (table_.scoreboard) {
        // The time is taken before the scoreboard hands its clock to the end screen and resets it.
        table_.turns().matchTime = scoreboardMatchTime();
        // The pointer is null when no end screen was opened.
        table_.scoreboard->setMatchTimerEndScreen(finalScreen.get());
        table_.scoreboard->stopTimers();
    }
    // The table is hidden only if the end screen can really be seen: on the stage, visible and not
    // fully transparent. Otherwise the player would be left with neither of the two.
    if (finalScreen && finalScreen->stage() && finalScreen->visible() && finalScreen->alpha() > 0)
        table_.setVisible(false);
    // The key's presence is the mark, which is why it is tested with hasKey and the stored value
    // is false.
    if (!gameEndStore().hasKey("firstTimePlayedAGame"))
        gameEndStore().setValue("firstTimePlayedAGame", false);
    gameEndStore().save();
    // An achievement told at the match's end stays above the end screen.
    ScreenHooks::hooks().raiseAchievementDialog();
    // Lets the invite dialog come up again for the next match.
    table_.invites().alreadyShowedInviteDialog = false;
    if (!finalScreen && haveEndGameScreen(lower(table_.gameType))) {
        // Its end screen could not be made: the table ends the match by itself, so the next one can
        // start. Games without an end screen wait for the server.
        table_.setVisible(true);
        // onGameEnded clears this flag, so if the match is ended by another way during the delay,
        // the call below does nothing. The same holds if an end screen has been opened by then.
        awaitingEndStep_ = true;
        table_.owner().delayedCall(endWithoutFinalScreenS, [this] {
            if (awaitingEndStep_ && !finalScreen) table_.onGameEnded();
        });
    }
}

// Tells whether an end screen is there, not whether this call made it: with one already open it
// returns true and ignores the new gameInfo.
bool TableEnd::openFinalScreen(const pf::MapPtr& gameInfo) {
    if (finalScreen) return true;
    ScreenPtr screen;
    try {
        // An exception and an empty result are treated alike: the function returns false, and
        // runEnd falls back to its delayed end.
        screen = ScreenHooks::hooks().newFinalScreen(table_, gameInfo);
    } catch (const std::exception& e) {
        // The match still ends: without its screen.
        gameEndLog().error("The end-of-match screen cannot be built: {}", e.what());
        screen.reset();
    }
    if (!screen) return false;
    // Stored before the table adds it, so code that runs during addScreen already finds it in
    // finalScreen.
    finalScreen = screen;
    table_.addScreen(screen);
    return true;
}

pf::MapPtr TableEnd::teamsFinalInfo(const std::vector<std::string>& team1,
                                    const std::vector<std::string>& team2,
                                    const std::array<int, 2>& points) const {
    const pf::MapPtr& finalNames = table_.seats().finalScreenNames;
    // Keeps one entry per seat in the order given. A seat without a stored name yields an empty
    // text, so the names never shift to another seat's index.
    auto names = [&finalNames](const std::vector<std::string>& seats) {
        auto list = pf::List::make();
        for (const auto& s : seats)
            list->push_back(finalNames->hasValue(s) ? finalNames->get(s) : pf::Value(""));
        return list;
    };
    auto avatars = pf::List::make();
    // The list has four entries in this fixed order, with null for an empty seat. In a game of
    // only SOUTH and NORTH the last two are null, and a reader can rely on the index.
    for (const char* s : {"SOUTH", "NORTH", "WEST", "EAST"}) {
        auto seat = table_.seats().playersAvatars->hasValue(s) ? table_.getSeatAvatar(s) : nullptr;
        avatars->push_back(seat ? pf::Value(seat) : pf::Value::null());
    }
    auto info = pf::Map::make({{"T1_NAMES", pf::Value(names(team1))},
                               {"T1", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(points[0])}}))},
                               {"T2_NAMES", pf::Value(names(team2))},
                               {"T2", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(points[1])}}))},
                               {"AVATARS", pf::Value(avatars)}});
    // The ranking entry is left out until ranking data has come, while MY_POINTS is put in either
    // way.
    if (rankingData) info->put("RANKING_DATA", pf::Value(rankingData));
    info->put("MY_POINTS", pf::Value(myPoints));
    return info;
}

// The variant for games without teams: the whole map of names goes in as it is, and the caller
// decides through avatarOf what stands for each seat. Missing points become an empty map, so
// readers need no null check.
pf::MapPtr TableEnd::singleFinalInfo(const pf::MapPtr& points,
                                     const std::function<pf::Value(const std::string&)>& avatarOf) const {
    auto avatars = pf::List::make();
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) avatars->push_back(avatarOf(seat));
    return pf::Map::make({{"SINGLE_NAMES", pf::Value(table_.seats().finalScreenNames)},
                          {"SINGLE_POINTS", pf::Value(points ? points : pf::Map::make())},
                          {"AVATARS", pf::Value(avatars)}});
}

void TableEnd::closeFinalScreen() {
    // The local copy keeps the screen alive while it closes, even if closing leads to finalScreen
    // being reset. The table's own end step follows with or without a screen.
    if (auto screen = finalScreen) screen->close();
    table_.onGameEnded();
}

double TableEnd::scoreboardMatchTime() const {
    // A board whose clock never started has no match time: its elapsed time would count from the
    // app's start.
    return table_.scoreboard && table_.scoreboard->start > 0 ? table_.scoreboard->getCurrentMatchTime() : 0;
}

// Counts over all matches in the store, not per game. The new number is saved before the events
// and achievements that depend on it, so a failure there does not lose the match.
void TableEnd::incrementPlayedGames() {
    const int n = static_cast<int>(gameEndStore().getNumber("rating_playedGames", 0)) + 1;
    gameEndStore().setValue("rating_playedGames", n);
    gameEndStore().save();
    // Only these counts are reported, each under a name of its own, such as played_6_matches. The
    // event carries the stored advert and purchase revenue and their sum: 1.5 and 2 give a total
    // of 3.5.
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
    // The three counters advance side by side with each counted match and differ only in their
    // totals. Outside production one match adds ten steps, which completes the first and brings
    // the second to 10 of 100.
    stepAchievement(MobileAchievement::GETTING_THE_HANG_OF_IT, 10);
    stepAchievement(MobileAchievement::CAREER_STRATEGIST, 100);
    stepAchievement(MobileAchievement::LIVING_LEGEND_OF_VEXA, 1000);
}

void TableEnd::stepAchievement(unsigned index, unsigned totalSteps) {
    // Outside production each step counts ten, so the counters can be tried quickly.
    const int times = AppShell::getEnviroment() == "prod" ? 1 : 10;
    for (int i = 0; i < times; ++i) achievements().incrementAchievement(index, 1, totalSteps);
}

std::string TableEnd::botLevelName() {
    // A missing setting counts as level 1. Fractions are cut off, so 2.7 is medium, and a value
    // outside 1 to 3 gets the unknown name.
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

void TableEnd::iWon(bool getCoins, int solitaireCoins, const pf::MapPtr& gameInfo) {
    // Games with this trait skip the training missions, enter the prize branch below whatever the
    // room is, and are credited the solitaireCoins they pass in.
    const bool ownCoins = table_.gameTraits().paysOwnCoins;
    if (table_.localSystem && getCoins && !ownCoins) {
        incrementMission("win_training", lower(table_.gameType));
        incrementMission("win_training_any", lower(table_.gameType));
    }
    pf::Map winParams;
    // For other games the prize needs both the training room and bots at the table. Any other win
    // skips to the win event, which then goes out without a prize entry.
    if (ownCoins || (selectedRoom() == "treino" && table_.turns().isPlayingWithBots())) {
        const int prize = ScreenHooks::hooks().trainingPrize();
        // With a prize of 50, a normal training win credits 50, or 0 if getCoins is false. A game
        // with its own coins that passes 30 credits 30, whatever getCoins says.
        creditTrainingPrize(ownCoins ? solitaireCoins : (getCoins ? prize : 0), gameInfo);
        winParams.put("win_bot_prize", std::to_string(prize));
        const int level = static_cast<int>(gameEndStore().getNumber("currentDificulty", 1));
        // Both arrays hold three entries and are read at level - 1, so any other stored level has
        // to be kept out here.
        if (level >= 1 && level <= 3) {
            static const char* names[] = {"easy", "medium", "hard"};
            static const unsigned ids[] = {MobileAchievement::BOTS_EASY, MobileAchievement::BOTS_MEDIUM,
                                           MobileAchievement::BOTS_HARD};
            const std::string key =
                std::string("bot_") + names[level - 1] + "_" + LobbySelection::selectedGameType.value_or("");
            // The key joins level and game, for example bot_medium_ followed by the selected game
            // type. The analytics event therefore goes out once for each pair, while the unlock
            // call below is made on every such win.
            if (!gameEndStore().getBoolean(key)) {
                ExtensionManager::getAnalytics().trackUnlockAchievementEvent(
                    static_cast<int>(ids[level - 1]), level, std::string("beat_bot_") + names[level - 1]);
                gameEndStore().setValue(key, true);
                gameEndStore().save();
            }
            achievements().unlockAchievement(ids[level - 1]);
        }
        // Under this limitation one win unlocks the achievement outright; elsewhere each win adds
        // one step of ten.
        if (ExtensionManager::isOnAndroidLimitation())
            achievements().unlockAchievement(MobileAchievement::BOTS_TERMINATOR);
        else
            achievements().incrementAchievement(MobileAchievement::BOTS_TERMINATOR, 1, 10);
        if (gameEndStore().hasKey("timePlayWithBot")) {
            gameEndStore().setValue("timePlayWithBot", gameEndStore().getNumber("timePlayWithBot") + 1);
        } else {
            // The first win against bots also sets the starting value of timeToShowOverlay; later
            // wins raise only the count. Neither is saved here: the save after the win event
            // writes them.
            gameEndStore().setValue("timePlayWithBot", 1);
            gameEndStore().setValue("timeToShowOverlay", 3);
        }
    }
    // Sent after the prize branch, because winParams is filled there and is moved away here.
    gameEndTrack("win_match", std::move(winParams));
    gameEndStore().setValue("i_won_last_match", true);
    gameEndStore().save();
    ExtensionManager::getAttributionExtension().setRegisterWinMatch(table_.gameType, table_.roomType,
                                                                    table_.isTreino(), botLevelName());
    // The server's answer to this may bring a streak, which showStreak displays later.
    if (table_.isTreino()) sendTrainingStatsToServer("VICTORY");
    unlockFirst("firstWin", MobileAchievement::VICTORY_VOUCHER);
    stepAchievement(MobileAchievement::GOLDEN_HAND, 10);
    stepAchievement(MobileAchievement::TABLE_SOVEREIGN, 100);
}

// Takes one of three ways: the table's own coin dialog for games without an end screen, no call at
// all when the end screen's promise is the credit, or a quiet call to the coins manager. Exactly
// one may credit the prize, so the order of the checks matters.
void TableEnd::creditTrainingPrize(int reward, const pf::MapPtr& gameInfo) {
    const pf::Value details = gameInfo ? pf::Value(gameInfo) : pf::Value::null();
    if (!haveEndGameScreen(lower(table_.gameType))) {
        // Without an end screen the table's own coin dialog shows the amount.
        CoinsManager::incrementUserCash(table_.whileOpen([this](const pf::Value& answer) {
            // An answer without a value is no amount, so the dialog stays away instead of showing
            // 0.
            if (!answer.isNullish()) table_.onGotCoins(answer.toNumber());
        }),
                                        reward, pf::Value(table_.gameType), pf::Value(table_.roomType),
                                        details);
        return;
    }
    // In offline mode or before sign-in the end screen promises the prize to the winner, and that
    // promise is its only credit: a queued call as well would pay it twice.
    if (ScreenHooks::hooks().offlineMode() || DIVUUser::isNotLogged()) return;
    // Both callbacks are null because the table has nothing to do with the answer: here the end
    // screen shows the prize.
    CoinsManager::incrementUserCashWithErrorCallback(
        nullptr, nullptr,
        {pf::Value(reward), pf::Value(table_.gameType), pf::Value(table_.roomType), details}, true);
}

void TableEnd::iLost(bool isLoss) {
    // An end screen tells a draw by its frame: a labelled frame without "loss". A frame without
    // a label says nothing, and the loss stays a loss.
    if (auto screen = finalScreen) {
        // Lower-casing lets "LOSS" match too. A label "draw_land" turns a loss into a draw,
        // "loss_land" and an empty label leave isLoss as it came. A draw passed in by the caller
        // is never turned into a loss.
        const std::string label = lower(screen->currentLabel());
        if (!label.empty() && label.find("loss") == std::string::npos) isLoss = false;
    }
    // A draw takes the same path as a loss from here on; isLoss only chooses the result word sent
    // with the training statistics.
    gameEndTrack("lost_match");
    gameEndStore().setValue("i_won_last_match", false);
    gameEndStore().save();
    ExtensionManager::getAttributionExtension().setRegisterLostMatch(table_.gameType, table_.roomType,
                                                                     table_.isTreino(), botLevelName());
    // Games with the second trait send their statistics from any room, not just from training.
    if (table_.isTreino() || table_.gameTraits().sendsTrainingStatsAlways)
        sendTrainingStatsToServer(isLoss ? "DEFEAT" : "DRAW");
    unlockFirst("firstLoss", MobileAchievement::NOT_AFRAID_TO_LOSE);
}

// Without a shared controller the result is dropped silently. Otherwise the call carries nick,
// result, match time, room and game in this fixed order, and the answer comes back through the
// table to onServerCallback here.
void TableEnd::sendTrainingStatsToServer(const std::string& result) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    c->propagateMethodWithErrorCallback(
        "MobileLoginHandler.sendTrainingMatchResultToStatsServer",
        table_.whileOpen([this](const pf::Value& streak) { table_.onServerCallback(streak); }), {},
        pf::List::make({pf::Value(table_.getNick(table_.getMyPosition())), pf::Value(result),
                        pf::Value(table_.getCurrentMatchTime()), pf::Value(table_.roomType),
                        pf::Value(table_.gameType)}),
        true);
}

void TableEnd::onServerCallback(const pf::Value& userStreak) {
    // Only kept, not shown: the streak waits here until showStreak is called.
    userStreakToShow = userStreak;
}

// ================================================================ other results and flags

void TableEnd::keepRankingData(const pf::MapPtr& map, const std::string& points) {
    // Kept for an end screen that is built later: teamsFinalInfo reads both when it puts its map
    // together.
    rankingData = map;
    myPoints = points;
}

void TableEnd::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& points) {
    keepRankingData(map, points);
    // An end screen already open shows the data at once; a later one gets it when it is built.
    if (auto* view = dynamic_cast<FinalScreenView*>(finalScreen.get())) view->setRankingData(map, points);
}

void TableEnd::setCancelPlayAgain() {
    // Against bots the wish is dropped at once, without waiting for an answer. With other players
    // playAgain stays set until the call below is answered, and it is left alone if the table has
    // closed by then.
    if (table_.turns().isPlayingWithBots()) playAgain = false;
    table_.propagateMethod("setCancelPlayAgain", nullptr,
                           table_.whileOpen([this](const pf::Value&) { playAgain = false; }));
}

void TableEnd::onStreakProgress(const pf::Value& userStreak) {
    // A newer streak replaces one that has not been shown yet.
    userStreakToShow = userStreak;
}

bool TableEnd::showStreak() {
    // No streak waiting means nothing to show, and the caller is told so by false.
    if (userStreakToShow.isNullish()) return false;
    // The streak goes over whatever screen is active, which may be the end screen; the table
    // stands in when none is.
    Screen* over = Screen::activeScreen();
    if (!ScreenHooks::hooks().showStreakScreen(over ? *over : static_cast<Screen&>(table_), userStreakToShow))
        return false;
    // Cleared only after the screen was really shown. A failed attempt keeps the streak for the
    // next call, and a successful one cannot show it twice.
    userStreakToShow = pf::Value::null();
    return true;
}

// ================================================================ after the end screen

void TableEnd::onGameEnded() {
    // Stops the delayed end set up in runEnd from ending the same match a second time.
    awaitingEndStep_ = false;
    // Without a game screen there is no table to prepare for another match, so only the end screen
    // is let go.
    if (!table_.gameScreen) {
        finalScreen.reset();
        return;
    }
    // Undoes the hiding done in runEnd, for the table is on view again once the end screen goes.
    table_.setVisible(true);
    const std::string prized = "treinoPremiado_" + lower(table_.gameType);
    // The flag is stored per game, and it is cleared and saved below, so one prized match pays
    // once. Outside training it stays untouched.
    if (gameEndStore().getBoolean(prized) && table_.isTreino()) {
        // The prized training pays the video's value, for a lost match as well.
        if (auto* c = DIVUSharedController::getInstance())
            c->propagateMethodCallback("MobileLoginHandler.onAdViwed",
                                       [](const pf::Value& coins) {
                                           // The callback holds no reference to the table, which
                                           // may be closed by the time the answer comes. The coins
                                           // go to whichever screen is active then, or are not
                                           // shown if there is none.
                                           if (Screen* a = Screen::activeScreen(); a && !coins.isNullish())
                                               a->onGotCoins(coins.toNumber());
                                       },
                                       {pf::Value(table_.rewardVideoValue())});
        CoinsManager::forceUpdate = true;
        gameEndStore().setValue(prized, false);
        gameEndStore().save();
    }
    // For these tables the wish to go on is sent before onEndGame, so the two calls leave in that
    // order.
    if (table_.roomType == "GALERA" && GameType::hasClientServer(table_.gameType))
        table_.propagateMethod("setPlayAgain");
    table_.propagateMethod("onEndGame");
    table_.playBackgroundMusic();
    table_.gameBegan = false;
    table_.canSave = false;
    if (table_.isTreino()) SaveGame::deleteAllSavesFromGametype(table_.gameType);
    if (auto credits = table_.getObj("tableCredits")) credits->setVisible(true);
    if (GameTraits::of(AppShell::getAppGameType()).editionCountsDailyMissions)
        ScreenHooks::hooks().notifyDailyMissionProgress();
    const std::string room = selectedRoom();
    if (room == "rankeadapro" || room == "torneio") {
        // Stake and tournament tables close after each match.
        const bool again = playAgain;
        // A player who goes straight on to the next match gets no advert between the two tables.
        if (again) table_.canShowAd = false;
        // Closing may drop the last other reference to the table, and this object is still used
        // afterwards; `keep` holds the table until the function returns.
        auto keep = table_.self();
        table_.forceClose();
        if (auto screen = finalScreen) {
            // The member is emptied first, so anything that runs during the close no longer finds
            // an end screen here. The local pointer keeps it alive until the close is done.
            finalScreen.reset();
            screen->close(false);
        }
        // The active screen is asked for only now, after table and end screen have closed. The
        // next match starts only if the stake screen is on top; for any other screen the wish is
        // dropped.
        if (again)
            if (Screen* a = Screen::activeScreen(); a && a->is(ScreenKind::RankeadaPro))
                ScreenHooks::hooks().rankeadaProPlayNow(*a);
        return;
    }
    // In the other rooms the table stays open. The end screen has to be let go before the next
    // match, because runEnd opens a new one only when finalScreen is empty.
    finalScreen.reset();
    // What the match and its end screen held is handed back while the table waits for the next one.
    GameScreen::gcAfter({10, 20, 40});
    if (auto* overlay = table_.bots().matchmakingOverlay()) overlay->addAds();
    // Starts the wait for the next match at this same table.
    table_.restartBotsButtonTimerToPlayAgain();
}

void TableEnd::onMatchEnded() {
    table_.propagateMethod("onEndMatch");
    // Both are checked because either may be missing when no light was running. Removing the
    // listeners as well as stopping keeps a late tick from reaching the table.
    if (table_.turns().otherPlayersLightTimer && table_.turns().otherPlayersLight) {
        table_.turns().otherPlayersLightTimer->stop();
        table_.turns().otherPlayersLightTimer->removeAllEventListeners();
    }
    table_.owner().delayedCall(5, [this] {
        // Tested when the delay is over, not when the match ends: someone who joins in the
        // meantime makes the count 2, and the waiting line stays away.
        if (table_.gameTraits().waitsAgainAfterMatch && table_.playerByPosition->length() == 1)
            table_.showLogoAndWaitingPlayersText();
    });
}

void TableEnd::notifyServerGameEnded() {
    if (auto sys = table_.localSystem) {
        // The system hears the quit after the table is gone: the call is not the table's to cancel.
        pf::EventLoop::current().schedule(10, [sys] {
            // The call runs from the event loop, where nobody could handle its exception. A system
            // that refuses the quit costs a warning in the log and nothing more.
            try {
                sys->methodTable().invoke(*sys, "onPropagableAction", {pf::Value("quit"), pf::Value::null()});
            } catch (const std::exception& e) {
                gameEndLog().warn("The local system did not take the quit: {}", e.what());
            }
        });
        return;
    }
    // Without a local system the same action with the same arguments goes out through the table's
    // own connection.
    table_.propagateMethod("onPropagableAction", pf::List::make({pf::Value("quit"), pf::Value::null()}));
}

// ================================================================ tutorials

void TableEnd::exitTutorial(pf::Event* e) {
    // For a game type "buraco" the keys are tutorialBURACO, set here as done, and
    // tutorialBURACOcoins, which is only read.
    const std::string key = "tutorial" + upper(table_.gameType);
    gameEndStore().setValue(key, true);
    gameEndStore().save();
    // The event is optional, as the tutorial can also be left without one.
    if (e) e->stopPropagation();
    // The table restarts only if the coins key is already set; otherwise leaving the tutorial just
    // records it as done.
    if (gameEndStore().getBoolean(key + "coins")) table_.restartGame();
}

void TableEnd::sendInitTutorialEvent() {
    // With no current game the event still goes out, with an empty game type. The skip and
    // complete events do the same.
    gameEndTrack("tutorial_begin", pf::Map({{"gameType", GameType::getCurrentGame().value_or("")}}));
}

void TableEnd::sendSkipTutorialEvent() {
    gameEndTrack("tutorial_skip", pf::Map({{"gameType", GameType::getCurrentGame().value_or("")}}));
}

void TableEnd::sendCompleteTutorialEvent() {
    gameEndTrack("tutorial_complete", pf::Map({{"gameType", GameType::getCurrentGame().value_or("")}}));
}

// The callers here pass the game type in lower case, and a new caller should do the same.
bool TableEnd::haveEndGameScreen(const std::string& g) {
    return GameTraits::of(g).hasEndOfMatchScreen;
}

// ================================================================ the advert after a table was left

void TableEnd::showInteristialAfterGameExit() {
    // Decided by the app's own game type, not by the table that was left. When the trait is off,
    // the banner step is skipped together with the interstitial.
    if (!GameTraits::of(AppShell::getAppGameType()).editionShowsExitAdvert) return;
    ScreenHooks::hooks().showAdInterestitial(false);
    enableBannerAfterExitGame();
}

void TableEnd::enableBannerAfterExitGame() {
    // The banner switch needs initialised extensions and is passed over without them, while the
    // request to show an advert is made either way.
    if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().setGlobalBannerEnabled(true);
    ScreenHooks::hooks().showAd();
}

}  // namespace zt
