// The application root's lobby build with the automatic sign-in and the version check.
#include "graphics/shell/Entry.h"

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/GoogleSignInExtension.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/EntryInternal.h"
#include "graphics/shell/PromisedCoins.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/ResumeRecord.h"
#include "platform/native/AppUpdateKit.h"
#include "sound/AudiosDownloader.h"
#include "sound/SoundMananger.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/RateUtils.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace detail::entry;

// ================================================================ the lobby build

void Entry::buildGameChoiceScreen() {
    // Order matters in this method: the resume record is settled first, then the game lists, then
    // the screen, and only then the sign-in and the version check, which act on a lobby that is
    // already there.
    auto& st = store();
    // A record of another length than the one every writer uses is damaged: it counts as none.
    pf::ListPtr record = ResumeRecord::read(st);
    const bool flag = st.getBoolean("disconected");
    const double now = static_cast<double>(pf::EventLoop::current().wallNow());
    const bool recordFound = record != nullptr;
    // The null test comes first because the record is read right after it. With a start time of
    // 1000000 the record is fresh at 1599999 and no longer at 1600000; a start time ahead of the
    // clock also counts as fresh.
    const bool fresh = recordFound && now - (*record)[ResumeRecord::START_TIME].toNumber() < 600000;
    if (flag || fresh) {
        // Cleared and saved at once, so one disconnection brings the player back to the former
        // room type only once.
        st.setValue("disconected", false);
        st.save();
        if (record) {
            LobbySelection::selectedRoomType = (*record)[ResumeRecord::ROOM_TYPE].toText();
            LobbySelection::selectedGameType = lower((*record)[ResumeRecord::GAME_TYPE].toText());
        } else if (st.hasKey(ResumeRecord::KEY)) {
            // The key is there but reading gave no record: a damaged one, which is removed so that
            // it is not met again at the next start.
            ResumeRecord::remove(st);
        }
    } else {
        // An outdated record is deleted from the store, yet recordFound stays true and still lets
        // the automatic sign-in below go ahead.
        ResumeRecord::remove(st);
    }
    // Must come before the screen is made, as it fills the lists of unlocked, offline and portrait
    // games.
    loadGameList();
    gameChoiceScreen = ScreenHooks::hooks().newGameChoiceScreen();
    if (gameChoiceScreen)
        addScreen(gameChoiceScreen, true, splashOnScreen ? 0 : -1);
    else
        entryLogger().error("no game choice screen is installed");
    // Adding the splash to its own parent again moves it to the top, so it keeps covering the
    // screen that was just added.
    if (splashScreen && splashScreen->parent()) splashScreen->parent()->addChild(splashScreen);

    bool signingIn = false;
    auto* c = DIVUSharedController::getInstance();
    // Any one of four reasons is enough for an automatic sign-in: an earlier successful connection
    // in this run, a player who has not declined to stay connected, a record found above, or calls
    // still waiting to be retried.
    if (connection_->successConnectionCount > 1 || !st.getBoolean("notKeepConnected") || recordFound ||
        (c && c->hasMethodsWaitingToRetry())) {
        auto login = getLastLogin();
        const std::string password = st.getString("lastPassword");
        // The login screen is requested only when both a login and a password are stored;
        // otherwise signingIn stays false and the delayed prompt below takes over.
        auto screen = login && !password.empty() ? ScreenHooks::hooks().loginScreen(true) : nullptr;
        if (screen) {
            signingIn = true;
            // True means the sign-in is under way and its completion event has to be awaited.
            // False means there is nothing to wait for, so the follow-up work runs directly.
            if (ShellHooks::hooks().autoLogin(*screen, *login, password)) {
                listenForSignIn(*screen);
            } else {
                onLoginOk();
            }
        }
    }
    if (!signingIn) {
        // The call belongs to lifeOwner_, which shutDown cancels, so it does not reach a root that
        // is being taken down.
        lifeOwner_.delayedCall(0.5, [this] {
            auto& s = store();
            // Promised coins go first and open the ordinary sign-in. The forced one is for
            // installations where the store has no mark of an account other than a guest.
            if (PromisedCoins::offlineCoinsToGet > 0) {
                ShellHooks::hooks().openSignIn();
            } else if (RemoteConfigFirebase::isConfEnabled("FORCE_LOGIN", true) &&
                       !s.hasKey("nonGuestAlreadyUsed")) {
                if (isGooglePlayPC() || getEnviroment() == "prod") {
                    forceGoogleLogin();
                } else if (auto* ctl = DIVUSharedController::getInstance()) {
                    // Elsewhere the server is asked first, and only a device it reports as new is
                    // sent to the forced sign-in.
                    ctl->get(
                        "MobileLoginHandler.isNewDevice",
                        [this](const pf::Value& isNew) {
                            if (isNew.toBoolean()) forceGoogleLogin();
                        },
                        3600000, pf::List::make({DeviceID::getDeviceID()}));
                }
            }
        });
    }
    // With no controller there is no version check, and so neither the adverts nor the update
    // dialog that its answer leads to.
    if (c) {
        c->propagateMethodCallback("MobileLoginHandler.checkAppVersion",
                                   [this](const pf::Value& ok) { appVersionOk(ok.toBoolean()); },
                                   {getAppVersion(), DeviceID::getDeviceOS(), getAppGameType(), getAppId()});
        if (ShellHooks::hooks().streakEnabled())
            c->propagateMethod("MobileLoginHandler.setTimezoneOffset",
                               {ShellLayout::timezoneOffsetMinutes()});
    }
    SoundMananger::MAX_CHANNELS = static_cast<int>(ResourceBundle::getConfNumber("MAX_SOUND_CHANNELS", 5));
    // A failure here is logged and swallowed, so the rest of the lobby build still runs.
    try {
        ShellHooks::hooks().connectionServicesStart();
    } catch (const std::exception& e) {
        entryLogger().error("the private messages could not start: {}", e.what());
    }
    lifeOwner_.delayedCall(0.002, [] { AudiosDownloader::init(); });
}

