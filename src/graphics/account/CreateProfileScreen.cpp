/*
 * Runs the e-mail sign-up form, from typing to a registered account. Leaving a field triggers its
 * checks; the e-mail is also judged by the server, whose verdict stays in a flag that the create
 * button consults. A press on that button validates the whole form, then passes through the terms
 * dialog to the registration service, which ends in onOK() or onError(). Listeners are grouped
 * under three owners, for the layout, the error overlay and the e-mail suggestion, so that each
 * group can be renewed without touching the others.
 */
#include "graphics/account/CreateProfileScreen.h"

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/UserRegisterService.h"
#include "graphics/account/EmailCheck.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/account/ProfileOKScreen.h"
#include "graphics/account/TermsDialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/shell/ShellLinks.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

// Static, so the number of server checks carries over from one instance of the screen to the next.
// Focus-out checks and accepted suggestions both add to it.
int CreateProfileScreen::consultaCounter = 0;

namespace {

void createProfileTrack(const std::string& name, pf::Map params) {
    EventAnalytics e(name, std::move(params));
    ExtensionManager::getAnalytics().trackEventObject(e);
}

// Password lengths are counted in UTF-16 units, not bytes: six "é" letters, each one code point,
// count as 6 although they take 12 bytes in UTF-8. A character outside the basic plane, such as
// most emoji, counts as 2.
size_t profileUnits(const std::string& s) {
    return pf::utf16Length(s);
}

}  // namespace

CreateProfileScreen::CreateProfileScreen() {
    setName("CreateProfileScreen");
}

void CreateProfileScreen::init() {
    Screen::init();
    if (!background) build();
}

void CreateProfileScreen::reinit() {
    build();
}

