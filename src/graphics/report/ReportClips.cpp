/*
 * Draws the support-answer hint and the text popup in code and registers both as symbols, so that
 * the clip library can create them by name. Child names are part of the contract, since other code
 * finds the children through them.
 */
#include "graphics/report/ReportClips.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "utils/ResourceBundle.h"

namespace zt {

using K = ShellClipKit;

pf::MovieClipPtr ReportClips::responseHint() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("BugReportScreenResponseDialog");
    mc->addChild(K::roundRect(520, 70, 20, K::GOLD, 1, 2, K::WHITE));
    auto text =
        K::text("text", ResourceBundle::get("bugScreenResponseHint"), 22, K::INK, true, "center", 480);
    text->setX(20);
    text->setY(20);
    // The label takes no mouse events, so a tap on it goes to the hint, which carries the
    // listener.
    text->setMouseEnabled(false);
    mc->addChild(text);
    mc->setButtonMode(true);
    return mc;
}

pf::MovieClipPtr ReportClips::popup() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("BugReport");
    const double w = 415, h = 520;
    auto bg = K::roundRect(w, h, 24, K::WHITE, 1, 2, K::LINE);
    bg->setY(60);
    mc->addChild(bg);
    auto title =
        K::text("title", ResourceBundle::get("gameMenuModernBugReport"), 26, K::INK, true, "center", w - 100);
    title->setX(50);
    title->setY(84);
    title->setMouseEnabled(false);
    mc->addChild(title);
    auto close = K::iconButton("closeButton", "close", 48, K::RED);
    close->setX(w - 60);
    close->setY(74);
    mc->addChild(close);
    // The frame is 375 by 290 and the input 365 by 280, placed 5 further in on both axes. Move or
    // resize the two together to keep that margin.
    auto field = K::roundRect(w - 40, 290, 12, K::FIELD, 1, 1.5, K::LINE);
    field->setX(20);
    field->setY(135);
    mc->addChild(field);
    auto input = K::input("inputReport", 22, w - 50, 280);
    input->setMultiline(true);
    input->setWordWrap(true);
    input->setX(25);
    input->setY(140);
    mc->addChild(input);
    // Both labels are named "msg" and start empty, so look each one up through its own button, not
    // through the popup.
    auto withLabel = [](const char* name, uint32_t color) {
        auto b = K::button(name, "", 170, 60, color);
        auto label = K::text("msg", "", 22, K::WHITE, true, "center", 170);
        label->setY(15);
        label->setMouseEnabled(false);
        b->addChild(label);
        return b;
    };
    auto cancel = withLabel("cancelButton", K::MUTED);
    cancel->setX(25);
    cancel->setY(h - 30);
    mc->addChild(cancel);
    auto send = withLabel("sendReportButton", K::GREEN);
    // With w = 415 this gives x = 220, and the 170 wide button ends at 390: 25 from the right
    // edge, as cancel is from the left.
    send->setX(w - 195);
    send->setY(h - 30);
    mc->addChild(send);
    return mc;
}

void ReportClips::registerAll() {
    pf::ClipLibrary::registerSymbol("BugReport", [] { return popup(); });
    // This name must match the one BugReportScreen::openList() asks for.
    pf::ClipLibrary::registerSymbol("BugReportScreenResponseDialog", [] { return responseHint(); });
}

}  // namespace zt
