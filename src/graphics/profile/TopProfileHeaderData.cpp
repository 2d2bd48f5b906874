/*
 * Fills the profile form from the user record, sends the edited values to the server and writes
 * them back when the answer comes. Opening wires the taps and keyboard listeners, and the clip
 * lookups find nothing unless the header stands on the form's frame. Saving keeps a copy of the
 * sent values, which the answer handler uses instead of the fields. The result dialog's tap then
 * starts the sign-in under a changed nick, so that step comes last.
 */
#include "graphics/profile/TopProfileHeaderData.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/component/DragableObject.h"
#include "graphics/profile/BirthDate.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/profile/TopProfileHeaderClips.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

constexpr int DATA_FRAME = 3;

std::string dataMsg(const std::string& key) {
    return ResourceBundle::get(key);
}

void dataNotice(const std::string& text, Screen::ClickHandler onClose = {}) {
    Screen::showOverlay(text, false, false, std::move(onClose));
}

}  // namespace

TopProfileHeaderData::TopProfileHeaderData(TopProfileHeader& header) : header_(header) {}

// Defined here because the unique_ptr member needs the full DragableObject type to delete it, and
// the header only forward-declares that type.
TopProfileHeaderData::~TopProfileHeaderData() = default;

// Gives null on any other frame, so callers that test the result do nothing once the header has
// moved on.
pf::MovieClipPtr TopProfileHeaderData::panel() const {
    auto clip = header_.clip();
    return clip && header_.frame() == DATA_FRAME ? clip->getChild<pf::MovieClip>("profile") : nullptr;
}

// Looks in two places, because open() moves the clip from the panel into the scroll container. The
// parent test refuses a container that hangs on a different panel clip from the current one.
pf::MovieClipPtr TopProfileHeaderData::bottom() const {
    auto p = panel();
    if (!p) return nullptr;
    if (auto b = p->getChild<pf::MovieClip>("bottom")) return b;
    return dragObj_ && dragObj_->_container->parent() == p.get()
               ? std::dynamic_pointer_cast<pf::MovieClip>(dragObj_->_container->getChildByName("bottom"))
               : nullptr;
}

// Tries three places in turn: the plain name, the field's background, then the background inside
// "createPass". So "save" is found at once, "alias" as "nickBG", and a "passBG" that sits in
// "createPass" only at the last step.
pf::MovieClipPtr TopProfileHeaderData::control(const std::string& name) const {
    auto bottom = this->bottom();
    if (!bottom) return nullptr;
    if (auto c = bottom->getChild<pf::MovieClip>(name)) return c;
    const std::string bg = TopProfileHeaderClips::fieldBackground(name);
    if (auto c = bottom->getChild<pf::MovieClip>(bg)) return c;
    auto create = bottom->getChild<pf::MovieClip>("createPass");
    return create ? create->getChild<pf::MovieClip>(bg) : nullptr;
}

// The text field carries the same name as the control around it, so "day" is the text "day" inside
// "dayBG".
pf::TextFieldPtr TopProfileHeaderData::field(const std::string& name) const {
    auto c = control(name);
    return c ? c->getChild<pf::TextField>(name) : nullptr;
}

std::string TopProfileHeaderData::text(const std::string& name) const {
    auto t = field(name);
    // Sent as typed: the server judges the blanks.
    return t ? t->text() : std::string();
}

// ---------------------------------------------------------------- opening

