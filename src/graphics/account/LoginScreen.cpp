#include "graphics/account/LoginScreen.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/AttributionExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "extension/FacebookExtension.h"
#include "extension/GoogleSignInExtension.h"
#include "extension/PushExtension.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/account/CreateProfileScreen.h"
#include "graphics/account/ProfileOKScreen.h"
#include "graphics/account/RememberPasswordScreen.h"
#include "graphics/account/SavedAccounts.h"
#include "graphics/account/TermsDialog.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/GameFinalScreen.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/shell/ShellLinks.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "platform/net/URLRequest.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/RateUtils.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

bool LoginScreen::loggedIn = false;
std::string LoginScreen::facebookID;
std::string LoginScreen::accessToken;
bool LoginScreen::showAfterBonus = false;

namespace {

Logger& logger() {
    return Logger::getLogger("graphics::LoginScreen");
}

std::shared_ptr<LoginScreen>& held() {
    static std::shared_ptr<LoginScreen> s;
    return s;
}

std::string lower(std::string s) {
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

double nowMs() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? static_cast<double>(loop->now()) : 0;
}

void track(const std::string& name, pf::Map params) {
    EventAnalytics e(name, std::move(params));
    ExtensionManager::getAnalytics().trackEventObject(e);
}

/// A message as the placeholder shows it: without its first ":", in lower case.
std::string placeholderOf(const std::string& text) {
    std::string t = text;
    if (auto p = t.find(':'); p != std::string::npos) t.erase(p, 1);
    return lower(ZTStringUtils::trim(t));
}

void removeFromParent(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}

}  // namespace

LoginScreen::LoginScreen() {
    setName("LoginScreen");
    curClassName = LISTENER;
    connection();
    createShared();
}

LoginScreen::~LoginScreen() {
    layoutOwner_.cancelAll();
    lifeOwner_.cancelAll();
}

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
    auto keep = s;
    s.reset();
    keep->close(true);
    if (keep->shared) keep->shared->close();
}

void LoginScreen::openWebViewer(const std::string& url) {
    ShellLinks::openInApp(url);
}

bool LoginScreen::hasClassAvailableForInvocation(const std::string& className) const {
    return className == curClassName || className == LISTENER;
}

const pf::MethodTable& LoginScreen::methodTable() const {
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
            .add("showGameUserInterface", &Screen::showGameUserInterface, {false, false, 0});
    return t;
}

std::string LoginScreen::currentView() const {
    return background ? background->currentFrameLabel() : std::string();
}

void LoginScreen::showOnStage(const pf::DisplayObjectPtr& clip) {
    if (auto* s = getStage())
        s->addChild(clip);
    else
        addChild(clip);
}

// ---------------------------------------------------------------- layout

void LoginScreen::init() {
    Screen::init();
    if (getMaxH() < 1202 && !Entry::splashOnScreen) ExtensionManager::getAds().destroyAd();
    if (background) return;
    curClassName = LISTENER;
    background = pf::ClipLibrary::createAs<pf::MovieClip>("LoginScreenHoriz");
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
    dropLayout();
    background = pf::ClipLibrary::createAs<pf::MovieClip>("LoginScreenHoriz");
    chooseView();
    fillView();
}

void LoginScreen::deInit() {
    Screen::deInit();
    ExtensionManager::getAds().showAd();
}

void LoginScreen::dropLayout() {
    layoutOwner_.cancelAll();
    removeFromParent(background);
    background.reset();
    errorOverlay_.reset();
    loginField_.reset();
    passwordField_.reset();
    passwordGroup_.reset();
}

void LoginScreen::chooseView() {
    hasPreviousUsers = SavedAccounts::slot(1).has_value() && !wantToLogAsOther;
    const bool land = isLandscape();
    if (hasPreviousUsers) {
        const int k = std::max(1, SavedAccounts::count());
        background->gotoAndStop(std::string("vexa_") + (land ? "last_users_land" : "last_users_port") +
                                std::to_string(k));
    } else if (land) {
        background->gotoAndStop("vexa_land");
        if (auto create = background->getChild<pf::MovieClip>("createProfile")) create->gotoAndStop(2);
    } else {
        const bool top =
            RemoteConfigFirebase::getString("login_screen_with_connect_buttons_on_top") == "true";
        background->gotoAndStop(top ? "vexa_port_test-b" : "vexa_port");
    }
}

