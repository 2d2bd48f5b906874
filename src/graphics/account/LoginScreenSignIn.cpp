// The sign-in screen's requests by nick or e-mail, the sign-up answer, the account choice and the failures.
#include "graphics/account/LoginScreen.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "extension/FacebookExtension.h"
#include "game/DIVUUser.h"
#include "graphics/account/CreateProfileScreen.h"
#include "graphics/account/LoginScreenInternal.h"
#include "graphics/account/ProfileOKScreen.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/ClipLibrary.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using detail::login::connection;
using detail::login::lower;
using detail::login::removeFromParent;
using detail::login::store;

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
    store().save();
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

// ---------------------------------------------------------------- sign-up and account choice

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
    // Landscape: a drag panel, so that every account is reachable however many there are; while it is
    // dragged, the rows take no taps. Portrait: the rows stacked under the header.
    auto rowsView = std::make_shared<pf::Sprite>();
    rowsView->setName("rows");
    rowsView->setX(header->x());
    rowsView->setY(header->y() + header->height());
    box->addChild(rowsView);
    std::shared_ptr<pf::Sprite> rows = rowsView;
    std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
    accountPanel_.reset();
    clickEnabled_ = true;
    if (land) {
        // The panel's whole window takes the touch that starts a drag, also between the rows.
        rowsView->graphics().beginFill(0x000000, 0);
        rowsView->graphics().drawRect(0, 0, 495, listH);
        rowsView->graphics().endFill();
        auto enable = [weak](pf::Event*) {
            if (auto me = weak.lock()) me->clickEnabled_ = true;
        };
        auto disable = [weak](pf::Event*) {
            if (auto me = weak.lock()) me->clickEnabled_ = false;
        };
        accountPanel_ = std::make_unique<DragableObject>(
            rowsView, [] {}, [] {}, enable, disable, false, false, pf::Rectangle(0, 0, 495, listH), -1, true);
        rows = accountPanel_->_container;
    }
    auto closeIt = [weak] {
        auto me = weak.lock();
        if (!me) return;
        removeFromParent(me->overlay_);
        me->overlay_.reset();
        me->accountPanel_.reset();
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
        if (auto texto = ov.getChild<pf::TextField>("texto")) {
            texto->setText(Dialog::shownText(message));
            Dialog::endVisibleText(*texto);
        }
    }
    for (const char* n : {"label", "labelYes", "labelNo"})
        if (auto l = std::dynamic_pointer_cast<pf::InteractiveObject>(ov.getChildByName(n)))
            l->setMouseEnabled(false);
    // The buttons do what this error asks, and only that: the handlers of an earlier one go.
    errorOverlayOwner_.cancelAll();
    auto hide = [this] { hideErrorOverlay(); };
    ShellLayout::onClick(ov.getChildByName("close"), errorOverlayOwner_, hide);
    if (known && code == "youAreBlocked") {
        ShellLayout::onClick(ov.getChildByName("okButton"), errorOverlayOwner_, [this] {
            hideErrorOverlay();
            connection().propagateMethodCallback("MobileLoginHandler.getSupportLink",
                                                 [](const pf::Value& url) {
                                                     if (!url.isNullish()) openWebViewer(url.toText());
                                                 });
        });
    } else if (known && code == "userAlreadyInUse") {
        ShellLayout::onClick(ov.getChildByName("yesButton"), errorOverlayOwner_,
                             [this] { kickOldUserAndLogin(); });
        ShellLayout::onClick(ov.getChildByName("noButton"), errorOverlayOwner_, hide);
    } else {
        ShellLayout::onClick(ov.getChildByName("okButton"), errorOverlayOwner_, hide);
    }
    ov.setAlpha(1);
    ov.setVisible(true);
    translateTexts(&ov);
    removeSimpleLoading();
    addButtonFeedback(&ov);
    // On top of the stage, not inside the layout: during the automatic sign-in the layout is not
    // on the stage at all, and the user must still see why the sign-in failed.
    if (auto* stage = getStage()) {
        if (background) background->releaseChild(errorOverlay_.get());
        stage->addChild(errorOverlay_);
        scaleObj(errorOverlay_.get());
    }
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

}  // namespace zt
