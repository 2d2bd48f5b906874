// The sign-in screen's views: the saved accounts or the form with its fields.
#include "graphics/account/LoginScreen.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/account/CreateProfileScreen.h"
#include "graphics/account/LoginScreenInternal.h"
#include "graphics/account/RememberPasswordScreen.h"
#include "graphics/account/SavedAccounts.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using detail::login::lower;
using detail::login::store;

namespace {

/// A message as the placeholder shows it: without its first ":", in lower case.
std::string placeholderOf(const std::string& text) {
    // Takes the copy "Password: " to "Password ", then trims and lowers it to "password". Only the
    // first colon goes; a second one stays in the text.
    std::string t = text;
    if (auto p = t.find(':'); p != std::string::npos) t.erase(p, 1);
    return lower(ZTStringUtils::trim(t));
}

}  // namespace

// ---------------------------------------------------------------- layout

void LoginScreen::chooseView() {
    // The saved accounts are offered only if slot 1 is filled and the user has not asked for
    // another account; fillView relies on this same flag later.
    hasPreviousUsers = SavedAccounts::slot(1).has_value() && !wantToLogAsOther;
    const bool land = isLandscape();
    if (hasPreviousUsers) {
        // The frame label ends in the number of accounts: two in landscape give
        // "vexa_last_users_land2". The lower bound of 1 keeps a count of 0 from naming a frame
        // ending in 0.
        const int k = std::max(1, SavedAccounts::count());
        background->gotoAndStop(std::string("vexa_") + (land ? "last_users_land" : "last_users_port") +
                                std::to_string(k));
    } else if (land) {
        background->gotoAndStop("vexa_land");
        // The sign-up button has a frame of its own for landscape, and it has to be set after the
        // background's frame, which brings the button in.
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
        // Hidden at the start; the error overlay stays so until there is an error to show.
        for (const char* n : {"apple", "errorOverlay", "facebook_circle"})
            if (auto c = bg.getChildByName(n)) c->setVisible(false);
        setVisible(true);
        // These are decoration: with the mouse off, a tap on them goes through to what lies
        // beneath, such as "bg", which takes the focus off the fields.
        for (const char* n : {"logo", "brand", "since", "enterTxt", "connectWith"})
            if (auto c = std::dynamic_pointer_cast<pf::InteractiveObject>(bg.getChildByName(n))) {
                c->setMouseEnabled(false);
                // A container's children take taps on their own, so they are switched off
                // separately.
                if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(c))
                    cc->setMouseChildren(false);
            }
        if (auto brand = bg.getChild<pf::MovieClip>("brand")) ShellLayout::gotoLocale(*brand);
        addChild(background);
        // Kept in a member because the overlay may be moved to the stage; dropLayout then has to
        // remove it apart from the background.
        errorOverlay_ = bg.getChild<pf::MovieClip>("errorOverlay");
        ShellLayout::onClick(bg.getChildByName("bg"), layoutOwner_, [this] {
            if (auto* s = getStage()) s->setFocus(nullptr);
        });
        // Must agree with the frame chooseView picked, since each branch looks up clips that only
        // its own frames need to hold.
        if (hasPreviousUsers)
            fillSaved(SavedAccounts::count());
        else
            fillForm();
        ShellLayout::onClick(bg.getChildByName("back"), layoutOwner_, [this] {
            if (auto* s = getStage()) s->setFocus(nullptr);
            // Cleared before goBack, which would otherwise take the tap as a request to close the
            // keyboard and stop there.
            keyboardActive = false;
            goBack();
        });
        ShellLayout::onClick(bg.getChildByName("facebook"), layoutOwner_, [this] { facebookConnect(); });
        ShellLayout::onClick(bg.getChildByName("google"), layoutOwner_, [this] { googleConnect(); });
        if (auto g = bg.getChildByName("google")) g->setVisible(true);
        if (auto fbText = bg.getChildByName("fbText")) fbText->setVisible(false);
    } catch (const std::exception& e) {
        // An exception ends the filling but not the screen: it is logged, and the background and
        // button feedback are still set up.
        DIVUSharedController::log(std::string("login init error: ") + e.what() + "\n" + Logger::stackTrace(),
                                  DIVUSharedController::ERROR);
    }
    initBackground();
    addButtonFeedback(this);
}

