/*
 * Lets the user tick names in a list, then blocks them and, if chosen, reports them with an
 * excerpt of the chat. open shows the list, sendFlagra switches to a confirmation and sends one
 * request or two for each ticked name, and onReportAnswered gathers the answers. close hands the
 * outcome known by then to the caller, once. The object must be owned by a shared pointer, because
 * its handlers hold it through shared_from_this.
 */
#include "graphics/screen/FlagraDialog.h"
#include "graphics/screen/ScreenClips.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "utils/DeviceID.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// Null when the child is absent or is not a movie clip, so callers test the result.
pf::MovieClipPtr clipOf(const pf::DisplayObjectContainer& parent, const std::string& name) {
    return std::dynamic_pointer_cast<pf::MovieClip>(parent.getChildByName(name));
}

}  // namespace

FlagraDialog::FlagraDialog() = default;

FlagraDialog::~FlagraDialog() = default;

bool FlagraDialog::isSystemLine(const std::string& line) {
    // A line counts when it starts or ends with two dashes: "-- Ana" and "Ana --" do, "a--b" does
    // not. The size test keeps the subtraction from wrapping around on shorter lines.
    return line.rfind("--", 0) == 0 || (line.size() >= 2 && line.compare(line.size() - 2, 2, "--") == 0);
}

std::string FlagraDialog::chatExcerpt(const std::vector<std::string>& lines) {
    std::string excerpt;
    size_t taken = 0;
    // Walks from the newest line back and puts each one in front, so the excerpt reads oldest
    // first. System lines are skipped without using up the limit: a, "-- x", b gives a and then b.
    for (auto it = lines.rbegin(); it != lines.rend() && taken < MAX_REPORT_LINES; ++it) {
        if (isSystemLine(*it)) continue;
        excerpt = *it + "\n\n" + excerpt;
        ++taken;
    }
    return excerpt;
}

int FlagraDialog::frameOf(int portraitFrame) const {
    // Frames 1 to 4 are portrait and 5 to 8 landscape: the list, the report confirmation, the
    // block confirmation and the notice without users. That notice in landscape is 4 + 4 = 8.
    return landscape_ ? portraitFrame + 4 : portraitFrame;
}

void FlagraDialog::open(const std::vector<std::string>& userList, const std::vector<std::string>& chatText,
                        bool selected, OnOutcome onOutcome) {
    ScreenClips::ensureRegistered();
    rows_.clear();
    outcome_ = {};
    onOutcome_ = std::move(onOutcome);
    chatText_ = chatText;
    landscape_ = Screen::isLandscape();
    dialog_ = pf::ClipLibrary::createAs<pf::MovieClip>("FlagraScreen");
    dialog_->gotoAndStop(frameOf(1));
    Screen::scaleObj(dialog_);
    if (auto* stage = Screen::getStage()) stage->addChild(dialog_);

    // The handlers hold the object strongly, so it lives on while the dialog is open even if the
    // caller lets go of it.
    auto self = shared_from_this();
    auto on = [&](const std::string& name, std::function<void()> fn) {
        if (auto b = dialog_->getChildByName(name))
            b->addEventListener(
                pf::MouseEvent::CLICK, [fn = std::move(fn)](pf::Event&) { fn(); }, b->owner());
    };
    if (!userList.empty()) {
        // Frame 2 means chosen and frame 1 not chosen, so blocking without a report is the
        // default.
        if (auto b = clipOf(*dialog_, "block")) b->gotoAndStop(2);
        if (auto b = clipOf(*dialog_, "blockAndReport")) b->gotoAndStop(1);
        on("block", [self] { self->toggleRadioButton("block"); });
        on("blockAndReport", [self] { self->toggleRadioButton("blockAndReport"); });
        on("cancel", [self] { self->close(); });
        on("send", [self] { self->sendFlagra(); });
    } else {
        dialog_->gotoAndStop(frameOf(4));
        on("ok", [self] { self->close(); });
    }
    on("close", [self] { self->close(); });
    if (auto t = dialog_->getChild<pf::TextField>("title")) t->setText(ResourceBundle::get("flagra"));

    // The users sprite belongs to the current frame, so the panel is laid only after the choice
    // between the list and the empty notice.
    layPanel();
    for (size_t i = 0; i < userList.size(); ++i) {
        auto row = pf::ClipLibrary::createAs<pf::MovieClip>("FlagraUser");
        auto box = clipOf(*row, "box");
        if (box) {
            // Only the first name can start ticked, and only when the caller asks for it.
            box->gotoAndStop(selected && i == 0 ? 2 : 1);
            std::weak_ptr<pf::MovieClip> weakRow = row;
            box->addEventListener(
                pf::MouseEvent::CLICK,
                [self, weakRow](pf::Event&) {
                    if (auto r = weakRow.lock()) self->toggleCheckbox(*r);
                },
                box->owner());
        }
        if (auto nick = row->getChild<pf::TextField>("nick")) nick->setText(userList[i]);
        row->setX(30);
        // Rows are 30 apart: the third, with index 2, sits at y 70.
        row->setY(10 + 30.0 * static_cast<double>(i));
        if (panel_) panel_->_container->addChild(row);
        rows_.push_back(row);
    }
    if (userList.empty())
        if (auto t = dialog_->getChild<pf::TextField>("messageRequired"))
            t->setText(ResourceBundle::get("flagraNoUsers"));
    Screen::translateTexts(dialog_.get());
    Screen::addButtonFeedback(dialog_.get());
}