void CreateProfileScreen::build() {
    // All three owners are emptied, because the overlay and suggestion buttons are children of the
    // clip about to be replaced, just like the form fields.
    layoutOwner_.cancelAll();
    overlayOwner_.cancelAll();
    suggestionOwner_.cancelAll();
    // The stored id belongs to the old button. Without this reset, bindCreateButton() would try to
    // remove it from the new one.
    createListener_ = 0;
    if (background && background->parent()) background->parent()->removeChild(background.get());
    background = pf::ClipLibrary::createAs<pf::MovieClip>("CreateProfileScreenHoriz");
    auto& bg = *background;
    for (const char* n : {"apple", "facebook_circle"})
        if (auto c = bg.getChildByName(n)) c->setVisible(false);
    bg.gotoAndStop(isLandscape() ? "vexa_land" : "vexa_port");
    // Repeated after the frame change, since the new frame can hold its own instances of these
    // clips with their default visibility.
    for (const char* n : {"apple", "facebook_circle"})
        if (auto c = bg.getChildByName(n)) c->setVisible(false);
    addChild(background);
    ShellLayout::labelButtonTarvo(bg.getChildByName("createProfile"));
    ShellLayout::labelButtonTarvo(bg.getChildByName("bg"));
    errorOverlay_ = bg.getChild<pf::MovieClip>("errorOverlay");
    if (errorOverlay_) errorOverlay_->setVisible(false);
    if (getMaxH() < 1202) ExtensionManager::getAds().destroyAd();
    // These clips are decoration. With the mouse switched off they do not catch clicks meant for
    // what lies beneath them, such as "bg", whose click ends text entry.
    for (const char* n : {"logo", "brand", "since", "enterTxt", "connectWith"})
        if (auto c = std::dynamic_pointer_cast<pf::InteractiveObject>(bg.getChildByName(n))) {
            c->setMouseEnabled(false);
            if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(c))
                cc->setMouseChildren(false);
        }
    if (auto brand = bg.getChild<pf::MovieClip>("brand")) ShellLayout::gotoLocale(*brand);
    emailGroup_ = bg.getChild<pf::MovieClip>("emailField");
    pass1Group_ = bg.getChild<pf::MovieClip>("pass1Field");
    pass2Group_ = bg.getChild<pf::MovieClip>("pass2Field");
    // A layout lacking one of the groups stops here with no buttons bound. Each group must also
    // contain a "text" field, because the code below uses the three fields without a null check.
    if (!emailGroup_ || !pass1Group_ || !pass2Group_) return;
    email_ = emailGroup_->getChild<pf::TextField>("text");
    pass1_ = pass1Group_->getChild<pf::TextField>("text");
    pass2_ = pass2Group_->getChild<pf::TextField>("text");
    emailNotify_ = emailGroup_->getChild<pf::MovieClip>("notify");
    for (auto* g : {emailGroup_.get(), pass1Group_.get(), pass2Group_.get()}) {
        if (auto ios = g->getChildByName("textIos")) ios->setVisible(false);
        if (auto t = g->getChildByName("text")) t->setVisible(true);
        for (const char* n : {"notify", "destaque"})
            if (auto c = g->getChildByName(n)) c->setVisible(false);
    }
    if (auto ph = emailGroup_->getChild<pf::TextField>("text2"))
        ph->setText(ResourceBundle::get("emailLower"));
    if (auto ph = pass2Group_->getChild<pf::TextField>("text2"))
        ph->setText(ResourceBundle::get("confirmPasswordLower"));
    // Masking comes before setEye(), which reads it from the field to choose the icon frame.
    pass1_->setDisplayAsPassword(true);
    pass2_->setDisplayAsPassword(true);
    setEye(pass1Group_, false);
    setEye(pass2Group_, false);
    bindEmail();
    bindPassword(pass1Group_, false);
    bindPassword(pass2Group_, true);
    bindCreateButton(true);
    ShellLayout::onClick(bg.getChildByName("termsOfService"), layoutOwner_, [this] {
        restore();
        ShellLinks::openInBrowser(ResourceBundle::getConf("site_url_" + Entry::getEnviroment()) +
                                  "index.jsp?page=download/term" + ResourceBundle::getUserPreferredLocale() +
                                  "&app=true");
    });
    ShellLayout::onClick(bg.getChildByName("facebook"), layoutOwner_, [this] {
        restore();
        // The singleton is initialised before the connection starts, so its own setup has run when
        // the sign-in begins. The Google button below keeps the same order.
        auto login = LoginScreen::getInstance();
        login->init();
        login->facebookConnect();
    });
    ShellLayout::onClick(bg.getChildByName("google"), layoutOwner_, [this] {
        restore();
        auto login = LoginScreen::getInstance();
        login->init();
        login->googleConnect();
    });
    ShellLayout::onClick(bg.getChildByName("back"), layoutOwner_, [this] { onBackClicked(); });
    ShellLayout::onClick(bg.getChildByName("bg"), layoutOwner_, [this] { restore(); });
    if (auto g = bg.getChildByName("google")) g->setVisible(true);
    if (auto fb = bg.getChildByName("fbText")) fb->setVisible(false);
    initBackground();
    translateTexts(background.get());
}

// Ends text entry. Clearing the focus makes the focused field run its focus-out checks, and the
// keyboard handling is then called directly instead of waiting for the soft keyboard's own event.
void CreateProfileScreen::restore() {
    if (auto* s = getStage()) s->setFocus(nullptr);
    onKeyboardDeactivate();
}

// The icon frame combines two states: idle is 2 when masked and 1 when readable, and active adds 2
// to either. A masked field that has the focus therefore shows frame 4, and a readable one shows
// 3.
void CreateProfileScreen::setEye(const std::shared_ptr<pf::MovieClip>& group, bool active) {
    auto eye = group ? group->getChild<pf::MovieClip>("passVisibleButton") : nullptr;
    auto field = group ? group->getChild<pf::TextField>("text") : nullptr;
    if (!eye || !field) return;
    const bool masked = field->displayAsPassword();
    eye->gotoAndStop(masked ? (active ? 4 : 2) : (active ? 3 : 1));
}

// The frame is set before the text field is looked up, because the field found is the one on the
// current frame. Password notices pass false and write to "message"; true selects "desc".
void CreateProfileScreen::showNotice(pf::MovieClip& notice, int frame, const std::string& key,
                                     bool descField) {
    notice.setVisible(true);
    notice.gotoAndStop(frame);
    if (auto t = notice.getChild<pf::TextField>(descField ? "desc" : "message"))
        t->setText(ResourceBundle::get(key));
}

