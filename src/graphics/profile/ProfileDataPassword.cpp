// The password forms of the profile data screen: the change of a user's password and a guest's first one.
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/profile/ProfileDataScreen.h"
#include "graphics/profile/ProfileSignIns.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/table/TableText.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/value/Utf8Text.h"
#include "platform/value/Value.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

std::string passMsg(const std::string& key) {
    return ResourceBundle::get(key);
}

/// Password lengths count characters as the text fields do (UTF-16 units), not bytes.
size_t passLength(const std::string& text) {
    return pf::utf16Length(text);
}

/// The text cut to at most `units` UTF-16 units, never inside a character.
std::string cutToUnits(const std::string& text, size_t units) {
    // Steps through whole characters, counting 2 units for one above 0xFFFF and 1 otherwise. With
    // a limit of 3, "ab" followed by an emoji uses 2 units, the emoji would make it 4, and "ab" is
    // returned.
    size_t at = 0, used = 0;
    while (at < text.size()) {
        char32_t cp = 0;
        size_t bytes = pf::Utf8Text::charAt(text, at, &cp);
        const size_t width = bytes && cp > 0xFFFF ? 2 : 1;
        // A byte that does not decode counts as one unit and one byte, so the loop still moves on.
        if (!bytes) bytes = 1;
        if (used + width > units) break;
        used += width;
        at += bytes;
    }
    return text.substr(0, at);
}

}  // namespace

// Keeps the drag panel of the data form (newPanel is false) and changes the frame. The
// current-password field is wired just when showForm() picked a frame that has it; both ask
// storedPasswordGoes().
void ProfileDataScreen::onChangePass() {
    showForm(Form::Change, false);
    lastFormHadNick_ = false;
    wireChrome();
    if (!storedPasswordGoes())
        wirePasswordField("atual", TableText::lowerKey(passMsg("uxPassChange")), hasHideAtualPass, false,
                          true);
    wirePasswordField("nova", passMsg("passwordLower"), hasHideNovaPass, true, true);
    wirePasswordField("confirma", passMsg("confirmPassword"), hasHideConfirmaPass, true, true);
    wireUpdateButton(&ProfileDataScreen::onChangePassClick);
}

// Reached after a guest's profile data was accepted. The values sent then stay in newNick,
// realName, email, sex and timeMilis, and onInsertPassClick() sends them again with the chosen
// password, so nothing here may clear them.
void ProfileDataScreen::insertPass() {
    showForm(Form::Create, true);
    lastFormHadNick_ = false;
    removeSimpleLoading();
    wireChrome();
    // The form's own listeners were cancelled with the data form's: the feedback goes on by itself.
    if (auto excluir = control("excluir")) TextTranslator::addClickListeners(*excluir);
    wirePasswordField("nova", passMsg("passwordLower"), hasHideNovaPass, false, false);
    wirePasswordField("confirma", passMsg("confirmPassword"), hasHideConfirmaPass, false, false);
    wireUpdateButton(&ProfileDataScreen::onInsertPassClick);
}

// Shared by both password forms: onTap is the form's own submit method. The listener belongs to
// formOwner_, so the next showForm() cancels it.
void ProfileDataScreen::wireUpdateButton(void (ProfileDataScreen::*onTap)()) {
    if (auto notify = control("notify")) notify->setVisible(false);
    std::weak_ptr<ProfileDataScreen> weak = weakSelf();
    if (auto up = std::dynamic_pointer_cast<pf::MovieClip>(control("atualizar"))) {
        up->gotoAndStop("vexa");
        if (auto label = up->getChild<pf::TextField>("ptext")) label->setText(passMsg("update"));
        ShellLayout::onTap(up, formOwner_, [weak, onTap] {
            if (auto me = weak.lock()) (me.get()->*onTap)();
        });
    }
    translateTexts(content().get());
}

// Opening the data form anew writes its fields from the user record, so edits that were not sent
// are gone.
void ProfileDataScreen::goBackToProfile() {
    openProfileData();
}

