// The sign-in screen's steps after a successful sign-in.
#include "graphics/account/LoginScreen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/AttributionExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "extension/PushExtension.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreenInternal.h"
#include "graphics/account/TermsDialog.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/PromisedCoins.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/shell/UserCredit.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

using detail::login::connection;
using detail::login::logger;
using detail::login::store;

namespace {

void afterSignInTrack(const std::string& name, pf::Map params) {
    EventAnalytics e(name, std::move(params));
    ExtensionManager::getAnalytics().trackEventObject(e);
}

}  // namespace

// ---------------------------------------------------------------- after a sign-in

void LoginScreen::onLoginOk(const std::shared_ptr<DIVUUser>& user) {
    if (!user) return;
    auto& st = store();
    // Comes before the other steps, so whatever they call that asks DIVUUser for the current user
    // gets this one.
    DIVUUser::setInstance(user);
    // Written once, at the first sign-in of an account that is not new; later sign-ins leave it
    // alone.
    if (!user->isNewUser() && !st.hasKey("oldUser")) st.setValue("oldUser", true);
    st.setValue("first_access_fast_game_config_enable", false);
    st.save();
    // The avatar is optional: an exception here is swallowed and the sign-in goes on.
    try {
        // Applies to a user still on "av01" with no head stored under the alias; for alias "ana"
        // the key is "ana_av_head". A new user gets the picture kept as bytes in
        // "localNotLoggedUser", and in the other cases a random avatar is made.
        if (user->avatar == "av01" && !st.hasKey(user->alias + "_av_head")) {
            pf::Value local = st.getValue("localNotLoggedUser");
            if (user->isNewUser() && local.isBytes())
                onLoadedAvatar(local.bytes());
            else
                ScreenHooks::hooks().createRandomAvatar(false);
        }
    } catch (...) {
    }
    // A stored orientation choice wins; the remote value only fills the gap, and only when it is
    // exactly "true".
    if (!st.hasKey("enablePortraitGame") &&
        RemoteConfigFirebase::getString("force_landscape_newuser") == "true")
        st.setValue("enablePortraitGame", false);
    loggedIn = true;
    // Read before it is cleared on the next line: the flag counts for one sign-in, and the test on
    // "notKeepConnected" below still needs its value.
    const bool social = st.getBoolean("facebookConnect");
    st.setValue("facebookConnect", false);
    st.setValue("havePassport", user->passportUser());
    // "notKeepConnected" has no effect on a sign-in that came with "facebookConnect" set. Nulls
    // make fillForm start with empty fields, while stored values prefill them.
    if (st.getBoolean("notKeepConnected") && !social) {
        st.setValue("lastLogin", pf::Value::null());
        st.setValue("lastPassword", pf::Value::null());
    } else {
        st.setValue("lastLogin", user->alias);
        st.setValue("lastPassword", user->password);
    }
    saveOnLastUsers(*user);
    st.save();
    removeSimpleLoading();
    if (watchVideo) watchVideo->checkIfCanShow();
    // Set before updateCoins, so a screen that reads the cache there finds the new balance.
    UserCredit::userCoinsCache = static_cast<double>(user->coins);
    if (Screen* a = activeScreen()) a->updateCoins();
    // Signed in from the avatar editor opened over a table: the user takes the table's seat.
    if (Screen* a = activeScreen()) {
        // The editor is either the active screen or the one directly beneath it, as when this
        // screen was opened from it. The table is then looked for one level lower: table, editor,
        // sign-in.
        Screen* editor = a->is(ScreenKind::AvatarMaker) ? a : a->parentScreen();
        if (editor && editor->is(ScreenKind::AvatarMaker))
            if (Screen* table = editor->parentScreen(); table && table->isGameTable())
                ScreenHooks::hooks().signedInOverTable(*table, user->alias, user->avatar);
    }
    // The screens show the signed-in state.
    if (Screen* a = activeScreen()) {
        // Three cases: a screen that redraws its news strip in place needs no more, a
        // UserInteraction screen is left untouched, and other screens are rebuilt and then told.
        // The parent is told through afterLogin but not rebuilt.
        if (ShellHooks::hooks().drawNewsWithoutReloading(*a)) {
            // The game choice redrew its news strip.
        } else if (!a->is(ScreenKind::UserInteraction)) {
            a->reinit();
            a->afterLogin();
            if (Screen* p = a->parentScreen()) p->afterLogin();
        }
    }
    connection().cleanCache();
    if (!DIVUUser::isLoggedAsGuestUser()) {
        // fillForm tests for this key and, once it exists, hides the new-device bonus on the
        // sign-up button. Guest sign-ins do not set it.
        st.setValue("nonGuestAlreadyUsed", true);
        st.save();
    }
    const std::string method = st.getString("loginMethod", "nick");
    afterSignInTrack(EventAnalytics::LOGIN, pf::Map({{"method", method}, {"user_id", user->id}}));
    ExtensionManager::getAttributionExtension().setCustomUserId(user->id);
    std::optional<std::string> token = ExtensionManager::getInstance().getPushExtension().getPushToken();
    // Held by lifeOwner_, so dropping the layout does not cancel it. User, token and method are
    // captured by value: the call reports the sign-in that scheduled it, even if another user is
    // current by then.
    lifeOwner_.delayedCall(1, [user, token, method] {
        if (token && !token->empty())
            connection().propagateMethod("MobileLoginHandler.setPushToken", {*token, Entry::getAppId()});
        std::string locale = ResourceBundle::getUserPreferredLocale();
        // A leading underscore is cut, so "_pt" is sent as "pt"; the locale property and the push
        // tag both use the cut form.
        if (!locale.empty() && locale[0] == '_') locale.erase(0, 1);
        ExtensionManager::getInstance().getPushExtension().setTag(
            {{"passaport", user->passportUser() ? "true" : "false"}, {"locale", locale}});
        auto& analytics = ExtensionManager::getAnalytics();
        analytics.setFirebaseUserId(user->id);
        // Leaves out a text without "@", such as a bare nick, and whatever contains "@guest".
        if (user->email.find('@') != std::string::npos && user->email.find("@guest") == std::string::npos)
            analytics.initiateOnDeviceConversionMeasurementWithEmailAddress(user->email);
        analytics.setFirebaseUserProperty("sign_up_method", method);
        analytics.setFirebaseUserProperty("creation_time", pf::numberToText(user->creationDate));
        analytics.setFirebaseUserProperty("login_method", method);
        analytics.setFirebaseUserProperty("vip_user", user->passportUser() ? "true" : "false");
        analytics.setFirebaseUserProperty("zt_user_id", user->id);
        analytics.setFirebaseUserProperty("locale", locale);
        analytics.setFirebaseUserProperty("orientation_app", isLandscape() ? "landscape" : "portrait");
        analytics.setFirebaseUserProperty("orientation_game",
                                          Entry::isPortraitGameEnabled() ? "portrait" : "landscape");
        auto& ads = ExtensionManager::getAds();
        // An ad that is already loaded is announced to the button right away; otherwise loading
        // starts here.
        if (ads.isRewardedVideoReady()) {
            if (watchVideo) watchVideo->onAdPlayable();
        } else {
            ads.loadRewardedVideo(true);
        }
        if (ShellHooks::hooks().streakEnabled())
            connection().propagateMethod("MobileLoginHandler.setTimezoneOffset",
                                         {ShellLayout::timezoneOffsetMinutes()});
    });
    // The dialog may answer after this screen is gone. The weak pointer then makes the callback do
    // nothing, and it does not keep the screen alive meanwhile. The steps of postLoginAction wait
    // for that answer.
    std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
    TermsDialog::show(*user, [weak] {
        if (auto me = weak.lock()) me->postLoginAction();
    });
    if (st.getBoolean("GOOGLE_GAMES_ENABLED") || st.getBoolean("GOOGLE_GAMES_V1_ENABLED"))
        ExtensionManager::getInstance().getGamesExtension();
}

