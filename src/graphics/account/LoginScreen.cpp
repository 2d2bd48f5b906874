// The sign-in screen: the one object, the listener table and the screen life.
#include "graphics/account/LoginScreen.h"

#include <algorithm>
#include <cctype>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreenInternal.h"
#include "graphics/account/SavedAccounts.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/shell/ShellLinks.h"
#include "platform/display/ClipLibrary.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

// Shared by the whole class, so it outlives any one LoginScreen object; onLoginOk raises it once
// the user is installed.
bool LoginScreen::loggedIn = false;
std::string LoginScreen::facebookID;
std::string LoginScreen::accessToken;
// Raised by postLoginAction when the avatar editor is open, in place of asking the server for the
// daily bonus at that moment.
bool LoginScreen::showAfterBonus = false;

namespace detail::login {

Logger& logger() {
    return Logger::getLogger("graphics::LoginScreen");
}

std::string lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127, such as the parts of an accented UTF-8 letter.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

Register& store() {
    return Register::getInstance();
}

DIVUSharedController& connection() {
    if (!DIVUSharedController::getInstance()) DIVUSharedController::initInstance();
    return *DIVUSharedController::getInstance();
}

// Accepts null, so dropLayout can pass clips that were never created.
void removeFromParent(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}

}  // namespace detail::login

using detail::login::connection;
using detail::login::removeFromParent;
using detail::login::store;

namespace {

// The static inside the function is built on the first call, so it does not depend on the start-up
// order of other sources. getInstance fills it and clearInstance empties it.
std::shared_ptr<LoginScreen>& held() {
    static std::shared_ptr<LoginScreen> s;
    return s;
}

}  // namespace

LoginScreen::LoginScreen() {
    setName("LoginScreen");
    curClassName = LISTENER;
    // The result is dropped: the call makes sure the connection object exists as soon as the
    // screen does.
    connection();
    createShared();
}

// Handlers bound through these owners capture a raw this, so they are cancelled before the members
// they read go away.
LoginScreen::~LoginScreen() {
    layoutOwner_.cancelAll();
    errorOverlayOwner_.cancelAll();
    lifeOwner_.cancelAll();
}

// With create false this only looks: it returns null when no screen exists yet. The setting is
// written whenever open is true, whether or not an object is returned.
std::shared_ptr<LoginScreen> LoginScreen::getInstance(bool create, bool open) {
    auto& s = held();
    if (!s && create) s = std::make_shared<LoginScreen>();
    // Rotation never follows the device here: locking and unlocking have nothing to do.
    if (open) store().setValue("first_access_fast_game_config_enable", false);
    return s;
}

void LoginScreen::clearInstance() {
    auto& s = held();
    if (!s) return;
    // The local copy keeps the object alive through close, while the holder is emptied first. A
    // getInstance call made during the closing therefore cannot hand out the screen that is going
    // away.
    auto keep = s;
    s.reset();
    keep->close(true);
    if (keep->shared) keep->shared->close();
}

void LoginScreen::openWebViewer(const std::string& url) {
    ShellLinks::openInApp(url);
}

// LISTENER is accepted besides curClassName, so sign-in answers still arrive if the current name
// has been changed.
bool LoginScreen::hasClassAvailableForInvocation(const std::string& className) const {
    return className == curClassName || className == LISTENER;
}

const pf::MethodTable& LoginScreen::methodTable() const {
    // Built once and shared. The strings are the names the server calls, so renaming a C++ method
    // must leave its string as it is.
    static const pf::MethodTable t =
        pf::MethodTable::of<LoginScreen>()
            .add("onLoginOk", &LoginScreen::onLoginOk)
            .add("onLoginErrorCode", &LoginScreen::onLoginErrorCode)
            .add("onLoginError", &LoginScreen::onLoginError)
            .add("onErrorMessage", &LoginScreen::onErrorMessage)
            .add("onUserAlreadyConnected", &LoginScreen::onUserAlreadyConnected)
            .add("chooseNick", &LoginScreen::chooseNick)
            .add("askIfIsPremiumUser", &LoginScreen::askIfIsPremiumUser)
            .add("onUserRegistered", &LoginScreen::onUserRegistered)
            .add("passportActivated", &LoginScreen::passportActivated)
            .add("updateResumePlayData", &LoginScreen::updateResumePlayData)
            // The notices every screen takes, the bonus answers of the sign-in's own check among them.
            .extend(Screen::baseMethodTable());
    return t;
}