// Wraps the users sprite of the current frame in a draggable panel. It has to run again after a
// frame change, and before the rows are added, since they go into the panel's container.
void FlagraDialog::layPanel() {
    auto users = std::dynamic_pointer_cast<pf::Sprite>(dialog_->getChildByName("users"));
    if (!users) {
        panel_.reset();
        return;
    }
    const double w = users->width(), h = users->height();
    panel_ = std::make_unique<DragableObject>(
        users, [] {}, [] {}, [](pf::Event*) {}, [](pf::Event*) {}, false, false, pf::Rectangle(0, 0, w, h),
        -1, true);
}

void FlagraDialog::close() {
    if (dialog_ && dialog_->parent()) dialog_->parent()->removeChild(dialog_.get());
    panel_.reset();
    dialog_.reset();
    // Told once: the caller's own controls follow what was actually sent, not the opening of the dialog.
    if (auto told = std::move(onOutcome_)) {
        // A moved-from std::function may still hold something, so it is emptied explicitly. This
        // happens before the call, so a callback that closes the dialog again is not told twice.
        onOutcome_ = nullptr;
        // The callback may drop the caller's last pointer to this object, so one is held until it
        // returns.
        auto keep = shared_from_this();
        told(outcome_);
    }
}

void FlagraDialog::toggleCheckbox(pf::MovieClip& row) {
    if (auto box = clipOf(row, "box")) box->gotoAndStop(box->currentFrame() == 2 ? 1 : 2);
}

void FlagraDialog::toggleRadioButton(const std::string& which) {
    if (!dialog_) return;
    // Both buttons are cleared before one is set, so exactly one stays chosen.
    for (const char* name : {"block", "blockAndReport"})
        if (auto r = clipOf(*dialog_, name)) r->gotoAndStop(1);
    if (auto r = clipOf(*dialog_, which)) r->gotoAndStop(2);
}

void FlagraDialog::tell(const std::string& key) {
    const std::string text = ResourceBundle::get(key);
    Screen* active = Screen::activeScreen();
    // A game table shows the text in its own way; elsewhere it becomes a message dialog on the
    // stage.
    if (active && active->isGameTable())
        active->showMessage(text);
    else
        Screen::showOverlay(text, false, true);
}