void LoginScreen::fillView() {
    auto& bg = *background;
    try {
        for (const char* n : {"apple", "errorOverlay", "facebook_circle"})
            if (auto c = bg.getChildByName(n)) c->setVisible(false);
        setVisible(true);
        for (const char* n : {"logo", "brand", "since", "enterTxt", "connectWith"})
            if (auto c = std::dynamic_pointer_cast<pf::InteractiveObject>(bg.getChildByName(n))) {
                c->setMouseEnabled(false);
                if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(c))
                    cc->setMouseChildren(false);
            }
        if (auto brand = bg.getChild<pf::MovieClip>("brand")) ShellLayout::gotoLocale(*brand);
        addChild(background);
        errorOverlay_ = bg.getChild<pf::MovieClip>("errorOverlay");
        ShellLayout::onClick(bg.getChildByName("bg"), layoutOwner_, [this] {
            if (auto* s = getStage()) s->setFocus(nullptr);
        });
        if (hasPreviousUsers)
            fillSaved(SavedAccounts::count());
        else
            fillForm();
        ShellLayout::onClick(bg.getChildByName("back"), layoutOwner_, [this] {
            if (auto* s = getStage()) s->setFocus(nullptr);
            keyboardActive = false;
            goBack();
        });
        ShellLayout::onClick(bg.getChildByName("facebook"), layoutOwner_, [this] { facebookConnect(); });
        ShellLayout::onClick(bg.getChildByName("google"), layoutOwner_, [this] { googleConnect(); });
        if (auto g = bg.getChildByName("google")) g->setVisible(true);
        if (auto fbText = bg.getChildByName("fbText")) fbText->setVisible(false);
    } catch (const std::exception& e) {
        DIVUSharedController::log(std::string("login init error: ") + e.what() + "\n" + Logger::stackTrace(),
                                  DIVUSharedController::ERROR);
    }
    initBackground();
    addButtonFeedback(this);
}

void LoginScreen::fillSaved(int k) {
    auto& bg = *background;
    for (int n = 1; n <= k; ++n) {
        auto slot = SavedAccounts::slot(n);
        auto entry = bg.getChild<pf::MovieClip>("user" + std::to_string(n));
        if (!slot || !entry) continue;
        if (auto alias = entry->getChild<pf::TextField>("alias")) alias->setText(slot->alias);
        if (auto avatar = entry->getChild<pf::MovieClip>("avatar")) {
            avatar->gotoAndStop("inGame");
            DIVUUser::getUserAvatar(slot->alias, avatar);
        }
        ShellLayout::onClick(entry, layoutOwner_, [this, n] { signInWithSlot(n); });
        ShellLayout::onClick(bg.getChildByName("forgetButton" + std::to_string(n)), layoutOwner_,
                             [this, n] { askToForget(n); });
    }
    ShellLayout::onClick(bg.getChildByName("otherButton"), layoutOwner_, [this] {
        wantToLogAsOther = true;
        dropLayout();
        init();
    });
}

void LoginScreen::bindField(const std::shared_ptr<pf::MovieClip>& group, bool password) {
    auto input = group->getChild<pf::TextField>("text");
    auto placeholder = group->getChild<pf::TextField>("text2");
    auto destaque = group->getChildByName("destaque");
    if (!input) return;
    pf::TextField* in = input.get();
    pf::TextField* ph = placeholder.get();
    input->addEventListener(
        pf::FocusEvent::FOCUS_IN,
        [this, destaque, password, in, ph](pf::Event&) {
            if (destaque) destaque->setVisible(true);
            if (password) setPasswordLook(true);
            // A prefilled text is cleared on the first touch of the field.
            std::string& start = password ? startPassword_ : startNick_;
            if (!start.empty() && in->text() == start) {
                in->setText("");
                start.clear();
                if (ph) ph->setVisible(true);
            }
        },
        layoutOwner_);
    input->addEventListener(
        pf::FocusEvent::FOCUS_OUT,
        [this, destaque, password](pf::Event&) {
            if (destaque) destaque->setVisible(false);
            if (password) setPasswordLook(false);
        },
        layoutOwner_);
    input->addEventListener(
        pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
        [this, password](pf::Event&) {
            keyboardActive = true;
            if (ShellLayout::softKeyboardCoversStage && background)
                background->setY(isLandscape() ? -100 : (password ? -420 : -290));
        },
        layoutOwner_);
    input->addEventListener(
        pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, [this](pf::Event& e) { onKeyboardDeactivate(&e); },
        layoutOwner_);
    input->on<pf::KeyboardEvent>(
        pf::KeyboardEvent::KEY_DOWN,
        [this, password, in, ph](pf::KeyboardEvent& e) {
            if (e.keyCode == 13) {
                if (!password) {
                    if (passwordField_ && getStage()) getStage()->setFocus(passwordField_.get());
                } else {
                    if (getStage()) getStage()->setFocus(nullptr);
                    if (ph) ph->setVisible(ZTStringUtils::trim(in->text()).empty());
                    onLogin();
                }
            } else if (password && ph) {
                ph->setVisible(false);
            }
        },
        layoutOwner_);
    auto showPlaceholder = [in, ph](pf::Event&) {
        if (ph) ph->setVisible(in->text().empty());
    };
    input->addEventListener(pf::KeyboardEvent::KEY_UP, showPlaceholder, layoutOwner_);
    input->addEventListener(pf::Event::CHANGE, showPlaceholder, layoutOwner_);
}

void LoginScreen::setPasswordLook(bool focused) {
    if (!passwordGroup_ || !passwordField_) return;
    auto eye = passwordGroup_->getChild<pf::MovieClip>("passVisibleButton");
    if (!eye) return;
    const bool masked = passwordField_->displayAsPassword();
    eye->gotoAndStop(masked ? (focused ? 4 : 2) : (focused ? 3 : 1));
}