void CreateProfileScreen::bindEmail() {
    auto destaque = emailGroup_->getChildByName("destaque");
    auto ph = emailGroup_->getChild<pf::TextField>("text2");
    email_->addEventListener(
        pf::FocusEvent::FOCUS_IN,
        [this, destaque](pf::Event&) {
            if (destaque) destaque->setVisible(true);
            // Hides the notice while the user edits but leaves the verdict in "disposable" alone,
            // so onEmailFocusOut() can bring the notice back if the address was not changed.
            if (emailNotify_) emailNotify_->setVisible(false);
            email_->setTextColor(NORMAL_COLOR);
        },
        layoutOwner_);
    email_->addEventListener(
        pf::FocusEvent::FOCUS_OUT, [this](pf::Event&) { onEmailFocusOut(); }, layoutOwner_);
    email_->addEventListener(
        pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
        [this](pf::Event&) {
            keyboardActive = true;
            // The form moves up by 100 in landscape or 320 in portrait, and only where the soft
            // keyboard covers the stage instead of resizing it. The password fields use 520 in
            // portrait.
            if (ShellLayout::softKeyboardCoversStage) background->setY(isLandscape() ? -100 : -320);
            setEye(pass1Group_, false);
            setEye(pass2Group_, false);
        },
        layoutOwner_);
    email_->addEventListener(
        pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, [this](pf::Event& e) { onKeyboardDeactivate(&e); },
        layoutOwner_);
    email_->on<pf::KeyboardEvent>(
        pf::KeyboardEvent::KEY_DOWN,
        [this](pf::KeyboardEvent& e) {
            // Key code 13 is Enter; it moves the focus on to the password, which also sets off the
            // e-mail check.
            if (e.keyCode == 13 && getStage()) getStage()->setFocus(pass1_.get());
        },
        layoutOwner_);
    auto placeholder = [this, ph](pf::Event&) {
        if (ph) ph->setVisible(email_->text().empty());
    };
    // Bound to both events, so the placeholder follows typed keys as well as changes that come
    // without a key press.
    email_->addEventListener(pf::KeyboardEvent::KEY_UP, placeholder, layoutOwner_);
    email_->addEventListener(pf::Event::CHANGE, placeholder, layoutOwner_);
}

// Picks one of three outcomes for a non-empty address: reject it at once when it has no "@", check
// it when it differs from the last one sent, or show the earlier verdict again. An address that
// was flagged and then left unchanged thus gets its notice back without a second request.
void CreateProfileScreen::onEmailFocusOut() {
    auto destaque = emailGroup_->getChildByName("destaque");
    const std::string text = email_->text();
    if (text.empty()) {
        if (destaque) destaque->setVisible(false);
        return;
    }
    if (text.find('@') == std::string::npos) {
        if (emailNotify_) showNotice(*emailNotify_, 2, "invalidEmail");
        email_->setTextColor(ERROR_COLOR);
    } else if (text != checkedinvalidEmail && consultaCounter <= MAX_CHECKS) {
        // A local rejection is wrapped in the same list form as a server answer, so isEmailValid()
        // handles both. It neither uses up a server check nor records the address as sent.
        if (EmailCheck::isInvalidEmail(text)) {
            isEmailValid(pf::Value(pf::List::make({"INVALID"})));
        } else {
            ++consultaCounter;
            // Recorded before the answer arrives, so leaving the field again in the meantime does
            // not send the same address twice.
            checkedinvalidEmail = text;
            std::weak_ptr<CreateProfileScreen> weak = std::static_pointer_cast<CreateProfileScreen>(self());
            if (auto* c = DIVUSharedController::getInstance())
                c->propagateMethodCallback("MobileLoginHandler.isEmailValid",
                                           [weak](const pf::Value& answer) {
                                               if (auto me = weak.lock()) me->isEmailValid(answer);
                                           },
                                           {text});
        }
    } else if (disposable) {
        if (emailNotify_) emailNotify_->setVisible(true);
        email_->setTextColor(ERROR_COLOR);
    }
    if (destaque) destaque->setVisible(false);
}

