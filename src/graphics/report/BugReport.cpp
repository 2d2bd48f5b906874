/*
 * Runs a report form that slides in over a screen, reads the player's text and sends it as a
 * ticket. The constructor parks the parts off to the right, openReport() and closeReport() move
 * the whole clip by the same distance in opposite directions, and send() closes the form before it
 * judges the text. The screen is held weakly, so the form does not prolong its life. The object
 * must be owned by a shared_ptr, because opening and closing take pointers to itself.
 */
#include "graphics/report/BugReport.h"

#include "graphics/menu/MenuTap.h"
#include "graphics/report/BugReportKinds.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/CoinsManager.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "utils/ResourceBundle.h"

namespace zt {

BugReport::BugReport(Screen& screen) : screen_(screen.self()) {
    clip_ = pf::ClipLibrary::createAs<pf::MovieClip>("BugReport");
    // An empty clip stands in when the art is missing, so clip_ is never null in the methods
    // below.
    if (!clip_) clip_ = std::make_shared<pf::MovieClip>();
    // Hidden until openReport() shows it.
    clip_->setVisible(false);
    // The panel waits just past the right edge of the design, and slides in from there.
    for (const auto& part : clip_->children()) part->setX(part->x() + Screen::getBaseW());
    if (auto input = clip_->getChild<pf::TextField>("inputReport")) input->setText("");
    if (auto cancel = clip_->getChild<pf::MovieClip>("cancelButton"))
        if (auto label = cancel->getChild<pf::TextField>("msg"))
            label->setText(ResourceBundle::get("cancel"));
    if (auto sendButton = clip_->getChild<pf::MovieClip>("sendReportButton"))
        if (auto label = sendButton->getChild<pf::TextField>("msg"))
            label->setText(ResourceBundle::get("send"));
}

// Does nothing while the form is open or still sliding out, since open_ falls only when that slide
// ends.
void BugReport::openReport() {
    if (open_) return;
    open_ = true;
    clip_->setVisible(true);
    std::weak_ptr<BugReport> weak = weak_from_this();
    auto closeFn = [weak] {
        if (auto me = weak.lock()) me->closeReport();
    };
    // The tap handlers hold the form weakly; a strong pointer kept under its own owner_ could form
    // a cycle.
    menuTap(clip_->getChildByName("closeButton"), owner_, closeFn);
    menuTap(clip_->getChildByName("cancelButton"), owner_, closeFn);
    menuTap(clip_->getChildByName("sendReportButton"), owner_, [weak] {
        if (auto me = weak.lock()) me->send();
    });
    pf::Tween::to(*clip_, SLIDE_S, {{"x", clip_->x() - SLIDE}}, {.owner = owner_.ref()});
    // Raised before updateCoins() so that the flag is already set when the update runs.
    CoinsManager::forceUpdate = true;
    if (auto s = screen_.lock()) s->updateCoins();
}

void BugReport::closeReport() {
    if (!open_) return;
    // The completion callback carries this pointer, which keeps the form alive until the slide
    // ends and the clip has left its parent.
    auto keep = shared_from_this();
    pf::Tween::to(*clip_, SLIDE_S, {{"x", clip_->x() + SLIDE}},
                  {.onComplete =
                       [keep] {
                           keep->open_ = false;
                           if (keep->clip_->parent()) keep->clip_->parent()->removeChild(keep->clip_.get());
                       },
                   .owner = owner_.ref()});
}

void BugReport::send() {
    // The text is copied before closing, and the delayed call below carries its own copy. A text
    // that is too short also closes the form, and the overlay then names the minimum size.
    auto input = clip_->getChild<pf::TextField>("inputReport");
    const std::string text = input ? input->text() : std::string();
    closeReport();
    if (!BugReportTicket::longEnough(text)) {
        Screen::showOverlay(
            ResourceBundle::get("minimumMsgSize", static_cast<double>(BugReportTicket::MIN_TEXT)));
        return;
    }
    std::weak_ptr<Screen> weakScreen = screen_;
    owner_.delayedCall(SEND_DELAY_S, [weakScreen, text] {
        // The screen may have gone during the delay, in which case no ticket is sent.
        auto screen = weakScreen.lock();
        if (!screen) return;
        screen->sendTicket(
            text, std::nullopt,
            [](const pf::Value& answer) {
                // A text answer is shown as it is; an empty one or another type gives the standard
                // message.
                const std::string said = answer.isText() ? answer.toText() : std::string();
                Screen::showOverlay(said.empty() ? ResourceBundle::get("msgSentToJanitor") : said);
            },
            [](const pf::Value&) { Screen::showOverlay(ResourceBundle::get("msgCantBeSentToJanitor")); });
    });
}

}  // namespace zt