void LoginScreen::fillForm() {
    auto& bg = *background;
    auto nickGroup = bg.getChild<pf::MovieClip>("loginField");
    passwordGroup_ = bg.getChild<pf::MovieClip>("passwordField");
    if (!nickGroup || !passwordGroup_) return;
    loginField_ = nickGroup->getChild<pf::TextField>("text");
    passwordField_ = passwordGroup_->getChild<pf::TextField>("text");
    for (auto* g : {nickGroup.get(), passwordGroup_.get()}) {
        if (auto ios = g->getChild<pf::TextField>("textIos")) {
            ios->setVisible(false);
            ios->setMouseEnabled(false);
        }
        if (auto t = g->getChild<pf::TextField>("text")) {
            t->setVisible(true);
            t->setMouseEnabled(true);
        }
        for (const char* n : {"destaque", "notify"})
            if (auto c = g->getChildByName(n)) c->setVisible(false);
    }
    passwordField_->setDisplayAsPassword(true);
    auto nickPh = nickGroup->getChild<pf::TextField>("text2");
    auto passPh = passwordGroup_->getChild<pf::TextField>("text2");
    if (nickPh) nickPh->setText(placeholderOf(ResourceBundle::get("emailOrNickUpper")));
    if (passPh) passPh->setText(placeholderOf(ResourceBundle::get("password")));
    if (auto last = store().getValue("lastLogin"); !last.isNullish()) {
        loginField_->setText(last.toText());
        if (nickPh) nickPh->setVisible(false);
    }
    if (auto last = store().getValue("lastPassword"); !last.isNullish()) {
        passwordField_->setText(last.toText());
        if (passPh) passPh->setVisible(false);
    }
    startNick_ = loginField_->text();
    startPassword_ = passwordField_->text();
    if (auto eye = passwordGroup_->getChild<pf::MovieClip>("passVisibleButton")) eye->gotoAndStop(2);
    ShellLayout::onClick(passwordGroup_->getChildByName("passVisibleButtonBox"), layoutOwner_, [this] {
        if (auto* s = getStage()) s->setFocus(nullptr);
        passwordField_->setDisplayAsPassword(!passwordField_->displayAsPassword());
        setPasswordLook(true);
    });
    bindField(nickGroup, false);
    bindField(passwordGroup_, true);
    if (auto button = bg.getChild<pf::MovieClip>("loginButton")) {
        if (auto txt = button->getChild<pf::TextField>("txt")) {
            txt->setText(ResourceBundle::get("connect"));
            txt->setMouseEnabled(false);
        }
        ShellLayout::onClick(button, layoutOwner_, [this] { onLogin(); });
    }
    ShellLayout::onClick(bg.getChildByName("lostPassword"), layoutOwner_,
                         [this] { addScreen(std::make_shared<RememberPasswordScreen>()); });
    auto create = bg.getChild<pf::MovieClip>("createProfile");
    ShellLayout::onClick(create, layoutOwner_,
                         [this] { addScreen(std::make_shared<CreateProfileScreen>()); });
    if (create) {
        if (auto v = create->getChild<pf::TextField>("coinValue"))
            v->setText(std::to_string(RemoteConfigFirebase::getInt("INITIAL_BONUS_NEW_DEVICE", 950)) + "*");
        if (store().hasKey("nonGuestAlreadyUsed"))
            for (const char* n : {"coinValue", "coin", "coinDesc"})
                if (auto c = create->getChildByName(n)) c->setVisible(false);
    }
}

void LoginScreen::signInWithSlot(int n) {
    auto slot = SavedAccounts::slot(n);
    if (!slot) return;
    if (slot->password.empty()) {
        showForm(slot->alias);
        return;
    }
    store().setValue("lastLogin", slot->alias);
    store().setValue("lastPassword", slot->password);
    login(slot->alias, slot->password);
}

void LoginScreen::showForm(const std::string& nick) {
    wantToLogAsOther = true;
    dropLayout();
    init();
    if (!loginField_ || !background) return;
    loginField_->setText(nick);
    startNick_.clear();
    if (auto group = background->getChild<pf::MovieClip>("loginField"))
        if (auto ph = group->getChild<pf::TextField>("text2")) ph->setText("");
}

void LoginScreen::askToForget(int n) {
    forgetIndex_ = n;
    auto slot = SavedAccounts::slot(n);
    const std::string text =
        ResourceBundle::get(slot && slot->guest ? "removeGuestAccountMessage" : "removeAccountMessage");
    std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
    showChoiceOverlay(
        text, std::string("no"), "yes", [](pf::Event&) { closeChoiceOverlay(); },
        [weak](pf::Event&) {
            closeChoiceOverlay();
            auto me = weak.lock();
            if (!me) return;
            SavedAccounts::forget(me->forgetIndex_);
            me->dropLayout();
            me->init();
        });
}

void LoginScreen::goBack() {
    if (keyboardActive) {
        if (auto* s = getStage()) s->setFocus(nullptr);
        keyboardActive = false;
        return;
    }
    if (wantToLogAsOther && SavedAccounts::slot(1)) {
        wantToLogAsOther = false;
        dropLayout();
        init();
        return;
    }
    if (SavedAccounts::slot(1)) {
        dropLayout();
        wantToLogAsOther = false;
    }
    Screen::goBack();
}

