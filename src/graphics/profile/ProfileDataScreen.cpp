/*
 * Runs the profile data screen: picks a form by frame, wires its controls, checks what was typed
 * and sends it to the server. showForm() cancels the previous form's listeners through formOwner_,
 * after which the form's own method wires the new ones; server callbacks hold the screen weakly,
 * as answers may come after it is gone. updateProfileData() keeps the sent values in members, and
 * acceptUpdate() copies them into DIVUUser only once the server agrees. A guest then goes on to
 * the password form, other users to closing and a success dialog. When the nick changed, closing
 * that dialog signs the user in again.
 */
#include "graphics/profile/ProfileDataScreen.h"

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/UserRegisterService.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/account/NickFilter.h"
#include "graphics/component/DragableObject.h"
#include "graphics/profile/ProfileSignIns.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/table/TableText.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/WebViewer.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& profileLog() {
    static Logger& log = Logger::getLogger("ProfileDataScreen");
    return log;
}

std::string msg(const std::string& key) {
    return ResourceBundle::get(key);
}

/// The second word of a message (words split at single blanks), in upper case.
std::string secondWordUpper(const std::string& text) {
    // "one two three" has blanks at 3 and 7 and gives "two". A text without blanks is taken whole,
    // and two blanks in a row give an empty word.
    const size_t blank = text.find(' ');
    if (blank == std::string::npos) return TableText::upperLabel(text);
    const size_t end = text.find(' ', blank + 1);
    return TableText::upperLabel(
        text.substr(blank + 1, end == std::string::npos ? std::string::npos : end - blank - 1));
}

void setMouse(const pf::DisplayObjectPtr& o, bool on) {
    if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(o)) io->setMouseEnabled(on);
}

}  // namespace

ProfileDataScreen::ProfileDataScreen() {
    setName("ProfileDataScreen");
}

ProfileDataScreen::~ProfileDataScreen() = default;

std::weak_ptr<ProfileDataScreen> ProfileDataScreen::weakSelf() {
    // Listeners capture this weak pointer instead of `this` or a shared one, so they neither keep
    // a closed screen alive nor run on a destroyed one.
    return std::static_pointer_cast<ProfileDataScreen>(self());
}

void ProfileDataScreen::init() {
    Screen::init();
    // The clip is built once and reused if init() runs again. Without it reinit() returns early
    // and the accessors below yield null.
    if (!background) {
        background = pf::ClipLibrary::createAs<pf::MovieClip>("ProfileDataScreen");
        if (!background) {
            profileLog().error("The profile data screen has no clip");
            return;
        }
        addChild(background);
    }
    scaleObj(this);
    openProfileData();
}

void ProfileDataScreen::reinit() {
    if (!background) return;
    openProfileData();
    scaleObj(this);
}

void ProfileDataScreen::goBack() {
    onClosePerfil();
}

pf::MovieClipPtr ProfileDataScreen::profile() const {
    return background ? background->getChild<pf::MovieClip>("profile") : nullptr;
}

pf::MovieClipPtr ProfileDataScreen::content() const {
    // `sc` starts as a child of `profile`, but showForm() moves it into the drag container; both
    // places are tried so that callers need not know which one holds it.
    auto p = profile();
    if (!p) return nullptr;
    if (auto sc = p->getChild<pf::MovieClip>("sc")) return sc;
    if (drag_) return std::dynamic_pointer_cast<pf::MovieClip>(drag_->_container->getChildByName("sc"));
    return nullptr;
}

pf::DisplayObjectPtr ProfileDataScreen::control(const std::string& name) const {
    // Null when the name is not on the form's current frame. Forms differ in their controls, so
    // callers test the result.
    auto sc = content();
    return sc ? sc->getChildByName(name) : nullptr;
}

pf::TextFieldPtr ProfileDataScreen::fieldText(const std::string& fieldName) const {
    auto f = std::dynamic_pointer_cast<pf::MovieClip>(control(fieldName));
    return f ? f->getChild<pf::TextField>("ptext") : nullptr;
}

pf::TextFieldPtr ProfileDataScreen::birthText(BirthDate::Part part) const {
    auto b = std::dynamic_pointer_cast<pf::MovieClip>(control("birth"));
    return b ? b->getChild<pf::TextField>(BirthDate::name(part)) : nullptr;
}