// Expects a list whose first item is the reason and whose optional second item is a suggested
// address. Null or non-list answers change nothing, and an empty list merely clears the flag.
void CreateProfileScreen::isEmailValid(const pf::Value& answer) {
    if (answer.isNullish() || !emailNotify_) return;
    if (!answer.isList()) return;
    const auto& list = *answer.list();
    if (list.empty()) {
        disposable = false;
        return;
    }
    // An earlier "EMAIL_ALREADY_REGISTERED" may have unbound the button, so each verdict starts by
    // enabling it; that branch below takes it away again.
    bindCreateButton(true);
    const std::string reason = list[0].toText();
    const std::string suggestion = list.size() > 1 && !list[1].isNullish() ? list[1].toText() : std::string();
    const bool flagged = reason == "SYNTAX" || reason == "SPAM_TRAP" || reason == "DISPOSABLE" ||
                         reason == "ACCEPT_ALL" || reason == "INVALID";
    // A flagged reason with a suggestion shows frame 1 with its yes and no areas. The same reason
    // with a null, empty or absent second item falls to the next branch and shows the plain notice
    // on frame 2.
    if (flagged && !suggestion.empty()) {
        showNotice(*emailNotify_, 1, "invalidEmailDidYouMean");
        if (auto mean = emailNotify_->getChild<pf::TextField>("didYouMean")) mean->setText(suggestion);
        // Drops the handlers of the previous suggestion. Otherwise one click on "yes" would also
        // apply the older address captured there.
        suggestionOwner_.cancelAll();
        ShellLayout::onClick(emailNotify_->getChildByName("hitboxYes"), suggestionOwner_,
                             [this, suggestion] { acceptSuggestion(suggestion); });
        ShellLayout::onClick(emailNotify_->getChildByName("hitboxNo"), suggestionOwner_,
                             [this] { refuseSuggestion(); });
        email_->setTextColor(ERROR_COLOR);
        // The flag marks any address that holds up the sign-up, not just disposable ones: a syntax
        // error or an already registered address sets it too. createProfile() answers it with
        // "pleaseCheckEmail".
        disposable = true;
    } else if (flagged) {
        showNotice(*emailNotify_, 2, "invalidEmail");
        email_->setTextColor(ERROR_COLOR);
        disposable = true;
    } else if (reason == "EMAIL_ALREADY_REGISTERED") {
        showNotice(*emailNotify_, 2, "alreadyRegisteredEmail");
        bindCreateButton(false);
        email_->setTextColor(ERROR_COLOR);
        disposable = true;
    } else if (reason == "DELIVERABLE") {
        emailNotify_->setVisible(false);
        email_->setTextColor(DELIVERABLE_COLOR);
        disposable = false;
    } else {
        // Reasons not named above count as acceptable, but the text keeps its normal colour
        // instead of the one for a confirmed address.
        emailNotify_->setVisible(false);
        email_->setTextColor(NORMAL_COLOR);
        disposable = false;
    }
}

void CreateProfileScreen::acceptSuggestion(const std::string& suggestion) {
    suggestionOwner_.cancelAll();
    email_->setText(suggestion);
    emailNotify_->setVisible(false);
    email_->setTextColor(NORMAL_COLOR);
    // The replacement is sent for checking like a typed address. Until a verdict clears it, the
    // flag set by the rejected address stays on, so a press on the create button still asks the
    // user to check the e-mail.
    ++consultaCounter;
    std::weak_ptr<CreateProfileScreen> weak = std::static_pointer_cast<CreateProfileScreen>(self());
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodCallback("MobileLoginHandler.isEmailValid",
                                   [weak](const pf::Value& answer) {
                                       if (auto me = weak.lock()) me->isEmailValid(answer);
                                   },
                                   {suggestion});
}

// Changes the notice alone: the typed address, its error colour and the flag all stay, so the form
// goes on treating the address as doubtful.
void CreateProfileScreen::refuseSuggestion() {
    showNotice(*emailNotify_, 2, "invalidEmail");
}