std::string LoginScreen::currentView() const {
    return background ? background->currentFrameLabel() : std::string();
}

// Without a stage the clip becomes a child of this screen, so it is attached somewhere in either
// case.
void LoginScreen::showOnStage(const pf::DisplayObjectPtr& clip) {
    if (auto* s = getStage())
        s->addChild(clip);
    else
        addChild(clip);
}

// ---------------------------------------------------------------- screen life

void LoginScreen::init() {
    Screen::init();
    if (getMaxH() < 1202 && !Entry::splashOnScreen) ExtensionManager::getAds().destroyAd();
    // An existing layout is kept as it is. Whoever wants another view has to call dropLayout
    // before init, as goBack and showForm do.
    if (background) return;
    curClassName = LISTENER;
    background = pf::ClipLibrary::createAs<pf::MovieClip>("LoginScreenHoriz");
    // Must run before fillView: it sets the frame whose children fillView looks up, and
    // hasPreviousUsers, which decides between the saved accounts and the form.
    chooseView();
    fillView();
    translateTexts(background.get());
}

void LoginScreen::reinit() {
    curClassName = LISTENER;
    if (activeScreen() == this) {
        ExtensionManager::getAds().destroyAd();
        if (watchVideo) watchVideo->setVisible(false);
    }
    // Unlike init, this path throws the layout away without a test, so the view is chosen again
    // for the current orientation and saved accounts.
    dropLayout();
    background = pf::ClipLibrary::createAs<pf::MovieClip>("LoginScreenHoriz");
    chooseView();
    fillView();
}

void LoginScreen::deInit() {
    Screen::deInit();
    ExtensionManager::getAds().showAd();
}

// Leaves background null, which is what lets the next init build a layout. The owners are
// cancelled first because their handlers use the clips and fields released below.
void LoginScreen::dropLayout() {
    layoutOwner_.cancelAll();
    errorOverlayOwner_.cancelAll();
    removeFromParent(background);
    background.reset();
    removeFromParent(errorOverlay_);  // it stood on the stage, above everything
    errorOverlay_.reset();
    loginField_.reset();
    passwordField_.reset();
    passwordGroup_.reset();
}

void LoginScreen::goBack() {
    // With the keyboard open, going back only closes it; the screen itself stays until the next
    // call.
    if (keyboardActive) {
        if (auto* s = getStage()) s->setFocus(nullptr);
        keyboardActive = false;
        return;
    }
    // The form was reached from the saved accounts, so one step back shows them again: the flag is
    // cleared first and chooseView then finds slot 1.
    if (wantToLogAsOther && SavedAccounts::slot(1)) {
        wantToLogAsOther = false;
        dropLayout();
        init();
        return;
    }
    // With a saved account the layout is dropped, so the next init starts from the account list.
    // Without one the form is kept.
    if (SavedAccounts::slot(1)) {
        dropLayout();
        wantToLogAsOther = false;
    }
    Screen::goBack();
}

void LoginScreen::languageChanged() {
    if (!background) return;
    Screen::languageChanged();
    // Tested again because the base call ran in between and the lines below dereference
    // background.
    if (!background) return;
    try {
        // In the saved-accounts view these groups are absent and the loop changes nothing.
        for (auto [group, key] :
             {std::pair{"loginField", "emailOrNickLower"}, {"passwordField", "passwordLower"}})
            if (auto g = background->getChild<pf::MovieClip>(group))
                if (auto ph = g->getChild<pf::TextField>("text2")) ph->setText(ResourceBundle::get(key));
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
    }
    if (auto brand = background->getChild<pf::MovieClip>("brand")) ShellLayout::gotoLocale(*brand);
}

void LoginScreen::saveOnLastUsers(const DIVUUser& user) {
    SavedAccounts::saveOnLastUsers(user.alias, user.password, DIVUUser::isLoggedAsGuestUser());
    // With the account recorded, the next chooseView may offer the saved accounts again instead of
    // the form.
    wantToLogAsOther = false;
}

}  // namespace zt