std::string ProfileDataScreen::fieldValue(const std::string& name) const {
    auto t = fieldText(name);
    return t ? t->text() : std::string();
}

void ProfileDataScreen::stopDrag() {
    if (drag_) drag_->_container->stopDrag();
}

void ProfileDataScreen::notice(const std::string& text, bool onActiveScreen) {
    Screen::showOverlay(text, false, !onActiveScreen);
}

// ---------------------------------------------------------------- forms

void ProfileDataScreen::showForm(Form form, bool newPanel) {
    // Has to come before any wiring: the controls are reused between forms and visits, and
    // listeners left from the last one would make a tap act twice.
    formOwner_.cancelAll();
    form_ = form;
    const bool land = isLandscape();
    auto p = profile();
    // Taken before the panel is replaced below: once the old container is dropped, content() would
    // find `sc` in neither place, and this pointer keeps it alive until the new container adopts
    // it.
    auto sc = content();
    if (!p || !sc) return;
    // Rows are indexed by the numeric value of Form, so the enum and this table must keep the same
    // order.
    static const char* const screenFrames[3][2] = {
        {"port", "land"}, {"change_port", "change_land"}, {"insert_port", "insert_land"}};
    background->gotoAndStop(screenFrames[static_cast<int>(form)][land ? 1 : 0]);
    p->gotoAndStop(land ? "land" : "port");
    // The change form asks for the current password (frames 5 and 6) unless the stored one is longer
    // than the longest a user types, which goes itself (frames 3 and 4, as the creation form's).
    const bool storedGoes = storedPasswordGoes();
    const int frame = form == Form::Data                    ? (land ? 2 : 1)
                      : form == Form::Change && !storedGoes ? (land ? 6 : 5)
                                                            : (land ? 4 : 3);
    sc->gotoAndStop(frame);
    sc->setY(80);
    if (newPanel || !drag_) {
        if (drag_) {
            drag_->clearDrag();
            if (auto* old = drag_->_container->parent()) old->removeChild(drag_->_container.get());
            drag_.reset();
        }
        p->setX(0);
        p->setY(0);
        // The rectangle has no width, which leaves only vertical dragging. The creation form gets
        // a height of 500, or 100 in landscape, starting at 0; the others get the screen height
        // less the 80 of the title bar.
        const double h = form == Form::Create ? (land ? 100 : 500) : getMaxH() - 80;
        const double y = form == Form::Create ? 0 : 80;
        std::weak_ptr<pf::MovieClip> weakSc = sc;
        drag_ = std::make_unique<DragableObject>(
            p, nullptr, nullptr,
            [weakSc](pf::Event*) {
                if (auto s = weakSc.lock()) s->setMouseChildren(true);
            },
            [weakSc](pf::Event*) {
                if (auto s = weakSc.lock()) s->setMouseChildren(false);
            },
            false, false, pf::Rectangle(0, y, 0, h), -1);
        drag_->_container->addChild(sc);
        drag_->resetPanelY();
        drag_->_panelCount = 1;
    }
    // Raised in this order so that the bar covers content sliding under it and the two buttons end
    // above the bar.
    for (const char* name : {"topo", "back", "close"})
        if (auto o = p->getChildByName(name)) p->setChildIndex(o, p->numChildren() - 1);
    auto topo = p->getChild<pf::MovieClip>("topo");
    if (auto title = topo ? topo->getChild<pf::TextField>("title") : nullptr)
        title->setText(msg("sideMenuEditProfile"));
    if (auto icon = topo ? topo->getChild<pf::MovieClip>("icon") : nullptr)
        icon->gotoAndStop(form == Form::Data ? "edit" : "pass");
}

void ProfileDataScreen::wireChrome() {
    auto p = profile();
    if (!p) return;
    // Relies on form_ as set by showForm(). The two lambdas have different types, so each choice
    // below wraps them in std::function to give the conditional one type.
    std::weak_ptr<ProfileDataScreen> weak = weakSelf();
    auto closeAll = [weak] {
        if (auto me = weak.lock()) me->onClosePerfil();
    };
    auto toData = [weak] {
        if (auto me = weak.lock()) me->goBackToProfile();
    };
    // The data form closes the screen; the change form goes back to it; the creation form goes back
    // with `back` and closes with `close`.
    ShellLayout::onTap(p->getChildByName("back"), formOwner_,
                       form_ == Form::Data ? std::function<void()>(closeAll) : std::function<void()>(toData));
    ShellLayout::onTap(
        p->getChildByName("close"), formOwner_,
        form_ == Form::Change ? std::function<void()>(toData) : std::function<void()>(closeAll));
    addButtonFeedback(p->getChildByName("back").get());
    addButtonFeedback(p->getChildByName("close").get());
}

