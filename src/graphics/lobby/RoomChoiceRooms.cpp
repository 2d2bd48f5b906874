// The room choice: entering each room, the sign-in gate, the closed-rooms notice and bingo.
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/account/AskProfileScreen.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/lobby/RoomScreen.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/MouseEvent.h"
#include "utils/CoreServices.h"
#include "utils/InternetChecker.h"
#include "utils/Logger.h"
#include "utils/RateUtils.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& roomChoiceRoomsLog() {
    static Logger& l = Logger::getLogger("RoomChoiceScreen");
    return l;
}

void clickSound() {
    if (RemoteConfigFirebase::getString("ROOM_CHOICE_SCREEN_SOUNDS_ENABLE", "true") == "true")
        ScreenHooks::hooks().playClickSound();
}

}  // namespace

// The stake screen held here is told to exit its room before the pointer is dropped, since
// afterwards there is nothing left to call. A held screen of another type is just released, and
// with none held the call does nothing, so callers need no check.
void RoomChoiceScreen::leaveHiddenStakeScreen() {
    if (!rankedScreen) return;
    if (auto* stakes = dynamic_cast<RankeadaProScreen*>(rankedScreen.get())) stakes->exitRoom();
    rankedScreen.reset();
}

// The shared gate of the room buttons: true means the caller may open its room now. The room is
// recorded as selected before the sign-in and white-door checks, so the selection stands even when
// the answer is false. While clickEnabled is off, nothing changes at all, not even the selection.
bool RoomChoiceScreen::commonRoomStart(const std::string& room, bool checkWhiteDoor, bool leaveStake) {
    if (!clickEnabled) return false;
    clickSound();
    // The stake, ABONADOS and RALE entries pass false here and keep the held stake screen, which
    // playStakeRoomUnseen reuses when it finds one.
    if (leaveStake) leaveHiddenStakeScreen();
    setSelectedRoom(room);
    if (!DIVUUser::isLogged()) {
        // Remembered before the sign-in opens, so that postLogin can enter this same room once the
        // user is signed in.
        roomAfterLogin = room;
        openLoginScreen();
        return false;
    }
    // The white door applies in the "prod" environment alone, and its key is built per game: a
    // gameType of "abc" reads "ABC_WHITE_DOOR". With no such key the default "false" lets the user
    // through.
    if (checkWhiteDoor && Entry::getEnviroment() == "prod" &&
        RemoteConfigFirebase::getString(LobbyText::upper(gameType) + "_WHITE_DOOR", "false") == "true") {
        showWhiteDoorDialog();
        return false;
    }
    roomAfterLogin.reset();
    return true;
}

void RoomChoiceScreen::playRankeadaPro(pf::Event*) {
    if (!commonRoomStart("RANKEADAPRO", true, false)) return;
    // A new stake match starts: no table of the lists is the user's any more.
    RoomScreen::lastSelectedTableNumber = 0;
    if (rankedProSelectionEnabled()) {
        openRoomScreen("RANKEADAPRO");
        return;
    }
    // An empty level is passed from here, while jogarClicked passes "RANKEADAPRO_1"; both go on to
    // stakeRoomPlay unchanged.
    playStakeRoomUnseen("");
}

void RoomChoiceScreen::playStakeRoomUnseen(const std::string& level) {
    // Without the level screen the stake lobby plays at once, unseen: its set-up joins the stake
    // lobby on the server.
    if (!rankedScreen) {
        rankedScreen = newRoomScreen(gameType, "RANKEADAPRO");
        if (rankedScreen) rankedScreen->init();
    }
    // Two things are needed to play unseen: a stake screen for this game and the stakeRoomPlay
    // hook. If either is absent the user gets the "roomSoon" message and no spinner is started.
    if (!rankedScreen || !stakeRoomPlay) {
        roomChoiceRoomsLog().info("The stake room of {} has no direct play yet", gameType);
        showMessage(ResourceBundle::get("roomSoon"));
        return;
    }
    showSimpleLoading();
    // The delayed call holds the stake screen weakly, so one released by leaveHiddenStakeScreen
    // during the half second is not kept alive and nothing is played. The call hangs on
    // layoutOwner_, which buildLayout and close cancel.
    std::weak_ptr<Screen> stakes = rankedScreen;
    layoutOwner_.delayedCall(0.5, [stakes, level] {
        if (auto s = stakes.lock(); s && stakeRoomPlay) stakeRoomPlay(*s, level);
    });
}