void LoginScreen::fillSaved(int k) {
    auto& bg = *background;
    // Slots count from 1, and slot n belongs to the clips "user" + n and "forgetButton" + n. A
    // missing slot or clip is skipped without moving the others up.
    for (int n = 1; n <= k; ++n) {
        auto slot = SavedAccounts::slot(n);
        auto entry = bg.getChild<pf::MovieClip>("user" + std::to_string(n));
        if (!slot || !entry) continue;
        if (auto alias = entry->getChild<pf::TextField>("alias")) alias->setText(slot->alias);
        if (auto avatar = entry->getChild<pf::MovieClip>("avatar")) {
            avatar->gotoAndStop("inGame");
            DIVUUser::getUserAvatar(slot->alias, avatar);
        }
        // Only the number is captured; signInWithSlot reads the slot again at the tap, so it works
        // with what is stored then.
        ShellLayout::onClick(entry, layoutOwner_, [this, n] { signInWithSlot(n); });
        ShellLayout::onClick(bg.getChildByName("forgetButton" + std::to_string(n)), layoutOwner_,
                             [this, n] { askToForget(n); });
    }
    ShellLayout::onClick(bg.getChildByName("otherButton"), layoutOwner_, [this] {
        // The flag has to be set before init, so that chooseView picks the form, and the old
        // layout has to go, or init returns early.
        wantToLogAsOther = true;
        dropLayout();
        init();
    });
}

// Wires one field of the form; password selects the few differences between the two. A group
// without an input is left alone, and a missing placeholder is tolerated by the handlers.
void LoginScreen::bindField(const std::shared_ptr<pf::MovieClip>& group, bool password) {
    auto input = group->getChild<pf::TextField>("text");
    auto placeholder = group->getChild<pf::TextField>("text2");
    auto destaque = group->getChildByName("destaque");
    if (!input) return;
    // The handlers hold raw pointers, so the field does not own itself through its own listeners.
    // They are valid while the layout stands: dropLayout cancels layoutOwner_ before it releases
    // the clips.
    pf::TextField* in = input.get();
    pf::TextField* ph = placeholder.get();
    input->addEventListener(
        pf::FocusEvent::FOCUS_IN,
        [this, destaque, password, in](pf::Event&) {
            if (destaque) destaque->setVisible(true);
            if (password) {
                setPasswordLook(true);
                removeTextPass(*in);
            }
        },
        layoutOwner_);
    // A starting text (a prefilled one included) goes at a tap, until the user changed it.
    ShellLayout::onClick(input, layoutOwner_, [this, password, in] {
        if (password)
            removeTextPass(*in);
        else
            removeText(*in);
    });
    input->addEventListener(
        pf::FocusEvent::FOCUS_OUT,
        [this, destaque, password](pf::Event&) {
            if (destaque) destaque->setVisible(false);
            if (password) setPasswordLook(false);
        },
        layoutOwner_);
    input->addEventListener(
        pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
        [this, password, in](pf::Event&) {
            keyboardActive = true;
            // Where the keyboard covers the stage, the whole background is lifted: by 100 in
            // landscape, and in portrait by 420 for the password or 290 for the nick.
            if (ShellLayout::softKeyboardCoversStage && background)
                background->setY(isLandscape() ? -100 : (password ? -420 : -290));
            // Moving to the nick returns the eye beside the password to its unfocused look.
            if (!password) setPasswordLook(false);
            in->requestSoftKeyboard();
        },
        layoutOwner_);
    input->addEventListener(
        pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, [this](pf::Event& e) { onKeyboardDeactivate(&e); },
        layoutOwner_);
    input->on<pf::KeyboardEvent>(
        pf::KeyboardEvent::KEY_DOWN,
        [this, password, in, ph](pf::KeyboardEvent& e) {
            // Key code 13 is Enter. In the nick field it moves the focus to the password; in the
            // password field it drops the focus and signs in with the form.
            if (e.keyCode == 13) {
                if (!password) {
                    if (passwordField_ && getStage()) getStage()->setFocus(passwordField_.get());
                } else {
                    if (getStage()) getStage()->setFocus(nullptr);
                    if (ph) ph->setVisible(ZTStringUtils::trim(in->text()).empty());
                    onLogin();
                }
            } else if (password && ph) {
                // The key goes down before the text changes, so the placeholder is hidden in
                // advance; the handler on key up and change then decides by the real text.
                ph->setVisible(false);
            }
        },
        layoutOwner_);
    // Shared by two events: deleting the last character brings the placeholder back, and a text
    // that arrives without a key still hides it.
    auto showPlaceholder = [in, ph](pf::Event&) {
        if (ph) ph->setVisible(in->text().empty());
    };
    input->addEventListener(pf::KeyboardEvent::KEY_UP, showPlaceholder, layoutOwner_);
    input->addEventListener(pf::Event::CHANGE, showPlaceholder, layoutOwner_);
}