void LoginScreen::onLoadedAvatar(const pf::ByteArrayPtr& png) {
    // The bytes must not be null: onLoginOk checks isBytes before it calls. A picture that cannot
    // be decoded, or has no area, is dropped without a message.
    auto picture = pf::BitmapData::decode(*png);
    if (!picture || picture->width() == 0 || picture->height() == 0) return;
    // Calling an empty std::function throws, so an unset sender is logged and left.
    if (!sendAvatarPicture) {
        logger().warn("no avatar sender: the picture made before sign-in is not sent");
        return;
    }
    // The sender takes a display object, so the bitmap is wrapped in a sprite; it stays at the
    // sprite's origin, from where the sender draws.
    auto clip = std::make_shared<pf::Sprite>();
    clip->addChild(std::make_shared<pf::Bitmap>(picture));
    sendAvatarPicture(*clip);
}

std::string LoginScreen::dailyBonusValues() {
    // The second argument is the fallback list of amounts, used when the remote configuration
    // gives none.
    return RemoteConfigFirebase::getString("DAILY_BONUS_VALUES", "100,200,300,400,500");
}

void LoginScreen::postLoginAction() {
    auto& c = connection();
    if (TermsDialog::termAcceptedNow) c.propagateMethod("MobileLoginHandler.acceptUserTerms", {false});
    pf::Event done(COMPLETE);
    // Listeners of COMPLETE run before resumePlay, so they act before an interrupted game is taken
    // up.
    dispatchEvent(done);
    c.propagateMethod("MobileLoginHandler.setFalatrixStatus",
                      {store().getString("lastFalatrixStatus", "ONLINE")});
    Screen* a = activeScreen();
    // The editor counts as open also when it lies directly beneath the active screen.
    const bool editor = a && (a->is(ScreenKind::AvatarMaker) ||
                              (a->parentScreen() && a->parentScreen()->is(ScreenKind::AvatarMaker)));
    // Both branches resume the game; they differ in the daily bonus, which is asked for now or,
    // over the editor, left to showAfterBonus.
    if (!editor) {
        resumePlay();
        c.propagateMethod("MobileLoginHandler.checkDailyBonus", {dailyBonusValues()});
    } else {
        showAfterBonus = true;
        resumePlay();
    }
    if (Entry::FORCE_ENV)
        c.propagateMethod("MobileLoginHandler.setDeviceLocale", {ResourceBundle::getUserPreferredLocale()});
    // Copied because the static is zeroed further down. With 150 waiting, one request for 150 goes
    // out and the static becomes 0, so the next sign-in skips this block.
    const int waiting = PromisedCoins::offlineCoinsToGet;
    if (waiting > 0) {
        CoinsManager::incrementUserCash(
            [](const pf::Value& answer) {
                // An answer without a value announces no coins. The active screen is looked up
                // when the answer arrives, since it may differ from the one shown at the request.
                if (answer.isNullish()) return;
                if (Screen* s = activeScreen()) s->onGotCoins(answer.toNumber());
            },
            waiting, pf::Value::null(), pf::Value::null());
        // Refreshes the shown balance later on, independently of whether the request above was
        // answered.
        lifeOwner_.delayedCall(3, [] {
            if (Screen* s = activeScreen()) s->updateCoins();
        });
        // Asked once: a refused or lost request is not asked again.
        PromisedCoins::offlineCoinsToGet = 0;
    }
}

void LoginScreen::passportActivated() {
    // The user is marked first, so the coins and the top menu refreshed below can already see the
    // new state.
    if (auto user = DIVUUser::getInstance()) user->setPassportUser(true);
    ExtensionManager::getAds().destroyAd();
    if (Screen* a = activeScreen()) {
        a->updateCoins();
        if (auto top = a->getTopMenu()) top->checkifIsLogedin();
    }
}

}  // namespace zt