// ---------------------------------------------------------------- the data form

void ProfileDataScreen::openProfileData() {
    // Comes first because it cancels old listeners and brings `sc` to the frame whose controls are
    // looked up below. The locale must be read before the birth date methods run, as they take
    // order and placeholders from it.
    showForm(Form::Data, true);
    auto user = DIVUUser::getInstance();
    userPreferredLocale = ResourceBundle::getUserPreferredLocale();
    wireChrome();
    std::weak_ptr<ProfileDataScreen> weak = weakSelf();
    if (auto excluir = control("excluir")) {
        addFeedback(excluir.get());
        ShellLayout::onTap(excluir, formOwner_, [weak] {
            if (auto me = weak.lock()) me->onDeleteLink();
        });
    }
    if (auto change = control("change")) change->setVisible(false);
    if (auto* c = DIVUSharedController::getInstance(); c && user)
        c->get(
            CAN_CHANGE_NICK,
            [weak](const pf::Value& answer) {
                if (auto me = weak.lock()) me->canChangeNick(answer);
            },
            0, pf::List::make({pf::Value(user->alias)}));
    wireNick();
    wireTextField("pname", "name", false);
    wireTextField("email", "emailLower", true);
    setBirthDate();
    wireBirth();
    wireSex();
    const bool guest = DIVUUser::isLoggedAsGuestUser();
    if (auto up = std::dynamic_pointer_cast<pf::MovieClip>(control("atualizar"))) {
        up->gotoAndStop("vexa");
        if (auto label = up->getChild<pf::TextField>("ptext")) {
            label->setText(msg("update"));
            label->setMouseEnabled(false);
        }
        // In landscape the hidden `senha` leaves its column empty, and the button moves from 60 to
        // 277, covering 277 to 757 with its width of 480. In portrait it already has a row to
        // itself.
        if (guest && isLandscape()) {
            up->gotoAndStop(2);
            up->setX(277);
        }
        ShellLayout::onTap(up, formOwner_, [weak] {
            if (auto me = weak.lock()) me->updateProfileData();
        });
    }
    if (auto senha = std::dynamic_pointer_cast<pf::MovieClip>(control("senha"))) {
        senha->setVisible(!guest);
        if (auto label = senha->getChild<pf::TextField>("ptext")) label->setText(msg("uxDadosSenha"));
        if (!guest)
            ShellLayout::onTap(senha, formOwner_, [weak] {
                if (auto me = weak.lock()) me->onChangePass();
            });
    }
    // Goes with the nick field wired above: onCloseOverlayClick() reads lastNickField_ only while
    // this is true.
    lastFormHadNick_ = true;
    if (getMaxH() < 1202) ExtensionManager::getAds().destroyAd();
}

// The answer may arrive after the user has moved on to a password form, where it is dropped. An
// answer that is not text, or that holds another code, counts as cantChange and keeps the button
// hidden.
void ProfileDataScreen::canChangeNick(const pf::Value& answer) {
    removeSimpleLoading();
    auto change = std::dynamic_pointer_cast<pf::MovieClip>(control("change"));
    if (!change || form_ != Form::Data) return;
    const std::string code = answer.isText() ? answer.toText() : std::string();
    if (code == "firstTime" || code == "changeBuyed") {
        change->gotoAndStop(code);
        change->setVisible(true);
        change->setMouseEnabled(true);
    } else {
        change->gotoAndStop("cantChange");
        change->setVisible(false);
    }
    translateTexts(change.get());
}