// Picks the eye's frame from two states: a readable password uses 1, or 3 with focus, and a masked
// one 2, or 4 with focus. Masked and focused therefore gives 4.
void LoginScreen::setPasswordLook(bool focused) {
    // These are null in the saved-accounts view and after dropLayout.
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
    // Without both groups there is no form: loginField_ and passwordField_ stay null, which
    // showForm and the handlers test for.
    if (!nickGroup || !passwordGroup_) return;
    // Each group is expected to hold a field named "text"; the steps below use both fields
    // directly.
    loginField_ = nickGroup->getChild<pf::TextField>("text");
    passwordField_ = passwordGroup_->getChild<pf::TextField>("text");
    for (auto* g : {nickGroup.get(), passwordGroup_.get()}) {
        // Of the two inputs a group may carry, "textIos" is switched off and "text" is the one the
        // form works with.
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
    // Filled from the last sign-in or the last saved account tapped. After a sign-in that was not
    // to be kept the value is null, and the placeholder stays visible.
    if (auto last = store().getValue("lastLogin"); !last.isNullish()) {
        loginField_->setText(last.toText());
        if (nickPh) nickPh->setVisible(false);
    }
    if (auto last = store().getValue("lastPassword"); !last.isNullish()) {
        passwordField_->setText(last.toText());
        if (passPh) passPh->setVisible(false);
    }
    // Records each field's starting text under its group's name. It has to follow the prefilling,
    // so that a stored nick counts as a starting text and not as something the user typed.
    map = pf::Map::make();
    map->put(nickGroup->name(), pf::Value(loginField_->text()));
    map->put(passwordGroup_->name(), pf::Value(passwordField_->text()));
    if (auto eye = passwordGroup_->getChild<pf::MovieClip>("passVisibleButton")) eye->gotoAndStop(2);
    ShellLayout::onClick(passwordGroup_->getChildByName("passVisibleButtonBox"), layoutOwner_, [this] {
        if (auto* s = getStage()) s->setFocus(nullptr);
        passwordField_->setDisplayAsPassword(!passwordField_->displayAsPassword());
        ShellLayout::centreInField(*passwordField_);
        // Comes after the toggle because setPasswordLook reads the field's masking to choose the
        // frame.
        setPasswordLook(true);
    });
    bindField(nickGroup, false);
    bindField(passwordGroup_, true);
    if (auto button = bg.getChild<pf::MovieClip>("loginButton")) {
        if (auto txt = button->getChild<pf::TextField>("txt")) {
            txt->setText(ResourceBundle::get("connect"));
            // The label lets taps through, so they land on the button.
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
        // Only the presence of the key counts. onLoginOk sets it at the first sign-in that is not
        // a guest's, and from then on the bonus is not advertised here.
        if (store().hasKey("nonGuestAlreadyUsed"))
            for (const char* n : {"coinValue", "coin", "coinDesc"})
                if (auto c = create->getChildByName(n)) c->setVisible(false);
    }
}

void LoginScreen::signInWithSlot(int n) {
    auto slot = SavedAccounts::slot(n);
    if (!slot) return;
    // An account saved without a password cannot be signed in directly, so the form opens with its
    // nick and the user types the rest.
    if (slot->password.empty()) {
        showForm(slot->alias);
        return;
    }
    // Stored before the request, so a form built afterwards starts from this account.
    store().setValue("lastLogin", slot->alias);
    store().setValue("lastPassword", slot->password);
    login(slot->alias, slot->password);
}

// The flag and dropLayout come before init for the same reason as at the "otherButton": chooseView
// must pick the form, and init must not find a layout.
void LoginScreen::showForm(const std::string& nick) {
    wantToLogAsOther = true;
    dropLayout();
    init();
    if (!loginField_ || !background) return;
    // Has to follow init, because fillForm puts the last stored nick into the field and this one
    // replaces it.
    loginField_->setText(nick);
    if (auto group = background->getChild<pf::MovieClip>("loginField"))
        if (auto ph = group->getChild<pf::TextField>("text2")) ph->setText("");
}

void LoginScreen::askToForget(int n) {
    // Kept in a member, since the answer comes later and the handler reads the number from there.
    forgetIndex_ = n;
    auto slot = SavedAccounts::slot(n);
    // The slot is read only to choose the wording; an empty one gets the message for ordinary
    // accounts.
    const std::string text =
        ResourceBundle::get(slot && slot->guest ? "removeGuestAccountMessage" : "removeAccountMessage");
    // The choice may be answered after the screen is gone; the weak pointer lets the handler
    // notice that.
    std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
    showChoiceOverlay(
        text, std::string("no"), "yes", [](pf::Event&) { closeChoiceOverlay(); },
        [weak](pf::Event&) {
            // Closed first, so the overlay goes away even if the screen no longer exists.
            closeChoiceOverlay();
            auto me = weak.lock();
            if (!me) return;
            SavedAccounts::forget(me->forgetIndex_);
            // The view is built anew from what is still saved: if slot 1 is now empty, chooseView
            // turns to the form, otherwise to the frame for the new count.
            me->dropLayout();
            me->init();
        });
}

}  // namespace zt