void TopProfileHeaderData::open() {
    auto user = DIVUUser::getInstance();
    if (!user) return;
    if (!header_.landscape()) header_.closeNotifications();
    // Drops the listeners of an earlier opening; without this a second open() would add another
    // set, and one tap on save could send twice.
    owner_.cancelAll();
    header_.gotoFrame(DATA_FRAME);
    auto p = panel();
    if (!p) return;
    const bool land = header_.landscape();
    p->setY(lowY(land));
    // The lower part scrolls in a panel of its own; the completion bar stays in place above it.
    auto body = bottom();
    // The lower part was looked up just before this, while the old scroll panel still existed.
    // After the reset bottom() could no longer reach it there, and the form would reopen without
    // its fields.
    if (dragObj_) {
        dragObj_->removeListeners();
        if (auto* holder = dragObj_->_container->parent()) holder->removeChild(dragObj_->_container.get());
    }
    dragObj_.reset();
    dragObj_ = std::make_unique<DragableObject>(
        p, nullptr, nullptr, nullptr, nullptr, false, true,
        pf::Rectangle(0, 0, land ? ShellClipKit::LAND_W : ShellClipKit::LAND_H, scrollHeight(land)),
        land ? LAND_SCROLL_COLOR : -1, false);
    dragObj_->_panelCount = 1;
    // From here on bottom() finds the clip through the scroll container, which the field lookups
    // below depend on.
    if (body) dragObj_->_container->addChild(body);
    // Frame 2 of the background goes with an editable field and frame 1 with a fixed one, so look
    // and behaviour change together.
    auto setField = [this](const std::string& name, const std::string& value, bool editable) {
        auto t = field(name);
        if (!t) return;
        t->setText(value);
        t->setType(editable ? "input" : "dynamic");
        if (auto bg = control(name)) bg->gotoAndStop(editable ? 2 : 1);
    };
    // The fields low on the form move it up while the keyboard is open.
    auto followKeyboard = [this](const std::string& name) {
        auto t = field(name);
        if (!t) return;
        t->addEventListener(
            pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, [this](pf::Event& e) { onKeyboardActivate(&e); },
            owner_);
        t->addEventListener(
            pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
            [this](pf::Event& e) { onKeyboardDeactivate(&e); }, owner_);
    };
    // A VIP user's nick stays as it is here.
    setField("alias", user->alias, !header_.hasPassport);
    const bool guest = DIVUUser::isLoggedAsGuestUser();
    // A guest's stored address is not shown. The completion count reads this field, so a blank one
    // adds nothing to it.
    setField("email", guest ? std::string() : user->email, true);
    if (auto create = body ? body->getChildByName("createPass") : nullptr) create->setVisible(guest);
    if (auto save = control("save")) save->setY(TopProfileHeaderClips::saveY(header_.landscape(), guest));
    // Emptied for every user, so text left from an earlier opening is never sent as a password.
    setField("pass", "", guest);
    if (guest) followKeyboard("pass");
    // A name, once given, is not changed here.
    setField("userName", user->name, user->name.empty());
    // This lights one toggle in any case, the male one for every sex but "F". The test below puts
    // both out again when the record holds neither sex, so that saving sends null and not "M".
    select(user->sex == "F");
    if (user->sex != "F" && user->sex != "M") {
        if (auto f = control("female")) f->gotoAndStop(1);
        if (auto m = control("male")) m->gotoAndStop(1);
    }
    // Zero and non-finite values both stand for no birth date, the same test the completion count
    // makes.
    const bool hasBirth = std::isfinite(user->birthDate) && user->birthDate != 0;
    const BirthDate::Shown shown = hasBirth ? BirthDate::show(user->birthDate) : BirthDate::Shown{};
    setField("day", shown.day, true);
    setField("month", shown.month, true);
    setField("year", shown.year, true);
    for (const char* name : {"day", "month", "year"}) {
        followKeyboard(name);
        if (auto t = field(name)) {
            // Digits only, two for day and month and four for the year. Ranges are not checked
            // here, so 45 can be typed as a day.
            t->setRestrict("0-9");
            t->setMaxChars(std::string(name) == "year" ? 4 : 2);
        }
    }
    // Has to follow the filling of the fields, since it reads the e-mail from the form.
    updateProfileCompletion();
    if (auto save = control("save"))
        if (auto label = save->getChild<pf::TextField>("text")) label->setText(dataMsg("update"));
    ShellLayout::onTap(control("save"), owner_, [this] { updateProfileData(); });
    ShellLayout::onTap(control("female"), owner_, [this] { femaleClicked(); });
    ShellLayout::onTap(control("male"), owner_, [this] { maleClicked(); });
    // A tap on the form's background brings it down again, whether or not a keyboard event
    // arrives.
    ShellLayout::onTap(control("bg"), owner_, [this] { moveForm(false); });
    // The scroll panel was added after the completion bar and would cover it, so the bar goes to
    // the highest index.
    if (auto top = p->getChildByName("top")) p->setChildIndex(top, p->numChildren() - 1);
    header_.setUserToTop();
}

// Changes nothing unless both toggles exist. Frame 2 means chosen, and readForm() takes the sex
// from these frames, so they are the only store of an unsaved choice.
void TopProfileHeaderData::select(bool female) {
    auto f = control("female");
    auto m = control("male");
    if (!f || !m) return;
    f->gotoAndStop(female ? 2 : 1);
    m->gotoAndStop(female ? 1 : 2);
}

void TopProfileHeaderData::onKeyboardActivate(pf::Event*) {
    moveForm(true);
}

void TopProfileHeaderData::onKeyboardDeactivate(pf::Event*) {
    moveForm(false);
}

double TopProfileHeaderData::lowY(bool landscape) {
    return landscape ? TopProfileHeaderClips::barHeight(true) : 528;
}

// In portrait the form goes from 528 up to 100 and back. The position is set outright, not added
// to, so repeated keyboard events do no harm.
void TopProfileHeaderData::moveForm(bool risen) {
    auto p = panel();
    if (!p) return;
    const bool land = header_.landscape();
    p->setY(risen ? RISEN_Y : lowY(land));
    // The bar stays in front of a risen form.
    header_.setUserToTop();
}

