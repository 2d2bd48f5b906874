// The sign-in screen's social sign-ins: Google and Facebook.
#include "graphics/account/LoginScreen.h"

#include "extension/ExtensionManager.h"
#include "extension/FacebookExtension.h"
#include "extension/GoogleSignInExtension.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreenInternal.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/shell/ShellLinks.h"
#include "platform/display/ClipLibrary.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/URLRequest.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/RateUtils.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using detail::login::logger;
using detail::login::removeFromParent;
using detail::login::store;

namespace {

// Gives the event loop's time, or 0 when there is no loop; profileCreationError takes a start time
// of 0 as unknown.
double nowMs() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? static_cast<double>(loop->now()) : 0;
}

}  // namespace

// ---------------------------------------------------------------- social sign-ins

void LoginScreen::googleConnect() {
    // The flag drops repeated taps while a sign-in runs. The answer, the error or the delayed call
    // below releases it, so a sign-in that never answers does not block the button for good.
    if (isGoolgeConnecting) return;
    isGoolgeConnecting = true;
    lifeOwner_.delayedCall(2, [this] { isGoolgeConnecting = false; });
    store().setValue("loginMethod", "google");
    // SavedAccounts::saveOnLastUsers writes an empty password while notKeepConnected is true, so
    // it is cleared here for the account about to sign in.
    if (hasPreviousUsers) store().setValue("notKeepConnected", false);
    // Start mark from which profileCreationError measures how quickly the sign-in failed.
    time_ = nowMs();
    showSimpleLoading();
    try {
        // The answer can arrive after the screen is gone, so both callbacks hold it weakly and
        // then do nothing.
        std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
        ExtensionManager::getInstance().getSignInExtension(true).registerUser(
            [weak](const pf::Value& user) {
                if (auto me = weak.lock()) me->onGoogleResponse(user.recordAs<DIVUUser>());
            },
            [weak](const std::string& error) {
                if (auto me = weak.lock()) me->profileCreationError(error);
            });
    } catch (const std::exception& e) {
        logger().error("Login Error: {}\n{}", e.what(), Logger::stackTrace());
    }
}

// The wait ends and the flag is released whether or not the answer held a user; without one,
// nobody is signed in and no message appears.
void LoginScreen::onGoogleResponse(const std::shared_ptr<DIVUUser>& user) {
    removeSimpleLoading();
    if (user) {
        // A new account takes the Google picture only when its e-mail lacks "@guest". A failure to
        // get the picture is swallowed, because the sign-in below must still go on.
        if (user->isNewUser() && user->email.find("@guest") == std::string::npos) {
            try {
                DIVUUser::forceMyAvatarURL = ExtensionManager::getInstance().getSignInExtension().getAvatar();
            } catch (...) {
            }
        }
        onLogin(user->alias, user->password);
    }
    isGoolgeConnecting = false;
}

// The tests run in order: one known code, then a text containing '@', which is shown exactly as it
// came, then the time since the start, and last a general refusal message.
void LoginScreen::profileCreationError(const std::string& error) {
    logger().info("profileCreationError: {}", error);
    removeSimpleLoading();
    isGoolgeConnecting = false;
    if (error == "ANOTHER_ERROR") {
        onError(ResourceBundle::get("googleAccessDeny3"));
    } else if (error.find('@') != std::string::npos) {
        onError(error);
    } else if (time_ > 0 && nowMs() - time_ < 300) {
        // A failure less than 300 ms after the start offers a button to the settings. Started at
        // 5000, an error at 5200 lands here, while one at 5300 gets the general message.
        showOverlay(
            ResourceBundle::get("googleAccessDeny2", Entry::getAppName()), false, false,
            [](pf::Event&) { RateUtils::openSettings(); }, ResourceBundle::get("txtPermissionButton"));
    } else {
        onError(ResourceBundle::get("googleAccessDeny"));
    }
}

void LoginScreen::facebookConnect() {
    store().setValue("facebookConnect", true);
    store().setValue("loginMethod", "facebook");
    showSimpleLoading();
    std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
    // Two answers are awaited in turn, the login and then the user id. Each callback locks the
    // screen anew, because it can close between them.
    ExtensionManager::getFB().login([weak](bool success, bool, const std::string&) {
        auto me = weak.lock();
        if (!me) return;
        removeSimpleLoading();
        if (!success) return;
        ExtensionManager::getFB().getUserId([weak](const std::string& id) {
            auto self = weak.lock();
            if (!self) return;
            // The id is kept beyond this callback because askIfIsPremiumUser sends it again.
            facebookID = id;
            accessToken = ExtensionManager::getFB().getAccessToken();
            // The value before the last tells whether there is already a current user. The last is
            // false here and true when the dialog's newUser button repeats this call.
            self->shared->propagateMethod(
                "MobileLoginHandler.facebookConnect",
                {facebookID, accessToken, DeviceID::getDeviceID(), DeviceID::getDeviceOS(),
                 FacebookExtension::gameRequestFriendId, static_cast<bool>(DIVUUser::getInstance()), false});
        });
    });
}

// With a current user, the Facebook id is linked to that alias and no question is asked. Otherwise
// a dialog offers a new account or an existing one.
void LoginScreen::askIfIsPremiumUser() {
    removeSimpleLoading();
    if (auto user = DIVUUser::getInstance()) {
        shared->propagateMethod("MobileLoginHandler.associateFacebookAccount",
                                {facebookID, ExtensionManager::getFB().getAccessToken(), user->alias});
        return;
    }
    auto dialog = pf::ClipLibrary::createAs<pf::MovieClip>("AskPremiumUserDialog");
    premiumDialog_ = dialog;
    auto closeIt = [this] {
        removeFromParent(premiumDialog_);
        premiumDialog_.reset();
    };
    ShellLayout::onClick(dialog->getChildByName("newUser"), lifeOwner_, [this, closeIt] {
        closeIt();
        shared->propagateMethod(
            "MobileLoginHandler.facebookConnect",
            {facebookID, ExtensionManager::getFB().getAccessToken(), DeviceID::getDeviceID(),
             DeviceID::getDeviceOS(), FacebookExtension::gameRequestFriendId, true, true});
    });
    ShellLayout::onClick(dialog->getChildByName("hasUser"), lifeOwner_, [] {
        std::string site = ResourceBundle::getConf("site_url");
        if (auto p = site.find("http://"); p != std::string::npos) site.replace(p, 7, "https://");
        const std::string token = ExtensionManager::getFB().getAccessToken();
        const std::string back = site + "facebook/app" + "/?" + Entry::URL;
        auto& fb = ExtensionManager::getFB();
        // The return address carries its own "/?" and query, so it is escaped to stay one value
        // inside this outer query.
        ShellLinks::openInBrowser(site + "index.jsp?page=facebook_associate" + "&facebook_user_id=" + fb.fbUid +
                                  "&access_token=" + pf::URLRequest::escape(token) +
                                  "&facebook_app_url=" + pf::URLRequest::escape(back) +
                                  "&signed_request=" + fb.signedRequest + "&new_user=true");
    });
    scaleObj(dialog);
    if (Screen* a = activeScreen())
        a->addChild(dialog);
    else
        showOnStage(dialog);
}

}  // namespace zt
