/*
 * Lays out the notice twice, once per orientation, and then stops on the frame that suits the
 * screen. Each frame holds its own clips under the same names, so the amount and the two buttons
 * are looked up by name after the frame is chosen. Both buttons lead to close(), which takes the
 * notice off its parent.
 */
#include "graphics/menu/TablesToCoinsConversionDialog.h"

#include "graphics/component/button/ZTButton.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

using K = ShellClipKit;

/// One frame of the notice, centred on a screen of w by h.
void layOut(pf::MovieClip& notice, int frame, double w, double h) {
    const double pw = 560, ph = 460, x = (w - pw) / 2, y = (h - ph) / 2;
    // The dimming sheet covers the whole screen and is placed first, so the panel and everything
    // after it stand above it.
    K::place(notice, K::rect(w, h, 0x000000, 0.55), 0, 0, frame, frame);
    K::place(notice, K::panel(pw, ph), x, y, frame, frame);
    auto title =
        K::text("title", ResourceBundle::get("coinsConversionTitle"), 30, K::BRAND, true, "center", pw - 80);
    title->setMouseEnabled(false);
    K::place(notice, title, x + 40, y + 36, frame, frame);
    auto txt =
        K::text("txt", ResourceBundle::get("coinsConversionText"), 22, K::INK, false, "center", pw - 80);
    txt->setMouseEnabled(false);
    K::place(notice, txt, x + 40, y + 96, frame, frame);
    K::place(notice, K::barCoin(56), x + pw / 2 - 120, y + 236, frame, frame);
    auto amount = K::text("convertedCoins", "", 40, K::GOLD, true, "left", 200);
    amount->setMouseEnabled(false);
    K::place(notice, amount, x + pw / 2 - 50, y + 238, frame, frame);
    auto cool = std::make_shared<ZTButton>();
    cool->setName("cool");
    if (cool->text) cool->text->setText(ResourceBundle::get("ok"));
    K::place(notice, cool, x + pw / 2, y + ph - 70, frame, frame);
    K::place(notice, K::iconButton("close", "close", 56, K::RED), x + pw - 40, y - 16, frame, frame);
}

}  // namespace

TablesToCoinsConversionDialog::TablesToCoinsConversionDialog() {
    setName("TablesToCoinsConversionDialog");
    setTotalFrames(2);
    // Portrait uses the landscape measures swapped, height as width.
    layOut(*this, 1, K::LAND_H, K::LAND_W);
    layOut(*this, 2, K::LAND_W, K::LAND_H);
    // The orientation is read once, here, and must be settled before the controls below are
    // fetched.
    gotoAndStop(Screen::isLandscape() ? 2 : 1);
    Screen::scaleObj(this);
    setConvertedCoins("");
    for (const char* name : {"cool", "close"})
        if (auto control = getChildByName(name))
            control->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { close(); }, owner_);
}

void TablesToCoinsConversionDialog::setConvertedCoins(const std::string& amount) {
    if (auto t = getChild<pf::TextField>("convertedCoins")) t->setText(amount);
}

void TablesToCoinsConversionDialog::close() {
    // Removal may drop the last reference to the notice while its own click handler is still
    // running, so one is held until the end. The notice must therefore be owned by a shared
    // pointer. A second call finds no parent and does nothing.
    auto keep = shared_from_this();
    if (parent()) parent()->removeChild(this);
}

}  // namespace zt