// The nick starts as plain text. A tap on `change` turns it into an input, but only from the two
// states canChangeNick() allows; from then on onTextChange() follows the edits.
void ProfileDataScreen::wireNick() {
    auto nick = std::dynamic_pointer_cast<pf::MovieClip>(control("nick"));
    auto user = DIVUUser::getInstance();
    if (!nick || !user) return;
    nick->gotoAndStop("off");
    auto t = nick->getChild<pf::TextField>("ptext");
    if (auto eye = nick->getChildByName("hidePass")) eye->setVisible(false);
    if (auto ph = nick->getChild<pf::TextField>("placeholderText")) ph->setText("");
    if (!t) return;
    t->setText(user->alias);
    t->setType("dynamic");
    t->setMaxChars(static_cast<int>(NICK_MAX));
    lastNickField_ = user->alias;
    std::weak_ptr<ProfileDataScreen> weak = weakSelf();
    leaveOnEnter(t);
    t->addEventListener(
        pf::Event::CHANGE,
        [weak](pf::Event&) {
            if (auto me = weak.lock()) me->onTextChange();
        },
        formOwner_);
    auto change = std::dynamic_pointer_cast<pf::MovieClip>(control("change"));
    ShellLayout::onTap(change, formOwner_, [weak, change, nick, t] {
        auto me = weak.lock();
        auto u = DIVUUser::getInstance();
        if (!me || !u) return;
        // The clip also shows availability under the label firstTime, but nickCheckResponse()
        // turns its mouse off then, so that use does not reach this point.
        const std::string state = change->currentLabel();
        if (state != "firstTime" && state != "changeBuyed") return;
        change->setVisible(false);
        nick->gotoAndStop("enable");
        t->setType("input");
        t->setText(u->alias);
        me->stopDrag();
    });
}

// Three ways out: the user's own alias asks again whether a change is allowed, fewer than 2 bytes
// are refused without asking, and the rest goes to UserRegisterService. An empty field or "a" is
// thus refused at once.
void ProfileDataScreen::onTextChange() {
    auto t = fieldText("nick");
    auto user = DIVUUser::getInstance();
    if (!t || !user) return;
    const std::string cleaned = NickFilter::filter(t->text());
    if (cleaned != t->text()) t->setText(cleaned);
    lastNickField_ = cleaned;
    if (cleaned == user->alias) {
        if (auto change = control("change")) change->setVisible(false);
        std::weak_ptr<ProfileDataScreen> weak = weakSelf();
        if (auto* c = DIVUSharedController::getInstance())
            c->get(
                CAN_CHANGE_NICK,
                [weak](const pf::Value& answer) {
                    if (auto me = weak.lock()) me->canChangeNick(answer);
                },
                0, pf::List::make({pf::Value(user->alias)}));
        return;
    }
    if (cleaned.size() < 2) {
        nickCheckResponse(false, cleaned);
        return;
    }
    std::weak_ptr<ProfileDataScreen> weak = weakSelf();
    UserRegisterService::isNickAvailable(cleaned, [weak](bool ok, const std::string& asked) {
        if (auto me = weak.lock()) me->nickCheckResponse(ok, asked);
    });
}

// Answers can arrive out of order, so one counts only while the field still holds the nick asked
// for: a late answer for "ana" is ignored when the field reads "anab". The clip serves here as a
// label, hence its mouse is off until canChangeNick() turns it on again.
void ProfileDataScreen::nickCheckResponse(bool available, const std::string& nick) {
    auto t = fieldText("nick");
    auto change = std::dynamic_pointer_cast<pf::MovieClip>(control("change"));
    if (!t || !change || t->text() != nick) return;
    change->setVisible(true);
    change->setMouseEnabled(false);
    change->gotoAndStop(available ? "firstTime" : "tarvo_changeBuyed");
    if (auto label = change->getChild<pf::TextField>("label"))
        label->setText(secondWordUpper(msg(available ? "nickAvaible" : "nickUnavaible")));
}

