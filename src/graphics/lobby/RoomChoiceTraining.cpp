// The room choice: training against bots with the saved game offered, and the player panels.
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/lobby/LobbyParts.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/lobby/RoomChoiceScreenFiller.h"
#include "graphics/lobby/RoomScreen.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/ranking/RankingPanel.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "savegame/SaveGame.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The value is 180000 milliseconds, three minutes. initPlayerData passes it as the cache time of
// the performance and achievement requests when its caller accepts cached data, and passes 0
// otherwise.
constexpr int PANEL_CACHE_MS = 3 * 60000;

}  // namespace

// Gives the number that the last-winners request sends for a period, so "week" goes out as 1. The
// match is exact and case-sensitive; an empty or unknown period ends up as 4.
int RoomChoiceScreen::getRankingType(const std::string& period) {
    if (period == "day") return 0;
    if (period == "week") return 1;
    if (period == "month") return 2;
    if (period == "year") return 3;
    return 4;
}

// Starts training, either straight away or through the saved-game dialog. The event is not used,
// so null is fine.
void RoomChoiceScreen::playTreino(pf::Event*) {
    if (!clickEnabled) return;
    if (RemoteConfigFirebase::getString("ROOM_CHOICE_SCREEN_SOUNDS_ENABLE", "true") == "true")
        ScreenHooks::hooks().playClickSound();
    leaveHiddenStakeScreen();
    roomType = "TREINO";
    setSelectedRoom("TREINO");
    // RoomScreen numbers its tables from 1, so 0 stands for no table and a choice made earlier in
    // a room does not carry over into training.
    RoomScreen::lastSelectedTableNumber = 0;
    const std::string key = LobbyText::upper(gameType);
    // All three conditions must hold before the dialog opens: the game offers saving, a save
    // exists and saving is enabled. The save is looked up under the upper-cased game name, the
    // same key playNewWithBots deletes. On this path selectedGameType is left to the handlers that
    // answer the dialog.
    if (GameTraits::of(key).offersSavedGame && SaveGame::hasGameSaved(key) &&
        SaveGame::isSaveGameEnabled(key)) {
        showSaveGameDialog();
        return;
    }
    LobbySelection::selectedGameType = gameType;
    playWithBots(false);
}