void FlagraDialog::sendFlagra() {
    if (!dialog_) return;
    std::vector<pf::MovieClipPtr> ticked;
    for (const auto& row : rows_)
        if (auto box = clipOf(*row, "box"); box && box->currentFrame() == 2) ticked.push_back(row);
    if (ticked.empty()) {
        auto message = Screen::showOverlay(ResourceBundle::get("youNeedToSelectSomeone"), false, true);
        // Raises the message above this dialog, which is on the stage too.
        if (auto* stage = Screen::getStage(); stage && message) stage->addChild(message);
        return;
    }
    // The choice is read before showConfirmation, because the frame change there can replace the
    // radio buttons.
    auto radio = clipOf(*dialog_, "blockAndReport");
    const bool report = radio && radio->currentFrame() == 2;
    // The confirmation shows at once; each report's answer is told as it comes.
    showConfirmation(report, ticked);
    const std::string excerpt = report ? chatExcerpt(chatText_) : std::string();
    pf::Value place = pf::Value::null();
    Screen* active = Screen::activeScreen();
    // The message screen has a fixed name as its place; otherwise it is the selected game type, or
    // null when none is selected.
    if (active && active->is(ScreenKind::Message))
        place = "Falatrix";
    else if (LobbySelection::selectedGameType)
        place = *LobbySelection::selectedGameType;
    auto user = DIVUUser::getInstance();
    const std::string own = user ? user->alias : "";
    auto* controller = DIVUSharedController::getInstance();
    auto send = [&](const std::string& method, pf::ListPtr args, ResultCallback ok, ResultCallback err) {
        return controller &&
               controller->propagateMethodWithErrorCallback(method, std::move(ok), std::move(err), args);
    };
    if (report) {
        // The full count is set before the first request, since a request that cannot be sent is
        // answered inside the loop. Counting as they go could reach zero after the first of
        // several names.
        pending_ = static_cast<int>(ticked.size());
        failed_ = false;
    }
    auto self = shared_from_this();
    for (const auto& row : ticked) {
        auto nickField = row->getChild<pf::TextField>("nick");
        const std::string nick = nickField ? nickField->text() : "";
        // A name counts as blocked once its request was sent, without waiting for an answer. With
        // no controller nothing is sent, so no name is noted and each report fails.
        if (send("MobileLoginHandler.blockUser", pf::List::make({nick}), {}, {})) noteBlocked(nick);
        if (!report) continue;
        bool sent = send(
            "MobileLoginHandler.submitFlagra",
            pf::List::make({own, nick, excerpt, place, DeviceID::getDeviceOS()}),
            [self](const pf::Value&) { self->onReportAnswered(true); },
            [self](const pf::Value&) { self->onReportAnswered(false); });
        // A request that could not leave the device fails now rather than never.
        if (!sent) onReportAnswered(false);
    }
}

void FlagraDialog::noteBlocked(const std::string& nick) {
    auto& b = outcome_.blocked;
    // Rows may repeat a nick, but the outcome lists it once.
    if (std::find(b.begin(), b.end(), nick) == b.end()) b.push_back(nick);
}

void FlagraDialog::onReportAnswered(bool ok) {
    tell(ok ? "flagraSentToJanitor" : "flagraError");
    if (!ok) failed_ = true;
    // Reported needs every answer in and none failed: with three reports answered yes, no, yes the
    // count reaches 0, but failed_ keeps it false. An answer arriving after close no longer
    // reaches the caller.
    if (pending_ > 0 && --pending_ == 0 && !failed_) outcome_.reported = true;
}

void FlagraDialog::showConfirmation(bool report, const std::vector<pf::MovieClipPtr>& ticked) {
    if (!dialog_) return;
    dialog_->gotoAndStop(frameOf(report ? 2 : 3));
    Screen::translateTexts(dialog_.get());
    auto self = shared_from_this();
    // The new frame can bring its own buttons, so the handlers are attached here after the change.
    if (auto ok = dialog_->getChildByName("ok"))
        ok->addEventListener(
            pf::MouseEvent::CLICK, [self](pf::Event&) { self->close(); }, ok->owner());
    if (auto c = dialog_->getChildByName("close"))
        c->addEventListener(
            pf::MouseEvent::CLICK, [self](pf::Event&) { self->close(); }, c->owner());
    // The earlier panel wrapped the previous frame's sprite, so a new one is laid before the
    // ticked rows move into it.
    layPanel();
    for (size_t i = 0; i < ticked.size(); ++i) {
        auto& row = ticked[i];
        // The selection is final by now, so its boxes are hidden.
        if (auto box = row->getChildByName("box")) box->setVisible(false);
        // Four names fill a line: index 5 falls in column 1 of the second line, at x 170 and y 40.
        row->setX(30 + 140.0 * static_cast<double>(i % 4));
        row->setY(10 + 30.0 * static_cast<double>(i / 4));
        if (panel_) panel_->_container->addChild(row);
    }
    Screen::addButtonFeedback(dialog_.get());
}

}  // namespace zt