// Chooses one of three states. Without a value the field shows its placeholder on "disable" and
// opens at a tap; a known name is fixed on "off"; a known email is open for editing on "enable". A
// guest's email counts as missing whatever the record holds.
void ProfileDataScreen::wireTextField(const std::string& name, const std::string& placeholderKey,
                                      bool lower) {
    auto field = std::dynamic_pointer_cast<pf::MovieClip>(control(name));
    auto user = DIVUUser::getInstance();
    if (!field || !user) return;
    auto t = field->getChild<pf::TextField>("ptext");
    if (auto eye = field->getChildByName("hidePass")) eye->setVisible(false);
    if (auto ph = field->getChild<pf::TextField>("placeholderText")) {
        ph->setText("");
        ph->setMouseEnabled(false);
    }
    if (!t) return;
    // The placeholder is real text in the input, so enableText() and updateProfileData() must
    // build it in the same way to recognise it as no entry.
    const std::string placeholder = lower ? TableText::lowerKey(msg(placeholderKey)) : msg(placeholderKey);
    const std::string value = name == "pname" ? user->name : user->email;
    const bool none = name == "pname" ? (value.empty() || value == msg("name"))
                                      : (value.empty() || DIVUUser::isLoggedAsGuestUser());
    std::weak_ptr<ProfileDataScreen> weak = weakSelf();
    if (none) {
        t->setText(placeholder);
        t->setType("input");
        t->setMouseEnabled(false);
        field->gotoAndStop("disable");
        ShellLayout::onTap(field, formOwner_, [weak, field] {
            if (auto me = weak.lock()) me->enableText(field);
        });
    } else if (name == "pname") {
        t->setText(value);
        t->setType("dynamic");
        t->setMouseEnabled(false);
        field->gotoAndStop("off");
    } else {
        t->setText(value);
        t->setType("input");
        t->setMouseEnabled(true);
        field->gotoAndStop("enable");
    }
    leaveOnEnter(t);
}

void ProfileDataScreen::enableText(const pf::MovieClipPtr& field) {
    if (!field || field->currentLabel() == "enable") return;
    auto t = field->getChild<pf::TextField>("ptext");
    if (!t) return;
    const bool email = field->name() == "email";
    const std::string placeholder = email ? TableText::lowerKey(msg("emailLower")) : msg("name");
    field->gotoAndStop("enable");
    if (t->text() == placeholder) t->setText("");
    t->setType("input");
    t->setMouseEnabled(true);
    stopDrag();
    if (auto* s = getStage()) s->setFocus(t.get());
    t->requestSoftKeyboard();
}

// ---------------------------------------------------------------- birth date

void ProfileDataScreen::setBirthDate() {
    auto birth = std::dynamic_pointer_cast<pf::MovieClip>(control("birth"));
    auto user = DIVUUser::getInstance();
    if (!birth || !user) return;
    // The inputs move to the locale's order: if that is month, day, year, the month input gets
    // PLACES[0] and the day input PLACES[1].
    const auto order = BirthDate::order(userPreferredLocale);
    for (size_t i = 0; i < order.size(); ++i)
        if (auto t = birthText(order[i])) {
            t->setX(BirthDate::PLACES[i]);
            t->setMouseEnabled(false);
            t->setType("input");
        }
    const double at = user->birthDate;
    const bool none = at == 0 || std::isnan(at);
    birth->gotoAndStop(none ? "disable" : "enable");
    const BirthDate::Shown shown = none ? BirthDate::Shown{} : BirthDate::show(at);
    for (auto part : {BirthDate::Part::Day, BirthDate::Part::Month, BirthDate::Part::Year})
        if (auto t = birthText(part)) {
            const std::string& v = part == BirthDate::Part::Day     ? shown.day
                                   : part == BirthDate::Part::Month ? shown.month
                                                                    : shown.year;
            t->setText(none ? BirthDate::placeholder(userPreferredLocale, part) : v);
        }
    if (auto hit = birth->getChildByName("hit")) setMouse(hit, true);
}

void ProfileDataScreen::wireBirth() {
    auto birth = std::dynamic_pointer_cast<pf::MovieClip>(control("birth"));
    if (!birth) return;
    std::weak_ptr<ProfileDataScreen> weak = weakSelf();
    ShellLayout::onTap(birth->getChildByName("hit"), formOwner_, [weak] {
        if (auto me = weak.lock()) me->onBirthClicked();
    });
    for (auto part : {BirthDate::Part::Day, BirthDate::Part::Month, BirthDate::Part::Year}) {
        auto t = birthText(part);
        if (!t) continue;
        t->addEventListener(
            pf::Event::CHANGE,
            [weak, part](pf::Event&) {
                if (auto me = weak.lock()) me->onBirthChange(part);
            },
            formOwner_);
        t->addEventListener(
            pf::FocusEvent::FOCUS_IN,
            [weak, part, t, birth](pf::Event&) {
                auto me = weak.lock();
                if (!me) return;
                // While a soft keyboard covers the stage the screen moves up: in landscape by 250
                // for the day and 180 for the other parts, in portrait by 80 and 50. FOCUS_OUT
                // brings it back to 0.
                if (ShellLayout::softKeyboardCoversStage) {
                    const bool land = isLandscape();
                    me->setY(part == BirthDate::Part::Day ? (land ? -250 : -80) : (land ? -180 : -50));
                }
                // A placeholder is dropped on entry so that it does not mix with the digits typed;
                // a real value stays.
                const std::string text = t->text();
                if (text == BirthDate::placeholder(me->userPreferredLocale, part) || text == "yyyy" ||
                    text == "aaaa")
                    t->setText("");
                if (auto hit = birth->getChildByName("hit")) setMouse(hit, false);
            },
            formOwner_);
        t->addEventListener(
            pf::FocusEvent::FOCUS_OUT,
            [weak, part, t, birth](pf::Event&) {
                auto me = weak.lock();
                if (!me) return;
                me->setY(0);
                if (ZTStringUtils::trim(t->text()).empty())
                    t->setText(BirthDate::placeholder(me->userPreferredLocale, part));
                if (auto hit = birth->getChildByName("hit")) setMouse(hit, true);
            },
            formOwner_);
    }
}