// Serves both password fields. The confirmation flag decides which group is "other", what Enter
// does and which checks run on leaving the field.
void CreateProfileScreen::bindPassword(const std::shared_ptr<pf::MovieClip>& group, bool confirmation) {
    auto field = group->getChild<pf::TextField>("text");
    auto ph = group->getChild<pf::TextField>("text2");
    auto destaque = group->getChildByName("destaque");
    auto notify = group->getChildByName("notify");
    auto other = confirmation ? pass1Group_ : pass2Group_;
    // Cuts the tail instead of refusing the input: pasting 40 units leaves the first 36. The
    // placeholder is updated afterwards from the text that remains.
    field->addEventListener(
        pf::Event::CHANGE,
        [field, ph](pf::Event&) {
            // At most 36 characters.
            if (profileUnits(field->text()) > PASSWORD_LIMIT)
                field->replaceText(static_cast<int>(PASSWORD_LIMIT), field->length(), "");
            if (ph) ph->setVisible(field->text().empty());
        },
        layoutOwner_);
    field->addEventListener(
        pf::FocusEvent::FOCUS_IN,
        [this, group, other, field, destaque, notify](pf::Event&) {
            // Activating this field's eye goes with resetting the other's, so at most one of them
            // looks active.
            setEye(group, true);
            setEye(other, false);
            if (notify) notify->setVisible(false);
            field->setTextColor(NORMAL_COLOR);
            if (destaque) destaque->setVisible(true);
        },
        layoutOwner_);
    field->addEventListener(
        pf::FocusEvent::FOCUS_OUT, [this, confirmation](pf::Event&) { onPasswordFocusOut(confirmation); },
        layoutOwner_);
    field->addEventListener(
        pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
        [this, group](pf::Event&) {
            keyboardActive = true;
            if (ShellLayout::softKeyboardCoversStage) background->setY(isLandscape() ? -100 : -520);
            setEye(group, true);
        },
        layoutOwner_);
    field->addEventListener(
        pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
        [this](pf::Event& e) {
            onKeyboardDeactivate(&e);
            setEye(pass1Group_, false);
            setEye(pass2Group_, false);
        },
        layoutOwner_);
    field->on<pf::KeyboardEvent>(
        pf::KeyboardEvent::KEY_DOWN,
        [this, confirmation, field, ph](pf::KeyboardEvent& e) {
            // Enter in the first field moves to the confirmation, and in the confirmation it
            // submits the form. Any other key hides the placeholder straight away, before the
            // character is in the field; the key-up and change handlers then set it by the actual
            // text, so it returns if the field is still empty.
            if (e.keyCode == 13) {
                if (ph) ph->setVisible(ZTStringUtils::trim(field->text()).empty());
                if (!confirmation) {
                    if (getStage()) getStage()->setFocus(pass2_.get());
                } else {
                    if (getStage()) getStage()->setFocus(nullptr);
                    createProfile();
                }
            } else if (ph) {
                ph->setVisible(false);
            }
        },
        layoutOwner_);
    field->addEventListener(
        pf::KeyboardEvent::KEY_UP,
        [field, ph](pf::Event&) {
            if (ph) ph->setVisible(field->text().empty());
        },
        layoutOwner_);
    ShellLayout::onClick(group->getChildByName("passVisibleButtonBox"), layoutOwner_,
                         [this, group, other, field] {
                             // The order matters: restore() can run the focus-out handler, which
                             // sets both eyes to idle, and setEye() must see the new masking.
                             // Hence the eyes are set last.
                             restore();
                             field->setDisplayAsPassword(!field->displayAsPassword());
                             ShellLayout::centreInField(*field);
                             setEye(group, true);
                             setEye(other, false);
                         });
}

// The length is judged only on leaving the first field, but the two texts are compared on leaving
// either, so editing the first after the second updates the mismatch notice. With "abc" and an
// empty confirmation, the first field gets "smallPassword" (3 is below 6) and no mismatch is
// raised.
void CreateProfileScreen::onPasswordFocusOut(bool confirmation) {
    setEye(pass1Group_, false);
    setEye(pass2Group_, false);
    auto n1 = pass1Group_->getChild<pf::MovieClip>("notify");
    auto n2 = pass2Group_->getChild<pf::MovieClip>("notify");
    const std::string p = pass1_->text(), c = pass2_->text();
    if (!confirmation) {
        if (!p.empty() && profileUnits(p) < 6) {
            if (n1) showNotice(*n1, 2, "smallPassword", false);
            pass1_->setTextColor(ERROR_COLOR);
        } else if (profileUnits(p) > PASSWORD_LIMIT) {
            if (n1) showNotice(*n1, 2, "bigPassword", false);
            pass1_->setTextColor(ERROR_COLOR);
        }
    }
    if (!c.empty() && c != p) {
        if (n2) showNotice(*n2, 2, "passwordsDif", false);
        pass2_->setTextColor(ERROR_COLOR);
    } else {
        if (n2) n2->setVisible(false);
        pass2_->setTextColor(MATCH_COLOR);
    }
    if (confirmation && c.empty() && n2) n2->setVisible(false);
    for (auto* g : {pass1Group_.get(), pass2Group_.get()})
        if (auto d = g->getChildByName("destaque")) d->setVisible(false);
}