void RoomChoiceScreen::showSaveGameDialog() {
    // Takes down a dialog that is still open. saveDialog holds just one, so the older one would
    // otherwise stay on the stage with nothing here left to remove it.
    onCancelSaveDialog();
    auto dialog = std::make_shared<Dialog>();
    dialog->setName("saveGameDialog");
    dialog->gotoAndStop(isLandscape() ? "load_savegame_landscape" : "load_savegame_portrait");
    auto user = DIVUUser::getInstance();
    const bool pass = user && DIVUUser::isLogged() && user->passportUser();
    // The video replaces the plain load button only for a player without the pass, while a video
    // is ready and the setting reads exactly "true". In the other cases loading is offered
    // directly.
    const bool video = !pass && ScreenHooks::hooks().isRewardedVideoReady() &&
                       RemoteConfigFirebase::getString("WATCH_VIDEO_TO_LOAD_GAME", "true") == "true";
    auto load = dialog->element("loadButton");
    auto labelYes = dialog->element("labelYes");
    auto reward = dialog->element<pf::MovieClip>("rewardVideo");
    // The buttons live with the dialog, which stays through the screen's rebuilds until it is answered.
    std::weak_ptr<Screen> weak = self();
    // Turns a member function into a click handler that first checks that the screen still exists;
    // after the screen is gone a click does nothing. The handlers receive a null event, which
    // onCancelSaveDialog allows for.
    auto step = [weak](void (RoomChoiceScreen::*fn)(pf::Event*)) {
        return [weak, fn] {
            if (auto me = std::dynamic_pointer_cast<RoomChoiceScreen>(weak.lock())) ((*me).*fn)(nullptr);
        };
    };
    if (video) {
        if (load) load->setVisible(false);
        if (labelYes) labelYes->setVisible(false);
        if (reward) {
            reward->setVisible(true);
            // A reward clip with fewer than 18 frames stays on the frame it is on.
            if (reward->totalFrames() >= 18) reward->gotoAndStop(18);
            // The same caption goes into four text fields, each fitted to its own width; a field
            // the clip lacks is skipped.
            for (const char* t : {"txt1", "txt2", "txt3", "txt4"})
                if (auto tf = lobbyPart<pf::TextField>(lobbyPart(reward, "loadText"), t)) {
                    tf->setText(ResourceBundle::get("watchToLoadGame"));
                    ClipArt::fitToWidth(*tf);
                }
            ShellLayout::onClick(reward, dialog->owner(), [weak] {
                auto me = std::dynamic_pointer_cast<RoomChoiceScreen>(weak.lock());
                if (!me) return;
                if (Screen::watchVideo) Screen::watchVideo->setLoadGameReward(true);
                me->onCancelSaveDialog();
                // Asked again because the dialog may have been open for a while since the first
                // check. The dialog is already closed here, so without a video the player gets the
                // overlay message instead.
                if (!ScreenHooks::hooks().isRewardedVideoReady()) {
                    showOverlay(ResourceBundle::get("yourAdFailed"), false, true);
                    return;
                }
                ScreenHooks::hooks().showLoadGameVideo("room_choice");
            });
        }
        dialog->setText("desc", ResourceBundle::get("saveGameLoadDescricaoVideo"));
        if (auto desc = dialog->element<pf::TextField>("desc")) ClipArt::balanceLines(*desc, desc->width());
    } else {
        if (reward) reward->setVisible(false);
        dialog->setText("labelYes", LobbyText::upper(ResourceBundle::get("loadGame")));
        dialog->setText("desc", ResourceBundle::get("saveGameLoadDescricao"));
        if (auto desc = dialog->element<pf::TextField>("desc")) ClipArt::balanceLines(*desc, desc->width());
        ShellLayout::onClick(load, dialog->owner(), step(&RoomChoiceScreen::playWithBotsLoad));
    }
    dialog->setText("labelNo", ResourceBundle::get("newGame"));
    dialog->setText("title", ResourceBundle::get("saveGameLoad"));
    // Starting anew and closing are wired the same way whether loading costs a video or not.
    ShellLayout::onClick(dialog->element("newGameButton"), dialog->owner(),
                         step(&RoomChoiceScreen::playNewWithBots));
    ShellLayout::onClick(dialog->element("close"), dialog->owner(),
                         step(&RoomChoiceScreen::onCancelSaveDialog));
    // Kept in the member so that every answer can take the dialog down through onCancelSaveDialog.
    saveDialog = dialog;
    if (auto* stage = getStage()) stage->addChild(dialog);
    scaleObj(dialog.get());
    AnimationPlayer::dialogAnimation(*dialog);
}

// Same ending as playNewWithBots, but the save is kept and playWithBots is called with true.
void RoomChoiceScreen::playWithBotsLoad(pf::Event*) {
    onCancelSaveDialog();
    LobbySelection::selectedGameType = gameType;
    playWithBots(true);
}

// The save is deleted before the new match begins, so it cannot be loaded again even if that match
// is left at once.
void RoomChoiceScreen::playNewWithBots(pf::Event*) {
    SaveGame::deleteSaveGame(LobbyText::upper(gameType));
    onCancelSaveDialog();
    LobbySelection::selectedGameType = gameType;
    playWithBots(false);
}

// Serves both as the close button's handler and as cleanup before any other answer. Calling it
// with no dialog open, or with a null event, is harmless.
void RoomChoiceScreen::onCancelSaveDialog(pf::Event* e) {
    if (e) e->stopPropagation();
    if (saveDialog && saveDialog->parent()) saveDialog->parent()->removeChild(saveDialog.get());
    saveDialog.reset();
}

// ------------------------------------------------------------------ player panels

