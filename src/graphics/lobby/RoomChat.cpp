/*
 * Builds the small chat panel once and keeps its recent lines, redrawing the text from them
 * whenever one is added or the panel opens. Typed text goes from the input through sendTyped to
 * the owner's onSend and is not added to the lines here; it shows only if the owner appends it.
 * Closed, the panel is hidden but still collects lines.
 */
#include "graphics/lobby/RoomChat.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using K = ShellClipKit;

namespace {
constexpr size_t MAX_LINES = 40;
}

RoomChat::RoomChat(double w, double h) : width_(w), height_(h) {
    setName("chat");
    panel_ = std::make_shared<pf::Sprite>();
    panel_->addChild(K::roundRect(w, h, 18, 0x0B1A2A, 0.94, 2, 0x3C8CE0));
    text_ = K::text("lines", "", 16, 0xFFFFFF, false, "left", w - 32);
    text_->setX(16);
    text_->setY(14);
    text_->setHeight(h - 90);
    panel_->addChild(text_);
    auto field = K::roundRect(w - 150, 46, 12, 0xFFFFFF);
    field->setX(16);
    field->setY(h - 62);
    panel_->addChild(field);
    input_ = K::input("input", 18, w - 170, 40);
    input_->setX(26);
    input_->setY(h - 58);
    input_->addEventListener(
        pf::KeyboardEvent::KEY_DOWN,
        [this](pf::Event& e) {
            // Key code 13 is Enter, which sends just as the button does.
            if (auto* k = dynamic_cast<pf::KeyboardEvent*>(&e); k && k->keyCode == 13) sendTyped();
        },
        owner());
    panel_->addChild(input_);
    auto send = K::button("send", ResourceBundle::get("send"), 110, 46, K::GREEN);
    send->setX(w - 126);
    send->setY(h - 62);
    send->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event&) { sendTyped(); }, owner());
    panel_->addChild(send);
    auto close = K::iconButton("closeChat", "close", 40, K::RED);
    close->setX(w - 48);
    close->setY(8);
    close->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event&) { closeChat(); }, owner());
    panel_->addChild(close);
    addChild(panel_);
    setVisible(false);
}

// The typing flag is ignored here; the input gets no focus from it.
void RoomChat::openChat(bool) {
    open = true;
    setVisible(true);
    redraw();
}

void RoomChat::closeChat() {
    open = false;
    setVisible(false);
    // Tells listeners of the close, whichever way it came about: the panel's own button or a
    // caller.
    pf::Event closed("close");
    dispatchEvent(closed);
}

// The message is a resource key, turned into the user's language before it joins the lines.
void RoomChat::appendPremadeMsg(const std::string& nick, const std::string& message) {
    appendMsgChatNotIngame(nick, ResourceBundle::get(message));
}

void RoomChat::appendMsgChatNotIngame(const std::string& nick, const std::string& message) {
    lines_.push_back(nick + ": " + message);
    // This is the one place that adds lines, so dropping a single oldest one keeps the cap.
    if (lines_.size() > MAX_LINES) lines_.erase(lines_.begin());
    redraw();
}

void RoomChat::redraw() {
    std::string all;
    // The newest lines that fit, oldest first.
    const size_t fit = static_cast<size_t>((height_ - 90) / 22);
    // A line counts as 22 high in the same space the text field has. A panel 400 high fits 14
    // lines, so with 20 stored the drawing starts at index 6.
    const size_t from = lines_.size() > fit ? lines_.size() - fit : 0;
    for (size_t i = from; i < lines_.size(); ++i) all += (all.empty() ? "" : "\n") + lines_[i];
    text_->setText(all);
}

void RoomChat::sendTyped() {
    const std::string text = ZTStringUtils::trim(input_->text());
    if (text.empty()) return;
    // A refusal leaves the typed text in the input and puts the notice in this panel alone.
    // Without a maySendTyped check typing is allowed.
    if (maySendTyped && !maySendTyped()) {
        appendMsgChatNotIngame("", ResourceBundle::get("chatPassOnly"));
        return;
    }
    input_->setText("");
    if (onSend) onSend(text, true);
}

}  // namespace zt