// Keeps at most one click listener on the button, with 0 meaning none. Repeated calls with true
// are therefore harmless, where a second listener would make one click submit twice.
void CreateProfileScreen::bindCreateButton(bool on) {
    auto button = background ? background->getChildByName("createProfile") : nullptr;
    if (!button) return;
    if (createListener_) {
        button->removeEventListener(createListener_);
        createListener_ = 0;
    }
    if (on)
        createListener_ = button->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { createProfile(); }, layoutOwner_);
}

void CreateProfileScreen::createProfile() {
    // Comes first because dropping the focus runs the pending field checks, and a local e-mail
    // rejection there sets the flag in time for the tests below.
    restore();
    const std::string email = email_ ? email_->text() : std::string();
    const std::string pass = pass1_ ? pass1_->text() : std::string();
    const std::string confirm = pass2_ ? pass2_->text() : std::string();
    const size_t len = profileUnits(pass);
    // Holds the message key of the first failed test, so the order of the tests decides what the
    // user reads. "abcde" confirmed as "abcdf" reports "invalidPass" for its length of 5, not the
    // mismatch. The e-mail verdict is consulted last, once the rest of the form is in order.
    std::optional<std::string> key;
    if (email.empty())
        key = "pleaseInsertEmail";
    else if (email.find('@') == std::string::npos)
        key = "invalidMail";
    else if (pass.empty())
        key = "pleaseInsertPassword";
    else if (confirm.empty())
        key = "pleaseConfirmPassword";
    else if (len < 6 || len > PASSWORD_LIMIT)
        key = "invalidPass";
    else if (pass != confirm)
        key = "passwordsDoNotMatch";
    else if ((emailNotify_ && emailNotify_->visible() && emailNotify_->currentFrameLabel() == "alerta") ||
             disposable)
        key = "pleaseCheckEmail";
    if (key) {
        onError(key);
        return;
    }
    register_();
}

// Registration starts from the callback given to the terms dialog, not from this method itself.
// The temporary record carries the three flags that tell the dialog about a first login with both
// consents pending.
void CreateProfileScreen::register_() {
    DIVUUser record;
    record.needAcceptPrivacity = true;
    record.needAcceptTerms = true;
    record.firstLogin = true;
    std::weak_ptr<CreateProfileScreen> weak = std::static_pointer_cast<CreateProfileScreen>(self());
    TermsDialog::show(
        record,
        [weak] {
            auto me = weak.lock();
            if (!me) return;
            showSimpleLoading();
            // The field texts are read when the callback runs. The inner callbacks capture the
            // weak pointer rather than "me", so a pending request does not keep a closed screen
            // alive.
            UserRegisterService::registerUser(
                ZTStringUtils::trim(me->email_->text()), ZTStringUtils::trim(me->pass1_->text()),
                [weak](const std::shared_ptr<DIVUUser>& user) {
                    if (auto self = weak.lock()) self->onOK(user);
                },
                [weak](const std::optional<std::string>& key) {
                    if (auto self = weak.lock()) self->onError(key);
                });
        },
        true);
}

// Reached from the OK button of the "pleaseCheckEmail" overlay: the user insists on the address,
// so the e-mail flag is not consulted again and the passwords alone are compared.
void CreateProfileScreen::confirmEmail() {
    if (pass1_->text() == pass2_->text())
        register_();
    else
        onError(std::string("passwordsDoNotMatch"));
}