void Entry::loadGameList() {
    auto config = ResourceBundle::getConfig();
    // The key carries the game type: for "tessaly" the setting read is "unlocked_games_tessaly". A
    // plain single-game app unlocks just its own game and needs no setting.
    if (Screen::isSinglePRO())
        ResourceBundle::unlockedGames = ResourceBundle::getConf("unlocked_games_" + getAppGameType());
    else if (Screen::isSingle())
        ResourceBundle::unlockedGames = getAppGameType();
    else
        ResourceBundle::unlockedGames = ResourceBundle::getConf("unlocked_games");
    // Overrides the choice above, but only for the app with many games; the single-game editions
    // keep their own list outside production too.
    if (!isONLINE() && !Screen::isSingle() && !Screen::isSinglePRO())
        ResourceBundle::unlockedGames = ResourceBundle::getConf("all_games");
    const std::string offline =
        ResourceBundle::getConf(getEnviroment() == "prod" ? "offline_games" : "offline_games_dev");
    // An empty development list falls back to the production one, so that setting may be left out.
    ResourceBundle::offlineGames = offline.empty() ? ResourceBundle::getConf("offline_games") : offline;
    ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games");
    ResourceBundle::gamesWithAchievements = ResourceBundle::getConf("games_with_achievement");
    // Both refreshes come last, once every list has been assigned.
    ShellHooks::hooks().updateGameList();
    GameType::refreshAllGamesLists();
}

std::optional<std::string> Entry::getLastLogin() {
    auto& st = store();
    if (!st.hasKey("lastLogin")) return std::nullopt;
    const std::string login = st.getString("lastLogin");
    if (st.hasKey("lastLoginChoice")) {
        const std::string choice = st.getString("lastLoginChoice");
        // The stored choice counts only if it is the login followed by a dot. For the login "ana",
        // "ana.rose" is taken, while "anabel" or a choice left by another account is ignored and
        // plain "ana" is returned. The length test comes before the index, as the choice may equal
        // the login.
        if (choice.rfind(login, 0) == 0 && choice.size() > login.size() && choice[login.size()] == '.') {
            entryLogger().info("Selecting nick: {}", choice);
            return choice;
        }
    }
    return login;
}

void Entry::appVersionOk(bool ok) {
    if (ok) {
        entryLogger().info("VERSION OK");
        try {
            // Adverts are requested only after the version was accepted. An exception from them is
            // logged and does not reach the code that delivered the answer.
            ExtensionManager::getAds().loadRewardedVideo();
            ExtensionManager::getAds().loadInterstititalToUseLater();
        } catch (const std::exception& e) {
            entryLogger().error("adverts after the version check: {}", e.what());
        }
        return;
    }
    entryLogger().info("VERSION BAD");
    showAppBadVersionDialog();
}