void ProfileDataScreen::focusBirth(BirthDate::Part part) {
    auto t = birthText(part);
    if (!t) return;
    // Clears before focusing, so the part reached starts empty even when it held a value; the
    // FOCUS_IN handler alone would drop only placeholders.
    t->setText("");
    if (auto* s = getStage()) s->setFocus(t.get());
    t->requestSoftKeyboard();
}

// A tap starts the whole date over: the three parts fall back to placeholders, and the locale's
// first part gets the focus.
void ProfileDataScreen::onBirthClicked() {
    auto birth = std::dynamic_pointer_cast<pf::MovieClip>(control("birth"));
    if (!birth) return;
    birth->gotoAndStop("enable");
    for (auto part : {BirthDate::Part::Day, BirthDate::Part::Month, BirthDate::Part::Year})
        if (auto t = birthText(part)) t->setText(BirthDate::placeholder(userPreferredLocale, part));
    focusBirth(BirthDate::order(userPreferredLocale)[0]);
}

// Keeps digits only and moves on by itself. A day "32" is over 31 and is cut to "3", a month "13"
// to "1", while a month "12" passes the focus to the part that follows in the locale's order. One
// digit waits for a second. The year drops the focus at four digits instead of moving on.
void ProfileDataScreen::onBirthChange(BirthDate::Part part) {
    auto t = birthText(part);
    if (!t) return;
    const std::string only = BirthDate::digits(t->text());
    if (only != t->text()) t->setText(only);
    if (part == BirthDate::Part::Year) {
        if (only.size() >= 4)
            if (auto* s = getStage()) s->setFocus(nullptr);
        return;
    }
    if (only.size() < 2) return;
    const int limit = part == BirthDate::Part::Day ? 31 : 12;
    // The value counts, however many digits were pasted; a run too long to read is over the limit.
    const long value = only.size() > 9 ? limit + 1L : std::stol(only);
    if (value > limit) {
        t->setText(only.substr(0, 1));
        return;
    }
    BirthDate::Part following;
    if (BirthDate::next(userPreferredLocale, part, following)) focusBirth(following);
}

double ProfileDataScreen::birthSent() const {
    auto text = [this](BirthDate::Part p) {
        auto t = birthText(p);
        return t ? ZTStringUtils::trim(t->text()) : std::string();
    };
    auto* loop = pf::EventLoop::currentOrNull();
    const int64_t now = loop ? loop->wallNow() : 0;
    return BirthDate::sent(userPreferredLocale, text(BirthDate::Part::Day), text(BirthDate::Part::Month),
                           text(BirthDate::Part::Year), now);
}

// ---------------------------------------------------------------- sex

void ProfileDataScreen::wireSex() {
    auto female = std::dynamic_pointer_cast<pf::MovieClip>(control("female"));
    auto male = std::dynamic_pointer_cast<pf::MovieClip>(control("male"));
    auto user = DIVUUser::getInstance();
    if (!female || !male || !user) return;
    // The choice lives in the frames, 2 for chosen and 1 for not, and updateProfileData() reads it
    // back from there. A sex other than F or M leaves both off. A tap turns one on and the other
    // off, so a choice can be switched but not withdrawn.
    female->gotoAndStop(user->sex == "F" ? 2 : 1);
    male->gotoAndStop(user->sex == "M" ? 2 : 1);
    ShellLayout::onTap(control("femaleHit"), formOwner_, [female, male] {
        female->gotoAndStop(2);
        male->gotoAndStop(1);
    });
    ShellLayout::onTap(control("maleHit"), formOwner_, [female, male] {
        female->gotoAndStop(1);
        male->gotoAndStop(2);
    });
}