// Takes failures from the form's own tests as well as from the registration service. An empty
// optional is tracked with a null code and shows no overlay.
void CreateProfileScreen::onError(const std::optional<std::string>& key) {
    removeSimpleLoading();
    createProfileTrack("sign_up_error", pf::Map({{"error_code", key ? pf::Value(*key) : pf::Value::null()}}));
    if (!key || !errorOverlay_) return;
    auto& ov = *errorOverlay_;
    ov.setVisible(true);
    // Each message has a frame labelled with its key. A key without such a frame, for instance a
    // server error the layout does not know, shows "genericError".
    ov.gotoAndStop(ov.frameOfLabel(*key) > 0 ? *key : std::string("genericError"));
    if (auto label = std::dynamic_pointer_cast<pf::InteractiveObject>(ov.getChildByName("label")))
        label->setMouseEnabled(false);
    ShellLayout::labelButtonTarvo(ov.getChildByName("okButton"));
    // The buttons do what this showing asks: the confirmation only while it asks to check the address.
    overlayOwner_.cancelAll();
    auto hide = [this] { errorOverlay_->setVisible(false); };
    ShellLayout::onClick(ov.getChildByName("close"), overlayOwner_, hide);
    if (*key == "pleaseCheckEmail") {
        ShellLayout::onClick(ov.getChildByName("cancel"), overlayOwner_, hide);
        if (auto no = std::dynamic_pointer_cast<pf::InteractiveObject>(ov.getChildByName("labelNo")))
            no->setMouseEnabled(false);
        if (auto desc = ov.getChild<pf::TextField>("desc"))
            desc->setText(ResourceBundle::get("checkEmail", email_ ? email_->text() : std::string()));
        ShellLayout::onClick(ov.getChildByName("okButton"), overlayOwner_, [this] { confirmEmail(); });
    } else {
        ShellLayout::onClick(ov.getChildByName("okButton"), overlayOwner_, hide);
    }
    // Runs after the frame is chosen, so that the texts of the frame on show are the ones
    // translated.
    translateTexts(&ov);
}

void CreateProfileScreen::onOK(const std::shared_ptr<DIVUUser>& user) {
    removeSimpleLoading();
    if (!user) return;
    // Filled in before the user is handed on, because the next screen and the guest test below
    // both read this field.
    if (user->email.empty() && email_) user->email = email_->text();
    // switchTo() may release the last other reference to this screen, so this one keeps it alive
    // until the method ends.
    auto keep = self();
    switchTo(std::make_shared<ProfileOKScreen>(user));
    auto& store = Register::getInstance();
    std::string method = store.getString("loginMethod", "email");
    // An address at the guest domain overrides the stored method, so such an account is reported
    // as "guest".
    if (user->email.find("@" + EmailCheck::guestDomain()) != std::string::npos) method = "guest";
    // Hands over scores earned before the account existed. The value -1 means none, so a score of
    // 0 is still sent. With 250 stored, the server gets the ranking name, the new alias and 250,
    // and the entry returns to -1 so that a later sign-up does not send it again.
    for (auto [key, ranking] :
         {std::pair{"localPointsSolitaire1", "SOLITAIRE1"}, {"localPointsSolitaire3", "SOLITAIRE3"}}) {
        const double points = store.getNumber(key, -1);
        if (points >= 0) {
            if (auto* c = DIVUSharedController::getInstance())
                c->propagateMethodWithErrorCallback(
                    "MobileLoginHandler.updateHighscoreRankingPoints", [](const pf::Value&) {},
                    [](const pf::Value&) {}, pf::List::make({ranking, user->alias, points}), true);
            store.setValue(key, -1);
        }
    }
    createProfileTrack(EventAnalytics::SIGN_UP, pf::Map({{"app_package", Entry::getAppId()},
                                                         {"app_version", Entry::getAppVersion()},
                                                         {"method", method},
                                                         {"user_id", user->id}}));
}

void CreateProfileScreen::goBack() {
    // With the keyboard up, going back just ends text entry and the screen stays, so a half-filled
    // form is not lost by closing the keyboard.
    if (keyboardActive) {
        restore();
        return;
    }
    Screen::goBack();
}

}  // namespace zt