// Starts the field in plain display with its text not taking taps: the tap lands on the field
// clip, and enablePass() then applies the mask. `hidden` must be a member of the screen, because
// its address outlives this call in the listeners, which use it only after locking the screen.
void ProfileDataScreen::wirePasswordField(const std::string& name, const std::string& placeholder,
                                          bool& hidden, bool cut, bool keyUpRule) {
    auto field = std::dynamic_pointer_cast<pf::MovieClip>(control(name));
    if (!field) return;
    // The field turns to "enable" at its first tap.
    auto t = field->getChild<pf::TextField>("ptext");
    auto ph = field->getChild<pf::TextField>("placeholderText");
    auto eye = std::dynamic_pointer_cast<pf::MovieClip>(field->getChildByName("hidePass"));
    if (!t) return;
    t->setType("input");
    t->setMouseEnabled(false);
    t->setDisplayAsPassword(false);
    if (keyUpRule) {
        // The change form: the placeholder stands beside the empty field.
        t->setText("");
        if (ph) {
            ph->setText(placeholder);
            ph->setVisible(true);
            ph->setMouseEnabled(false);
        }
        t->addEventListener(
            pf::KeyboardEvent::KEY_UP,
            [t, ph](pf::Event&) {
                if (ph) ph->setVisible(t->text().empty());
            },
            formOwner_);
    } else {
        // The creation form: the placeholder is the field's own text.
        t->setText(placeholder);
        if (ph) ph->setVisible(false);
    }
    if (eye) {
        eye->setVisible(true);
        eye->gotoAndStop(6);
    }
    if (cut)
        t->addEventListener(
            pf::Event::CHANGE,
            [t](pf::Event&) {
                if (passLength(t->text()) > PASS_CUT) t->setText(cutToUnits(t->text(), PASS_CUT));
            },
            formOwner_);
    std::weak_ptr<ProfileDataScreen> weak = weakSelf();
    bool* flag = &hidden;
    ShellLayout::onTap(field, formOwner_, [weak, field, flag] {
        if (auto me = weak.lock()) me->enablePass(field, *flag);
    });
    if (eye)
        ShellLayout::onTap(eye, formOwner_, [weak, field, flag] {
            if (auto me = weak.lock()) me->showPass(field, *flag);
        });
    // The two entries are compared when the second one loses focus, so the notice is not raised at
    // each key.
    if (name == "confirma")
        t->addEventListener(
            pf::FocusEvent::FOCUS_OUT,
            [weak](pf::Event&) {
                if (auto me = weak.lock()) me->checkMismatch();
            },
            formOwner_);
}

// Takes the flag by value since it only applies the current state; showPass() takes it by
// reference to flip it. Both keep mask and eye in step: frame 6 with masked text, frame 5 with
// plain.
void ProfileDataScreen::enablePass(const pf::MovieClipPtr& field, bool hidden) {
    auto t = field ? field->getChild<pf::TextField>("ptext") : nullptr;
    if (!t) return;
    field->gotoAndStop("enable");
    t->setDisplayAsPassword(hidden);
    if (auto eye = std::dynamic_pointer_cast<pf::MovieClip>(field->getChildByName("hidePass")))
        eye->gotoAndStop(hidden ? 6 : 5);
    if (auto* s = getStage()) s->setFocus(t.get());
    t->requestSoftKeyboard();
}

void ProfileDataScreen::showPass(const pf::MovieClipPtr& field, bool& hidden) {
    auto t = field ? field->getChild<pf::TextField>("ptext") : nullptr;
    if (!t) return;
    hidden = !hidden;
    t->setDisplayAsPassword(hidden);
    if (auto eye = std::dynamic_pointer_cast<pf::MovieClip>(field->getChildByName("hidePass")))
        eye->gotoAndStop(hidden ? 6 : 5);
}

// Informs and blocks nothing; checkNewPassword() decides on submit. With nova "abc" and an empty
// confirma the notice shows; with nova empty or still its placeholder it hides, whatever confirma
// holds.
void ProfileDataScreen::checkMismatch() {
    auto notify = std::dynamic_pointer_cast<pf::MovieClip>(control("notify"));
    if (!notify) return;
    const std::string nova = fieldValue("nova"), confirma = fieldValue("confirma");
    const bool novaEmpty = nova.empty() || nova == passMsg("passwordLower");
    notify->setVisible(!novaEmpty && nova != confirma);
    if (auto m = notify->getChild<pf::TextField>("message")) m->setText(passMsg("passwordsDif"));
}

