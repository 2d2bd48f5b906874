// The player card's photo report: the reason, the explanation, the request to
// the site and the blocked-photo list.
#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/WebRequest.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/net/URLRequest.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// Logs under the card's own name, so its report messages appear with the rest of the card's.
Logger& reportLog() {
    return Logger::getLogger("graphics::UserInteractionScreen");
}

// The key code of Enter, which sends the report from the explanation field.
constexpr int REPORT_ENTER = 13;

}  // namespace

std::string UserInteractionScreen::blockedPhotoKey(const std::string& viewer) {
    // The avatar loader reads this very key.
    return viewer + "_" + "BlockedPhotoUsers";
}

// A missing or differently typed value gives an empty list, and entries that are not text are
// skipped.
std::vector<std::string> UserInteractionScreen::blockedPhotoUsers(const std::string& viewer) {
    std::vector<std::string> out;
    pf::Value v = Register::getInstance().getValue(blockedPhotoKey(viewer));
    if (v.isList())
        for (const auto& n : *v.list())
            if (n.isText()) out.push_back(n.text());
    return out;
}

// Decides by the file name after the last slash. "pics/am_12.jpg" is refused for its "am" prefix,
// "pics/u_7.jpg" passes, and "pics/u_7.png" is refused for its extension.
bool UserInteractionScreen::isReportableFile(const std::string& address) {
    const size_t slash = address.rfind('/');
    const std::string file = slash == std::string::npos ? address : address.substr(slash + 1);
    // Without "_" the whole name is compared, so "am.jpg" is not caught by this test.
    if (file.substr(0, file.find('_')) == "am") return false;
    // The extension is what stands between the first and the second dot, so "a.png.jpg" counts as
    // png. A name without a dot is reportable.
    const size_t dot = file.find('.');
    if (dot == std::string::npos) return true;
    const size_t next = file.find('.', dot + 1);
    const std::string ext =
        file.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
    return ext != "png";
}

std::string UserInteractionScreen::reportAddress(const std::string& denouncerId,
                                                 const std::string& denouncedId, const std::string& reason,
                                                 const std::string& explanation) {
    using pf::URLRequest;
    // The path is joined straight to the site address, which must therefore end with a slash. Each
    // parameter is escaped, so an "&" or "=" typed into the explanation cannot start a new
    // parameter.
    return ResourceBundle::getSite() +
           "community/send_report.jsp?denouncerId=" + URLRequest::escape(denouncerId) +
           "&type=avatar&denouncedId=" + URLRequest::escape(denouncedId) +
           "&reason=" + URLRequest::escape(reason) + "&report_explanation=" + URLRequest::escape(explanation);
}

// ---------------------------------------------------------------- starting

void UserInteractionScreen::reportPhoto() {
    // An open report dialog blocks a second one; closeOverlay lifts the block by resetting
    // reportDialog_.
    if (ownCard() || reportDialog_) return;
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    showSimpleLoading();
    // The answer may arrive after the card has gone. The callback goes on to the dialog only while
    // this flag exists and is true.
    std::weak_ptr<bool> alive = alive_;
    c->get(
        "MobileLoginHandler.getAvatarURL",
        [alive, this](const pf::Value& v) {
            if (auto a = alive.lock(); a && *a)
                reportPhotoCallback(v);
            else
                removeSimpleLoading();
        },
        AVATAR_URL_CACHE_MS, pf::List::make({pf::Value(userName)}), false, true);
}

