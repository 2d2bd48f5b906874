/*
 * Fills the hook tables of ScreenServices, CoreServices, DIVUUser, CoinsManager and LoginScreen
 * with small lambdas, so a call through a hook ends in the shell, a screen, the current table or
 * the platform. The lambdas capture nothing and look up the root entry, screen or table at the
 * moment of the call, so they follow whatever is current then rather than what existed at install
 * time. Where a hook needs such an object and finds none, it answers false or does nothing.
 */
#include "app/ServiceSeams.h"

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/Stage.h"
#include "platform/native/AgeRangeKit.h"
#include "utils/CoreServices.h"
#include "utils/ScreenServices.h"
#include "utils/WebViewer.h"

namespace zt {

namespace {

// Null both when no game is current and when the current game is not a GameScreen. The pointer
// does not own the table, so look it up again for each call instead of keeping it.
GameScreen* currentTable() {
    return dynamic_cast<GameScreen*>(GameFactory::currentGame.get());
}

/// The push permission dialog: the shared dialog at a "push_" frame that stands highest on the stage
/// (the framework has just put it there).
pf::DisplayObjectPtr pushDialogOnStage() {
    auto* stage = Screen::getStage();
    if (!stage) return nullptr;
    // Only the stage's direct children are examined, from last to first, because later children
    // are drawn on top. The rfind at position 0 is a prefix test: a label "push_x" matches,
    // "x_push_" does not.
    const auto& children = stage->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto d = std::dynamic_pointer_cast<Dialog>(*it); d && d->currentLabel().rfind("push_", 0) == 0)
            return d;
    return nullptr;
}

void installScreenServices() {
    auto& h = ScreenServices::hooks();
    // The shell.
    h.offlineMode = [] { return Entry::offlineMode; };
    h.splashOnScreen = [] { return Entry::splashOnScreen; };
    h.badDevice = [] { return Entry::badDevice; };
    h.onServerCallCompleted = [] {
        Entry* root = Entry::getInstance();
        return root && root->connection().onServerCallCompleted;
    };
    h.removeSplashScreen = [] { Entry::removeSplash(); };
    h.lockOrientationChange = [] { Entry::lockOrientationChange(); };
    h.unlockOrientationChange = [] { Entry::unlockOrientationChange(); };
    // With true, the dialog must already be on the stage, or null is stored just as it is for
    // false.
    h.setPermissionDialog = [](bool shown) {
        if (Entry* root = Entry::getInstance())
            root->permissionDialog = shown ? pushDialogOnStage() : nullptr;
    };
    h.coinsForceUpdate = [] { CoinsManager::forceUpdate = true; };
    // The sign-in.
    h.loginScreenLoggedIn = [] { return LoginScreen::loggedIn; };
    h.openLoginScreen = [] { GameChoiceScreen::openSignIn(); };
    h.facebookID = [] { return LoginScreen::facebookID; };
    // Invitations that come by a link go the messaging service's way.
    h.showInviteGameNotification = [](const std::string& nick, const std::string& game, const std::string& room,
                                      int table) {
        // With no current Falatrix the invitation is dropped, not queued.
        if (Falatrix* f = Falatrix::current()) f->showInviteGameNotification(nick, game, room, table);
    };
    h.checkInviteOtherApp = [](const std::string& game) { return Falatrix::checkInviteOtherApp(game); };
    h.gotoGameAndTable = [](const std::string& game, const std::string& room, int table) {
        Falatrix::gotoGameAndTable(nullptr, game, room, table);
    };
    // The game choice.
    h.gameChoiceExists = [] {
        Entry* root = Entry::getInstance();
        return root && root->gameChoiceScreen != nullptr;
    };
    h.updateGameOrder = [] {
        // The cast also fails when the stored screen is of another type, so gameChoiceExists can
        // answer true while this does nothing.
        Entry* root = Entry::getInstance();
        if (auto* lobby = root ? dynamic_cast<GameChoiceScreen*>(root->gameChoiceScreen.get()) : nullptr)
            lobby->updateGameOrder();
    };
    // The advert rules re-lay the active screen's bottom bar around the banner.
    h.ajustBottomBar = [](bool adMob) {
        // The result says whether the active screen had a BottomBar to lay out again; false means
        // nothing was changed.
        Screen* a = Screen::activeScreen();
        auto* bar = a ? dynamic_cast<BottomBar*>(a->getBottomBar()) : nullptr;
        if (!bar) return false;
        bar->ajustBottomBar(adMob);
        return true;
    };
    // The current table.
    h.currentTableDeleted = [] {
        // False covers two cases, a live table and no table at all, so it does not prove that a
        // table exists.
        GameScreen* table = currentTable();
        return table && table->deleted;
    };
    h.showBannerAd = [] {
        if (GameScreen* table = currentTable()) table->showBannerAd();
    };
    h.matchmakingShown = [] {
        // Asks the active screen, not the current game: while another screen is active over the
        // table, the answer is false.
        auto* table = dynamic_cast<GameScreen*>(Screen::activeScreen());
        return table && table->bots().isMatchmakingScreenVisible();
    };
    // The profile photo flow of the in-game menu, after its unlocking video.
    h.videoToUnlockType = [] { return GameMenu::videoToUnlockType; };
    h.chooseCamera = [] { GameMenu::chooseCamera(); };
    h.chooseBrowser = [] { GameMenu::chooseBrowser(); };
    h.clearWatchedPhotoVideo = [] { GameMenu::watchedPhotoVideo = false; };
}

void installCoreServices() {
    auto& h = CoreServices::hooks();
    h.gameServerConnected = [] {
        auto* c = DIVUSharedController::getInstance();
        return c && c->isConnected();
    };
    h.adGameTest = [](const std::string& game) { return GameChoiceScreen::isAdGame(game); };
    // Only the bottom bar's viewer: a page another screen opened stays where it is.
    h.closeWebViewer = [] { BottomBar::closeWebViewer(); };
    h.switchBannersOff = [] {
        // The global switch goes off first, so banners are already disabled when the existing
        // advert is destroyed.
        auto& ads = ExtensionManager::getAds();
        ads.setGlobalBannerEnabled(false);
        ads.destroyAd();
    };
}

/// What the user record, the coin balance and the sign-in screen ask of the platform and of the screens
/// built above them.
void installAccountServices() {
    DIVUUser::hooks().ageRange = [](std::function<void(const std::string&)> onStatus,
                                    std::function<void(const std::string&)> onError) {
        // The kit is initialised before every request, which must stay ahead of requestAgeRange.
        // Both callbacks are moved into the request and are not usable here afterwards.
        auto& kit = pf::AgeRangeKit::instance();
        kit.initialise();
        kit.requestAgeRange({18}, std::move(onStatus), std::move(onError));
    };
    CoinsManager::refreshStakeRooms = [] {
        // Does nothing unless the active screen is a RankeadaProScreen.
        if (auto* levels = dynamic_cast<RankeadaProScreen*>(Screen::activeScreen())) levels->updateRooms();
    };
    LoginScreen::sendAvatarPicture = [](const pf::DisplayObject& picture) {
        GameMenu::sendPhotoAvatar(picture, 166, 218, true, 166, 218, nullptr, false);
    };
}

}  // namespace

// The three steps write to separate hooks and none reads another's result, so their order is free.
void ServiceSeams::install() {
    installScreenServices();
    installCoreServices();
    installAccountServices();
}

}  // namespace zt