// False without a user, and also at exactly PASS_MAX. showForm(), onChangePass() and
// onChangePassClick() must agree on this answer, or the submit would read a field that the form
// does not have.
bool ProfileDataScreen::storedPasswordGoes() {
    auto user = DIVUUser::getInstance();
    return user && passLength(user->password) > PASS_MAX;
}

// Returns the message key of the first failed check, or nullopt with `out` filled; a refusal
// leaves `out` untouched. Placeholders count as empty because the creation form writes them as the
// field's own text. PASS_MIN and PASS_MAX are themselves allowed lengths.
std::optional<std::string> ProfileDataScreen::checkNewPassword(std::string& out, bool lengthRule) const {
    const std::string nova = ZTStringUtils::trim(fieldValue("nova"));
    const std::string confirma = ZTStringUtils::trim(fieldValue("confirma"));
    if (nova.empty() || nova == passMsg("passwordLower")) return "insertPasswordText";
    if (confirma.empty() || confirma == passMsg("confirmPassword")) return "confirmPasswordText";
    if (nova != confirma) return "differentPasswordsText";
    // The change form only: a first password may be of any length.
    if (lengthRule && (passLength(nova) < PASS_MIN || passLength(nova) > PASS_MAX)) return "invalidPasswordText";
    out = nova;
    return std::nullopt;
}

void ProfileDataScreen::onChangePassClick() {
    auto user = DIVUUser::getInstance();
    auto* c = DIVUSharedController::getInstance();
    if (!user || !c) return;
    if (auto* s = getStage()) s->setFocus(nullptr);
    // A stored password longer than a user types goes as the current one.
    const std::string current =
        storedPasswordGoes() ? user->password : ZTStringUtils::trim(fieldValue("atual"));
    if (current.empty() || current == passMsg("uxPassChange")) {
        notice(passMsg("invalidPassword"));
        return;
    }
    std::string chosen;
    if (auto refused = checkNewPassword(chosen, true)) {
        notice(passMsg(*refused));
        return;
    }
    // Kept before the answer arrives, since onChangePassConfirm() gets only the server's verdict
    // and updateSavedPasswords() needs the value.
    pass = chosen;
    send(CHANGE_PASS, pf::List::make({pf::Value(current), pf::Value(chosen), pf::Value(user->alias)}),
         &ProfileDataScreen::onChangePassConfirm);
}

void ProfileDataScreen::onChangePassConfirm(const pf::Value& answer) {
    if (!answer.toBoolean()) {
        notice(passMsg("uxPassError"));
        return;
    }
    // The completion dialog only registers what its closing does; user->password is renewed right
    // after, before a closing tap can lead to signInAgain() with it.
    updateProfileCompletion();
    updateSavedPasswords();
}

void ProfileDataScreen::onInsertPassClick() {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    if (auto* s = getStage()) s->setFocus(nullptr);
    std::string chosen;
    if (auto refused = checkNewPassword(chosen, false)) {
        notice(passMsg(*refused));
        return;
    }
    pass = chosen;
    // The list is positional, in the same order as in updateProfileData(), with the chosen
    // password as its third entry. Texts that were never set go as empty, and an unset sex goes as
    // null.
    send(UPDATE_USER_DATA,
         pf::List::make({pf::Value(newNick.value_or("")), pf::Value(realName.value_or("")), pf::Value(chosen),
                         pf::Value(email.value_or("")), sex ? pf::Value(*sex) : pf::Value::null(),
                         pf::Value(timeMilis)}),
         &ProfileDataScreen::onPasswordChangeComplete);
}

// Takes the verdict, then lets onProfileDataUpdate() settle nick and profile, so the password is
// stored under the alias the user has after that.
void ProfileDataScreen::onPasswordChangeComplete(const pf::Value& answer) {
    const bool accepted = answer.toBoolean();
    onProfileDataUpdate(answer);
    if (accepted) updateSavedPasswords();
}

// Does nothing without a chosen password, so an empty one cannot replace what the user record or
// the device holds.
void ProfileDataScreen::updateSavedPasswords() {
    auto user = DIVUUser::getInstance();
    if (!pass || pass->empty() || !user) return;
    user->password = *pass;
    ProfileSignIns::storePassword(user->alias, *pass);
}

}  // namespace zt