// ---------------------------------------------------------------- update

void ProfileDataScreen::updateProfileData() {
    auto user = DIVUUser::getInstance();
    auto* c = DIVUSharedController::getInstance();
    if (!user || !c) return;
    if (auto* s = getStage()) s->setFocus(nullptr);
    const bool guest = DIVUUser::isLoggedAsGuestUser();
    const std::string mail = ZTStringUtils::trim(fieldValue("email"));
    // A guest must give an email and already hold a password. Both checks come before the loading
    // sign is shown, so returning here leaves none behind.
    if (guest) {
        if (mail.empty() || mail == TableText::lowerKey(msg("emailLower"))) {
            notice(msg("toYourSafenessInputEmail"));
            return;
        }
        if (user->password.empty()) {
            notice(msg("toYourSafenessInputPassword"), true);
            return;
        }
    }
    const std::string nickField = fieldValue("nick");
    std::string name = fieldValue("pname");
    auto female = std::dynamic_pointer_cast<pf::MovieClip>(control("female"));
    auto male = std::dynamic_pointer_cast<pf::MovieClip>(control("male"));
    if (female && female->currentFrame() == 2)
        sex = "F";
    else if (male && male->currentFrame() == 2)
        sex = "M";
    timeMilis = birthSent();
    showSimpleLoading();
    // Empty and placeholder differ: an empty name means the field was opened and left blank, which
    // is refused, while the untouched placeholder is sent as an empty name. onChangeError() also
    // takes away the loading sign shown above.
    if (name.empty()) {
        onChangeError("name");
        return;
    }
    if (name == msg("name")) name.clear();
    // Kept in members for the answer: acceptUpdate() copies them to the user, and for a guest
    // onInsertPassClick() sends them again.
    newNick = TableText::lowerKey(nickField);
    realName = name;
    email = mail;
    send(UPDATE_USER_DATA,
         pf::List::make({pf::Value(*newNick), pf::Value(*realName), pf::Value(user->password),
                         pf::Value(*email), sex ? pf::Value(*sex) : pf::Value::null(), pf::Value(timeMilis)}),
         guest ? &ProfileDataScreen::onProfileDataUpdateGuest : &ProfileDataScreen::onProfileDataUpdate);
}

// Joins a server call to a method of this screen. Each callback locks the weak pointer for the
// length of the call, so a late answer is dropped once the screen is gone, and the screen cannot
// vanish halfway through handling one. A null error becomes an empty code.
void ProfileDataScreen::send(const char* method, pf::ListPtr args,
                             void (ProfileDataScreen::*onAnswer)(const pf::Value&)) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    std::weak_ptr<ProfileDataScreen> weak = weakSelf();
    c->propagateMethodWithErrorCallback(
        method,
        [weak, onAnswer](const pf::Value& answer) {
            if (auto me = weak.lock()) (me.get()->*onAnswer)(answer);
        },
        [weak](const pf::Value& error) {
            if (auto me = weak.lock()) me->onChangeError(error.isNullish() ? std::string() : error.toText());
        },
        std::move(args));
}

void ProfileDataScreen::leaveOnEnter(const pf::TextFieldPtr& field) {
    field->on<pf::KeyboardEvent>(
        pf::KeyboardEvent::KEY_DOWN,
        [](pf::KeyboardEvent& e) {
            if (e.keyCode == 13)
                if (auto* s = getStage()) s->setFocus(nullptr);
        },
        formOwner_);
}

void ProfileDataScreen::onChangeError(const std::string& code) {
    removeSimpleLoading();
    if (code == "name")
        notice(msg("changeNameFail"));
    else if (code == "invalidPassword")
        notice(msg("invalidPassword"));
    else
        notice(code);
}

// A refusal changes nothing in the user record. On success, values that were never set leave the
// old ones in place, except the birth date, which is taken over as sent.
bool ProfileDataScreen::acceptUpdate(const pf::Value& answer) {
    removeSimpleLoading();
    if (!answer.toBoolean()) {
        notice(msg("invalidMail"));
        return false;
    }
    if (newNick) updateNick(*newNick);
    if (auto user = DIVUUser::getInstance()) {
        if (realName) user->name = *realName;
        if (email) user->email = *email;
        if (sex) user->sex = *sex;
        user->birthDate = timeMilis;
    }
    return true;
}

