/*
 * Runs password recovery as two states of one clip, the form and the confirmation, told apart by a
 * flag. Sending the form asks the register service for the e-mail, and the answer either switches
 * to the confirmation or opens an error overlay on the form. Both states register their handlers
 * with the same layout owner, which is emptied on each switch, so the handlers of one state never
 * act in the other. Going back depends on the flag: from the confirmation it rebuilds the form,
 * from the form it leaves the screen.
 */
#include "graphics/account/RememberPasswordScreen.h"

#include "game/UserRegisterService.h"
#include "graphics/account/CreateProfileScreen.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "utils/ZTStringUtils.h"

namespace zt {

RememberPasswordScreen::RememberPasswordScreen() {
    setName("RememberPasswordScreen");
}

void RememberPasswordScreen::init() {
    Screen::init();
    // Only the first init builds the form; later ones keep what is shown.
    if (!background) initBackground();
}

void RememberPasswordScreen::reinit() {
    initBackground();
}

// Serves the first build, a reinit and the return from the confirmation. The clip is created once
// and reused, so the old handlers must be cancelled before new ones are added. Since the flag is
// cleared too, a reinit during the confirmation goes back to the form.
void RememberPasswordScreen::initBackground() {
    layoutOwner_.cancelAll();
    confirmation_ = false;
    if (!background) {
        background = pf::ClipLibrary::createAs<pf::MovieClip>("LostPasswordScreen");
        addChild(background);
    }
    auto& bg = *background;
    // The frame is chosen before any child is fetched, because the children depend on the frame
    // shown.
    bg.gotoAndStop(isLandscape() ? "vexa_land_lost" : "vexa_port_lost");
    ShellLayout::labelButtonTarvo(bg.getChildByName("bg"));
    ShellLayout::labelButtonTarvo(bg.getChildByName("rememberPassword"));
    errorOverlay_ = bg.getChild<pf::MovieClip>("errorOverlay");
    if (errorOverlay_) errorOverlay_->setVisible(false);
    auto group = bg.getChild<pf::MovieClip>("emailField");
    if (group) {
        field_ = group->getChild<pf::TextField>("text");
        auto ph = group->getChild<pf::TextField>("text2");
        auto destaque = group->getChildByName("destaque");
        if (auto ios = group->getChildByName("textIos")) ios->setVisible(false);
        if (destaque) destaque->setVisible(false);
        if (auto n = group->getChildByName("notify")) n->setVisible(false);
        if (field_) {
            field_->setVisible(true);
            field_->on<pf::KeyboardEvent>(
                pf::KeyboardEvent::KEY_DOWN,
                [this](pf::KeyboardEvent& e) {
                    if (e.keyCode == 13) onRememberPassword();
                },
                layoutOwner_);
            field_->addEventListener(
                pf::FocusEvent::FOCUS_IN,
                [destaque](pf::Event&) {
                    if (destaque) destaque->setVisible(true);
                },
                layoutOwner_);
            field_->addEventListener(
                pf::FocusEvent::FOCUS_OUT,
                [destaque](pf::Event&) {
                    if (destaque) destaque->setVisible(false);
                },
                layoutOwner_);
            // The hint is visible only while the field is empty. It is refreshed on both key
            // release and change, so it follows either kind of event.
            auto placeholder = [this, ph](pf::Event&) {
                if (ph) ph->setVisible(field_->text().empty());
            };
            field_->addEventListener(pf::KeyboardEvent::KEY_UP, placeholder, layoutOwner_);
            field_->addEventListener(pf::Event::CHANGE, placeholder, layoutOwner_);
            field_->addEventListener(
                pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                [this](pf::Event&) {
                    keyboardActive = true;
                    // Moves the form up by 100 in landscape or 380 in portrait, to keep the field
                    // visible above a keyboard that covers the stage.
                    if (ShellLayout::softKeyboardCoversStage) background->setY(isLandscape() ? -100 : -380);
                },
                layoutOwner_);
            field_->addEventListener(
                pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                [this](pf::Event& e) { onKeyboardDeactivate(&e); }, layoutOwner_);
        }
    }
    ShellLayout::onClick(bg.getChildByName("rememberPassword"), layoutOwner_,
                         [this] { onRememberPassword(); });
    ShellLayout::onClick(bg.getChildByName("back"), layoutOwner_, [this] { goBack(); });
    ShellLayout::onClick(bg.getChildByName("createProfile"), layoutOwner_, [this] {
        // The keyboard is dismissed first, while this screen is still the one shown.
        onKeyboardDeactivate();
        switchTo(std::make_shared<CreateProfileScreen>());
    });
    ShellLayout::onClick(bg.getChildByName("bg"), layoutOwner_, [this] { onKeyboardDeactivate(); });
    for (const char* n : {"logo", "brand", "since", "enterTxt", "connectWith"})
        if (auto c = std::dynamic_pointer_cast<pf::InteractiveObject>(bg.getChildByName(n)))
            c->setMouseEnabled(false);
    if (auto logo = bg.getChild<pf::MovieClip>("logo")) ShellLayout::gotoLocale(*logo);
    if (auto brand = bg.getChild<pf::MovieClip>("brand")) ShellLayout::gotoLocale(*brand);
    // The qualifier matters: without it the method would call itself without end.
    Screen::initBackground();
    translateTexts(background.get());
}

void RememberPasswordScreen::onRememberPassword() {
    // Taking the focus away ends the editing before the text is read and the request sent.
    if (auto* s = getStage()) s->setFocus(nullptr);
    onKeyboardDeactivate();
    showSimpleLoading();
    // Blanks around the text are cut, so " ana " is sent as "ana", while a field of blanks only is
    // treated as empty.
    const std::string text = field_ ? ZTStringUtils::trim(field_->text()) : std::string();
    if (text.empty()) {
        // An empty entry takes the failure path directly: no request is made, and isResponseOk
        // still removes the loading sign and shows the error.
        isResponseOk(false, "");
        return;
    }
    // The reply can come after the user has left the screen, in which case it is ignored.
    std::weak_ptr<RememberPasswordScreen> weak = std::static_pointer_cast<RememberPasswordScreen>(self());
    UserRegisterService::sendForgotPassEmail(text, [weak](bool ok, const std::string& address) {
        if (auto me = weak.lock()) me->isResponseOk(ok, address);
    });
}

// Common end of local and server failures and of success. The feedback and translation at the end
// run last so that they cover whichever state has just been put on display.
void RememberPasswordScreen::isResponseOk(bool ok, const std::string& address) {
    removeSimpleLoading();
    if (ok) {
        showConfirmation(address);
    } else if (errorOverlay_) {
        errorOverlay_->setVisible(true);
        ShellLayout::labelButtonTarvo(errorOverlay_->getChildByName("okButton"));
        auto hide = [this] { errorOverlay_->setVisible(false); };
        ShellLayout::onClick(errorOverlay_->getChildByName("okButton"), layoutOwner_, hide);
        ShellLayout::onClick(errorOverlay_->getChildByName("close"), layoutOwner_, hide);
    }
    addButtonFeedback(background.get());
    translateTexts(background.get());
}

void RememberPasswordScreen::showConfirmation(const std::string& address) {
    // Drops the form's handlers, including Enter in the field, so the request cannot be sent again
    // from the confirmation.
    layoutOwner_.cancelAll();
    confirmation_ = true;
    auto& bg = *background;
    // The address field and the buttons below are looked up after the switch, since they belong to
    // the confirmation frame.
    bg.gotoAndStop(isLandscape() ? "vexa_land_lost_ok" : "vexa_port_lost_ok");
    ShellLayout::labelButtonTarvo(bg.getChildByName("bg"));
    ShellLayout::labelButtonTarvo(bg.getChildByName("entrarButton"));
    if (auto email = bg.getChild<pf::TextField>("email")) email->setText(address);
    ShellLayout::onClick(bg.getChildByName("back"), layoutOwner_, [this] { goBack(); });
    // Calls the base method on purpose: the override would see the confirmation flag and return to
    // the form instead of leaving.
    ShellLayout::onClick(bg.getChildByName("entrarButton"), layoutOwner_, [this] { Screen::goBack(); });
}

void RememberPasswordScreen::goBack() {
    if (confirmation_) {
        initBackground();
        return;
    }
    Screen::goBack();
}

}  // namespace zt
