// Screen: starting game tables, their loading banner and the orientation of the tables.
#include "graphics/screen/Screen.h"

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/GameLoadingBanner.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/StageMetrics.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "utils/AppShell.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using detail::screen::hooks;
using detail::screen::layer;
using detail::screen::lower;
using detail::screen::removeFromParent;
using detail::screen::send;
using detail::screen::upper;

// ------------------------------------------------------------------ starting games

void Screen::playWithBots(bool loadGame, bool restarting, bool noLoading) {
    // Keeps this screen alive while the calls below may take it off the display, and later inside
    // the advert's callback.
    auto keep = self();
    auto& h = hooks();
    if (restarting) isRestartingGame = true;
    withoutLoading = noLoading;
    // With nothing selected in the lobby the game is "buraco".
    gameType = LobbySelection::selectedGameType.value_or("buraco");
    loadSavedGame = loadGame;
    // watchVideo may be null, but a true result proves that it is not, which is why the branch
    // below uses it without a test.
    const bool videoUnlocked = watchVideo && watchVideo->isLoadGameReward();
    // The advert service's own mark of that video is spent by this start too, whichever road it takes.
    h.takeLoadGameVideo();
    // All three must hold: the caller wants the usual loading, the remote switch is on, and the
    // game's traits allow an advert before its table.
    const bool advertFirst = !withoutLoading &&
                             ResourceBundle::isConfEnabled("SHOW_INTERSTITIAL_BEFORE_ENTER_TABLE") &&
                             GameTraits::of(gameType).advertBeforeTable;
    // A start earned by a reward video shows no advert, and the reward is used up, so the next
    // start takes the ordinary road.
    if (videoUnlocked) {
        startPlayWithBots(withoutLoading);
        watchVideo->setLoadGameReward(false);
        watchVideo->setVisible(false);
    } else {
        if (advertFirst && h.isCloseCallbackPending()) {
            // The game of the earlier interstitial starts; no second one.
            h.onCloseInterestial();
            return;
        }
        const bool shown = advertFirst && h.showAdInterestitial(false);
        // Only a fresh start waits for the advert to close. A restart goes to the other branch and
        // opens its table at once, even when an advert is showing.
        if (shown && !restarting) {
            // The table opens when the advert closes, even if this screen has left meanwhile.
            h.interestialOnCloseCallBack([keep] { keep->startPlayWithBotsAfterAd(); });
        } else {
            startPlayWithBots(withoutLoading);
        }
    }
    isRestartingGame = false;
}

void Screen::startPlayWithBotsAfterAd() {
    // The callback comes after playWithBots has returned, so the value is read from the field that
    // method filled in.
    startPlayWithBots(withoutLoading);
}

// Takes one of three roads: offline, a local table or nothing; online with a game that has an
// offline mode, a local table; otherwise a request for a room on the server.
void Screen::startPlayWithBots(bool noLoading) {
    auto keep = self();
    auto& h = hooks();
    // Set before any road is taken, because showGameUserInterface reads it to choose the room type
    // of the table.
    LobbySelection::selectedRoomType = "TREINO";
    const std::string game = upper(gameType);
    if (h.offlineMode()) {
        // The alias is read from the user below, so there has to be one, real or made up.
        if (!DIVUUser::getInstance()) createFakeUser();
        if (h.hasOfflineMode(gameType))
            showGameUserInterface(game, DIVUUser::getInstance()->alias, pf::Value::null(), loadSavedGame,
                                  noLoading);
        // A game without an offline mode ends here with no table and no message to the server.
        return;
    }
    if (h.hasOfflineMode(gameType)) {
        if (!DIVUUser::getInstance()) createFakeUser();
        showGameUserInterface(game, DIVUUser::getInstance()->alias, pf::Value::null(), loadSavedGame,
                              noLoading);
        // Only the online road gets here, since the offline one has returned above.
        if (GameTraits::of(game).reportsOfflinePlay)
            send("MobileLoginHandler.registerUserPlayingOffline", {game});
        return;
    }
    curClassName = "DIVURoomSystemListener";
    // No table is opened on this road, only a room requested; the spinner stays until something
    // such as showGameUserInterface removes it.
    showSimpleLoading();
    if (!DIVUUser::getInstance()) createFakeUser();
    auto user = DIVUUser::getInstance();
    send("MobileLoginHandler.initRoom", {user->alias, user->avatar, game, "TREINO"});
}

