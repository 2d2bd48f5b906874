/*
 * Shows the terms or privacy notice that a user still has to accept, and runs the caller's
 * follow-up action. When no notice is due or the dialog cannot be built, the action runs at once;
 * otherwise it waits for acceptance, and closing never runs it. The static flags carry the last
 * answer and the caller's origin across dialogs.
 */
#include "graphics/account/TermsDialog.h"

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/account/TermsText.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

bool TermsDialog::termAcceptedNow = false;
bool TermsDialog::fromForm = false;

namespace {

// Held weakly, so remembering the dialog does not keep it alive and current() gives null once it
// is gone.
std::weak_ptr<TermsDialog>& shown() {
    static std::weak_ptr<TermsDialog> d;
    return d;
}

}  // namespace

std::shared_ptr<TermsDialog> TermsDialog::current() {
    return shown().lock();
}

TermsDialog::TermsDialog(std::function<void()> postAction) : postAction_(std::move(postAction)) {
    setName("TermsDialog");
}

bool TermsDialog::show(const DIVUUser& user, std::function<void()> postAction, bool fromFormFlag) {
    // Set before the early returns, so it reflects the latest call even when no dialog opens.
    fromForm = fromFormFlag;
    const std::string label = TermsText::label(user.needAcceptPrivacity, user.needAcceptTerms,
                                               user.firstLogin, Screen::isLandscape());
    if (label.empty()) {
        if (postAction) postAction();
        return false;
    }
    // The action is copied, not moved, because the failure path below still has to run it.
    auto dialog = std::make_shared<TermsDialog>(postAction);
    try {
        dialog->build(label);
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
        // The build may fail after the dialog was put on the stage, so a half-built one is taken
        // off again.
        dialog->removeFromStage();
        if (postAction) postAction();
        return false;
    }
    shown() = dialog;
    return true;
}

void TermsDialog::build(const std::string& label) {
    art_ = pf::ClipLibrary::createAs<pf::MovieClip>("TermsDialog");
    // Frame 0 means the artwork has no such label; the exception makes show() carry on without a
    // dialog.
    if (art_->frameOfLabel(label) == 0) throw std::runtime_error("no layout " + label);
    art_->gotoAndStop(label);
    addChild(art_);
    if (auto* stage = Screen::getStage()) stage->addChild(shared_from_this());
    Screen::scaleObj(this);
    std::string key = label;
    // Both orientations share one message, so "terms-land" looks up "terms"; a label without the
    // suffix is used whole.
    if (key.size() > 5 && key.compare(key.size() - 5, 5, "-land") == 0) key.erase(key.size() - 5);
    auto msg = art_->getChild<pf::TextField>("msg");
    if (!msg) throw std::runtime_error("no message field");
    TermsText::Message m =
        TermsText::parseLinks(ResourceBundle::getMessages()->getString(key, {pf::Value("zentaro")}));
    // The text goes in before any formatting, because the link ranges are positions in this parsed
    // text.
    msg->setText(m.text);
    // The first character's format is the model, so links keep the font, size and style of the
    // text around them.
    const pf::TextFormat base = msg->getTextFormat(0, 1);
    for (const auto& link : m.links) {
        pf::TextFormat f;
        f.font = base.font;
        f.size = base.size;
        f.bold = base.bold;
        f.italic = base.italic;
        f.color = LINK_COLOR;
        f.underline = true;
        f.url = link.url;
        f.target = "_blank";
        f.letterSpacing = -0.5;
        msg->setTextFormat(f, link.begin, link.end);
    }
    // The handlers hold the dialog weakly, so its own buttons do not keep it alive.
    std::weak_ptr<TermsDialog> weak = std::static_pointer_cast<TermsDialog>(shared_from_this());
    ShellLayout::onClick(art_->getChildByName("close"), owner(), [weak] {
        if (auto d = weak.lock()) d->closeAction();
    });
    ShellLayout::onClick(art_->getChildByName("ok"), owner(), [weak] {
        if (auto d = weak.lock()) d->onAccept();
    });
    if (auto ok = art_->getChild<pf::MovieClip>("ok")) {
        ok->setButtonMode(true);
        if (auto okLabel = ok->getChild<pf::TextField>("okLabel")) okLabel->setMouseEnabled(false);
    }
    Screen::addFeedback(art_->getChildByName("close").get());
    Screen::addFeedback(art_->getChildByName("ok").get());
    TextTranslator::addClickListeners(*msg);
}

void TermsDialog::removeFromStage() {
    if (parent()) parent()->removeChild(this);
}

void TermsDialog::onAccept() {
    termAcceptedNow = true;
    // Removal from the stage may drop the last owner, while postAction_ is still to be read.
    auto keep = shared_from_this();
    removeFromStage();
    // The action is moved into a local first, so it runs on its own copy after the dialog has left
    // the stage.
    if (auto action = std::move(postAction_)) action();
}

void TermsDialog::closeAction() {
    termAcceptedNow = false;
    auto keep = shared_from_this();
    removeFromStage();
    // Refusing signs the user out, unless the dialog was opened from a form.
    if (!fromForm)
        if (Screen* root = Screen::rootScreen()) root->logout(true);
}

}  // namespace zt