// Ends in one of three ways: no address, which is only logged; a picture that cannot be reported,
// which shows a notice; or the report dialog. The loading sign goes first, so it is gone in all
// three.
void UserInteractionScreen::reportPhotoCallback(const pf::Value& address) {
    removeSimpleLoading();
    if (!address.isText() || address.text().empty()) {
        reportLog().info("no picture address of {}; no report", userName);
        return;
    }
    if (!isReportableFile(address.text())) {
        lastOverlay_ = validation(ResourceBundle::get("reportPhotoInvalid"));
        return;
    }
    const bool land = isLandscape();
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(land ? "report_photo_selection_landscape" : "report_photo_selection_portrait");
    d->setText("title", ChatText::upper(ResourceBundle::get("reportPhoto")));
    d->setText("msgFaking", ResourceBundle::get("reportPhotoFaking"));
    d->setText("msgInadequate", ResourceBundle::get("reportPhotoInadequate"));
    d->setText("labelNo", ResourceBundle::get("cancel"));
    d->setText("labelYes", ResourceBundle::get("send"));
    // sendPhotoReport compares the field with this same string to tell an untouched prompt from an
    // explanation, so both places must use the same resource.
    if (auto msg = d->textField("msg")) msg->setText(ResourceBundle::get("reportPhotoExplanation"));
    // Frame 1 is unchecked and frame 2 checked. The frame is the only record of the choice, and
    // sendPhotoReport reads it from there.
    for (const char* box : {"checkboxFaking", "checkboxInadequate"})
        if (auto b = d->element<pf::MovieClip>(box)) b->gotoAndStop(1);
    scaleObj(d.get());
    addChild(d);
    AnimationPlayer::dialogAnimation(*d);
    reportDialog_ = d;
    explanationCleared_ = false;
    keyboardRaised_ = false;
    // Collects what moves with the soft keyboard: every direct child but the overlay, which stays
    // in place behind them.
    movingElements_.clear();
    for (const auto& child : d->children())
        if (child->name() != "overlay") movingElements_.push_back(child);

    // Drops listeners left from an earlier dialog before the new ones join the same group.
    reportWires_.cancelAll();
    // Wires a click if the dialog has the named element and skips it otherwise. Stopping the event
    // keeps the click from bubbling up to the card that holds the dialog.
    auto on = [&](const std::string& name, std::function<void()> fn) {
        auto e = d->element(name);
        if (!e) return;
        e->addEventListener(
            pf::MouseEvent::CLICK,
            [fn = std::move(fn)](pf::Event& ev) {
                ev.stopPropagation();
                fn();
            },
            reportWires_);
    };
    on("cancel", [this] { closeReportPhotoDialog(); });
    on("close", [this] { closeReportPhotoDialog(); });
    on("send", [this] { sendPhotoReport(); });
    on("checkboxFaking", [this] { checkBox("checkboxFaking"); });
    on("checkboxInadequate", [this] { checkBox("checkboxInadequate"); });
    if (auto msg = d->textField("msg")) {
        on("msg", [this] { resetText(); });
        msg->addEventListener(
            pf::KeyboardEvent::KEY_UP,
            [this](pf::Event& e) {
                auto* k = dynamic_cast<pf::KeyboardEvent*>(&e);
                // Other keys, and events of another type, pass without effect. After Enter the
                // field also gives up the focus, whether or not the report passed its checks.
                if (!k || k->keyCode != REPORT_ENTER) return;
                sendPhotoReport();
                if (auto* stage = getStage()) stage->setFocus(nullptr);
            },
            reportWires_);
        // The soft keyboard of the explanation lifts the dialog and lowers it again.
        msg->addEventListener(
            pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, [this](pf::Event&) { onReportKeyboard(true); },
            reportWires_);
        msg->addEventListener(
            pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, [this](pf::Event&) { onReportKeyboard(false); },
            reportWires_);
    }
}

// ---------------------------------------------------------------- in the dialog

void UserInteractionScreen::checkBox(const std::string& box) {
    // The two boxes work as one choice that can also be undone. With "faking" checked, a tap on
    // "inadequate" moves the mark there, and a second tap on "inadequate" leaves both clear.
    if (!reportDialog_) return;
    auto tapped = reportDialog_->element<pf::MovieClip>(box);
    if (!tapped) return;
    // Read before the loop, which sets both boxes to frame 1 and would hide the old state.
    const bool wasChecked = tapped->currentFrame() == 2;
    for (const char* b : {"checkboxFaking", "checkboxInadequate"})
        if (auto other = reportDialog_->element<pf::MovieClip>(b)) other->gotoAndStop(1);
    if (!wasChecked) tapped->gotoAndStop(2);
}

