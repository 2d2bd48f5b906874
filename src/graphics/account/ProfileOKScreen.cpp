/*
 * Lets a new account keep its proposed nick or change it, then signs it in. Each edit is filtered
 * and judged locally or, after a pause, by the server, and the verdict is held as the frame of the
 * check clip, which the play button reads back. The hidden placeholder holds the proposed nick and
 * is the reference for deciding whether anything changed. A kept nick goes straight to the final
 * step, while a changed one must first be accepted by the server. Listeners and the pending check
 * belong to the layout owner, so a rebuild drops them together.
 */
#include "graphics/account/ProfileOKScreen.h"

#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/UserRegisterService.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/account/NickFilter.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold.
std::string profileLower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

ProfileOKScreen::ProfileOKScreen(std::shared_ptr<DIVUUser> user) : user_(std::move(user)) {
    setName("ProfileOKScreen");
}

bool ProfileOKScreen::shouldIgnoreNickScreen() {
    return RemoteConfigFirebase::isConfEnabled("SKIP_NICK_SCREEN", Entry::getEnviroment() != "prod");
}

void ProfileOKScreen::init() {
    Screen::init();
    // An existing background means the screen was built before, so a repeated init neither
    // rebuilds it nor starts play a second time.
    if (background) return;
    build();
    // Field and placeholder hold the same nick right after the build, so this takes the unchanged
    // path in onStartPlay and sends no nick change.
    if (shouldIgnoreNickScreen()) onStartPlay();
}

void ProfileOKScreen::reinit() {
    build();
}

void ProfileOKScreen::build() {
    // The old listeners and the pending availability check refer to the layout about to be
    // replaced, so they are cancelled before the new clip is made.
    layoutOwner_.cancelAll();
    checkNickAvailableTween.cancel();
    if (background && background->parent()) background->parent()->removeChild(background.get());
    background = pf::ClipLibrary::createAs<pf::MovieClip>("ProfileOKScreenHoriz");
    background->gotoAndStop(isLandscape() ? "vexa_land" : "vexa_port");
    addChild(background);
    ShellLayout::labelButtonTarvo(background->getChildByName("bg"));
    ShellLayout::labelButtonTarvo(background->getChildByName("startPlay"));
    ShellLayout::onClick(background->getChildByName("startPlay"), layoutOwner_, [this] { onStartPlay(); });
    error_ = background->getChild<pf::MovieClip>("error");
    hideErrorOverlay();
    auto group = background->getChild<pf::MovieClip>("nick");
    check_ = background->getChild<pf::MovieClip>("check");
    // Frame 1 is the state before any verdict; nickCheckResponse later selects 2 for a refused
    // nick and 3 for an accepted one.
    if (check_) check_->gotoAndStop(1);
    if (group) {
        nick_ = group->getChild<pf::TextField>("text");
        placeholder_ = group->getChild<pf::TextField>("text2");
        for (const char* n : {"textIos", "notify", "destaque"})
            if (auto c = group->getChildByName(n)) c->setVisible(false);
        auto destaque = group->getChildByName("destaque");
        if (nick_) {
            nick_->setText(user_ ? user_->alias : std::string());
            if (placeholder_) {
                // The placeholder is filled even though it is hidden, because onTextChanged,
                // onStartPlay and onChangeOk read the proposed nick from it.
                placeholder_->setText(nick_->text());
                placeholder_->setVisible(false);
            }
            nick_->addEventListener(
                pf::MouseEvent::CLICK,
                [this](pf::Event&) {
                    // Lifts the whole layout so that the field stays in view above a keyboard that
                    // covers the stage.
                    if (ShellLayout::softKeyboardCoversStage) background->setY(isLandscape() ? -100 : -290);
                    filtering_ = true;
                },
                layoutOwner_);
            nick_->addEventListener(
                pf::Event::CHANGE, [this](pf::Event&) { onTextChanged(); }, layoutOwner_);
            nick_->addEventListener(
                pf::FocusEvent::FOCUS_IN,
                [destaque](pf::Event&) {
                    if (destaque) destaque->setVisible(true);
                },
                layoutOwner_);
            nick_->addEventListener(
                pf::FocusEvent::FOCUS_OUT,
                [destaque](pf::Event&) {
                    if (destaque) destaque->setVisible(false);
                },
                layoutOwner_);
            nick_->on<pf::KeyboardEvent>(
                pf::KeyboardEvent::KEY_DOWN,
                [this](pf::KeyboardEvent& e) {
                    // Key code 13 is Enter, which acts like the play button.
                    if (e.keyCode == 13) onStartPlay();
                },
                layoutOwner_);
            nick_->addEventListener(
                pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                [this](pf::Event& e) { onKeyboardDeactivate(&e); }, layoutOwner_);
        }
    }
    ShellLayout::onClick(background->getChildByName("bg"), layoutOwner_, [this] { onKeyboardDeactivate(); });
    for (const char* n : {"logo", "brand", "since", "enterTxt"})
        if (auto c = std::dynamic_pointer_cast<pf::InteractiveObject>(background->getChildByName(n)))
            c->setMouseEnabled(false);
    if (auto brand = background->getChild<pf::MovieClip>("brand")) ShellLayout::gotoLocale(*brand);
    initBackground();
    translateTexts(background.get());
}