// ---------------------------------------------------------------- completion

void TopProfileHeaderData::updateProfileCompletion() {
    // Name, e-mail, sex and birth date count a quarter each. A user with only a name and a real
    // address has n = 2, which gives a bar scale of 0.5 and "50%".
    auto user = DIVUUser::getInstance();
    auto p = panel();
    auto top = p ? p->getChild<pf::MovieClip>("top") : nullptr;
    if (!user || !top) return;
    // The address comes from the field while the other three come from the record, so those count
    // only after an answer has updated it.
    const std::string mail = text("email");
    int n = 0;
    if (!user->name.empty()) ++n;
    if (!mail.empty() && mail.find("@guest") == std::string::npos) ++n;
    // "N" in the record counts as no sex given, like an empty text.
    if (!user->sex.empty() && user->sex != "N") ++n;
    if (std::isfinite(user->birthDate) && user->birthDate != 0) ++n;
    if (auto progress = top->getChild<pf::MovieClip>("progress"))
        if (auto bar = progress->getChildByName("bar")) bar->setScaleX(n * 0.25);
    if (auto percent = top->getChild<pf::TextField>("percent"))
        percent->setText(std::to_string(n * 25) + "%");
}

// ---------------------------------------------------------------- saving

void TopProfileHeaderData::readForm(Form& out) const {
    out.name = text("userName");
    out.email = text("email");
    out.password = text("pass");
    auto f = control("female");
    auto m = control("male");
    // The male toggle is asked first, and null goes out when neither stands on frame 2.
    out.sex = m && m->currentFrame() == 2   ? pf::Value("M")
              : f && f->currentFrame() == 2 ? pf::Value("F")
                                            : pf::Value::null();
    auto* loop = pf::EventLoop::currentOrNull();
    // The calendar rolls a day or month beyond its range over; an empty field gives no date.
    out.birth = BirthDate::sent("", text("day"), text("month"), text("year"), loop ? loop->wallNow() : 0);
}

void TopProfileHeaderData::updateProfileData() {
    auto user = DIVUUser::getInstance();
    auto* c = DIVUSharedController::getInstance();
    if (!user || !c) return;
    const bool guest = DIVUUser::isLoggedAsGuestUser();
    Form form;
    readForm(form);
    // Both guest checks come before the spinner is shown, so their early returns leave none on the
    // screen.
    if (guest) {
        if (form.email.empty()) {
            dataNotice(dataMsg("toYourSafenessInputEmail"));
            return;
        }
        if (form.password.empty()) {
            dataNotice(dataMsg("toYourSafenessInputPassword"));
            return;
        }
    }
    Screen::showSimpleLoading();
    // This check runs under the spinner, and onChangeError() is what takes it away again.
    if (form.name.empty()) {
        onChangeError("name");
        return;
    }
    // A guest's first password signs in again after a nick change: the server takes it as the
    // account's password, while the record still holds the old guest one, which would be refused
    // (ProfileHeaderRoadTest AGuestsNewNickSignsInAgainWithTheFirstPasswordJustTyped).
    typedPassword_ = guest ? form.password : std::string();
    sent_ = form;
    // The answer may come after the header is gone. The callbacks hold it weakly and then do
    // nothing.
    std::weak_ptr<TopProfileHeader> weak =
        std::static_pointer_cast<TopProfileHeader>(header_.shared_from_this());
    // The server gets the values by position: nick, name, password, e-mail, sex, birth date. The
    // nick is not part of Form; it is read from its field here and sent in lower case.
    c->propagateMethodWithErrorCallback(
        UPDATE_USER_DATA,
        [weak](const pf::Value& answer) {
            if (auto h = weak.lock()) h->dataPanel().onProfileDataUpdate(answer);
        },
        [weak](const pf::Value& error) {
            if (auto h = weak.lock())
                h->dataPanel().onChangeError(error.isNullish() ? std::string() : error.toText());
        },
        pf::List::make({pf::Value(ZTStringUtils::toLowerCase(text("alias"))), pf::Value(form.name),
                        pf::Value(form.password), pf::Value(form.email), form.sex, pf::Value(form.birth)}));
}

// Serves the local check as well as server errors. Only the code "name" is turned into a message;
// any other text is shown as it came.
void TopProfileHeaderData::onChangeError(const std::string& code) {
    Screen::removeSimpleLoading();
    showResult(code == "name" ? dataMsg("changeNameFail") : code);
}