void UserInteractionScreen::resetText() {
    // The prompt is cleared once per dialog. Without the flag, each later tap into the field would
    // erase what the user had typed.
    if (!reportDialog_ || explanationCleared_) return;
    explanationCleared_ = true;
    if (auto msg = reportDialog_->textField("msg")) msg->setText("");
}

void UserInteractionScreen::onReportKeyboard(bool open) {
    // A repeated event for the same state is ignored; otherwise two activations in a row would
    // lift the dialog twice.
    if (!reportDialog_ || open == keyboardRaised_) return;
    // Up is negative: in portrait an element at y 500 goes to 200 when the keyboard opens and back
    // to 500 when it closes.
    const double lift = (isLandscape() ? 270.0 : 300.0) * (open ? -1 : 1);
    for (const auto& e : movingElements_) pf::Tween::to(*e, 0.4, {{"y", e->y() + lift}});
    keyboardRaised_ = open;
    if (auto* stage = getStage()) stage->setFocus(open ? reportDialog_->textField("msg").get() : nullptr);
}

// Callers keep the result in lastOverlay_, through which closeOverlay later removes the notice.
std::shared_ptr<Dialog> UserInteractionScreen::validation(const std::string& text) {
    return showOverlayInStage(text);
}

// ---------------------------------------------------------------- sending

void UserInteractionScreen::sendPhotoReport() {
    if (!reportDialog_) return;
    // The viewer stops seeing the picture as soon as they ask, whatever comes of the report; the list
    // reaches the disk with the store's next save.
    if (const std::string viewer = viewerAlias(); !viewer.empty()) {
        auto list = blockedPhotoUsers(viewer);
        // Asking again, for example after a failed check below, adds no second entry for the same
        // user.
        if (std::find(list.begin(), list.end(), userName) == list.end()) {
            list.push_back(userName);
            auto out = pf::List::make();
            for (const auto& n : list) out->push_back(pf::Value(n));
            Register::getInstance().setValue(blockedPhotoKey(viewer), pf::Value(out));
        }
    }
    auto faking = reportDialog_->element<pf::MovieClip>("checkboxFaking");
    auto inadequate = reportDialog_->element<pf::MovieClip>("checkboxInadequate");
    // Stays empty when no box is on frame 2, which the check below turns into a notice. The values
    // go into the request as they are and are not translated.
    std::string reason;
    if (faking && faking->currentFrame() == 2)
        reason = "faking";
    else if (inadequate && inadequate->currentFrame() == 2)
        reason = "inadequate";
    // The checks run in the order reason, explanation, length. The first that fails shows its
    // notice and returns with the dialog still open, so the user can correct the entry and send
    // again.
    if (reason.empty()) {
        lastOverlay_ = validation(ResourceBundle::get("reportPhotoMustSelect"));
        return;
    }
    auto msg = reportDialog_->textField("msg");
    const std::string explanation = msg ? msg->text() : std::string();
    if (explanation.empty() || explanation == ResourceBundle::get("reportPhotoExplanation")) {
        lastOverlay_ = validation(ResourceBundle::get("reportPhotoMustExplain"));
        return;
    }
    // The text must be longer than MIN_EXPLANATION; one of exactly that length is still refused.
    if (ChatText::length(explanation) <= MIN_EXPLANATION) {
        lastOverlay_ = validation(ResourceBundle::get("minimumMsgSize", static_cast<int>(MIN_EXPLANATION)));
        return;
    }
    // Over a game table the picture also disappears from the seat. On another parent screen the
    // cast gives null and this step is skipped. Both clearings happen before the request is sent,
    // so a failed request does not undo them.
    if (auto* table = dynamic_cast<GameScreen*>(parentScreen())) table->seats().clearUserAvatar(userName);
    clearAvatars(std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part("avatar/image")).get());
    // The reporter is the signed-in user of this connection, never an id from elsewhere.
    pf::URLRequest request(reportAddress(viewerId(), std::to_string(userId), reason, explanation));
    std::weak_ptr<bool> alive = alive_;
    // A copy, so the failure handler can log the nick without touching the card, which may be gone
    // by then.
    const std::string nick = userName;
    // A completed request concludes, whatever the site answered; a failed one leaves the dialog open.
    WebRequest::send(
        request,
        [alive, this](const WebRequest::Answer&) {
            if (auto a = alive.lock(); a && *a) avatarDenounceComplete();
        },
        [nick](const std::string& why) { reportLog().warn("the photo report of {} failed: {}", nick, why); });
}