void LoginScreen::languageChanged() {
    if (!background) return;
    Screen::languageChanged();
    if (!background) return;
    try {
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
    wantToLogAsOther = false;
}

// ---------------------------------------------------------------- sign-in requests

void LoginScreen::onLogin(const std::string& nickArg, const std::string& passwordArg) {
    if (background)
        if (auto* s = getStage()) s->setFocus(nullptr);
    store().setValue("facebookConnect", false);
    std::string nick = nickArg, password = passwordArg;
    if (nick.empty() || password.empty()) {
        nick = loginField_ ? loginField_->text() : std::string();
        password = passwordField_ ? passwordField_->text() : std::string();
    }
    if (nick.empty() || nick == lower(ResourceBundle::get("emailOrNickUpper")) || password.empty()) {
        onLoginErrorCode("", "invalidLogin");
        return;
    }
    store().setValue("lastLogin", nick);
    store().setValue("lastPassword", password);
    // A user who keeps no password on the device has it only in memory until the sign-in ends.
    if (!store().getBoolean("notKeepConnected")) store().save();
    if (connection().isConnected())
        doLogin(nick, password);
    else
        onConnectionError();
}

void LoginScreen::onConnectionError() {
    auto& c = connection();
    std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
    auto id = std::make_shared<pf::ListenerId>(0);
    *id = c.addEventListener(
        DIVUSharedController::COMPLETE_EVENT,
        [weak, id](pf::Event&) {
            if (auto* ctl = DIVUSharedController::getInstance()) ctl->removeEventListener(*id);
            if (auto me = weak.lock()) me->doLogin();
        },
        lifeOwner_);
    Entry::getConnection();
}

void LoginScreen::doLogin(const std::string& nickArg, const std::string& passwordArg) {
    loggedIn = DIVUUser::isLogged();
    std::string nick = nickArg, password = passwordArg;
    if (Entry::solitaireAutoLogin) {
        DIVUUser::setInstance(nullptr);
        nick = store().getString("lastLogin");
        password = store().getString("lastPassword");
        if (nick.empty()) {
            createFakeUser();
            if (Screen* a = activeScreen()) a->reinit();
            return;
        }
    }
    if (nick.empty()) {
        if (!loginField_) return;
        nick = ZTStringUtils::removeInvalidCharacters(lower(loginField_->text()));
    }
    if (!DIVUUser::isLogged()) {
        if (password.empty() && passwordField_) password = ZTStringUtils::trim(passwordField_->text());
        login(nick, password);
        loggedIn = true;
    } else {
        goBack();
    }
}

void LoginScreen::login(const std::string& nick, const std::string& password) {
    if (!Entry::splashOnScreen) showSimpleLoading();
    connection().propagateMethod("MobileLoginHandler.checkAppVersion",
                                 {Entry::getAppVersion(), DeviceID::getDeviceOS(), Entry::getAppGameType()});
    if (nick.find('@') != std::string::npos) store().setValue("loginMethod", "email");
    shared->propagateMethod("MobileLoginHandler.login",
                            {lower(ZTStringUtils::trim(nick)), ZTStringUtils::trim(password),
                             DeviceID::getDeviceID(), DeviceID::getDeviceOS()});
}

bool LoginScreen::autoLogin(const std::string& nick, const std::string& password) {
    if (DIVUUser::isLogged()) return false;
    login(nick, password);
    loggedIn = true;
    return true;
}

void LoginScreen::googleConnect() {
    if (isGoolgeConnecting) return;
    isGoolgeConnecting = true;
    lifeOwner_.delayedCall(2, [this] { isGoolgeConnecting = false; });
    store().setValue("loginMethod", "google");
    if (hasPreviousUsers) store().setValue("notKeepConnected", false);
    time_ = nowMs();
    showSimpleLoading();
    try {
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

void LoginScreen::onGoogleResponse(const std::shared_ptr<DIVUUser>& user) {
    removeSimpleLoading();
    if (user) {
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

void LoginScreen::profileCreationError(const std::string& error) {
    logger().info("profileCreationError: {}", error);
    removeSimpleLoading();
    isGoolgeConnecting = false;
    if (error == "ANOTHER_ERROR") {
        onError(ResourceBundle::get("googleAccessDeny3"));
    } else if (error.find('@') != std::string::npos) {
        onError(error);
    } else if (time_ > 0 && nowMs() - time_ < 300) {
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
    ExtensionManager::getFB().login([weak](bool success, bool, const std::string&) {
        auto me = weak.lock();
        if (!me) return;
        removeSimpleLoading();
        if (!success) return;
        ExtensionManager::getFB().getUserId([weak](const std::string& id) {
            auto self = weak.lock();
            if (!self) return;
            facebookID = id;
            accessToken = ExtensionManager::getFB().getAccessToken();
            self->shared->propagateMethod(
                "MobileLoginHandler.facebookConnect",
                {facebookID, accessToken, DeviceID::getDeviceID(), DeviceID::getDeviceOS(),
                 FacebookExtension::gameRequestFriendId, static_cast<bool>(DIVUUser::getInstance()), false});
        });
    });
}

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
        std::string site = ResourceBundle::getConf("site_url_" + Entry::getEnviroment());
        if (auto p = site.find("http://"); p != std::string::npos) site.replace(p, 7, "https://");
        const std::string token = ExtensionManager::getFB().getAccessToken();
        const std::string back = site + "facebook/app" + "/?" + Entry::URL;
        ShellLinks::openInBrowser(
            site + "index.jsp?page=facebook_associate" + "&facebook_user_id=" + facebookID +
            "&access_token=" + pf::URLRequest::escape(token) +
            "&facebook_app_url=" + pf::URLRequest::escape(back) + "&signed_request=" + "&new_user=true");
    });
    scaleObj(dialog);
    if (Screen* a = activeScreen())
        a->addChild(dialog);
    else
        showOnStage(dialog);
}

void LoginScreen::onUserRegistered(const std::shared_ptr<DIVUUser>& user, const std::string& password,
                                   const std::string& email) {
    removeSimpleLoading();
    if (!user) return;
    user->setPassword(password);
    user->setEmail(email);
    if (Screen* a = activeScreen()) a->addScreen(std::make_shared<ProfileOKScreen>(user));
}

void LoginScreen::chooseNick(const pf::ListPtr& users) {
    if (DIVUUser::isLogged() || !users) return;
    removeSimpleLoading();
    const bool land = isLandscape();
    auto box = pf::ClipLibrary::createAs<pf::MovieClip>("LightBox");
    box->gotoAndStop(land ? 2 : 1);
    auto header = pf::ClipLibrary::createAs<pf::MovieClip>("ChooseNick");
    const double rowH = 135;
    const double count = static_cast<double>(users->size());
    const double designW = land ? 1137 : 640;
    const double listH = land ? (rowH * count > 435 ? 435.0 : rowH * count + 10) : rowH * count;
    header->setX((designW - 495) / 2);
    header->setY(
        std::max(0.0, (getMaxH() - (header->height() + rowH * std::min(count, land ? 3.0 : count))) / 2));
    box->addChild(header);
    auto rows = std::make_shared<pf::Sprite>();
    rows->setName("rows");
    rows->setX(header->x());
    rows->setY(header->y() + header->height());
    box->addChild(rows);
    if (land) rows->setScrollRect(pf::Rectangle(0, 0, 495, listH));
    std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
    auto closeIt = [weak] {
        auto me = weak.lock();
        if (!me) return;
        removeFromParent(me->overlay_);
        me->overlay_.reset();
    };
    ShellLayout::onClick(header->getChildByName("hitbox"), lifeOwner_, closeIt);
    double y = 0;
    for (const auto& v : *users) {
        auto u = v.recordAs<DIVUUser>();
        if (!u) continue;
        auto row = pf::ClipLibrary::createAs<pf::MovieClip>("ChooseNickUser");
        std::string origin = u->name;
        if (origin == "ANTIGO" || origin == "NORMAL" || origin == "CONVIDADO") origin = "ZENTARO";
        if (auto avatar = row->getChild<pf::MovieClip>("avatar")) {
            avatar->setMouseEnabled(false);
            DIVUUser::getUserAvatar(u->alias, avatar, {}, u->avatar);
        }
        if (auto nick = row->getChild<pf::TextField>("nick")) {
            nick->setText(u->alias);
            const int len = static_cast<int>(pf::utf16Length(u->alias));
            if (u->alias.find('.') != std::string::npos && len >= 3) {
                pf::TextFormat grey;
                grey.color = 0xAAAAAA;
                grey.italic = true;
                nick->setTextFormat(grey, len - 3, len);
            }
        }
        if (auto email = row->getChild<pf::TextField>("email")) email->setText(u->email);
        for (const char* n : {"brand", "avatarBrand"})
            if (auto b = row->getChild<pf::MovieClip>(n)) b->gotoAndStop(origin);
        row->setY(y);
        y += rowH;
        const std::string nick = u->alias + (origin == "ZENTARO" ? ".br" : "");
        const std::string password = u->password;
        ShellLayout::onClick(row->getChildByName("hitbox"), lifeOwner_, [weak, nick, password, closeIt] {
            auto me = weak.lock();
            if (!me || !me->clickEnabled_) return;
            store().setValue("lastLoginChoice", nick);
            me->onLogin(nick, password);
            closeIt();
        });
        rows->addChild(row);
    }
    scaleObj(box);
    overlay_ = box;
    if (Screen* a = activeScreen())
        a->addChild(box);
    else
        showOnStage(box);
}

void LoginScreen::kickOldUserAndLogin() {
    hideErrorOverlay();
    showSimpleLoading();
    std::string nick = store().getString("lastLogin"), password = store().getString("lastPassword");
    bool social = false;
    if (store().getBoolean("facebookConnect") && (nick.empty() || password.empty() || nick == facebookID)) {
        nick = facebookID;
        password = accessToken;
        social = true;
    }
    shared->propagateMethod("MobileLoginHandler.forceLogin",
                            {lower(ZTStringUtils::trim(nick)), ZTStringUtils::trim(password),
                             DeviceID::getDeviceID(), DeviceID::getDeviceOS(), social});
}

// ---------------------------------------------------------------- failures

void LoginScreen::hideErrorOverlay() {
    if (errorOverlay_) errorOverlay_->setVisible(false);
}

void LoginScreen::showErrorOverlay(const std::string& code, const std::string& message) {
    if (!errorOverlay_) return;
    auto& ov = *errorOverlay_;
    const bool land = isLandscape();
    const bool known = code == "invalidLogin" || code == "youAreBlocked" || code == "userAlreadyInUse";
    const std::string label = code + (land ? "_landscape" : "");
    if (known && ov.frameOfLabel(label) > 0) {
        ov.gotoAndStop(label);
    } else {
        ov.gotoAndStop(land ? 8 : 1);
        if (auto texto = ov.getChild<pf::TextField>("texto")) texto->setText(message);
    }
    for (const char* n : {"label", "labelYes", "labelNo"})
        if (auto l = std::dynamic_pointer_cast<pf::InteractiveObject>(ov.getChildByName(n)))
            l->setMouseEnabled(false);
    auto hide = [this] { hideErrorOverlay(); };
    ShellLayout::onClick(ov.getChildByName("close"), layoutOwner_, hide);
    if (known && code == "youAreBlocked") {
        ShellLayout::onClick(ov.getChildByName("okButton"), layoutOwner_, [this] {
            hideErrorOverlay();
            connection().propagateMethodCallback("MobileLoginHandler.getSupportLink",
                                                 [](const pf::Value& url) {
                                                     if (!url.isNullish()) openWebViewer(url.toText());
                                                 });
        });
    } else if (known && code == "userAlreadyInUse") {
        ShellLayout::onClick(ov.getChildByName("yesButton"), layoutOwner_, [this] { kickOldUserAndLogin(); });
        ShellLayout::onClick(ov.getChildByName("noButton"), layoutOwner_, hide);
    } else {
        ShellLayout::onClick(ov.getChildByName("okButton"), layoutOwner_, hide);
    }
    ov.setAlpha(1);
    ov.setVisible(true);
    translateTexts(&ov);
    removeSimpleLoading();
    addButtonFeedback(&ov);
    setVisible(true);
}

void LoginScreen::onLoginErrorCode(const std::string& message, const std::string& code) {
    if (!background) init();
    removeSimpleLoading();
    loggedIn = false;
    if (code == "invalidLogin") {
        store().setValue("lastLogin", pf::Value::null());
        store().setValue("lastPassword", pf::Value::null());
        store().save();
    }
    showErrorOverlay(code, message);
}

void LoginScreen::onError(std::string text) {
    if (text == "Facebook Connect Error") {
        text = ResourceBundle::get("facebookError");
        try {
            ExtensionManager::getFB().logout();
        } catch (...) {
        }
        if (auto* form = dynamic_cast<CreateProfileScreen*>(activeScreen())) form->onError("facebookError");
    }
    removeSimpleLoading();
    loggedIn = false;
    if (!background) init();
    showErrorOverlay({}, text);
}

void LoginScreen::onLoginError(const std::string& message) {
    removeSimpleLoading();
    loggedIn = false;
    onError(message);
    setVisible(true);
}

void LoginScreen::onErrorMessage(const std::string& message) {
    onError(message);
}

void LoginScreen::onUserAlreadyConnected(const std::string&) {
    onLoginErrorCode("", "userAlreadyInUse");
}

// ---------------------------------------------------------------- after a sign-in

void LoginScreen::onLoginOk(const std::shared_ptr<DIVUUser>& user) {
    if (!user) return;
    auto& st = store();
    DIVUUser::setInstance(user);
    if (!user->isNewUser() && !st.hasKey("oldUser")) st.setValue("oldUser", true);
    st.setValue("first_access_fast_game_config_enable", false);
    st.save();
    try {
        if (user->avatar == "av01" && !st.hasKey(user->alias + "_av_head")) {
            pf::Value local = st.getValue("localNotLoggedUser");
            if (user->isNewUser() && local.isBytes()) onLoadedAvatar(local.bytes());
            // A random avatar of free items needs the avatar editor, which is not in this build.
        }
    } catch (...) {
    }
    if (!st.hasKey("enablePortraitGame") &&
        RemoteConfigFirebase::getString("force_landscape_newuser") == "true")
        st.setValue("enablePortraitGame", false);
    loggedIn = true;
    const bool social = st.getBoolean("facebookConnect");
    st.setValue("facebookConnect", false);
    st.setValue("havePassport", user->passportUser());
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
    UserCredit::userCoinsCache = static_cast<double>(user->coins);
    if (Screen* a = activeScreen()) a->updateCoins();
    // The screens show the signed-in state.
    if (Screen* a = activeScreen()) {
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
        st.setValue("nonGuestAlreadyUsed", true);
        st.save();
    }
    const std::string method = st.getString("loginMethod", "nick");
    track(EventAnalytics::LOGIN, pf::Map({{"method", method}, {"user_id", user->id}}));
    ExtensionManager::getAttributionExtension().setCustomUserId(user->id);
    std::optional<std::string> token = ExtensionManager::getInstance().getPushExtension().getPushToken();
    lifeOwner_.delayedCall(1, [user, token, method] {
        if (token && !token->empty())
            connection().propagateMethod("MobileLoginHandler.setPushToken", {*token, Entry::getAppId()});
        std::string locale = ResourceBundle::getUserPreferredLocale();
        if (!locale.empty() && locale[0] == '_') locale.erase(0, 1);
        ExtensionManager::getInstance().getPushExtension().setTag(
            {{"passaport", user->passportUser() ? "true" : "false"}, {"locale", locale}});
        auto& analytics = ExtensionManager::getAnalytics();
        analytics.setFirebaseUserId(user->id);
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
        if (!ads.isRewardedVideoReady()) ads.loadRewardedVideo(true);
        if (ShellLayout::streakEnabled())
            connection().propagateMethod("MobileLoginHandler.setTimezoneOffset",
                                         {ShellLayout::timezoneOffsetMinutes()});
    });
    std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
    TermsDialog::show(*user, [weak] {
        if (auto me = weak.lock()) me->postLoginAction();
    });
    if (st.getBoolean("GOOGLE_GAMES_ENABLED") || st.getBoolean("GOOGLE_GAMES_V1_ENABLED"))
        ExtensionManager::getInstance().getGamesExtension();
}

void LoginScreen::onLoadedAvatar(const pf::ByteArrayPtr& png) {
    auto picture = pf::BitmapData::decode(*png);
    if (!picture || picture->width() == 0 || picture->height() == 0) return;
    // The editor's picture: 166 × 218, sent as a JPEG at quality 80 one second later.
    auto scaled = pf::BitmapData::create(166, 218, true, 0);
    pf::Matrix m;
    m.scale(166.0 / picture->width(), 218.0 / picture->height());
    scaled->draw(*picture, m, nullptr, "", nullptr, true);
    auto jpeg = std::make_shared<pf::ByteArray>(scaled->encode(scaled->rect(), "jpeg", 80));
    DIVUUser::saveEncodedAvatar(scaled, jpeg);
    lifeOwner_.delayedCall(1, [jpeg] {
        connection().propagateMethod("MobileLoginHandler.saveAvatarMaker", {jpeg, pf::Value::null(), false});
    });
}

void LoginScreen::postLoginAction() {
    auto& c = connection();
    if (TermsDialog::termAcceptedNow) c.propagateMethod("MobileLoginHandler.acceptUserTerms", {false});
    pf::Event done(COMPLETE);
    dispatchEvent(done);
    c.propagateMethod("MobileLoginHandler.setFalatrixStatus",
                      {store().getString("lastFalatrixStatus", "ONLINE")});
    Screen* a = activeScreen();
    const bool editor = a && (a->is(ScreenKind::AvatarMaker) ||
                              (a->parentScreen() && a->parentScreen()->is(ScreenKind::AvatarMaker)));
    if (!editor) {
        resumePlay();
        c.propagateMethod("MobileLoginHandler.checkDailyBonus",
                          {RemoteConfigFirebase::getString("DAILY_BONUS_VALUES", "100,200,300,400,500")});
    } else {
        showAfterBonus = true;
        resumePlay();
    }
    if (Entry::FORCE_ENV)
        c.propagateMethod("MobileLoginHandler.setDeviceLocale", {ResourceBundle::getUserPreferredLocale()});
    const int waiting = GameFinalScreen::offlineCoinsToGet;
    if (waiting > 0) {
        // The coins stay waiting until the server has accepted them.
        CoinsManager::incrementUserCash(
            [waiting](const pf::Value& answer) {
                if (answer.isNullish()) return;
                GameFinalScreen::offlineCoinsToGet =
                    std::max(0, GameFinalScreen::offlineCoinsToGet - waiting);
                if (Screen* s = activeScreen()) s->onGotCoins(answer.toNumber());
            },
            waiting, pf::Value::null(), pf::Value::null());
        lifeOwner_.delayedCall(3, [] {
            if (Screen* s = activeScreen()) s->updateCoins();
        });
    }
}

void LoginScreen::passportActivated() {
    if (auto user = DIVUUser::getInstance()) user->setPassportUser(true);
    ExtensionManager::getAds().destroyAd();
    if (Screen* a = activeScreen()) {
        a->updateCoins();
        a->checkPassport();
    }
}

// ---------------------------------------------------------------- resume

void LoginScreen::updateResumePlayData(const pf::ListPtr& record) {
    if (!record || record->size() < 6) return;
    LobbySelection::selectedRoomType = (*record)[4].toText();
    LobbySelection::selectedGameType = lower((*record)[5].toText());
    store().setValue("lastGameData", pf::Value(record));
}

void LoginScreen::onGameResume(const pf::Value&) {
    curClassName = LISTENER;
    removeSimpleLoading();
}

void LoginScreen::closeLoginScreens() {
    Screen* a = activeScreen();
    if (a == this) {
        close();
    } else if (a && dynamic_cast<CreateProfileScreen*>(a)) {
        a->close();
        close();
    }
    if (Screen* b = activeScreen(); b && b->typeName() == "AskProfileScreen") b->close();
}

void LoginScreen::openRoom(const std::string& game, const std::string& roomType) {
    // The lobby's room screens are not in this build: the game stays selected on the game choice.
    logger().info("resume: game {} room {} stays selected on the game choice", game, roomType);
    Entry::removeSplash();
}

void LoginScreen::resumePlay() {
    closeLoginScreens();
    auto& st = store();
    pf::Value stored = st.getValue("lastGameData");
    pf::ListPtr record = stored.isList() ? stored.list() : nullptr;
    if (record && (record->size() < 6 || !GameType::isGameAvailable((*record)[5].toText()))) record.reset();
    pf::Value tournament = st.getValue("tournamentResumeData");
    auto& attribution = ExtensionManager::getAttributionExtension();
    std::optional<std::string> deepLink = attribution.getDeepLink();
    if (!record && !deepLink && !tournament.isList()) return;

    bool linkGame = false;
    std::string linkGameType, inviter;
    pf::Value linkTable, linkPosition;
    if (deepLink) {
        pf::MapPtr params = attribution.getDeepLinkParams();
        std::string game = params ? params->get("game_type").toText() : std::string();
        if (params && !params->get("game_type").isNullish() && GameType::isGameAvailable(game)) {
            linkGame = true;
            linkGameType = game;
            linkTable = params->get("table");
            linkPosition = params->get("position");
            inviter = params->get("user_name").toText();
            auto user = DIVUUser::getInstance();
            if (!user || inviter != user->alias) {
                record = pf::List::make({pf::Value(), pf::Value(), pf::Value(), linkTable,
                                         params->get("room_type"), pf::Value(game), pf::Value(), pf::Value(),
                                         linkTable});
                LobbySelection::selectedRoomType = params->get("room_type").toText();
                LobbySelection::selectedGameType = lower(game);
            }
        } else if (params && !params->get("inlink").isNullish()) {
            logger().info("internal link {} waits for the news feed", params->get("inlink").toText());
        }
    }
    if (!record && tournament.isList() && tournament.list()->size() > 3) {
        const auto& t = *tournament.list();
        const double now = static_cast<double>(pf::EventLoop::current().wallNow());
        if (now - t[3].toNumber() < 2.0 * 60 * 60 * 1000) {
            record = pf::List::make({pf::Value(), pf::Value(), pf::Value(), pf::Value(), t[1], t[0],
                                     pf::Value(), pf::Value(), t[2]});
            if (!GameType::isGameAvailable(t[0].toText())) return;
            LobbySelection::selectedRoomType = t[1].toText();
            LobbySelection::selectedGameType = lower(t[0].toText());
        }
    }
    if (record && !LobbySelection::selectedRoomType) LobbySelection::selectedRoomType = (*record)[4].toText();
    if (record) DIVUSharedController::log("resume data: " + pf::Value(record).toText());
    const std::string room = record ? (*record)[4].toText() : LobbySelection::selectedRoomType.value_or("");
    if (record && room == "TORNEIO") {
        // The tournament screens are not in this build.
        logger().info("tournament resume waits for the tournament screens");
        return;
    }
    if (record && room == "TREINO") {
        curClassName = ROOM_LISTENER;
        removeSimpleLoading();
        Entry::removeSplash();
        showSimpleLoading();
        std::string game = (*record)[5].toText();
        std::transform(game.begin(), game.end(), game.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
        shared->propagateMethodCallback("MobileLoginHandler.resumeSingleGame",
                                        [weak](const pf::Value& r) {
                                            if (auto me = weak.lock()) me->onGameResume(r);
                                        },
                                        {pf::Value(game), pf::Value((*record)[3].toInt()),
                                         pf::Value((*record)[2].toInt()), (*record)[0], (*record)[1]});
    } else if (LobbySelection::selectedRoomType.value_or("") == "TREINO") {
        curClassName = ROOM_LISTENER;
        removeSimpleLoading();
        Entry::removeSplash();
        showSimpleLoading();
    } else if (!facebookID.empty() && Entry::isInvokedFacebook() && !deepLink) {
        Entry::processIncomingRequest(*this, Entry::invokeUrl);
    } else if (LobbySelection::selectedGameType || LobbySelection::selectedRoomType) {
        openRoom(LobbySelection::selectedGameType.value_or(""),
                 LobbySelection::selectedRoomType.value_or(""));
    }
    if (linkGame) {
        if (LobbySelection::selectedRoomType.value_or("") == "GALERA")
            answerInvitation(linkGameType, inviter, linkTable, linkPosition);
        attribution.clearDeepLink();
    }
}

void LoginScreen::answerInvitation(const std::string& game, const std::string& inviter,
                                   const pf::Value& table, const pf::Value& position) {
    showSimpleLoading();
    connection().propagateMethodWithErrorCallback(
        "MobileLoginHandler.acceptInviteGalera", [](const pf::Value&) { removeSimpleLoading(); },
        [](const pf::Value& error) {
            removeSimpleLoading();
            const std::string text = error.toText();
            const auto blank = text.find(' ');
            const std::string shown =
                blank == std::string::npos
                    ? ResourceBundle::get(text)
                    : ResourceBundle::get(text.substr(0, blank), text.substr(blank + 1));
            showOverlay(shown);
        },
        pf::List::make({pf::Value(game), pf::Value(inviter), pf::Value(table.toInt()), position}));
}

}  // namespace zt