// Clears what lies over the lobby, turns the app for the game, builds the table and then puts it
// on the active screen. Turning comes before building, so the table is made with its orientation
// already chosen.
void Screen::showGameUserInterface(const std::string& gt, const std::string& pid, const pf::Value& extra,
                                   bool loadOffline, bool noLoading, int serverIntanceId) {
    auto keep = self();
    auto& h = hooks();
    gameType = gt;
    playerId = pid;
    extraArg = extra;
    removeSimpleLoading();
    removeFromParent(co);
    h.removeMenuTopConfigScreen();
    // The key as the table factory takes it: spelt as the catalogue spells it.
    const GameTraits& traits = GameTraits::ofExactKey(gt);
    if (traits.startsTableAudios) h.startBingoAudios();
    if (LobbySelection::selectedRoomType.value_or("") == "TREINO") h.loadRewardedVideo();
    h.stopLoop(false);
    const bool changed = orientForTable(gt);
    auto user = DIVUUser::getInstance();
    // An advert made for the old orientation is replaced only if orientForTable really turned the
    // app.
    if (changed && (!user || !user->passportUser())) h.recreateInterstitial();
    const std::string roomType = LobbySelection::selectedRoomType.value_or("");
    try {
        auto table = GameFactory::createScreen(gt, pid, roomType, extra, loadOffline, serverIntanceId);
        gs = std::dynamic_pointer_cast<Screen>(table);
        // Thrown so that a table of the wrong type ends on the same road as a failure in the
        // factory.
        if (!gs) throw std::runtime_error("the table of " + gt + " is not a screen");
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
        send("MobileLoginHandler.closeCurrentGame", {true});
        // Undoes the turn made by orientForTable, as the player stays in the lobby.
        restoreAspectRatio();
        gs.reset();
        return;
    }
    if (startsWorker(gt))
        if (auto* loop = pf::EventLoop::currentOrNull())
            loop->schedule(1, [] { ScreenHooks::hooks().startWorker(); });
    Screen* active = activeScreen() ? activeScreen() : getActiveScreen();
    if (noLoading || traits.opensWithoutLoadingBanner) {
        if (traits.opensWithoutLoadingBanner) setOrientationGameScreen();
        if (active) active->addScreen(gs);
        // Adding the splash to its own parent again moves it to the front, over the table that was
        // just added.
        if (auto* splash = h.splashClip(); splash && splash->parent())
            splash->parent()->addChild(splash->shared_from_this());
        return;
    }
    // A table can already be closed by the time it has been built; it is then not shown, and the
    // lobby's orientation comes back.
    const bool closed = h.isTableClosed(*gs);
    if (!closed) {
        setOrientationGameScreen();
        // From the game choice a room choice is put in between, so the table lies over the rooms
        // of its game. The rooms go on screen first, then the room is marked, then the table is
        // added to them. Without a rooms screen the table goes straight onto the game choice.
        if (active && active->is(ScreenKind::GameChoice)) {
            const std::string game = lower(gt);
            LobbySelection::selectedGameType = game;
            if (auto rooms = h.newRoomChoiceScreen(game)) {
                active->addScreen(rooms);
                h.setSelectedRoom(*rooms, roomType);
                rooms->addScreen(gs);
            } else {
                active->addScreen(gs);
            }
        } else if (active) {
            if (active->is(ScreenKind::RoomChoice)) h.setSelectedRoom(*active, roomType);
            active->addScreen(gs);
        }
    } else {
        restoreAspectRatio();
    }
    removeSimpleLoading();
    // Comes after the table has been added, so the banner covers the lobby until then.
    removeLoadingBanner();
    gs.reset();
}

// Returns whether the app turned. For a portrait game that is true when it was in landscape
// before; for a landscape game, when it was not.
bool Screen::orientForTable(const std::string& gt) {
    // Set first, because setOrientationGameScreen reads the field, not the argument.
    gameType = gt;
    auto* stage = getStage();
    const bool wasLand = isLandscape();
    if (hooks().isPortraitGameEnabled(gt)) {
        DesignSpace::setLandscape(false);
        if (stage) stage->setAspectRatio("portrait");
        return wasLand;
    }
    DesignSpace::setLandscape(true);
    if (stage) stage->setAspectRatio("landscape");
    // Only the landscape road writes the metrics here; the portrait road above leaves them to a
    // later setOrientationGameScreen.
    setOrientationGameScreen();
    return !wasLand;
}

void Screen::setOrientationGameScreen() {
    const int s = DesignSpace::stageShortSide(), l = DesignSpace::stageLongSide();
    StageMetrics::initW = s;
    StageMetrics::initH = l;
    StageMetrics::absolutH = s;
    // Portrait sizes need both a portrait design space and a game enabled for portrait. With sides
    // of 1080 and 1920 that gives 1080 by 1920, and every other case gives 1920 by 1080. absolutH
    // is the short side in both.
    if (isLandscape() || !hooks().isPortraitGameEnabled(gameType)) {
        StageMetrics::stageWidth = l;
        StageMetrics::stageHeight = s;
    } else {
        StageMetrics::stageWidth = s;
        StageMetrics::stageHeight = l;
    }
}

std::shared_ptr<DIVUUser> Screen::createFakeUser() {
    // Replaces whatever user is set, so the callers here first check that there is none.
    DIVUUser::setInstance(std::make_shared<DIVUUser>("-1", ResourceBundle::get("player")));
    // An avatar is drawn only when none is stored, so a guest keeps the same one. A failure is
    // logged and the user is returned all the same.
    if (Register::getInstance().get("localNotLoggedUser").isNullish()) {
        try {
            hooks().createRandomNotLoggedAvatar();
        } catch (const std::exception& e) {
            DIVUSharedController::logError(e);
        }
    }
    return DIVUUser::getInstance();
}

