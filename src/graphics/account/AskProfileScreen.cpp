/*
 * Builds the first-login choice and carries a guest registration through to a signed-in session.
 * The guest button tries the device's game account first and falls back to a plain registration;
 * both paths end in profileCreated(). From there a new guest goes on to the nick choice, while
 * other accounts are signed in through the LoginScreen singleton, whose COMPLETE event closes this
 * screen.
 */
#include "graphics/account/AskProfileScreen.h"

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/GoogleSignInExtension.h"
#include "game/DIVUUser.h"
#include "graphics/account/CreateProfileScreen.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/account/ProfileOKScreen.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/ClipLibrary.h"
#include "utils/DeviceID.h"
#include "utils/Register.h"

namespace zt {

AskProfileScreen::AskProfileScreen() {
    setName("AskProfileScreen");
}

void AskProfileScreen::init() {
    Screen::init();
    // A repeated init() keeps the existing layout; reinit() is the call that rebuilds it.
    if (!background) build();
}

void AskProfileScreen::reinit() {
    build();
}

void AskProfileScreen::build() {
    // The old clip's listeners go before the clip is replaced, so none outlives its layout.
    layoutOwner_.cancelAll();
    if (background && background->parent()) background->parent()->removeChild(background.get());
    background = pf::ClipLibrary::createAs<pf::MovieClip>("AskProfileScreenHoriz");
    background->gotoAndStop(isLandscape() ? 2 : 1);
    addChild(background);
    if (getMaxH() < 1202) ExtensionManager::getAds().destroyAd();
    bind();
    if (auto brand = background->getChild<pf::MovieClip>("brandName")) ShellLayout::gotoLocale(*brand);
    initBackground();
    translateTexts(background.get());
}

void AskProfileScreen::bind() {
    ShellLayout::onClick(background->getChildByName("have"), layoutOwner_,
                         [this] { addScreen(LoginScreen::getInstance(true, true)); });
    ShellLayout::onClick(background->getChildByName("createProfile"), layoutOwner_,
                         [this] { addScreen(std::make_shared<CreateProfileScreen>()); });
    ShellLayout::onClick(background->getChildByName("dontHave"), layoutOwner_,
                         [this] { registerGuestUser(); });
    ShellLayout::onClick(background->getChildByName("back"), layoutOwner_, [this] { onBackClicked(); });
}

void AskProfileScreen::registerGuestUser() {
    ExtensionManager::log("AskProfileScreen.dontHaveProfile");
    showSimpleLoading();
    auto& signIn = ExtensionManager::getInstance().getSignInExtension(true);
    std::weak_ptr<AskProfileScreen> weak = std::static_pointer_cast<AskProfileScreen>(self());
    // A known player name selects the game-account path, and its failure callback leads to the
    // same plain registration used when the name is empty.
    if (!signIn.getPlayerName().empty()) {
        signIn.registerGoogleGamesGuestUser(
            [weak](const pf::Value& user) {
                if (auto me = weak.lock()) me->profileCreated(user.recordAs<DIVUUser>());
            },
            [weak](const std::string&) {
                if (auto me = weak.lock()) me->simpleGuestRegister();
            });
        return;
    }
    simpleGuestRegister();
}

void AskProfileScreen::simpleGuestRegister() {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    // The answer may arrive after the screen is gone, so the callback holds a weak pointer and
    // then does nothing.
    std::weak_ptr<AskProfileScreen> weak = std::static_pointer_cast<AskProfileScreen>(self());
    c->propagateMethodCallback(
        "MobileLoginHandler.registerGuestUser",
        [weak](const pf::Value& user) {
            if (auto me = weak.lock()) me->profileCreated(user.recordAs<DIVUUser>());
        },
        pf::List{DeviceID::getDeviceID(), DeviceID::getDeviceOS()});
}

void AskProfileScreen::profileCreated(const std::shared_ptr<DIVUUser>& user) {
    if (!user) return;
    removeSimpleLoading();
    // Both conditions must hold for the nick choice: a new account without "@guest" in its e-mail
    // falls through to the sign-in below, as a returning one does.
    if (user->isNewUser()) {
        DIVUUser::forceMyAvatarURL = ExtensionManager::getInstance().getSignInExtension().getAvatar();
        if (user->email.find("@guest") != std::string::npos) {
            addScreen(std::make_shared<ProfileOKScreen>(user));
            return;
        }
    }
    auto& store = Register::getInstance();
    store.setValue("lastLogin", user->alias);
    store.setValue("lastPassword", user->password);
    store.save();
    auto login = LoginScreen::getInstance();
    login->init();
    std::weak_ptr<AskProfileScreen> weak = std::static_pointer_cast<AskProfileScreen>(self());
    // The handler removes itself, but its id is known only once addEventListener() returns, so
    // both share it through a pointer. The listener hangs on lifeOwner_, which build() does not
    // cancel, so a layout rebuild during sign-in keeps it.
    auto id = std::make_shared<pf::ListenerId>(0);
    *id = login->addEventListener(
        LoginScreen::COMPLETE,
        [weak, id](pf::Event&) {
            if (auto l = LoginScreen::getInstance(false)) l->removeEventListener(*id);
            if (auto me = weak.lock(); me && !me->deleted) me->Screen::goBack();
        },
        lifeOwner_);
    // Called last, so that the listener is in place even if COMPLETE is dispatched during this
    // call.
    login->onLogin(user->alias, user->password);
}

}  // namespace zt
