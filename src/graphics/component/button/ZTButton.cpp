/*
 * Builds a button whose background follows its label. Each text set dispatches a change event; its
 * listener resizes and recentres, then may shrink the font and set the text again, which re-enters
 * the same listener until the label fits or the font is at its minimum.
 */
#include "graphics/component/button/ZTButton.h"

#include <cmath>

#include "graphics/screen/DesignSpace.h"
#include "graphics/util/ClipArt.h"

namespace zt {

namespace {

pf::MovieClipPtr defaultBackground() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("bg");
    mc->setTotalFrames(4);
    const uint32_t looks[4] = {ClipArt::POSITIVE, ClipArt::INFO, ClipArt::SPECIAL, ClipArt::NEGATIVE};
    for (int f = 1; f <= 4; ++f) {
        auto face = ClipArt::roundRect(160, 62, 22, looks[f - 1]);
        mc->placeChild(face, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

ZTButton::ZTButton() : SymbolClip("ZTButton"), fontSize(DesignSpace::isLandscape() ? 40 : 44) {
    setTotalFrames(4);
    addFrameScript(1, [this] { stop(); });
    for (int f = 2; f <= 4; ++f)
        addFrameScript(f, [this, f] {
            if (bg) bg->gotoAndStop(f);
        });
    bg = defaultBackground();
    bg->setX(-83);
    bg->setY(-31);
    addChild(bg);
    text = std::make_shared<ZTTextField>();
    text->setName("text");
    text->setDefaultTextFormat(labelFormat(fontSize, "left"));
    text->setX(-78);
    text->setY(-31);
    text->setAutoSize("left");
    text->setEmbedFonts(true);
    text->setSelectable(false);
    text->setMouseEnabled(false);
    text->addEventListener(
        pf::Event::CHANGE, [this](pf::Event&) { adjustTextSize(); }, owner());
    addChild(text);
    setButtonMode(true);
    gotoAndStop(1);
}

pf::TextFormat ZTButton::labelFormat(unsigned size, const char* align) const {
    pf::TextFormat f;
    f.font = FONT;
    f.size = size;
    f.color = 0xFFFFFF;
    f.kerning = true;
    f.leftMargin = 4;
    f.rightMargin = 4;
    f.letterSpacing = 0;
    f.align = align;
    return f;
}

// Takes out the old clip only while it is still this button's child. The new one goes to index 0,
// under the label, and keeps its own position and width until the next text change refits it.
void ZTButton::setBackground(const pf::MovieClipPtr& background) {
    if (!background) return;
    if (bg && bg->parent() == this) removeChild(bg.get());
    bg = background;
    bg->setName("bg");
    addChildAt(bg, 0);
}

// With a 100-wide label the background stays 160 and the label goes to x = -83 + 80 - 50 = -53, so
// both centre on -3. With a 200-wide label, growing from 160 moves the button left by 20, because
// the background grows from its left edge.
void ZTButton::adjustTextSize() {
    const double oldWidth = bg->width();
    double newWidth = text->width();
    if (newWidth < MIN_WIDTH) {
        newWidth = MIN_WIDTH;
        text->setX(-83 + MIN_WIDTH / 2 - text->width() / 2);
    } else {
        text->setX(-78);
    }
    bg->setWidth(newWidth);
    setX(x() + (oldWidth - newWidth) / 2);
    checkTextSize(newWidth);
}

void ZTButton::checkTextSize(double newWidth) {
    if (newWidth <= MAX_WIDTH) return;
    // The last step taken is 14 to 12; at 12 the test 12 < 14 ends the recursion even if the label
    // is still too wide.
    if (fontSize < MIN_FONT_SIZE + 2) return;
    fontSize -= 2;
    text->setDefaultTextFormat(labelFormat(fontSize, "center"));
    // Assigning the text to itself runs the fitting again with the smaller font.
    text->setText(text->text());
    text->setY(text->y() + std::round((text->height() - text->textHeight()) / 2));
}

}  // namespace zt