std::shared_ptr<Dialog> TopProfileHeaderData::showResult(const std::string& text,
                                                         std::function<void()> onTap) {
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(header_.landscape() ? "confirm_landscape" : "confirm_portrait");
    if (auto msg = d->textField("msg")) {
        msg->setText(Dialog::shownText(text));
        msg->setMouseEnabled(false);
        // Centred in the message band, as the app's other one-button dialogs are.
        msg->setY(msg->y() + std::max(0.0, (130 - msg->textHeight()) / 2));
        Dialog::endVisibleText(*msg);
    }
    if (auto label = d->textField("label")) {
        label->setText("OK");
        label->setMouseEnabled(false);
    }
    std::weak_ptr<Dialog> weak = d;
    // A tap anywhere on the dialog, its button included, answers it.
    ShellLayout::onTap(d, d->owner(), [weak, onTap] {
        // Held while the tap runs: a new sign-in may take the header (and the dialog) away.
        auto me = weak.lock();
        // A dialog that has already been removed ignores a further tap, so onTap runs at most
        // once.
        if (!me || !me->parent()) return;
        // Copied first, because removing the dialog may destroy this listener together with the
        // onTap it captured.
        const auto run = onTap;
        me->parent()->removeChild(me.get());
        if (run) run();
    });
    header_.addChild(d);
    AnimationPlayer::dialogAnimation(*d);
    return d;
}

void TopProfileHeaderData::onProfileDataUpdate(const pf::Value& answer) {
    Screen::removeSimpleLoading();
    auto user = DIVUUser::getInstance();
    if (!user) return;
    const bool accepted = answer.toBoolean();
    std::weak_ptr<TopProfileHeader> weak =
        std::static_pointer_cast<TopProfileHeader>(header_.shared_from_this());
    // Only portrait replaces the earlier result; in landscape a new dialog is added while the old
    // one stays until tapped.
    if (!header_.landscape())
        if (auto earlier = result_.lock(); earlier && earlier->parent())
            earlier->parent()->removeChild(earlier.get());
    if (accepted) {
        result_ = showResult(dataMsg("updateDataSucess"), [weak] {
            if (auto h = weak.lock()) h->dataPanel().nickCheck();
        });
        // The alias is still the old nick here, as nickCheck() changes it only after the dialog's
        // tap.
        Register::getInstance().setValue("lastLogin", user->alias);
        header_.checkifIsLogedin();
    } else {
        result_ = showResult(dataMsg("invalidMail"));
    }
    // The record and the reward go by what was sent: once the spinner gave up, the form may have
    // changed before this answer came, and the server never saw those values
    // (ProfileHeaderRoadTest ALateAnswerGivesTheRecordTheValuesThatWereSentNotTheFormsNewOnes).
    const Form& form = sent_;
    // The completion reward: the first name given, with an address that is no guest's.
    if (user->name.empty() && !form.name.empty() && !form.email.empty() &&
        form.email.find("@guest") == std::string::npos)
        if (auto* c = DIVUSharedController::getInstance())
            c->propagateMethodCallback(ON_PROFILE_UPDATE, [](const pf::Value& coins) {
                if (Screen* a = Screen::activeScreen(); a && coins.isNumeric())
                    a->onGotCoins(coins.toNumber());
            });
    // Must come after the reward test above, which relies on the record's name still being empty.
    user->name = form.name;
    // Neither toggle chosen: the record holds no sex either, as the server was told.
    user->sex = form.sex.isText() ? form.sex.toText() : std::string();
    user->birthDate = form.birth;
    // The address is the one value that waits for acceptance; name, sex and birth date are taken
    // after either answer.
    if (accepted) user->email = form.email;
    updateProfileCompletion();
}

// Reads the nick from the form at the time of the tap and ends here if it equals the record's.
// Otherwise it picks the password before signing out, preferring the one a guest has just typed.
void TopProfileHeaderData::nickCheck() {
    auto user = DIVUUser::getInstance();
    if (!user) return;
    const std::string nick = text("alias");
    if (nick == user->alias) return;
    const std::string password = typedPassword_.empty() ? user->password : typedPassword_;
    user->alias = nick;
    // The active screen signs out as the user's own sign-out does (a guest is asked first), then the
    // sign-in screen signs in under the new nick.
    header_.onLogout();
    if (auto login = LoginScreen::getInstance(true, false)) login->doLogin(nick, password);
}

// ---------------------------------------------------------------- the date test

bool TopProfileHeaderData::checkDate(const std::string& text) {
    // The back references demand the same separator twice, so "12/31/1990" and "31.12.1990" match
    // but "12/31-1990" does not. Leading zeros are optional and years run from 1000 to 9999. The
    // day is not compared with the month's length, so "02/31/2000" matches.
    static const std::regex date(
        R"(^(?:(0?[1-9]|1[0-2])([./ -])(0?[1-9]|[12][0-9]|3[01])\2|(0?[1-9]|[12][0-9]|3[01])([./ -])(0?[1-9]|1[0-2])\5)[1-9][0-9]{3}$)");
    return std::regex_match(text, date);
}

}  // namespace zt