// This entry does its own sign-in check instead of going through commonRoomStart, so it plays no
// click sound and asks neither clickEnabled nor the white door. A signed-out user is brought back
// here by postLogin as long as isPlayNowScreen is set.
void RoomChoiceScreen::jogarClicked(pf::Event*) {
    setSelectedRoom("RANKEADAPRO");
    if (!DIVUUser::isLogged()) {
        roomAfterLogin = "RANKEADAPRO";
        openLoginScreen();
        return;
    }
    if (!rankedProSelectionEnabled()) {
        playStakeRoomUnseen("RANKEADAPRO_1");
        return;
    }
    // The play-now screen's play button: the lobby offers the fee of the play-now level at once.
    openRoomScreen("RANKEADAPRO", true);
}

void RoomChoiceScreen::playRankeada(pf::Event*) {
    if (commonRoomStart("RANKEADA", true)) openRoomScreen("RANKEADA");
}

void RoomChoiceScreen::playGalera(pf::Event*) {
    if (commonRoomStart("GALERA", true)) openRoomScreen("GALERA");
}

void RoomChoiceScreen::playTorneio(pf::Event*) {
    if (commonRoomStart("TORNEIO", true)) openRoomScreen("TORNEIO");
}

// ABONADOS and RALE pass false twice: they skip the white-door check and leave a held stake screen
// in place.
void RoomChoiceScreen::playAbonados(pf::Event*) {
    if (commonRoomStart("ABONADOS", false, false)) openRoomScreen("ABONADOS");
}

void RoomChoiceScreen::playRale(pf::Event*) {
    if (commonRoomStart("RALE", false, false)) openRoomScreen("RALE");
}

// Puts the room's screen on the stack, or shows "roomSoon" when newRoomScreen has none for this
// game and room. The sign-in and white-door checks are the caller's task and must be done before
// this call.
void RoomChoiceScreen::openRoomScreen(const std::string& room, bool playNow) {
    if (auto list = newRoomScreen(gameType, room, playNow)) {
        // Held hidden by the play-now screen, this one is off the screen stack: the room's screen
        // goes on the stack, over the screen the user sees.
        Screen* over = parentScreen() ? this : activeScreen();
        (over ? over : this)->addScreen(list);
        // Kept in openedRoomList just when the new screen is a RoomScreen; for other kinds the
        // earlier value stays.
        if (std::dynamic_pointer_cast<RoomScreen>(list)) openedRoomList = list;
        return;
    }
    roomChoiceRoomsLog().info("The {} room of {} has no screen yet", room, gameType);
    showMessage(ResourceBundle::get("roomSoon"));
}

// Enters a bingo level. A level given with an event or above zero is stored as "bingoLevel";
// otherwise the stored one is read, with 1 for a missing, zero or negative value. For example,
// playBingo(nullptr, 3) stores "3", selects "bingo_level_3" and sends index 2 to the server.
void RoomChoiceScreen::playBingo(pf::Event* e, int level) {
    if (!clickEnabled) return;
    clickSound();
    if (!DIVUUser::isLogged()) {
        openLoginScreen();
        return;
    }
    auto& store = Register::getInstance();
    int n = level;
    if (e || level > 0) {
        store.setValue("bingoLevel", std::to_string(n));
    } else {
        n = store.get("bingoLevel", 1).toInt();
        if (n <= 0) n = 1;
    }
    setSelectedRoom("bingo_level_" + std::to_string(n));
    showSimpleLoading();
    const int index = n - 1;
    // Entering may wait for an advert, so the screen is held weakly: if it has gone, or has lost
    // its connection, by the time the call runs, no request is sent.
    std::weak_ptr<Screen> weak = self();
    auto enter = [weak, index] {
        auto me = std::dynamic_pointer_cast<RoomChoiceScreen>(weak.lock());
        if (!me || !me->shared) return;
        auto& st = Register::getInstance();
        me->shared->propagateMethodWithErrorCallback(
            "MobileLoginHandler.enterBingoGame",
            [](const pf::Value& ok) {
                // The spinner stays over the sign-in until its own time-out.
                if (!ok.toBoolean()) openLoginScreen();
            },
            [](const pf::Value& error) {
                removeSimpleLoading();
                showOverlay(error.toText());
            },
            {pf::Value(index), pf::Value(st.hasKey("bingoTutorial")),
             pf::Value(st.hasKey("bingoTutorialReward"))});
    };
    // When showAdInterestitial reports true, the request is put off by 6 through layoutOwner_, so
    // a rebuild or close in that time cancels it. Otherwise it goes out at once.
    if (ScreenHooks::hooks().showAdInterestitial(false))
        layoutOwner_.delayedCall(6, enter);
    else
        enter();
}

// Takes lower-case room names, unlike onRoomClicked, which takes the upper-case names of the room
// list. The bare digits "1" to "3" mean bingo levels, and an unknown name does nothing.
void RoomChoiceScreen::openRoom(const std::string& name) {
    if (name == "treino")
        playTreino();
    else if (name == "rankeadapro")
        playRankeadaPro();
    else if (name == "torneio")
        playTorneio();
    else if (name == "galera")
        playGalera();
    else if (name == "rankeada")
        playRankeada();
    else if (name == "rale")
        playRale();
    else if (name == "abonados")
        playAbonados();
    else if (name == "1" || name == "2" || name == "3") {
        // Stored first because playBingo is called without a level and looks the number up in the
        // register.
        Register::getInstance().setValue("bingoLevel", name);
        playBingo();
    }
}