// Puts the confirmation up first and then closes the report dialog beneath it. The confirmation
// has its own pointer, so closing the report leaves it standing.
void UserInteractionScreen::avatarDenounceComplete() {
    const bool land = isLandscape();
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(land ? "report_photo_landscape" : "report_photo_portrait");
    d->setText("title", ChatText::upper(ResourceBundle::get("reportPhotoConcludedTitle")));
    d->setText("msg", ResourceBundle::get("reportPhotoConcludedDescription"));
    scaleObj(d.get());
    addChild(d);
    AnimationPlayer::dialogAnimation(*d);
    concludedDialog_ = d;
    // These listeners stay out of reportWires_ on purpose: the closeReportPhotoDialog call below
    // cancels that group and would leave the confirmation without working buttons.
    for (const char* name : {"overlay", "close", "okButton"})
        if (auto e = d->element(name))
            e->addEventListener(pf::MouseEvent::CLICK, [this](pf::Event& ev) {
                ev.stopPropagation();
                closeConcludedDialog();
            });
    closeReportPhotoDialog();
}

// ---------------------------------------------------------------- closing

void UserInteractionScreen::closeReportPhotoDialog() {
    // Resets the dialog's state along with its listeners, so the next report starts with the
    // keyboard down and the prompt uncleared. Emptying movingElements_ releases the dialog's
    // children.
    reportWires_.cancelAll();
    keyboardRaised_ = false;
    explanationCleared_ = false;
    movingElements_.clear();
    closeOverlay();
}

void UserInteractionScreen::closeConcludedDialog() {
    // The parent is checked because the dialog may already be off the display. After the reset a
    // second call does nothing.
    if (concludedDialog_ && concludedDialog_->parent())
        concludedDialog_->parent()->removeChild(concludedDialog_.get());
    concludedDialog_.reset();
}

// Removes the bitmaps and leaves the holder's other children in place. A null holder is accepted,
// since the caller passes the result of a cast that can fail.
void UserInteractionScreen::clearAvatars(pf::DisplayObjectContainer* holder) {
    if (!holder) return;
    // Runs backwards because a removal shifts the later children down: going forwards, with
    // bitmaps at 0 and 1, removing 0 would move the second to 0 and the loop would pass it by.
    for (int i = holder->numChildren() - 1; i >= 0; --i)
        if (holder->getChildAt(i)->typeName() == "Bitmap") holder->removeChildAt(i);
}

// Takes off both the last notice and the report dialog. Resetting reportDialog_ is what lets
// reportPhoto run again and makes the dialog's handlers return early.
void UserInteractionScreen::closeOverlay() {
    if (lastOverlay_ && lastOverlay_->parent()) lastOverlay_->parent()->removeChild(lastOverlay_.get());
    lastOverlay_.reset();
    if (reportDialog_ && reportDialog_->parent()) reportDialog_->parent()->removeChild(reportDialog_.get());
    reportDialog_.reset();
}

}  // namespace zt