void ProfileDataScreen::onProfileDataUpdate(const pf::Value& answer) {
    if (acceptUpdate(answer)) updateProfileCompletion();
}

void ProfileDataScreen::onProfileDataUpdateGuest(const pf::Value& answer) {
    if (acceptUpdate(answer)) insertPass();
}

// Must run while user->alias still holds the old nick, which renameAlias() is given with the new
// one. forceRelogin is raised because alias and sent nick are equal from here on, and
// onCloseOverlayClick() could not tell from them that the nick changed.
void ProfileDataScreen::updateNick(const std::string& nickSent) {
    auto user = DIVUUser::getInstance();
    if (!user || nickSent == user->alias) return;
    forceRelogin = true;
    // The device's sign-ins follow the accepted nick, with the password sent where they keep one.
    const std::string passwordSent = user->password;
    ProfileSignIns::renameAlias(user->alias, nickSent, passwordSent);
    user->alias = nickSent;
    auto& store = Register::getInstance();
    store.setValue("lastLogin", nickSent);
    const pf::Value lastPassword = store.getValue("lastPassword");
    // Written only if the device already keeps a non-empty last password, so a device that keeps
    // none does not start to.
    if (!passwordSent.empty() && lastPassword.isText() && !lastPassword.toText().empty())
        store.setValue("lastPassword", passwordSent);
    store.save();
}

// `keep` holds the screen past onClosePerfil(), since the dialog's callback still works on its
// members. The callback ends by resetting confirmOverlay, so that screen and dialog do not go on
// holding each other.
void ProfileDataScreen::updateProfileCompletion() {
    auto keep = std::static_pointer_cast<ProfileDataScreen>(self());
    onClosePerfil();
    if (confirmOverlay && confirmOverlay->parent())
        confirmOverlay->parent()->removeChild(confirmOverlay.get());
    confirmOverlay = Screen::showOverlay(msg("updateDataSucess"), false, false, [keep](pf::Event& e) {
        auto dialog = keep->confirmOverlay;
        keep->onCloseOverlayClick();
        Screen::closeOverlay(e);
        if (dialog && dialog->parent()) dialog->parent()->removeChild(dialog.get());
        keep->confirmOverlay.reset();
    });
}

// Signs in again after a nick change. Going from "ana" to "bia", updateNick() has already made the
// alias "bia", so the two texts match and forceRelogin is what lets the call through; it is
// lowered so that it works once.
void ProfileDataScreen::onCloseOverlayClick() {
    auto user = DIVUUser::getInstance();
    if (!user) return;
    // The nick of the form last shown (the password forms have none).
    const std::string shown = lastFormHadNick_ ? lastNickField_ : user->alias;
    if (shown == user->alias && !forceRelogin) return;
    forceRelogin = false;
    const std::string nick = TableText::lowerKey(shown);
    ProfileSignIns::renameAlias(user->alias, nick);
    user->alias = nick;
    ProfileSignIns::signInAgain(nick, user->password);
}

// `keep` holds the screen to the end, as close() may drop the last other reference. The active
// screen is asked for after close(), so the menu opens on whichever screen is active then.
void ProfileDataScreen::onClosePerfil() {
    auto keep = self();
    if (auto* s = getStage()) s->setFocus(nullptr);
    close();
    if (Screen* a = activeScreen())
        if (auto top = a->getTopMenu()) top->openMenuPerfil(false);
}

void ProfileDataScreen::onDeleteLink() {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    // The callback uses nothing of the screen and so may run after it has closed. rfind(x, 0) == 0
    // tests for a prefix: an answer that starts with neither scheme is logged and opens nothing.
    c->get(
        LOGED_LINK,
        [](const pf::Value& answer) {
            const std::string link = answer.isText() ? answer.toText() : std::string();
            if (link.rfind("http://", 0) != 0 && link.rfind("https://", 0) != 0) {
                profileLog().warn("Account deletion page: no address in the answer");
                return;
            }
            WebViewer::openUrl(link);
        },
        DELETE_LINK_CACHE_MS, pf::List::make({pf::Value(DELETE_PATH)}));
}

}  // namespace zt