void RoomChoiceScreen::showUnavailableRoom() {
    // The check runs before internetOk is read. Its text is shown when the flag is set, and the
    // "you need internet" text when it is not.
    const std::string status = InternetChecker::check();
    showOverlay(InternetChecker::internetOk ? status
                                            : ResourceBundle::get("youNeedInternetToPlayWithOtherPpl"));
}

// The notice is kept in saveDialog, the same field as the saved-game dialog. That is why goBack
// closes it through onCancelSaveDialog and reinit lifts it back over the returning screen.
void RoomChoiceScreen::showWhiteDoorDialog() {
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(isLandscape() ? "white_door_landscape" : "white_door_portrait");
    dialog->setText("title", ResourceBundle::get("whiteDoorTitle"));
    dialog->setText("msg", ResourceBundle::get("whiteDoorDesc"));
    saveDialog = dialog;
    // The buttons live with the notice, which stays through the screen's rebuilds until it is answered.
    std::weak_ptr<Screen> weak = self();
    for (const char* n : {"okButton", "close"})
        ShellLayout::onClick(dialog->element(n), dialog->owner(), [weak] {
            if (auto me = std::dynamic_pointer_cast<RoomChoiceScreen>(weak.lock())) me->onCancelSaveDialog();
        });
    if (auto* stage = getStage()) stage->addChild(dialog);
    scaleObj(dialog.get());
    AnimationPlayer::dialogAnimation(*dialog);
    pf::Map params;
    params.put("user", DIVUUser::isLogged() ? "logged" : "not_logged");
    CoreServices::trackCustomEvent("white_door", params);
}

void RoomChoiceScreen::openLoginScreen() {
    GameChoiceScreen::openSignIn();
}

void RoomChoiceScreen::switchToRoomChoiceScreenGame(const std::string& game) {
    LobbySelection::selectedGameType = LobbyText::lower(game);
    // The parent is taken before close, while this screen is still attached to it; the new game's
    // screen is then added to that parent. Without a parent just the selection changes and this
    // screen closes.
    Screen* p = parentScreen();
    close(false);
    if (p) p->addScreen(GameChoiceScreen::createRoomChoiceOrPlayNow(LobbyText::lower(game)));
}

// Run by reinit when the user comes back to the screen. It replays the room that the sign-in
// interrupted, going through the normal play methods, so their checks apply again. A remembered
// RANKEADA is dropped if the old ranked room is now hidden.
void RoomChoiceScreen::postLogin() {
    if (roomAfterLogin && DIVUUser::isLogged()) {
        const std::string room = *roomAfterLogin;
        roomAfterLogin.reset();
        if (room == "GALERA")
            playGalera();
        else if (room == "TORNEIO")
            playTorneio();
        else if (room == "RANKEADAPRO") {
            // The play-now flag is cleared before jogarClicked, so this way in is used once; a
            // later remembered stake room goes through playRankeadaPro.
            if (isPlayNowScreen) {
                isPlayNowScreen = false;
                jogarClicked();
            } else {
                playRankeadaPro();
            }
        } else if (room == "RALE")
            playRale();
        else if (room == "ABONADOS")
            playAbonados();
        else if (room == "RANKEADA" && !withoutRankeadaRoom)
            playRankeada();
        roomAfterLogin.reset();
    } else if (!DIVUUser::isLogged() && !seeAllRoom) {
        roomAfterLogin.reset();
    }
    // A sign-in that completed over the avatar editor held the daily bonus check back until now.
    if (LoginScreen::showAfterBonus) {
        // Cleared before the connection is looked at, so the check is asked for at most once per
        // sign-in, and not at all if there is no connection.
        LoginScreen::showAfterBonus = false;
        if (shared)
            shared->propagateMethod("MobileLoginHandler.checkDailyBonus", {LoginScreen::dailyBonusValues()});
    }
}

void RoomChoiceScreen::openOtherGamesStore(const std::string& game) {
    Screen* active = Screen::activeScreen();
    if (!active) return;
    active->showOptionDialog(
        ResourceBundle::get("external_link"),
        [game](pf::Event&) {
            // A named game goes to its own store page. An empty name means the publisher's page,
            // and that is the case in which the event is tracked.
            if (!game.empty()) {
                RateUtils::goToMarketOrStore(game);
                return;
            }
            RateUtils::goToPublisherPage();
            CoreServices::trackCustomEvent("click_other_games", pf::Map());
        },
        {}, "", "", "", true);
}

}  // namespace zt