void RoomChoiceScreen::initPlayerData(bool cached) {
    // A first-time player gets no requests at all, and playerDataLoaded stays unset, so a later
    // call can still load the panels.
    if (isFirstTimePlayed) {
        disableScroll();
        return;
    }
    if (!shared) return;
    // A cached load runs once: a second initPlayerData(true) returns here, while
    // initPlayerData(false) asks again with a cache time of 0.
    if (cached && playerDataLoaded) return;
    playerDataLoaded = true;
    // The answers arrive later, perhaps after the screen is gone, so each callback holds it weakly
    // and drops its rows when it cannot be locked.
    std::weak_ptr<Screen> weak = self();
    auto me = [weak] { return std::dynamic_pointer_cast<RoomChoiceScreen>(weak.lock()); };
    const int cacheTime = cached ? PANEL_CACHE_MS : 0;
    if (rankingPanel) rankingPanel->init(shared.get(), gameType, isLandscape(), background);
    if (DIVUUser::isLogged()) {
        shared->get(
            "MobileLoginHandler.getPlayerPerformance",
            [me](const pf::Value& rows) {
                if (auto s = me()) s->onGetPerformance(rows);
            },
            cacheTime, pf::List::make({pf::Value(gameType), pf::Value("level")}));
        if (isGameWithAchievement)
            shared->get(
                "MobileLoginHandler.getMyAchievements",
                [me](const pf::Value& rows) {
                    if (auto s = me()) s->getMyAchievements(rows);
                },
                cacheTime, pf::List::make({pf::Value("notHave"), pf::Value(gameType)}));
    } else {
        // Without a login there are no personal figures to ask for, so the statistics and the four
        // achievement boxes are hidden instead.
        if (auto stats = lobbyPart(content, "stats")) stats->setVisible(false);
        if (isGameWithAchievement)
            for (int i = 1; i <= 4; ++i)
                if (auto box = lobbyPart(lobbyPart(content, "achievs"), "achieve_box_" + std::to_string(i)))
                    box->setVisible(false);
    }
    // Signed out too: the panel then shows its title and lists without rows.
    if (rankingPanel) rankingPanel->requestMyRankingPage();
    // The winners are asked for signed in or not, and without a cache time. The period goes as its
    // number, so "month" is sent as 2.
    shared->propagateMethodCallback("MobileLoginHandler.getLastWinners",
                                    [me](const pf::Value& rows) {
                                        if (auto s = me()) s->getLastWinners(rows);
                                    },
                                    {pf::Value(gameType), pf::Value(getRankingType(rankingTypeString))});
}

// The login is checked again on arrival, because the player may have signed out since the request;
// the filler then gets null instead of the rows.
void RoomChoiceScreen::onGetPerformance(const pf::Value& rows) {
    auto stats = std::dynamic_pointer_cast<pf::MovieClip>(lobbyPart(content, "stats"));
    if (!stats) return;
    RoomChoiceScreenFiller::populatePerformancePanel(DIVUUser::isLogged() ? rows : pf::Value::null(), *stats,
                                                     gameType);
}

void RoomChoiceScreen::getMyAchievements(const pf::Value& rows) {
    if (Entry::offlineMode || !isGameWithAchievement) return;
    auto panel = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(lobbyPart(content, "achievs"));
    if (!panel) return;
    panel->setVisible(true);
    RoomChoiceScreenFiller::populateAchievementPanel(rows, *panel, 4, isLandscape());
    // The caption ignores the mouse, so it cannot take clicks meant for the button.
    if (auto t = lobbyPart<pf::InteractiveObject>(panel, "seeAchievementsText")) t->setMouseEnabled(false);
    if (auto see = lobbyPart(panel, "seeAchievements")) {
        addFeedback(see.get());
        // This handler captures the screen directly rather than weakly, so it must not outlive it;
        // it is registered under layoutOwner_.
        ShellLayout::onClick(see, layoutOwner_, [this] {
            if (!clickEnabled) return;
            // The hook may be unset and may return no screen; in either case the click does
            // nothing.
            if (auto& open = MenuSeams::hooks().newAchievementScreen)
                if (auto screen = open(gameType)) addScreen(screen);
        });
    }
}

// Null and empty differ: null leaves the panel as it is, while an empty list, or a value that is
// no list, hides it. A later answer with rows shows it again.
void RoomChoiceScreen::getLastWinners(const pf::Value& rows) {
    if (rows.isNullish()) return;
    auto panel = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(lobbyPart(content, "winners"));
    if (!panel) return;
    if (!rows.isList() || rows.list()->size() == 0) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(true);
    RoomChoiceScreenFiller::populateLastWinners(rows, *panel, rankingTypeString);
}

}  // namespace zt