void ProfileOKScreen::onTextChanged() {
    if (!nick_) return;
    // The filter runs on every change once the field was touched (typing focuses it on the desktop).
    filtering_ = true;
    std::string text = NickFilter::filter(nick_->text());
    // Filtering an already filtered text changes nothing, so writing back only on a difference
    // settles at once even if setText raises another change event.
    if (text != nick_->text()) nick_->setText(text);
    if (placeholder_) placeholder_->setVisible(false);
    const std::string proposed = placeholder_ ? placeholder_->text() : std::string();
    // An empty field counts as accepted, since the proposed nick then shows again and is the one
    // used. A single character is refused without asking the server, and the proposed nick is
    // accepted without asking.
    if (text.empty()) {
        if (placeholder_) placeholder_->setVisible(true);
        nickCheckResponse(true, text);
    } else if (text.size() == 1) {
        nickCheckResponse(false, text);
    } else if (text == proposed) {
        nickCheckResponse(true, text);
    } else {
        // Each further keystroke replaces the waiting check, so typing "ana" quickly asks only
        // about "ana" and not about "an".
        checkNickAvailableTween.cancel();
        std::weak_ptr<ProfileOKScreen> weak = std::static_pointer_cast<ProfileOKScreen>(self());
        checkNickAvailableTween = layoutOwner_.delayedCall(1, [weak, text] {
            UserRegisterService::isNickAvailable(text, [weak](bool available, const std::string& nick) {
                if (auto me = weak.lock()) me->nickCheckResponse(available, nick);
            });
        });
    }
    if (check_) translateTexts(check_.get());
}

void ProfileOKScreen::nickCheckResponse(bool available, const std::string& nick) {
    // Drops an answer for a text that is no longer in the field. If "ana" is being checked and the
    // user deletes back to "a", the late answer for "ana" must not overwrite the refusal of "a".
    if (!nick_ || nick != nick_->text()) return;
    if (check_) check_->gotoAndStop(available ? 3 : 2);
    nick_->setTextColor(available ? AVAILABLE_COLOR : NOT_AVAILABLE_COLOR);
    // Tracking is optional here: an exception from it is swallowed so that the verdict still
    // reaches the screen.
    try {
        EventAnalytics e("change_nick", pf::Map({{"nick_available", available}}));
        ExtensionManager::getAnalytics().trackEventObject(e);
    } catch (...) {
    }
    if (check_) translateTexts(check_.get());
}

void ProfileOKScreen::onStartPlay() {
    onKeyboardDeactivate();
    // Frame 2 is the refusal set by nickCheckResponse, so a nick known to be refused never reaches
    // the server.
    if (check_ && check_->currentFrame() == 2) {
        showErrorOverlay(2);
        return;
    }
    showSimpleLoading();
    const std::string text = nick_ ? nick_->text() : std::string();
    const std::string proposed = placeholder_ ? placeholder_->text() : std::string();
    // Nothing to change on the server: an empty field stands for the proposed nick.
    if (text.empty() || text == proposed) {
        onChangeOk();
        return;
    }
    auto* c = DIVUSharedController::getInstance();
    std::weak_ptr<ProfileOKScreen> weak = std::static_pointer_cast<ProfileOKScreen>(self());
    if (!c) return;
    // The loading sign stays up until one of the two callbacks removes it. The account id goes out
    // as an integer, followed by the new nick and the password.
    c->propagateMethodWithErrorCallback(
        "MobileLoginHandler.changeNick",
        [weak](const pf::Value&) {
            if (auto me = weak.lock()) me->onChangeOk();
        },
        [weak](const pf::Value& error) {
            if (auto me = weak.lock()) me->onChangeError(error.isNullish() ? "" : error.toText());
        },
        pf::List::make({pf::Value(pf::Value(user_->id).toInt()), text, user_->password}));
}

void ProfileOKScreen::onChangeOk() {
    removeSimpleLoading();
    const std::string text = nick_ ? nick_->text() : std::string();
    // The alias is kept in lower case, so "Maria9" becomes "maria9"; an empty field falls back to
    // the placeholder's nick.
    user_->alias = profileLower(text.empty() && placeholder_ ? placeholder_->text() : text);
    // Leaving the screen can release its last owner, and user_ is still needed below.
    auto keep = self();
    // The qualified call is required, because this class overrides goBack to do nothing.
    Screen::goBack();
    auto& store = Register::getInstance();
    // The credentials are saved before the login starts, so they are on record whatever its
    // outcome.
    store.setValue("lastLogin", user_->alias);
    store.setValue("lastPassword", user_->password);
    store.save();
    auto login = LoginScreen::getInstance();
    login->init();
    login->doLogin(user_->alias, user_->password);
}

void ProfileOKScreen::onChangeError(const std::string& error) {
    removeSimpleLoading();
    showErrorOverlay(1, error);
    if (check_) translateTexts(check_.get());
}

// Frame 1 shows the text passed in, which is the server's error; for other frames the text is
// ignored. The frame is selected before the buttons are looked up, so that they are the ones of
// that frame.
void ProfileOKScreen::showErrorOverlay(int frame, const std::string& text) {
    if (!error_) return;
    error_->setVisible(true);
    error_->gotoAndStop(frame);
    if (frame == 1)
        if (auto t = error_->getChild<pf::TextField>("texto")) t->setText(text);
    auto hide = [this] { hideErrorOverlay(); };
    ShellLayout::onClick(error_->getChildByName("close"), layoutOwner_, hide);
    ShellLayout::onClick(error_->getChildByName("okButton"), layoutOwner_, hide);
    ShellLayout::labelButtonTarvo(error_->getChildByName("okButton"));
    addButtonFeedback(error_.get());
}

void ProfileOKScreen::hideErrorOverlay() {
    if (!error_) return;
    error_->setVisible(false);
    // showErrorOverlay attaches its handlers each time it opens, so they are removed here to keep
    // them from piling up.
    for (const char* n : {"close", "okButton"})
        if (auto b = error_->getChildByName(n)) b->removeAllEventListeners();
}

}  // namespace zt