void Screen::restartGame() {
    // Closing the table below may release the last other reference to this screen.
    auto keep = self();
    auto& h = hooks();
    isRestartingGame = true;
    Screen* active = activeScreen() ? activeScreen() : getActiveScreen();
    if (active && active->is(ScreenKind::UserInteraction)) h.closePlayerCard(*active);
    // Read before the table is closed, while the current game is still known; gameType is the
    // fallback.
    const std::string game = upper(GameType::getCurrentGame().value_or(gameType));
    if (auto table = std::dynamic_pointer_cast<Screen>(GameFactory::currentGame)) {
        // Set before close, so that closing for a restart brings up no advert.
        h.setCanShowAd(*table, false);
        table->close(!table->localSystem);
    }
    // A start still waiting for its advert is settled now, before the new one begins.
    if (h.isCloseCallbackPending()) h.onCloseInterestial();
    // Asked again, because closing the table can change which screen is active.
    active = activeScreen() ? activeScreen() : getActiveScreen();
    if (GameTraits::of(game).restartPlaysLevel) {
        if (active && active->is(ScreenKind::RoomChoice)) h.playBingo(*active);
        // Nothing else lowers the flag on this road.
        isRestartingGame = false;
    } else if (active) {
        // The first argument is false, so a restart deals a new game and does not load the saved
        // one.
        active->playWithBots(false, true);
    }
}

// ------------------------------------------------------------------ loading banner and orientation

bool Screen::hasLoadingBanner() {
    // A banner that is still held but no longer on the stage does not count.
    return loadingBanner && loadingBanner->stage();
}

void Screen::removeLoadingBanner() {
    // The timer is stopped with its banner; left running, it would take down a newer banner before
    // its own 45 seconds were over.
    if (layer().bannerTimeout) {
        layer().bannerTimeout->kill();
        layer().bannerTimeout.reset();
    }
    removeFromParent(loadingBanner);
    loadingBanner.reset();
}

void Screen::placeGameBanner(const pf::DisplayObjectPtr& banner, bool portrait) {
    // Goes first, so there is one banner at a time and the old timer is stopped before a new one
    // is set.
    removeLoadingBanner();
    if (auto* stage = getStage()) stage->addChild(banner);
    scaleObj(banner);
    loadingBanner = banner;
    // When no table takes the banner away, it goes by itself.
    layer().bannerTimeout = pf::Tween::delayedCall(45, [] { removeLoadingBanner(); });
    // In portrait the sizes change at once, so the banner is scaled a second time to fit them.
    if (portrait) {
        setOrientationGameScreen();
        scaleObj(banner);
        return;
    }
    std::weak_ptr<Screen> weak = self();
    std::weak_ptr<pf::DisplayObject> weakBanner = banner;
    // In landscape the sizes are set after 1.9 seconds, and only if a table exists by then. Screen
    // and banner are held weakly, so either may have gone in the meantime.
    pf::Tween::delayedCall(1.9, [weak, weakBanner] {
        if (!GameFactory::currentGame) return;
        if (auto s = weak.lock()) s->setOrientationGameScreen();
        if (auto b = weakBanner.lock()) scaleObj(b);
    });
}

void Screen::showGameOrientationBanner() {
    const std::string game = LobbySelection::selectedGameType.value_or("");
    if (hooks().isPortraitGameEnabled(game)) {
        showLoadingGamePortrait(game);
        return;
    }
    placeGameBanner(GameLoadingBanner::build(game, false), false);
}

void Screen::showLoadingGamePortrait(const std::string& game) {
    placeGameBanner(GameLoadingBanner::build(game, true), true);
}

void Screen::changeGameOrientation(pf::Event*) {
    auto& reg = Register::getInstance();
    const std::string stored = reg.getString("preferredOrientationInGame", "");
    std::string next;
    // With no choice stored yet, the first press picks the opposite of what the hook reports;
    // later presses flip the stored word.
    if (stored.empty())
        next = hooks().isPortraitGameEnabled("") ? "landscape" : "portrait";
    else
        next = stored == "landscape" ? "portrait" : "landscape";
    reg.setValue("preferredOrientationInGame", next);
    // In these editions the choice also becomes the preference that restoreAspectRatio reads, so
    // it holds for the whole app.
    if (GameTraits::of(AppShell::getAppGameType()).editionOrientationAppWide) {
        reg.setValue("changeOri", true);
        reg.setValue("preferredOrientation", next);
    }
    reg.save();
    // A table that is open is not turned here; the player is only told that the choice applies
    // later.
    if (isGameTable()) showOverlay(ResourceBundle::get("configApplyLater", ResourceBundle::get(next)));
}

}  // namespace zt