void Entry::showAppBadVersionDialog() {
    // The buttons hold the root weakly: the dialog does not keep it alive, and a press after its
    // end does nothing.
    std::weak_ptr<Screen> weak = self();
    showOptionDialog(
        ResourceBundle::get("updateWarning"),
        [weak](pf::Event&) {
            if (auto me = std::dynamic_pointer_cast<Entry>(weak.lock())) me->updateNow();
        },
        [weak](pf::Event&) {
            if (auto me = weak.lock(); me && me->optionDialogMc) removeFromParent(me->optionDialogMc);
        },
        ResourceBundle::get("updateNow"), ResourceBundle::get("later"), "", true);
}

namespace {
// The store's page, where its in-app update cannot even be asked.
void updateFailed(const std::exception& e) {
    entryLogger().error("in-app update: {}", e.what());
    RateUtils::goToDefaultMarketORStore();
}
}  // namespace

void Entry::updateNow() {
    try {
        // Two try blocks are needed. The inner one guards the callback, which may run after this
        // method has returned, when the outer one no longer covers it. Either way a failure leads
        // to the store's page.
        ExtensionManager::getAppUpdate().whenReady([] {
            try {
                ExtensionManager::getAppUpdate().checkUpdates(
                    [] {}, [] { ExtensionManager::getAppUpdate().startUpdate(); });
            } catch (const std::exception& e) {
                updateFailed(e);
            }
        });
    } catch (const std::exception& e) {
        updateFailed(e);
    }
    // The dialog goes as soon as the button is pressed, whatever becomes of the update.
    if (optionDialogMc) removeFromParent(optionDialogMc);
}

bool Entry::useForceGoogleGamesLogin() {
    return isGooglePlayPC() || getEnviroment() != "prod";
}

void Entry::forceGoogleLogin() {
    entryLogger().info("force google games login");
    ScreenHooks::hooks().loginScreen(true);
    std::weak_ptr<Screen> weak = self();
    // The PC edition and every environment but "prod" sign in through the games extension; other
    // production devices use the ordinary sign-in extension.
    auto& wrapper = useForceGoogleGamesLogin()
                        ? ExtensionManager::getInstance().getGamesExtension()
                        : ExtensionManager::getInstance().getSignInExtension(true, true);
    wrapper.registerUser(
        [weak](const pf::Value& user) {
            if (auto me = std::dynamic_pointer_cast<Entry>(weak.lock()))
                me->onGoogleResponse(user.recordAs<DIVUUser>());
        },
        [](const std::string& error) {
            // The error may arrive when no login screen is at hand; then it is not shown.
            if (auto l = ScreenHooks::hooks().loginScreen(false))
                ShellHooks::hooks().profileCreationError(*l, error);
        });
}

void Entry::onGoogleResponse(const std::shared_ptr<DIVUUser>& user) {
    auto login = ScreenHooks::hooks().loginScreen(true);
    if (!login) return;
    // Listening starts before the response is handed over, so a sign-in that completes inside the
    // hook is heard too.
    listenForSignIn(*login);
    ShellHooks::hooks().onGoogleResponse(*login, user);
}

void Entry::listenForSignIn(Screen& login) {
    // One listener: two roads that wait for the same sign-in hear its completion once.
    if (signInListener_) login.removeEventListener(signInListener_);
    std::weak_ptr<Screen> weak = self();
    // The listener needs its own id to remove itself, but that id exists only once
    // addEventListener returns. The shared box is captured while it holds 0 and filled right
    // after; a plain copy would stay 0.
    auto id = std::make_shared<pf::ListenerId>(0);
    *id = signInListener_ = login.addEventListener(
        ShellHooks::SIGN_IN_COMPLETE,
        [weak, id](pf::Event& e) {
            // Removed before the follow-up work, so a second completion event on the same screen
            // does not run onLoginOk again.
            if (auto l = ScreenHooks::hooks().loginScreen(false)) l->removeEventListener(*id);
            if (auto me = std::dynamic_pointer_cast<Entry>(weak.lock())) me->onLoginOk(&e);
        },
        lifeOwner_);
}

// The event is null when the lobby build calls this directly because there was no sign-in to wait
// for; the hook receives the pointer as it is.
void Entry::onLoginOk(pf::Event* done) {
    if (gameChoiceScreen) gameChoiceScreen->checkPassport();
    // A room list open at that moment shows the signed-in player's rooms and panels.
    if (Screen* a = getActiveScreen()) ShellHooks::hooks().roomChoiceLoginComplete(*a, done);
}

}  // namespace zt
